#pragma once
// Bezier smoothing of a polyline: the curve of degree n - 1 over n control
// points, sampled at 4n + 1 parameter values. It passes through the end
// points and approximates the inner ones.
#include <vector>

struct TBezierPoint {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;         // carried, never computed
};

class TBezier {
public:
    std::vector<TBezierPoint> P;  // control points
    int nbP = 0;
    std::vector<TBezierPoint> B;  // smoothed points
    int nbB = 0;

    // Computes B and nbB from the first nbP points of P. Fewer than two
    // control points leave B as it is; two get their midpoint inserted.
    void CalculeCourbeLissee();
};
