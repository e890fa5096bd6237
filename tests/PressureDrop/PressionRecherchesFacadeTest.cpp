// Facade-opening size searches on small rows built here.
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/LoisVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "PressureDrop/Engine/RecherchesVoletsFacade.h"

#include "PressionSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using PressionSupport::Tailles;
using PressionSupport::TaillesDe;

// Builds a one-leaf shutter catalogue of family −1 with Cote_B_Y 100. Each entry pairs a height
// with its widths and one section per width.
TVolet Rangee(std::vector<TPassage_Libre> tailles)
{
    TVolet v;
    v.Nombre_Vantail = 1;
    v.FamilleVolet = -1;
    v.Cote_B_Y = 100;
    v.Passage_Libre = std::move(tailles);
    return v;
}

} // namespace

// Brodimexa search: a size is kept only if the opening is at least offset 20 + height 500 + a
// margin. That margin depends on the grille kind and the flag, and each case pins it to the
// millimetre.
TEST(PressionRecherchesFacade, BrodimexaSeuils)
{
    // One height of 500, widths 400 and 600 (20 dm2 each: 5 m/s at 3600 m3/h).
    const TVolet v = Rangee({{500, {400, 600}, {20, 20}, {}, {}}});
    struct Cas {
        const char *nom;
        uint8_t grille;
        bool cc;
        int32_t ouverture;
        bool garde;
    } cas[] = {
        {"kind 1 without cc: 165 dominates 153", 1, false, 20 + 500 + 165, true},
        {"kind 1 without cc, 1 mm short", 1, false, 20 + 500 + 164, false},
        {"kind 1 with cc: 166", 1, true, 20 + 500 + 166, true},
        {"kind 4 with cc: 156", 4, true, 20 + 500 + 156, true},
        {"kind 4 without cc: 153 (frame) beats 146", 4, false, 20 + 500 + 152, false},
        {"kind 0 without cc: frame 153", 0, false, 20 + 500 + 153, true},
        {"kind 0 with cc: 118", 0, true, 20 + 500 + 153, true},
    };
    for (const Cas &c : cas) {
        ListeResultatsVolets l;
        // Only 500 × 400 can be kept: the 600 width exceeds the maximum width of 500 passed here.
        RechercheDimensionsVoletBrodimexa(v, 3600, c.grille, 5.0, 0, 1000, 500, c.ouverture, 20, c.cc, false, l);
        EXPECT_EQ(TaillesDe(l), (c.garde ? Tailles{{500, 400}} : Tailles{})) << c.nom;
    }
    // An exterior grille without interior grille reduces the section (V = 5 / 0.9134 > 5).
    ListeResultatsVolets l;
    // With exterior grille 8 and the maximum width raised to 700, 20 dm2 at 3600 m3/h gives 5 m/s,
    // and dividing by 0.9134 gives about 5.47 m/s, over the 5.0 limit.
    RechercheDimensionsVoletBrodimexa(v, 3600, 0, 5.0, 8, 1000, 700, 2000, 0, true, false, l);
    EXPECT_TRUE(l.EstVide());
    // The same search with the final flag set keeps both widths despite the excess velocity.
    RechercheDimensionsVoletBrodimexa(v, 3600, 0, 5.0, 8, 1000, 700, 2000, 0, true, true, l);
    ASSERT_EQ(TaillesDe(l), (Tailles{{500, 400}, {500, 600}}));
    EXPECT_DOUBLE_EQ(l.Lignes()[0].PDC, PdcVoletBrodimexa(0, 8, 5.0, 3600, 500, 400));
    // Maximum height is inclusive.
    ListeResultatsVolets m;
    // 499 is under the catalogue height of 500, so nothing is kept.
    RechercheDimensionsVoletBrodimexa(v, 3600, 0, 5.0, 0, 499, 700, 2000, 0, true, false, m);
    EXPECT_TRUE(m.EstVide());
}

