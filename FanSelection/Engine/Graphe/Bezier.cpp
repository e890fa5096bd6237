/*
 * Samples a Bezier curve over TBezier's control points, using Bernstein weights with binomial
 * coefficients computed once per call.
 */
#include "FanSelection/Engine/Graphe/Bezier.h"

#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"

#include <algorithm>
#include <cmath>

void TBezier::CalculeCourbeLissee()
{
    // nbP is clamped to the size of P, and P is trimmed to those points.
    int n = std::clamp(nbP, 0, int(P.size()));
    if (n < 2)
        return;
    P.resize(std::size_t(n));
    // With a midpoint added, two points become a degree-2 curve that is still the straight segment
    // between them.
    if (n == 2) {
        const TBezierPoint milieu{(P[0].X + P[1].X) / 2.0, (P[0].Y + P[1].Y) / 2.0, 0.0};
        P.insert(P.begin() + 1, milieu);
        n = 3;
        nbP = 3;
    }
    // For example, n = 3 gives 12 intervals, 13 samples and a step in t of 1/12.
    const int intervalles = 4 * n;
    const int degre = n - 1;
    std::vector<double> binomes(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        binomes[std::size_t(j)] = CoefficientBinomial(degre, j);

    B.assign(std::size_t(intervalles + 1), TBezierPoint{});
    const double dt = 1.0 / intervalles;
    double t = 0.0;
    for (int i = 0; i <= intervalles; ++i) {
        double x = 0.0, y = 0.0;
        for (int j = 0; j < n; ++j) {
            // Bernstein weight of point j at t. The weights sum to 1, so t = 0 gives P[0] and t =
            // 1 gives the last point.
            const double poids = binomes[std::size_t(j)] * std::pow(t, j) * std::pow(1.0 - t, degre - j);
            x += poids * P[std::size_t(j)].X;
            y += poids * P[std::size_t(j)].Y;
        }
        B[std::size_t(i)].X = x;
        B[std::size_t(i)].Y = y;
        // t is accumulated by repeated addition, so the last sample's t can differ from 1 by
        // rounding.
        t += dt;
    }
    nbB = intervalles + 1;
}
