// Validation of catalogue fans against a duty: each case is a fan, a duty,
// the verdict and the rule that decided it.
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VentilateurFixtures;

namespace {
// The rule that decided a verdict.
enum class Regle { Valide, Filtre, FiltreNiveau2, Courbe, Puissance };

// Maps a rule to a readable label; verifie compares these labels with EXPECT_STREQ, so a failed
// case prints both rule names instead of two enum integers. The trailing empty string is returned
// only for a value outside the five enumerators.
const char *nom(Regle r)
{
    switch (r) {
    case Regle::Valide:
        return "valid";
    case Regle::Filtre:
        return "general filter";
    case Regle::FiltreNiveau2:
        return "general filter, level 2";
    case Regle::Courbe:
        return "no operating curve";
    case Regle::Puissance:
        return "retained power";
    }
    return "";
}

// Classifies a verdict from the flags GetValidationVentilo leaves on the fan, so the flags are
// read only after that call. If the general filter failed, the filter is run again on the same
// duty to read its level, and level 2 is reported apart. If the filter passed, Lc_TestCourbeOk
// separates a duty that misses the curves (Courbe) from one that reaches them but fails on power
// (Puissance).
Regle valide(TBaseVentilateur &v, THypotheses &h)
{
    int niveau = -1;
    if (TBaseZelbor::GetValidationVentilo(v, h, niveau))
        return Regle::Valide;
    if (!v.Lc_APasseLeFiltreGeneral) {
        // niveau is overwritten here by the level this second filter pass reports; the value left
        // by the failed validation is not used.
        v.PasseLeFiltreGeneral(h, niveau);
        return niveau == 2 ? Regle::FiltreNiveau2 : Regle::Filtre;
    }
    return v.Lc_TestCourbeOk ? Regle::Puissance : Regle::Courbe;
}

using Fabrique = std::function<std::unique_ptr<TBaseVentilateur>()>;
using Modif = std::function<void(TBaseVentilateur &, THypotheses &)>;

// One table row: a label for failure messages, a factory that builds a fresh fan, the duty's flow
// and pressure, a change applied to fan and duty before validation, and the rule expected to
// decide.
struct Cas {
    const char *nom;
    Fabrique fan;
    double q, p;
    Modif modif;
    Regle attendu;
};

// No-op change, for cases that test the plain duty built from q and p alone.
const Modif rien = [](TBaseVentilateur &, THypotheses &) {};

// Each case builds its own fan, so a change made by one case and the Lc_ flags written by its
// validation never reach the next. The change runs after dutyExtraction, so it can override any
// field that call set.
void verifie(const std::vector<Cas> &cas)
{
    for (const Cas &c : cas) {
        auto v = c.fan();
        THypotheses h = dutyExtraction(c.q, c.p);
        c.modif(*v, h);
        EXPECT_STREQ(nom(valide(*v, h)), nom(c.attendu)) << c.nom;
    }
}

// A one-speed turret with casing model 2, which CasingRules labels a box fan; the filter test
// builds its supply fans from it.
std::unique_ptr<TBaseVentilateur> caissonSimple()
{
    auto v = tourelle1V();
    v->ModeleBoitier = 2;
    return v;
}

// Sets the nominal maximum flow on curve 0 and on its source copy alike, so the fan stays
// consistent whichever copy validation reads.
void nominal(TBaseVentilateur &v, int debit)
{
    v.Courbes[0].CourbeDebitPression.DebitMaxNominal = debit;
    v.CourbeSources[0].CourbeDebitPression.DebitMaxNominal = debit;
}
} // namespace

// Pairs a fan's casing model with the duty's ModeleExt and discharge type. Acceptance is one-way:
// a plain roof-fan duty (4) rejects a vertical roof fan (6), yet vertical (6) and horizontal (7)
// duties accept a plain roof fan (4). Duty model 1 takes any casing except a roof fan on a
// connected discharge.
TEST(VentilateurValidation, CasingRules)
{
    // Returns a factory capturing the model by value, so each case calls it for a fresh fan.
    auto casing = [](uint8_t modele) {
        return [modele] {
            auto v = tourelle1V();
            v->ModeleBoitier = modele;
            return v;
        };
    };
    // Sets the casing model and discharge type after dutyExtraction has filled the rest of the
    // duty.
    auto duty = [](int modele, bool raccorde) {
        return [=](TBaseVentilateur &, THypotheses &h) {
            h.ModeleExt = modele;
            h.isRefoulementRaccorde = raccorde;
        };
    };
    verifie({
        {"roof-fan duty, plain roof fan", casing(4), 12000, 300, duty(4, false), Regle::Valide},
        {"vertical roof-fan duty accepts a plain roof fan", casing(4), 12000, 300, duty(6, false), Regle::Valide},
        {"horizontal roof-fan duty accepts a plain roof fan", casing(4), 12000, 300, duty(7, false), Regle::Valide},
        {"plain roof-fan duty rejects a vertical roof fan", casing(6), 12000, 300, duty(4, false), Regle::Filtre},
        {"box-fan duty rejects a roof fan", casing(4), 12000, 300, duty(2, false), Regle::Filtre},
        {"any casing takes a roof fan with a free discharge", casing(4), 12000, 300, duty(1, false), Regle::Valide},
        {"any casing rejects a roof fan on a connected discharge", casing(7), 12000, 300, duty(1, true),
         Regle::Filtre},
        {"any casing takes a box fan on a connected discharge", casing(2), 12000, 300, duty(1, true), Regle::Valide},
    });
}

