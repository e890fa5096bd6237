// Property test over random fans and duties: a fan reported valid has its
// duty within its range and under its curve (within the polygon's chord
// tolerance), its operating point on the curve and its power from the curve;
// a duty clearly under the curve is always found.
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace VentilateurFixtures;

namespace {
struct Tirage {
    std::mt19937 gen{20240611};
    double entre(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); }
    bool pile() { return std::bernoulli_distribution(0.5)(gen); }
};

// A falling pressure curve over [qmin, qmax], concave (a0 − k·Q²) or convex
// (a0·(1 − Q/qf)²), positive at qmax + 1; the chord tolerance of its polygon.
TCourbeDebitPressionConso courbeAleatoire(Tirage &t, int qmin, int qmax, double &tolerance)
{
    const double a0 = t.entre(150, 1500);
    const double qf = qmax * t.entre(1.1, 1.6);
    TCoefficients p;
    if (t.pile())
        p = {a0, 0, -a0 / (qf * qf), 0, 0, 0};
    else
        p = {a0, -2 * a0 / qf, a0 / (qf * qf), 0, 0, 0};
    const double pas = (qmax - qmin + 2) / 200.0;
    tolerance = std::fabs(2 * p.a2) * pas * pas / 8 + 0.02;
    return courbe(qmin, qmax, p, {t.entre(100, 500), t.entre(0.01, 0.2), 0, 0, 0, 0});
}
} // namespace

TEST(VentilateurPropriete, ValidFansHaveTheirDutyUnderTheirCurveAndTheirPointOnIt)
{
    Tirage t;
    int valides = 0, refuses = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        const bool deuxVitesses = essai % 3 == 0;
        auto v = deuxVitesses ? tourelle2V() : tourelle1V();
        const int qmin = static_cast<int>(t.entre(100, 3000));
        const int qmax = qmin + static_cast<int>(t.entre(2000, 40000));
        double tolGV = 0, tolPV = 0;
        v->Courbes.clear();
        v->Courbes.push_back(courbeAleatoire(t, qmin, qmax, tolGV));
        if (deuxVitesses)
            v->Courbes.push_back(courbeAleatoire(t, qmin, qmax / 2, tolPV));
        v->UpdateCourbes();
        const TCourbeDebitPressionConso gv = v->Courbes[0];
        auto p = [&](int k, double q) { return ValeurPolynome(v->CourbeSources[k].CourbeDebitPression.CoefCourbe, q); };

        const double q = t.entre(0.8 * qmin, 1.1 * qmax);
        const double pression = t.entre(0, 1.1 * gv.CourbeDebitPression.CoefCourbe.a0);
        const double qb = t.entre(0.8 * qmin, 0.6 * qmax);
        const double pb = t.entre(0, p(deuxVitesses ? 1 : 0, qb) * 1.2);
        THypotheses h = dutyExtraction(q, pression, 4, deuxVitesses ? 2 : 1, qb, pb);
        int niveau = -1;
        const bool valide = TBaseZelbor::GetValidationVentilo(*v, h, niveau);
        const bool dansPlage = qmin <= q && q <= qmax;
        const bool basDansPlage = !deuxVitesses || (qmin <= qb && qb <= qmax / 2);
        if (valide) {
            ++valides;
            ASSERT_TRUE(dansPlage) << essai;
            ASSERT_LE(pression, p(0, q) + tolGV) << essai;
            EXPECT_NEAR(v->PointPressionMaxExt, p(0, q), 1e-9) << essai;
            EXPECT_NEAR(v->PointPressionSurCourbeGv_AQmax, p(0, q), 1e-9) << essai;
            EXPECT_NEAR(v->PuissanceMoyenne, ValeurPolynome(gv.CourbeDebitConso.CoefCourbe, q), 1e-9) << essai;
            if (deuxVitesses) {
                ASSERT_TRUE(basDansPlage) << essai;
                ASSERT_LE(pb, p(1, qb) + tolPV) << essai;
                EXPECT_NEAR(v->PointPressionMinExt, p(1, qb), 1e-9) << essai;
            }
        } else {
            ++refuses;
            // A duty clearly under the curves, within the ranges, is always found.
            const bool clairementSous = dansPlage && basDansPlage && pression > 0.1 && q > 1
                && pression < p(0, q) - tolGV && (!deuxVitesses || (pb >= 0 && pb < p(1, qb) - tolPV));
            ASSERT_FALSE(clairementSous) << essai << ": " << q << " m3/h, " << pression << " Pa";
        }
    }
    // Both verdicts were met often enough for the property to mean something.
    EXPECT_GT(valides, 500);
    EXPECT_GT(refuses, 500);
}

TEST(VentilateurPropriete, ShutterOpeningStaysBetweenItsCurves)
{
    Tirage t;
    auto v = caissonVoletReglable();
    for (int essai = 0; essai < 1000; ++essai) {
        const double q = t.entre(900, 21000);
        const double pression = t.entre(0, 900);
        THypotheses h = dutyExtraction(q, pression, 2);
        int niveau = -1;
        if (!TBaseZelbor::GetValidationVentilo(*v, h, niveau))
            continue;
        const double p0 = v->GetPression(1, -1, q, false);
        const double pGV = v->GetPression(0, -1, q, false);
        if (pression >= p0)
            EXPECT_TRUE(v->ReglageOuvertureVolet >= 0 && v->ReglageOuvertureVolet <= 100) << q << " " << pression;
        else
            EXPECT_EQ(v->ReglageOuvertureVolet, -1) << q << " " << pression;
        EXPECT_LE(pression, pGV + 0.02);
    }
}
