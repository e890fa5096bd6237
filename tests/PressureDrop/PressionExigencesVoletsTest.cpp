// Sizing rules around the shutter searches and the bounded result lists.
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <gtest/gtest.h>

#include <limits>

// HauteurMaxVolet takes the room height and a second value. A second value of 1801 gives 0, while
// 1800 gives a negative height, so the switch lies between the two. Each other expected value is
// written as H minus the amount the function takes off.
TEST(PressionExigences, HauteurMaxVolet)
{
    EXPECT_EQ(HauteurMaxVolet(2700, 0), 900);
    EXPECT_EQ(HauteurMaxVolet(3000, 0), 1000);
    EXPECT_EQ(HauteurMaxVolet(2500, 1801), 0);
    EXPECT_EQ(HauteurMaxVolet(2500, 1800), 2500 - 3600);  // a room too low: negative, as it is
    EXPECT_EQ(HauteurMaxVolet(3300, 300), 3300 - 2100);   // t = 2000 < 2100
    EXPECT_EQ(HauteurMaxVolet(3903, 0), 3903 - 2602);     // 2/3 x 3903 = 2602
    EXPECT_EQ(HauteurMaxVolet(100, 200), 100 - 2000);     // H < d: t = 0
    // 2/3 x 2703.75 is not reached by integers; halves to even: 2/3 x 3 = 2.
    EXPECT_EQ(HauteurMaxVolet(3, 0), 3 - 1800);
}