// Pins the largest nominal flow admitted at two duty flows: 3000 passes and 3001 fails at 1000
// m3/h, 4000 passes and 4001 fails at 2000 m3/h. A fan too large is rejected at filter level 2,
// not level 1.
TEST(VentilateurValidation, MaximumFlowTest)
{
    // Sets the nominal flow and turns on TestDebitMax; the last case leaves the flag off and a
    // nominal flow of 24000 still passes.
    auto petit = [](int debitNominal) {
        return [debitNominal](TBaseVentilateur &v, THypotheses &h) {
            nominal(v, debitNominal);
            h.TestDebitMax = true;
        };
    };
    verifie({
        {"1000 m3/h admits a fan of 3000", tourelle1V, 1000, 300, petit(3000), Regle::Valide},
        {"1000 m3/h rejects a fan of 3001", tourelle1V, 1000, 300, petit(3001), Regle::FiltreNiveau2},
        {"2000 m3/h admits a fan of 4000", tourelle1V, 2000, 300, petit(4000), Regle::Valide},
        {"2000 m3/h rejects a fan of 4001", tourelle1V, 2000, 300, petit(4001), Regle::FiltreNiveau2},
        {"without the test any size passes", tourelle1V, 1000, 300,
         [](TBaseVentilateur &v, THypotheses &) { nominal(v, 24000); }, Regle::Valide},
    });
}

// A valid market of another index (2) accepts a fan whose default market entry is invalid. Country
// 99 and market 4 fall outside the tables and must yield a filter rejection like any other
// refusal.
TEST(VentilateurValidation, MarketCountryAndSmokePermissions)
{
    verifie({
        {"market of the duty not valid", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &) { v.Countries[0].Marches[0].IsValide = false; }, Regle::Filtre},
        {"another market of the country", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             v.Countries[0].Marches[0].IsValide = false;
             h.Marche = 2;
         },
         Regle::Valide},
        {"country where the fan is not sold", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.Pays = 1; }, Regle::Filtre},
        {"country index outside the table", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.Pays = 99; }, Regle::Filtre},
        {"market index outside the table", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.Marche = 4; }, Regle::Filtre},
        {"smoke extraction not allowed in the country", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &) { v.Countries[0].CanDesenfumageExtraction = false; },
         Regle::Filtre},
        {"an extraction-only fan on a smoke-supply duty", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             // Turns the duty into a smoke-supply one: ventilation type 2, the extraction smoke
             // flag cleared, and supply flows and pressures set to the same 12000 m3/h and 300 Pa.
             // The fan supplies air but its country lacks the smoke-supply permission, so it is
             // filtered out.
             v.IsSoufflage = true;
             h.TypeVentilation = 2;
             h.IsDesenfumageExtraction = false;
             h.IsDesenfumageSoufflage = true;
             h.QsoufMax = h.QSoufMin = h.QSoufConsoMin = 12000;
             h.PressionSoufMax = h.PressionSoufMin = 300;
         },
         Regle::Filtre},
        {"a supply fan allowed to supply smoke", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             // Same supply duty, now with the country's smoke-supply permission and the supply
             // casing model, C4 and technique values this case needs for the fan to pass.
             v.IsSoufflage = true;
             v.Countries[0].CanDesenfumageSoufflage = true;
             h.TypeVentilation = 2;
             h.ModeleSouf = 4;
             h.C4 = 0;
             h.Technique = 6;
             h.IsDesenfumageExtraction = false;
             h.IsDesenfumageSoufflage = true;
             h.QsoufMax = h.QSoufMin = h.QSoufConsoMin = 12000;
             h.PressionSoufMax = h.PressionSoufMin = 300;
         },
         Regle::Valide},
    });
}

