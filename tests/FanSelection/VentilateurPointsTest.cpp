// Operating points on the fan curves: pressure and power on polynomial,
// point and threshold curves, speed laws with the pressure stop, dynamic
// pressure, motor speed for a pressure, polygons and the point-in-polygon
// test, the crossing with the line through the origin, shutter openings.
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace VentilateurFixtures;

TEST(VentilateurPoints, PressureAndPowerOnPolynomialPointAndThresholdCurves)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kNVitesses;
    // 0: polynomials; 1: points; 2: a threshold below which the pressure is constant.
    v.Courbes.push_back(courbe(0, 5000, {500, 0.01, -1e-4, 0, 0, 0}, {100, 0.2, 0, 0, 0, 0}));
    TCourbeDebitPressionConso points = courbe(1000, 3000, {9999, 0, 0, 0, 0, 0}, {9999, 0, 0, 0, 0, 0});
    points.CourbeDebitPression.CoefsDroite = {{1000, 400, -1}, {3000, 200, -1}};
    points.CourbeDebitConso.CoefsDroite = {{1000, 300, -1}, {3000, 500, -1}};
    v.Courbes.push_back(points);
    TCourbeDebitPressionConso seuil = courbe(0, 5000, {500, 0, -1e-5, 0, 0, 0}, {});
    seuil.CourbeDebitPression.DebitSeuil = 800;
    seuil.CourbeDebitPression.ValeurAvantSeuil = 350;
    v.Courbes.push_back(seuil);
    struct Cas {
        int courbe;
        double q, pression, puissance;
    } const cas[] = {
        {0, 1000, 500 + 10 - 100, 300},
        {0, 2000, 500 + 20 - 400, 500},
        {1, 2000, 300, 400},
        {1, 3500, 0, 0}, // outside the points
        {2, 800, 350, 0},
        {2, 1000, 490, 0},
        {7, 1000, 0, 0}, // no such curve
    };
    for (const Cas &c : cas) {
        EXPECT_NEAR(v.GetPression(c.courbe, -1, c.q, false), c.pression, 1e-9) << c.courbe << " at " << c.q;
        EXPECT_NEAR(v.GetConso(c.courbe, -1, c.q), c.puissance, 1e-9) << c.courbe << " at " << c.q;
    }
}

TEST(VentilateurPoints, PowerCappedByTheFirstPowerCurveAndRaisedByThePercentage)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kDesenfumage2V;
    v.Courbes.push_back(courbe(0, 5000, {}, {1000, 0.1, 0, 0, 0, 0}));
    v.Courbes.push_back(courbe(0, 5000, {}, {200, 0.5, 0, 0, 0, 0}));
    for (auto &c : v.Courbes)
        c.CourbeDebitConso.CoefMaxCourbe = v.Courbes[0].CourbeDebitConso.CoefCourbe;
    EXPECT_DOUBLE_EQ(v.GetConso(1, -1, 1000), 700);  // 200 + 500, below the cap of 1100
    EXPECT_DOUBLE_EQ(v.GetConso(1, -1, 4000), 1400); // the cap at 4000
    struct Cas {
        int pourcent;
        double attendu;
    } const cas[] = {{5, 1470}, {0, 1400}, {-3, 1400}};
    for (const Cas &c : cas) {
        v.CoefPourCent = c.pourcent;
        EXPECT_DOUBLE_EQ(v.GetConso(1, -1, 4000), c.attendu) << c.pourcent;
    }
    // A power curve read on its rising branch.
    TBaseVentilateur m;
    m.SFMethodeDeCalcul = kNVitesses;
    m.Courbes.push_back(courbe(0, 5000, {}, {1e6, 0, 0, 0, 0, 0}));
    m.Courbes[0].CourbeDebitConso.CoefsMontee = {{0, 10, -1}, {100, 20, -1}};
    EXPECT_DOUBLE_EQ(m.GetConso(0, -1, 50), 15);
}

