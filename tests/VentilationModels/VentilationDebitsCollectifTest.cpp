// Collective duty flows of a selection entry from its dwellings.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "VentilationModels/Engine/DebitsCollectif.h"
#include "VentilationModels/VentilationFixtures.h"

namespace {

using namespace VentilationFixtures;

// Appends a dwelling row with its count and its numbers of bathrooms, WCs and shared bathroom-WCs.
void ajouteLogement(TSaisie &s, const char *type, int nombre, int bain, int wc, int bainWc = 0)
{
    auto l = std::make_unique<TLogementZelbor>();
    l->TypeLogement = type;
    l->Nombre = nombre;
    l->NbBain = bain;
    l->NbWC = wc;
    l->NbBainWC = bainWc;
    s.AssistantCol.Logements.push_back(std::move(l));
}

class VentilationDebitsCollectif : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Arguments after the counts: Smea, Qvarep, Qvrep, Std, Zv and ZvPlus, then terminal names
        // in the order kitchen, bathroom 1, WC 1, WC 2, shared room 1.
        rt.HygroBCol.push_back(configHygro("T3", 1, 1, 0, 60, 55, 50, 50, 47, 45, {"C1", "B1", "W1"}));
        rt.HygroBCol.push_back(configHygro("T4", 1, 2, 0, 75, 66, 0, 60, 56, 53, {"C1", "B1", "W1", "W1"}));
        rt.HygroBCol.push_back(configHygro("T2", 0, 0, 1, 45, 40, 36, 36, 34, 32, {"C1", "", "", "", "BW1"}));
        rt.AutoCol.push_back(configAutoT3());
        s.Marche = 3;
        s.Typologie = 1;
        s.ECS = 2;
        // An arbitrary start value, so the test can see QvRep being overwritten.
        s.QvRep = 999;
        s.PMaxExt = 120;
    }
    TRT2005 rt;
    TBaseBouche base = baseDeTest();
    TSaisie s;
};

TEST_F(VentilationDebitsCollectif, DeuxTypesHygro)
{
    s.Systeme = 3;
    s.TypeHulvo = 2;
    ajouteLogement(s, "T3", 10, 1, 1);
    ajouteLogement(s, "T4", 5, 1, 2);
    EXPECT_FALSE(UpdateDebitsCollectif(s, rt, base, 1));

    // 10 x 3 + 5 x 4 = 50 connected terminals: k = 0.5.
    const TLogementZelbor &t3 = *s.AssistantCol.Logements[0];
    EXPECT_TRUE(t3.IsValide);
    // The sum of the floor flows of C1, B1 and W1, times 10 dwellings.
    EXPECT_DOUBLE_EQ(t3.Qmin, 10 * (20 + 10 + 5));
    // Each terminal gives QminF + k(QmaxF − QminF): C1 is 45 + 0.5 × 60 = 75, B1 is 30, and W1 is
    // 5 + 0.5 × 25 = 17.5.
    EXPECT_DOUBLE_EQ(t3.Qmax, 10 * (75 + 30 + 17.5));
    EXPECT_DOUBLE_EQ(t3.QConsoMax, t3.Qmax);
    EXPECT_DOUBLE_EQ(t3.QExtConsoMin, 10 * 50);
    EXPECT_DOUBLE_EQ(t3.QSoufConsoMin, 10 * 50);
    // Smea 60 times 10 dwellings.
    EXPECT_DOUBLE_EQ(t3.Smea, 600);
    EXPECT_DOUBLE_EQ(t3.QvRep, 50);   // per dwelling
    EXPECT_DOUBLE_EQ(t3.QvRepZv, 47);
    const TLogementZelbor &t4 = *s.AssistantCol.Logements[1];
    EXPECT_DOUBLE_EQ(t4.Qmax, 5 * (75 + 30 + 17.5 + 17.5));
    EXPECT_DOUBLE_EQ(t4.QExtConsoMin, 5 * 60.0);   // Qvrep 0: Qvarep / 1.1
    EXPECT_DOUBLE_EQ(t4.QvRep, 0);

    // For T4, 5 × (20 + 10 + 5 + 5) = 200, because it has two W1 terminals.
    EXPECT_DOUBLE_EQ(s.QminExt, 350 + 200);
    EXPECT_DOUBLE_EQ(s.QmaxExt, 1225 + 700);
    // 10 × 50 + 5 × 60 = 800.
    EXPECT_DOUBLE_EQ(s.QConsoMinExt, 800);
    EXPECT_DOUBLE_EQ(s.QConsoMinSouf, 800);
    // 10 × 60 + 5 × 75 = 975.
    EXPECT_DOUBLE_EQ(s.SmeaExt, 975);
    // QvRep sums 10 × 50 and 5 × 0. Std sums 500 + 300, Zv sums 470 + 280, and ZvPlus sums 450 +
    // 265.
    EXPECT_DOUBLE_EQ(s.QvRep, 500);
    EXPECT_DOUBLE_EQ(s.QvRepStd, 800);
    EXPECT_DOUBLE_EQ(s.QvRepZv, 750);
    EXPECT_DOUBLE_EQ(s.QvRepZvPlus, 715);
    EXPECT_DOUBLE_EQ(s.PMaxExt, 120);   // pressures untouched

    // Indicators at the row's own flow (55), then at the fan flows corrected
    // for the heat pump (x 1.05 for humidity-controlled B under AT2018):
    // Zv 47 becomes 49.35, inside the ordinary range.
    const TIndicateursECS &i = t3.IndicateursECS;
    EXPECT_DOUBLE_EQ(i.COP, 0.0081 * 55 + 4.0345);
    EXPECT_DOUBLE_EQ(i.Pabs, 0.0004 * 55 + 0.1007);
    // 52.5 is Std 50 × 1.05; likewise 47.25 below is ZvPlus 45 × 1.05.
    EXPECT_DOUBLE_EQ(i.COPSTD, 0.0081 * 52.5 + 4.0345);
    EXPECT_NEAR(i.COPZV, 0.0081 * 49.35 + 4.0345, 1e-12);
    EXPECT_NEAR(i.UA_SZVPLUS, 0.0018 * 47.25 + 2.6508, 1e-12);
    EXPECT_DOUBLE_EQ(t3.IndicateursECSZifa.COP, 0.0069 * 55 + 3.5117);
    EXPECT_NEAR(t3.IndicateursECSZifa.PabsZV, 0.0013 * 49.35 + 0.0533, 1e-12);
}