// Checks the duty's smoke motor type against the fan's speed count and tag: type 1 rejects a
// two-speed fan but takes a fixed-speed kNVitesses fan; type 2 rejects a one-speed fan; types 3
// and 4 accept only the fan tagged BI and DAH respectively; type 0 accepts any.
TEST(VentilateurValidation, SmokeMotorTypesAndFanAttributes)
{
    // The low-speed point (8000 m3/h, 200 Pa) lies under the low-speed curve.
    auto moteur = [](int type) {
        // Along with the motor type, sets the low-speed point that two-speed checks read, so a
        // two-speed fan that passes the motor rule also passes its curves.
        return [type](TBaseVentilateur &, THypotheses &h) {
            h.TypeMoteurDesenfumage = type;
            h.QExtMin = h.QExtConsoMin = 8000;
            h.PressionExtMin = 200;
        };
    };
    // Two-speed fixtures told apart only by their tag string, which motor types 3 and 4 match.
    auto bi = [] { return tourelle2V(QStringLiteral("BI")); };
    auto dah = [] { return tourelle2V(QStringLiteral("DAH")); };
    auto nVitesses = [] {
        auto v = tourelle1V();
        v->SFMethodeDeCalcul = kNVitesses;
        return v;
    };
    verifie({
        {"one-speed duty, two-speed fan", bi, 12000, 300, moteur(1), Regle::Filtre},
        {"two-speed duty, one-speed fan", tourelle1V, 12000, 300, moteur(2), Regle::Filtre},
        {"two-speed duty, two-speed fan", bi, 12000, 300, moteur(2), Regle::Valide},
        {"BI duty, BI fan", bi, 12000, 300, moteur(3), Regle::Valide},
        {"BI duty, DAH fan", dah, 12000, 300, moteur(3), Regle::Filtre},
        {"DAH duty, DAH fan", dah, 12000, 300, moteur(4), Regle::Valide},
        {"any motor", bi, 12000, 300, moteur(0), Regle::Valide},
        {"one-speed duty, a fixed-speed fan allowed to extract smoke", nVitesses, 12000, 300, moteur(1),
         Regle::Valide},
        {"C4 wanted, fan without", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &) { v.C4 = false; }, Regle::Filtre},
        {"C4 refused, fan with", tourelle1V, 12000, 300, [](TBaseVentilateur &, THypotheses &h) { h.C4 = 2; },
         Regle::Filtre},
        {"ErP wanted, fan without", tourelle1V, 12000, 300, [](TBaseVentilateur &, THypotheses &h) { h.Erp = 1; },
         Regle::Filtre},
        {"outdoors, fan not for outdoors", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.TypeLocalExt = 3; }, Regle::Filtre},
        {"outdoors, fan for outdoors", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             v.CanExterieur = true;
             h.TypeLocalExt = 3;
         },
         Regle::Valide},
        {"unknown installation place", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.TypeLocalExt = 4; }, Regle::Filtre},
        {"short casing wanted, long casing", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             // A fan size of 1 against a wanted 2 is rejected; the next case shows a fan that
             // leaves its size unset is not filtered on size.
             v.TailleBoitier = 1;
             h.TailleBoitier = 2;
         },
         Regle::Filtre},
        {"short casing wanted, casing size not given", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.TailleBoitier = 2; }, Regle::Valide},
        {"drive wanted, drive not given", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.TypeEntrainement = 2; }, Regle::Filtre},
        {"power supply wanted", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             v.Alimentation = 2;
             h.Alimentation = 1;
         },
         Regle::Filtre},
        {"category wanted", tourelle1V, 12000, 300, [](TBaseVentilateur &, THypotheses &h) { h.Categorie = 4; },
         Regle::Filtre},
        {"spigots wanted, too few", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             // One spigot against two needed is rejected, whereas a fan with no spigots passes, as
             // the next case shows.
             v.NbPiquagesReprise = 1;
             h.NbPiquageRepriseNeeded = 2;
         },
         Regle::Filtre},
        {"spigots wanted, fan without spigots", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.NbPiquageRepriseNeeded = 2; }, Regle::Valide},
        {"rising curves refused", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             // kZVPlus is the method this case treats as a rising curve; motor type 0 accepts any
             // motor, as an earlier case shows.
             v.SFMethodeDeCalcul = kZVPlus;
             h.CanCourbeMontante = false;
             h.TypeMoteurDesenfumage = 0;
         },
         Regle::Filtre},
        {"not an extraction fan", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &) { v.IsExtraction = false; }, Regle::Filtre},
        {"double-flow data wanted", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.isHrv = true; }, Regle::FiltreNiveau2},
        {"2018 approval wanted", tourelle1V, 12000, 300,
         [](TBaseVentilateur &, THypotheses &h) { h.isAT2018 = true; }, Regle::FiltreNiveau2},
        {"level 2 only once everything else passed", tourelle1V, 12000, 300,
         [](TBaseVentilateur &v, THypotheses &h) {
             // A level-1 rejection (C4 wanted, fan without) is reported instead of the level-2 one
             // that the 2018 approval alone gives.
             v.C4 = false;
             h.isAT2018 = true;
         },
         Regle::Filtre},
    });
}

