/*
 * Smooths a raw fan curve by running its flow samples through two Bezier fits, one against
 * pressure and one against power. The points are then rebuilt from the fitted output.
 */
#include "FanSelection/Engine/Graphe/GrapheCourbes.h"

#include "FanSelection/Engine/Graphe/Bezier.h"

#include <algorithm>

namespace {

// Builds a Bezier input with X from the flow and Y from the chosen field, then smooths it; the
// caller reads the result from B and nbB.
template <typename Valeur>
TBezier LissePoints(const std::vector<TGraphePointData> &points, Valeur valeur)
{
    TBezier bezier;
    bezier.P.reserve(points.size());
    for (const TGraphePointData &p : points)
        bezier.P.push_back(TBezierPoint{p.Q, valeur(p), 0.0});
    bezier.nbP = int(points.size());
    bezier.CalculeCourbeLissee();
    return bezier;
}

} // namespace

void TGrapheCourbeData::Lisser()
{
    const TBezier pression = LissePoints(points, [](const TGraphePointData &p) { return p.Pression; });
    const TBezier conso = LissePoints(points, [](const TGraphePointData &p) { return p.Conso; });
    // Both fits start from the same flows, but the count is still the smallest of nbB and both
    // output sizes, so neither B is read past its end.
    const int nb = std::min({pression.nbB, int(pression.B.size()), int(conso.B.size())});
    if (nb <= 0)
        return;
    // The flow is taken from the pressure fit only.
    points.assign(std::size_t(nb), TGraphePointData{});
    for (std::size_t i = 0; i < std::size_t(nb); ++i) {
        points[i].Q = pression.B[i].X;
        points[i].Pression = pression.B[i].Y;
        points[i].Conso = conso.B[i].Y;
    }
}