// Each row sits on or next to a boundary: 549 and 550, 399 and 400, 550 and 551. Zero sizes and
// three leaves both give true.
TEST(PressionExigences, MotorisationPossible)
{
    struct Cas {
        uint32_t X, Y;
        int vantaux;
        bool attendu;
    } cas[] = {
        {300, 450, 1, false}, {300, 550, 1, true},  {500, 500, 2, false}, {500, 600, 2, true},
        {250, 400, 1, false}, {400, 350, 1, false}, {0, 0, 1, true},      {300, 0, 2, true},
        {300, 400, 1, false}, {300, 549, 1, false}, {300, 399, 1, true},  {450, 600, 2, false},
        {551, 400, 2, true},  {550, 551, 2, true},  {550, 550, 2, false}, {400, 400, 3, true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(MotorisationPossible(c.X, c.Y, c.vantaux), c.attendu) << c.X << "x" << c.Y << " " << c.vantaux;
}

// ArrondiMultiple5 goes up to the next multiple of 5, also for negatives: -3 gives 0 and -7 gives
// -5. At the int32 maximum it yields 2147483645, the multiple just below, so the result stays in
// range. Arrondir rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
TEST(PressionExigences, Arrondis)
{
    EXPECT_EQ(ArrondiMultiple5(1000), 1000);
    EXPECT_EQ(ArrondiMultiple5(1001), 1005);
    EXPECT_EQ(ArrondiMultiple5(-3), 0);
    EXPECT_EQ(ArrondiMultiple5(-7), -5);
    EXPECT_EQ(ArrondiMultiple5(std::numeric_limits<int32_t>::max()), 2147483645);
    EXPECT_DOUBLE_EQ(Arrondir(2, 1.005L), 1.0); // 100.5 to even
    EXPECT_DOUBLE_EQ(Arrondir(0, 2.5L), 2.0);
    EXPECT_DOUBLE_EQ(Arrondir(0, 3.5L), 4.0);
}

// For the same input of 20, each range takes a different amount off: 88, 60, 100 and 30 in turn.
// The int32 minimum comes back unchanged rather than wrapping around.
TEST(PressionExigences, LimitesParGamme)
{
    EXPECT_EQ(HauteurMaxVoletBrodimexa(1000, 20), 912);
    EXPECT_EQ(HauteurMaxVoletFenlurk(1000, 20), 940);
    EXPECT_EQ(HauteurMaxVoletSepluk(1038, 20), 938);
    EXPECT_EQ(HauteurMaxVoletFenlurkPanneau(1052, 20), 1022);
    EXPECT_EQ(HauteurMaxVoletBrodimexa(std::numeric_limits<int32_t>::min(), 20), std::numeric_limits<int32_t>::min());
}

// Each pair shows a with/without variant of the same input. The QZH grille sizes 500, 501 and 504
// all give 505.
TEST(PressionExigences, CotesDeDessinEtGrilles)
{
    struct Cas {
        const char *nom;
        int32_t obtenu, attendu;
    } cas[] = {
        {"CoteYFenlurk avec", CoteYFenlurk(600, true), 650},
        {"CoteYFenlurk sans", CoteYFenlurk(600, false), 605},
        {"CoteYSepluk avec", CoteYSepluk(990, true), 1040},
        {"CoteXFenlurk sans", CoteXFenlurk(500, false), 505},
        {"CoteXFenlurkPanneau", CoteXFenlurkPanneau(500), 500},
        {"HauteurGrilleFenlurk avec", HauteurGrilleFenlurk(610, true), 625},
        {"HauteurGrilleFenlurk sans", HauteurGrilleFenlurk(610, false), 575},
        {"LargeurGrilleFenlurk avec 600", LargeurGrilleFenlurk(600, true), 600},
        {"LargeurGrilleFenlurk sans 30", LargeurGrilleFenlurk(30, false), 0},
        {"HauteurGrilleSepluk avec", HauteurGrilleSepluk(610, true), 625},
        {"HauteurGrilleSepluk sans", HauteurGrilleSepluk(610, false), 575},
        {"LargeurGrilleSepluk sans 620", LargeurGrilleSepluk(620, false), 575},
        {"HauteurGrilleFenlurkPanneau", HauteurGrilleFenlurkPanneau(610), 575},
        {"LargeurGrilleFenlurkPanneau", LargeurGrilleFenlurkPanneau(600), 550},
        {"HauteurGrilleQZH 500", HauteurGrilleQZH(500), 505},
        {"HauteurGrilleQZH 501", HauteurGrilleQZH(501), 505},
        {"LargeurGrilleQZH 504", LargeurGrilleQZH(504), 505},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
}

// Lines are indexed from 0, so both Capacite and -1 fall outside the list and return null. Adding
// to a full list returns false and leaves Count at Capacite.
TEST(PressionExigences, ListesBornees)
{
    TListesResultatsVolets listes;
    TResultats_Volets_1V ligne{600, 400, 20.5, 12.3, 4.1};
    for (int i = 0; i < ListeResultatsVolets::Capacite; ++i)
        ASSERT_TRUE(listes.ResultatsVoletsTunnel.Ajoute(ligne));
    EXPECT_FALSE(listes.ResultatsVoletsTunnel.Ajoute(ligne));
    EXPECT_EQ(listes.ResultatsVoletsTunnel.Count(), ListeResultatsVolets::Capacite);
    EXPECT_EQ(listes.ResultatsVoletsTunnel.Ligne(ListeResultatsVolets::Capacite), nullptr);
    EXPECT_EQ(listes.ResultatsVoletsTunnel.Ligne(-1), nullptr);

    // LibererResultatsVolets empties the six lists and leaves standard and Krabel.
    Lst_Resultats_Volets_1V *toutes[] = {
        &listes.ResultatsVoletsStandard1V, &listes.ResultatsVoletsStandard2V, &listes.ResultatsVoletsKrabel1V,
        &listes.ResultatsVoletsKrabel2V,   &listes.ResultatsVoletsPlafond,    &listes.ResultatsVoletsBrodimexa,
        &listes.ResultatsVoletsFenlurk,    &listes.ResultatsVoletsSepluk,     &listes.ResultatsVoletsFenlurkPanneau};
    for (auto *l : toutes)
        ASSERT_TRUE(l->Ajoute(ligne));
    LibererResultatsVolets(listes);
    EXPECT_EQ(listes.ResultatsVoletsStandard1V.Count(), 1);
    EXPECT_EQ(listes.ResultatsVoletsStandard2V.Count(), 1);
    EXPECT_EQ(listes.ResultatsVoletsKrabel1V.Count(), 1);
    EXPECT_EQ(listes.ResultatsVoletsKrabel2V.Count(), 1);
    for (auto *l : {&listes.ResultatsVoletsTunnel, &listes.ResultatsVoletsPlafond, &listes.ResultatsVoletsBrodimexa,
                    &listes.ResultatsVoletsFenlurk, &listes.ResultatsVoletsSepluk,
                    &listes.ResultatsVoletsFenlurkPanneau})
        EXPECT_TRUE(l->EstVide());
}

namespace {
// Every overhang field gets its own value, so each expected height below shows which field was
// used. The two QZH values are fractional to exercise the rounding.
TVolet VoletTest()
{
    TVolet v;
    v.XReel = -40;
    v.YReel = -35;
    v.Cote_C_X = 120;
    v.Cote_E_Y = 90;
    v.Const_Y_Haut = 30;
    v.Const_Y_Bas = 20;
    v.QWA_Haute = 11;
    v.QWA_Basse = 12;
    v.QWA_007_Haute = 13;
    v.QWA_007_Basse = 14;
    v.QZH_Haute = 15.4;
    v.QZH_Basse = 16.6;
    v.QWE_CadreApparent_DebordVoletHaut = 17;
    v.QWE_CadreApparent_DebordVoletBas = 18;
    v.QWE_Lisere_DebordVoletHaut = 19;
    v.QWE_Lisere_DebordVoletBas = 21;
    return v;
}
} // namespace

// In extraction, position 0 pairs with Const_Y_Bas (90 - 20 = 70) and position 1 with Const_Y_Haut
// (90 - 30 = 60). Every result then goes up to a multiple of 5; for QZH in supply, 998.4 first
// drops to 998. With grille 19, option 50 takes a further 25 off (917 to 892). An unknown grille,
// position 2 or floor type 2 only rounds H, so 1001 gives 1005.
TEST(PressionExigences, HauteurVoletSelonGrille)
{
    const TVolet v = VoletTest();
    struct Cas {
        const char *nom;
        int32_t H;
        uint8_t position, grille, typeEtage;
        bool option50;
        int32_t attendu;
    } cas[] = {
        // extraction: H - (Cote_E_Y - C) - overhang
        {"no grille, pos 0", 1000, 0, 0, 0, false, 930},            // 1000 - 70
        {"no grille, pos 1", 1000, 1, 0, 0, false, 940},            // 1000 - 60
        {"QWA pos 0 (upper)", 1000, 0, 1, 0, false, 920},           // 930 - 11 = 919 -> 920
        {"QWA pos 1 (lower)", 1000, 1, 2, 0, false, 930},           // 940 - 12 = 928 -> 930
        {"QZH pos 0", 1000, 0, 3, 0, false, 915},                   // 930 - 15.4 = 914.6 -> 915
        {"QWA 007 pos 0", 1000, 0, 4, 0, false, 920},               // 917 -> 920
        {"QWA 007 pos 0, option 50", 1000, 0, 19, 0, true, 895},    // 892 -> 895
        {"QWA option 50 ignored", 1000, 0, 1, 0, true, 920},
        {"QWE frame pos 1", 1000, 1, 20, 0, false, 925},            // 940 - 18 = 922 -> 925
        {"QWE edging pos 0", 1000, 0, 21, 0, false, 915},           // 930 - 19 = 911 -> 915
        {"without overhang 5", 1000, 0, 5, 0, false, 930},
        {"without overhang 18", 1000, 1, 18, 0, false, 940},
        // supply: H - YReel - C - overhang (position 0 loses the lower one)
        {"supply QWA pos 0", 1000, 0, 1, 1, false, 1005},           // 1000 + 35 - 20 - 12 = 1003 -> 1005
        {"supply QWA pos 1", 1000, 1, 1, 1, false, 995},            // 1000 + 35 - 30 - 11 = 994 -> 995
        {"supply QZH pos 0", 1000, 0, 3, 1, false, 1000},           // 1015 - 16.6 = 998.4 -> 998 -> 1000
        {"unknown grille", 1001, 0, 7, 0, false, 1005},
        {"position 2", 1001, 2, 1, 0, false, 1005},
        {"floor type 2", 1001, 0, 1, 2, false, 1005},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(HauteurVoletSelonGrille(c.H, c.position, c.grille, v, c.typeEtage, c.option50), c.attendu) << c.nom;
}

// Position 0 gives 1040, that is 1000 - XReel. Positions 3 for Brodimexa and 2 for Fenlurk return
// the width unchanged; positions 1 and 4 give different amounts for each range.
TEST(PressionExigences, LargeursMaxParGamme)
{
    const TVolet v = VoletTest();
    EXPECT_EQ(LargeurMaxVoletBrodimexa(1000, 0, v), 1040);
    EXPECT_EQ(LargeurMaxVoletBrodimexa(1000, 1, v), 789);
    EXPECT_EQ(LargeurMaxVoletBrodimexa(1000, 4, v), 880);
    EXPECT_EQ(LargeurMaxVoletBrodimexa(1000, 3, v), 1000);
    EXPECT_EQ(LargeurMaxVoletFenlurk(1000, 0, v), 1040);
    EXPECT_EQ(LargeurMaxVoletFenlurk(1000, 1, v), 865);
    EXPECT_EQ(LargeurMaxVoletFenlurk(1000, 4, v), 810);
    EXPECT_EQ(LargeurMaxVoletFenlurk(1000, 2, v), 1000);
}

// Argument order matters: 500 x 520 is flagged for Brodimexa but 520 x 500 is not. For Sepluk, 600
// x 725 is flagged while 600 x 700 is not.
TEST(PressionExigences, DimensionsSignalees)
{
    struct Cas {
        int32_t X, Y;
        bool brodimexa, sepluk;
    };
    const Cas cas[] = {
        {500, 520, true, false},  {750, 720, true, false},   {800, 620, true, false},
        {520, 500, false, false}, {600, 600, false, true},   {600, 725, false, true},
        {600, 700, false, false}, {475, 1350, false, true},  {475, 500, false, false},
        {500, 475, false, false}, {350, 475, false, false},  {1475, 475, false, false},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(DimensionSignaleeBrodimexa(c.X, c.Y), c.brodimexa) << c.X << " x " << c.Y;
        EXPECT_EQ(DimensionSignaleeSepluk(c.X, c.Y), c.sepluk) << c.X << " x " << c.Y;
    }
}
