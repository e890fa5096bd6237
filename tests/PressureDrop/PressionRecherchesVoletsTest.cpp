// Catalogue size searches of the standard and Krabel ranges, on a small row
// built here: heights 400, 500, 600 with hand-picked free sections so that
// the velocities at 3600 m3/h (V = 100 / S) sit on the boundaries.
#include "PressureDrop/Engine/CalculVolets.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/LoisVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"

#include "PressionSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TVolet RangeeStandard(uint8_t vantaux = 1)
{
    TVolet v;
    v.Nombre_Vantail = vantaux;
    v.XReel = -40;
    v.YReel = -40;
    v.Cote_A_X = 60;
    v.Cote_A_Y = 60;
    v.Cote_C_X = 100;
    v.Cote_C_Y = 100;
    v.Cote_G_X = 50;
    v.Passage_Libre = {{400, {300, 400, 500}, {6, 9, 12}, {}, {}},
                       {500, {300, 400}, {8, 11}, {}, {}},
                       {600, {400}, {14}, {}, {}}};
    return v;
}

// These parameters put each filter exactly on one catalogue size: VitesseMax 12.5 on 500x300, the
// 560 duct width and the 480 depth on width 500, and HauteurMax 600 on the 600 row. The filter
// cases below move fields off these values.
TParametresRechercheVolet Etage()
{
    TParametresRechercheVolet p;
    p.HauteurMax = 600;
    p.Q = 3600;
    p.VitesseMax = 12.5;
    // One millimetre less (479) gives 549 and drops width 500, as StandardFiltres checks.
    p.ProfondeurConduit = 480; // leaf check: 480 + 30 + 50 - 10 = 550 >= L + 50
    p.LargeurConduit = 560;    // width check: 560 >= L + 60
    p.EpaisseurConduit = 30;
    p.EpaisseurVolet = 110;
    p.EpaisseurManchon = 50;
    // With ContreCadre true the width check adds Cote_A_X (60); with false it adds Cote_C_X (100),
    // as the "without counter-frame" case shows.
    p.ContreCadre = true;
    return p;
}

using PressionSupport::Tailles;
using PressionSupport::TaillesDe;

} // namespace

// Checks each bound on the size it was tuned for, then checks that a second search appends to the
// same lists.
TEST(PressionRecherches, StandardBornes)
{
    const TVolet v = RangeeStandard();
    TListesResultatsVolets r;
    ASSERT_EQ(RechercheDimensionsVolet(v, Etage(), r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V),
              TResultatRecherche::Ok);
    // 400x300 too fast (16.7 m/s); 500x300 at exactly Vmax kept; height 600 = maximum: strict, left out;
    // 400x500 exactly at the width (560 = 500 + 60) and depth (550 = 500 + 50) limits.
    EXPECT_EQ(TaillesDe(r.ResultatsVoletsStandard1V), (Tailles{{400, 400}, {400, 500}, {500, 300}, {500, 400}}));
    // A single leaf sends every size to the 1V list, so the 2V list stays empty.
    EXPECT_TRUE(r.ResultatsVoletsStandard2V.EstVide());
    // Rows come out by height, then by width, so index 2 is 500x300: section 8 gives 100 / 8 =
    // 12.5 m/s.
    const TResultats_Volets_1V &l = r.ResultatsVoletsStandard1V.Lignes()[2];
    EXPECT_DOUBLE_EQ(l.Section, 8.0);
    EXPECT_DOUBLE_EQ(l.Vitesse, 12.5);
    // The row's pressure drop equals CalculPDCVolet fed with width 300, height 500 and the Etage()
    // values; 360 and 560 are 300 + 60 and 500 + 60.
    EXPECT_DOUBLE_EQ(l.PDC, CalculPDCVolet(0, 0, -40, 300, 500, 3600, -40, 60, 50, 0, 480, 560, 30, 110, 50, 0,
                                           360, 560, false, false));
    // Guards against both sides being zero, which would make the equality above trivial.
    EXPECT_GT(l.PDC, 0.0);

    // A search appends: the previous rows stay.
    ASSERT_EQ(RechercheDimensionsVolet(v, Etage(), r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V),
              TResultatRecherche::Ok);
    // The lists are not cleared between searches, so 4 rows plus 4 more gives 8.
    EXPECT_EQ(r.ResultatsVoletsStandard1V.Count(), 8);
}

