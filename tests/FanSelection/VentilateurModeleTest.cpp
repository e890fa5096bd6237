// The catalogue fan as a model: product-family predicates, point lists,
// deep copies, curve preparation, efficiency and the catalogue lookups.
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

#include <gtest/gtest.h>

using namespace VentilateurFixtures;

namespace {
using Predicat = bool (TBaseVentilateur::*)() const;

// Everything but Abrege stays at its default, so a result here follows from the abbreviation text
// alone.
bool teste(const char *abrege, Predicat predicat)
{
    TBaseVentilateur v;
    v.Abrege = QLatin1String(abrege);
    return (v.*predicat)();
}
} // namespace

TEST(VentilateurModele, ProductFamilyPredicates)
{
    using V = TBaseVentilateur;
    // nom only labels the failure message; the test runs predicat on a fan named abrege.
    struct Cas {
        const char *abrege;
        Predicat predicat;
        const char *nom;
        bool attendu;
    } const cas[] = {
        {"WistoreLAG_R_EL_500_4P", &V::isWistorelagREL, "isWistorelagREL", true},
        {"WistoreLAG_R_EL_500_4P", &V::isWistorelagR, "isWistorelagR", false},
        {"WistoreLAG_R2V_EL_500", &V::isWistorelagREL, "isWistorelagREL (2V)", true},
        {"WistoreLAG_R_400_4P", &V::isWistorelagR, "isWistorelagR", true},
        {"WistoreLAG_R2V_400", &V::isWistorelagR, "isWistorelagR (2V)", true},
        {"WISTORELAG_R_400", &V::isWistorelagR, "isWistorelagR is case-sensitive", false},
        {"WistoreLAG_TA_400_4_A_1V", &V::isWistorelagTA_TR, "isWistorelagTA_TR", true},
        {"WistoreLAG_TR_400_4_A_1V", &V::isWistorelagT, "isWistorelagT", true},
        {"WistoreLAG_R_400_4P", &V::isWistorelagTA_TR, "isWistorelagTA_TR", false},
        {"WistoreLAG_R_400_4P", &V::isWistorelag, "isWistorelag", true},
        {"GURBIXF400_500_1V", &V::isGurbixF400, "isGurbixF400", true},
        {"GURBIXF400_500_1V", &V::isGurbix, "isGurbix", true},
        {"GURBIX_500_1V", &V::isGurbixF400, "isGurbixF400", false},
        {"MORBULI_5000_STD", &V::isMorbuliStandard, "isMorbuliStandard", true},
        {"MORBULI_5000_STD_X", &V::isMorbuliStandard, "isMorbuliStandard is whole-text", false},
        {"MORBULI_700_C4_STD_2", &V::isMorbuliC4Standard, "isMorbuliC4Standard", true},
        {"MORBULI_300_C4_STD_TERTIAIRE", &V::isMorbuliC4StandardTertiaire, "isMorbuliC4StandardTertiaire", true},
        {"MORBULI_COMPACT_400", &V::IsCompact, "IsCompact", true},
        {"PLEKUN_STD_2", &V::IsPlekunstandard, "IsPlekunstandard", true},
        {"PLEKUN_STD_2", &V::isPlekunZv, "isPlekunZv", false},
        {"PLEKUN_ECO_2", &V::isPlekunZv, "isPlekunZv", true},
        {"PLEKUN_ECO_2", &V::isPlekun, "isPlekun", true},
        {"QAF500", &V::IsQAF500, "IsQAF500", true},
        {"QAF500", &V::IsQAF600, "IsQAF600", false},
        {"WUXENZIFA", &V::isZifa, "isZifa", true},
        {"WUXENZIFA_2", &V::isZifa, "isZifa is whole-text", false},
        {"GOBRADUNE_TOP_300_PREMIUM_AUTO", &V::isGobraduneTop300PremiumNonERV, "isGobraduneTop300", true},
        {"VC_300", &V::isVC, "isVC", true},
        {"MUKA_300", &V::isMuka, "isMuka", true},
        {"ZEFO_300", &V::isZefo, "isZefo", true},
        // The number of a Morbuli abbreviation leaves out the 4 of "C4".
        {"MORBULI_C4_3000", &V::IsMorbuliSmall, "IsMorbuliSmall 3000", true},
        {"MORBULI_C4_4000", &V::IsMorbuliSmall, "IsMorbuliSmall 4000", false},
        {"MORBULI_3999", &V::IsMorbuliSmall, "IsMorbuliSmall 3999", true},
        {"ZUD_C4_3000", &V::IsMorbuliSmall, "IsMorbuliSmall outside the range", false},
    };
    // Each row is checked on its own fan, and a failure prints the predicate label and the
    // abbreviation, so one bad row does not hide the others.
    for (const Cas &c : cas)
        EXPECT_EQ(teste(c.abrege, c.predicat), c.attendu) << c.nom << " on " << c.abrege;
}