TEST(VentilateurValidation, OperatingCurveOfOneAndTwoSpeedSmokeFans)
{
    // Curve 0: P = 600 − 1e-6·Q² (456 Pa at 12000); low speed: 294 − 1e-6·Q²
    // (230 Pa at 8000); shutter box: low speed is curve 3 (392 − 1e-6·Q²).
    auto deuxVitesses = [](double qmin, double pmin) {
        // Two-speed motor type with its low-speed point; the cases vary that point around 230 Pa,
        // the low-speed curve at 8000 m3/h.
        return [=](TBaseVentilateur &, THypotheses &h) {
            h.TypeMoteurDesenfumage = 2;
            h.QExtMin = h.QExtConsoMin = qmin;
            h.PressionExtMin = pmin;
        };
    };
    // Worked bounds: 450 Pa sits under 456 and 460 above it. Flows of 24500 and 900 fall outside
    // the curve's range. Pressures of 0.1 Pa and flows of 1 m3/h count as no duty and are refused.
    // A low flow of 17000 lies beyond the low-speed range even at 1 Pa.
    verifie({
        {"one speed, under the curve", tourelle1V, 12000, 450, rien, Regle::Valide},
        {"one speed, above the curve", tourelle1V, 12000, 460, rien, Regle::Courbe},
        {"one speed, flow beyond the range", tourelle1V, 24500, 10, rien, Regle::Courbe},
        {"one speed, flow below the range", tourelle1V, 900, 100, rien, Regle::Courbe},
        {"no pressure to meet", tourelle1V, 12000, 0.1, rien, Regle::Courbe},
        {"no flow to meet", tourelle1V, 1, 100, rien, Regle::Courbe},
        {"two speeds, both points under their curves", [] { return tourelle2V(); }, 12000, 450,
         deuxVitesses(8000, 200), Regle::Valide},
        {"two speeds, high point under, low point above the low-speed curve", [] { return tourelle2V(); }, 12000, 450,
         deuxVitesses(8000, 240), Regle::Courbe},
        {"two speeds, high point above its curve", [] { return tourelle2V(); }, 12000, 460, deuxVitesses(8000, 200),
         Regle::Courbe},
        {"two speeds, low flow beyond the low-speed range", [] { return tourelle2V(); }, 12000, 450,
         deuxVitesses(17000, 1), Regle::Courbe},
        {"shutter box in two speeds reads its low speed on curve 3", [] {
             // The shutter box switched to the two-speed smoke method; the high point of 600 Pa is
             // then checked on curve 0 and the low point on curve 3.
             auto v = caissonVoletReglable();
             v->SFMethodeDeCalcul = kDesenfumage2V;
             return v;
         },
         12000, 600, [](TBaseVentilateur &, THypotheses &h) {
             // The box-fan duty model, so the casing rules do not decide this case before the
             // curves.
             h.ModeleExt = 2;
             h.TypeMoteurDesenfumage = 2;
             h.QExtMin = h.QExtConsoMin = 8000;
             h.PressionExtMin = 320; // under curve 3 (328), above curve 1 (136)
         },
         Regle::Valide},
    });
}

