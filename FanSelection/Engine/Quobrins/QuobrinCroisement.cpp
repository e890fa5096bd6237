// Operating point of an axial smoke-fan configuration: the crossing of the
// system curve P = k Q^2 with the measured curve, the curves drawn from it and
// the absorbed power at the crossing.
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include <cmath>

namespace {
// Deviation in percent between the duty flow and the crossing flow, always
// measured against the larger of the two.
double ecartPourcent(double debitDemande, double debitCroisement)
{
    if (debitDemande > debitCroisement)
        return (1.0 - debitCroisement / debitDemande) * 100.0;
    if (debitDemande < debitCroisement)
        return (1.0 - debitDemande / debitCroisement) * 100.0;
    return 0.0;
}

// Root of k Q^2 = m Q + c on a segment: the smaller root first, the larger
// one when the smaller is not above 0. No root: -1.
double racineCroisement(double k, double m, double c)
{
    const double delta = m * m + 4.0 * k * c;
    if (delta < 0.0 || !std::isfinite(delta))
        return -1.0;
    if (delta == 0.0)
        return m / (2.0 * k);
    const double racine = std::sqrt(delta);
    const double q = (m - racine) / (2.0 * k);
    return q > 0.0 ? q : (m + racine) / (2.0 * k);
}
} // namespace

bool TQuobrin::estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(
    double k, double debit, double pression, bool deuxVitesses, bool pAfficherTousLesResultats, int tolerance)
{
    // A curve whose flows do not fall has no segment to walk, and its system
    // curve could not be drawn: the configuration is not crossed.
    if (k == 0.0 || !std::isfinite(k) || !estCourbeExploitable())
        return false;
    for (int i = 1; i < kNbPointsCalcul; ++i) {
        const double q0 = V[i - 1], q1 = V[i];
        const double m = (P[i - 1] - P[i]) / (q0 - q1);
        const double c = P[i - 1] - m * q0;
        const double qc = racineCroisement(k, m, c);
        if (!(qc > 0.0) || !std::isfinite(qc))
            continue;
        debitDeCroisement = qc;
        pressionDeCroisement = k * qc * qc;
        if (!(q0 > qc && qc > q1))
            continue;
        const double ecart = ecartPourcent(debit, qc);
        if (ecart < 0.0 || ecart > tolerance)
            continue;
        if (!pAfficherTousLesResultats && !(debit <= qc && pression <= pressionDeCroisement))
            continue;

        pointsInfEtSup = {i, i + 1};
        ConstruireCourbeDebitPression();
        if (deuxVitesses)
            ConstruireCourbeDebitPressionPetiteVitesse();
        if (!ConstruireParaboleSaisie(k))
            return false;
        CalculConsoDeCroisement();
        return true;
    }
    return false;
}

void TQuobrin::ConstruireCourbeDebitPression()
{
    // The crossing goes between the two points of its segment, so the curve
    // stays in falling flow order.
    courbeDeDebitPression.Clear();
    for (int j = 0; j < kNbPointsCalcul; ++j) {
        if (j >= 1 && V[j - 1] > debitDeCroisement && debitDeCroisement > V[j])
            courbeDeDebitPression.ajouterUnPoint(debitDeCroisement, pressionDeCroisement);
        courbeDeDebitPression.ajouterUnPoint(V[j], P[j]);
    }
}

void TQuobrin::ConstruireCourbeDebitPressionPetiteVitesse()
{
    // Fan laws at half speed: flow / 2, pressure / 4.
    courbeDeDebitPressionPetiteVitesse.Clear();
    for (int j = 0; j < kNbPointsCalcul; ++j)
        courbeDeDebitPressionPetiteVitesse.ajouterUnPoint(V[j] / 2.0, P[j] / 4.0);
}

bool TQuobrin::ConstruireParaboleSaisie(double k)
{
    // From Q = 0 by steps of a 25th of the curve's flow range, up to the
    // first two points beyond the crossing. A step that is not positive (flows
    // that do not fall) or too small to reach the crossing within the point
    // budget would never end: the parabola is then left empty.
    paraboleDebitPressionSaisi.Clear();
    const double pas = (V[0] - V[kNbPointsCalcul - 1]) / 25.0;
    if (!(pas > 0.0) || !std::isfinite(pas))
        return false;
    double q = 0.0;
    int auDela = 0;
    while (paraboleDebitPressionSaisi.count() < kMaxPointsParabole) {
        paraboleDebitPressionSaisi.ajouterUnPoint(q, k * q * q);
        q += pas;
        if (q > debitDeCroisement)
            ++auDela;
        if (auDela > 2)
            return true;
    }
    paraboleDebitPressionSaisi.Clear();
    return false;
}

void TQuobrin::CalculConsoDeCroisement()
{
    const int a = pointsInfEtSup[0] - 1, b = pointsInfEtSup[1] - 1;
    if (!(debitDeCroisement > 0.0) || a < 0 || b < 0 || a >= kNbPointsCalcul || b >= kNbPointsCalcul)
        return;
    const double t = (V[a] - debitDeCroisement) / (V[a] - V[b]);
    if (!(t > 0.0))
        return;
    const double conso = W[a] - (W[a] - W[b]) * t;
    consoDeCroisement = std::isfinite(conso) && std::isfinite(t) ? conso : 0.0;
}

bool TQuobrin::estCeQueLePointDeDebitEstDansUnePlageDeLQuobrin(double debit)
{
    for (int i = 1; i < kNbPointsCalcul; ++i) {
        if (V[i - 1] > debit && debit > V[i]) {
            pointsInfEtSup = {i, i + 1};
            return true;
        }
    }
    return false;
}

bool TQuobrin::getPressionSurLaCourbe(double debit, double pression)
{
    const int a = pointsInfEtSup[0] - 1, b = pointsInfEtSup[1] - 1;
    if (!(debit > 0.0) || a < 0 || b < 0 || a >= kNbPointsCalcul || b >= kNbPointsCalcul)
        return false;
    const double t = (V[a] - debit) / (V[a] - V[b]);
    if (!(t > 0.0) || !std::isfinite(t))
        return false;
    pressionSurLaCourbe = P[a] - (P[a] - P[b]) * t;
    return pression <= pressionSurLaCourbe;
}
