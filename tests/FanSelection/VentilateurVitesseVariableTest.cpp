// Fans whose operating point lies between two curves: pulley ratio,
// straight-line ratio, speed-tagged curves, the rising duty curve.
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

#include <gtest/gtest.h>

using namespace VentilateurFixtures;

namespace {
// Variable pulley: upper curve 0 (P = 600 − 1e-5·Q², W = 1000 + 0.2·Q) and its
// half-speed image, curve 1 (P = 150 − 1e-5·Q², W = 125 + 0.05·Q).
TBaseVentilateur poulie()
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kPoulieVariable;
    v.Courbes.push_back(courbe(0, 7000, {600, 0, -1e-5, 0, 0, 0}, {1000, 0.2, 0, 0, 0, 0}));
    v.Courbes.push_back(courbe(0, 3500, {150, 0, -1e-5, 0, 0, 0}, {125, 0.05, 0, 0, 0, 0}));
    v.UpdateCourbes();
    return v;
}
} // namespace

TEST(VentilateurVitesseVariable, PulleyRatioIsOneOnTheUpperCurveAndZeroOnTheLower)
{
    const TBaseVentilateur v = poulie();
    struct Cas {
        const char *nom;
        double q, p, ratio, puissance;
    } const cas[] = {
        {"on the upper curve", 3000, 510, 1, 1600},
        {"on the lower curve", 2000, 110, 0, 225},
    };
    for (const Cas &c : cas) {
        double ratio = -1;
        v.CalculeRatioPOulieVariable(c.q, c.p, 1, 0, false, ratio);
        EXPECT_NEAR(ratio, c.ratio, 1e-3) << c.nom;
        double pression = 0, conso = 0;
        int rpm = 0;
        ASSERT_TRUE(v.GetPressionConsoPoulieVariableFromRatio2(1, 0, ratio, c.q, false, pression, conso, rpm)) << c.nom;
        // The candidate pressures step by a hundredth of the gap between the curves.
        EXPECT_NEAR(pression, c.p, 5) << c.nom;
        EXPECT_NEAR(conso, c.puissance, 5) << c.nom;
        EXPECT_EQ(rpm, -1) << c.nom << ": curves without speed points";
    }
    // The power of a point of the band, read between the crossings of its line.
    int inf = -1, sup = -1;
    double ratio = -1;
    EXPECT_NEAR(v.GetConsoPoulieVariable(4000, 439.9, false, inf, sup, ratio), 1800, 1);
    EXPECT_EQ(inf, 1);
    EXPECT_EQ(sup, 0);
    EXPECT_NEAR(ratio, 1, 1e-3);
    inf = sup = -5;
    EXPECT_EQ(v.GetConsoPoulieVariable(6500, 800, false, inf, sup, ratio), 0); // outside every band
    EXPECT_EQ(inf, -5);
}

