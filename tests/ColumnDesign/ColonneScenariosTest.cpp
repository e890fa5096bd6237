// Branches of the fire scenarios, the scenarios of a conduit and its duty
// point.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ScenariosColonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace ColonneFixtures;

namespace {

// (code, own flow, flow through the element) of every row written.
using Rangees = std::vector<std::tuple<int, int, int>>;

Rangees Lignes(const TTableElementsColonne &table)
{
    Rangees r;
    for (int i = 1; i <= TTableElementsColonne::NombreLignes; ++i)
        if (const TEnr_Element_Colonne &l = *table.Ligne(i); l.CodeElement != 0)
            r.emplace_back(l.CodeElement, l.Debit, l.DebitCumule);
    return r;
}

} // namespace

TEST(ColonneBranche, IncendieEnHautEtEnBas)
{
    auto colonne = Colonne(3, 1000);
    TTableElementsColonne table;
    TBranche b = constitue_branche(table, *colonne, 3, 5);
    ASSERT_TRUE(b.Construite);
    EXPECT_EQ(Lignes(table), (Rangees{{135, 1000, 1000}, {1, 0, 1000}, {145, 1000, 1000}, {146, 50, 1050},
                                      {1, 0, 1050}, {145, 1000, 1050}, {146, 50, 1100}, {1, 0, 1100},
                                      {144, 0, 1100}}));
    EXPECT_EQ(b.DebitColonne, 1100);
    EXPECT_EQ(b.DebitFeu, 1000);
    EXPECT_EQ(b.NbCompo, 10);
    const TEnr_Element_Colonne &volet = *table.Ligne(1);
    EXPECT_EQ(volet.NumEtage, 3);
    EXPECT_EQ(volet.Forme, 5);
    EXPECT_EQ(volet.Cote1, 600);
    EXPECT_DOUBLE_EQ(volet.Parametre, 1.0); // fire rating 0
    EXPECT_DOUBLE_EQ(table.Ligne(2)->Parametre, 3.0);

    b = constitue_branche(table, *colonne, 1, 5);
    EXPECT_EQ(Lignes(table), (Rangees{{135, 1000, 1000}, {148, 100, 1100}, {1, 0, 1100}, {144, 0, 1100}}));
    EXPECT_EQ(b.DebitColonne, 1100);
}

TEST(ColonneBranche, FuitesParVoletEtParFamille)
{
    // A 146 row truncates a leak, the sum of a 148 row rounds each one.
    auto colonne = Colonne(2, 1234);
    TTableElementsColonne table;
    constitue_branche(table, *colonne, 2, 5);
    EXPECT_EQ(std::get<1>(Lignes(table)[3]), 61);
    constitue_branche(table, *colonne, 1, 5);
    EXPECT_EQ(std::get<1>(Lignes(table)[1]), 62);

    struct Cas {
        int famille;
        uint8_t nature;
        int taux;
        int fuite;
    };
    for (const Cas cas : {Cas{0, NatureVolet, 5, 50}, Cas{0, NatureVolet, 7, 70}, Cas{1, NatureVolet, 7, 20},
                          Cas{-1, NatureHovimat, 7, 20}, Cas{-1, NatureZobu, 7, 70}}) {
        auto c = Colonne(2, 1000);
        TEtage &bas = *TrouveEtage(*c, 2);
        bas.Nature = cas.nature;
        bas.FamilleVolet = cas.famille;
        constitue_branche(table, *c, 1, cas.taux);
        EXPECT_EQ(std::get<1>(Lignes(table)[1]), cas.fuite) << cas.famille << " " << int(cas.nature);
        TEtage &haut = *TrouveEtage(*c, 1);
        haut.Nature = cas.nature;
        haut.FamilleVolet = cas.famille;
        constitue_branche(table, *c, 2, cas.taux);
        EXPECT_EQ(std::get<1>(Lignes(table)[3]), cas.fuite) << cas.famille << " " << int(cas.nature);
    }
}

TEST(ColonneBranche, EtageSansVoletPiedDeColonneEtDevoiement)
{
    auto colonne = Colonne(3, 1000);
    TTableElementsColonne table;
    TrouveEtage(*colonne, 3)->ComposantPose = false;
    TBranche b = constitue_branche(table, *colonne, 3, 5);
    // No shutter on the fire floor: no fire flow, the closed floors add no leak.
    EXPECT_EQ(Lignes(table), (Rangees{{1, 0, 0}, {145, 1000, 0}, {146, 0, 0}, {1, 0, 0}, {145, 1000, 0},
                                      {146, 0, 0}, {1, 0, 0}, {144, 0, 0}}));
    EXPECT_EQ(b.DebitFeu, 0);

    TEtage &tunnel = *TrouveEtage(*colonne, 2);
    tunnel.Nature = NatureZobu;
    tunnel.TypeMontage = 4;
    tunnel.Devoiement = true;
    b = constitue_branche(table, *colonne, 2, 5);
    EXPECT_EQ(Lignes(table), (Rangees{{24, 1000, 1000}, {147, 0, 1000}, {145, 1000, 1000}, {146, 50, 1050},
                                      {1, 0, 1050}, {144, 0, 1050}}));
    EXPECT_EQ(table.Ligne(2)->NumEtage, 2);
}

