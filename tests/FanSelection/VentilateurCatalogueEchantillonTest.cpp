// The shipped sample fan catalogue: every loader reads it, every fan's curves
// evaluate and fall with the flow, its companion keys resolve, its flags read
// as the sample intends, and typical smoke duties find several fans.
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "common/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Builds a path under the source tree's Ressource folder. With no name it gives the folder itself,
// which is what the axial-table loader at the end of the file takes.
QString ressource(const QString &nom = QString())
{
    return TestSupport::sourcePath(QStringLiteral("Ressource/") + nom);
}

// The catalogue as start-up loads it, companion files included.
const TBaseZelbor &echantillon()
{
    // Built once, on the first call, and kept for every later test; the object is never deleted,
    // so the returned reference stays valid for the whole run. The main file loads first because
    // the companion loaders attach their data to fans already in the list by abbreviation. The
    // second file shows that a companion loader run on an empty list adds no fans.
    static TBaseZelbor *catalogue = [] {
        auto *c = new TBaseZelbor;
        // The final false is the mode in which external curve files are read; the second file
        // shows that the web-service mode, true, leaves external-curve fans without curves.
        c->LoadVentilateursFromCsv(ressource(QStringLiteral("Ventilateurs.csv")), ressource(QStringLiteral("CourbesExternes/")),
                                   ressource(QStringLiteral("EfficaciteExterneEN131417/")), 0, false);
        c->LoadVentilateursSimpleFluxFromCsv(ressource(QStringLiteral("VentilateursSimpleFlux.csv")), 0);
        c->LoadVentilateursDoubleFluxFromCsv(ressource(QStringLiteral("VentilateursDoubleFlux.csv")),
                                             ressource(QStringLiteral("VentilateursComposants.csv")), 0);
        c->LoadAcoustiqueFromCsv(ressource(QStringLiteral("VentilateursAcoustique.csv")),
                                 ressource(QStringLiteral("VentilateursAcoustiqueDetail.csv")));
        c->LoadFiltreFromCsv(ressource(QStringLiteral("VentilateursFiltre.csv")));
        return c;
    }();
    return *catalogue;
}

// Throws with the abbreviation as its message when the fan is absent, so a renamed or unloaded
// sample fan fails the test with its name instead of dereferencing a null pointer.
const TBaseVentilateur &fan(const char *abrege)
{
    const TBaseVentilateur *v = echantillon().GetVentilateurByAbrege(QLatin1String(abrege));
    if (!v)
        throw std::runtime_error(abrege);
    return *v;
}
} // namespace

