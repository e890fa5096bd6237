// The smoke-fan table: its file format, its bounds, the look-up by
// designation, and the shipped table against the shipped fan catalogue.
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Only the first seven columns are named. Rows built by Ligne fill five cells, and the loader
// reads the cells they lack as empty or 0.
const QByteArray kEntete = "FType;FAlim;FModele;FDesignation;FAbrege;deb_min;deb_max\n";

// Builds a Gurbix row with FAlim "Tri" and FModele "Tourelle". Any suite is appended after the
// abbreviation and must begin with its own ';'.
QByteArray Ligne(const QString &designation, const QString &abrege, const QString &suite = QString())
{
    return (QStringLiteral("Gurbix;Tri;Tourelle;") + designation + QLatin1Char(';') + abrege + suite
            + QLatin1Char('\n'))
        .toUtf8();
}

// Writes the content under the table's own file name in a temporary folder, then loads it. The
// folder is removed on return, after the load. ok and message are optional outputs.
std::unique_ptr<TTableVentilateurs> Charge(const QByteArray &contenu, bool *ok = nullptr, QString *message = nullptr)
{
    QTemporaryDir dossier;
    const QString chemin = TestSupport::writeFile(dossier.filePath(kFichierTableVentilateurs), contenu);
    auto table = std::make_unique<TTableVentilateurs>();
    QString avertissement;
    const bool resultat = ChargementDonneesVentilo(chemin, *table, avertissement);
    if (ok)
        *ok = resultat;
    if (message)
        *message = avertissement;
    return table;
}

} // namespace

TEST(TableVentilateurs, ColonnesEtConversions)
{
    bool ok = false;
    QString message;
    auto vide = Charge(kEntete, &ok, &message);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(message.isEmpty());
    // Rows are numbered from 1; a header-only file loads with success, no warning and row 1 blank.
    EXPECT_TRUE(vide->at(1).FAbrege.isEmpty());

    // 57 cells: deb_min "1.5" (not a whole number), a0 "1,5", a1 "2.5",
    // DiametreEntree 400, Pole2V "BI", SurfaceSortieAvecBride "0,246"; the
    // second row is short.
    QStringList cellules(57, QStringLiteral("0"));
    cellules[0] = QStringLiteral("WistoreLAGTATR");
    cellules[3] = QStringLiteral("Wistorelag TA 500");
    cellules[4] = QStringLiteral("WTA500");
    // Decimals are read with either a comma or a point: a0 "1,5" gives 1.5, a1 "2.5" gives 2.5 and
    // "0,246" gives 0.246. A decimal in a whole-number column reads as 0.
    cellules[5] = QStringLiteral("1.5");
    cellules[6] = QStringLiteral("14000");
    cellules[7] = QStringLiteral("1,5");
    cellules[8] = QStringLiteral("2.5");
    // Cell 13 is left blank rather than "0", and the row still loads.
    cellules[13] = QString();
    cellules[34] = QStringLiteral("400");
    cellules[54] = QStringLiteral("BI");
    cellules[56] = QStringLiteral("0,246");
    // The second row, "Court;x", has only two cells.
    auto t = Charge(kEntete + cellules.join(QLatin1Char(';')).toUtf8() + "\nCourt;x\n");
    const TEnr_Vent_Selec &v = t->at(1);
    EXPECT_EQ(v.FType, QStringLiteral("WistoreLAGTATR"));
    EXPECT_EQ(v.deb_min, 0u);
    EXPECT_EQ(v.deb_max, 14000u);
    EXPECT_DOUBLE_EQ(v.a0, 1.5);
    EXPECT_DOUBLE_EQ(v.a1, 2.5);
    EXPECT_DOUBLE_EQ(v.b0, 0.0);
    EXPECT_EQ(v.DiametreEntree, 400u);
    EXPECT_EQ(v.Pole2V, QStringLiteral("BI"));
    EXPECT_DOUBLE_EQ(v.SurfaceSortieAvecBride, 0.246);
    // The loader leaves FIndiceTableauGeneral at 0 for each row it reads.
    EXPECT_EQ(v.FIndiceTableauGeneral, 0);
    EXPECT_EQ(t->at(2).FType, QStringLiteral("Court")); // missing cells read as empty or 0
    EXPECT_EQ(t->at(2).deb_max, 0u);
}