TEST(VentilateurModele, MotorPredicatesByMethod)
{
    using V = TBaseVentilateur;
    // The order of this array fixes the character positions in each expected string below.
    const Predicat predicats[] = {&V::isMoteurRPM,     &V::isMOteurVitesseVariable, &V::isMoteurVitesseFixe,
                                  &V::isMoteurDesenfumage1V, &V::isMoteurDesenfumage2V, &V::isMOteurZV,
                                  &V::isMOteurOldZV,   &V::isMOteurZVPlus,          &V::IsCourbeMontante};
    // One line per method: the predicates above in order (1 true).
    const char *attendus[14] = {"000000000", "101000000", "110000000", "110001000", "110000011",
                                "010001100", "010000111", "001000000", "010000000", "000100000",
                                "000010000", "010001000", "010000011", "000000000"};
    // Method 1 expects "101000000": isMoteurRPM and isMoteurVitesseFixe are true, all the others
    // false. Method 5, "010001100", expects variable speed, ZV and old ZV.
    for (int methode = 0; methode <= 13; ++methode) {
        // A fresh fan for each method, so no earlier method's state carries over.
        TBaseVentilateur v;
        v.SFMethodeDeCalcul = static_cast<uint8_t>(methode);
        QString obtenu;
        for (Predicat p : predicats)
            obtenu += (v.*p)() ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(obtenu, QLatin1String(attendus[methode])) << "method " << methode;
    }
    EXPECT_EQ(SFMethodeDeCalculFromString(QStringLiteral("2V_DESENFUMAGE")), 10);
    // The lookup is case-sensitive: the lower-case spelling falls back to 0.
    EXPECT_EQ(SFMethodeDeCalculFromString(QStringLiteral("2v_desenfumage")), 0);
    EXPECT_EQ(ModeleBoitierFromString(QStringLiteral("TOURELLEH")), 7);
    EXPECT_EQ(TailleBoitierFromString(QStringLiteral("COURT")), 2);
    EXPECT_EQ(TypeEntrainementFromString(QStringLiteral("ROUE_ACTION")), 3);
    EXPECT_EQ(CategorieFromString(QStringLiteral("ZVPLUS")), 3);
}

TEST(VentilateurModele, PointListValues)
{
    // Each point is {X, value, rpm}; the last one has rpm −1.
    const TListeCoefDroite points{{1000, 500, 1400}, {2000, 300, 1450}, {3000, 100, -1}};
    struct Cas {
        double q, valeur;
        int rpm;
    } const cas[] = {
        {1000, 500, 1400}, {1500, 400, 1425}, {2000, 300, 1450}, // an inner X takes the segment ending there
        {2500, 200, -1},   {3000, 100, -1},   {999, 0, -1},      {3001, 0, -1},
    };
    // 1500 lies halfway along 1000–2000, so the value is (500 + 300)/2 = 400 and the rpm (1400 +
    // 1450)/2 = 1425. At 2500 the segment 2000–3000 gives 200, but rpm −1. Flows outside 1000–3000
    // give 0 and −1.
    for (const Cas &c : cas) {
        EXPECT_DOUBLE_EQ(TCourbe::GetPointCoefs(points, c.q), c.valeur) << c.q;
        EXPECT_EQ(TCourbe::GetPointCoefRPMs(points, c.q), c.rpm) << c.q;
    }
    // A single point yields 0 even at its own X, since there is no segment to read.
    EXPECT_EQ(TCourbe::GetPointCoefs({{1000, 500, -1}}, 1000), 0);
    // Two points at one flow do not divide by zero.
    EXPECT_DOUBLE_EQ(TCourbe::GetPointCoefs({{1000, 500, -1}, {1000, 400, -1}}, 1000), 400);
    TListeCoefDroite desordre{{3, 1, -1}, {1, 2, -1}, {2, 3, -1}};
    // Sorts in place by ascending X; only the two ends are checked.
    TrierCoefsDroiteParXCroissant(desordre);
    EXPECT_EQ(desordre[0].X, 1);
    EXPECT_EQ(desordre[2].X, 3);
}

