// Loading of the exterior-grille catalogue: sizes and free areas, the codes
// paired by position, the outlet-size lists of the column page, and missing
// or unsafe companion files.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"

#include <gtest/gtest.h>

using CatalogueFixtures::DossierTemporaire;

// Each pipe-separated row below pairs a height with widths and free areas, so the test checks the
// pairing rules, the 40-character name limit and the outlet-size lists in one load.
TEST(CatalogueGrillesChargement, TaillesCodesEtListesDesSorties)
{
    DossierTemporaire d;
    // Four rows: the first names all three companion files, the second only the free-area file,
    // the third none, and the fourth a designation longer than 40 characters.
    d.ecrit(QStringLiteral("Grilles Exterieures.csv"),
            QStringLiteral("Designation;AK;Codes;CC\n"
                           "KH 514;KH_AK.csv;KH_CODES.csv;KH_CC.csv\n"
                           "KT 514;KT_AK.csv;;\n"
                           "KM 512 Standard;;;\n"
                           "Une grille au nom bien trop long pour ses quarante caractères;;;\n"));
    // The second 400 line gives a third entry of its own instead of merging with the first.
    d.ecrit(QStringLiteral("KH_AK.csv"), QStringLiteral("H/L;300;400\n400;0,0676;abc\n300;0,0416\n400;1;2\n"));
    // Code lines pair with the free-area lines by position, not by the height they start with, so
    // the third line's 200 lands on the third entry, whose height is 400.
    d.ecrit(QStringLiteral("KH_CODES.csv"), QStringLiteral("x;y;z\n400;11054001;0\n300;11054003;11054004;11054005\n"
                                                           "200;A;B\n100;X;Y\n"));
    d.ecrit(QStringLiteral("KH_CC.csv"), QStringLiteral("x\n400;C1\n"));
    // The KT 514 header lists 600 twice: the width and depth lists take it once.
    d.ecrit(QStringLiteral("KT_AK.csv"), QStringLiteral("H/L;600;800;600\n300;0,09;0,12;0,09\n500;0,15;0,2;0,15\n"));

    TLstGrilles grilles;
    TListesTaillesSorties listes;
    // This stale entry is absent from the expectations below, so the lists are replaced, not
    // appended to.
    listes.cbHauteurSG << QStringLiteral("ancien");
    ASSERT_TRUE(Charge_Structure_Grilles_Exterieures(grilles, d.chemin(), &listes));
    ASSERT_EQ(grilles.size(), 4u);

    const TGrilleExterieure &kh = grilles[0];
    EXPECT_EQ(kh.Designation, QStringLiteral("KH 514"));
    EXPECT_EQ(kh.FichierAK, QStringLiteral("KH_AK.csv"));
    ASSERT_EQ(kh.Dimensions.size(), 3u);
    EXPECT_EQ(kh.Dimensions[0].Hauteur, 400u);
    EXPECT_EQ(kh.Dimensions[0].Largeur, (std::vector<uint32_t>{300, 400}));
    EXPECT_EQ(kh.Dimensions[0].AK, (std::vector<double>{0.0676, 0.0})); // no threshold: a non-number reads 0
    EXPECT_EQ(kh.Dimensions[1].AK, (std::vector<double>{0.0416, 0.0})); // short row: missing cell 0
    // The line holds two codes, yet the expected list has an empty third entry.
    EXPECT_EQ(kh.Dimensions[0].CodeArticle, (QStringList{QStringLiteral("11054001"), QStringLiteral("0"), QString()}));
    EXPECT_EQ(kh.Dimensions[1].CodeArticle.at(2), QStringLiteral("11054005"));
    EXPECT_EQ(kh.Dimensions[2].CodeArticle.at(0), QStringLiteral("A")); // the fourth code line has no height: ignored
    EXPECT_EQ(kh.Dimensions[0].CodeContreCadre, (QStringList{QStringLiteral("C1")}));
    EXPECT_TRUE(kh.Dimensions[1].CodeContreCadre.isEmpty());

    EXPECT_EQ(grilles[1].Dimensions[1].Largeur, (std::vector<uint32_t>{600, 800, 600}));
    EXPECT_TRUE(grilles[2].Dimensions.empty());
    EXPECT_EQ(grilles[3].Designation.size(), 40);

    // The SG lists follow KH 514 and the SP lists KT 514; the SG heights keep their repeated 400.
    EXPECT_EQ(listes.cbHauteurSG, (QStringList{QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("400")}));
    EXPECT_EQ(listes.cbLargeurSG, (QStringList{QStringLiteral("300"), QStringLiteral("400")}));
    EXPECT_EQ(listes.cbHauteurSP, (QStringList{QStringLiteral("300"), QStringLiteral("500")}));
    EXPECT_EQ(listes.cbLargeurSP, (QStringList{QStringLiteral("600"), QStringLiteral("800")}));
    EXPECT_EQ(listes.cbProfondeurSP, listes.cbLargeurSP);
}

TEST(CatalogueGrillesChargement, FichiersManquantsOuRefuses)
{
    DossierTemporaire d;
    // One height with one width, shared by the row whose free-area file is missing and by the
    // valid row.
    d.ecrit(QStringLiteral("A.csv"), QStringLiteral("H/L;300\n300;0,05\n"));
    d.ecrit(QStringLiteral("Grilles Exterieures.csv"),
            QStringLiteral("Designation;AK;Codes;CC\n"
                           "G1;absent.csv;A.csv;\n"
                           "G2;../A.csv;/etc/passwd;C:\\A.csv\n"
                           "G3;A.csv;;\n"));
    TLstGrilles grilles;
    QStringList erreurs;
    // Four reports: the missing absent.csv of G1 and the three names of G2 that leave the folder
    // or are absolute. A failure still keeps every row.
    EXPECT_FALSE(Charge_Structure_Grilles_Exterieures(grilles, d.chemin(), nullptr, &erreurs));
    ASSERT_EQ(grilles.size(), 3u);
    EXPECT_TRUE(grilles[0].Dimensions.empty()); // codes without heights pair with nothing
    EXPECT_TRUE(grilles[1].Dimensions.empty());
    EXPECT_EQ(grilles[2].Dimensions.size(), 1u);
    EXPECT_EQ(erreurs.size(), 4);

    DossierTemporaire vide;
    // Without the catalogue file the call fails and empties the list that held three rows; the
    // lists and the error list may be omitted.
    EXPECT_FALSE(Charge_Structure_Grilles_Exterieures(grilles, vide.chemin()));
    EXPECT_TRUE(grilles.empty());
}
