// Labels built from the interface texts.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/AssistantTertiaireFR.h"
#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"
#include "StudyModel/VentilationTextesInterface.h"

namespace {

// The guard fills the table only for this scope. Codes 2 to 5 get a label, while 1, 6 and -1 get
// an empty string rather than an error.
TEST(VentilationLibelles, TypesDeVentilationEtOuvertures)
{
    VentilationTextesInterface textes;
    struct Cas { int code; const char *libelle; };
    for (const Cas &c : {Cas{1, ""}, Cas{2, "Extraction"}, Cas{3, "Soufflage"}, Cas{4, "Double flux"},
                         Cas{5, "Extraction et soufflage"}, Cas{6, ""}, Cas{-1, ""}})
        EXPECT_EQ(GetLibelleTypeVentilation(c.code), QString::fromUtf8(c.libelle)) << c.code;

    // Both 0 and 100 are accepted. One step outside either end gives the out-of-range text instead
    // of a number.
    EXPECT_EQ(TextePourcentageOuverture(100), "100 %");
    EXPECT_EQ(TextePourcentageOuverture(0), "0 %");
    EXPECT_EQ(TextePourcentageOuverture(101), "Hors du domaine réglable");
    EXPECT_EQ(TextePourcentageOuverture(-1), "Hors du domaine réglable");
    // The setting text prefixes the percentage text, so an out-of-range value carries that text
    // after "Ouverture = ".
    EXPECT_EQ(TexteReglageOuverture(35), "Ouverture = 35 %");
    EXPECT_EQ(TexteReglageOuverture(150), "Ouverture = Hors du domaine réglable");
    // Only an empty string falls back to the default text. Any other text passes through
    // unchanged.
    EXPECT_EQ(TexteOuDefaut(""), "Autre");
    EXPECT_EQ(TexteOuDefaut("Cuisine"), "Cuisine");
}

// Family names exist for 1 to 7; 0 and 8 fall outside and give an empty name.
TEST(VentilationLibelles, FamillesDeBatiments)
{
    VentilationTextesInterface textes;
    EXPECT_EQ(NomTypeBatiment(1), "Enseignement - Formation - Recherche");
    EXPECT_EQ(NomTypeBatiment(7), "Justice - Police - Sécurité civile et militaire");
    EXPECT_EQ(NomTypeBatiment(0), "");
    EXPECT_EQ(NomTypeBatiment(8), "");
    // These are the sub-family counts for families 1 to 7, indexed by f - 1.
    const int tailles[] = {3, 2, 3, 3, 4, 5, 3};
    for (int f = 1; f <= 7; ++f)
        EXPECT_EQ(ListeSousFamillesBatiment(f).size(), tailles[f - 1]) << f;
    EXPECT_EQ(ListeSousFamillesBatiment(2), (QStringList{"Bureaux sans accueil du public",
                                                         "Bureaux avec accueil du public"}));
    EXPECT_EQ(ListeSousFamillesBatiment(6).last(), "Etablissements de garde d'enfants");
    EXPECT_TRUE(ListeSousFamillesBatiment(8).isEmpty());

    // Sub-families are numbered from 1 within their family. For family 3, number 3 is the last
    // entry, 4 runs past the list and 0 is below it, so both give empty.
    TBatiment b;
    b.NoFamille = 3;
    b.NoSousFamille = 3;
    EXPECT_EQ(b.GetNomBatiment(), "Restauration - Hôtels");
    EXPECT_EQ(b.GetNomSousFamille(), "Etablissements d'hébergement");
    b.NoSousFamille = 4;   // outside the family's list
    EXPECT_EQ(b.GetNomSousFamille(), "");
    b.NoSousFamille = 0;
    EXPECT_EQ(b.GetNomSousFamille(), "");
}

// There is no guard here. The earlier tests' guards put the table back, so this test sees it
// unfilled.
TEST(VentilationLibelles, TableNonRemplie)
{
    // Before start-up fills the table the labels are empty, never wrong.
    EXPECT_EQ(GetLibelleTypeVentilation(2), "");
    // The list keeps its three entries even when each text is empty.
    EXPECT_EQ(ListeSousFamillesBatiment(1), (QStringList{"", "", ""}));
    EXPECT_EQ(TexteOuDefaut("x"), "x");
}

} // namespace
