// Floor accessors, the scenario table, and the tunnel / ceiling searches
// that work on a floor's networks.
#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/RecherchesVoletsZobu.h"
#include "PressureDrop/Engine/TableScenarios.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include "PressionSupport.h"

#include <gtest/gtest.h>

#include <memory>

using PressionSupport::Tailles;
using PressionSupport::TaillesDe;

TEST(PressionScenarios, EnregistrementEtRemiseAZero)
{
    TTableScenarios table;
    EXPECT_FALSE(EnregistreScenario(table, 0, 1, 1, 9, 4, 600, 400, 1, 2500.5, 5000, 12.0));
    EXPECT_FALSE(EnregistreScenario(table, 51, 1, 1, 9, 4, 600, 400, 1, 2500.5, 5000, 12.0));
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(table.Ligne(i)->NumScenario, 0);
    ASSERT_TRUE(EnregistreScenario(table, 1, 3, 1, 9, 4, 600, 400, 3, 2500.5, 5000, 123.456));
    const TEnr_Scenario &e = *table.Ligne(1);
    EXPECT_EQ(e.NumScenario, 1);
    EXPECT_EQ(e.NumEtage, 3);
    EXPECT_EQ(e.Code2, 9);
    EXPECT_EQ(e.CoteX, 600);
    EXPECT_DOUBLE_EQ(e.DebitBranche, 2500.5);
    // The branch flow 2500.5 is kept unrounded beside its rounded copy. Read with slot 50, where
    // 2501.5 gives 2502, halves go to the even integer.
    EXPECT_EQ(e.DebitBrancheArrondi, 2500);
    EXPECT_DOUBLE_EQ(e.PdcTotale, 123.46);
    ASSERT_TRUE(EnregistreScenario(table, 50, 3, 1, 9, 4, 600, 400, 3, 2501.5, 5000, 12345.678));
    EXPECT_EQ(table.Ligne(50)->DebitBrancheArrondi, 2502);
    EXPECT_DOUBLE_EQ(table.Ligne(50)->PdcTotale, 12345.7);
    EXPECT_DOUBLE_EQ(PdcScenarioStockee(1234567.8), 1234570.0);
    EXPECT_DOUBLE_EQ(PdcScenarioStockee(0.004), 0.0);
    // A new calculation starts with an empty table: no stale scenario stays readable.
    DebuteCalculScenarios(table);
    EXPECT_EQ(table.Ligne(1)->NumScenario, 0);
    EXPECT_DOUBLE_EQ(table.Ligne(50)->PdcTotale, 0.0);
}

namespace {

// Builds a column of three floors. The last two share the number 2 and differ only in the second
// constructor argument, so the lookups below must use that argument as well as the number. Only
// the first floor carries duct sizes and shutter data, and only the third carries fan-row data.
std::unique_ptr<TColonne> Colonne()
{
    auto c = std::make_unique<TColonne>(2, 0, nullptr);
    auto e1 = std::make_unique<TEtage>(1, 0, 0);
    e1->LargeurConduit = 600;
    e1->ProfondeurConduit = 400;
    e1->HauteurSousPlafond = 2700;
    e1->Grille = 1;
    e1->ContreCadre = 1;
    e1->CodeArticle = QStringLiteral("10020030");
    e1->CodeArticleQWA = QStringLiteral("QWA");
    e1->CodeArticleCC = QStringLiteral("CC");
    e1->NombreVantail = 2;
    auto e2 = std::make_unique<TEtage>(2, 0, 0); // number 2 but not a fan row
    auto e3 = std::make_unique<TEtage>(2, 1, 0); // the fan row numbered 2
    e3->CBPressostat = true;
    e3->SKitVertical = QStringLiteral("KV");
    e3->CodeArticle = QStringLiteral("TOURELLE");
    c->Add(std::move(e1));
    c->Add(std::move(e2));
    c->Add(std::move(e3));
    return c;
}

} // namespace