TEST(VentilateurVitesseVariable, PulleySearchWithoutASolutionSaysSo)
{
    TBaseVentilateur v = poulie();
    double pression = -1, conso = -1;
    int rpm = -1;
    // Pressures of 0.2 Pa or less at the flow: nothing to search.
    EXPECT_FALSE(v.GetPressionConsoPoulieVariableFromRatio2(1, 0, 0.5, 3880, false, pression, conso, rpm));
    EXPECT_EQ(pression, 0);
    // Curves that the lines through the origin never meet: no candidate is
    // reported as found, whatever the step between the curves.
    TBaseVentilateur plat;
    plat.SFMethodeDeCalcul = kPoulieVariable;
    plat.Courbes.push_back(courbe(5000, 6000, {300, 0, 0, 0, 0, 0}, {}));
    plat.Courbes.push_back(courbe(5000, 6000, {300, 0, 0, 0, 0, 0}, {}));
    EXPECT_FALSE(plat.GetPressionConsoPoulieVariableFromRatio2(1, 0, 0.5, 100, false, pression, conso, rpm));
    double ratio = -1;
    EXPECT_EQ(plat.CalculeRatioPOulieVariable(100, 300, 1, 0, false, ratio), 0);

    // A duty inside the band whose line through the origin leaves the upper
    // curve's range before meeting it: the pulley has no ratio there, so its
    // duty points are not found (rather than read at a ratio of 0).
    TBaseVentilateur court;
    court.SFMethodeDeCalcul = kPoulieVariable;
    court.Courbes.push_back(courbe(0, 6000, {600, 0, -1e-5, 0, 0, 0}, {1000, 0.2, 0, 0, 0, 0}));
    court.Courbes.push_back(courbe(0, 6000, {250, 0, -1e-5, 0, 0, 0}, {125, 0.05, 0, 0, 0, 0}));
    court.UpdateCourbes();
    bool trouve = true;
    court.CalculeRatioPOulieVariable(4000, 100, 1, 0, false, ratio, &trouve);
    EXPECT_FALSE(trouve);
    double pmin = 0, pconso = 0, pmax = 0, wmin = 0, wconso = 0, wmax = 0;
    int rmin = 0, rconso = 0, rmax = 0;
    EXPECT_FALSE(court.CalculeLesPointsDePressionEtConso(3000, 3000, 4000, 100, 100, false, false, 1, 0, pmin, pconso,
                                                         pmax, wmin, wconso, wmax, rmin, rconso, rmax, ratio));
    // Inside the upper curve's reach the same fan finds its ratio.
    court.CalculeRatioPOulieVariable(3000, 300, 1, 0, false, ratio, &trouve);
    EXPECT_TRUE(trouve);
    EXPECT_TRUE(court.CalculeLesPointsDePressionEtConso(2500, 2500, 3000, 300, 300, false, false, 1, 0, pmin, pconso,
                                                        pmax, wmin, wconso, wmax, rmin, rconso, rmax, ratio));
}

TEST(VentilateurVitesseVariable, StraightLineRatio)
{
    const TBaseVentilateur v = poulie();
    double ratio = -1;
    // One curve: the pressure over the curve's pressure, and that share of its power.
    v.CalculeRatioDroit(2000, 280, 0, 0, false, ratio);
    EXPECT_DOUBLE_EQ(ratio, 0.5);
    EXPECT_DOUBLE_EQ(v.GetConsoFromRatioDroit(2000, 0, 0, false, ratio), 0.5 * 1400);
    // Two curves: the place between them.
    v.CalculeRatioDroit(2000, 110 + 0.25 * 450, 1, 0, false, ratio);
    EXPECT_DOUBLE_EQ(ratio, 0.25);
    EXPECT_DOUBLE_EQ(v.GetConsoFromRatioDroit(2000, 1, 0, false, ratio), 225 + 0.25 * (1400 - 225));
    EXPECT_DOUBLE_EQ(v.GetPressionFromRatioDroit(2000, 1, 0, false, ratio), 110 + 0.25 * 450);
    // Curves closer than 0.001 Pa: no ratio.
    v.CalculeRatioDroit(7000, 100, 0, 0, false, ratio); // upper curve at 110 Pa: ratio 100/110
    EXPECT_NEAR(ratio, 100.0 / 110, 1e-12);
    v.CalculeRatioDroit(5000, 100, 1, 1, false, ratio); // lower curve at −100 Pa
    EXPECT_EQ(ratio, 0);
}

TEST(VentilateurVitesseVariable, SpeedTaggedCurves)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kZVRpm;
    v.Courbes.push_back(courbe(1000, 2000, {}, {}));
    v.Courbes.push_back(courbe(1000, 2000, {}, {}));
    v.Courbes[0].CourbeDebitPression.CoefsDroite = {{1000, 500, 1500}, {2000, 300, 1500}};
    v.Courbes[0].CourbeDebitConso.CoefsDroite = {{1000, 900, -1}, {2000, 1100, -1}};
    v.Courbes[1].CourbeDebitPression.CoefsDroite = {{1000, 200, 1400}, {2000, 100, 1400}};
    v.Courbes[1].CourbeDebitConso.CoefsDroite = {{1000, 300, -1}, {2000, 400, -1}};
    double ratio = -1;
    // 1400 + 100·0.999 = 1499.9 rpm is truncated.
    EXPECT_EQ(v.GetTRMN_ZV_RPM(200 + 0.999 * 300, 1000, 0, 1, ratio), 1499);
    EXPECT_NEAR(ratio, 0.999, 1e-12);
    EXPECT_EQ(v.GetTRMN_ZV_RPM(150, 1500, 0, 1, ratio), 1400);
    EXPECT_NEAR(v.GetConso_ZV_RPM(1500, 0, 1, 0.5), 350 + 0.5 * (1000 - 350), 1e-9);
    EXPECT_EQ(v.GetTRMN_ZV_RPM(150, 2500, 0, 1, ratio), 0); // no segment at that flow
    EXPECT_EQ(ratio, 0);
    EXPECT_EQ(v.GetConso_ZV_RPM(2500, 0, 1, 0.5), 0);
    int sup = -1, inf = -1;
    EXPECT_TRUE(v.GetCourbeSupInf_ZV_RPM(1500, 300, sup, inf, false));
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(inf, 1);
    EXPECT_FALSE(v.GetCourbeSupInf_ZV_RPM(1500, 900, sup, inf, false));
}