TEST(ColonneBranche, OuvrantDeFacadeGardeSaLigneDeCodeZero)
{
    // A fitted facade opening has no shutter element of its own: its row is
    // written with code 0 (the engine passes over it) and the rows after it
    // keep their places.
    auto colonne = Colonne(3, 1000);
    TEtage &ouvrant = *TrouveEtage(*colonne, 2);
    ouvrant.Nature = NatureOuvrant;
    TTableElementsColonne table;
    struct Cas {
        int feu;
        Rangees rangees; // every row from 1, empty ones included
    };
    for (const Cas &cas : {Cas{3, {{135, 1000, 1000}, {1, 0, 1000}, {0, 1000, 1000}, {146, 50, 1050}, {1, 0, 1050},
                                   {145, 1000, 1050}, {146, 50, 1100}, {1, 0, 1100}, {144, 0, 1100}}},
                           // Fire at the opening: no fire flow, the leaks below still enter.
                           Cas{2, {{0, 1000, 0}, {148, 50, 50}, {1, 0, 50}, {145, 1000, 50}, {146, 0, 50},
                                   {1, 0, 50}, {144, 0, 50}}}}) {
        const TBranche b = constitue_branche(table, *colonne, cas.feu, 5);
        ASSERT_TRUE(b.Construite);
        Rangees toutes;
        for (int i = 1; i < b.NbCompo; ++i)
            toutes.emplace_back(table.Ligne(i)->CodeElement, table.Ligne(i)->Debit, table.Ligne(i)->DebitCumule);
        EXPECT_EQ(toutes, cas.rangees) << cas.feu;
        EXPECT_EQ(table.Ligne(b.NbCompo)->CodeElement, 0) << cas.feu;
    }
    const TEnr_Element_Colonne &ligne = *table.Ligne(1);
    EXPECT_EQ(ligne.NumEtage, 2);
    EXPECT_EQ(ligne.Cote1, 600);
    EXPECT_DOUBLE_EQ(ligne.Parametre, 1.0);
}

TEST(ColonneBranche, BrancheImpossibleEstUnEchecSansTableCoupee)
{
    auto colonne = Colonne(3, 1000);
    TTableElementsColonne table;
    colonne->Delete(2); // floor 2
    TBranche b = constitue_branche(table, *colonne, 3, 5);
    EXPECT_FALSE(b.Construite);
    EXPECT_TRUE(b.Erreur.contains(QStringLiteral("n° 2"))) << b.Erreur.toStdString();
    EXPECT_TRUE(Lignes(table).empty());
    EXPECT_TRUE(constitue_branche(table, *colonne, 1, 5).Construite);

    // 60 floors with an offset each: more rows than the table holds.
    auto haute = Colonne(60, 1000);
    for (TEtage *e : *haute)
        e->Devoiement = e->Nature == NatureVolet;
    b = constitue_branche(table, *haute, 60, 5);
    EXPECT_FALSE(b.Construite);
    EXPECT_TRUE(Lignes(table).empty());
    EXPECT_TRUE(constitue_branche(table, *haute, 40, 5).Construite);
}

TEST(ColonneBranche, DevoiementsParNumeroDEtage)
{
    auto colonne = Colonne(3, 1000);
    TrouveEtage(*colonne, 1)->LargeurConduit = 700;
    TEtage &trois = *TrouveEtage(*colonne, 3);
    trois.Devoiement = true;
    trois.LargeurConduit = 800;
    // A floor appended after the defaults row, numbered above the others.
    AjouteVolet(*colonne, 4, 1000);
    colonne->Add(colonne->Extract(colonne->Count() - 2)); // floor 4 after the defaults row
    TEtage &quatre = *TrouveEtage(*colonne, 4);
    quatre.Devoiement = true;
    quatre.LargeurConduit = 900;
    MajDevoiements(*colonne);
    EXPECT_EQ(trois.ReseauDevoiement.Depart.Largeur, 800u);
    EXPECT_EQ(trois.ReseauDevoiement.Arrivee.Largeur, 600u); // floor 2 above it
    EXPECT_EQ(quatre.ReseauDevoiement.Arrivee.Largeur, 800u); // floor 3, not the defaults row before it
    EXPECT_EQ(TrouveTourelle(*colonne)->LargeurConduit, 700u); // floor 1's section, no offset there
    TrouveEtage(*colonne, 1)->Devoiement = true;
    MajDevoiements(*colonne);
    EXPECT_EQ(TrouveTourelle(*colonne)->LargeurConduit, 700u);
    EXPECT_EQ(TrouveEtage(*colonne, 1)->ReseauDevoiement.Arrivee.Largeur, 700u);
}