// Each case starts from Etage() or from the case before it, and lists the 1V sizes the search must
// keep.
TEST(PressionRecherches, StandardFiltres)
{
    struct Cas {
        const char *nom;
        TParametresRechercheVolet p;
        Tailles attendu;
    };
    std::vector<Cas> cas;
    auto p = Etage();
    // 8 x 0.9134 = 7.31 gives 13.7 m/s for 500x300, above 12.5; 400x400 gives 100 / (9 x 0.9134) =
    // 12.2 and stays.
    p.TypeGrille = 1; // 91.34 % of the section: 500x300 now too fast
    cas.push_back({"grille reduces the section", p, {{400, 400}, {400, 500}, {500, 400}}});
    // p still carries TypeGrille 1 here, so this case shows SansReduction cancelling the grille's
    // reduction and bringing back all four sizes.
    p.SansReduction = true;
    cas.push_back({"no reduction", p, {{400, 400}, {400, 500}, {500, 300}, {500, 400}}});
    p = Etage();
    // The height bound is strict, so 601 is the smallest whole value that admits the 600 row.
    p.HauteurMax = 601;
    cas.push_back({"601 takes height 600", p, {{400, 400}, {400, 500}, {500, 300}, {500, 400}, {600, 400}}});
    // A negative maximum admits no height at all.
    p.HauteurMax = -5;
    cas.push_back({"negative maximum", p, {}});
    p = Etage();
    // Zero flow gives zero velocity, and the search rejects it even though it is below the
    // maximum.
    p.Q = 0;
    cas.push_back({"flow 0: V = 0 rejected", p, {}});
    p = Etage();
    // The margin is taken twice from the width (ELV 300 gives 560 - 600 in LargeurUtileNegative),
    // so 1 leaves 558, less than 500 + 60, and 400x500 drops out.
    p.ELV = 1;
    cas.push_back({"side margin", p, {{400, 400}, {500, 300}, {500, 400}}});
    p = Etage();
    // 479 + 30 + 50 - 10 = 549, one under the 550 that width 500 needs.
    p.ProfondeurConduit = 479;
    cas.push_back({"leaf one mm too deep", p, {{400, 400}, {500, 300}, {500, 400}}});
    p = Etage();
    // 400x400 still fits: 560 >= 400 + 100.
    p.ContreCadre = false; // Cote_C_X = 100: 560 >= L + 100
    cas.push_back({"without counter-frame", p, {{400, 400}, {500, 300}, {500, 400}}});
    for (const Cas &c : cas) {
        TListesResultatsVolets r;
        // The return code is ignored here; only the rows matter.
        RechercheDimensionsVolet(RangeeStandard(), c.p, r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V);
        EXPECT_EQ(TaillesDe(r.ResultatsVoletsStandard1V), c.attendu) << c.nom;
        // Section keeps the catalogue value even when a grille reduced the section for the speed
        // check: the first row, 400x400, holds 9.0 in every case, and an empty list compares 9.0
        // with itself.
        EXPECT_EQ(r.ResultatsVoletsStandard1V.Count() ? r.ResultatsVoletsStandard1V.Lignes()[0].Section : 9.0, 9.0)
            << c.nom << ": the full catalogue section is recorded";
    }
}