TEST(VentilateurCatalogueEchantillon, EveryFanLoadsWithCurvesThatFallWithTheFlow)
{
    const TBaseZelbor &c = echantillon();
    // The sample holds at least 40 loaded fans. A lower count means a loader or the sample file
    // has lost rows.
    ASSERT_GE(c.Count(), 40);
    EXPECT_EQ(c.GetVentilateurByAbrege(QStringLiteral("GURBIX_355_1V")), nullptr); // its load flag is off
    for (int i = 0; i < c.Count(); ++i) {
        const TBaseVentilateur &v = *c.Item(i);
        const QString nom = v.Abrege;
        // After a single main load, IndexVentilo matches the list position. The second file shows
        // that a second load numbers its rows from 0 again.
        EXPECT_EQ(v.IndexVentilo, i) << nom.toStdString();
        EXPECT_FALSE(v.Nom.isEmpty()) << nom.toStdString();
        EXPECT_FALSE(v.CodeArticle1.isEmpty()) << nom.toStdString();
        EXPECT_NE(v.SFMethodeDeCalcul, 0) << nom.toStdString();
        EXPECT_NE(v.ModeleBoitier, 0) << nom.toStdString();
        EXPECT_TRUE(QFileInfo::exists(ressource(QStringLiteral("PhotoVentilateur/") + v.Photo))) << nom.toStdString();
        // The lookup returns the index of one matching fan. If an abbreviation appeared twice, one
        // of the two positions would fail this check.
        EXPECT_EQ(c.GetIndiceVentiloByAbrege(nom), i) << "abbreviations are unique: " << nom.toStdString();
        // Fans of the axial method carry no curves of their own. They are chosen through the axial
        // tables, as the last test shows, so the curve walk below is skipped for them.
        if (v.SFMethodeDeCalcul == kQuobrin) {
            EXPECT_TRUE(v.Courbes.empty()) << nom.toStdString();
            continue;
        }
        ASSERT_FALSE(v.Courbes.empty()) << nom.toStdString();
        // Each curve must keep exactly one source entry.
        EXPECT_EQ(v.CourbeSources.size(), v.Courbes.size()) << nom.toStdString();
        for (int k = 0; k < static_cast<int>(v.Courbes.size()); ++k) {
            const TCourbe &p = v.Courbes[k].CourbeDebitPression;
            ASSERT_LT(p.DebitMin, p.DebitMax) << nom.toStdString() << " curve " << k;
            EXPECT_GT(p.DebitMaxNominal, p.DebitMin) << nom.toStdString() << " curve " << k;
            const int rpm = v.Courbes[k].TRMN;
            // Both walks start at DebitMin. Step by step, pressure may not rise and power may not
            // fall, with 1e-9 allowed for rounding.
            double precedente = v.GetPression(k, rpm, p.DebitMin, false);
            double wPrecedente = v.GetConso(k, rpm, p.DebitMin);
            for (int pas = 1; pas <= 50; ++pas) {
                // Fifty equal steps, the last landing exactly on DebitMax. For example, with
                // DebitMin 100 and DebitMax 1000, step 1 gives 118 and step 50 gives 1000.
                const double q = p.DebitMin + (p.DebitMax - p.DebitMin) * pas / 50.0;
                const double pression = v.GetPression(k, rpm, q, false);
                const double w = v.GetConso(k, rpm, q);
                ASSERT_TRUE(std::isfinite(pression) && std::isfinite(w)) << nom.toStdString();
                EXPECT_LE(pression, precedente + 1e-9) << nom.toStdString() << " curve " << k << " at " << q;
                // Slower speeds of a speed law share the range of curve 0: their
                // pressure stays positive up to their usable flow only.
                if (q <= p.DebitMaxNominal) {
                    EXPECT_GT(pression, 0) << nom.toStdString() << " curve " << k << " at " << q;
                }
                EXPECT_GE(w, wPrecedente - 1e-9) << nom.toStdString() << " curve " << k << " at " << q;
                // Unlike pressure, power must stay positive over the whole range, including past
                // DebitMaxNominal.
                EXPECT_GT(w, 0) << nom.toStdString() << " curve " << k << " at " << q;
                precedente = pression;
                wPrecedente = w;
            }
        }
    }
}