// After a valid two-speed validation, checks each result written into the fan: high point 456 Pa
// and 2000 W at 12000 m3/h, low point 230 Pa at 8000. The retained power equals the high-point
// consumption, and the user pressures are copied from the duty unchanged.
TEST(VentilateurValidation, RetainedPowerAndResultsWrittenIntoTheFan)
{
    auto v = tourelle2V();
    THypotheses h = dutyExtraction(12000, 450, 4, 2, 8000, 200);
    h.Technique = 1; // a smoke duty retains the power at the maximum flow whatever the technique
    int niveau = -1;
    ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*v, h, niveau));
    // A successful validation leaves the level at 0.
    EXPECT_EQ(niveau, 0);
    EXPECT_NEAR(v->PointPressionMaxExt, 456, 1e-9);       // on curve 0 at 12000
    EXPECT_NEAR(v->PointConsoMaxExt, 800 + 1200, 1e-9);   // W = 800 + 0.1·Q
    EXPECT_NEAR(v->PointPressionMinExt, 230, 1e-9);       // low-speed curve at 8000
    EXPECT_NEAR(v->PointConsoMinExt_A_Qmin, 275 + 392, 1e-9);
    EXPECT_NEAR(v->PuissanceMoyenne, 2000, 1e-9);
    EXPECT_NEAR(v->PointPressionSurCourbeGv_AQmax, 456, 1e-9);
    EXPECT_NEAR(v->PointPressionSurCourbePv_AQmin, 230, 1e-9);
    EXPECT_EQ(v->PointPressionUser_AQmax, 450);
    EXPECT_EQ(v->PointPressionUser_AQmin, 200);
    EXPECT_EQ(v->IndiceCourbeSupPourConsoExt, 0);
    EXPECT_EQ(v->IndiceCourbeInfPourConsoExt, 0);
    EXPECT_TRUE(v->Lc_EstPasseDansMoteur && v->Lc_APasseLeFiltreGeneral && v->Lc_TestCourbeOk);

    // A fan without power is invalid while a power is required.
    auto sansPuissance = tourelle1V();
    // Zeroes the power polynomial in both curve copies; validation then fails after the curve test
    // passed, so valide() would report Puissance. Clearing PuissanceMustBeDiff0 makes the same fan
    // valid.
    for (auto *courbes : {&sansPuissance->Courbes, &sansPuissance->CourbeSources})
        (*courbes)[0].CourbeDebitConso.CoefCourbe = {};
    THypotheses d = dutyExtraction(12000, 300);
    EXPECT_FALSE(TBaseZelbor::GetValidationVentilo(*sansPuissance, d, niveau));
    EXPECT_TRUE(sansPuissance->Lc_TestCourbeOk);
    d.PuissanceMustBeDiff0 = false;
    EXPECT_TRUE(TBaseZelbor::GetValidationVentilo(*sansPuissance, d, niveau));
}

// A three-speed box fan whose slower curves follow the speed laws: the curve
// pressure reported at the duty is that of its highest speed, at or above
// the duty's pressure, never a reading at no speed.
TEST(VentilateurValidation, CurvePressureAtTheDutyOfASpeedLawFan)
{
    // Three speeds set at 1400, 1100 and 800 derive the slower curves through UpdateCourbes, which
    // must run after the method and settings are changed. The reported pressure is curve 0 at
    // 12000: 600 − 144 = 456 Pa, above the duty's 300.
    auto v = tourelle1V();
    v->ModeleBoitier = 2;
    v->SFMethodeDeCalcul = kMorbuli3Vitesses;
    v->ReglageCourbeMax = 1400;
    v->ReglageIntermediaire = 1100;
    v->ReglageCourbeMin = 800;
    v->UpdateCourbes();
    THypotheses h = dutyExtraction(12000, 300, 2);
    int niveau = -1;
    ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*v, h, niveau));
    EXPECT_NEAR(v->PointPressionSurCourbeGv_AQmax, 600 - 144, 1e-6);
    EXPECT_GE(v->PointPressionSurCourbeGv_AQmax, h.PressionExtMax);
}

TEST(VentilateurValidation, PowerRetainedByCountryAndTechnique)
{
    // A default-constructed const fan: CalculePuissance is callable on it and, in these cases,
    // depends only on the country, the technique and the two powers passed.
    const TBaseVentilateur v;
    struct Cas {
        int pays, technique;
        double attendu;
    } const cas[] = {
        {0, 1, 11.0 / 12 * 120 + 240 / 12.0}, {0, 9, 11.0 / 12 * 120 + 240 / 12.0},
        {0, 3, (7 * 240 + 161 * 120) / 168.0}, {0, 5, 120}, {0, 10, 120}, {0, 11, 0}, {2, 4, 240}, {2, 11, 120},
        {2, 12, 0},
    };
    for (const Cas &c : cas) {
        THypotheses h;
        h.Pays = c.pays;
        h.Technique = c.technique;
        // Starts at −1 so an output never written fails every expectation.
        double p = -1;
        v.CalculePuissance(h, 120, 240, p);
        EXPECT_DOUBLE_EQ(p, c.attendu) << c.pays << "/" << c.technique;
    }
}

