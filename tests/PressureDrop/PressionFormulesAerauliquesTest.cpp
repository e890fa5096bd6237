// Single-component formulas. Expected values are hand-computed from the
// component laws (air 1.2 kg/m3, pi 3.14) and rounded to 2 decimals.
#include "PressureDrop/Engine/FormulesAerauliques.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
double d(long double x) { return static_cast<double>(x); }

struct Cas {
    const char *nom;
    double obtenu, attendu;
};
void Verifie(std::initializer_list<Cas> cas)
{
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(c.obtenu, c.attendu) << c.nom;
}
} // namespace

TEST(PressionFormules, ColebrookGrille)
{
    EXPECT_NEAR(d(CoefficientFrottementColebrook(0.002L, 100000.0L)), 0.025092668, 1e-12);
    EXPECT_NEAR(d(CoefficientFrottementColebrook(0.0L, 1.0e6L)), 0.01164504, 1e-12);
    // A failed logarithm makes the whole residual 0 (not positive): the search
    // stops at once on its first grid value.
    EXPECT_NEAR(d(CoefficientFrottementColebrook(0.0L, 0.0L)), 1.0e-6, 1e-18);
    EXPECT_NEAR(d(CoefficientFrottementColebrook(0.001L, -100.0L)), 1.0e-6, 1e-18);
}

TEST(PressionFormules, ConduitsDroits)
{
    Verifie({
        {"rect 400x200 3 m", d(PDCLineaireRectangulaire(3600, 400, 200, 3000)), 29.94},
        {"rect 200x400 3 m", d(PDCLineaireRectangulaire(3600, 200, 400, 3000)), 29.94},
        {"circ 250 2 m", d(PDCLineaireCirculaire(1000, 250, 2000)), 4.55},
        // Re just below 2000: laminar 64 / Re; just above: Colebrook.
        {"Re 1999.9", d(PDCLineaireCirculaire(84.775761L, 1000, 1.0e7L)), 0.17},
        {"Re 2000.1", d(PDCLineaireCirculaire(84.784239L, 1000, 1.0e7L)), 0.27},
        {"Q 0", d(PDCLineaireRectangulaire(0, 400, 200, 3000)), 0},
        {"a 0", d(PDCLineaireRectangulaire(3600, 0, 200, 3000)), 0},
        {"L 0", d(PDCLineaireCirculaire(1000, 250, 0)), 0},
        {"D 0", d(PDCLineaireCirculaire(1000, 0, 2000)), 0},
        {"a = -b", d(PDCLineaireRectangulaire(3600, 400, -400, 3000)), 0},
    });
}

TEST(PressionFormules, Coudes)
{
    Verifie({
        {"rect 90 Dh 0.5 (kr 1.5)", d(PDCCoudeRectangulaire(9000, 90, 500, 500)), 107.83},
        {"rect 45 Dh 0.5", d(PDCCoudeRectangulaire(9000, 45, 500, 500)), 28.85},
        {"rect 90 Dh 2 (kr 1.25)", d(PDCCoudeRectangulaire(144000, 90, 2000, 2000)), 89.86},
        {"rect 60", d(PDCCoudeRectangulaire(9000, 60, 500, 500)), 0},
        {"rect 44.9", d(PDCCoudeRectangulaire(9000, 44.9L, 500, 500)), 0},
        {"rect 400x200", d(PDCCoudeRectangulaire(3600, 90, 400, 200)), 152.85},
        {"rect 200x400 (aspect factor)", d(PDCCoudeRectangulaire(3600, 90, 200, 400)), 177.38},
        {"rect Q 0", d(PDCCoudeRectangulaire(0, 90, 400, 200)), 0},
        {"circ 90", d(PDCCoudeCirculaire(2000, 90, 315)), 54.39},
        {"circ 45", d(PDCCoudeCirculaire(2000, 45, 315)), 14.55},
        {"circ 90 D 2000 (kr 1.25)", d(PDCCoudeCirculaire(40000, 90, 2000)), 11.16},
        {"circ 30", d(PDCCoudeCirculaire(2000, 30, 315)), 0},
        {"circ D 0", d(PDCCoudeCirculaire(2000, 90, 0)), 0},
        {"aubes", d(PDCCoudeRectangulaireAubes(3600, 400, 200)), 55.31},
        {"aubes b 0", d(PDCCoudeRectangulaireAubes(3600, 400, 0)), 0},
    });
}