TEST(VentilateurCatalogueEchantillon, FlagsReadAsTheSampleIntends)
{
    const TBaseZelbor &c = echantillon();
    // Counts the fans that pass all four filters; at least 30 of them must do so.
    int selectionnables = 0;
    for (const auto &v : c.ventilateurs) {
        // Sold in France, fire-rated, allowed to extract smoke: the column page's filters.
        if (v->C4 && v->MarcheValide(0, 0) && v->Countries[0].CanDesenfumageExtraction && v->IsExtraction)
            ++selectionnables;
        // A fan of this family must also answer true to isTourelle and isMoteurDesenfumage.
        if (v->isGurbix()) {
            EXPECT_TRUE(v->isTourelle()) << v->Abrege.toStdString();
            EXPECT_TRUE(v->isMoteurDesenfumage()) << v->Abrege.toStdString();
        }
        // A two-speed smoke motor must carry one of exactly two motor type codes.
        if (v->isMoteurDesenfumage2V()) {
            EXPECT_TRUE(v->TypeMoteur2V == QLatin1String("BI") || v->TypeMoteur2V == QLatin1String("DAH"))
                << v->Abrege.toStdString();
        }
    }
    EXPECT_GE(selectionnables, 30);
    // Each row pairs a fan with the ModeleBoitier, TailleBoitier and TypeEntrainement values the
    // sample gives it.
    struct Famille {
        const char *abrege;
        int casing, taille, entrainement;
    } const familles[] = {
        {"WistoreLAG_R_450_4P", 2, 2, 2},       {"WistoreLAG_R_EL_560_4P", 2, 1, 2},
        {"WistoreLAG_TA_500_4_A_1V", 2, 1, 3}, {"WistoreLAG_TR_630_4_B_1V", 2, 1, 1},
        {"GURBIXF400_500_1V", 6, 0, 2},         {"GURBIXF400_630_1V", 7, 0, 2},
    };
    for (const Famille &f : familles) {
        const TBaseVentilateur &v = fan(f.abrege);
        EXPECT_EQ(v.ModeleBoitier, f.casing) << f.abrege;
        EXPECT_EQ(v.TailleBoitier, f.taille) << f.abrege;
        EXPECT_EQ(v.TypeEntrainement, f.entrainement) << f.abrege;
    }
    EXPECT_TRUE(fan("WistoreLAG_R_EL_560_4P").isWistorelagREL());
    EXPECT_TRUE(fan("WistoreLAG_R2V_500_4P8P").isWistorelagR());
    EXPECT_TRUE(fan("MORBULI_8000_STD").isMorbuliStandard());
    EXPECT_TRUE(fan("GURBIXF400_560_2V").isGurbixF400());
    // An empty first article code takes the factory code.
    EXPECT_EQ(fan("GURBIXF400_500_1V").CodeArticle1, QStringLiteral("11021357"));
    // The lookup by article code is compared by address, so it must return the catalogue's own
    // object, not a copy.
    EXPECT_EQ(c.GetVentilateurByCodeArticle(QStringLiteral("11021103")), &fan("GURBIX_500_1V"));
    EXPECT_FALSE(fan("GURBIX_400_1V").MessageFinDeVie.isEmpty());
    // Speed-law fans get their speed curves.
    EXPECT_EQ(fan("MORBULI_5000_STD").Courbes.size(), 3u);
    // The third speed curve of the fan checked just above, which has three curves.
    EXPECT_EQ(fan("MORBULI_5000_STD").Courbes[2].TRMN, 800);
    EXPECT_EQ(fan("MORBULI_10000_STD").Courbes[1].TRMN, 1100);
}

