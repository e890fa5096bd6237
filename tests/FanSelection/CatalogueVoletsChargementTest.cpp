// Loading of the shutter catalogue: the 41 columns, the size tables and the
// section rule of each range, the tunnel shutter's article codes, the
// blade-shutter option files, the ceiling shutter's coefficients, and the
// handling of missing or unsafe companion files.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

#include <gtest/gtest.h>

using CatalogueFixtures::DossierTemporaire;
using CatalogueFixtures::fichierVolets;
using CatalogueFixtures::ligneVolet;

namespace {

// A row with its kind, family, leaves, designation, real-size corrections and size file.
QString ligne(int famille, int vantaux, const QString &designation, int xReel, int yReel, const QString &fichier,
              const QString &code = QStringLiteral("11000001"))
{
    return ligneVolet({{3, QString::number(famille)}, {5, code}, {6, designation}, {7, QString::number(vantaux)},
                       {10, QString::number(xReel)}, {11, QString::number(yReel)}, {40, fichier}});
}

const TPassage_Libre *hauteur(const TVolet &v, uint32_t h)
{
    for (const TPassage_Libre &p : v.Passage_Libre)
        if (p.Hauteur == h)
            return &p;
    return nullptr;
}

double section(const TVolet &v, uint32_t l, uint32_t h)
{
    const TPassage_Libre *p = hauteur(v, h);
    if (!p)
        return -999;
    for (size_t i = 0; i < p->Largeur.size(); ++i)
        if (p->Largeur[i] == l)
            return p->Section[i];
    return -999;
}

} // namespace

TEST(CatalogueVoletsChargement, ColonnesLuesDansLOrdre)
{
    DossierTemporaire d;
    QStringList champs;
    for (int c = 0; c < 41; ++c)
        champs << QString::number(c + 1);
    champs[0] = QStringLiteral("259");          // byte field keeps the low 8 bits: 3
    champs[5] = QStringLiteral("123456789");    // cut at 8 characters
    champs[6] = QStringLiteral("Désignation beaucoup trop longue pour tenir"); // cut at 30
    champs[27] = QStringLiteral("12,5");
    champs[28] = QStringLiteral("7.25");
    champs[29] = QStringLiteral("abc");
    champs[12] = QStringLiteral("x");
    champs[40] = QString();
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets({champs.join(QLatin1Char(';'))}));

    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    ASSERT_EQ(volets.size(), 1u);
    const TVolet &v = volets[0];
    EXPECT_EQ(v.Type_Trappe, 3);
    EXPECT_EQ(v.Tenue_Feu, 2);
    EXPECT_EQ(v.Motorisation, 3);
    EXPECT_EQ(v.FamilleVolet, 4);
    EXPECT_EQ(v.GrilleInclue, 5);
    EXPECT_EQ(v.Code_Article, QStringLiteral("12345678"));
    EXPECT_EQ(v.Designation, QStringLiteral("Désignation beaucoup trop long"));
    EXPECT_EQ(v.Nombre_Vantail, 8);
    EXPECT_EQ(v.XReel, 11);
    EXPECT_EQ(v.Cote_A_X, 0u); // not an integer
    EXPECT_EQ(v.Cote_G_Y, 24);
    EXPECT_EQ(v.Const_X, 27);
    EXPECT_DOUBLE_EQ(v.QWA_Haute, 12.5);
    EXPECT_DOUBLE_EQ(v.QWA_Basse, 7.25);
    EXPECT_DOUBLE_EQ(v.QWA_007_Haute, 0.0);
    EXPECT_DOUBLE_EQ(v.QWE_Lisere_DebordVoletBas, 37.0);
    EXPECT_EQ(v.HVH_Bas, 38u);
    EXPECT_EQ(v.Photo_1, QStringLiteral("39"));
    EXPECT_EQ(v.Photo_2, QStringLiteral("40"));
    EXPECT_TRUE(v.Fichier_Passage_Libre.isEmpty());
    EXPECT_TRUE(v.Passage_Libre.empty());
}