TEST(PressionRecherches, LargeurUtileNegative)
{
    // A side margin that leaves less than nothing of the duct width rejects
    // every size, even one whose outer width (negative allowance) is smaller.
    TVolet v = RangeeStandard();
    // A negative Cote_C_X makes L + Cote_C_X negative, so the outer-width check alone would pass
    // every width; only the usable-width check can reject them.
    v.Cote_C_X = -1000;
    auto p = Etage();
    p.ContreCadre = false;
    p.ELV = 300; // 560 - 600 = -40
    TListesResultatsVolets r;
    RechercheDimensionsVolet(v, p, r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V);
    EXPECT_TRUE(r.ResultatsVoletsStandard1V.EstVide());
    // 560 - 2 x 280 = 0, which is accepted, so all four sizes come back.
    p.ELV = 280; // 0 is not negative
    RechercheDimensionsVolet(v, p, r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V);
    // r is reused, but the first search appended nothing, so the list holds only this search's
    // rows.
    EXPECT_EQ(TaillesDe(r.ResultatsVoletsStandard1V), (Tailles{{400, 400}, {400, 500}, {500, 300}, {500, 400}}));
    TListesResultatsVolets k;
    p.ELV = 300;
    // The second-family search (RechercheDimensionsVoletKrabel) applies the same rule to a
    // negative usable width.
    RechercheDimensionsVoletKrabel(v, p, k.ResultatsVoletsKrabel1V, k.ResultatsVoletsKrabel2V);
    EXPECT_TRUE(k.ResultatsVoletsKrabel1V.EstVide());
}

TEST(PressionRecherches, NombreDeVantaux)
{
    TListesResultatsVolets r;
    RechercheDimensionsVolet(RangeeStandard(2), Etage(), r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V);
    EXPECT_TRUE(r.ResultatsVoletsStandard1V.EstVide());
    EXPECT_EQ(TaillesDe(r.ResultatsVoletsStandard2V), (Tailles{{400, 400}, {400, 500}, {500, 300}, {500, 400}}));
    // Three leaves fit neither list, so nothing is kept.
    TListesResultatsVolets r3;
    RechercheDimensionsVolet(RangeeStandard(3), Etage(), r3.ResultatsVoletsStandard1V, r3.ResultatsVoletsStandard2V);
    EXPECT_TRUE(r3.ResultatsVoletsStandard1V.EstVide());
    EXPECT_TRUE(r3.ResultatsVoletsStandard2V.EstVide());
    TListesResultatsVolets r0; // no leaf count at all: nothing, and no division by zero
    RechercheDimensionsVolet(RangeeStandard(0), Etage(), r0.ResultatsVoletsStandard1V, r0.ResultatsVoletsStandard2V);
    EXPECT_TRUE(r0.ResultatsVoletsStandard1V.EstVide() && r0.ResultatsVoletsStandard2V.EstVide());
}