TEST(TableVentilateurs, BornesDuFichierDitesUneFois)
{
    bool ok = true;
    QString message;
    QTemporaryDir dossier;
    TTableVentilateurs absente;
    EXPECT_FALSE(ChargementDonneesVentilo(dossier.filePath(QStringLiteral("absent.csv")), absente, message));
    // The missing file is reported by its name, quoted in guillemets.
    EXPECT_TRUE(message.contains(QStringLiteral("« absent.csv »"))) << message.toStdString();

    QByteArray trois = kEntete, cinqCentUn = kEntete;
    // Both files share their first 300 rows. The longer one has 501 rows, one more than the 500 it
    // can keep.
    for (int i = 1; i <= 501; ++i) {
        const QByteArray l = Ligne(QStringLiteral("Ventilateur %1").arg(i), QStringLiteral("V%1").arg(i));
        if (i <= 300)
            trois += l;
        cinqCentUn += l;
    }
    auto t300 = Charge(trois, &ok, &message);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(t300->at(300).FAbrege, QStringLiteral("V300"));
    // Rows past the file's last one stay blank.
    EXPECT_TRUE(t300->at(301).FAbrege.isEmpty());
    auto t501 = Charge(cinqCentUn, &ok, &message);
    EXPECT_TRUE(ok);
    EXPECT_EQ(t501->at(500).FAbrege, QStringLiteral("V500"));
    // Too many rows is still a success: rows 1 to 500 are kept, and the warning gives the count
    // 501.
    EXPECT_TRUE(message.contains(QStringLiteral("501"))) << message.toStdString();
}

TEST(TableVentilateurs, RechercheParDesignation)
{
    auto t = Charge(kEntete + Ligne(QStringLiteral("Gurbix 400 1V"), QStringLiteral("A"))
                    + Ligne(QStringLiteral("Tourelle été"), QStringLiteral("B"))
                    + Ligne(QStringLiteral("gurbix 400 1v renforcé"), QStringLiteral("C")));
    struct Cas {
        const char *cherche;
        int indice;
    };
    // The search is by substring and ignores case for ASCII letters only: "RENFORCÉ" and "ÉTÉ"
    // miss because É is not matched to é. When several rows match, the highest index wins, so
    // "gurbix 400 1V" finds row 3 over its exact match in row 1.
    for (const Cas cas : {Cas{"GURBIX 400", 3}, Cas{"gurbix 400 1V", 3}, Cas{"Renforcé", 3}, Cas{"RENFORCÉ", -1},
                          Cas{"ÉTÉ", -1}, Cas{"été", 2}, Cas{"Morbuli", -1}}) {
        EXPECT_EQ(TrouveIndiceTableauGeneral(*t, QString::fromUtf8(cas.cherche)), cas.indice) << cas.cherche;
    }
}

