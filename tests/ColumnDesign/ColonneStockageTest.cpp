// Storing a chosen shutter, opening or outlet into the floors.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/StockageEtage.h"

#include <gtest/gtest.h>

using namespace ColonneFixtures;

namespace {

TLstVolets Catalogue()
{
    TVolet dujamir;
    dujamir.Code_Article = QStringLiteral("DUJ1");
    dujamir.Designation = QStringLiteral("Dujamir 1V");
    dujamir.Code_Article_QWA = QStringLiteral("QWA1");
    dujamir.Code_Article_CC = QStringLiteral("CC1");
    TVolet krabel = dujamir;
    krabel.Code_Article = QStringLiteral("KRA1");
    krabel.Designation = QStringLiteral("Krabel 1V");
    TVolet zobu = dujamir;
    zobu.Code_Article = QStringLiteral("ZOBU");
    zobu.Designation = QStringLiteral("Zobu");
    zobu.Passage_Libre = {{400, {500, 600}, {10, 12}, {QStringLiteral("Z45"), QStringLiteral("Z46")}, {}},
                          {500, {600}, {14}, {QStringLiteral("Z56")}, {}}};
    return {dujamir, krabel, zobu};
}

} // namespace

TEST(ColonneStockage, VoletsSelonLaFamille)
{
    const TLstVolets volets = Catalogue();
    auto colonne = Colonne(3, 1000);
    TEtage &e = *TrouveEtage(*colonne, 1);
    e.Grille = 0;
    e.DegreCoupeFeu = 2;
    e.Mecanisme = 1;
    e.Motorisation = 2;
    e.AutoChange = 1;
    e.DebitOptimise = 900;
    // From the Dujamir range to the Krabel range: the Krabel defaults.
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureVolet, 1, 1, 1, 700, 500, 33.0, 28.0, 1, false));
    EXPECT_EQ(e.FamilleVolet, 1);
    EXPECT_EQ(e.Grille, 1);
    EXPECT_EQ(e.DegreCoupeFeu, 1);
    EXPECT_EQ(e.Mecanisme, 0);
    EXPECT_EQ(e.Motorisation, 0);
    EXPECT_EQ(e.CodeArticle, QStringLiteral("KRA1"));
    EXPECT_EQ(e.Libelle(), QStringLiteral("Krabel 1V"));
    EXPECT_EQ(e.DimensionX, 700u);
    EXPECT_EQ(e.FormatVentil, 1);
    EXPECT_DOUBLE_EQ(e.Pdc, 33.0);
    EXPECT_EQ(e.AutoChange, 0);
    EXPECT_EQ(e.DebitOptimise, 0u);
    // Back to Dujamir: only the family and the product change.
    e.Grille = 2;
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureVolet, 1, 0, 2, 800, 500, 30.0, 30.0, 0, false));
    EXPECT_EQ(e.FamilleVolet, 0);
    EXPECT_EQ(e.Grille, 2);
    EXPECT_EQ(e.CodeArticle, QStringLiteral("DUJ1"));
    EXPECT_EQ(e.NombreVantail, 2);
    // A floor of no family takes the nature and nothing else.
    TEtage &f = *TrouveEtage(*colonne, 2);
    f.FamilleVolet = -1;
    f.Nature = NatureOuvrant;
    f.AutoChange = 1;
    EXPECT_FALSE(StockDonneesVolet(*colonne, volets, NatureVolet, 2, 0, 1, 800, 500, 30.0, 30.0, 0, false));
    EXPECT_EQ(f.Nature, NatureVolet);
    EXPECT_EQ(f.AutoChange, 0);
    EXPECT_EQ(f.DimensionX, 500u);
    // While the page is being filled the real flows stay.
    TEtage &g = *TrouveEtage(*colonne, 3);
    g.DebitOptimise = 950;
    g.DebitDeFuite = 12.5;
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureVolet, 3, 0, 1, 800, 500, 30.0, 30.0, 0, true));
    EXPECT_EQ(g.DebitOptimise, 950u);
    EXPECT_DOUBLE_EQ(g.DebitDeFuite, 12.5);
    // An unknown catalogue row stores nothing.
    EXPECT_FALSE(StockDonneesVolet(*colonne, volets, NatureVolet, 3, 9, 1, 800, 500, 30.0, 30.0, 0, false));
}

