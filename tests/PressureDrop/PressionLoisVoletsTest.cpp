// Shutter laws. Expected values are hand-computed from each range's law.
#include "PressureDrop/Engine/LoisVolets.h"

#include <gtest/gtest.h>

// Checks the single terms of the standard shutter law one at a time: grille term, overspeed term,
// section-ratio coefficient, grille-type coefficient, passage section and section with allowances.
TEST(PressionLoisVolets, TermesDeLaLoiStandard)
{
    EXPECT_DOUBLE_EQ(PdcGrilleVolet(2, 0, 3600, 0.5), 0.0);                     // mounting 2: no grille term
    EXPECT_NEAR(PdcGrilleVolet(0, 0, 3600, 0.5), 3.6658428, 1e-12);            // v = 2 m/s
    EXPECT_NEAR(PdcGrilleVolet(1, 4, 3600, 0.5), 3.6658428, 1e-12);
    // Grille types 2 and 3 share a law linear in v squared: with v = 2 m/s, 1.081903 × 4 −
    // 2.8147645 ≈ 1.513.
    EXPECT_NEAR(PdcGrilleVolet(0, 2, 3600, 0.5), 1.081903 * 4 - 2.8147645, 1e-12);
    EXPECT_NEAR(PdcGrilleVolet(0, 3, 3600, 0.5), 1.081903 * 4 - 2.8147645, 1e-12);
    EXPECT_DOUBLE_EQ(PdcGrilleVolet(0, 5, 3600, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(PdcGrilleVolet(0, 0, 3600, 0.0), 0.0);                     // failed division
    // Overspeed velocity is flow / 3600 / section: 10800 / 3600 / 1.0 = 3 m/s, the lowest velocity
    // that still yields a term.
    EXPECT_NEAR(PdcSurvitesseVolet(10800, 1.0), 1.875, 1e-12);                  // 3 m/s exactly
    // 10764 / 3600 = 2.99 m/s lies just under the 3 m/s threshold, so the term is 0.
    EXPECT_DOUBLE_EQ(PdcSurvitesseVolet(10764, 1.0), 0.0);                      // 2.99 m/s
    EXPECT_DOUBLE_EQ(PdcSurvitesseVolet(10800, 0.0), 0.0);
    // Equal sections give 1.016; halving the first section relative to the second raises it to
    // 1.43155.
    EXPECT_NEAR(CoefficientRapportSections(0.2, 0.2), 1.016, 1e-12);
    EXPECT_NEAR(CoefficientRapportSections(0.2, 0.4), 1.43155, 1e-12);
    // A zero first section yields 0 rather than an error.
    EXPECT_DOUBLE_EQ(CoefficientRapportSections(0.0, 0.4), 0.0);
    // Pairs a grille-type code with its expected coefficient; the unlisted code 255 is expected to
    // fall back to 1.
    struct {
        uint8_t type;
        double k;
    } grilles[] = {{0, 1}, {1, 1.5}, {2, 1.365}, {3, 1.41}, {4, 1.5}, {5, 1}, {17, 1},
                   {18, 1.5}, {19, 1.5}, {20, 1}, {21, 1}, {255, 1}};
    for (const auto &g : grilles)
        EXPECT_DOUBLE_EQ(CoefficientTypeGrille(g.type), g.k) << int(g.type);
    // A 600 × 400 mm duct gives 0.24 m2 for mounting 0; mountings 1 and 3 subtract 0.018 m2, and
    // mountings 2 and 5 give no section.
    EXPECT_DOUBLE_EQ(SectionPassageVolet(600, 400, 50, 110, 30, 0), 0.24);
    EXPECT_DOUBLE_EQ(SectionPassageVolet(600, 400, 50, 110, 30, 1), 0.222);
    EXPECT_DOUBLE_EQ(SectionPassageVolet(600, 400, 50, 110, 30, 3), 0.222);
    EXPECT_DOUBLE_EQ(SectionPassageVolet(600, 400, 50, 110, 30, 2), 0.0);
    EXPECT_DOUBLE_EQ(SectionPassageVolet(600, 400, 50, 110, 30, 5), 0.0);
    // (500 − 40) × (400 − 40) = 460 × 360 = 165600 mm2 = 0.1656 m2.
    EXPECT_DOUBLE_EQ(SectionAvecJeux(-40, -40, 500, 400), 0.1656);
}

// A 500 x 400 shutter (allowances -40, -40) in a 600 x 400 duct, 3000 m3/h;
// sleeve 50, shutter 110, wall 30 mm.
TEST(PressionLoisVolets, LoiStandard)
{
    // One input set of the standard law with its expected outputs: allowances X, Y, shutter sizes
    // L, H, codes for mounting, damper and column type, the second-family flag, and the expected
    // total Ps, grille term Tg and overspeed term Tv.
    struct Cas {
        const char *nom;
        double X, Y, L, H;
        uint8_t montage, clapet, typeColonne;
        bool seconde;
        // A negative expected Tg marks a case whose grille term is not checked.
        double Ps, Tg, Tv;
    } cas[] = {
        {"extraction", -40, -40, 500, 400, 0, 0, 0, false, 22.67591513200814, 23.631448810660174, 0},
        {"extraction mounting 1, damper 2", -40, -40, 500, 400, 1, 2, 0, false, 23.919741156367042,
         24.582371656101145, 6.114864864864863},
        {"height and width swapped, X = Y", -40, -40, 400, 500, 0, 0, 0, false, 22.67591513200814,
         23.631448810660174, 0},
        {"allowances differ", -40, -60, 500, 400, 0, 0, 0, false, 24.52714160803162, -1, 0},
        {"allowances differ, swapped", -40, -60, 400, 500, 0, 0, 0, false, 24.09727522790591, -1, 0},
        {"second family damper 0", -40, -40, 500, 400, 0, 0, 0, true, 29.457863350177224, 34.162457630320226, 0},
        {"second family damper 2", -40, -40, 500, 400, 0, 2, 0, true, 31.761512274480438, 40.89022410864362,
         4.53125},
        {"second family damper 5 (Sl -0.014147)", -40, -40, 500, 400, 0, 5, 0, true, 2059.2856948287617, 0, 0},
        {"air supply damper 0", -40, -40, 500, 400, 0, 0, 1, false, 32.89074440055648, 1, 0},
        {"air supply damper 2", -40, -40, 500, 400, 0, 2, 1, false, 28.027669954374662, 1, 0},
        {"air supply damper 5", -40, -40, 500, 400, 0, 5, 1, false, 0, 1, 0},
    };
    // Every case shares the 600 mm duct, 3000 m3/h, the value 400, sleeve 50, shutter 110 and wall
    // 30 mm; only the case fields vary.
    for (const Cas &c : cas) {
        // Both outputs start at −99, so a call that left Tv unwritten would fail the Tv check.
        double Tg = -99, Tv = -99;
        const double Ps = PdcVoletStandard(c.X, c.Y, 600, c.L, c.H, 3000, 400, 50, 110, 30, c.montage, c.clapet,
                                           c.typeColonne, c.seconde, Tg, Tv);
        EXPECT_NEAR(Ps, c.Ps, 1e-9) << c.nom;
        if (c.Tg >= 0) {
            EXPECT_NEAR(Tg, c.Tg, 1e-9) << c.nom;
        }
        // Tv is checked in every case; an expected 0 means the overspeed threshold was not
        // reached.
        EXPECT_NEAR(Tv, c.Tv, 1e-9) << c.nom;
    }
    double Tg = -1, Tv = -1;
    // Mounting code 2 leaves no passage section: the shutter term fails to 0.
    EXPECT_DOUBLE_EQ(PdcVoletStandard(-40, -40, 600, 500, 400, 3000, 400, 50, 110, 30, 2, 0, 0, false, Tg, Tv), 0.0);
    // On mounting 2 the grille output is still written, and set to 0.
    EXPECT_DOUBLE_EQ(Tg, 0.0);
}

TEST(PressionLoisVolets, Krabel)
{
    EXPECT_NEAR(PdcSecondaireKrabel20(1000, 1000, false, 3600, 99), 1.7625, 1e-12);
    EXPECT_NEAR(PdcSecondaireKrabel20(1000, 1000, true, 3600, 99), 0.4203125, 1e-12);
    EXPECT_NEAR(PdcSecondaireKrabel21(1000, 1000, false, 3600, 0), 1.796875, 1e-12);
    EXPECT_NEAR(PdcSecondaireKrabel21(1000, 1000, true, 3600, 0), 0.535714286, 1e-12);
    EXPECT_NEAR(PdcSecondaireKrabel20(500, 1000, false, 3600, 0), 1.7625 * 4, 1e-12);
}

// Brodimexa law for grille flag, model, height and width. Swapping height and width changes the
// result, so the arguments are not symmetric.
TEST(PressionLoisVolets, Brodimexa)
{
    struct Cas {
        const char *nom;
        uint8_t grille, modele;
        double H, L, attendu;
    } cas[] = {
        {"A", 0, 0, 500, 800, 2.1660163084934076},
        {"A swapped", 0, 0, 800, 500, 4.336168124708235},
        {"B", 1, 0, 500, 800, 2.74934995654784},
        {"B swapped", 1, 0, 800, 500, 5.202360312342602},
        {"C", 0, 3, 500, 800, 11.33070409381952},
        {"C swapped", 0, 3, 800, 500, 21.925192421866285},
        {"D", 1, 3, 500, 800, 12.794947585903804},
        {"D swapped", 1, 3, 800, 500, 20.92524179280543},
        {"model 10 without grille: B", 0, 10, 500, 800, 2.74934995654784},
        {"model 11 with grille: 2B - A", 1, 11, 500, 800, 3.3326836046022725},
        {"model 10 with grille, 2B - A negative", 1, 10, 10, 10, 0},
    };
    // Every case runs at 2000 m3/h with 0 as the third argument.
    for (const Cas &c : cas)
        EXPECT_NEAR(PdcVoletBrodimexa(c.grille, c.modele, 0, 2000, c.H, c.L), c.attendu, 1e-9) << c.nom;
}

TEST(PressionLoisVolets, FacadeOuvrante)
{
    // Fenlurk 600 x 500, free section 20 dm2, 3000 m3/h.
    EXPECT_NEAR(PdcVoletFenlurk(1, false, true, 3000, 20, 600, 500), 32.68687521347241, 1e-9);
    // Insulation doubles the blade term only.
    EXPECT_NEAR(PdcVoletFenlurk(1, true, true, 3000, 20, 600, 500), 60.11743076902797, 1e-9);
    // Kind 4 without insulation or the third flag.
    EXPECT_NEAR(PdcVoletFenlurk(4, false, false, 3000, 20, 600, 500), 35.459514202049704, 1e-9);
    EXPECT_NEAR(PdcVoletFenlurk(0, false, false, 3000, 20, 600, 500), 27.43055555555556, 1e-9);
    // Sizes are truncated to whole millimetres for the drawing size.
    EXPECT_NEAR(PdcVoletFenlurk(1, false, true, 3000, 20, 600.9, 500.9), 32.68687521347241, 1e-9);
    // A size beyond the 32-bit range is held at its bound (a defined conversion):
    // the frame term vanishes on that section and the blade term remains.
    EXPECT_NEAR(PdcVoletFenlurk(1, false, true, 3000, 20, 600, 1e12), 27.43055555555556, 1e-9);
    // Sepluk.
    EXPECT_NEAR(PdcVoletSepluk(0, 3000, 5, 600, 700), 25.03896337545229, 1e-9);
    // Swapping the two sizes on kind 4 changes the result (28.19 against 26.86).
    EXPECT_NEAR(PdcVoletSepluk(4, 3000, 5, 600, 700), 28.19254071700499, 1e-9);
    EXPECT_NEAR(PdcVoletSepluk(4, 3000, 5, 700, 600), 26.861423660968736, 1e-9);
    // A zero free section gives 0 instead of a division failure.
    EXPECT_DOUBLE_EQ(PdcVoletSepluk(0, 3000, 0, 600, 700), 0.0);
    EXPECT_DOUBLE_EQ(PdcVoletSepluk(0, 3000, 5, 600, 0), 0.0); // negative polynomial: 0
    // Fenlurk panel.
    EXPECT_NEAR(PdcVoletFenlurkPanneau(1, 957, 1000, 1000), 0.068362073506, 1e-12);
    EXPECT_NEAR(PdcVoletFenlurkPanneau(4, 952, 1000, 1000), 0.07547169676, 1e-12);
    EXPECT_DOUBLE_EQ(PdcVoletFenlurkPanneau(2, 957, 1000, 1000), 0.0);
}