// A supply duty that wants filter F7: a fan with no filters fails the general filter. A fan
// carrying G4 and F7 takes F7 and loses its pressure drop on the working curves only, while the
// source curve keeps a0 = 600.
TEST(VentilateurValidation, FilterOfASupplyDutyIsOfferedAndTakenOffTheCurves)
{
    auto soufflage = [] {
        auto v = caissonSimple();
        v->IsSoufflage = true;
        v->Countries[0].CanDesenfumageSoufflage = true;
        return v;
    };
    auto avecFiltre = soufflage();
    avecFiltre->Filtres.push_back({QStringLiteral("G4"), {20, 0, 1e-6, 0, 0, 0}});
    avecFiltre->Filtres.push_back({QStringLiteral("F7"), {40, 0, 2e-6, 0, 0, 0}});
    auto sansFiltre = soufflage();
    auto duty = [] {
        // Extraction point set to zero, then the duty turned to supply, so only the supply flow
        // and pressure are met.
        THypotheses h = dutyExtraction(0, 0);
        h.TypeVentilation = 2;
        h.IsDesenfumageExtraction = false;
        h.IsDesenfumageSoufflage = true;
        h.C4 = 0;
        h.ModeleSouf = 2;
        h.QsoufMax = h.QSoufMin = h.QSoufConsoMin = 10000;
        h.PressionSoufMax = h.PressionSoufMin = 200;
        h.Filtre = QStringLiteral("F7");
        return h;
    };
    int niveau = -1;
    THypotheses h = duty();
    EXPECT_FALSE(TBaseZelbor::GetValidationVentilo(*sansFiltre, h, niveau));
    EXPECT_FALSE(sansFiltre->Lc_APasseLeFiltreGeneral);
    h = duty();
    ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*avecFiltre, h, niveau));
    EXPECT_EQ(avecFiltre->CurrentFiltre, QStringLiteral("F7"));
    // 600 − 1e-6·Q² less 40 + 2e-6·Q² at 10000 m3/h.
    EXPECT_NEAR(avecFiltre->PointPressionSurCourbeGv_AQmax, 600 - 100 - 40 - 200, 1e-9);
    EXPECT_NEAR(avecFiltre->CourbeSources[0].CourbeDebitPression.CoefCourbe.a0, 600, 0);
    // The filter's losses can make the duty unreachable.
    h = duty();
    // At 12000 m3/h the curve gives 456 Pa and F7 loses 40 + 288 = 328, leaving 128 Pa under the
    // 200 wanted; the fan fails on the curves after passing the filter.
    h.QsoufMax = h.QSoufMin = h.QSoufConsoMin = 12000;
    EXPECT_FALSE(TBaseZelbor::GetValidationVentilo(*avecFiltre, h, niveau));
    EXPECT_TRUE(avecFiltre->Lc_APasseLeFiltreGeneral);
    // Extraction duties ignore the filter wanted.
    THypotheses e = dutyExtraction(10000, 300, 2);
    // An unknown filter name on an extraction duty neither rejects the fan nor sets CurrentFiltre.
    e.Filtre = QStringLiteral("XX");
    EXPECT_TRUE(TBaseZelbor::GetValidationVentilo(*sansFiltre, e, niveau));
    EXPECT_TRUE(sansFiltre->CurrentFiltre.isEmpty());
}

TEST(VentilateurValidation, DischargeCorrectionOfBoxFansWithOutletSections)
{
    auto v = caissonVoletReglable();
    v->SurfaceSortieM2 = 0.25;
    v->SurfaceSortieAvecBrideM2 = 0.5;
    TBaseEnveloppeDesenfumageSegment segment;
    // Curve 0 copied as one GV and one ZP segment of the source envelope; cases with segments copy
    // this envelope into their own fan.
    segment.courbe = v->Courbes[0];
    v->EnveloppeDesenfumage.CourbeSource.SegmentGVs.push_back(segment);
    v->EnveloppeDesenfumage.CourbeSource.SegmentZPs.push_back(segment);
    // The difference of the dynamic pressures at both outlet sections.
    auto correction = [&](double q) {
        // Outlet speeds in m/s at 0.25 and 0.5 m², with air density 1.2. At 10000 m3/h: 11.11 and
        // 5.56 m/s, so 74.07 − 18.52 ≈ 55.56 Pa is added.
        const double a = q / 3600 / 0.25, b = q / 3600 / 0.5;
        return 1.2 * a * a / 2 - 1.2 * b * b / 2;
    };
    struct Cas {
        const char *nom;
        bool raccorde;
        double surface;
        bool segments;
        bool corrige;
    } const cas[] = {
        {"connected discharge", true, 0.25, true, true},
        {"free discharge", false, 0.25, true, false},
        {"no outlet section", true, 0, true, false},
        // Fitted over the bounds' starting values, 1e11 down to 1e10 m3/h:
        // the square of the flow comes out all the same.
        {"no envelope", true, 0.25, false, true},
    };
    for (const Cas &c : cas) {
        auto f = caissonVoletReglable();
        f->SurfaceSortieM2 = c.surface;
        f->SurfaceSortieAvecBrideM2 = 0.5;
        if (c.segments)
            f->EnveloppeDesenfumage = v->EnveloppeDesenfumage;
        // Recomputes the real curves from the sources for this discharge type. Only a connected
        // discharge with a nonzero outlet section adds the correction.
        f->CalculeCourbesReelles(nullptr, c.raccorde);
        for (double q : {5000.0, 10000.0, 15000.0}) {
            const double attendu = f->CourbeSources[0].CourbeDebitPression.CoefCourbe.a0 - 1e-6 * q * q
                + (c.corrige ? correction(q) : 0);
            EXPECT_NEAR(f->GetPression(0, -1, q, false), attendu, c.segments ? 1e-6 : 0.05) << c.nom << " at " << q;
        }
        // With an envelope, the corrected GV segment at 10000 m3/h reads 700 plus the correction,
        // while the source segment still reads 700.
        if (c.corrige && c.segments) {
            const auto &corrige = f->EnveloppeDesenfumage.CourbeCorrected.SegmentGVs.at(0).courbe;
            EXPECT_NEAR(ValeurPolynome(corrige.CourbeDebitPression.CoefCourbe, 10000), 700 + correction(10000), 1e-6);
            EXPECT_NEAR(ValeurPolynome(f->EnveloppeDesenfumage.CourbeSource.SegmentGVs.at(0)
                                           .courbe.CourbeDebitPression.CoefCourbe,
                                       10000),
                        700, 1e-9);
        }
    }
}