TEST_F(VentilationDebitsCollectif, AutoregleEtLogementSansConfiguration)
{
    s.Systeme = 1;
    ajouteLogement(s, "T3", 4, 1, 1);
    // No configuration exists for T9, so that dwelling stays unmatched.
    ajouteLogement(s, "T9", 2, 1, 1);
    s.AssistantCol.Logements[1]->Qmax = 77;   // reset, found or not
    EXPECT_FALSE(UpdateDebitsCollectif(s, rt, base, 1));
    const TLogementZelbor &t3 = *s.AssistantCol.Logements[0];
    EXPECT_TRUE(t3.IsValide);
    // The configAutoT3 flows times 4: 4 × 45, 4 × 135, and Smea 4 × 90.
    EXPECT_DOUBLE_EQ(t3.Qmin, 180);
    EXPECT_DOUBLE_EQ(t3.Qmax, 540);
    EXPECT_DOUBLE_EQ(t3.QExtConsoMin, 180);
    EXPECT_DOUBLE_EQ(t3.QSoufConsoMin, 180);
    EXPECT_DOUBLE_EQ(t3.QConsoMax, 540);
    EXPECT_DOUBLE_EQ(t3.Smea, 360);
    const TLogementZelbor &t9 = *s.AssistantCol.Logements[1];
    EXPECT_FALSE(t9.IsValide);
    EXPECT_DOUBLE_EQ(t9.Qmax, 0);
    EXPECT_DOUBLE_EQ(s.QmaxExt, 540);
    EXPECT_DOUBLE_EQ(s.QvRep, 0);
    // Only the four T3 dwellings count, at three terminals each.
    EXPECT_EQ(s.AssistantCol.GetNbBouchesValides(), 4 * 3);
}

TEST_F(VentilationDebitsCollectif, PresenceEtCasLimites)
{
    // A shared room whose only configuration needs presence detection.
    s.Systeme = 3;
    s.AssistantCol.noPresence = true;
    ajouteLogement(s, "T2", 3, 0, 0, 1);
    // A true return flags the problem, and the dwelling is marked invalid.
    EXPECT_TRUE(UpdateDebitsCollectif(s, rt, base, 1));
    EXPECT_FALSE(s.AssistantCol.Logements[0]->IsValide);
    s.AssistantCol.noPresence = false;
    EXPECT_FALSE(UpdateDebitsCollectif(s, rt, base, 1));
    EXPECT_TRUE(s.AssistantCol.Logements[0]->IsValide);

    // No dwelling: the flows cleared, QvRep kept, no problem.
    TSaisie vide;
    // All four are set to 5 so the test can see that they get cleared.
    vide.QmaxExt = vide.SmeaExt = vide.QvRepZv = vide.SommeQDebitBranches = 5;
    vide.QvRep = 42;
    EXPECT_FALSE(UpdateDebitsCollectif(vide, rt, base, 1));
    EXPECT_EQ(vide.QmaxExt, 0);
    EXPECT_EQ(vide.SmeaExt, 0);
    EXPECT_EQ(vide.QvRepZv, 0);
    EXPECT_EQ(vide.SommeQDebitBranches, 0);
    EXPECT_EQ(vide.QvRep, 42);

    // Without the objects of the run: every dwelling unmatched, no failure.
    ASSERT_EQ(RT2005(), nullptr);
    s.QmaxExt = 7;
    // Still false even with every dwelling unmatched, and QmaxExt drops from 7 to 0.
    EXPECT_FALSE(UpdateDebitsCollectif(s));
    EXPECT_FALSE(s.AssistantCol.Logements[0]->IsValide);
    EXPECT_EQ(s.QmaxExt, 0);
}

} // namespace
