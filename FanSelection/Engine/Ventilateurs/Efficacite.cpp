/*
 * Computes a fan's heat-recovery efficiency in percent in three ways: from an exchanger's
 * reference flow and transfer units, by linear interpolation over measured flow points, or as a
 * fixed figure chosen by the unit's model and control.
 */
#include "FanSelection/Engine/Ventilateurs/Efficacite.h"

#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include <algorithm>
#include <cmath>

double TEfficaciteErp::GetEfficacite(double qm3h) const
{
    // Guards the division by the flow below; a zero or near-zero flow gives 0.
    if (qm3h <= 0.01)
        return 0;
    // The transfer units scale inversely with the asked flow, so doubling the flow halves the
    // units.
    const double ntu = DebitRef * 3600 / qm3h * NtuRef;
    if (ntu < 0)
        return 0;
    const double e = 100 * (1 - std::exp(-std::pow(ntu, 0.22) * (1 - std::exp(-std::pow(ntu, 0.78)))));
    // A NaN or infinite result reads as 0.
    return std::isfinite(e) ? e : 0;
}

double TEfficaciteEN131417::Interpole(double qm3h, double q1, double q2, double y1, double y2)
{
    if (q2 == q1)
        return y1;
    return y1 + (y2 - y1) * (qm3h - q1) / (q2 - q1);
}

double TEfficaciteEN131417::GetEfficacite(double qm3h) const
{
    if (Points.empty())
        return 0;
    // A single point cannot be extrapolated: its efficiency holds at every flow.
    if (Points.size() == 1)
        return Points.front().YPercent;
    // Sorts a copy so the const object keeps its order; stable_sort keeps equal flows in their
    // stored order.
    std::vector<TPointEfficacite> p = Points;
    std::stable_sort(p.begin(), p.end(), [](const auto &a, const auto &b) { return a.Q < b.Q; });
    const std::size_t n = p.size();
    // Below the first flow the first two points extend the line: points (100, 80) and (200, 70)
    // give 85 at a flow of 50.
    if (qm3h < p[0].Q)
        return Interpole(qm3h, p[0].Q, p[1].Q, p[0].YPercent, p[1].YPercent);
    if (qm3h > p[n - 1].Q)
        return Interpole(qm3h, p[n - 2].Q, p[n - 1].Q, p[n - 2].YPercent, p[n - 1].YPercent);
    double valeur = 0;
    // When the flow sits on a point shared by two segments, the later segment is used; both give
    // that point's value.
    for (std::size_t i = 1; i < n; ++i)
        if (p[i - 1].Q <= qm3h && qm3h <= p[i].Q)
            valeur = Interpole(qm3h, p[i - 1].Q, p[i].Q, p[i - 1].YPercent, p[i].YPercent);
    return valeur;
}

double TEfficaciteNF::GetEfficacite(double, const TBaseVentilateur &v)
{
    // The tests run in order and the first match wins; any unit that matches none gets 0.
    if (v.isSkelupCube300() && !v.isClassic() && v.isHygro())
        return 88;
    if (v.isSkelupCube300() && !v.isClassic() && v.isAuto())
        return 86;
    if (v.isSkelupCube300() && v.isClassic() && v.isAuto())
        return 0;
    if (v.isGobradune240() && v.isAuto())
        return 85;
    if (v.isGobradune370() && v.isAuto())
        return 93;
    if (v.isGobradune370() && v.isHygro())
        return 97;
    if (v.isGobraduneTop300PremiumNonERV())
        return 96;
    if (v.isGobraduneTop450PremiumNonERV())
        return 94;
    return 0;
}
