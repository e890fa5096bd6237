// Axial smoke-fan selection: pressure with accessories, the crossing of the
// system curve with a configuration's curve, the curves drawn from it and
// the whole selection over small tables built here.
#include <gtest/gtest.h>

#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"

#include <cmath>
#include <limits>

namespace {

// The example curve: its first segment runs from (10000 m3/h, 100 Pa) to
// (8000 m3/h, 300 Pa); pressure keeps rising as the flow falls.
constexpr std::array<double, 12> kDebits{10000, 8000, 7000, 6000, 5000, 4500, 4000, 3500, 3000, 2500, 2000, 1500};
// Pressures in Pa, paired point by point with kDebits.
constexpr std::array<double, 12> kPressions{100, 300, 380, 450, 510, 540, 565, 585, 600, 612, 620, 625};
// Absorbed power in kW at each point. The crossing's power is interpolated from these, for example
// between 4.0 and 5.0 on the first segment.
constexpr std::array<double, 12> kConsos{4.0, 5.0, 5.4, 5.6, 5.7, 5.75, 5.8, 5.8, 5.8, 5.75, 5.7, 5.6};

// Builds a configuration with the example's twelve points, 1440 rpm and all eight bands at 80 dB.
// The code defaults to "HQ" so the selection tables can key weights and shaft ranges by it.
TQuobrin configuration(const QString &curve, const QString &type, int taille, const QString &pole,
                       const QString &code = QStringLiteral("HQ"))
{
    TQuobrin q;
    q.Curve = curve;
    q.TypeAD = type;
    q.UnitSize = taille;
    q.Pole = pole;
    // "B2 M1" matches the table rows built below from blade "B2" and hub "M1".
    q.BladeType = QStringLiteral("B2 M1");
    q.Code = code;
    q.RPM = 1440;
    for (int i = 0; i < 12; ++i) {
        q.V[i] = kDebits[i];
        q.P[i] = kPressions[i];
        q.W[i] = kConsos[i];
    }
    q.hz63 = q.hz125 = q.hz250 = q.hz500 = q.hz1k = q.hz2k = q.hz4k = q.hz8k = 80;
    return q;
}

// Coefficient of the system curve P = k·Q² through the duty point. For example, k(200, 8500) = 200
// / 72 250 000 ≈ 2.768e-6.
double k(double pression, double debit) { return pression / (debit * debit); }

TEST(QuobrinSelection, PressionAvecAccessoires)
{
    THypothesesQuobrins h;
    h.debit = 8500;
    h.pression = 200;
    // With no accessory selected, the pressure comes back unchanged.
    EXPECT_DOUBLE_EQ(h.PressionAvecAccessoires(500), 200.0);
    // v = 8500 / 3600 / (pi 0.5^2 / 4) = 12.03 m/s; dynamic pressure 0.602 v^2.
    const double v = 8500.0 / 3600.0 / (M_PI * 0.25 / 4.0);
    // 0.602 × 12.03² ≈ 87.1 Pa.
    const double pd = 0.602 * v * v;
    struct Cas {
        bool helice, moteur, pavillon, clapet;
        double attendu;
    };
    // Coefficients per accessory: impeller-side grille +0.37, motor-side grille +0.187, inlet bell
    // −0.37 (a gain), non-return damper +0.4. With all four selected, they add up.
    const Cas cas[] = {
        {true, false, false, false, 200 + pd * 0.37},
        {false, true, false, false, 200 + pd * 0.187},
        {false, false, true, false, 200 - pd * 0.37},
        {false, false, false, true, 200 + pd * 0.4},
        {true, true, true, true, 200 + pd * (0.37 + 0.187 - 0.37 + 0.4)},
    };
    for (const Cas &c : cas) {
        h.grilleCoteHelice = c.helice;
        h.grilleCoteMoteur = c.moteur;
        h.pavillonDAspiration = c.pavillon;
        h.clapetAntiRetour = c.clapet;
        EXPECT_NEAR(h.PressionAvecAccessoires(500), c.attendu, 1e-9);
    }
    // Resets to the defaults, so the flags of the last case do not carry over.
    h = THypothesesQuobrins();
    h.debit = 8500;
    h.pression = 200;
    h.grilleCoteHelice = true;
    // 200 + 0.37 × 87.1 ≈ 232.2 Pa.
    EXPECT_NEAR(h.PressionAvecAccessoires(500), 232.2, 0.05);
    // A diameter of 0 has no section: no accessory drop, no division by zero.
    EXPECT_DOUBLE_EQ(h.PressionAvecAccessoires(0), 200.0);
}

TEST(QuobrinSelection, HypothesesParDefautPolesEtDiametre)
{
    THypothesesQuobrins h;
    // nbPoles is a list separated by "|". isPoleInNbPoles matches whole entries only, so "2/4" and
    // the empty text are refused.
    EXPECT_EQ(h.nbPoles, "2|4");
    EXPECT_EQ(h.typeQuobrin, "F200");
    EXPECT_EQ(h.typeVirole, 1);
    EXPECT_FALSE(h.fTousLesDiametres());
    EXPECT_TRUE(h.isPoleInNbPoles("2"));
    EXPECT_TRUE(h.isPoleInNbPoles("4"));
    EXPECT_FALSE(h.isPoleInNbPoles("2/4"));
    EXPECT_FALSE(h.isPoleInNbPoles(""));
    h.nbPoles = "4";
    EXPECT_FALSE(h.isPoleInNbPoles("2"));
    // 0 means every diameter, and any other value selects that one diameter.
    h.setDiametre(0);
    EXPECT_TRUE(h.fTousLesDiametres());
    h.setDiametre(500);
    EXPECT_FALSE(h.fTousLesDiametres());
    EXPECT_EQ(h.diametre(), 500);
}

TEST(QuobrinSelection, CroisementDeLExemple)
{
    struct Cas {
        double debit, pression;
        int tolerance;
        bool tous;
        bool attendu;
    };
    // The deviation is 1 − duty flow / crossing flow. For example, 1 − 8500/8837.9 = 3.82 %, and a
    // case is accepted while this stays within the tolerance.
    const Cas cas[] = {
        {8500, 200, 5, false, true},   // 3.82 % within 5 %
        {8500, 200, 4, false, true},
        {8500, 200, 3, false, false},  // 3.82 % beyond 3 %
        {8500, 200, 3, true, false},   // the tolerance holds for every result
        {9000, 250, 5, false, false},  // crossing at 8676 m3/h, below the duty
        {9000, 250, 5, true, true},    // ... shown when every result is wanted
        {9000, 250, 3, true, false},   // 3.6 %
        {1000, 1000, 100, true, false}, // too steep: it meets the curve beyond point 12
    };
    for (const Cas &c : cas) {
        // A fresh configuration is built for each case because the call stores its crossing
        // results in q.
        TQuobrin q = configuration("C", "F400", 500, "4");
        // The arguments are the parabola coefficient, the duty flow, the duty pressure, the
        // two-speed flag, the show-every-result flag and the tolerance in %.
        EXPECT_EQ(q.estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(
                      k(c.pression, c.debit), c.debit, c.pression, false, c.tous, c.tolerance),
                  c.attendu)
            << c.debit << " m3/h " << c.pression << " Pa " << c.tolerance << " % " << c.tous;
    }

    TQuobrin q = configuration("C", "F400", 500, "4");
    ASSERT_TRUE(q.estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(k(200, 8500), 8500, 200, false,
                                                                                 false, 5));
    // On the first segment, P = 1100 − 0.1·Q. Solving k·Q² = 1100 − 0.1·Q gives Q ≈ 8837.9 and P =
    // 1100 − 883.8 ≈ 216.2.
    EXPECT_NEAR(q.debitDeCroisement, 8837.9, 0.05);
    EXPECT_NEAR(q.pressionDeCroisement, 216.2, 0.05);
    EXPECT_NEAR((1.0 - 8500.0 / q.debitDeCroisement) * 100.0, 3.82, 0.005);
    // The indices are one-based, so the first segment joins points 1 and 2.
    EXPECT_EQ(q.pointsInfEtSup, (std::array<int, 2>{1, 2}));
    // Absorbed power interpolated along the segment.
    const double t = (10000.0 - q.debitDeCroisement) / 2000.0;
    EXPECT_NEAR(q.consoDeCroisement, 4.0 + t, 1e-12);
    // The crossing sits in flow order among the twelve points.
    const auto &courbe = q.courbeDeDebitPression.listePointsDeLaCourbe;
    // The twelve curve points plus the crossing make thirteen.
    ASSERT_EQ(courbe.size(), 13u);
    EXPECT_DOUBLE_EQ(courbe[1].x, q.debitDeCroisement);
    EXPECT_DOUBLE_EQ(courbe[1].y, q.pressionDeCroisement);
    EXPECT_DOUBLE_EQ(courbe[2].x, 8000.0);
    EXPECT_DOUBLE_EQ(courbe[12].x, 1500.0);
    // One speed: no low-speed curve.
    EXPECT_EQ(q.courbeDeDebitPressionPetiteVitesse.count(), 0);
}

TEST(QuobrinSelection, CroisementExactementAuDebitDemande)
{
    // Line P = 2048 - Q through (1024, 1024) and k = 1/1024: every value is
    // exact, the deviation is 0 and a tolerance of 0 takes it.
    TQuobrin q = configuration("C", "F400", 500, "4");
    // The first segment runs from (2048, 0) to (512, 1536) with slope −1, so it lies on P = 2048 −
    // Q. At Q = 1024 that gives 1024 = 1024·1024/1024.
    q.V[0] = 2048;
    q.P[0] = 0;
    q.V[1] = 512;
    q.P[1] = 1536;
    // The later points keep falling in flow, from 432 down to 72, and rising in pressure, so the
    // curve stays acceptable.
    for (int i = 2; i < 12; ++i) {
        q.V[i] = 512 - 40 * i;
        q.P[i] = 1536 + 10 * i;
    }
    ASSERT_TRUE(q.estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(1.0 / 1024, 1024, 1024, false,
                                                                                 false, 0));
    // Exact equality is required, not merely nearness.
    EXPECT_EQ(q.debitDeCroisement, 1024.0);
    EXPECT_EQ(q.pressionDeCroisement, 1024.0);
}

TEST(QuobrinSelection, CourbesConstruites)
{
    TQuobrin q = configuration("C", "F400", 500, "4");
    // The fourth argument set to true asks for the two-speed, low-speed curve as well.
    ASSERT_TRUE(q.estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(k(200, 8500), 8500, 200, true,
                                                                                 false, 5));
    // Half speed: flow / 2, pressure / 4.
    const auto &pv = q.courbeDeDebitPressionPetiteVitesse.listePointsDeLaCourbe;
    ASSERT_EQ(pv.size(), 12u);
    EXPECT_DOUBLE_EQ(pv[0].x, 5000.0);
    EXPECT_DOUBLE_EQ(pv[0].y, 25.0);
    EXPECT_DOUBLE_EQ(pv[11].x, 750.0);

    // The system curve from 0 by steps of (Q1 - Q12) / 25, ending with the
    // first two points beyond the crossing.
    const auto &parabole = q.paraboleDebitPressionSaisi.listePointsDeLaCourbe;
    ASSERT_GE(parabole.size(), 3u);
    // (10000 − 1500) / 25 = 340 m³/h per step.
    const double pas = (10000.0 - 1500.0) / 25.0;
    EXPECT_DOUBLE_EQ(parabole[0].x, 0.0);
    EXPECT_NEAR(parabole[1].x, pas, 1e-9);
    const std::size_t n = parabole.size();
    // Drawing stops once two points lie past the crossing, so the third from last is still at or
    // below it.
    EXPECT_GT(parabole[n - 1].x, q.debitDeCroisement);
    EXPECT_GT(parabole[n - 2].x, q.debitDeCroisement);
    EXPECT_LE(parabole[n - 3].x, q.debitDeCroisement);
    // Each drawn point lies on P = k·Q².
    EXPECT_NEAR(parabole[n - 1].y, k(200, 8500) * parabole[n - 1].x * parabole[n - 1].x, 1e-9);
}

TEST(QuobrinSelection, DebitsQuiNeDecroissentPasRefuses)
{
    // The first segment is the example's and would be crossed; the flows then
    // rise again, so the curve's flow range (Q1 - Q12) is not positive and a
    // system curve drawn in steps of it would never end. Such curves, and
    // those with equal or rising flows, are refused at once.
    TQuobrin remontante = configuration("R", "F400", 500, "4");
    // Flows climb from 9000 to 13500 after 8000, so Q1 − Q12 = 10000 − 13500 is negative.
    for (int i = 2; i < 12; ++i)
        remontante.V[i] = 8000 + 500 * i;
    TQuobrin plate = configuration("P", "F400", 500, "4");
    // Two equal neighbouring flows are enough to refuse the curve.
    plate.V[5] = plate.V[4];
    TQuobrin croissante = configuration("C", "F400", 500, "4");
    for (int i = 0; i < 12; ++i)
        croissante.V[i] = 1000 + 1000 * i;
    TQuobrin nonFinie = configuration("N", "F400", 500, "4");
    // A non-finite pressure also makes the curve unusable.
    nonFinie.P[7] = std::numeric_limits<double>::infinity();
    for (TQuobrin *q : {&remontante, &plate, &croissante, &nonFinie}) {
        EXPECT_FALSE(q->estCourbeExploitable()) << qPrintable(q->Curve);
        // Each of these curves is refused whether or not every result is wanted, even at a 100 %
        // tolerance.
        for (bool tous : {false, true})
            EXPECT_FALSE(q->estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(k(200, 8500), 8500, 200,
                                                                                          false, tous, 100))
                << qPrintable(q->Curve);
    }
    // The crossing is set by hand so the system curve can be drawn on its own. The call fails and
    // leaves the curve empty.
    remontante.debitDeCroisement = 8837.9;
    EXPECT_FALSE(remontante.ConstruireParaboleSaisie(k(200, 8500)));
    EXPECT_EQ(remontante.paraboleDebitPressionSaisi.count(), 0);
    EXPECT_TRUE(configuration("OK", "F400", 500, "4").estCourbeExploitable());

    // Flows that fall by a hair: the step is so small the drawing would pass
    // its point budget; it stops and refuses instead of filling memory.
    TQuobrin serree = configuration("S", "F400", 500, "4");
    // Q1 − Q12 = 1.1e-5, giving a step of 4.4e-7. Reaching 9000 would then take about 2e10 points.
    for (int i = 0; i < 12; ++i)
        serree.V[i] = 10000 - 1e-6 * i;
    serree.debitDeCroisement = 9000;
    EXPECT_FALSE(serree.ConstruireParaboleSaisie(1e-6));
    EXPECT_EQ(serree.paraboleDebitPressionSaisi.count(), 0);
}

TEST(QuobrinSelection, PointEtPressionSurLaCourbe)
{
    TQuobrin q = configuration("C", "F400", 500, "4");
    // 5500 lies between 6000 and 5000, which are points 4 and 5.
    EXPECT_TRUE(q.estCeQueLePointDeDebitEstDansUnePlageDeLQuobrin(5500));
    EXPECT_EQ(q.pointsInfEtSup, (std::array<int, 2>{4, 5}));
    // Between (6000, 450) and (5000, 510), the curve passes 480 Pa at 5500. So 480 is accepted and
    // 481, above the curve, is refused.
    EXPECT_TRUE(q.getPressionSurLaCourbe(5500, 480));
    EXPECT_DOUBLE_EQ(q.pressionSurLaCourbe, 480.0);
    EXPECT_FALSE(q.getPressionSurLaCourbe(5500, 481));
    EXPECT_FALSE(q.estCeQueLePointDeDebitEstDansUnePlageDeLQuobrin(8000));  // on a point, in no open segment
    // This flow is beyond the first point's 10000.
    EXPECT_FALSE(q.estCeQueLePointDeDebitEstDansUnePlageDeLQuobrin(20000));
}

TEST(QuobrinSelection, ValeursDerivees)
{
    TQuobrin q = configuration("C", "F400", 500, "4");
    q.hz63 = 90;
    q.hz8k = -3;
    // -15.05 dB at half speed, truncated toward zero.
    EXPECT_EQ(q.hz63_pv(), 74);
    EXPECT_EQ(q.hz1k_pv(), 64);
    EXPECT_EQ(q.hz8k_pv(), -18);
    // Eight bands of 80 dB make 80 + 10 log10(8) = 89.03 dB.
    TQuobrin egal = configuration("E", "F400", 500, "4");
    EXPECT_NEAR(egal.bruitGlobal_dB(), 89.03, 0.005);
    EXPECT_NEAR(egal.bruitGlobal_pv_dB(), 10.0 * std::log10(8 * std::pow(10.0, 6.4)), 1e-9);  // 64 dB each
    // A-weighted: 80 dB plus -26.2, -16.1, -8.6, -3.2, 0, +1.2, +1.0, -1.1
    // makes 86.99 dB(A), kept as 86; 68.48 dB(A) at 3 m.
    EXPECT_EQ(egal.bruitGlobal_dBA(), 86);
    EXPECT_EQ(egal.bruitGlobal_pv_dBA(), 70);
    // 17.52 dB equals 10·log10(2π·3²).
    EXPECT_NEAR(egal.pressionAcoustiqueA3Metres_dBA(), 86 - 17.52, 0.005);
    EXPECT_NEAR(egal.pressionAcoustiqueA3Metres_pv_dBA(), 70 - 17.52, 0.005);
    // A band at the int maximum makes both totals 0 rather than overflowing.
    egal.hz63 = std::numeric_limits<int>::max();
    EXPECT_EQ(egal.bruitGlobal_dBA(), 0);
    EXPECT_DOUBLE_EQ(egal.bruitGlobal_dB(), 0.0);
    q.RPM = 0;
    // A speed of zero gives a low-speed band of 0.
    EXPECT_EQ(q.hz63_pv(), 0);
    q.RPM = -1440;  // half of any speed is 15.05 dB down, whatever its sign
    EXPECT_EQ(q.hz63_pv(), 74);
    q.intensiteNominaleMoteur_gv = 10.0;
    // The maximum current is 1.1 × the nominal current: 10 A × 1.1 = 11 A.
    EXPECT_DOUBLE_EQ(q.intensiteMax_gv(), 11.0);
    q.consoDeCroisement = 4.5;
    // A zero efficiency gives 0 instead of dividing by it.
    EXPECT_DOUBLE_EQ(q.puissanceEnLigne(), 0.0);  // no motor yet
    q.rendementPleineCharge = 0.9;
    // 4.5 kW / 0.9 = 5.0 kW.
    EXPECT_DOUBLE_EQ(q.puissanceEnLigne(), 5.0);
}

// Whole selection -------------------------------------------------------------

TTablesQuobrins tablesDeSelection()
{
    // Four motor powers, each offered for every range, speed count and pole.
    TTablesQuobrins t;
    for (double p : {4.0, 5.5, 7.5, 11.0}) {
        TPuissanceQuobrin l;
        l.puissance = p;
        l.nonClasse1V = l.nonClasse2V = l.f2001V = l.f2002V = true;
        l.f4001V_2P = l.f4001V_4P = l.f4002V_2_4P = l.f4002V_4_8P = true;
        t.PuissancesQuobrins.ajouterUnePuissance(l);
    }
    t.RestrictionsMoteursQuobrins.ajouterUneRestrictionMoteur({5.5, "2", 400});
    t.RestrictionsMoteursQuobrins.ajouterUneRestrictionMoteur({5.5, "2/4", 500});
    // F400 at 500 mm is limited to 7.5 kW for "4" and "4/8" and to 4.0 kW for "2". No row exists
    // for 630 mm or for range A.
    t.PuissancesLimitesQuobrins.ajouterUnePuissanceLimites({"F400", 500, 132, 7.5, "O", "4"});
    t.PuissancesLimitesQuobrins.ajouterUnePuissanceLimites({"F400", 500, 132, 7.5, "P", "4/8"});
    t.PuissancesLimitesQuobrins.ajouterUnePuissanceLimites({"F400", 500, 132, 4.0, "O", "2"});
    // Every motor row is 5.5 kW. Two-speed rows write both pole counts together, so 48 stands for
    // "4/8", as the weight rows also show.
    auto moteur = [](const char *type, const char *lettre, int pole, int frame) {
        THauteurAxeMoteurQuobrin l;
        l.kW = 5.5;
        l.sousGammeCorrespondante = type;
        l.nomType = lettre;
        l.pole = pole;
        l.frameSize = frame;
        l.hz = 50;
        l.voltage = 400;
        l.classeMoteur = "IE3";
        l.rendementPleineCharge = 0.88;
        l.intensiteNominaleMoteur_gv = 11.0;
        l.intensiteNominaleMoteur_pv = 4.0;
        // These are starting-current ratios, multiplied by the nominal currents in the copies: 7 ×
        // 11 A = 77 A and 5 × 4 A = 20 A.
        l.intensiteDeDemarrageOuIdIn_gv = 7.0;
        l.intensiteDeDemarrageOuIdIn_pv = 5.0;
        return l;
    };
    t.HauteursAxesMoteursQuobrins.ajouterUneHauteurAxeMoteur(moteur("F400", "O", 4, 112));
    t.HauteursAxesMoteursQuobrins.ajouterUneHauteurAxeMoteur(moteur("F400", "P", 48, 132));
    t.HauteursAxesMoteursQuobrins.ajouterUneHauteurAxeMoteur(moteur("F400", "P", 24, 132));
    t.HauteursAxesMoteursQuobrins.ajouterUneHauteurAxeMoteur(moteur("A", "S", 4, 112));
    t.HauteursAxesMoteursQuobrins.ajouterUneHauteurAxeMoteur(moteur("A", "S", 2, 160));
    // HQ5 admits frames from 90 to 132, so frames 112 and 132 fit but 160 does not. HQ6 admits 100
    // to 160.
    t.HauteursAxesMiniMaxiHelicesQuobrins.ajouterUneHauteurAxeMiniMaxiHelice({"HQ5", 500, 90, 132, "M1", "B2"});
    t.HauteursAxesMiniMaxiHelicesQuobrins.ajouterUneHauteurAxeMiniMaxiHelice({"HQ6", 630, 100, 160, "M1", "B2"});
    t.HauteursAxesMiniMaxiVirolesQuobrins.ajouterUneHauteurAxeMiniMaxiVirole({500, 71, 132});
    t.HauteursAxesMiniMaxiVirolesQuobrins.ajouterUneHauteurAxeMiniMaxiVirole({630, 90, 160});
    // Only a long casing exists, and only at 500 mm for frames 71 to 132. A is 590, K is 660 and
    // the weight is 31 kg.
    t.DimensionsPoidsVirolesQuobrins.ajouterUneDimensionPoidsVirole(
        {"LONGUE", 500, 71, 132, {590, 550, 450, 506, 8, 12, 320, 540, 660}, 31.0});
    // The blade weight key is written "B2/M1", with a slash.
    t.PoidsHelicesQuobrins.ajouterUnPoidsHelice({"HQ5", "B2/M1", 500, 9.8});
    t.PoidsMoteursQuobrins.ajouterUnPoidsMoteur({"F400 1 V", "4", 112, 5.5, 0.0, 40.0});
    t.PoidsMoteursQuobrins.ajouterUnPoidsMoteur({"F400 2 V", "48", 132, 5.5, 1.5, 52.0});
    TCorrectionAcoustiqueQuobrin correction;
    correction.gamme = "F400";
    correction.typePale = "B2";
    correction.moyeu = "M1";
    // +1 dB at 63 Hz and 8 kHz, so a corrected F400 copy reads 81 in those bands and 80 elsewhere.
    correction.hz63 = correction.hz8k = 1;
    t.CorrectionsAcoustiquesQuobrins.ajouterUneCorrectionAcoustique(correction);
    t.PrixQuobrins.ajouterUnPrixParDiametres({500, 960});
    t.PrixQuobrins.ajouterUnPrixParDiametres({630, 1340});
    t.PrixQuobrins.ajouterUnPrixParBladeTypes({"B2 M1", 240});
    // Motor prices are keyed by range, speed text and power.
    t.PrixQuobrins.ajouterUnPrixParMoteurs({"M", "F400", "1V", 5.5, 700});
    t.PrixQuobrins.ajouterUnPrixParMoteurs({"M", "F400", "2V", 5.5, 900});
    t.PrixQuobrins.ajouterUnPrixParMoteurs({"M", "A", "1V", 5.5, 400});

    TQuobrins &c = t.CatalogueQuobrins;
    c.ajouterUnQuobrin(configuration("F400-500-4", "F400", 500, "4", "HQ5"));
    c.ajouterUnQuobrin(configuration("F400-630-4", "F400", 630, "4", "HQ6"));  // no limit row
    c.ajouterUnQuobrin(configuration("F400-500-2", "F400", 500, "2", "HQ5"));  // 2-pole 5.5 kW not allowed on 500
    c.ajouterUnQuobrin(configuration("A-500-4", "A", 500, "4", "HQ5"));
    c.ajouterUnQuobrin(configuration("A-630-4", "A", 630, "4", "HQ6"));
    c.ajouterUnQuobrin(configuration("A-500-2", "A", 500, "2", "HQ5"));          // frame 160 beyond both ranges
    // This curve's flows rise again, so the selection must drop it.
    TQuobrin remontante = configuration("F400-500-4-R", "F400", 500, "4", "HQ5");
    for (int i = 2; i < 12; ++i)
        remontante.V[i] = 8000 + 500 * i;
    c.ajouterUnQuobrin(remontante);
    // A pole number whose double does not fit in 32 bits.
    c.ajouterUnQuobrin(configuration("A-500-X", "A", 500, "2147483647", "HQ5"));
    t.HauteursAxesMoteursQuobrins.ajouterUneHauteurAxeMoteur(moteur("A", "Z", 0, 112));
    return t;
}

// The example duty: F400, every diameter, 8500 m³/h at 200 Pa, 5 % tolerance. It crosses the
// example curve at 8837.9, a deviation of 3.82 %.
THypothesesQuobrins dutyExemple()
{
    THypothesesQuobrins h;
    h.typeQuobrin = "F400";
    h.setDiametre(0);
    h.debit = 8500;
    h.pression = 200;
    h.tolerance = 5;
    return h;
}

// Lists "Curve/Pole" for each retained copy, so a two-speed copy shows as "F400-500-4/4/8".
QStringList courbesRetenues(const TQuobrins &liste)
{
    QStringList r;
    for (const TQuobrin &q : liste.quobrins())
        r << q.Curve + QLatin1Char('/') + q.Pole;
    return r;
}

TEST(QuobrinSelection, ConfigurationsRetenuesSelonLaDemande)
{
    struct Cas {
        const char *nom;
        void (*regler)(THypothesesQuobrins &);
        QStringList attendu;
    };
    // Refusals include 5001 m³/h at low speed (4000 passes), 626 Pa above the 625 Pa top point,
    // 10001 m³/h beyond the 10000 first point, and a 3 % tolerance under the 3.82 % deviation.
    const Cas cas[] = {
        {"F400, tous diametres", [](THypothesesQuobrins &) {}, {"F400-500-4/4"}},
        {"F400, 500 mm", [](THypothesesQuobrins &h) { h.setDiametre(500); }, {"F400-500-4/4"}},
        {"F400, 630 mm sans limite", [](THypothesesQuobrins &h) { h.setDiametre(630); }, {}},
        {"type A sans limite", [](THypothesesQuobrins &h) { h.typeQuobrin = "A"; }, {"A-500-4/4", "A-630-4/4"}},
        {"type A, 630 mm", [](THypothesesQuobrins &h) { h.typeQuobrin = "A"; h.setDiametre(630); }, {"A-630-4/4"}},
        {"deux vitesses",
         [](THypothesesQuobrins &h) {
             h.deuxVitesses = true;
             h.debitPetiteVitesse = 4000;
         },
         {"F400-500-4/4/8"}},
        {"petite vitesse au-dela de la moitie",
         [](THypothesesQuobrins &h) {
             h.deuxVitesses = true;
             h.debitPetiteVitesse = 5001;
         },
         {}},
        {"deux poles seulement", [](THypothesesQuobrins &h) { h.nbPoles = "2"; }, {}},
        {"tolerance 3 %", [](THypothesesQuobrins &h) { h.tolerance = 3; }, {}},
        {"debit nul", [](THypothesesQuobrins &h) { h.debit = 0; }, {}},
        {"debit negatif", [](THypothesesQuobrins &h) { h.debit = -8500; }, {}},
        {"pression au-dela de la courbe", [](THypothesesQuobrins &h) { h.pression = 626; }, {}},
        {"debit au-dela de la courbe", [](THypothesesQuobrins &h) { h.debit = 10001; }, {}},
        {"type inconnu", [](THypothesesQuobrins &h) { h.typeQuobrin = "F300"; }, {}},
        {"deux vitesses, pole hors 32 bits",
         [](THypothesesQuobrins &h) {
             h.typeQuobrin = "A";
             h.nbPoles = "2147483647";
             h.deuxVitesses = true;
         },
         {"A-500-X/2147483647/4294967294"}},
    };
    for (const Cas &c : cas) {
        // Fresh tables for each case, because a selection writes its results into the catalogue
        // entries.
        TTablesQuobrins t = tablesDeSelection();
        THypothesesQuobrins h = dutyExemple();
        c.regler(h);
        // This overload works on the tables passed in rather than on the global ones.
        const std::unique_ptr<TQuobrins> r = t.CatalogueQuobrins.getValidationQuobrins(h, false, t);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(courbesRetenues(*r), c.attendu) << c.nom;
    }
}

TEST(QuobrinSelection, CopieRetenueComplete)
{
    TTablesQuobrins t = tablesDeSelection();
    const std::unique_ptr<TQuobrins> r = t.CatalogueQuobrins.getValidationQuobrins(dutyExemple(), false, t);
    // Only F400-500-4 passes: 630 mm has no limit row, the 2-pole configuration is dropped and the
    // rising curve is refused.
    ASSERT_EQ(r->count(), 1);
    const TQuobrin &n = r->quobrins()[0];
    EXPECT_NEAR(n.debitDeCroisement, 8837.9, 0.05);
    // No accessory is selected, so the real pressure equals the requested 200 Pa.
    EXPECT_DOUBLE_EQ(n.pressionReele, 200.0);
    // 0.9 x 4.58 kW absorbed: the 5.5 kW motor, under the 7.5 kW limit.
    EXPECT_DOUBLE_EQ(n.puissanceMoteur, 5.5);
    EXPECT_DOUBLE_EQ(n.puissanceMaxiMoteur, 7.5);
    EXPECT_EQ(n.frameSize, 112);
    EXPECT_EQ(n.classeMoteur, "IE3");
    EXPECT_EQ(n.tensionMoteur, 400);
    EXPECT_EQ(n.frequenceMoteur, 50);
    EXPECT_DOUBLE_EQ(n.rendementPleineCharge, 0.88);
    EXPECT_DOUBLE_EQ(n.intensiteDeDemarrageOuIdIn_gv, 77.0);  // 7 x 11 A
    EXPECT_DOUBLE_EQ(n.intensiteDeDemarrageOuIdIn_pv, 20.0);
    EXPECT_EQ(n.dimensions.A, 590);
    EXPECT_EQ(n.dimensions.K, 660);
    EXPECT_DOUBLE_EQ(n.poidsVirole, 31.0);
    EXPECT_DOUBLE_EQ(n.poidsHelice, 9.8);
    EXPECT_DOUBLE_EQ(n.poidsMoteur, 40.0);
    EXPECT_EQ(n.hz63, 81);
    EXPECT_EQ(n.hz125, 80);
    EXPECT_EQ(n.hz8k, 81);
    // Diameter 960 + blade 240 + one-speed F400 motor 700.
    EXPECT_DOUBLE_EQ(n.prix, 960.0 + 240.0 + 700.0);
    EXPECT_EQ(n.paraboleDebitPressionSaisi.listePointsDeLaCourbe.empty(), false);

    // The catalogue keeps the calculation but not the motor, weights or price.
    const TQuobrin &c = t.CatalogueQuobrins.quobrins()[0];
    EXPECT_EQ(c.pointsInfEtSup, (std::array<int, 2>{1, 2}));
    EXPECT_DOUBLE_EQ(c.pressionReele, 200.0);
    EXPECT_DOUBLE_EQ(c.prix, 0.0);
    EXPECT_EQ(c.hz63, 80);
    // The catalogue stores the parabola coefficient k(200, 8500) used for this selection.
    EXPECT_DOUBLE_EQ(t.CatalogueQuobrins.coeffAParabole, k(200, 8500));

    // Two speeds: the copy carries "4/8" and the motor found with it; the
    // catalogue keeps its pole.
    THypothesesQuobrins h = dutyExemple();
    h.deuxVitesses = true;
    h.debitPetiteVitesse = 4000;
    // The same tables are reused, so this second call recomputes on the catalogue the first call
    // already filled.
    const std::unique_ptr<TQuobrins> r2 = t.CatalogueQuobrins.getValidationQuobrins(h, false, t);
    ASSERT_EQ(r2->count(), 1);
    const TQuobrin &n2 = r2->quobrins()[0];
    EXPECT_EQ(n2.Pole, "4/8");
    EXPECT_EQ(n2.frameSize, 132);
    EXPECT_DOUBLE_EQ(n2.poidsMoteur, 52.0);
    EXPECT_DOUBLE_EQ(n2.prix, 960.0 + 240.0 + 900.0);
    // A two-speed selection draws the twelve-point low-speed curve.
    EXPECT_EQ(n2.courbeDeDebitPressionPetiteVitesse.count(), 12);
    EXPECT_EQ(t.CatalogueQuobrins.quobrins()[0].Pole, "4");
}

TEST(QuobrinSelection, PrixIncompletEtViroleCourteAbsente)
{
    TTablesQuobrins t = tablesDeSelection();
    THypothesesQuobrins h = dutyExemple();
    h.typeQuobrin = "A";
    h.typeVirole = 2;  // no short casing in the table
    const std::unique_ptr<TQuobrins> r = t.CatalogueQuobrins.getValidationQuobrins(h, false, t);
    // A-500-4 and A-630-4 are retained, in that order, so index 1 is the 630 mm one.
    ASSERT_EQ(r->count(), 2);
    // 630 mm: every price part is there; 500 mm too. Both casings absent.
    for (const TQuobrin &n : r->quobrins()) {
        // With no short-casing row, the copy keeps default dimensions and a zero casing weight but
        // is still offered.
        EXPECT_EQ(n.dimensions, TDimensionsQuobrin{});
        EXPECT_DOUBLE_EQ(n.poidsVirole, 0.0);
        // Range A has no limit row, so its maximum is the chosen motor itself.
        EXPECT_DOUBLE_EQ(n.puissanceMaxiMoteur, n.puissanceMoteur);
    }
    // Diameter 1340 + blade 240 + range A one-speed motor 400.
    EXPECT_DOUBLE_EQ(r->quobrins()[1].prix, 1340.0 + 240.0 + 400.0);
    // Without its blade price the configuration is still offered, priced last.
    TTablesQuobrins sansPale = tablesDeSelection();
    // Every price table is emptied, so no price part can be found.
    sansPale.PrixQuobrins = TPrixQuobrins();
    const std::unique_ptr<TQuobrins> r2 = sansPale.CatalogueQuobrins.getValidationQuobrins(dutyExemple(), false, sansPale);
    ASSERT_EQ(r2->count(), 1);
    // The largest double stands for an incomplete price.
    EXPECT_EQ(r2->quobrins()[0].prix, std::numeric_limits<double>::max());
}

TEST(QuobrinSelection, TablesGlobalesAbsentes)
{
    // This requires that no global tables are loaded in this test program.
    ASSERT_EQ(TablesQuobrins(), nullptr);
    TTablesQuobrins t = tablesDeSelection();
    // The two-argument overload reads the global tables; without them it returns an empty list
    // rather than null.
    EXPECT_TRUE(t.CatalogueQuobrins.getValidationQuobrins(dutyExemple(), false)->isEmpty());
}

TEST(QuobrinSelection, CopiesProfondesDesListes)
{
    TTablesQuobrins t = tablesDeSelection();
    std::unique_ptr<TQuobrins> r = t.CatalogueQuobrins.getValidationQuobrins(dutyExemple(), false, t);
    TQuobrins copie;
    copie.ajouterUnQuobrin(configuration("X", "A", 400, "2"));
    // assign replaces the earlier "X" entry, leaving only the one retained copy.
    copie.assign(*r);
    ASSERT_EQ(copie.count(), 1);
    r->quobrins()[0].courbeDeDebitPression.Clear();
    // Clearing the source curve leaves the copy's thirteen points intact, so the copy does not
    // share them.
    EXPECT_EQ(copie.quobrins()[0].courbeDeDebitPression.count(), 13);
    copie.Clear();
    EXPECT_TRUE(copie.isEmpty());
}

} // namespace
