// Project of terminals: required terminals from the dwellings, ranks and
// order, consistency with the assistant, flow ranges of laid-out terminals.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "VentilationModels/Engine/ProjetTerminaux.h"
#include "VentilationModels/Engine/RT2005.h"

namespace {

using namespace ProjetTerminaux;

// Builds one configuration row for market 3 with a kitchen, a bathroom and up to two WC terminal
// names; the default empty w2 leaves the second WC slot blank, so the T3 row has one WC terminal
// and the T4 row two.
std::unique_ptr<TRT2005ConfigHygro> config(const char *type, int sdb, int wc, const char *cuisine, const char *bain,
                                           const char *w1, const char *w2 = "")
{
    auto c = std::make_unique<TRT2005ConfigHygro>();
    c->FMarche = 3;
    c->TypeDeLogement = type;
    c->SDB = sdb;
    c->WC = wc;
    c->BoucheCUISINE = cuisine;
    c->BoucheSDB1 = bain;
    c->BoucheWC1 = w1;
    c->BoucheWC2 = w2;
    return c;
}

class VentilationProjet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rt.HygroBCol.push_back(config("T3", 1, 1, "C 105", "B 40", "W 30"));
        rt.HygroBCol.push_back(config("T4", 1, 2, "C 120", "B 40", "W 30", "W 30"));
        // Market 3, typology 1, system 3 and hot water 2 select the HygroBCol list, the one filled
        // above.
        s.Marche = 3;
        s.Typologie = 1;
        s.Systeme = 3;
        s.ECS = 2;
        // 10 T3 and 5 T4 have a matching row, so their terminals count; the 7 T9 have none and add
        // nothing.
        for (auto [type, nombre, wc] : {std::tuple{"T3", 10, 1}, {"T4", 5, 2}, {"T9", 7, 1}}) {
            auto l = std::make_unique<TLogementZelbor>();
            l->TypeLogement = type;
            l->Nombre = nombre;
            l->NbBain = 1;
            l->NbWC = wc;
            s.AssistantCol.Logements.push_back(std::move(l));
        }
    }
    // Lays out n terminals in one column.
    void pose(TProjet &p, int n)
    {
        p.colonnes.push_back(std::make_unique<TColonne>());
        for (int i = 0; i < n; ++i) {
            p.colonnes.back()->terminals.push_back(std::make_unique<TTerminal>());
            // Even indexes get "W 30" and odd ones "B 40", so 25 terminals give 13 "W 30" and 12
            // "B 40".
            p.colonnes.back()->terminals.back()->modele = i % 2 ? "B 40" : "W 30";
        }
    }
    TRT2005 rt;
    TSaisie s;
};

TEST_F(VentilationProjet, BouchesRequises)
{
    TProjet p;
    // This stale entry checks that loading rebuilds the list rather than adding to it.
    p.AjouteBoucheDTU("ancienne", 3);
    p.LoadListeBouchesDTU(rt, s);
    // Shared names add up (10 + 5 bathrooms); the T9 has no configuration.
    QStringList noms;
    for (const auto &b : p.boucheDTUs)
        noms << b->nom;
    // The order is by rank (kitchens, then bathrooms, then WCs), not by the order in which the
    // rows name them.
    EXPECT_EQ(noms, (QStringList{"C 105", "C 120", "B 40", "W 30"}));
    EXPECT_EQ(p.GetBoucheDTUByNom("B 40")->nb, 15);
    EXPECT_EQ(p.GetBoucheDTUByNom("W 30")->nb, 10 + 2 * 5);
    EXPECT_EQ(p.GetBoucheDTUByNom("C 120")->nb, 5);
    EXPECT_EQ(p.GetBoucheDTUByNom("ancienne"), nullptr);
    // The total is kitchens 10 + 5, bathrooms 15 and WCs 20, which is 50.
    EXPECT_EQ(p.GetNbAPoser(), 15 + 15 + 20);

    // Self-regulating: nothing required.
    s.Systeme = 1;
    p.LoadListeBouchesDTU(rt, s);
    EXPECT_TRUE(p.boucheDTUs.empty());
}

TEST_F(VentilationProjet, RangsEtOrdre)
{
    TProjet p;
    for (const char *nom : {"W45", "BW30", "C90", "B45", "X", "B30", "Ba", "BA", "CW"})
        p.AjouteBoucheDTU(nom, 1);
    p.AjouteBoucheDTU("", 4);   // ignored
    p.AjouteBoucheDTU("X", 2);
    p.SortBouchesDTUByNom();
    QStringList noms;
    for (const auto &b : p.boucheDTUs)
        noms << b->nom;
    EXPECT_EQ(noms, (QStringList{"C90", "CW", "BW30", "B30", "B45", "BA", "Ba", "W45", "X"}));
    EXPECT_EQ(p.GetBoucheDTUByNom("X")->nb, 3);
    struct Rang { const char *nom; int ordre; };
    // The C of "CW" wins over its W. "BW" counts anywhere in the name, as "xBWy" shows. Matching
    // is case-sensitive, so "c bw" gets the last rank, 5.
    for (const Rang &r : {Rang{"CW", 1}, Rang{"xBWy", 2}, Rang{"B", 3}, Rang{"W", 4}, Rang{"c bw", 5}}) {
        TBoucheDTU b;
        b.nom = r.nom;
        EXPECT_EQ(b.GetOrdre(), r.ordre) << r.nom;
    }
}

