// Section velocity and the convergent / divergent transitions (not rounded,
// air at 0 m and 20 °C).
#include "PressureDrop/Engine/FormulesAir.h"
#include "PressureDrop/Engine/Transitions.h"

#include <gtest/gtest.h>

namespace {
// Narrows the long double results for the comparisons.
double d(long double x) { return static_cast<double>(x); }
// Air density from the ideal-gas law, 101325 Pa / (287 J/(kg·K) x 293 K), about 1.204 kg/m³.
const double kRho20 = 101325.0 / 287.0 / 293.0;
// Dynamic pressure ρv²/2 with that density.
double pd(double v) { return kRho20 * v * v / 2.0; }
} // namespace

TEST(PressionTransitions, VitesseDansSection)
{
    // 3600 m3/h is 1 m³/s; over 1.000 x 0.500 m = 0.5 m² it gives 2 m/s.
    EXPECT_NEAR(d(VitesseDansSection(false, 3600, 1000, 500)), 2.0, 1e-15);
    EXPECT_NEAR(d(VitesseDansSection(true, 3600, 1000, 500)), 2.2403966140462295, 1e-12);
    // A zero side gives 0 rather than a division by zero.
    EXPECT_EQ(d(VitesseDansSection(false, 3600, 1000, 0)), 0.0);
    EXPECT_EQ(d(VitesseDansSection(true, 3600, 0, 0)), 0.0);
}

// Departure 500 x 300 (a1 x b1) to an arrival a2 x b2, 3600 m3/h.
TEST(PressionTransitions, ConvergentTables)
{
    // One-sided cases change only the width, so R = a2 / a1. Two-sided cases use the area ratio,
    // e.g. 400 x 225 / (500 x 300) = 0.6 and 50 x 120 / 150000 = 0.04.
    struct Cas {
        const char *nom;
        long double a2, b2, a1, b1, angle;
        double K;
        bool unCote;
    } cas[] = {
        // one-sided, R = 0.8 (row 0.5 to 1), every angle class and its bounds
        {"1c R0.8 45", 400, 300, 500, 300, 45, 0.38, true},
        {"1c R0.8 44.9", 400, 300, 500, 300, 44.9L, 0.37, true},
        {"1c R0.8 30", 400, 300, 500, 300, 30, 0.37, true},
        {"1c R0.8 22.5", 400, 300, 500, 300, 22.5L, 0.35, true},
        {"1c R0.8 15", 400, 300, 500, 300, 15, 0.24, true},
        {"1c R0.8 14.9", 400, 300, 500, 300, 14.9L, 0, true},
        {"1c R0.5 45", 250, 300, 500, 300, 45, 0.38, true},
        {"1c R0.4 45", 200, 300, 500, 300, 45, 0.69, true},
        {"1c R0.25 45", 125, 300, 500, 300, 45, 0.69, true},
        {"1c R0.2 45", 100, 300, 500, 300, 45, 0.93, true},
        {"1c R0.1 45", 50, 300, 500, 300, 45, 0.93, true},
        {"1c R0.08 45", 40, 300, 500, 300, 45, 1.00, true},
        {"1c R0.06 15", 30, 300, 500, 300, 15, 0.56, true},
        {"1c R0.059", 29.5L, 300, 500, 300, 45, 0, true},
        {"1c R1.2", 600, 300, 500, 300, 45, 0, true},
        // two-sided: corners of the table
        {"2c equal 45", 500, 300, 500, 300, 45, 0.18, false},
        {"2c equal 4.9", 500, 300, 500, 300, 4.9L, 0, false},
        {"2c R0.6 30", 400, 225, 500, 300, 30, 0.18, false},
        {"2c R0.5 5", 300, 250, 500, 300, 5, 0.05, false},
        {"2c R0.04 30", 50, 120, 500, 300, 30, 1.10, false},
        {"2c R0.04 5", 50, 120, 500, 300, 5, 0.20, false},
        {"2c R0.08 20", 100, 120, 500, 300, 20, 0.95, false},
        {"2c R0.08 30 (chosen cell)", 100, 120, 500, 300, 30, 1.00, false},
        {"2c R0.12 10", 100, 180, 500, 300, 10, 0.37, false},
    };
    for (const Cas &c : cas) {
        const double V2 = d(VitesseDansSection(false, 3600, c.a2, c.b2));
        const double V1 = d(VitesseDansSection(false, 3600, c.a1, c.b1));
        // For one-sided cases K applies to the arrival's dynamic pressure; for two-sided cases it
        // applies to that of the mean of the departure and arrival velocities.
        const double attendu = c.unCote ? c.K * pd(V2) : c.K * pd((V1 + V2) / 2.0);
        EXPECT_NEAR(d(PDCConvergent(3600, 0, c.a2, c.b2, c.a1, c.b1, c.angle)), attendu, 1e-9) << c.nom;
    }
    EXPECT_NEAR(d(PDCConvergent(3600, 0, 500, 500, 500, 500, 45)), 1.7351202863564472, 1e-9);
    // 400 x 300 gives V2 = 8.33 m/s and pd ≈ 41.8 Pa, and 0.38 x 41.8 ≈ 15.9.
    EXPECT_NEAR(d(PDCConvergent(3600, 0, 400, 300, 500, 300, 45)), 15.89857515469353, 1e-9);
    // The leak rate raises the flow.
    EXPECT_NEAR(d(PDCConvergent(3000, 20, 400, 300, 500, 300, 45)), 15.89857515469353, 1e-9);
    // A zero departure width gives 0.
    EXPECT_EQ(d(PDCConvergent(3600, 0, 400, 300, 0, 300, 45)), 0.0);
}