TEST(VentilateurPoints, SpeedLawWithThePressureStop)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kMorbuliPoulieVariable;
    v.ReglageCourbeMax = 1400;
    v.ReglageCourbeMin = 700;
    v.D_reprise_mm = 400;
    v.Courbes.push_back(courbe(100, 6000, {600, 0, -1e-5, 0, 0, 0}, {200, 0.1, 0, 0, 0, 0}));
    v.UpdateCourbes();
    // The curve at its own speed, and the affinity law at half speed.
    EXPECT_NEAR(v.GetPression(0, 1400, 2000, false), 600 - 40, 1e-9);
    EXPECT_NEAR(v.GetPression(5, 700, 2000, false), 150 - 40, 1e-9); // the curve index does not matter
    EXPECT_NEAR(v.GetConso(0, 1400, 2000), 400, 1e-9);
    EXPECT_NEAR(v.GetConso(0, 700, 2000), 200 / 8.0 + 200 / 4.0, 1e-9);
    // Pressure stop at 300 Pa, less the dynamic pressure with static pressures.
    v.PressionTaquetMax = 300;
    const double pd = v.GetPressionDynamique(2000);
    EXPECT_NEAR(v.GetPression(0, 1400, 2000, false), 300.001, 1e-9);
    EXPECT_NEAR(v.GetPression(0, 1400, 2000, true), 300 - pd + 0.001, 1e-9);
    EXPECT_NEAR(v.GetPression(0, 700, 2000, false), 110, 1e-9); // below the stop
    // Dynamic pressure: the flow over twice the inlet section.
    const double vitesse = 2000 / 3600.0 / (2 * std::numbers::pi * 0.4 * 0.4 / 4);
    EXPECT_NEAR(pd, 1.2 * vitesse * vitesse / 2, 1e-12);
    v.D_reprise_mm = 0;
    EXPECT_EQ(v.GetPressionDynamique(2000), 0);
}

TEST(VentilateurPoints, MotorSpeedForAPressure)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kMorbuliZV;
    v.ReglageCourbeMax = 1400;
    v.ReglageCourbeMin = 500;
    v.Courbes.push_back(courbe(100, 6000, {600, 0, -1e-5, 0, 0, 0}, {}));
    v.UpdateCourbes();
    // P(N) = 600·(N/1400)² − 40 at 2000 m3/h: 110 Pa at 700 rpm.
    EXPECT_EQ(v.GetTRMN(110, 2000), 700);
    EXPECT_EQ(v.GetTRMN(560, 2000), 1400);
    const int n = v.GetTRMN(300, 2000);
    EXPECT_NEAR(600 * std::pow(n / 1400.0, 2) - 40, 300, 0.5);
    TBaseVentilateur autre;
    autre.SFMethodeDeCalcul = kNVitesses;
    EXPECT_EQ(autre.GetTRMN(300, 2000), 0);
    // A lowest curve faster than the highest by 1 rpm: the first halving
    // point is truncated from 1000.5 to 1000, the bounds cross and the
    // highest curve's speed is the answer.
    TBaseVentilateur inverse;
    inverse.SFMethodeDeCalcul = kMorbuliZV;
    inverse.ReglageCourbeMax = 1000;
    inverse.ReglageCourbeMin = 1001;
    inverse.Courbes.push_back(courbe(0, 5000, {600, 0, 0, 0, 0, 0}, {}));
    inverse.UpdateCourbes();
    EXPECT_EQ(inverse.GetTRMN(100, 1000), 1000);
}

