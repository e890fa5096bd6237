// The shipped axial smoke-fan tables: every file loads, the curves are
// physically plausible, every key one table gives another resolves, and the
// selection finds complete fans for each fire-resistance type and speed count.
#include <gtest/gtest.h>

#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "common/TestSupport.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Fixture whose tables are the global ones, loaded once for the whole suite from the source tree's
// Ressource directory, so all three tests read the same shipped data.
class QuobrinDonneesLivrees : public ::testing::Test
{
protected:
    // Runs once before the suite's first test. It creates the global tables and then fills them
    // from the shipped files.
    static void SetUpTestSuite()
    {
        creerTablesQuobrins();
        chargerTablesQuobrins(TestSupport::sourcePath(QStringLiteral("Ressource")));
    }
    // Frees the global tables after the suite's last test, so t() must not be called after this
    // point.
    static void TearDownTestSuite() { libererTablesQuobrins(); }
    // Dereferences the global pointer and is valid only between SetUpTestSuite and
    // TearDownTestSuite.
    const TTablesQuobrins &t() const { return *TablesQuobrins(); }
};

// The pole texts a table row may carry for a motor kind.
QStringList polesDe(const QString &pole, bool deuxVitesses)
{
    // For one speed, the pole text is used as it stands.
    if (!deuxVitesses)
        return {pole};
    // For two speeds, "2" becomes "2/4" and any other pole becomes "4/8". For example, pole "4"
    // with deuxVitesses true gives {"4/8"}.
    return {pole == QLatin1String("2") ? QStringLiteral("2/4") : QStringLiteral("4/8")};
}

TEST_F(QuobrinDonneesLivrees, QuinzeFichiersChargesEtCourbesPlausibles)
{
    const QStringList fichiers = TTablesQuobrins::nomsDesFichiers();
    // The loader's list of file names must hold exactly fifteen entries, and each one must exist
    // under Ressource/quobrins.
    ASSERT_EQ(fichiers.size(), 15);
    for (const QString &f : fichiers)
        EXPECT_TRUE(QFileInfo::exists(TestSupport::sourcePath("Ressource/quobrins/" + f))) << qPrintable(f);

    // At least twelve configurations must be loaded.
    ASSERT_GE(t().CatalogueQuobrins.count(), 12);
    EXPECT_FALSE(t().PuissancesLimitesQuobrins.listePuissancesLimitesQuobrins().empty());
    EXPECT_FALSE(t().CorrectionsAcoustiquesQuobrins.listeCorrectionsAcoustiquesQuobrins().empty());
    for (const TQuobrin &q : t().CatalogueQuobrins.quobrins()) {
        SCOPED_TRACE(qPrintable(q.Curve));
        // Each configuration belongs to one of the three ranges: unclassed "A", "F200" or "F400".
        EXPECT_TRUE(q.TypeAD == "A" || q.TypeAD == "F200" || q.TypeAD == "F400");
        EXPECT_TRUE(q.Pole == "2" || q.Pole == "4");
        // Speed follows the pole count: 2 poles run at 2880 rpm and 4 poles at 1440 rpm.
        EXPECT_EQ(q.RPM, q.Pole == "2" ? 2880 : 1440);
        // The same acceptance check the selection applies must pass on every shipped curve.
        EXPECT_TRUE(q.estCourbeExploitable());
        // Over all twenty points the flow falls, the pressure rises and the
        // absorbed power stays positive.
        for (int i = 0; i < TQuobrin::kNbPointsStockes; ++i) {
            EXPECT_GT(q.V[i], 0.0);
            EXPECT_GT(q.W[i], 0.0);
            if (i > 0) {
                // The comparison is strict, so two equal neighbouring flows also fail.
                EXPECT_LT(q.V[i], q.V[i - 1]) << i;
                EXPECT_GT(q.P[i], q.P[i - 1]) << i;
            }
        }
        // BladeType must be two words joined by one space, because the other tables rebuild it
        // that way from their blade and hub columns.
        EXPECT_EQ(q.BladeType.split(' ').size(), 2);
    }
}