// Fenlurk search: opening thresholds of offset 10 + height 600 + a margin per grille kind and
// flag, then the maximum-size checks.
TEST(PressionRecherchesFacade, FenlurkSeuilsEtGrilles)
{
    const TVolet v = Rangee({{600, {500}, {20}, {}, {}}});
    // Fixes the catalogue, 3600 m3/h, the 5.0 limit and offset 10, and returns only the number of
    // candidates.
    auto cherche = [&](uint8_t grille, bool cc, int32_t hauteurMax, int32_t largeurMax, int32_t ouverture) {
        ListeResultatsVolets l;
        RechercheDimensionsVoletFenlurk(v, 3600, grille, 5.0, hauteurMax, largeurMax, false, cc, ouverture, 10,
                                        false, l);
        return l.Count();
    };
    EXPECT_EQ(cherche(4, false, 1000, 1000, 10 + 600 + 191), 1);
    EXPECT_EQ(cherche(4, false, 1000, 1000, 10 + 600 + 190), 0);
    EXPECT_EQ(cherche(4, true, 1000, 1000, 10 + 600 + 201), 1);
    EXPECT_EQ(cherche(4, true, 1000, 1000, 10 + 600 + 200), 0);
    // Kind 1 with the flag is accepted at a margin of 203; without the flag, 194 is not enough.
    EXPECT_EQ(cherche(1, true, 1000, 1000, 10 + 600 + 203), 1);
    EXPECT_EQ(cherche(1, false, 1000, 1000, 10 + 600 + 194), 0);
    EXPECT_EQ(cherche(0, false, 1000, 1000, 10 + 600 + 112), 1);
    EXPECT_EQ(cherche(0, true, 1000, 1000, 10 + 600 + 144), 0);
    // Kind 0 compares the maxima with the size itself, kinds 1 and 4 with the grille size.
    EXPECT_EQ(cherche(0, true, 600, 500, 2000), 1);
    EXPECT_EQ(cherche(4, true, 1000, 500, 2000), 1);                        // grille width 500
    EXPECT_EQ(cherche(4, true, 1000, 499, 2000), 0);
    // Kind 4 without the flag narrows the grille to 475 for a width of 500, so 475 passes and 474
    // fails.
    EXPECT_EQ(cherche(4, false, 1000, LargeurGrilleFenlurk(500, false), 2000), 1); // 475
    EXPECT_EQ(cherche(4, false, 1000, 474, 2000), 0);
    EXPECT_EQ(cherche(4, true, 599, 1000, 2000), 0);                        // grille height 600
    ListeResultatsVolets l;
    // With insulation set, the candidate's loss is the Fenlurk law with insulation, and its
    // section is the catalogue's 20 dm2.
    RechercheDimensionsVoletFenlurk(v, 3600, 1, 5.0, 1000, 1000, true, true, 2000, 10, false, l);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_DOUBLE_EQ(l.Lignes()[0].PDC, PdcVoletFenlurk(1, true, true, 3600, 20, 600, 500));
    EXPECT_DOUBLE_EQ(l.Lignes()[0].Section, 20.0);
}

TEST(PressionRecherchesFacade, SeplukSectionsEtLimites)
{
    // Sepluk section in dm2 with 541 = 600 − 59 across and H − 59 high: 475 → 416 with −4.5, 600
    // to 820 with −4.83, and 821 upward with −5.88.
    double s = 0;
    EXPECT_FALSE(SectionSepluk(474, 600, s)); // chosen: below the rule's range the height is skipped
    ASSERT_TRUE(SectionSepluk(475, 600, s));
    EXPECT_NEAR(s, 541 * 416 / 1e4 - 4.5, 1e-12);
    ASSERT_TRUE(SectionSepluk(599, 600, s));
    EXPECT_NEAR(s, 541 * 540 / 1e4 - 4.5, 1e-12);
    ASSERT_TRUE(SectionSepluk(600, 600, s));
    EXPECT_NEAR(s, 541 * 541 / 1e4 - 4.83, 1e-12);
    ASSERT_TRUE(SectionSepluk(820, 600, s));
    EXPECT_NEAR(s, 541 * 761 / 1e4 - 4.83, 1e-12);
    ASSERT_TRUE(SectionSepluk(821, 600, s));
    EXPECT_NEAR(s, 541 * 762 / 1e4 - 5.88, 1e-12);

    // Heights 470, 600 and 990; 470 falls below the 475 limit of the section rule.
    const TVolet v = Rangee({{470, {600}, {1}, {}, {}}, {600, {600}, {1}, {}, {}}, {990, {600}, {1}, {}, {}}});
    ListeResultatsVolets l;
    RechercheDimensionsVoletSepluk(v, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, false, false, 0, 0, 0, l);
    EXPECT_EQ(TaillesDe(l), (Tailles{{600, 600}, {990, 600}}));
    ASSERT_FALSE(l.EstVide());
    EXPECT_NEAR(l.Lignes()[0].Section, 541 * 541 / 1e4 - 4.83, 1e-12); // computed, not the catalogue's 1
    // Kind 4, counter-frame, offset 0, H 990: CoteYSepluk 1040 + 80 > 1038: skipped.
    ListeResultatsVolets k;
    RechercheDimensionsVoletSepluk(v, 3600, 4, 10.0, 1000, 2000, 2000, 0, false, false, true, 0, 0, 0, k);
    EXPECT_EQ(TaillesDe(k), (Tailles{{600, 600}}));
    // Width tests: opening >= L + 80.
    ListeResultatsVolets w;
    // A width of 600 needs 600 + 80 = 680, and 679 is one millimetre short.
    RechercheDimensionsVoletSepluk(v, 3600, 0, 10.0, 1000, 679, 2000, 0, false, false, false, 0, 0, 0, w);
    EXPECT_TRUE(w.EstVide());
    // Reservation 700 high, 713 wide, clearance 10: 690 x 703, rounded down to multiples of 5: 690 x 700.
    const TVolet r = Rangee({{990, {900}, {1}, {}, {}}});
    ListeResultatsVolets res;
    // The reservation's 690 × 700 replaces the catalogue's 990 × 900 in the result.
    RechercheDimensionsVoletSepluk(r, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, true, false, 700, 713, 10, res);
    EXPECT_EQ(TaillesDe(res), (Tailles{{690, 700}}));
}

