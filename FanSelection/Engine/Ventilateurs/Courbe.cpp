/*
 * Handles the measured point lists and a few accessors of the fan curves. AddXYCoefs appends
 * points in any order, and TrierParOrdreDeDebitCroissant sorts them by flow. Both interpolators
 * then use segmentContenant to find the segment that holds a flow. GetPointCoefs interpolates the
 * value on that segment, and GetPointCoefRPMs interpolates the speed on the same segment.
 */
#include "FanSelection/Engine/Ventilateurs/Courbe.h"

#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"

#include <cmath>
#include <utility>

// Skips assignment to itself; otherwise one whole-object assignment copies every field, including
// the three point lists.
void TCourbe::Assign(const TCourbe *source)
{
    if (source && source != this)
        *this = *source;
}

void TCourbe::AddXYCoefs(TListeCoefDroite &coefs, double x, double y, int rpm)
{
    coefs.push_back(TCoefDroite{x, y, rpm});
}

void TrierCoefsDroiteParXCroissant(TListeCoefDroite &coefs)
{
    const std::size_t n = coefs.size();
    // Quadratic in the list size: after each outer pass, position i holds the smallest remaining
    // flow.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (coefs[i].X > coefs[j].X)
                std::swap(coefs[i], coefs[j]);
}

void TCourbe::TrierParOrdreDeDebitCroissant()
{
    TrierCoefsDroiteParXCroissant(CoefsDroite);
    TrierCoefsDroiteParXCroissant(CoefsDescente);
    TrierCoefsDroiteParXCroissant(CoefsMontee);
}

namespace {
// Index i of the first segment (i - 1, i) whose flows enclose the flow; 0
// when none. A flow equal to an inner point takes the segment ending there.
std::size_t segmentContenant(const TListeCoefDroite &coefs, double debit)
{
    // A list with zero or one point never enters the loop, so it gives 0.
    for (std::size_t i = 1; i < coefs.size(); ++i)
        if (coefs[i - 1].X <= debit && debit <= coefs[i].X)
            return i;
    return 0;
}

// Position of the flow along segment (i - 1, i), from 0 to 1. Two points at
// the same flow give the segment's end.
double fractionSurSegment(const TListeCoefDroite &coefs, std::size_t i, double debit)
{
    const double dx = coefs[i].X - coefs[i - 1].X;
    if (dx == 0)
        return 1;
    return (debit - coefs[i - 1].X) / dx;
}
} // namespace

double TCourbe::GetPointCoefs(const TListeCoefDroite &coefs, double debit)
{
    const std::size_t i = segmentContenant(coefs, debit);
    if (i == 0)
        return 0;
    const TCoefDroite &p1 = coefs[i - 1];
    const TCoefDroite &p2 = coefs[i];
    const double dx = p2.X - p1.X;
    if (dx == 0)
        return p2.Y;
    // Example: points (100, 50) and (200, 30) at flow 150 give slope -0.2 and intercept 50 + 20 =
    // 70, so the value is -30 + 70 = 40.
    const double pente = (p2.Y - p1.Y) / dx;
    return debit * pente + (p1.Y - p1.X * pente);
}

int TCourbe::GetPointCoefRPMs(const TListeCoefDroite &coefs, double debit)
{
    const std::size_t i = segmentContenant(coefs, debit);
    // Only the end point's speed is checked against -1.
    if (i == 0 || coefs[i].RPM == -1)
        return -1;
    const double h = fractionSurSegment(coefs, i, debit);
    // Example: speeds 1000 and 1400 at fraction 0.25 give 1000 + 400 × 0.25 = 1100.
    const double rpm = coefs[i - 1].RPM + (coefs[i].RPM - coefs[i - 1].RPM) * h;
    return ArrondiEntier(rpm);
}

int TCourbe::GetDebitMaxPourAffichage() const
{
    // A DebitMaxNominal of 0 falls back to DebitMax.
    return DebitMaxNominal != 0 ? DebitMaxNominal : DebitMax;
}

void TCourbe::SetCoefCourbe(double a0, double a1, double a2, double a3, double a4)
{
    // Sets only a0 to a4; a5 keeps its previous value.
    CoefCourbe.a0 = a0;
    CoefCourbe.a1 = a1;
    CoefCourbe.a2 = a2;
    CoefCourbe.a3 = a3;
    CoefCourbe.a4 = a4;
}

void TCourbeDebitPressionConso::Assign(const TCourbeDebitPressionConso *source)
{
    // Copies the speed, the hidden flag and both curves in one assignment; a self-assignment is
    // skipped.
    if (source && source != this)
        *this = *source;
}