// At 10000 m3/h the opening is interpolated linearly between curves: 550 Pa gives 50 + 150/300 ×
// 50 = 75 %, and 250 Pa gives 150/300 × 50 = 25 %. At 50 Pa, below the closed curve, the fan stays
// valid with opening −1. The reported pressure is the duty's own, and the consumption of 2100 W is
// the same at every opening.
TEST(VentilateurValidation, ShutterOpeningFoundByTheSmokeEvaluation)
{
    auto v = caissonVoletReglable();
    // At 10000 m3/h: open 700 Pa, 50 % 400 Pa, 0 % 100 Pa.
    struct Cas {
        double pression;
        int ouverture;
    } const cas[] = {{550, 75}, {400, 50}, {250, 25}, {50, -1}};
    for (const Cas &c : cas) {
        THypotheses h = dutyExtraction(10000, c.pression, 2);
        int niveau = -1;
        ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*v, h, niveau)) << c.pression;
        EXPECT_EQ(v->ReglageOuvertureVolet, c.ouverture) << c.pression;
        EXPECT_EQ(v->PointPressionMaxExt, c.pression);
        EXPECT_NEAR(v->PointConsoMaxExt, 900 + 1200, 1e-9);
    }
}

TEST(VentilateurValidation, ImposedMinimumPressureGivesThePower)
{
    // A low-consumption fan on the straight-line ratio between two curves.
    auto v = std::make_unique<TBaseVentilateur>();
    // Built without a fixture, so the method, casing, extraction flag and the market 2 entry of
    // country 0 are set here.
    v->SFMethodeDeCalcul = kZV;
    v->ModeleBoitier = 2;
    v->IsExtraction = true;
    v->Countries[0].Marches[2].IsValide = true;
    v->Courbes.push_back(courbe(0, 3000, {400, 0, -2e-5, 0, 0, 0}, {300, 0.1, 0, 0, 0, 0}));
    v->Courbes.push_back(courbe(0, 3000, {100, 0, -5e-6, 0, 0, 0}, {50, 0.02, 0, 0, 0, 0}));
    v->UpdateCourbes();
    THypotheses h;
    h.Init();
    h.TestDebitMax = false;
    h.QExtMax = 2000;
    h.QExtMin = h.QExtConsoMin = 1000;
    h.PressionExtMax = h.PressionExtMin = 200;
    h.Technique = 5; // the power at the consumption flow
    int niveau = -1;
    ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*v, h, niveau));
    // At 1000 m3/h the curves give 380 and 95 Pa, 400 and 70 W.
    const double ratio200 = (200 - 95) / 285.0;
    EXPECT_NEAR(v->PuissanceMoyenne, 70 + 330 * ratio200, 1e-6);
    EXPECT_NEAR(v->RatioExt, ratio200, 1e-9);
    // Under kZV an imposed minimum of 150 Pa leaves the retained power unchanged.
    h.PressionExtMinImposee = 150; // the power of the pass at the imposed pressure is retained
    ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*v, h, niveau));
    EXPECT_NEAR(v->PuissanceMoyenne, 70 + 330 * ratio200, 1e-6);
    // Switching method requires UpdateCourbes before validating again. Under kZVPlus the imposed
    // 150 Pa sets the ratio: 55/285 ≈ 0.193, giving about 133.7 W.
    v->SFMethodeDeCalcul = kZVPlus;
    v->UpdateCourbes();
    ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*v, h, niveau));
    // On the rising curve from (1000, 150) the consumption point is (1000, 150).
    EXPECT_NEAR(v->PuissanceMoyenne, 70 + 330 * (150 - 95) / 285.0, 1e-6);
}

