// Air and duct helpers: guarded power, density, round-duct velocity, Reynolds.
#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

TEST(PressionFormulesAir, PuissanceGardee)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(Puissance(2.0L, 10.0L)), 1024.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Puissance(0.0L, 2.0L)), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Puissance(-8.0L, 1.0L / 3.0L)), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Puissance(-2.0L, 2.0L)), 0.0); // negative base: 0 whatever the exponent
    EXPECT_DOUBLE_EQ(static_cast<double>(Puissance(10.0L, 20000.0L)), 0.0); // overflow is a failed step
}

TEST(PressionFormulesAir, MasseVolumique)
{
    EXPECT_NEAR(static_cast<double>(MasseVolumiqueAir(0, 0)), 1.2932189761, 1e-9);
    EXPECT_NEAR(static_cast<double>(MasseVolumiqueAir(0, 20)), 1.2049446433, 1e-9);
    EXPECT_NEAR(static_cast<double>(MasseVolumiqueAir(1000, 20)), 1.2049446433 * std::pow(1 - 0.022, 5.25), 1e-9);
    EXPECT_EQ(static_cast<double>(MasseVolumiqueAir(46000, 20)), 0.0); // base no longer positive
    EXPECT_EQ(static_cast<double>(MasseVolumiqueAir(0, -273)), 0.0);   // guarded division
}

// At sea level the density skips its altitude power: bit for bit what the
// general formula gives, over every temperature a study may hold.
TEST(PressionFormulesAir, MasseVolumiqueAuNiveauDeLaMerIdentiqueALaFormuleGenerale)
{
    for (int T = -300; T <= 400; ++T) {
        const long double generale = CalculGarde::Div(Puissance(1.0L - 2.2e-5L * 0.0L, 5.25L) * 101325.0L / 287.0L,
                                                      static_cast<long double>(T) + 273.0L);
        const long double rapide = MasseVolumiqueAir(0, T);
        EXPECT_EQ(std::memcmp(&generale, &rapide, 10), 0) << T;
    }
}

TEST(PressionFormulesAir, VitesseEtReynolds)
{
    EXPECT_NEAR(static_cast<double>(VitesseDansConduit(3600, 1000)), 4.0 / std::numbers::pi, 1e-12);
    EXPECT_EQ(static_cast<double>(VitesseDansConduit(3600, 0)), 0.0);
    EXPECT_NEAR(static_cast<double>(NombreDeReynolds(20, 5, 500, 1.2)), 166000.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(NombreDeReynolds(20, 5, 500, 0)), 166000.0, 1e-9); // rho unused at 20 °C
    EXPECT_NEAR(static_cast<double>(NombreDeReynolds(0, 5, 500, 1.2932L)), 5 * 0.5 * 1.2932 / 1.79e-5, 1e-6);
    // The temperature only picks the form: 21 °C uses the same viscosity law as 0 °C.
    EXPECT_EQ(NombreDeReynolds(21, 5, 500, 1.2932L), NombreDeReynolds(0, 5, 500, 1.2932L));
    EXPECT_EQ(static_cast<double>(NombreDeReynolds(0, 5, 500, 0)), 0.0);
}