// Side inlet into a 1000 x 1000 duct carrying 3000 m3/h, inlet of 1000 m3/h
// through w x 1000 mm: the area ratio R is w / 1000.
TEST(PressionFormules, JonctionLateraleCoefficients)
{
    struct Cas {
        double largeurEntree, attendu;
    } cas[] = {
        {100, 4.54},  {200, 1.06},  // A = 1 up to 0.2 included
        {250, 0.57},                // 1.5 - 2.5 R
        {300, 0.32},  {400, 0.15},  // A = 0.75 from 0.3 to 0.4 included
        {600, 0.03},  {800, -0.01}, {1000, -0.03}, // 0.85 - 0.25 R
        {1100, 0},                  // R > 1
    };
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(d(PDCJonctionLaterale(3000, 1000, 1000, 1000, c.largeurEntree, 1000)), c.attendu)
            << "R = " << c.largeurEntree / 1000;
    // Breakpoints of the coefficient itself.
    struct Point {
        long double R;
        double A;
    } points[] = {{-0.01L, 0}, {0, 1}, {0.2L, 1}, {0.25L, 0.875}, {0.3L, 0.75}, {0.4L, 0.75},
                  {0.6L, 0.7}, {0.8L, 0.65}, {1, 0.6}, {1.01L, 0}};
    for (const Point &p : points)
        EXPECT_NEAR(d(CoefficientJonctionLaterale(p.R)), p.A, 1e-15) << d(p.R);
    // Duct sides and inlet sides swapped: another area ratio.
    EXPECT_DOUBLE_EQ(d(PDCJonctionLaterale(3000, 1000, 1000, 1000, 1000, 300)), 0.32);
    EXPECT_DOUBLE_EQ(d(PDCJonctionLaterale(3000, 1000, 500, 1000, 300, 1000)), 0.10);
    // Zero inputs (the duct flow alone may be 0).
    EXPECT_DOUBLE_EQ(d(PDCJonctionLaterale(3000, 1000, 1000, 0, 300, 1000)), 0);
    EXPECT_DOUBLE_EQ(d(PDCJonctionLaterale(3000, 0, 1000, 1000, 300, 1000)), 0);
    EXPECT_GT(d(PDCJonctionLaterale(0, 1000, 1000, 1000, 300, 1000)), 0);
}

TEST(PressionFormules, ConfluencesDeVolet)
{
    // Column flow 0: x = 1, zeta 0.55 on the velocity of the shutter flow.
    EXPECT_DOUBLE_EQ(d(PDCConfluenceBranche(0, 500, 400, 3600, 400, 300)), 8.25);
    EXPECT_DOUBLE_EQ(d(PDCConfluenceBranche(7200, 500, 400, 3600, 400, 300)), 54.75);
    EXPECT_DOUBLE_EQ(d(PDCConfluencePassage(7200, 500, 400, 3600, 400, 300)), 13.5);
    // Shutter flow and column flow swapped: not the same loss.
    EXPECT_NE(d(PDCConfluenceBranche(3600, 500, 400, 7200, 400, 300)), 54.75);
    // Chosen: no column flow, no passing stream, no passage loss.
    EXPECT_DOUBLE_EQ(d(PDCConfluencePassage(0, 500, 400, 3600, 400, 300)), 0);
    for (auto f : {PDCConfluenceBranche, PDCConfluencePassage}) {
        EXPECT_DOUBLE_EQ(d(f(7200, 500, 400, 0, 400, 300)), 0);
        EXPECT_DOUBLE_EQ(d(f(7200, 500, 400, 3600, 0, 300)), 0);
        EXPECT_DOUBLE_EQ(d(f(7200, 500, 400, 3600, 400, 0)), 0);
        EXPECT_DOUBLE_EQ(d(f(7200, 0, 400, 3600, 400, 300)), 0);
    }
}