TEST(VentilateurPoints, PointInTheSingleCurvePolygon)
{
    // A convex falling curve with a positive pressure at DebitMax + 1:
    // P = 600·(1 − Q/25000)², 1000 to 24000 m3/h.
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kDesenfumage1V;
    v.Courbes.push_back(courbe(1000, 24000, {600, -0.048, 9.6e-7, 0, 0, 0}, {}));
    TArrayOfCoordonnees polygone;
    v.CreatePolygone(0, false, polygone);
    EXPECT_EQ(polygone.size(), 402u);
    const double q = 12000;
    const double p = v.GetPression(0, -1, q, false);
    struct Cas {
        const char *nom;
        double q, p;
        bool dedans;
    } const cas[] = {
        {"on the curve", q, p, true},
        {"at zero pressure within the range (the right-hand edge counts)", q, 0, true},
        {"just above the curve", q, p + 0.5, false},
        {"below the curve", q, p / 2, true},
        {"beyond the last flow", 24002, 0.1, false},
        {"at a negative pressure", q, -1, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TBaseVentilateur::PointInPolygon(polygone, static_cast<int>(polygone.size()), c.q, c.p), c.dedans)
            << c.nom;
    EXPECT_FALSE(TBaseVentilateur::PointInPolygon({}, 0, q, p));
    // A count beyond the polygon reads only its vertices.
    EXPECT_TRUE(TBaseVentilateur::PointInPolygon(polygone, 100000, q, p / 2));
}

TEST(VentilateurPoints, PointInTheBandOfTwoCurves)
{
    auto v = tourelle2V();
    TArrayOfCoordonnees bande;
    v->CreatePolygone(1, 0, false, bande);
    EXPECT_EQ(bande.size(), 200u + 1 + 1 + 200 + 1);
    const double q = 10000;
    const double haut = v->GetPression(0, -1, q, false); // 500
    const double bas = v->GetPression(1, -1, q, false);  // 194
    EXPECT_TRUE(TBaseVentilateur::PointInPolygon(bande, static_cast<int>(bande.size()), q, (haut + bas) / 2));
    EXPECT_TRUE(TBaseVentilateur::PointInPolygon(bande, static_cast<int>(bande.size()), q, bas - 100));
    EXPECT_FALSE(TBaseVentilateur::PointInPolygon(bande, static_cast<int>(bande.size()), q, bas - 200));
    EXPECT_FALSE(TBaseVentilateur::PointInPolygon(bande, static_cast<int>(bande.size()), q, haut + 1));
}

// The operating-range tests of the validation ray-cast the polygons while
// tracing them: the same answer as PointInPolygon on CreatePolygone's
// polygons, for every curve form, on a dense grid that includes the
// polygons' own vertices and the flows just outside their ranges.
TEST(VentilateurPoints, RangeTestsWhileTracingAnswerAsTheStoredPolygons)
{
    auto polynome = tourelle2V();
    TBaseVentilateur points;
    points.SFMethodeDeCalcul = kNVitesses;
    points.Courbes.push_back(courbe(1000, 3000, {}, {}));
    points.Courbes.back().CourbeDebitPression.CoefsDroite = {{1000, 400, -1}, {2000, 330, -1}, {3000, 200, -1}};
    points.Courbes.push_back(courbe(800, 2500, {300, 0, -2e-5, 0, 0, 0}, {}));
    points.Courbes.back().CourbeDebitPression.DebitSeuil = 1200;
    points.Courbes.back().CourbeDebitPression.ValeurAvantSeuil = 290;
    // A speed law with its pressure stop, and a single-flow curve.
    TBaseVentilateur vitesses;
    vitesses.SFMethodeDeCalcul = kMorbuliZV;
    vitesses.PressionTaquetMax = 350;
    vitesses.SurfaceSortieM2 = 0.2;
    vitesses.Courbes.push_back(courbe(0, 4000, {420, 0.01, -2.5e-5, 0, 0, 0}, {}, 2800));
    vitesses.Courbes.push_back(courbe(0, 4000, {}, {}, 1400));
    TBaseVentilateur etroite;
    etroite.SFMethodeDeCalcul = kDesenfumage1V;
    etroite.Courbes.push_back(courbe(5000, 5000, {250, 0, 0, 0, 0, 0}, {}));
    etroite.Courbes.push_back(courbe(6000, 4000, {250, 0, 0, 0, 0, 0}, {})); // crossed range
    // A range narrow for the size of its flows: the rounding of the steps counts.
    etroite.Courbes.push_back(courbe(2000000000, 2000000000, {250, 0, 0, 0, 0, 0}, {}));

    for (const TBaseVentilateur *v : {polynome.get(), &points, &vitesses, &etroite})
        for (bool isPfs : {false, true})
            for (int k = 0; k <= static_cast<int>(v->Courbes.size()); ++k) {
                TArrayOfCoordonnees sous, bande;
                v->CreatePolygone(k, isPfs, sous);
                v->CreatePolygone(k, k - 1, isPfs, bande);
                std::vector<std::pair<double, double>> essais;
                for (const TArrayOfCoordonnees *poly : {&sous, &bande})
                    for (const TCoordonnees &c : *poly)
                        essais.emplace_back(c.X, c.Y);
                essais.emplace_back(2e9 - 0.5, 100);
                essais.emplace_back(2e9 - 1.5, 100);
                for (double q = -100; q <= 25000; q += 301)
                    for (double p = -200; p <= 700; p += 23)
                        essais.emplace_back(q, p);
                for (const auto &[q, p] : essais) {
                    ASSERT_EQ(v->pointSousCourbe(k, isPfs, q, p),
                              TBaseVentilateur::PointInPolygon(sous, static_cast<int>(sous.size()), q, p))
                        << v->SFMethodeDeCalcul << " curve " << k << " at " << q << ", " << p;
                    ASSERT_EQ(v->pointDansBande(k, isPfs, q, p),
                              TBaseVentilateur::PointInPolygon(bande, static_cast<int>(bande.size()), q, p))
                        << v->SFMethodeDeCalcul << " band " << k << " at " << q << ", " << p;
                }
            }
}

// Left of the duty flow the ray cast passes over the curve's vertices without
// computing them: duty flows a hair either side of every vertex's flow, at
// ordinary and at very large flows, starting below zero, and on curves whose
// pressures overflow or are not numbers, still answer as the stored polygons.
TEST(VentilateurPoints, RangeTestsAroundEveryVertexFlow)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kNVitesses;
    v.Courbes.push_back(courbe(0, 4000, {600, 0.05, -4e-5, 0, 0, 0}, {}));         // starts at -1
    v.Courbes.push_back(courbe(1500, 3700, {480, 0, -3e-5, 0, 0, 0}, {}));
    v.Courbes.push_back(courbe(1000000000, 1900000000, {500, 0, 0, 0, 0, 0}, {})); // steps far from integers
    v.Courbes.push_back(courbe(10, 1000, {1e300, 1e300, 1e300, 0, 0, 0}, {}));    // overflows to infinity
    v.Courbes.push_back(courbe(10, 1000, {std::nan(""), 0, 0, 0, 0, 0}, {}));     // not a number past 500
    v.Courbes.back().CourbeDebitPression.DebitSeuil = 500;
    v.Courbes.back().CourbeDebitPression.ValeurAvantSeuil = 300;
    const double inf = std::numeric_limits<double>::infinity();
    for (int k = 0; k < static_cast<int>(v.Courbes.size()); ++k) {
        TArrayOfCoordonnees sous, bande;
        v.CreatePolygone(k, false, sous);
        v.CreatePolygone(k, k - 1, false, bande);
        for (const TArrayOfCoordonnees *poly : {&sous, &bande})
            for (std::size_t i = 0; i < poly->size(); i += 3) {
                const TCoordonnees &c = (*poly)[i];
                for (const double q : {c.X, std::nextafter(c.X, -inf), std::nextafter(c.X, inf),
                                       c.X * (1 - 1e-12), c.X * (1 + 1e-12), c.X - 1e-9 * (std::fabs(c.X) + 1),
                                       c.X + 1e-9 * (std::fabs(c.X) + 1), c.X - 1e-3, c.X + 1e-3})
                    for (const double p : {c.Y, c.Y - 1, c.Y + 1, 0.0, 100.0}) {
                        ASSERT_EQ(v.pointSousCourbe(k, false, q, p),
                                  TBaseVentilateur::PointInPolygon(sous, static_cast<int>(sous.size()), q, p))
                            << "curve " << k << " at " << q << ", " << p;
                        ASSERT_EQ(v.pointDansBande(k, false, q, p),
                                  TBaseVentilateur::PointInPolygon(bande, static_cast<int>(bande.size()), q, p))
                            << "band " << k << " at " << q << ", " << p;
                    }
            }
    }
}