// The section of the 400 x 300 size by range: family 0 with its real-size
// corrections, family 1 with one, two or three leaves, and the products
// whose free area is read from the file.
TEST(CatalogueVoletsChargement, SectionSelonLaGamme)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("T.csv"), QStringLiteral("H/L;400\n300;8,5\n"));
    struct Cas { int famille, vantaux; QString designation; double attendu; };
    const Cas cas[] = {
        {0, 1, QStringLiteral("Dujamir"), 10.26},
        {0, 2, QStringLiteral("Dujamir"), 10.26},
        {1, 1, QStringLiteral("Krabel"), 6.9202},
        {1, 2, QStringLiteral("Krabel"), 6.44635},
        {1, 3, QStringLiteral("Krabel"), 0.0},
        {-1, 1, QStringLiteral("Zobu DES"), 10.26},
        {-1, 1, QStringLiteral("Brodimexa"), 8.5},
        {-1, 1, QStringLiteral("Fenlurk Panneau 2012"), 8.5},
        {-1, 1, QStringLiteral("Sepluk"), 8.5},
        {-1, 1, QStringLiteral("Hovimat El 90 S"), 8.5},
        {-1, 1, QStringLiteral("Hovimat El 120 S"), 8.5},
        {-1, 1, QStringLiteral("sepluk"), 10.26}, // exact comparison of the names
    };
    QStringList lignes;
    for (const Cas &c : cas)
        lignes << ligne(c.famille, c.vantaux, c.designation, -20, -30, QStringLiteral("T.csv"));
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets(lignes));
    d.ecrit(QStringLiteral("HovimatCoefK.csv"), QStringLiteral("h\n300;1,5\n"));

    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    ASSERT_EQ(volets.size(), std::size(cas));
    for (size_t i = 0; i < volets.size(); ++i)
        EXPECT_NEAR(section(volets[i], 400, 300), cas[i].attendu, 1e-12) << cas[i].designation.toStdString()
                                                                         << " " << cas[i].vantaux;
}

TEST(CatalogueVoletsChargement, PetiteTailleKrabelDonneUneSectionNegative)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("T.csv"), QStringLiteral("H/L;100\n100;1\n"));
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets({ligne(1, 1, QStringLiteral("K"), 0, 0, QStringLiteral("T.csv"))}));
    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    EXPECT_NEAR(section(volets[0], 100, 100), (43.0 * 43.0 - 14147.0) / 10000.0, 1e-12);
}

// The largest sizes and real-size corrections a file can hold: the
// corrected sides reach 2^32 and their product passes what a 64-bit integer
// holds; the section keeps its sign and size.
TEST(CatalogueVoletsChargement, SectionDesTaillesExtremes)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("T.csv"), QStringLiteral("H/L;2147483647;1\n2147483647;1;1\n1;1;1\n"));
    struct Cas { int xReel, yReel; uint32_t l, h; double attendu; };
    const double grand = 4294967294.0; // 2147483647 + 2147483647
    const Cas cas[] = {
        {2147483647, 2147483647, 2147483647, 2147483647, grand * grand / 10000.0},
        {-2147483647 - 1, 2147483647, 2147483647, 2147483647, -grand / 10000.0},
        {-2147483647 - 1, 2147483647, 1, 2147483647, -2147483647.0 * grand / 10000.0},
        {2147483647, -2147483647 - 1, 2147483647, 1, -grand * 2147483647.0 / 10000.0},
    };
    QStringList lignes;
    for (const Cas &c : cas)
        lignes << ligne(0, 1, QStringLiteral("Dujamir"), c.xReel, c.yReel, QStringLiteral("T.csv"));
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets(lignes));
    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    ASSERT_EQ(volets.size(), std::size(cas));
    for (size_t i = 0; i < volets.size(); ++i)
        EXPECT_DOUBLE_EQ(section(volets[i], cas[i].l, cas[i].h), cas[i].attendu) << i;
}

