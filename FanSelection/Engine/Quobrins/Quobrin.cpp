/*
 * Builds an axial smoke-fan configuration from one catalogue line, resets the values a selection
 * writes, and exposes the first twelve curve points with their maxima. It also checks that the
 * curve can be walked, computes the line power and adjusts the octave bands. depuisChamps converts
 * flows from m3/s to m3/h on load, so every later V value is in m3/h. InitDonneesDeCalculs runs in
 * the constructor and returns the selection fields to those starting values when called again.
 */
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kSecondesParHeure = 3600.0;

// Columns of the catalogue line.
constexpr int kColDebits = 8;      // V1..V20, m3/s
// Flows use columns 8 to 27 and pressures 28 to 47. Columns 48 to 51 hold speed and sound values,
// and powers start at 52.
constexpr int kColPressions = 28;  // P1..P20
constexpr int kColConsos = 52;     // W1..W20
constexpr int kColBandes = 76;     // 63 Hz .. 8 kHz
} // namespace

TQuobrin::TQuobrin() { InitDonneesDeCalculs(); }

TQuobrin TQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    TQuobrin q;
    q.Curve = texte(c, 0);
    q.TypeAD = texte(c, 1);
    q.UnitSize = entier(c, 2);
    q.Pole = texte(c, 3);
    q.NumCurve = texte(c, 4);
    q.BladeAngle = nombre(c, 5);
    q.BladeType = texte(c, 6);
    q.Code = texte(c, 7);
    for (int i = 0; i < kNbPointsStockes; ++i) {
        // For example, 2.5 m3/s in the file is stored as 9000 m3/h. All twenty points are read,
        // though only twelve enter the calculations.
        q.V[i] = nombre(c, kColDebits + i) * kSecondesParHeure;
        q.P[i] = nombre(c, kColPressions + i);
        q.W[i] = nombre(c, kColConsos + i);
    }
    q.RPM = entier(c, 48);
    q.dB = entier(c, 49);
    q.dBAInlet = entier(c, 50);
    q.LwA = entier(c, 51);
    q.impeller = texte(c, 73);
    q.SoundType = entier(c, 74);
    q.PC = entier(c, 75);
    // A new configuration's bands start at 0, so ajouterAuxBandes here sets them to the file
    // values, saturated to the int range.
    std::array<int, 8> b{};
    for (int i = 0; i < 8; ++i)
        b[i] = entier(c, kColBandes + i);
    q.ajouterAuxBandes(b);
    q.K1FacteurDeCorrectionSurPressionDynamique = nombre(c, 84);
    q.K2FacteurDeCorrectionSurPressionStatiqueTotale = nombre(c, 85);
    q.K3FacteurDeCorrectionSurDebit = nombre(c, 86);
    q.Extension = entier(c, 90);
    return q;
}

void TQuobrin::InitDonneesDeCalculs()
{
    // With -1 for both points, CalculConsoDeCroisement and getPressionSurLaCourbe compute an index
    // of -2 and refuse to work until a segment is found.
    pointsInfEtSup = {-1, -1};
    pressionSurLaCourbe = -1.0;
    debitDeCroisement = 0.0;
    pressionDeCroisement = 0.0;
    consoDeCroisement = 0.0;
    puissanceMoteur = 0.0;
    puissanceMaxiMoteur = 0.0;
    pressionReele = 0.0;
    prix = 0.0;
    courbeDeDebitPression.Clear();
    courbeDeDebitPressionPetiteVitesse.Clear();
    paraboleDebitPressionSaisi.Clear();
}

namespace {
std::array<double, TQuobrin::kNbPointsCalcul> premiers(const std::array<double, TQuobrin::kNbPointsStockes> &points)
{
    std::array<double, TQuobrin::kNbPointsCalcul> r{};
    // Copies points 1 to 12 (indices 0 to 11) and drops points 13 to 20.
    std::copy_n(points.begin(), r.size(), r.begin());
    return r;
}
} // namespace

std::array<double, TQuobrin::kNbPointsCalcul> TQuobrin::pointsDeDebit() const { return premiers(V); }
std::array<double, TQuobrin::kNbPointsCalcul> TQuobrin::pointsDePressions() const { return premiers(P); }
std::array<double, TQuobrin::kNbPointsCalcul> TQuobrin::pointsDeConsos() const { return premiers(W); }

double TQuobrin::maxDebit() const
{
    const auto q = pointsDeDebit();
    // The array always holds twelve values, so max_element never meets an empty range.
    return *std::max_element(q.begin(), q.end());
}

double TQuobrin::maxPression() const
{
    const auto p = pointsDePressions();
    return *std::max_element(p.begin(), p.end());
}

bool TQuobrin::estCourbeExploitable() const
{
    for (int i = 0; i < kNbPointsCalcul; ++i) {
        // A NaN or infinite value anywhere in points 1 to 12 rejects the curve.
        if (!std::isfinite(V[i]) || !std::isfinite(P[i]) || !std::isfinite(W[i]))
            return false;
        // Equal neighbouring flows are rejected as well, because the crossing divides by q0 - q1
        // and a flat step would give no usable slope.
        if (i > 0 && !(V[i - 1] > V[i]))
            return false;
    }
    return true;
}

double TQuobrin::puissanceEnLigne() const
{
    // Efficiency stays 0 until passeLeFiltreDesHauteursDAxes copies a motor row, so 0 is returned
    // instead of dividing by zero. For example, 4.5 kW absorbed at 0.9 efficiency gives 5 kW.
    if (rendementPleineCharge == 0.0)
        return 0.0;
    const double p = consoDeCroisement / rendementPleineCharge;
    return std::isfinite(p) ? p : 0.0;
}

std::array<int, 8> TQuobrin::bandes() const
{
    return {hz63, hz125, hz250, hz500, hz1k, hz2k, hz4k, hz8k};
}

void TQuobrin::ajouterAuxBandes(const std::array<int, 8> &corrections)
{
    // Sums of file values stay within the integer range (saturated).
    int *b[8] = {&hz63, &hz125, &hz250, &hz500, &hz1k, &hz2k, &hz4k, &hz8k};
    for (int i = 0; i < 8; ++i) {
        // The sum is widened to long long so that INT_MAX + 1 saturates to INT_MAX instead of
        // overflowing int.
        const long long somme = static_cast<long long>(*b[i]) + corrections[i];
        *b[i] = static_cast<int>(std::clamp<long long>(somme, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    }
}