TEST(VentilateurPoints, CrossingWithTheLineThroughTheOrigin)
{
    auto v = tourelle1V();
    // The line through (10000, 100) meets P = 600 − 1e-6·Q² where
    // 0.01·Q = 600 − 1e-6·Q², at Q = 20000.
    bool trouve = false;
    EXPECT_NEAR(v->GetQSelonDroiteAx(10000, 100, 0, false, &trouve), 20000, 1);
    EXPECT_TRUE(trouve);
    // A line steeper than the curve at every flow of its range never meets it.
    EXPECT_NEAR(v->GetQSelonDroiteAx(500, 600, 0, false, &trouve), 24000, 1);
    EXPECT_FALSE(trouve);
    // Below 1 m3/h the search runs on a vertical segment at flow 0 and ends
    // at the lowest flow of a range that starts at 0.
    v->Courbes[0].CourbeDebitPression.DebitMin = 0;
    EXPECT_NEAR(v->GetQSelonDroiteAx(0.5, 200, 0, false, &trouve), 0, 1);
    EXPECT_TRUE(trouve);
}

TEST(VentilateurPoints, RealMaximumFlowOfACurve)
{
    auto v = tourelle1V();
    v->Courbes[0].CourbeDebitPression.DebitMax = 30000; // P = 0 at about 24495
    EXPECT_EQ(v->GetDebitMaxReel(0, false), 24494);
    v->Courbes[0].CourbeDebitPression.CoefCourbe = {-1, 0, 0, 0, 0, 0};
    EXPECT_EQ(v->GetDebitMaxReel(0, false), 1000);
    EXPECT_EQ(v->GetDebitMaxReel(3, false), 0);
}