TEST(ColonneStockage, VoletTunnelEtSortie)
{
    const TLstVolets volets = Catalogue();
    auto colonne = Colonne(1, 1000);
    TEtage &e = *TrouveEtage(*colonne, 1);
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureZobu, 1, 2, 3, 600, 400, 40.0, 12.0, -1, false));
    EXPECT_EQ(e.Nature, NatureZobu);
    EXPECT_EQ(e.CodeArticle, QStringLiteral("Z46"));
    EXPECT_EQ(e.ReseauConduitZobu.Arrivee.Largeur, 600u);
    EXPECT_EQ(e.ReseauZobuGrille.Depart.Hauteur, 400u);
    // Only the ends of the two runs take the shutter's size: the components
    // between them (a straight duct and an elbow of 700 x 300, a round
    // elbow) and the ends' section families stay as they were stored.
    e.ReseauZobuGrille.Depart.Famille = 0;
    e.ReseauZobuGrille.Liste.Clear();
    for (int nature : {0, 1}) {
        TComposant *c = e.ReseauZobuGrille.AjouteComposant(nature, 0, QStringLiteral("1000"));
        c->Largeur = 700;
        c->Hauteur = 300;
    }
    e.ReseauConduitZobu.Depart.Famille = -1;
    e.ReseauConduitZobu.Arrivee.Famille = -1;
    e.ReseauConduitZobu.Liste.Clear();
    e.ReseauConduitZobu.AjouteComposant(1, 1, QStringLiteral("00"))->Diametre = 315;
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureZobu, 1, 2, 3, 500, 450, 40.0, 12.0, -1, false));
    for (const TReseau *r : {&e.ReseauZobuGrille, &e.ReseauConduitZobu})
        for (const TComposant *c : {&r->Depart, &r->Arrivee}) {
            EXPECT_EQ(c->Largeur, 500u);
            EXPECT_EQ(c->Hauteur, 450u);
        }
    EXPECT_EQ(e.ReseauZobuGrille.Depart.Famille, 0);
    EXPECT_EQ(e.ReseauConduitZobu.Depart.Famille, -1);
    EXPECT_EQ(e.ReseauConduitZobu.Arrivee.Famille, -1);
    for (const TComposant *c : e.ReseauZobuGrille.Liste) {
        EXPECT_EQ(c->Largeur, 700u);
        EXPECT_EQ(c->Hauteur, 300u);
        EXPECT_EQ(c->Famille, 0);
    }
    ASSERT_EQ(e.ReseauConduitZobu.Liste.Count(), 1);
    const TComposant &coude = *e.ReseauConduitZobu.Liste.GetItem(0);
    EXPECT_EQ(coude.Famille, 1);
    EXPECT_EQ(coude.Diametre, 315u);
    EXPECT_EQ(coude.Largeur, 0u);
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureZobu, 1, 2, 3, 600, 400, 40.0, 12.0, -1, false));
    // A size not in its free-area table keeps the previous code.
    ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureZobu, 1, 2, 3, 700, 400, 40.0, 12.0, -1, false));
    EXPECT_EQ(e.CodeArticle, QStringLiteral("Z46"));
    EXPECT_EQ(e.DimensionX, 700u);

    TEtage &t = *TrouveTourelle(*colonne);
    t.AutoChange = 1;
    t.FormatVentil = 2; // already an outlet
    EXPECT_EQ(StockDonneesTourelle(*colonne, 0, QStringLiteral("C"), QStringLiteral("KH 514 (600x600)"), 3, 120), &t);
    EXPECT_EQ(t.AutoChange, 1);
    EXPECT_EQ(t.FormatVentil, 3);
    EXPECT_DOUBLE_EQ(t.Pdc, 120.0);
    t.FormatVentil = 0;
    StockDonneesTourelle(*colonne, 0, QStringLiteral("C"), QStringLiteral("KT 514 (800x400x500)"), 1, 90);
    EXPECT_EQ(t.AutoChange, 0);
    EXPECT_EQ(StockDonneesTourelle(*colonne, 1, QStringLiteral("C"), QStringLiteral("x"), 1, 90), nullptr);
}

// A tunnel shutter's runs belong to a tunnel or ceiling shutter: a floor
// that takes another nature (a wall shutter or an opening stored, or the
// nature alone for a floor of no range) holds none afterwards, as the study
// file gives it back; a ceiling shutter stored in its place keeps them.
TEST(ColonneStockage, VoletTunnelRemplaceSansSesReseaux)
{
    const TLstVolets volets = Catalogue();
    const TReseau vide;
    struct Cas {
        const char *nom;
        uint8_t nature;
        int32_t indice, famille;
        bool gardes;
    };
    for (const Cas &cas : {Cas{"Krabel", NatureVolet, 1, 1, false}, Cas{"sans gamme", NatureVolet, 0, 0, false},
                           Cas{"ouvrant", NatureOuvrant, 0, -1, false}, Cas{"Hovimat", NatureHovimat, 2, -1, true}}) {
        auto colonne = Colonne(1, 1000);
        TEtage &e = *TrouveEtage(*colonne, 1);
        ASSERT_TRUE(StockDonneesVolet(*colonne, volets, NatureZobu, 1, 2, 3, 600, 400, 40.0, 12.0, -1, false));
        e.ReseauConduitZobu.AjouteComposant(0, -1, QStringLiteral("1500"));
        e.ReseauZobuGrille.AjouteComposant(1, 0, QStringLiteral("00"));
        e.FamilleVolet = std::string(cas.nom) == "Krabel" ? 1 : -1;
        StockDonneesVolet(*colonne, volets, cas.nature, 1, cas.indice, 1, 600, 400, 40.0, 12.0, cas.famille, false);
        ASSERT_EQ(e.Nature, cas.nature) << cas.nom;
        for (const TReseau *r : {&e.ReseauConduitZobu, &e.ReseauZobuGrille}) {
            EXPECT_EQ(r->Liste.Count() > 0, cas.gardes) << cas.nom;
            if (!cas.gardes) {
                EXPECT_TRUE(ReseauxIdentiques(*r, vide)) << cas.nom;
            }
        }
    }
}