// A cell below 1 (empty, zero, 0.5, not a number) means no such size; 1 and
// above gives one. Columns beyond the header have no width.
TEST(CatalogueVoletsChargement, RegleDesCellulesDeTaille)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("T.csv"), QStringLiteral("H/L;200;300;400;500;600;700\n"
                                                    "250;0,5;;1;abc;0;2.5;9\n"
                                                    "350\n"
                                                    "450;1,0\n"));
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets({ligne(0, 1, QStringLiteral("D"), 0, 0, QStringLiteral("T.csv"))}));
    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    const auto &table = volets[0].Passage_Libre;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].Hauteur, 250u);
    EXPECT_EQ(table[0].Largeur, (std::vector<uint32_t>{400, 700}));
    EXPECT_EQ(table[0].Section.size(), 2u);
    EXPECT_EQ(table[1].Hauteur, 350u);
    EXPECT_TRUE(table[1].Largeur.empty());
    EXPECT_EQ(table[2].Largeur, (std::vector<uint32_t>{200}));
    EXPECT_TRUE(table[0].CodeArticle.isEmpty());
    EXPECT_TRUE(table[0].CoefK.empty());
}

TEST(CatalogueVoletsChargement, CodesArticleDuVoletTunnel)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("Z.csv"), QStringLiteral("H/L;300;400;500\n200;11051101;;11051102,9\n"));
    d.ecrit(QStringLiteral("Volets.csv"),
            fichierVolets({ligne(-1, 1, QStringLiteral("Zobu DES EI90"), -30, -30, QStringLiteral("Z.csv"),
                                 QStringLiteral("Zobu")),
                           ligne(-1, 1, QStringLiteral("Autre"), -30, -30, QStringLiteral("Z.csv"))}));
    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    const TPassage_Libre &p = volets[0].Passage_Libre.at(0);
    EXPECT_EQ(p.Largeur, (std::vector<uint32_t>{300, 500}));
    EXPECT_EQ(p.CodeArticle, (QStringList{QStringLiteral("11051101"), QStringLiteral("11051102")}));
    // The section follows the size, not the code in the cell.
    EXPECT_NEAR(p.Section[0], 270.0 * 170.0 / 10000.0, 1e-12);
    EXPECT_TRUE(volets[1].Passage_Libre.at(0).CodeArticle.isEmpty());
}

// The blade shutter reads the file of its options, never the one its row
// names; each search replaces the table by the file of the options chosen.
TEST(CatalogueVoletsChargement, VoletALamesSelonSesOptions)
{
    DossierTemporaire d;
    const struct { const char *fichier; const char *valeur; } fichiers[] = {
        {"FENLURK.csv", "10"}, {"FENLURK-ISOLE.csv", "11"}, {"FENLURK-MOTOR.csv", "12"},
        {"FENLURK-ISOLE-MOTOR.csv", "13"}, {"NOMME.csv", "99"},
    };
    for (const auto &f : fichiers)
        d.ecrit(QString::fromLatin1(f.fichier), QStringLiteral("H/L;400;500\n300;%1;0,2\n").arg(QLatin1String(f.valeur)));
    d.ecrit(QStringLiteral("Volets.csv"),
            fichierVolets({ligne(-1, 1, QStringLiteral("Fenlurk Lames 2013"), 0, 0, QStringLiteral("NOMME.csv"))}));
    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    EXPECT_DOUBLE_EQ(section(volets[0], 400, 300), 10.0);
    EXPECT_EQ(volets[0].Passage_Libre.at(0).Largeur.size(), 1u);

    const struct { bool isole, moteur; double attendu; } cas[] = {
        {true, true, 13}, {false, false, 10}, {true, false, 11}, {false, true, 12},
    };
    for (const auto &c : cas) {
        EXPECT_TRUE(ChargementPassageLibreFenlurksLames2012(volets, 0, c.isole, c.moteur, d.chemin()));
        ASSERT_EQ(volets[0].Passage_Libre.size(), 1u);
        EXPECT_DOUBLE_EQ(section(volets[0], 400, 300), c.attendu);
    }
    EXPECT_FALSE(ChargementPassageLibreFenlurksLames2012(volets, 1, false, false, d.chemin()));
    EXPECT_FALSE(ChargementPassageLibreFenlurksLames2012(volets, -1, false, false, d.chemin()));
}