TEST_F(VentilationProjet, CoherenceAvecAssistant)
{
    TProjet p;
    p.LoadListeBouchesDTU(rt, s);
    // Two columns of 25 match the 50 required terminals. Coherence does not ask that the models
    // match, since no kitchen terminal is laid out.
    pose(p, 25);
    pose(p, 25);
    EXPECT_EQ(p.GetNbTerminalsPoses(), 50);
    EXPECT_TRUE(p.isCoherentAvecAssistant(rt, s));
    // Each column holds 12 "B 40" at odd indexes, so the project holds 24.
    EXPECT_EQ(p.GetNbTerminalsDuModele("B 40"), 24);
    EXPECT_EQ(p.colonnes[0]->GetNbTerminalsDuModele("W 30"), 13);
    // The first match in column order is returned, here index 1.
    EXPECT_EQ(p.colonnes[0]->GetTerminalByModele("B 40"), p.colonnes[0]->terminals[1].get());
    EXPECT_EQ(p.colonnes[0]->GetTerminalByModele("C 105"), nullptr);

    pose(p, 1);   // one terminal too many
    EXPECT_FALSE(p.isCoherentAvecAssistant(rt, s));
    p.colonnes.pop_back();
    // Removing the extra column and then one terminal of the remaining column leaves 49.
    p.colonnes.back()->terminals.pop_back();   // one too few
    EXPECT_FALSE(p.isCoherentAvecAssistant(rt, s));
    pose(p, 1);
    EXPECT_TRUE(p.isCoherentAvecAssistant(rt, s));
    // This drops the last required entry, the WCs once sorted.
    p.boucheDTUs.pop_back();   // names differ
    EXPECT_FALSE(p.isCoherentAvecAssistant(rt, s));

    TSaisie sansLogement;
    TProjet vide;
    // No dwellings and no terminals is still not coherent.
    EXPECT_FALSE(vide.isCoherentAvecAssistant(rt, sansLogement));
}

TEST(VentilationProjetTerminaux, DebitsDesTerminaux)
{
    TTerminalCpt cpt;
    cpt.PourHRMin = 30;
    cpt.PourHRMax = 70;
    // Without HasHR the maximum flow is returned whatever the humidity.
    EXPECT_DOUBLE_EQ(cpt.GetQHR(10, 50, 50), 50);   // no humidity range
    cpt.HasHR = true;
    struct Cas { double h, q; };
    // Flow is linear between the humidity bounds and clamped outside them. At 50 %: 10 + (50 − 30)
    // / (70 − 30) × (50 − 10) = 30. Below 30 % it gives 10 and above 70 % it gives 50.
    for (const Cas &c : {Cas{50, 30}, Cas{20, 10}, Cas{90, 50}, Cas{30, 10}, Cas{70, 50}})
        EXPECT_DOUBLE_EQ(cpt.GetQHR(10, 50, c.h), c.q) << c.h;
    cpt.PourHRMax = 30;   // empty range
    EXPECT_DOUBLE_EQ(cpt.GetQHR(10, 50, 40), 50);

    cpt.isHygro = cpt.isTemporise = true;
    EXPECT_TRUE(cpt.IsBoucheHygroTemporisee());
    cpt.isGaz = true;
    // A gas terminal is not counted as a temporised humidity-controlled one, even when both flags
    // are set.
    EXPECT_FALSE(cpt.IsBoucheHygroTemporisee());
    cpt.isGaz = cpt.isHygro = false;
    EXPECT_TRUE(cpt.IsBoucheWCTemporisee());
    cpt.isHygro = true;
    cpt.isTemporise = false;
    EXPECT_TRUE(cpt.IsBoucheHygroNonTemporisee());

    TColonne c;
    EXPECT_DOUBLE_EQ(c.GetSommeQ().min, 0);
    EXPECT_DOUBLE_EQ(c.GetSommeQ().max, 0);
    for (auto [qmin, qmax] : {std::pair{5.0, 30.0}, {10.0, 45.0}}) {
        c.terminals.push_back(std::make_unique<TTerminal>());
        c.terminals.back()->Lc_Cpt.QFoisonneMin = qmin;
        c.terminals.back()->Lc_Cpt.QFoisonneMax = qmax;
        // The regulatory range is read from the diversified flows Lc_Cpt.QFoisonneMin/Max, so sums
        // are 5 + 10 = 15 and 30 + 45 = 75.
        c.terminals.back()->Debit = TMinmax{1000, 1000};   // stored range: not the regulatory one
    }
    EXPECT_DOUBLE_EQ(c.terminals[1]->GetDebitReglementation().max, 45);
    EXPECT_DOUBLE_EQ(c.GetSommeQ().min, 15);
    EXPECT_DOUBLE_EQ(c.GetSommeQ().max, 75);

    // The global project is absent until CreeProjet, which returns the instance Projet() then
    // gives. LibereProjet clears it again for later tests.
    EXPECT_EQ(Projet(), nullptr);
    TProjet &p = CreeProjet();
    EXPECT_EQ(Projet(), &p);
    EXPECT_TRUE(p.boucheDTUs.empty());
    EXPECT_TRUE(p.colonnes.empty());
    LibereProjet();
    EXPECT_EQ(Projet(), nullptr);
}

} // namespace