TEST(VentilateurValidation, ResultListKeepsCopiesSortedByPrice)
{
    // The fan search: copies of the valid fans, then the price sort.
    TBaseZelbor catalogue, resultats;
    const int prix[] = {300, 100, 300, 200, 50};
    // F4 is the cheapest, but 500 Pa lies above its 456 Pa curve, so it never reaches the result
    // list.
    const double pressions[] = {300, 300, 300, 300, 500}; // the last one is above its curve
    for (int i = 0; i < 5; ++i) {
        auto v = tourelle1V();
        v->Prix = prix[i];
        v->Nom = QStringLiteral("F%1").arg(i);
        catalogue.Add(std::move(v));
    }
    for (int i = 0; i < catalogue.Count(); ++i) {
        THypotheses h = dutyExtraction(12000, pressions[i]);
        int niveau = -1;
        TBaseVentilateur &v = *catalogue.Item(i);
        // Only a fan that is both valid and still on sale is copied; Assign carries the results of
        // validation into the copy, which the last check reads.
        if (TBaseZelbor::GetValidationVentilo(v, h, niveau) && v.IsToujoursEnVente()) {
            auto copie = std::make_unique<TBaseVentilateur>();
            copie->Assign(&v);
            copie->CurrentTypeVentilateur = h.TypeVentilation;
            resultats.Add(std::move(copie));
        }
    }
    // Ascending price. Equal prices do not keep insertion order, since F2 ends before F0.
    resultats.SortVentilateursByPrixCroissant();
    QStringList ordre;
    for (const auto &v : resultats.ventilateurs)
        ordre << v->Nom;
    // The fan first in the list before sorting (F0) ends last among the 300s.
    EXPECT_EQ(ordre, QStringList({"F1", "F3", "F2", "F0"}));
    EXPECT_NEAR(resultats.Item(0)->PointPressionSurCourbeGv_AQmax, 456, 1e-9);
}

TEST(VentilateurValidation, SingleHouseValidation)
{
    // A fixed-speed extract unit: P = 600 − 1e-6·Q², W = 800 + 0.1·Q.
    auto v = tourelle1V();
    v->SFMethodeDeCalcul = kNVitesses;
    v->DebitMinPourAt = 1500;
    v->Categorie = 4;
    THypotheses h;
    h.Init();
    h.QExtMax = 12000;
    h.QExtMin = h.QExtConsoMin = 2000;
    h.QExtMaxWithoutFuite = 10000;
    h.QExtMinWithoutFuite = h.QExtConsoMinWithoutFuite = 1000;
    h.PressionExtMax = 300;
    h.Technique = 2;
    // Technique 2 weights the consumption at the minimum flow by 23/24 and at the maximum by 1/24:
    // 1000 W at 2000 m3/h and 2000 W at 12000, giving about 1041.7 W.
    ASSERT_TRUE(v->GetValidationVentiloMI(h, false));
    EXPECT_NEAR(v->PuissanceMoyenne, 23.0 / 24 * 1000 + 2000.0 / 24, 1e-9);
    struct Cas {
        const char *nom;
        std::function<void(THypotheses &)> modif;
        bool valide;
    } const cas[] = {
        {"techniques 1 and 7 take the flows without the leakage, below the approved minimum",
         [](THypotheses &d) { d.Technique = 1; }, false},
        {"pressure of curve 0 not above the duty", [](THypotheses &d) { d.PressionExtMax = 456; }, false},
        {"outside France the approved minimum does not apply",
         [](THypotheses &d) {
             d.Pays = 2;
             d.Technique = 1;
         },
         true},
        {"category wanted", [](THypotheses &d) { d.Categorie = 2; }, false},
        {"spigots wanted", [](THypotheses &d) { d.NbPiquageRepriseNeeded = 1; }, false},
        {"flow beyond the range", [](THypotheses &d) { d.QExtMax = 30000; }, false},
    };
    for (const Cas &c : cas) {
        // Each case changes its own copy of the base duty, which stays as validated above.
        THypotheses d = h;
        c.modif(d);
        EXPECT_EQ(v->GetValidationVentiloMI(d, false), c.valide) << c.nom;
    }
}