// Coefficient lines pair with the heights by position, every column taken;
// lines beyond the heights are ignored and a missing file is reported.
TEST(CatalogueVoletsChargement, CoefficientsDuVoletPlafond)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("H.csv"), QStringLiteral("H/L;300;400\n200;4;0\n250;5;6\n"));
    d.ecrit(QStringLiteral("HovimatCoefK.csv"), QStringLiteral("H/L;300;400\n200;1,5;1.25\n250;2;3\n300;7;7\n"));
    d.ecrit(QStringLiteral("Volets.csv"),
            fichierVolets({ligne(-1, 1, QStringLiteral("Hovimat El 120 S"), 0, 0, QStringLiteral("H.csv")),
                           ligne(-1, 1, QStringLiteral("Hovimat El 60 S"), 0, 0, QStringLiteral("H.csv"))}));
    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    const auto &table = volets[0].Passage_Libre;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Largeur.size(), 1u); // the 400 size does not exist at 200...
    EXPECT_EQ(table[0].CoefK, (std::vector<double>{1.5, 1.25})); // ...its coefficient column is still read
    EXPECT_EQ(table[1].CoefK, (std::vector<double>{2, 3}));
    EXPECT_TRUE(volets[1].Passage_Libre[0].CoefK.empty()); // not a ceiling-shutter name

    QStringList erreurs;
    QFile::remove(d.chemin() + QStringLiteral("HovimatCoefK.csv"));
    EXPECT_FALSE(Charge_Structure_Volet(volets, d.chemin(), &erreurs));
    EXPECT_EQ(volets[0].Passage_Libre.size(), 2u); // the sizes stay
    EXPECT_TRUE(volets[0].Passage_Libre[0].CoefK.empty());
    EXPECT_EQ(erreurs.size(), 1);
}

// A missing size file costs only that row's sizes; a file name that leaves
// the data folder is refused; a row without a file name keeps no sizes and
// is still found by the look-ups.
TEST(CatalogueVoletsChargement, FichiersDeTaillesManquantsOuRefuses)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("T.csv"), QStringLiteral("H/L;400\n300;5\n"));
    TestSupport::writeFile(d.chemin() + QStringLiteral("../hors.csv"), "H/L;400\n300;5\n");
    d.ecrit(QStringLiteral("Volets.csv"),
            fichierVolets({ligne(0, 1, QStringLiteral("A"), 0, 0, QStringLiteral("T.csv")),
                           ligne(0, 1, QStringLiteral("B"), 0, 0, QStringLiteral("absent.csv")),
                           ligne(0, 1, QStringLiteral("C"), 0, 0, QStringLiteral("../hors.csv")),
                           ligne(0, 1, QStringLiteral("D"), 0, 0, QStringLiteral("..\\hors.csv")),
                           ligne(0, 1, d.chemin() + QStringLiteral("T.csv"), 0, 0, d.chemin() + QStringLiteral("T.csv")),
                           ligne(0, 2, QStringLiteral("F"), 0, 0, QString()),
                           ligne(0, 1, QStringLiteral("G"), 0, 0, QStringLiteral("T.csv"))}));
    TLstVolets volets;
    QStringList erreurs;
    EXPECT_FALSE(Charge_Structure_Volet(volets, d.chemin(), &erreurs));
    ASSERT_EQ(volets.size(), 7u);
    const size_t tailles[] = {1, 0, 0, 0, 0, 0, 1};
    for (size_t i = 0; i < volets.size(); ++i)
        EXPECT_EQ(volets[i].Passage_Libre.size(), tailles[i]) << i;
    EXPECT_EQ(erreurs.size(), 4);
    EXPECT_TRUE(erreurs.at(0).contains(QStringLiteral("absent.csv")));
    EXPECT_EQ(Get_Code_Article_2V(volets, 0, 0, 0, 0, 0), 5);
}