TEST(VentilateurModele, AssignMakesADeepCopyWithoutTheWorkFields)
{
    // tourelle2V gives two curves, with a0 600 and 294.
    auto source = tourelle2V();
    // The fields set from here on fall into two groups: those Assign must carry over and those it
    // must leave at a fresh fan's values.
    source->MessageFinDeVie = QStringLiteral("Fin de série");
    source->CodeOctaABaffle = 7;
    source->CurrentFiltre = QStringLiteral("F7");
    source->CurrentTypeVentilateur = 1;
    source->PuissanceMoyenneSoufDF = 5;
    source->Lc_EstPasseDansMoteur = source->Lc_APasseLeFiltreGeneral = source->Lc_TestCourbeOk = true;
    source->Lc_IsPlageFctBouche = source->IsSelected = true;
    source->PointConsoMaxExt = 2500;
    source->PointPressionSurCourbeGv_AQmax = 345;
    source->ReglageOuvertureVolet = 72;
    source->Filtres.push_back({QStringLiteral("F7"), {10, 0.01, 0, 0, 0, 0}});
    source->Countries[3].Marches[2].IsValide = true;
    TAcoustiqueCourbe mesure;
    mesure.Debit = 2000;
    mesure.Lc_Q = 99;
    mesure.NivBruits.emplace_back(125, 80);
    mesure.NivBruits.back().LC_lw = 77;
    source->BruitConduitAspirationIsole.Valide = true;
    // One operating point at 1450 holding one measurement, with a work value (Lc_Q) and a measured
    // level (ValdB 80, LC_lw 77).
    source->BruitConduitAspirationIsole.pointFcts.push_back({1450, {mesure}});
    source->CourbeMontante.Points[2] = {500, 175};
    source->Lc_NuagePoints.push_back({1, 2, true});

    TBaseVentilateur copie;
    copie.Assign(source.get());
    EXPECT_EQ(copie.Abrege, source->Abrege);
    ASSERT_EQ(copie.Courbes.size(), 2u);
    EXPECT_EQ(copie.Courbes[1].CourbeDebitPression.CoefCourbe.a0, 294);
    // The copy's loaded-curve list is empty; only the working curves are checked as copied.
    EXPECT_TRUE(copie.CourbeSources.empty());
    EXPECT_EQ(copie.PointConsoMaxExt, 2500);
    EXPECT_EQ(copie.PointPressionSurCourbeGv_AQmax, 345);
    EXPECT_EQ(copie.ReglageOuvertureVolet, 72);
    EXPECT_TRUE(copie.IsSelected);
    ASSERT_NE(copie.GetFiltreByAbg(QStringLiteral("F7")), nullptr);
    EXPECT_TRUE(copie.Countries[3].Marches[2].IsValide);
    EXPECT_EQ(copie.CourbeMontante.Points[2].Y, 175);
    EXPECT_EQ(copie.Lc_NuagePoints.size(), 1u);
    // Left out of the copy.
    EXPECT_TRUE(copie.MessageFinDeVie.isEmpty());
    EXPECT_EQ(copie.CodeOctaABaffle, 0);
    EXPECT_TRUE(copie.CurrentFiltre.isEmpty());
    EXPECT_EQ(copie.CurrentTypeVentilateur, -1);
    EXPECT_EQ(copie.PuissanceMoyenneSoufDF, 0);
    EXPECT_FALSE(copie.Lc_EstPasseDansMoteur || copie.Lc_APasseLeFiltreGeneral || copie.Lc_TestCourbeOk
                 || copie.Lc_IsPlageFctBouche);
    // Acoustics: the measurements, not the work values.
    const TAcoustiqueCourbe &c = copie.BruitConduitAspirationIsole.pointFcts.at(0).Courbes.at(0);
    EXPECT_TRUE(copie.BruitConduitAspirationIsole.Valide);
    EXPECT_EQ(c.Debit, 2000);
    // Debit and ValdB are copied, but the work values Lc_Q and LC_lw are back at 0 in the copy.
    EXPECT_EQ(c.Lc_Q, 0);
    EXPECT_EQ(c.NivBruits.at(0).ValdB, 80);
    EXPECT_EQ(c.NivBruits.at(0).LC_lw, 0);
    // The copy is independent of its source.
    source->Courbes[0].CourbeDebitPression.CoefCourbe.a0 = 1;
    EXPECT_EQ(copie.Courbes[0].CourbeDebitPression.CoefCourbe.a0, 600);
    // Assign with a null pointer is expected to leave the target as it was, so Abrege stays the
    // fixture name.
    copie.Assign(nullptr);
    EXPECT_EQ(copie.Abrege, QStringLiteral("GURBIX_TEST_2V"));
}