TEST(PressionTransitions, DivergentTables)
{
    // One-sided K needs a2 / a1 of at least 2 (1.99 gives 0) and an angle of at least 15 (14 gives
    // 0). Two-sided cases use R' = departure area / arrival area, e.g. 500 x 240 / (600 x 250) =
    // 0.8; 0.15 lies outside the table.
    struct Cas {
        const char *nom;
        long double a2, b2, a1, b1, angle;
        double K;
        int vitesse; // 2 arrival, 1 departure
    } cas[] = {
        {"1c R1.99", 995, 300, 500, 300, 45, 0, 2},
        {"1c R2 45", 1000, 300, 500, 300, 45, 0.54, 2},
        {"1c R2 30", 1000, 300, 500, 300, 30, 0.28, 2},
        {"1c R2 22.5", 1000, 300, 500, 300, 22.5L, 0.24, 2},
        {"1c R2 15", 1000, 300, 500, 300, 15, 0.20, 2},
        {"1c R2 14", 1000, 300, 500, 300, 14, 0, 2},
        {"1c R4 45", 2000, 300, 500, 300, 45, 2.78, 2},
        {"1c R6 45", 3000, 300, 500, 300, 45, 6.56, 2},
        {"1c R10 45", 5000, 300, 500, 300, 45, 19.1, 2},
        {"1c R10 15", 5000, 300, 500, 300, 15, 5.0, 2},
        {"2c equal", 500, 300, 500, 300, 45, 0.02, 1},
        {"2c R'0.8", 600, 250, 500, 240, 3, 0.02, 1},
        {"2c R'0.625", 600, 400, 500, 300, 45, 0.06, 1},
        {"2c R'0.5", 600, 500, 500, 300, 45, 0.08, 1},
        {"2c R'0.25", 1000, 600, 500, 300, 45, 0.08, 1},
        {"2c R'0.15", 1000, 1000, 500, 300, 45, 0, 1},
    };
    for (const Cas &c : cas) {
        const double V = d(c.vitesse == 2 ? VitesseDansSection(false, 3600, c.a2, c.b2)
                                          : VitesseDansSection(false, 3600, c.a1, c.b1));
        EXPECT_NEAR(d(PDCDivergent(3600, 0, c.a2, c.b2, c.a1, c.b1, c.angle)), c.K * pd(V), 1e-9) << c.nom;
    }
    // V2 = 1 / 0.3 = 3.33 m/s and pd ≈ 6.69 Pa, so 0.54 x 6.69 ≈ 3.61.
    EXPECT_NEAR(d(PDCDivergent(3600, 0, 1000, 300, 500, 300, 45)), 3.614833929909266, 1e-9);
    // Arrival and departure swapped: a contraction read as a divergent gives 0.
    EXPECT_EQ(d(PDCDivergent(3600, 0, 500, 300, 1000, 300, 45)), 0.0);
    // The same pair read as a convergent does cost something.
    EXPECT_GT(d(PDCConvergent(3600, 0, 500, 300, 1000, 300, 45)), 0.0);
}