TEST(PressionFormules, RetrecissementsEtElargissements)
{
    EXPECT_DOUBLE_EQ(d(PDCRetrecissementCirculaire(250, 2000)), 33.85);
    EXPECT_DOUBLE_EQ(d(PDCRetrecissementRectangulaire(400, 200, 3600)), 41.25);
    EXPECT_DOUBLE_EQ(d(PDCRetrecissementRectangulaire(400, 0, 3600)), 0);
    EXPECT_DOUBLE_EQ(d(PDCRetrecissementCirculaire(250, 0)), 0);
    EXPECT_DOUBLE_EQ(d(PDCElargissementCirculaire(2000, 250, 315)), 10.54);
    EXPECT_DOUBLE_EQ(d(PDCElargissementRectangulaire(3600, 400, 200, 500, 300)), 20.42);
    EXPECT_DOUBLE_EQ(d(PDCElargissementRectangulaire(3600, 400, 200, 500, 0)), 0);
    // Reynolds thresholds: 0 up to Re 1, 26 / Re below 8, the area law from 8.
    EXPECT_DOUBLE_EQ(d(CoefficientElargissement(1, 0.25L)), 0);
    EXPECT_DOUBLE_EQ(d(CoefficientElargissement(4, 0.25L)), 6.5);
    EXPECT_DOUBLE_EQ(d(CoefficientElargissement(7.99L, 0.25L)), d(26.0L / 7.99L));
    EXPECT_DOUBLE_EQ(d(CoefficientElargissement(8, 0.25L)), 0.5625);
    EXPECT_DOUBLE_EQ(d(PDCElargissementCirculaire(7200, 1000, 1000)), 0); // equal sections
    EXPECT_DOUBLE_EQ(d(PDCElargissementCirculaire(0, 1000, 2000)), 0);
}

TEST(PressionFormules, CoefficientKEtObstacles)
{
    EXPECT_DOUBLE_EQ(d(PDCCoefficientK(1000, 0.00002L)), 20.0);
    EXPECT_DOUBLE_EQ(d(PDCCoefficientK(0, 2)), 0);
    EXPECT_DOUBLE_EQ(d(PDCCoefficientK(1000, 0)), 0);
    // Shutter 110 mm thick in a 30 mm wall with a 30 mm sleeve: 50 mm protrusion.
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(1, 110, 30, 30, 400, 600, 400, 5000)), 2.57);
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(2, 110, 30, 30, 400, 600, 400, 5000)), 2.57);
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(0, 110, 30, 30, 400, 600, 400, 5000)), 0);
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(3, 110, 30, 30, 400, 600, 400, 5000)), 0);
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(1, 60, 30, 30, 400, 600, 400, 5000)), 0); // flush
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(1, 50, 30, 30, 400, 600, 400, 5000)), 0); // thinner
    // Duct sides swapped: the protrusion is measured against the depth.
    EXPECT_NE(d(PDCObstructionVolet(1, 110, 30, 30, 400, 400, 600, 5000)), 2.57);
    EXPECT_DOUBLE_EQ(d(PDCObstructionFixe(600, 400, 5000)), 0.63);
    // Chosen: an obstruction of 2/3 of the section or more is outside the law: 0.
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(1, 360, 30, 30, 400, 450, 200, 5000)), 0);  // phi = 2/3
    EXPECT_DOUBLE_EQ(d(PDCObstructionVolet(1, 360, 30, 30, 400, 300, 200, 5000)), 0);  // phi = 1
    EXPECT_DOUBLE_EQ(d(PDCObstructionFixe(90, 60, 5000)), 0);
}

TEST(PressionFormules, EntreeVentilateur)
{
    EXPECT_NEAR(d(PDCEntreeVentilateur(true, 5000, 0.3L, 500)), 25.714285714285715, 1e-9);  // k 1.4
    EXPECT_NEAR(d(PDCEntreeVentilateur(true, 5000, 0.31L, 500)), 18.0, 1e-9);              // k 2.0
    EXPECT_NEAR(d(PDCEntreeVentilateur(false, 5000, 0, 500)), 66.0, 1e-9);                 // c 2.2
    EXPECT_NEAR(d(PDCEntreeVentilateur(false, 5000, 0, 501)), 80.35522708521528, 1e-9);    // c 2.7
    EXPECT_DOUBLE_EQ(d(PDCEntreeVentilateur(true, 5000, 0, 500)), 0);
    EXPECT_DOUBLE_EQ(d(PDCEntreeVentilateur(true, 5000, 0.3L, 0)), 0);
    EXPECT_DOUBLE_EQ(d(PDCEntreeVentilateur(false, 5000, 0.3L, 0)), 0);
}