TEST(VentilateurCatalogueEchantillon, CompanionFilesResolve)
{
    const TBaseZelbor &c = echantillon();
    // Filters: a fan with two.
    ASSERT_EQ(fan("MORBULI_5000_STD").Filtres.size(), 2u);
    EXPECT_EQ(fan("MORBULI_5000_STD").Filtres[1].AbregeFiltre, QStringLiteral("F7"));
    // Filters keep their file order, so index 1 is the second filter listed for this fan.
    EXPECT_DOUBLE_EQ(fan("MORBULI_5000_STD").Filtres[1].Coefs.a0, 35);
    // The catalogue-wide filter name list must be exactly these two names, in this order.
    EXPECT_EQ(c.GetListeFiltres(), QStringList({"G4", "F7"}));
    // External curves.
    const TBaseVentilateur &vc = fan("VC_200_EXT");
    ASSERT_EQ(vc.Courbes.size(), 3u);
    // The label of an external curve is built from its speed. The second file shows this with
    // "1450 RPM".
    EXPECT_EQ(vc.Courbes[0].CourbeDebitPression.Libelle, QStringLiteral("2800 RPM"));
    EXPECT_EQ(vc.Courbes[0].TRMN, 2800);
    EXPECT_TRUE(vc.Courbes[1].isCourbeCachee);
    EXPECT_EQ(vc.Courbes[2].CourbeDebitPression.CoefsDroite.size(), 6u);
    EXPECT_EQ(vc.Courbes[2].CourbeDebitConso.CoefsDroite.size(), 6u);
    // Efficiency points.
    const TBaseVentilateur &df = fan("GOBRADUNE_TOP_300_PREMIUM_AUTO");
    EXPECT_EQ(df.Efficacite.EfficaciteEN131417.Points.size(), 6u);
    // The expected value is the mean of 92.8 and 91.0, which is 91.9, within 1e-9.
    EXPECT_NEAR(df.Efficacite.EfficaciteEN131417.GetEfficacite(125), (92.8 + 91.0) / 2, 1e-9);
    // Double-flow unit and its components.
    EXPECT_TRUE(df.IsHrv);
    EXPECT_EQ(df.Hrv->Qmax, 300);
    EXPECT_DOUBLE_EQ(df.Hrv->Extraction.CourbePressionEnv.CoefCourbe.a0, 310);
    ASSERT_EQ(df.Hrv->Extraction.BaieFiltres.size(), 1u);
    EXPECT_EQ(df.Hrv->Extraction.BaieFiltres[0].Elements.size(), 3u);
    // For each of the four bay lists, every element of the first bay must have a non-zero
    // coefficient. The second file shows that an element whose component is never found keeps all
    // three coefficients at 0.
    for (const TListeBaies *baies : {&df.Hrv->BaieEchangeurPressions, &df.Hrv->Extraction.BaieFiltres,
                                     &df.Hrv->Soufflage.BaieFiltres, &df.Hrv->Soufflage.BaieBatteries})
        for (const TBaseHrvBaieElement &e : baies->at(0).Elements)
            EXPECT_FALSE(e.a0 == 0 && e.a1 == 0 && e.a2 == 0) << e.abrege.toStdString();
    EXPECT_EQ(df.Hrv->BlocOptions.size(), 5u);
    // Single-flow configurable unit.
    EXPECT_TRUE(fan("MORBULI_C4_3000_PLUDO").isPludoSf);
    EXPECT_EQ(fan("MORBULI_C4_3000_PLUDO").PludoSf.BlocOptions.size(), 7u);
    EXPECT_TRUE(fan("MORBULI_C4_3000_PLUDO").PludoSf.isBlocOptionDisponible(4));
    // Acoustics: shared keys, several speeds, flows in order.
    const TBaseVentilateur &g2 = fan("GURBIX_500_2V");
    // The F400 fan must report acoustic data when the second argument is false.
    EXPECT_TRUE(TBaseZelbor::isDataAcoustique(fan("GURBIXF400_500_1V"), false));
    ASSERT_EQ(g2.BruitConduitAspirationIsole.pointFcts.size(), 2u);
    const auto &courbes = g2.BruitConduitAspirationIsole.pointFcts[0].Courbes;
    ASSERT_EQ(courbes.size(), 3u);
    EXPECT_LT(courbes[0].Debit, courbes[1].Debit);
    EXPECT_LT(courbes[1].Debit, courbes[2].Debit);
    // Smoke envelopes: the TA 500 4 groups hold two fans each, A and B.
    const auto &enveloppe = fan("WistoreLAG_TA_500_4_B_1V").EnveloppeDesenfumage;
    EXPECT_EQ(enveloppe.ModeleTATR, QStringLiteral("5004"));
    EXPECT_EQ(enveloppe.CourbeSource.SegmentGVs.size(), 2u);
    EXPECT_EQ(fan("WistoreLAG_TA_500_4_A_2V").EnveloppeDesenfumage.CourbeSource.SegmentGVs.size(), 2u);
}