TEST(PressionEtages, Accesseurs)
{
    auto c = Colonne();
    int32_t num = -1, larg = -1, prof = -1, haut = -1;
    // An unknown floor returns false and leaves every output as it was, which is why the outputs
    // start at -1.
    EXPECT_FALSE(GetDonneesConduitEtage(c.get(), 9, num, larg, prof, haut));
    EXPECT_EQ(num, -1);
    EXPECT_EQ(haut, -1); // unchanged
    EXPECT_FALSE(GetDonneesConduitEtage(nullptr, 1, num, larg, prof, haut));
    ASSERT_TRUE(GetDonneesConduitEtage(c.get(), 1, num, larg, prof, haut));
    EXPECT_EQ(larg, 600);
    EXPECT_EQ(haut, 2700);

    TDonneesVoletEtage v;
    v.CodeArticleCC = QStringLiteral("avant");
    // CodeArticleCC starts as "avant" and comes back empty. The function therefore writes that
    // field even when it clears it, so callers need not reset the structure between calls.
    ASSERT_TRUE(GetDonneesVoletEtage(c.get(), 1, v));
    EXPECT_EQ(v.GrilleQWA, 1);
    EXPECT_EQ(v.SansGrille, 0);
    EXPECT_EQ(v.CodeArticleQWA, QStringLiteral("QWA"));
    EXPECT_EQ(v.CodeArticleCC, QString()); // ContreCadre 1: no counter-frame code
    EXPECT_EQ(v.NombreVantail, 2);
    // GetItem(0) is the first floor added. Grille 2 moves the result from the QWA fields to the
    // QZH ones, and ContreCadre 0 now passes the counter-frame code through.
    c->GetItem(0)->Grille = 2;
    c->GetItem(0)->ContreCadre = 0;
    ASSERT_TRUE(GetDonneesVoletEtage(c.get(), 1, v));
    EXPECT_EQ(v.CodeArticleQWA, QString());
    EXPECT_EQ(v.CodeArticleCC, QStringLiteral("CC"));
    EXPECT_EQ(v.GrilleQZH, 1);

    TDonneesTourelleEtage t;
    // Floor number 2 is met first as the non-fan row, so a match on the number alone would fail
    // here.
    ASSERT_TRUE(GetDonneesTourelleEtage(c.get(), 2, t)); // skips the shutter numbered 2
    EXPECT_TRUE(t.CBPressostat);
    EXPECT_EQ(t.SKitVertical, QStringLiteral("KV"));
    EXPECT_EQ(t.CodeArticle, QStringLiteral("TOURELLE"));
    TDonneesTourelleEtage rien;
    // Floor 1 exists but is not a fan row, so the tourelle lookup returns false.
    EXPECT_FALSE(GetDonneesTourelleEtage(c.get(), 1, rien));
}

// ColonneEnCours reads three globals: the current building, NumColonneEnCours and
// TypeColonneEnCours. It returns null when there is no building, or when the type matches no
// column of that number.
TEST(PressionEtages, ColonneEnCours)
{
    LibereBatiment();
    EXPECT_EQ(ColonneEnCours(), nullptr);
    auto etude = std::make_unique<TBatimentTmx>(1);
    etude->Add(std::make_unique<TColonne>(1, 0, etude.get()));
    etude->Add(Colonne());
    DefinitBatimentEnCours(std::move(etude));
    NumColonneEnCours = 2;
    TypeColonneEnCours = 0;
    ASSERT_NE(ColonneEnCours(), nullptr);
    EXPECT_EQ(ColonneEnCours()->NumColonne, 2);
    TypeColonneEnCours = 1;
    EXPECT_EQ(ColonneEnCours(), nullptr);
    // The globals are reset at the end so that later tests start with no building and a zeroed
    // selection.
    LibereBatiment();
    TypeColonneEnCours = 0;
    NumColonneEnCours = 0;
}