// The searches' one-step copy gives what a fresh fan given Assign gives:
// the fields a copy leaves out at a fresh fan's values, not the source's.
TEST(VentilateurModele, CopieDeIsAFreshFanGivenAssign)
{
    auto source = tourelle2V();
    // Fills CourbeSources so that the size comparison below compares a non-empty list.
    source->AssignCourbeSourcesFromCourbes();
    // Every field a copy leaves out set away from a fresh fan's value.
    TBaseVentilateur &s = *source;
    // Chained assignments put one value into several fields at once.
    s.MessageFinDeVie = s.CurrentFiltre = QStringLiteral("F9");
    s.CodeOctaABaffle = s.CurrentTypeVentilateur = 2;
    s.PuissanceMoyenneSoufDF = s.ListeResultatQuobrin.coeffAParabole = s.PointConsoMaxExt = 3;
    s.Lc_EstPasseDansMoteur = s.Lc_APasseLeFiltreGeneral = s.Lc_TestCourbeOk = s.Lc_IsPlageFctBouche = true;
    s.IsSelected = true;

    TBaseVentilateur attendu;
    attendu.Assign(source.get());
    // Compared with attendu field by field rather than against fixed values, so the test holds
    // whatever Assign keeps or drops.
    const std::unique_ptr<TBaseVentilateur> copie = TBaseVentilateur::CopieDe(*source);
    EXPECT_EQ(copie->Abrege, attendu.Abrege);
    EXPECT_EQ(copie->PointConsoMaxExt, attendu.PointConsoMaxExt);
    EXPECT_EQ(copie->IsSelected, attendu.IsSelected);
    ASSERT_EQ(copie->Courbes.size(), attendu.Courbes.size());
    EXPECT_EQ(copie->Courbes[1].CourbeDebitPression.CoefCourbe.a0, attendu.Courbes[1].CourbeDebitPression.CoefCourbe.a0);
    EXPECT_EQ(copie->CourbeSources.size(), attendu.CourbeSources.size());
    EXPECT_EQ(copie->MessageFinDeVie, attendu.MessageFinDeVie);
    EXPECT_EQ(copie->CodeOctaABaffle, attendu.CodeOctaABaffle);
    EXPECT_EQ(copie->CurrentFiltre, attendu.CurrentFiltre);
    EXPECT_EQ(copie->CurrentTypeVentilateur, attendu.CurrentTypeVentilateur);
    EXPECT_EQ(copie->PuissanceMoyenneSoufDF, attendu.PuissanceMoyenneSoufDF);
    EXPECT_EQ(copie->Lc_EstPasseDansMoteur, attendu.Lc_EstPasseDansMoteur);
    EXPECT_EQ(copie->Lc_APasseLeFiltreGeneral, attendu.Lc_APasseLeFiltreGeneral);
    EXPECT_EQ(copie->Lc_TestCourbeOk, attendu.Lc_TestCourbeOk);
    EXPECT_EQ(copie->Lc_IsPlageFctBouche, attendu.Lc_IsPlageFctBouche);
    EXPECT_EQ(copie->ListeResultatQuobrin.coeffAParabole, attendu.ListeResultatQuobrin.coeffAParabole);
}