// Fenlurk panel search over three catalogue sizes, then with a reservation and with a grille.
TEST(PressionRecherchesFacade, PanneauEtReservation)
{
    const TVolet v = Rangee({{620, {620, 800}, {1, 1}, {}, {}}, {1000, {800}, {1}, {}, {}}});
    ListeResultatsVolets l;
    RechercheDimensionsVoletFenlurkPanneau(v, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, false, 0, 0, 0, l);
    ASSERT_EQ(TaillesDe(l), (Tailles{{620, 620}, {620, 800}, {1000, 800}}));
    // A section of 25 dm2 = 0.25 m2 gives 3600 / 3600 / 0.25 = 4 m/s.
    EXPECT_DOUBLE_EQ(l.Lignes()[0].Section, 25.0);
    EXPECT_DOUBLE_EQ(l.Lignes()[0].Vitesse, 4.0);
    // Reservation 800 x 1000, clearance 10: 790 x 990; clearance 12: 785 x 985.
    ListeResultatsVolets r10, r12, rPetite, rVide;
    RechercheDimensionsVoletFenlurkPanneau(v, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, true, 1000, 800, 10, r10);
    EXPECT_EQ(TaillesDe(r10), (Tailles{{990, 790}}));
    RechercheDimensionsVoletFenlurkPanneau(v, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, true, 1000, 800, 12, r12);
    // 1000 − 12 = 988 and 800 − 12 = 788, rounded down to multiples of 5: 985 × 785.
    EXPECT_EQ(TaillesDe(r12), (Tailles{{985, 785}}));
    // Chosen: a reservation not larger than its clearance gives no candidate.
    RechercheDimensionsVoletFenlurkPanneau(v, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, true, 8, 800, 10, rPetite);
    EXPECT_TRUE(rPetite.EstVide());
    // A reservation wider than every width of the table gives nothing.
    RechercheDimensionsVoletFenlurkPanneau(v, 3600, 0, 10.0, 1000, 2000, 2000, 0, false, true, 1000, 900, 10, rVide);
    EXPECT_TRUE(rVide.EstVide());
    // Kind 1: the grille needs offset + H + 73 + 10 <= 1052.
    ListeResultatsVolets g;
    // With offset 0, height 620 gives 620 + 73 + 10 = 703 ≤ 1052, while 1000 gives 1083, so that
    // row is dropped.
    RechercheDimensionsVoletFenlurkPanneau(v, 3600, 1, 10.0, 1000, 2000, 2000, 0, false, false, 0, 0, 0, g);
    EXPECT_EQ(TaillesDe(g), (Tailles{{620, 620}, {620, 800}}));
    EXPECT_DOUBLE_EQ(g.Lignes()[0].PDC, PdcVoletFenlurkPanneau(1, 3600, 620, 620));
}
