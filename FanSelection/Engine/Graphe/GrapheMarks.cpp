/*
 * Geometry of label boxes: copying and moving boxes and points, testing whether a point lies in a
 * box, and testing whether two boxes overlap. CopyWithTranslation uses the copy and move helpers
 * to place one label as a shifted copy of another.
 */
#include "FanSelection/Engine/Graphe/GrapheMarks.h"

TGrapheMarkBound &CopieMarkBound(TGrapheMarkBound &destination, const TGrapheMarkBound &source)
{
    destination = source;
    return destination;
}

void DeplaceMarkBound(TGrapheMarkBound &bound, double dx, double dy)
{
    bound.Xmin += dx;
    bound.Xmax += dx;
    bound.Ymin += dy;
    bound.Ymax += dy;
}

TGrapheMarkPOint &CopieMarkPoint(TGrapheMarkPOint &destination, const TGrapheMarkPOint &source)
{
    destination = source;
    return destination;
}

void DeplaceMarkPoint(TGrapheMarkPOint &point, double dx, double dy)
{
    point.px += dx;
    point.py += dy;
}

bool PointDansMarkBound(const TGrapheMarkPOint &point, const TGrapheMarkBound &bound)
{
    // A point lying a hair outside an edge still counts as inside.
    constexpr double tolerance = 0.01;
    return bound.Xmin - tolerance <= point.px && point.px <= bound.Xmax + tolerance
        && bound.Ymin - tolerance <= point.py && point.py <= bound.Ymax + tolerance;
}

bool MarkBoundsSeChevauchent(const TGrapheMarkBound &bound, const TGrapheMarkBound &other, bool bothWays)
{
    // The margins come from the first box only, so the result can depend on argument order. For
    // example, a 100 × 20 first box grows both boxes by 10 and 2 pixels on each side.
    const double dx = 0.1 * (bound.Xmax - bound.Xmin);
    const double dy = 0.1 * (bound.Ymax - bound.Ymin);
    const auto agrandi = [dx, dy](const TGrapheMarkBound &b) {
        return TGrapheMarkBound{b.Xmin - dx, b.Ymin - dy, b.Xmax + dx, b.Ymax + dy};
    };
    const TGrapheMarkBound a = agrandi(bound);
    const TGrapheMarkBound b = agrandi(other);

    // A corner of the second box inside the first catches most overlaps. It misses a cross shape
    // where no corner enters, which the test below covers.
    const TGrapheMarkPOint coins[] = {{b.Xmin, b.Ymin}, {b.Xmax, b.Ymin}, {b.Xmin, b.Ymax}, {b.Xmax, b.Ymax}};
    for (const TGrapheMarkPOint &coin : coins)
        if (PointDansMarkBound(coin, a))
            return true;
    // Crossing boxes: one holds the other in X while the other holds it in Y.
    const bool aDansBEnX = b.Xmin <= a.Xmin && a.Xmax <= b.Xmax;
    const bool bDansAEnX = a.Xmin <= b.Xmin && b.Xmax <= a.Xmax;
    const bool aDansBEnY = b.Ymin <= a.Ymin && a.Ymax <= b.Ymax;
    const bool bDansAEnY = a.Ymin <= b.Ymin && b.Ymax <= a.Ymax;
    if ((aDansBEnX && bDansAEnY) || (bDansAEnX && aDansBEnY))
        return true;
    // The swapped test finds the first box's corners inside the second, with the margins now taken
    // from other. Passing false stops any further recursion.
    return bothWays && MarkBoundsSeChevauchent(other, bound, false);
}

// The two boxes and the attach point all get the same shift. active is not copied and keeps its
// own value.
void TGrapheMarkEmplacement::CopyWithTranslation(const TGrapheMarkEmplacement &pGrapheMarkEmplacement, double DX,
                                                 double DY)
{
    CopieMarkBound(boundEtiquetteOnly, pGrapheMarkEmplacement.boundEtiquetteOnly);
    CopieMarkBound(boundEtiquetteWithTrait, pGrapheMarkEmplacement.boundEtiquetteWithTrait);
    CopieMarkPoint(PointDattache, pGrapheMarkEmplacement.PointDattache);
    DeplaceMarkBound(boundEtiquetteOnly, DX, DY);
    DeplaceMarkBound(boundEtiquetteWithTrait, DX, DY);
    DeplaceMarkPoint(PointDattache, DX, DY);
}