// Curves and spectra are shared between a fan, its copies and its loaded
// curves: a change on any side stays on that side.
TEST(VentilateurModele, SharedCurvesAndSpectraChangeOnlyWhereWritten)
{
    auto source = tourelle2V();
    source->AssignCourbeSourcesFromCourbes();
    TAcoustiqueCourbe mesure;
    mesure.Debit = 2000;
    mesure.NivBruits.emplace_back(125, 80);
    source->BruitConduitAspirationIsole.pointFcts.push_back({1450, {mesure}});

    TBaseVentilateur copie;
    copie.Assign(source.get());
    // Right after Assign, both curve lists and both spectrum lists report shared storage.
    EXPECT_TRUE(copie.Courbes.partageAvec(source->Courbes));
    EXPECT_TRUE(copie.BruitConduitAspirationIsole.pointFcts.partageAvec(source->BruitConduitAspirationIsole.pointFcts));
    copie.Courbes[0].CourbeDebitPression.CoefCourbe.a0 = 1;
    copie.BruitConduitAspirationIsole.pointFcts[0].Courbes[0].Lc_Q = 5;
    // Writes through the copy did not reach the source: sharing lasts only until one side is
    // written.
    EXPECT_EQ(source->Courbes[0].CourbeDebitPression.CoefCourbe.a0, 600);
    EXPECT_EQ(source->BruitConduitAspirationIsole.pointFcts[0].Courbes[0].Lc_Q, 0);

    // The working curves reset from the loaded ones, then corrected alone.
    source->AssignCourbesFromCourbeSources();
    // Resetting the working curves from the loaded ones makes them share storage again.
    EXPECT_TRUE(source->Courbes.partageAvec(source->CourbeSources));
    source->Courbes[1].CourbeDebitPression.CoefCourbe.a0 = 2;
    // The write to Courbes[1] leaves the loaded curve at 294.
    EXPECT_EQ(source->CourbeSources[1].CourbeDebitPression.CoefCourbe.a0, 294);

    // Spectra holding work values are not shared: the copy starts from zero.
    TBaseVentilateur seconde;
    // copie's spectrum now holds Lc_Q 5, a work value, so this Assign builds its own list instead
    // of sharing it; the new fan reads 0 and copie keeps 5.
    seconde.Assign(&copie);
    EXPECT_FALSE(seconde.BruitConduitAspirationIsole.pointFcts.partageAvec(copie.BruitConduitAspirationIsole.pointFcts));
    EXPECT_EQ(seconde.BruitConduitAspirationIsole.pointFcts.at(0).Courbes.at(0).Lc_Q, 0);
    EXPECT_EQ(copie.BruitConduitAspirationIsole.pointFcts.at(0).Courbes.at(0).Lc_Q, 5);
}

TEST(VentilateurModele, InitIndicateursResetsOnlyTheResults)
{
    auto v = tourelle1V();
    // Chained assignment sets four result fields to 3.
    v->RatioExt = v->PointPressionMaxExt = v->PointConsoMinSouf_A_Qmin = v->PuissanceMoyenne = 3;
    v->RPMSouf_A_Qmax = 1400;
    v->IndiceCourbeInfPourConsoSouf = 2;
    v->PointPressionSurCourbeGv_AQmax = 3;
    v->InitIndicateurs();
    EXPECT_EQ(v->RatioExt + v->PointPressionMaxExt + v->PointConsoMinSouf_A_Qmin + v->PuissanceMoyenne, 0);
    EXPECT_EQ(v->RPMSouf_A_Qmax, 0);
    // The curve index resets to −1, not 0, and PointPressionSurCourbeGv_AQmax keeps its 3 because
    // InitIndicateurs does not touch it.
    EXPECT_EQ(v->IndiceCourbeInfPourConsoSouf, -1);
    EXPECT_EQ(v->PointPressionSurCourbeGv_AQmax, 3);
}

