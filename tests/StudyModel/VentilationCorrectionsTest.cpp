// Flow corrections and default duty pressures of a selection entry.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

#include <array>

namespace {

TEST(VentilationCorrections, CoefficientsEtFuite)
{
    // Among these cases, only hulvo 2 or 3 with noAT 0 or 1 gives a factor above 1. All other
    // combinations give 1.0.
    struct Cas { int hulvo; bool hygroB; int noAT; double attendu; };
    const Cas cas[] = {
        {2, false, 0, 1.03}, {3, false, 0, 1.05}, {3, true, 0, 1.05},
        {2, true, 1, 1.05},  {2, false, 1, 1.06}, {3, true, 1, 1.05}, {3, false, 1, 1.06},
        {2, true, 2, 1.0},   {1, true, 1, 1.0},   {4, false, 0, 1.0}, {-1, false, 1, 1.0},
    };
    for (const Cas &c : cas) {
        EXPECT_DOUBLE_EQ(CoefficientCorrectionDebit(c.hulvo, c.hygroB, c.noAT), c.attendu)
            << c.hulvo << " " << c.hygroB << " " << c.noAT;
        // The corrected flow is the flow times the coefficient, so 100 gives 103 for the first
        // case.
        EXPECT_DOUBLE_EQ(DebitCorrige(c.hulvo, c.hygroB, c.noAT, 100), 100 * c.attendu);
    }
    // The flow is raised by a percentage: 1000 × (1 + 20 / 100) = 1200. At -100 % it drops to 0.
    EXPECT_DOUBLE_EQ(DebitAvecFuite(1000, 20), 1200);
    EXPECT_DOUBLE_EQ(DebitAvecFuite(1000, 0), 1000);
    EXPECT_DOUBLE_EQ(DebitAvecFuite(250, -100), 0);
    // Litres per second convert to m3/h by × 3.6, so 20 gives 72 and 47 gives 169.2.
    EXPECT_NEAR(ConversionLsEnM3h(20), 72.0, 1e-3);
    EXPECT_NEAR(ConversionLsEnM3h(47), 169.2, 1e-3);
}

TEST(VentilationCorrections, PressionsParDefaut)
{
    struct Cas { int pays, noAT, metier, ecs; bool hygro; double minExt, maxExt, minSouf, maxSouf; };
    const Cas cas[] = {
        {1, 1, 1, 2, true, 0, 115, 0, 0},
        {1, 1, 1, 2, false, 0, 90, 0, 0},
        {1, 0, 2, 1, true, 115, 150, 0, 0},
        {1, 1, 2, 1, true, 135, 150, 0, 0},
        {1, 1, 2, 1, false, 115, 150, 0, 0},
        {1, 0, 2, 2, true, 84, 120, 0, 0},
        {1, 1, 2, 2, true, 95, 120, 0, 0},
        {1, 0, 2, 2, false, 54, 120, 0, 0},
        {4, 1, 3, 2, false, 100, 300, 100, 300},
        {11, 1, 3, 2, false, 100, 300, 100, 300},
        {1, 1, 3, 2, false, 54, 180, 54, 180},
        {1, 1, 5, 2, false, -1, -1, -1, -1},
        {1, 1, 4, 2, true, 7, 8, 9, 10},   // unknown trade: unchanged
        {1, 1, -1, 2, true, 7, 8, 9, 10},
    };
    for (const Cas &c : cas) {
        // The outputs start at 7 to 10, so a case that writes nothing shows those values
        // unchanged.
        double minExt = 7, maxExt = 8, minSouf = 9, maxSouf = 10;
        // Trade 5 writes -1 to all four outputs. Trades 4 and -1 leave them untouched.
        InitPressionsParDefaut(c.pays, c.noAT, c.metier, c.ecs, c.hygro, minExt, maxExt, minSouf, maxSouf);
        EXPECT_EQ((std::array{minExt, maxExt, minSouf, maxSouf}),
                  (std::array{c.minExt, c.maxExt, c.minSouf, c.maxSouf}))
            << "pays " << c.pays << " noAT " << c.noAT << " metier " << c.metier << " ecs " << c.ecs;
    }
}

TEST(VentilationCorrections, SaisieHygroFrance)
{
    // A local struct holding only the three fields read is enough for the call.
    struct Saisie { int Metier, Typologie, Systeme; };
    // Among these cases, only Metier 1, Typologie 1, Systeme 2 or 3 and country 1 give true.
    EXPECT_TRUE(IsSaisieHygroFrance(Saisie{1, 1, 2}, 1));
    EXPECT_TRUE(IsSaisieHygroFrance(Saisie{1, 1, 3}, 1));
    EXPECT_FALSE(IsSaisieHygroFrance(Saisie{1, 1, 5}, 1));
    EXPECT_FALSE(IsSaisieHygroFrance(Saisie{1, 2, 2}, 1));
    EXPECT_FALSE(IsSaisieHygroFrance(Saisie{2, 1, 2}, 1));
    EXPECT_FALSE(IsSaisieHygroFrance(Saisie{1, 1, 2}, 4));
    // Through the settings object: its current country.
    EXPECT_FALSE(IsSaisieHygroFrance(Saisie{1, 1, 2}));
    CreeSys().CurrentCountry = 1;
    EXPECT_TRUE(IsSaisieHygroFrance(Saisie{1, 1, 2}));
    Sys()->CurrentCountry = 11;
    EXPECT_FALSE(IsSaisieHygroFrance(Saisie{1, 1, 2}));
    // The settings object is released so that later tests start without one.
    LibereSys();
}

} // namespace