TEST(TableVentilateurs, TableLivreeCoherenteAvecLeCatalogue)
{
    TTableVentilateurs table;
    QString message;
    ASSERT_TRUE(ChargementDonneesVentilo(TestSupport::sourcePath(QStringLiteral("Donnees/")
                                                                 + kFichierTableVentilateurs),
                                         table, message));
    EXPECT_TRUE(message.isEmpty());
    TBaseZelbor catalogue;
    const QString ressource = TestSupport::sourcePath(QStringLiteral("Ressource/"));
    catalogue.LoadVentilateursFromCsv(ressource + QStringLiteral("Ventilateurs.csv"),
                                      ressource + QStringLiteral("CourbesExternes/"),
                                      ressource + QStringLiteral("EfficaciteExterneEN131417/"), 0, false);
    int lignes = 0;
    // Walks the shipped rows until the first blank abbreviation or the last slot.
    for (int i = 1; i <= TTableVentilateurs::Dernier && !table.at(i).FAbrege.isEmpty(); ++i, ++lignes) {
        const TEnr_Vent_Selec &v = table.at(i);
        const std::string nom = v.FAbrege.toStdString();
        // Since the highest matching index wins, this holds only if no later row's designation
        // contains this one, ignoring ASCII case.
        EXPECT_EQ(TrouveIndiceTableauGeneral(table, v.FDesignation), i) << nom;
        const TBaseVentilateur *f = catalogue.GetVentilateurByAbrege(v.FAbrege);
        ASSERT_NE(f, nullptr) << nom;
        EXPECT_EQ(f->Nom, v.FDesignation) << nom;
        ASSERT_FALSE(f->CourbeSources.empty()) << nom;
        const TCourbe &grande = f->CourbeSources[0].CourbeDebitPression;
        // The table's flow bounds must equal those of the catalogue's first, full-speed curve.
        EXPECT_EQ(static_cast<int>(v.deb_min), grande.DebitMin) << nom;
        EXPECT_EQ(static_cast<int>(v.deb_max), grande.DebitMax) << nom;
        EXPECT_GT(v.DiametreEntree, 0u) << nom;
        // The search works on the catalogue's curves, the re-check and the
        // real flows on these polynomials: they must agree.
        for (double q = v.deb_min; q <= v.deb_max; q += (v.deb_max - v.deb_min) / 20.0) {
            const double catalogueP = ValeurPolynome(grande.CoefCourbe, q);
            EXPECT_NEAR(ValeurPolynome5(v.a0, v.a1, v.a2, v.a3, v.a4, v.a5, q), catalogueP, 0.01 + 1e-5 * catalogueP)
                << nom << " at " << q;
        }
        // With a ducted discharge too: the catalogue corrects its curves by
        // its outlet sections, the fan table a Wistorelag TA/TR by the same
        // sections and any other box fan by its dynamic pressure d and
        // regain e. A roof fan takes no ducted discharge.
        EXPECT_EQ(v.SurfaceSortie, f->SurfaceSortieM2) << nom;
        EXPECT_EQ(v.SurfaceSortieAvecBride, f->SurfaceSortieAvecBrideM2) << nom;
        if (v.FModele == QLatin1String("Caisson")) {
            TBaseVentilateur raccorde;
            raccorde.Assign(f);
            raccorde.CourbeSources = f->CourbeSources;
            // A copy of the catalogue fan is given its ducted real curves, and its first curve is
            // compared with the table's own correction.
            raccorde.CalculeCourbesReelles(nullptr, true);
            const TCourbe &corrigee = raccorde.Courbes.at(0).CourbeDebitPression;
            for (double q = v.deb_min; q <= v.deb_max; q += (v.deb_max - v.deb_min) / 20.0) {
                double p = ValeurPolynome5(v.a0, v.a1, v.a2, v.a3, v.a4, v.a5, q);
                if (v.FType == QLatin1String("WistoreLAGTATR")) {
                    // The flows are in m³/h, so q/3600/surface is the outlet velocity. For q 3600
                    // over 0.2 and 0.246 m², va = 5 and vb ≈ 4.07, and p gains 0.6·(25 − 16.5) ≈
                    // 5.1.
                    const double va = q / 3600 / v.SurfaceSortie, vb = q / 3600 / v.SurfaceSortieAvecBride;
                    p += 0.6 * (va * va - vb * vb);
                } else {
                    // Other box fans subtract the dynamic-pressure cubic d and add the regain
                    // cubic e, evaluated with the top two coefficients at 0.
                    p += -ValeurPolynome5(v.d0, v.d1, v.d2, v.d3, 0, 0, q) + ValeurPolynome5(v.e0, v.e1, v.e2, v.e3, 0, 0, q);
                }
                EXPECT_NEAR(ValeurPolynome(corrigee.CoefCourbe, q), p, 0.05 + 1e-5 * std::abs(p))
                    << nom << " ducted at " << q;
            }
        }
        // Only two-speed smoke motors are checked at low speed.
        if (!f->isMoteurDesenfumage2V())
            continue;
        EXPECT_FALSE(v.Pole2V.isEmpty()) << nom;
        const TCourbe &petite = f->CourbeSources.back().CourbeDebitPression;
        const bool loiDesVentilateurs = v.FType.startsWith(QLatin1String("WistoreLAG"));
        for (double q = petite.DebitMin; q <= petite.DebitMax; q += (petite.DebitMax - petite.DebitMin) / 20.0) {
            // WistoreLAG fans scale the full-speed curve by r = b0/b1: with r 0.5, the pressure at
            // 5000 is a(10000)·0.25. Other fans use their own b polynomial.
            const double r = loiDesVentilateurs ? v.b0 / v.b1 : 0.0;
            const double p = loiDesVentilateurs ? ValeurPolynome5(v.a0, v.a1, v.a2, v.a3, v.a4, v.a5, q / r) * r * r
                                                : ValeurPolynome5(v.b0, v.b1, v.b2, v.b3, v.b4, v.b5, q);
            const double catalogueP = ValeurPolynome(petite.CoefCourbe, q);
            EXPECT_NEAR(p, catalogueP, 0.5 + 2e-3 * std::abs(catalogueP)) << nom << " low speed at " << q;
        }
    }
    // The shipped table must hold at least 40 rows, so an empty or truncated file fails here.
    EXPECT_GE(lignes, 40);
}
