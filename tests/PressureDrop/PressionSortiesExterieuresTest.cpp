// Roof outlets and exterior grilles of the grille catalogue.
#include "PressureDrop/Engine/SortiesExterieures.h"

#include <gtest/gtest.h>

// Per diameter, the extraction and supply coefficients. The expected drop is the coefficient times
// Q², rounded to hundredths; diameters 300 and 0 are not in the table and give 0.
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
        // Both roof names must give the same values.
        for (const char *nom : {"Sortie de Toit Standard Ardoise", "Sortie de Toit Standard Tuile"}) {
            EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QString::fromLatin1(nom), c.D, Q, 0)),
                             std::nearbyint(c.extraction * Q * Q * 100) / 100)
                << nom << " " << c.D;
            EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QString::fromLatin1(nom), c.D, Q, 1)),
                             std::nearbyint(c.soufflage * Q * Q * 100) / 100)
                << nom << " " << c.D;
        }
    }
    // 355 mm in extraction: 5e-6 x 3000² = 45 Pa.
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Ardoise"), 355, 3000, 0)), 45.0);
    // The name match is case-sensitive: the lowercase name gives 0.
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("sortie de toit standard ardoise"), 355, 3000, 0)), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Tuile"), 355, 0, 0)), 0.0);
    // Only types 0 and 1 have coefficients, so type 2 gives 0.
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Tuile"), 355, 3000, 2)), 0.0);
}

TEST(PressionSorties, GrilleExterieureDuCatalogue)
{
    // Three grilles; the third repeats the first name with AK 0.2 for width 400.
    TLstGrilles grilles(3);
    grilles[0].Designation = QStringLiteral("KH 514 Standard");
    grilles[0].Dimensions.push_back({300, {200, 400}, {0.05, 0.1}, {}, {}});
    grilles[1].Designation = QStringLiteral("KVK 387 Standard");
    grilles[1].Dimensions.push_back({300, {400}, {0.1}, {}, {}});
    grilles[2].Designation = QStringLiteral("KH 514 Standard"); // a second row of the same name: last match wins
    grilles[2].Dimensions.push_back({300, {400}, {0.2}, {}, {}});
    auto pdc = [&](const char *nom, uint32_t h, uint32_t l, uint8_t type) {
        return static_cast<double>(PDCGrilleExterieure(grilles, QString::fromLatin1(nom), h, l, 3600, type));
    };
    // v = 3600 / AK / 3600 = 1 / AK.
    EXPECT_DOUBLE_EQ(pdc("KH 514 Standard", 300, 200, 0), 1300.0);   // 3.25 x 20^2
    EXPECT_DOUBLE_EQ(pdc("KH 514 Standard", 300, 200, 1), 1006.0);   // 2.515 x 20^2
    // v = 1 / 0.2 = 5, and 3.25 x 25 = 81.25.
    EXPECT_DOUBLE_EQ(pdc("KH 514 Standard", 300, 400, 0), 81.25);    // AK 0.2 of the later row
    // v = 1 / 0.1 = 10, so the coefficient is 199.92 / 100 = 1.9992 for both types.
    EXPECT_DOUBLE_EQ(pdc("KVK 387 Standard", 300, 400, 0), 199.92);
    EXPECT_DOUBLE_EQ(pdc("KVK 387 Standard", 300, 400, 1), 199.92);  // same for both types
    EXPECT_DOUBLE_EQ(pdc("KVK 387 Standard", 300, 400, 2), 0.0);
    EXPECT_DOUBLE_EQ(pdc("KH 514 Standard", 400, 300, 0), 0.0);      // height and width swapped: no size
    EXPECT_DOUBLE_EQ(pdc("KH 514 Standard", 300, 300, 0), 0.0);      // missing width
    EXPECT_DOUBLE_EQ(pdc("KH 514", 300, 200, 0), 0.0);               // missing grille
    // Zero flow gives 0.
    EXPECT_DOUBLE_EQ(static_cast<double>(PDCGrilleExterieure(grilles, QStringLiteral("KH 514 Standard"), 300, 200, 0, 0)), 0.0);
    // A size row whose area list is shorter than its width list is read within both.
    grilles[1].Dimensions[0].AK.clear();
    // Width 400 is still listed, but AK is now empty, so there is no area and the result is 0.
    EXPECT_DOUBLE_EQ(pdc("KVK 387 Standard", 300, 400, 0), 0.0);
}