// A second-family row (FamilleVolet 1) with heights 450 and 550, both of section 8, so both run at
// exactly 12.5 m/s; HauteurMax 1000 admits both heights.
TEST(PressionRecherches, KrabelMoteurEtGrillesQWE)
{
    TVolet v = RangeeStandard();
    v.FamilleVolet = 1;
    v.Passage_Libre = {{450, {300}, {8}, {}, {}}, {550, {300}, {8}, {}, {}}};
    auto p = Etage();
    p.HauteurMax = 1000;
    p.OptionMoteur = true;
    TListesResultatsVolets r;
    RechercheDimensionsVoletKrabel(v, p, r.ResultatsVoletsKrabel1V, r.ResultatsVoletsKrabel2V);
    // With the motor option only 550x300 is kept. The same row without the option yields both
    // sizes (count 2 below), so the option is what drops height 450.
    EXPECT_EQ(TaillesDe(r.ResultatsVoletsKrabel1V), (Tailles{{550, 300}}));
    // The motor option adds the motor's obstacle to the second-family law.
    const double sansMoteur = CalculPDCVolet(0, 0, -40, 300, 550, 3600, -40, 60, 50, 0, 480, 560, 30, 110, 50, 0,
                                             360, 610, true, false);
    // The law without the motor uses the same arguments with the second-family flag set; the motor
    // row must cost more.
    EXPECT_GT(r.ResultatsVoletsKrabel1V.Lignes()[0].PDC, sansMoteur);

    p.OptionMoteur = false;
    // TypeGrille and SansReduction stay set for the later cases of this test.
    p.TypeGrille = 20;
    p.SansReduction = true;
    TListesResultatsVolets r20;
    RechercheDimensionsVoletKrabel(v, p, r20.ResultatsVoletsKrabel1V, r20.ResultatsVoletsKrabel2V);
    ASSERT_EQ(r20.ResultatsVoletsKrabel1V.Count(), 2);
    const double base = CalculPDCVolet(0, 0, -40, 300, 450, 3600, -40, 60, 50, 20, 480, 560, 30, 110, 50, 0, 360,
                                       510, true, false);
    // With grille 20 and one leaf, the search adds PdcSecondaireKrabel20 on 300 + 80 by 450 + 120,
    // that is 380 x 570, on top of the CalculPDCVolet base. Row 0 is the 450 size.
    EXPECT_NEAR(r20.ResultatsVoletsKrabel1V.Lignes()[0].PDC - base,
                PdcSecondaireKrabel20(300 + 80, 450 + 120, false, 3600, 0), 1e-9);
    // Two leaves: the grille term on the shutter's own size; supply: 21 on + 85.
    v.Nombre_Vantail = 2;
    p.TypeGrille = 21;
    TListesResultatsVolets r21;
    RechercheDimensionsVoletKrabel(v, p, r21.ResultatsVoletsKrabel1V, r21.ResultatsVoletsKrabel2V);
    // Two leaves send both sizes to the 2V list.
    ASSERT_EQ(r21.ResultatsVoletsKrabel2V.Count(), 2);
    const double base2 = CalculPDCVolet(0, 0, -40, 300, 450, 3600, -40, 60, 50, 21, 480, 560, 30, 110, 50, 0, 360,
                                        510, true, false);
    EXPECT_NEAR(r21.ResultatsVoletsKrabel2V.Lignes()[0].PDC - base2,
                PdcSecondaireKrabel21(300, 450, false, 3600, 0), 1e-9);
    v.Nombre_Vantail = 1;
    // TypeGrille 21 and SansReduction carry over. TypeEtage 1 is the supply case of the comment
    // above, and the base law takes 1 in the matching argument.
    p.TypeEtage = 1;
    TListesResultatsVolets rs;
    RechercheDimensionsVoletKrabel(v, p, rs.ResultatsVoletsKrabel1V, rs.ResultatsVoletsKrabel2V);
    const double baseS = CalculPDCVolet(0, 0, -40, 300, 450, 3600, -40, 60, 50, 21, 480, 560, 30, 110, 50, 1, 360,
                                        510, true, false);
    // For supply with one leaf, the term is taken on 385 x 535 with its flag set.
    EXPECT_NEAR(rs.ResultatsVoletsKrabel1V.Lignes()[0].PDC - baseS,
                PdcSecondaireKrabel21(300 + 85, 450 + 85, true, 3600, 0), 1e-9);
}

TEST(PressionRecherches, ListePleineSignalee)
{
    TVolet v = RangeeStandard();
    // A single height row that lists width 400 255 times, each with section 20 (5 m/s), so every
    // entry passes the filters.
    v.Passage_Libre = {{400, std::vector<uint32_t>(255, 400), std::vector<double>(255, 20.0), {}, {}}};
    TListesResultatsVolets r;
    // 255 searches succeed; the next one returns ListePleine and the list holds exactly Capacite
    // rows, so an overflow shows in the return code.
    for (int i = 0; i < 255; ++i)
        ASSERT_EQ(RechercheDimensionsVolet(v, Etage(), r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V),
                  TResultatRecherche::Ok);
    EXPECT_EQ(RechercheDimensionsVolet(v, Etage(), r.ResultatsVoletsStandard1V, r.ResultatsVoletsStandard2V),
              TResultatRecherche::ListePleine);
    EXPECT_EQ(r.ResultatsVoletsStandard1V.Count(), ListeResultatsVolets::Capacite);
}