TEST(VentilateurPoints, OpeningOfTheAdjustableShutter)
{
    auto v = caissonVoletReglable();
    const double q = 10000;
    const double pGV = v->GetPression(0, -1, q, false); // 700
    const double p50 = v->GetPression(2, -1, q, false); // 400
    const double p0 = v->GetPression(1, -1, q, false);  // 100
    struct Cas {
        double pression;
        bool trouve;
        double ouverture;
    } const cas[] = {
        {p50, true, 50}, {pGV, true, 100}, {p0, true, 0}, {(p50 + pGV) / 2, true, 75}, {(p0 + p50) / 2, true, 25},
        {p0 - 1, false, -7},
    };
    for (const Cas &c : cas) {
        double conso = 0, ouverture = -7;
        EXPECT_EQ(v->GetPressionConsoDesenfumageVoletReglable(0, 1, 2, q, c.pression, conso, ouverture), c.trouve)
            << c.pression;
        EXPECT_NEAR(ouverture, c.ouverture, 1e-9) << c.pression;
        EXPECT_NEAR(conso, v->GetConso(0, -1, q), 1e-9);
    }
    // Outside the 50 % curve's range nothing is found.
    double conso = 0, ouverture = -7;
    EXPECT_FALSE(v->GetPressionConsoDesenfumageVoletReglable(0, 1, 2, 25000, 10, conso, ouverture));
}

TEST(VentilateurPoints, SmokeDutyPointsOnTheCurves)
{
    auto v = tourelle2V();
    THypotheses h = dutyExtraction(12000, 300, 4, 2, 8000, 150);
    double userMin = 0, userMax = 0, pv = 0, gv = 0;
    v->CalculePointsPressionPourDesenfumage(h, 8000, 150, 12000, 300, userMin, userMax, pv, gv);
    EXPECT_EQ(userMin, 150);
    EXPECT_EQ(userMax, 300);
    EXPECT_NEAR(gv, 600 - 144, 1e-9);
    EXPECT_NEAR(pv, 294 - 64, 1e-9);
    h.IsDesenfumageExtraction = false;
    v->CalculePointsPressionPourDesenfumage(h, 8000, 150, 12000, 300, userMin, userMax, pv, gv);
    EXPECT_EQ(gv, 0);
    EXPECT_EQ(pv, 0);
}

TEST(VentilateurPoints, MaximaAndGraduationSteps)
{
    auto v = tourelle1V();
    EXPECT_EQ(v->GetDebitMax(), 24000);
    EXPECT_EQ(v->GetPressionMax(false), 599); // at 1000 m3/h
    EXPECT_EQ(v->GetConsoMax(false), 3200);
    struct Cas {
        int valeur, pas, maxi;
    } const cas[] = {{370, 16, 400}, {480, 11, 550}, {5, 10, 0}};
    for (const Cas &c : cas) {
        int m = c.valeur;
        EXPECT_EQ(TBaseVentilateur::GetIterationFromMaxValeur(m), c.pas) << c.valeur;
        EXPECT_EQ(m, c.maxi) << c.valeur;
    }
}