TEST(CatalogueVoletsChargement, CatalogueAbsentOuVide)
{
    DossierTemporaire d;
    TLstVolets volets(3);
    QStringList erreurs;
    EXPECT_FALSE(Charge_Structure_Volet(volets, d.chemin(), &erreurs));
    EXPECT_TRUE(volets.empty());
    EXPECT_EQ(erreurs.size(), 1);

    d.ecrit(QStringLiteral("Volets.csv"), QString());
    EXPECT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    EXPECT_TRUE(volets.empty());
    EXPECT_EQ(Get_Code_Article_1V(volets, 0, 0, 0, 0, 0), -1);
}

// A short line keeps its place (the indexes of the rows after it stay those
// of the file) with its missing columns read as empty, and is reported.
TEST(CatalogueVoletsChargement, LigneCourte)
{
    DossierTemporaire d;
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets({QStringLiteral("3;1;2;-1"), QString(),
                                                         ligne(0, 1, QStringLiteral("B"), 0, 0, QString())}));
    TLstVolets volets;
    QStringList erreurs;
    EXPECT_TRUE(Charge_Structure_Volet(volets, d.chemin(), &erreurs));
    ASSERT_EQ(volets.size(), 3u);
    EXPECT_EQ(volets[0].Type_Trappe, 3);
    EXPECT_EQ(volets[0].FamilleVolet, -1);
    EXPECT_EQ(volets[0].Nombre_Vantail, 0);
    EXPECT_EQ(volets[2].Designation, QStringLiteral("B"));
    EXPECT_EQ(erreurs.size(), 2);
}

// No limit of 255 rows or columns: a catalogue and a size table larger
// than that load whole.
TEST(CatalogueVoletsChargement, AuDelaDe255LignesEtColonnes)
{
    DossierTemporaire d;
    QStringList entete{QStringLiteral("H/L")};
    QStringList valeurs;
    for (int c = 0; c < 300; ++c) {
        entete << QString::number(100 + c);
        valeurs << QStringLiteral("2");
    }
    QString tailles = entete.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (int r = 0; r < 300; ++r)
        tailles += QString::number(100 + r) + QLatin1Char(';') + valeurs.join(QLatin1Char(';')) + QLatin1Char('\n');
    d.ecrit(QStringLiteral("T.csv"), tailles);
    QStringList lignes;
    for (int i = 0; i < 300; ++i)
        lignes << ligne(0, 1, QStringLiteral("V%1").arg(i), 0, 0, i == 299 ? QStringLiteral("T.csv") : QString());
    d.ecrit(QStringLiteral("Volets.csv"), fichierVolets(lignes));

    TLstVolets volets;
    ASSERT_TRUE(Charge_Structure_Volet(volets, d.chemin()));
    ASSERT_EQ(volets.size(), 300u);
    EXPECT_EQ(volets[299].Designation, QStringLiteral("V299"));
    ASSERT_EQ(volets[299].Passage_Libre.size(), 300u);
    EXPECT_EQ(volets[299].Passage_Libre[299].Hauteur, 399u);
    EXPECT_EQ(volets[299].Passage_Libre[299].Largeur.size(), 300u);
    EXPECT_EQ(volets[299].Passage_Libre[299].Largeur.back(), 399u);
}

namespace {
// Short texts as the catalogue rows keep them: the Windows-1252 form cut at
// the capacity. One converter serves every cell; a cell ending in half a
// surrogate pair leaves nothing pending for the next one.
TEST(CatalogueVoletsChargement, TextesCourtsEnPageDeCodeOccidentale)
{
    struct Cas { QString texte; int capacite; QString attendu; };
    const Cas cas[] = {
        {QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {QStringLiteral("éèà€x"), 3, QStringLiteral("éèà")},
        {QStringLiteral("Œuvre « x »"), 30, QStringLiteral("Œuvre « x »")},
        {QStringLiteral("Ωmega"), 10, QChar(0x1A) + QStringLiteral("mega")}, // the code page's substitute
        {QStringLiteral("abc"), 0, QString()},
        {QString(QChar(0xD83D)), 5, QString()},
        {QStringLiteral("é"), 5, QStringLiteral("é")},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TexteCourt(c.texte, c.capacite), c.attendu) << c.texte.toStdString();
}
} // namespace