// Checks that each key one table hands to another finds a row there.
TEST_F(QuobrinDonneesLivrees, ClesDUneTableAUneAutre)
{
    const TTablesQuobrins &tb = t();
    // Collects every catalogue diameter, so the limit and restriction rows can be checked against
    // it further down.
    std::set<int> diametres;
    for (const TQuobrin &q : tb.CatalogueQuobrins.quobrins()) {
        SCOPED_TRACE(qPrintable(q.Curve));
        diametres.insert(q.UnitSize);
        // Impeller: shaft range, weight, blade price, acoustic correction.
        const bool plageHelice = std::any_of(
            tb.HauteursAxesMiniMaxiHelicesQuobrins.listeHauteurAxeMiniMaxiHeliceQuobrin().begin(),
            tb.HauteursAxesMiniMaxiHelicesQuobrins.listeHauteurAxeMiniMaxiHeliceQuobrin().end(), [&](const auto &l) {
                // Blade and hub are joined with a space to match BladeType. For example, "B2" and
                // "M1" give "B2 M1".
                return l.code == q.Code && l.caseSize == q.UnitSize && l.typePale + ' ' + l.moyeu == q.BladeType;
            });
        EXPECT_TRUE(plageHelice);
        EXPECT_GT(tb.PoidsHelicesQuobrins.getPoidsHelice(q.Code, q.BladeType, q.UnitSize), 0.0);
        // q is const, so the acoustic correction is applied to a copy. Only the existence of a
        // matching correction row is checked afterwards.
        TQuobrin corrige = q;
        tb.CorrectionsAcoustiquesQuobrins.setCorrectionsAcoustiques(corrige);
        const auto &corrections = tb.CorrectionsAcoustiquesQuobrins.listeCorrectionsAcoustiquesQuobrins();
        EXPECT_TRUE(std::any_of(corrections.begin(), corrections.end(), [&](const auto &l) {
            // In this row, gamme is matched against the configuration's range, TypeAD.
            return l.gamme == q.TypeAD && l.typePale + ' ' + l.moyeu == q.BladeType;
        }));
        EXPECT_TRUE(std::any_of(tb.PrixQuobrins.listePrixParBladeTypes().begin(),
                                tb.PrixQuobrins.listePrixParBladeTypes().end(),
                                [&](const auto &l) { return l.bladeType == q.BladeType && l.prix > 0; }));
        EXPECT_TRUE(std::any_of(tb.PrixQuobrins.listePrixParDiametres().begin(),
                                tb.PrixQuobrins.listePrixParDiametres().end(),
                                [&](const auto &l) { return l.unitSize == q.UnitSize && l.prix > 0; }));
        // Fire-rated configurations have a power limit for each speed count.
        if (q.TypeAD != "A") {
            // Both speed counts are checked. polesDe turns pole "4" into "4" or "4/8", because the
            // limit table is keyed by pole text.
            for (bool deux : {false, true})
                EXPECT_GT(tb.PuissancesLimitesQuobrins.getPuissanceMaxiMoteurDeLQuobrin(q.TypeAD, q.UnitSize,
                                                                                       polesDe(q.Pole, deux)[0]),
                          0.0)
                    << deux;
        }
    }

    // Every motor the power table offers has its motor row, weight and price,
    // with exactly the same power written in each table.
    struct Moteur {
        // Range text as used by the motor, weight and price tables.
        const char *type;
        bool deux;
        // Pole text, written "2/4" or "4/8" for two-speed motors.
        const char *pole;
        // Pointer to the availability flag in a power row that offers this motor. F400 one-speed
        // has a separate flag per pole, while the other ranges share one flag for both poles.
        bool TPuissanceQuobrin::*drapeau;
    };
    // Twelve combinations: three ranges × two speed counts × two poles.
    const Moteur moteurs[] = {
        {"A", false, "2", &TPuissanceQuobrin::nonClasse1V},      {"A", false, "4", &TPuissanceQuobrin::nonClasse1V},
        {"A", true, "2/4", &TPuissanceQuobrin::nonClasse2V},     {"A", true, "4/8", &TPuissanceQuobrin::nonClasse2V},
        {"F200", false, "2", &TPuissanceQuobrin::f2001V},        {"F200", false, "4", &TPuissanceQuobrin::f2001V},
        {"F200", true, "2/4", &TPuissanceQuobrin::f2002V},       {"F200", true, "4/8", &TPuissanceQuobrin::f2002V},
        {"F400", false, "2", &TPuissanceQuobrin::f4001V_2P},     {"F400", false, "4", &TPuissanceQuobrin::f4001V_4P},
        {"F400", true, "2/4", &TPuissanceQuobrin::f4002V_2_4P},  {"F400", true, "4/8", &TPuissanceQuobrin::f4002V_4_8P},
    };
    // Collects every listed power for the membership checks on the limits and restrictions below.
    std::set<double> puissances;
    for (const TPuissanceQuobrin &p : tb.PuissancesQuobrins.listePuissancesQuobrins()) {
        puissances.insert(p.puissance);
        for (const Moteur &m : moteurs) {
            // Powers not offered for this combination are skipped.
            if (!(p.*m.drapeau))
                continue;
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 kW").arg(m.type, m.pole).arg(p.puissance).toStdString());
            const THauteurAxeMoteurQuobrin *l =
                tb.HauteursAxesMoteursQuobrins.getHauteurAxeMoteurDeLQuobrin(m.type, m.pole, m.deux, p.puissance);
            ASSERT_NE(l, nullptr);
            EXPECT_GT(l->frameSize, 0);
            EXPECT_GT(l->rendementPleineCharge, 0.0);
            EXPECT_GT(l->intensiteNominaleMoteur_gv, 0.0);
            // The weight lookup also needs the frame size found in the motor row.
            EXPECT_GT(tb.PoidsMoteursQuobrins.getPoidsMoteur(m.type, m.deux, p.puissance, l->frameSize, m.pole), 0.0);
            EXPECT_TRUE(std::any_of(tb.PrixQuobrins.listePrixParMoteurs().begin(),
                                    tb.PrixQuobrins.listePrixParMoteurs().end(), [&](const auto &r) {
                                        // The speed is written "1V" or "2V" in the price table,
                                        // and the power must equal the listed power exactly.
                                        return r.typeAD == m.type && r.vitesse == (m.deux ? "2V" : "1V")
                                               && r.moteur == p.puissance && r.prix > 0;
                                    }));
        }
    }
    // Within one type and speed count a larger motor never costs less (a
    // price that lost a digit would make the wrong fan the cheapest).
    const auto &prixMoteurs = tb.PrixQuobrins.listePrixParMoteurs();
    // Only neighbouring rows are compared, so this check relies on the price list being grouped by
    // range and speed in ascending power. For example, F400 1V 5.5 kW must cost less than the
    // following F400 1V 7.5 kW row.
    for (std::size_t i = 1; i < prixMoteurs.size(); ++i) {
        const TPrixParMoteur &a = prixMoteurs[i - 1], &b = prixMoteurs[i];
        if (a.typeAD == b.typeAD && a.vitesse == b.vitesse && a.moteur < b.moteur) {
            EXPECT_LT(a.prix, b.prix) << qPrintable(b.typeAD) << ' ' << qPrintable(b.vitesse) << ' ' << b.moteur << " kW";
        }
    }
    // Limits and restrictions name listed powers and catalogue diameters; each
    // casing range of a diameter has its long and short casing at every motor
    // shaft height it admits.
    for (const TPuissanceLimiteQuobrin &l : tb.PuissancesLimitesQuobrins.listePuissancesLimitesQuobrins()) {
        // Each maximum power must be a listed power, matched exactly as a double, and each
        // diameter must be a catalogue diameter.
        EXPECT_EQ(puissances.count(l.puissanceMaxi), 1u) << l.puissanceMaxi;
        EXPECT_EQ(diametres.count(l.unitSize), 1u) << l.unitSize;
    }
    for (const TRestrictionMoteurQuobrin &r : tb.RestrictionsMoteursQuobrins.listeRestrictionsMoteursQuobrins()) {
        EXPECT_EQ(puissances.count(r.puissance), 1u) << r.puissance;
        EXPECT_EQ(diametres.count(r.diametre), 1u) << r.diametre;
    }
    // Collects every frame size that any motor row offers.
    std::set<int> hauteurs;
    for (const THauteurAxeMoteurQuobrin &l : tb.HauteursAxesMoteursQuobrins.listeHauteurAxeMoteurQuobrin())
        hauteurs.insert(l.frameSize);
    for (int d : diametres) {
        for (int h : hauteurs) {
            // Only frame sizes inside the casing shaft range of this diameter are checked.
            if (!tb.HauteursAxesMiniMaxiVirolesQuobrins.isHauteurDansLaPlageAxeMiniMaxiVirole(h, d))
                continue;
            // Casing kind 1 is the long casing and kind 2 the short one.
            for (int kind : {1, 2}) {
                double poids = 0.0;
                // The lookup returns the dimensions and writes the weight into poids. A positive A
                // together with a positive weight means a row was found.
                EXPECT_GT(tb.DimensionsPoidsVirolesQuobrins.getDimensionPoidsVirole(kind, d, h, poids).A, 0)
                    << d << " mm, " << h << " mm, casing " << kind;
                EXPECT_GT(poids, 0.0);
            }
        }
    }
}