TEST(VentilateurModele, UpdateCourbesAddsTheSpeedCurvesOfTheSpeedLawMethods)
{
    TBaseVentilateur v;
    // From the one curve given, this method is expected to produce three curves at
    // ReglageCourbeMax, ReglageIntermediaire and ReglageCourbeMin (1450, 1100, 800). Each keeps
    // the 200–5000 flow range on both pressure and power, and each is labelled "<speed> tr/mn".
    v.SFMethodeDeCalcul = kMorbuli3Vitesses;
    v.ReglageCourbeMax = 1450;
    v.ReglageIntermediaire = 1100;
    v.ReglageCourbeMin = 800;
    v.Courbes.push_back(courbe(200, 5000, {500, 0, -1e-5, 0, 0, 0}, {300, 0.05, 0, 0, 0, 0}));
    v.UpdateCourbes();
    ASSERT_EQ(v.Courbes.size(), 3u);
    const int vitesses[] = {1450, 1100, 800};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v.Courbes[i].TRMN, vitesses[i]);
        EXPECT_EQ(v.Courbes[i].CourbeDebitPression.DebitMin, 200);
        EXPECT_EQ(v.Courbes[i].CourbeDebitPression.DebitMax, 5000);
        EXPECT_EQ(v.Courbes[i].CourbeDebitConso.DebitMax, 5000);
    }
    EXPECT_EQ(v.Courbes[1].CourbeDebitPression.Libelle, QStringLiteral("1100 tr/mn"));
    // UpdateCourbes also leaves three loaded curves.
    EXPECT_EQ(v.CourbeSources.size(), 3u);

    // Methods 2 to 4 add the lowest speed to a single curve; method 7 names
    // three curves by speed.
    TBaseVentilateur zv;
    zv.SFMethodeDeCalcul = kMorbuliZV;
    zv.ReglageCourbeMax = 1400;
    zv.ReglageCourbeMin = 500;
    zv.Courbes.push_back(courbe(200, 5000, {500, 0, -1e-5, 0, 0, 0}, {}));
    // Called directly rather than through UpdateCourbes; it appends one curve at ReglageCourbeMin
    // (500) after the single given curve.
    zv.AjouteCourbesVirtuelles();
    ASSERT_EQ(zv.Courbes.size(), 2u);
    EXPECT_EQ(zv.Courbes[1].TRMN, 500);
    TBaseVentilateur n;
    // Here the curves already exist, and the third one is expected to take ReglageCourbeMin (1) as
    // its speed.
    n.SFMethodeDeCalcul = kNVitesses;
    n.ReglageCourbeMax = 3;
    n.ReglageIntermediaire = 2;
    n.ReglageCourbeMin = 1;
    for (int i = 0; i < 3; ++i)
        n.Courbes.push_back(courbe(0, 100, {}, {}));
    n.AjouteCourbesVirtuelles();
    EXPECT_EQ(n.Courbes[2].TRMN, 1);
}

TEST(VentilateurModele, NominalFlowIsTheLastFlowWithAPositivePressure)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = kNVitesses;
    // P = 400 − 1e-4·Q² is 0 at 2000 and negative beyond.
    v.Courbes.push_back(courbe(100, 3000, {400, 0, -1e-4, 0, 0, 0}, {}));
    // At 2000, P = 400 − 1e-4·2000² = 0, so the last whole flow with positive pressure is 1999,
    // which is expected on both the pressure and power curves of curve 0.
    v.Courbes.push_back(courbe(100, 3000, {400, 0, -1e-4, 0, 0, 0}, {}));
    // A nominal flow already set (2500) is kept rather than recomputed.
    v.Courbes[1].CourbeDebitPression.DebitMaxNominal = 2500;
    v.UpdateCourbes();
    EXPECT_EQ(v.Courbes[0].CourbeDebitPression.DebitMaxNominal, 1999);
    EXPECT_EQ(v.Courbes[0].CourbeDebitConso.DebitMaxNominal, 1999);
    EXPECT_EQ(v.Courbes[1].CourbeDebitPression.DebitMaxNominal, 2500);
}

TEST(VentilateurModele, SingleHouseFlowAndPressureTexts)
{
    struct Cas {
        const char *q, *p;
        double q2d1, q2d2, q1m3, p2d1, p2d2;
    } const cas[] = {
        {"100|200|300", "50|80", 100, 200, 300, 50, 80},
        {"100|200", "60", 100, 200, 200, 0, 60},
        {"150", "", 0, 0, 150, 0, 0},
        {"", "", 0, 0, 0, 0, 0},
    };
    for (const Cas &c : cas) {
        TBaseVentilateur v;
        // Texts are split on "|": three flows fill Q2D1, Q2D2 and Q1M3. With two, Q1M3 repeats the
        // second (200), and a single flow goes to Q1M3 only.
        v.AssignQSelonCh(QLatin1String(c.q));
        // Two pressures fill P2D1 and P2D2; a single one goes to P2D2 and leaves P2D1 at 0.
        v.AssignPSelonCh(QLatin1String(c.p));
        EXPECT_EQ(v.Q2D1, c.q2d1) << c.q;
        EXPECT_EQ(v.Q2D2, c.q2d2) << c.q;
        EXPECT_EQ(v.Q1M3, c.q1m3) << c.q;
        EXPECT_EQ(v.P2D1, c.p2d1) << c.p;
        EXPECT_EQ(v.P2D2, c.p2d2) << c.p;
    }
}