TEST(ColonneScenarios, TousLesScenariosEtLePointDeFonctionnement)
{
    struct Cas {
        uint8_t type;
        double supplement;
        double debitVentilateur;
    };
    for (const Cas cas : {Cas{0, 80.0, 12000.0}, Cas{1, 0.0, 10500.0}}) {
        auto colonne = Colonne(3, 5000, cas.type);
        TrouveEtage(*colonne, 2)->Debit = 10000;
        for (TEtage *e : *colonne)
            e->Pdc = e->Nature == NatureVolet ? 20.0 : 0.0;
        TBanc banc(std::move(colonne));
        const TResultatScenarios r = CalculScenarios(banc.c);
        ASSERT_EQ(r.NombreScenarios, 3);
        EXPECT_TRUE(r.Echecs.isEmpty());
        // Scenario 1 is the lowest floor; each line keeps its fire floor.
        for (int n = 1; n <= 3; ++n) {
            const TLigneRecapScenario l = banc.resume.Ligne(n);
            EXPECT_EQ(l.NumEtage, 4 - n);
            EXPECT_EQ(banc.scenarios.Ligne(n)->NumEtage, 4 - n);
            std::vector<TLigneElementScenario> elements;
            ASSERT_TRUE(charge_scenario(banc.c, n, elements));
            double somme = 0.0;
            for (const TLigneElementScenario &e : elements)
                somme += e.Pdc;
            EXPECT_NEAR(l.Pdc, somme + cas.supplement, 0.006) << "type " << int(cas.type) << " scenario " << n;
            EXPECT_EQ(elements.front().Code, 135);
            EXPECT_EQ(elements.back().Code, 144);
            EXPECT_EQ(elements.back().Libelle, QStringLiteral("Ventilateur"));
        }
        EXPECT_DOUBLE_EQ(banc.resume.Ligne(2).DebitNominal, 10000);
        EXPECT_EQ(banc.resume.Onglets().size(), 3);
        // 20 % of tolerable leak on the largest fire-floor flow of an
        // extraction conduit, the largest flow at the fan of a supply one.
        EXPECT_DOUBLE_EQ(banc.resume.DebitDefavorable(), cas.debitVentilateur) << int(cas.type);
        EXPECT_GT(banc.resume.PdcDefavorable(), cas.supplement);
    }
}

TEST(ColonneScenarios, EchecsEtPointNulSansPdc)
{
    auto colonne = Colonne(3, 1000);
    colonne->Delete(2);
    TBanc banc(std::move(colonne));
    banc.resume.PdcScenarioDefavorise = 999; // an earlier conduit's
    banc.resume.DebitMaxVentilateur = 999;
    TResultatScenarios r = CalculScenarios(banc.c);
    EXPECT_EQ(r.NombreScenarios, 2);
    ASSERT_EQ(r.Echecs.size(), 1);
    EXPECT_TRUE(banc.resume.Ligne(1).Echec); // floor 3, lowest
    EXPECT_FALSE(banc.resume.Ligne(2).Echec);
    EXPECT_EQ(banc.scenarios.Ligne(1)->NumScenario, 0); // never stored
    EXPECT_NE(r.ScenarioDefavorise, 0);

    // A supply conduit of unfitted floors in a conduit with no friction
    // (no height): no pressure drop, so no duty point at all.
    auto vide = Colonne(2, 1000, 1);
    for (TEtage *e : *vide) {
        e->ComposantPose = false;
        e->HauteurSousPlafond = 0;
    }
    TBanc banc2(std::move(vide));
    banc2.resume.PdcScenarioDefavorise = 999;
    banc2.resume.DebitMaxVentilateur = 999;
    r = CalculScenarios(banc2.c);
    EXPECT_EQ(r.ScenarioDefavorise, 0);
    EXPECT_DOUBLE_EQ(banc2.resume.PdcDefavorable(), 0.0);
    EXPECT_DOUBLE_EQ(banc2.resume.DebitDefavorable(), 0.0);

    TContexteColonne sansConduit = banc.c;
    sansConduit.Colonne = nullptr;
    EXPECT_EQ(CalculScenarios(sansConduit).NombreScenarios, 0);
}

TEST(ColonneScenarios, ContexteDuProgramme)
{
    auto etude = std::make_unique<TBatimentTmx>(1);
    auto colonne = Colonne(2, 1000, 1);
    colonne->NumColonne = 3;
    TColonne *conduit = colonne.get();
    etude->Add(std::move(colonne));
    DefinitBatimentEnCours(std::move(etude));
    NumColonneEnCours = 3;
    TypeColonneEnCours = 1;
    TContexteColonne &c = ContexteColonneEnCours();
    EXPECT_EQ(c.Colonne, conduit);
    EXPECT_EQ(c.Etude, BatimentEnCours);
    EXPECT_EQ(c.TypeColonne(), 1);
    // The element labels are loaded with the first calculation's context.
    ASSERT_NE(c.Moteur->Libelles, nullptr);
    EXPECT_FALSE(c.Moteur->Libelles->isEmpty());
    TypeColonneEnCours = 0;
    EXPECT_EQ(ContexteColonneEnCours().Colonne, nullptr);
    LibereBatiment();
    NumColonneEnCours = 0;
}