// Runs the real selection over the loaded tables, the way the application would call it.
TEST_F(QuobrinDonneesLivrees, SelectionsCompletesPourChaqueGamme)
{
    // Over a grid of duties every type and speed count finds fans, and each
    // fan found is complete: motor, weights, casing and a full price.
    for (const char *type : {"A", "F200", "F400"}) {
        // Twelve combinations of range, speed count and casing, each tried on 20 flows × 12
        // pressures = 240 duties.
        for (bool deux : {false, true}) {
            for (int virole : {1, 2}) {
                int trouves = 0;
                for (int debit = 2000; debit <= 40000; debit += 2000) {
                    for (int pression = 100; pression <= 1200; pression += 100) {
                        THypothesesQuobrins h;
                        h.typeQuobrin = type;
                        h.deuxVitesses = deux;
                        h.debit = debit;
                        // The low-speed flow is a third of the duty flow, which keeps it below
                        // half of it.
                        h.debitPetiteVitesse = debit / 3;
                        h.pression = pression;
                        h.tolerance = 10;
                        h.typeVirole = virole;
                        // A diameter of 0 asks for every diameter.
                        h.setDiametre(0);
                        // This overload reads the global catalogue and the global tables.
                        const auto r = CatalogueQuobrins()->getValidationQuobrins(h, false);
                        for (const TQuobrin &n : r->quobrins()) {
                            SCOPED_TRACE(QStringLiteral("%1 %2 m3/h %3 Pa").arg(n.Curve).arg(debit).arg(pression).toStdString());
                            ++trouves;
                            // A retained crossing is never below the requested flow or the
                            // requested pressure.
                            EXPECT_GE(n.debitDeCroisement, debit);
                            EXPECT_GE(n.pressionDeCroisement, pression);
                            EXPECT_GT(n.puissanceMoteur, 0.0);
                            EXPECT_GT(n.poidsMoteur, 0.0);
                            EXPECT_GT(n.poidsHelice, 0.0);
                            EXPECT_GT(n.poidsVirole, 0.0);
                            EXPECT_GT(n.dimensions.C, 0);
                            // The largest double is the price given when a price part is missing,
                            // so this requires a complete price.
                            EXPECT_LT(n.prix, std::numeric_limits<double>::max());
                            // Two-speed fans carry a slash in their pole text, as in "4/8";
                            // one-speed fans never do.
                            EXPECT_EQ(n.Pole.contains('/'), deux);
                        }
                    }
                }
                // More than ten fans must be found over the 240 duties of each combination.
                EXPECT_GT(trouves, 10) << type << ' ' << deux << ' ' << virole;
            }
        }
    }
}

} // namespace