namespace {

// Free-passage rows: width 400 with heights 500 and 700, then width 500 with height 500. These are
// the three sizes the searches below can return.
TVolet RangeeZobu()
{
    TVolet v;
    v.XReel = -40;
    v.YReel = -40;
    v.Passage_Libre = {{400, {500, 700}, {10, 10}, {}, {1, 1}}, {500, {500}, {20, 0}, {}, {2}}};
    return v;
}

TParametresRechercheZobu ParametresZobu()
{
    TParametresRechercheZobu p;
    p.LargeurMax = 600;
    p.HauteurMax = 500; // inclusive for tunnels
    p.Q = 3600;
    p.VitesseMax = 10;  // 10 dm2: exactly 10 m/s
    p.Mode = 1;
    p.LargeurConduit = 800;
    p.ProfondeurConduit = 600;
    return p;
}

} // namespace

// Only the sets returned are checked here. Setting LargeurIllimitee adds 400 x 700 to the tunnel
// result. The ceiling search with HauteurMax 499 drops 500 x 500 and keeps 400 x 700.
TEST(PressionRecherchesZobu, TunnelEtPlafond)
{
    const TContexteReseau ctx{0, nullptr};
    TReseau conduit, grille;
    ListeResultatsVolets l;
    RechercheDimensionsVoletTunnel(RangeeZobu(), ParametresZobu(), conduit, grille, l, ctx);
    EXPECT_EQ(TaillesDe(l), (Tailles{{400, 500}, {500, 500}}));
    auto p = ParametresZobu();
    p.LargeurIllimitee = true;
    ListeResultatsVolets l2;
    RechercheDimensionsVoletTunnel(RangeeZobu(), p, conduit, grille, l2, ctx);
    EXPECT_EQ(TaillesDe(l2), (Tailles{{400, 500}, {400, 700}, {500, 500}}));
    EXPECT_EQ(conduit.Depart.Largeur, 0u); // mode 1: networks not modified
    p.HauteurMax = 499;
    ListeResultatsVolets l3;
    RechercheDimensionsVoletPlafond(RangeeZobu(), p, conduit, grille, l3, ctx);
    EXPECT_EQ(TaillesDe(l3), (Tailles{{400, 500}, {400, 700}}));
    EXPECT_GT(l3.Lignes()[0].PDC, 0.0); // K 1 at 400 x 500
}

// In mode 2 the networks receive the flow and the sizes of the last candidate kept, here 500 x
// 500.
TEST(PressionRecherchesZobu, ReseauxDuDernierCandidatOuIntacts)
{
    const TContexteReseau ctx{0, nullptr};
    TReseau conduit, grille;
    conduit.Depart.Famille = 0;
    conduit.AjouteComposant(0, -1, QStringLiteral("1000"));
    grille.AjouteComposant(1, 0, QStringLiteral("00"));
    auto p = ParametresZobu();
    p.Mode = 2;
    ListeResultatsVolets l;
    RechercheDimensionsVoletTunnel(RangeeZobu(), p, conduit, grille, l, ctx);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(grille.Debit, 3600u);
    EXPECT_EQ(grille.Depart.Hauteur, 500u); // the last kept size
    EXPECT_EQ(conduit.Depart.Largeur, 500u);
    EXPECT_EQ(conduit.Arrivee.Hauteur, 500u);

    // Nothing found: the networks stay exactly as they were.
    TReseau c2, g2, avantC, avantG;
    // A circular departure with a diameter gives the network non-default content, so the
    // comparison afterwards can detect a change. Assign takes a copy of each network before the
    // search runs.
    c2.Depart.Famille = 1;
    c2.Depart.Diametre = 315;
    c2.AjouteComposant(0, -1, QStringLiteral("1000"));
    avantC.Assign(&c2);
    avantG.Assign(&g2);
    p.Q = 100000; // far too fast for every size
    ListeResultatsVolets vide;
    RechercheDimensionsVoletPlafond(RangeeZobu(), p, c2, g2, vide, ctx);
    EXPECT_TRUE(vide.EstVide());
    EXPECT_TRUE(ReseauxIdentiques(c2, avantC));
    EXPECT_TRUE(ReseauxIdentiques(g2, avantG));
}