TEST(PressionRecherches, CalculPDCVolet)
{
    // Air supply: 1 Pa times the grille multiplier on top of the law, whatever the flow.
    double tg = 0, tv = 0;
    // tg and tv are out-parameters that PdcVoletStandard fills alongside its return value.
    const double loi = PdcVoletStandard(-40, -40, 600, 500, 400, 3000, 400, 50, 110, 30, 2, 0, 1, false, tg, tv);
    // With grille type 1 in supply, the result is the law plus 1 x 1.5 Pa.
    EXPECT_NEAR(CalculPDCVolet(0, 2, -40, 500, 400, 3000, -40, 0, 0, 1, 400, 600, 30, 110, 50, 1, 560, 460, false,
                               false),
                loi + 1.5, 1e-9);
    // Mounting 0, sleeve 50, wall 30, shutter 110: no sleeve term (length -30).
    const double sansManchon = CalculPDCVolet(0, 0, -40, 500, 400, 3000, -40, 0, 0, 0, 400, 600, 30, 110, 50, 0,
                                              560, 460, false, false);
    PdcVoletStandard(-40, -40, 600, 500, 400, 3000, 400, 50, 110, 30, 0, 0, 0, false, tg, tv);
    const double ps = PdcVoletStandard(-40, -40, 600, 500, 400, 3000, 400, 50, 110, 30, 0, 0, 0, false, tg, tv);
    // The full result is the returned value plus both out-parameters of the same call.
    EXPECT_NEAR(sansManchon, tg + ps + tv, 1e-9);
    // Sleeve 100: the friction of a 20 mm duct of Xo x Yo.
    const double ps100 = PdcVoletStandard(-40, -40, 600, 500, 400, 3000, 400, 100, 110, 30, 0, 0, 0, false, tg, tv);
    // 100 + 30 - 110 = 20 mm. The same sum gives -30 for the 50 sleeve above, which is why that
    // case has no sleeve term.
    EXPECT_NEAR(CalculPDCVolet(0, 0, -40, 500, 400, 3000, -40, 0, 0, 0, 400, 600, 30, 110, 100, 0, 560, 460, false,
                               false),
                tg + ps100 + tv + static_cast<double>(PDCLineaireRectangulaire(3000, 460, 560, 20)), 1e-9);
    // Never negative.
    EXPECT_GE(CalculPDCVolet(0, 0, -40, 500, 400, 1, -40, 0, 0, 0, 400, 600, 30, 110, 50, 0, 560, 460, false, false),
              0.0);
}

TEST(PressionRecherches, CodesDerivesDeLEtage)
{
    // Pairs of mounting code and expected result: 0 and 1 stay, 2 and 3 swap, and 4 or more give
    // 5.
    const uint8_t montages[][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 5}, {255, 5}};
    for (const auto &m : montages)
        EXPECT_EQ(CodeMontageVolet(m[0]), m[1]) << int(m[0]);
    // -1 also gives 5.
    EXPECT_EQ(CodeMontageVolet(-1), 5);
    struct {
        bool moteur;
        int32_t feu;
        uint8_t un, deux;
    } clapets[] = {{true, 0, 4, 5}, {true, 2, 4, 5}, {false, 0, 0, 2}, {false, 1, 1, 3},
                   {false, 3, 1, 3}, {false, 4, 5, 5}, {false, -1, 5, 5}};
    // With the motor set, the result is 4 and 5 whatever the fire value. Without it, 0 gives 0/2,
    // 1 and 3 give 1/3, and 4 or -1 give 5/5.
    for (const auto &c : clapets) {
        // Preset to 99 so that an output the call leaves unwritten shows up as a mismatch.
        uint8_t un = 99, deux = 99;
        CodesClapetVolet(c.moteur, c.feu, un, deux);
        EXPECT_EQ(un, c.un) << c.feu;
        EXPECT_EQ(deux, c.deux) << c.feu;
    }
}