TEST(VentilateurCatalogueEchantillon, TypicalSmokeDutiesFindSeveralFans)
{
    const TBaseZelbor &c = echantillon();
    // Ten smoke-extraction duties: flow in m3/h, pressure in Pa, and a casing model of 4 or 2.
    struct Cas {
        double q, p;
        int modele;
    } const cas[] = {{5000, 100, 4},  {5000, 400, 4},  {10000, 300, 4}, {15000, 400, 4}, {20000, 200, 4},
                     {20000, 500, 4}, {5000, 300, 2},  {10000, 500, 2}, {15000, 300, 2}, {20000, 400, 2}};
    for (const Cas &d : cas) {
        int valides = 0;
        for (const auto &v : c.ventilateurs) {
            // Validation writes its results into the fan it is given, as the last test shows.
            // Working on a copy keeps the shared catalogue unchanged for later cases and tests.
            TBaseVentilateur copie;
            copie.Assign(v.get());
            // The curve sources are copied onto the copy in a separate step after Assign.
            copie.CourbeSources = v->CourbeSources;
            THypotheses h = VentilateurFixtures::dutyExtraction(d.q, d.p, d.modele);
            // Receives the filter level reported by the validation. This test only counts the fans
            // that pass.
            int niveau = 0;
            valides += TBaseZelbor::GetValidationVentilo(copie, h, niveau) ? 1 : 0;
        }
        EXPECT_GE(valides, 2) << d.q << " m3/h, " << d.p << " Pa, casing " << d.modele;
    }
}

TEST(VentilateurCatalogueEchantillon, AxialEntriesAreSelectedFromTheAxialTables)
{
    // Creates the tables and loads them from the Ressource folder; they are freed at 253. The last
    // check depends on that order, since it expects nothing to be found once the tables are gone.
    creerTablesQuobrins();
    chargerTablesQuobrins(ressource());
    // The duty is a single point of 4000 m3/h at 120 Pa. Minimum and maximum are equal, and the
    // leak-free flows equal the total flows.
    auto duty = [](int diametre) {
        THypotheses h;
        h.Init();
        h.ModeleExt = 8;
        h.IsDesenfumageExtraction = true;
        h.TypeMoteurDesenfumage = 1;
        h.classementFeu = 2;
        h.diametreVirole = diametre;
        h.QExtMax = h.QExtMaxWithoutFuite = 4000;
        h.QExtMin = h.QExtMinWithoutFuite = 4000;
        h.PressionExtMax = h.PressionExtMin = 120;
        return h;
    };
    TBaseVentilateur v;
    // The validation runs on a local copy, so the catalogue fan's result list is never filled.
    v.Assign(&fan("QUOBRIN_F400_400"));
    THypotheses h = duty(400);
    // Starting at -1 lets the check at 240 show that the call set the level to 0.
    int niveau = -1;
    EXPECT_TRUE(TBaseZelbor::GetValidationVentilo(v, h, niveau));
    EXPECT_FALSE(v.Lc_APasseLeFiltreGeneral);
    EXPECT_EQ(niveau, 0);
    ASSERT_FALSE(v.ListeResultatQuobrin.isEmpty());
    // Every axial result must match the fan: type F400, size 400.
    for (const TQuobrin &q : v.ListeResultatQuobrin.quobrins()) {
        EXPECT_EQ(q.TypeAD, QStringLiteral("F400"));
        EXPECT_EQ(q.UnitSize, 400);
    }
    TBaseVentilateur copie;
    // Assign carries the axial result list over to the copy.
    copie.Assign(&v);
    EXPECT_EQ(copie.ListeResultatQuobrin.count(), v.ListeResultatQuobrin.count());
    // Another shell diameter than the fan's: the axial filter refuses it.
    h = duty(315);
    EXPECT_FALSE(TBaseZelbor::GetValidationVentilo(v, h, niveau));
    // A refusal by the axial filter reports level 1.
    EXPECT_EQ(niveau, 1);
    libererTablesQuobrins();
    // Without the axial tables nothing is found.
    h = duty(400);
    // The same duty that passed at 238 now fails, and the fan's result list is left empty.
    EXPECT_FALSE(TBaseZelbor::GetValidationVentilo(v, h, niveau));
    EXPECT_TRUE(v.ListeResultatQuobrin.isEmpty());
}