TEST(VentilateurModele, EfficiencyInterpolatedAndExtrapolatedOnItsPoints)
{
    TEfficaciteEN131417 e;
    // With no points the efficiency is 0.
    EXPECT_EQ(e.GetEfficacite(100), 0);
    // The points are given out of order, yet reading is by flow: 150 lies between 100 (90) and 200
    // (80), giving 85. Past the ends the outer segment is extended, with −0.1 per unit of flow: 50
    // → 95 and 400 → 60.
    e.Points = {{300, 70}, {100, 90}, {200, 80}};
    struct Cas {
        double q, attendu;
    } const cas[] = {{100, 90}, {150, 85}, {200, 80}, {50, 95}, {400, 60}};
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(e.GetEfficacite(c.q), c.attendu) << c.q;
    e.Points = {{300, 70}};
    // A single point gives its efficiency at any flow.
    EXPECT_EQ(e.GetEfficacite(1000), 70);
    TBaseVentilateur v;
    v.Abrege = QStringLiteral("GOBRADUNE370_HYGRO");
    // The NF efficiency depends on the abbreviation: 97, 0 and 86 for these three names at the
    // same flow.
    EXPECT_EQ(TEfficaciteNF::GetEfficacite(100, v), 97);
    v.Abrege = QStringLiteral("SKELUP_CUBE300_CLASSIC_AUTO");
    EXPECT_EQ(TEfficaciteNF::GetEfficacite(100, v), 0);
    v.Abrege = QStringLiteral("SKELUP_CUBE300_AUTO");
    EXPECT_EQ(TEfficaciteNF::GetEfficacite(100, v), 86);
}

TEST(VentilateurModele, CatalogueLookups)
{
    // "A" is added twice (positions 0 and 2), each fan with its own name, IndexVentilo (10 to 12)
    // and two article codes.
    TBaseZelbor catalogue;
    const char *abreges[] = {"A", "B", "A"};
    for (int i = 0; i < 3; ++i) {
        auto v = std::make_unique<TBaseVentilateur>();
        v->Abrege = QLatin1String(abreges[i]);
        v->Nom = QStringLiteral("Nom ") + QString::number(i);
        v->IndexVentilo = 10 + i;
        v->CodeArticle1 = QStringLiteral("ART-%1").arg(i);
        v->CodeArticleFert = QStringLiteral("FERT-%1").arg(i);
        catalogue.Add(std::move(v));
    }
    // With a duplicate abbreviation the lookup returns the first fan added.
    EXPECT_EQ(catalogue.GetVentilateurByAbrege(QStringLiteral("A")), catalogue.Item(0));
    EXPECT_EQ(catalogue.GetIndiceVentiloByAbrege(QStringLiteral("Z")), -1);
    EXPECT_EQ(catalogue.GetVentilateurByNom(QStringLiteral("Nom 9")), nullptr);
    // GetIndiceVentilo gives the list position of the name, whereas GetVentilateurByIndex matches
    // IndexVentilo, so 11 selects position 1.
    EXPECT_EQ(catalogue.GetIndiceVentilo(QStringLiteral("Nom 2")), 2);
    EXPECT_EQ(catalogue.GetVentilateurByIndex(11), catalogue.Item(1));
    // A match on the second article code is enough, but the match is case-sensitive, so "art-1"
    // finds nothing.
    EXPECT_EQ(catalogue.GetVentilateurByCodeArticle(QStringLiteral("FERT-1")), catalogue.Item(1));
    EXPECT_EQ(catalogue.GetVentilateurByCodeArticle(QStringLiteral("art-1")), nullptr);
    // A position past the end returns null.
    EXPECT_EQ(catalogue.Item(3), nullptr);
}