TEST(VentilateurVitesseVariable, RisingDutyCurve)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kZVPlus;
    v.SetPointsCourbeMontante(0, 100, 1000, 200);
    const TPointCourbeMontante attendus[] = {{0, 100}, {250, 137}, {500, 175}, {750, 187}, {1000, 200}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(v.CourbeMontante.Points[i].X, attendus[i].X) << i;
        EXPECT_DOUBLE_EQ(v.CourbeMontante.Points[i].Y, attendus[i].Y) << i;
    }
    EXPECT_DOUBLE_EQ(v.GetPressionSurCourbeMontante(375), 156);
    EXPECT_EQ(v.GetPressionSurCourbeMontante(1001), 0);
    v.SetPointsCourbeMontante(500, 100, 500, 300);
    EXPECT_EQ(v.GetPressionSurCourbeMontante(42), 300); // one flow only: the last pressure
    // Only the rising-curve methods take the points.
    TBaseVentilateur autre;
    autre.SFMethodeDeCalcul = kZV;
    autre.SetPointsCourbeMontante(0, 100, 1000, 200);
    EXPECT_EQ(autre.CourbeMontante.Points[4].X, 0);
}

TEST(VentilateurVitesseVariable, RisingAndFallingPowerBranches)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kNVitesses;
    v.Courbes.push_back(courbe(0, 500, {}, {}));
    v.Courbes[0].CourbeDebitConso.CoefsMontee = {{0, 10, -1}, {500, 60, -1}};
    v.Courbes[0].CourbeDebitConso.CoefsDescente = {{0, 100, -1}, {500, 50, -1}};
    v.Q2D1 = 100;
    v.P2D1 = 80; // b = 100
    v.Q2D2 = 300;
    v.P2D2 = 80; // e = 300
    v.Q1M3 = 200;
    EXPECT_TRUE(v.IsCourbeConsoMonteeDescente());
    struct Cas {
        double qmini, q, w;
    } const cas[] = {
        {350, 100, 70},  // beyond e: falling branch at max(Q, Q2D2) = 300
        {150, 50, 90},   // between b and e, below Q2D1: falling branch at Q2D1
        {150, 250, 35},  // Q1M3 ≤ Q < Q2D2: rising branch
        {150, 400, 60},  // falling branch
        {50, 150, 85},   // below b: Q ≥ Q2D1 and Q < Q1M3: falling
        {50, 250, 35},   // rising
    };
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(v.CalculePuissanceCourbeMonteeDescente(c.qmini, c.q), c.w) << c.qmini << " " << c.q;
    // The older form.
    EXPECT_DOUBLE_EQ(v.CalculePuissanceCourbeMonteeDescenteOld(150, 50), 20);
    EXPECT_DOUBLE_EQ(v.CalculePuissanceCourbeMonteeDescenteOld(50, 50), 15);
}

TEST(VentilateurVitesseVariable, PowerByPressureBetweenCurves)
{
    const TBaseVentilateur v = poulie();
    // At 2000 m3/h: upper 560 Pa / 1400 W, lower 110 Pa / 225 W.
    EXPECT_NEAR(v.GetPointConsoSurZv(2000, 335, false), 225 + 0.5 * 1175, 1e-9);
    EXPECT_NEAR(v.GetPointConsoSurZv(2000, 1010, false), 1400 + 1175, 1e-9); // extrapolated
}
