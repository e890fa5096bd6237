// The 15000-row material and quote line table.
#include "PressureDrop/Engine/ListeMateriel.h"

#include <gtest/gtest.h>

TEST(PressionListeMateriel, BorneeEtRemiseABlanc)
{
    TTableLignesMateriel table;
    TEnr_Ligne_Materiel ligne;
    ligne.LigneArticleOption = 3;
    ligne.DesignationLigne = QStringLiteral("Volet de désenfumage à ventaux battants, très long libellé");
    ligne.CodeLigne = QStringLiteral("OPTION");
    ligne.QuantiteLigne = QStringLiteral("2");
    ligne.NomCaracLigne = QStringLiteral("COULEUR");
    EXPECT_TRUE(table.Ecrit(1, ligne));
    EXPECT_TRUE(table.Ecrit(15000, ligne));
    EXPECT_FALSE(table.Ecrit(0, ligne));
    EXPECT_FALSE(table.Ecrit(15001, ligne));
    EXPECT_EQ(table.Ligne(0), nullptr);
    EXPECT_EQ(table.Ligne(15001), nullptr);
    // Texts are cut at their capacity, accents kept.
    EXPECT_EQ(table.Ligne(1)->DesignationLigne.Texte(), QStringLiteral("Volet de désenfumage à ventaux batt"));
    EXPECT_EQ(table.Ligne(1)->DesignationLigne.Longueur(), 35);
    // Single-byte text of the Windows code page: the typographic apostrophe,
    // the oe ligature and the euro sign are kept, one byte each.
    TEnr_Ligne_Materiel ansi;
    ansi.DesignationLigne = QStringLiteral("Bouche d\u2019extraction \u0153il 12 \u20AC");
    EXPECT_EQ(ansi.DesignationLigne.Texte(), QStringLiteral("Bouche d\u2019extraction \u0153il 12 \u20AC"));
    EXPECT_EQ(ansi.DesignationLigne.Longueur(), 28);

    InitialiseListeMateriel(table);
    for (int i : {1, 2, 7500, 15000}) {
        const TEnr_Ligne_Materiel *l = table.Ligne(i);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->LigneArticleOption, 0);
        EXPECT_TRUE(l->DesignationLigne.EstVide());
        EXPECT_TRUE(l->CodeLigne.EstVide());
        EXPECT_TRUE(l->QuantiteLigne.EstVide());
        EXPECT_TRUE(l->NomCaracLigne.EstVide());
    }
}
