// Roof outlets (and, with the grille catalogue, the exterior grilles).
#include "PressureDrop/Engine/SortiesExterieures.h"

#include <gtest/gtest.h>

TEST(PressionSorties, SortieDeToitParDiametre)
{
    struct Cas {
        int32_t D;
        double extraction, soufflage;
    } cas[] = {{160, 2e-5, 3e-5},     {200, 2e-5, 3e-5},     {250, 1.4e-5, 1.6e-5}, {315, 5e-6, 1e-5},
               {355, 5e-6, 1e-5},     {400, 2e-6, 2.5e-6},   {450, 2e-6, 2.5e-6},   {500, 7.5e-7, 1.2e-6},
               {630, 2.8e-7, 5.5e-7}, {300, 0, 0},           {0, 0, 0}};
    const uint32_t Q = 3000;
    for (const Cas &c : cas) {
        for (const char *nom : {"Sortie de Toit Standard Ardoise", "Sortie de Toit Standard Tuile"}) {
            EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QString::fromLatin1(nom), c.D, Q, 0)),
                             std::nearbyint(c.extraction * Q * Q * 100) / 100)
                << nom << " " << c.D;
            EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QString::fromLatin1(nom), c.D, Q, 1)),
                             std::nearbyint(c.soufflage * Q * Q * 100) / 100)
                << nom << " " << c.D;
        }
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Ardoise"), 355, 3000, 0)), 45.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("sortie de toit standard ardoise"), 355, 3000, 0)), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Tuile"), 355, 0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Tuile"), 355, 3000, 2)), 0.0);
}
