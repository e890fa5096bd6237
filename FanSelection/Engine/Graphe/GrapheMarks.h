#pragma once
// Marked points of a chart (duty and operating points) with their labels, and
// the small geometry of the label boxes.
#include <QStringList>

// A label box in pixels.
struct TGrapheMarkBound {
    double Xmin = 0.0;
    double Ymin = 0.0;
    double Xmax = 0.0;
    double Ymax = 0.0;
};

// A point in pixels.
struct TGrapheMarkPOint {
    double px = 0.0;
    double py = 0.0;
};

TGrapheMarkBound &CopieMarkBound(TGrapheMarkBound &destination, const TGrapheMarkBound &source);
void DeplaceMarkBound(TGrapheMarkBound &bound, double dx, double dy);
TGrapheMarkPOint &CopieMarkPoint(TGrapheMarkPOint &destination, const TGrapheMarkPOint &source);
void DeplaceMarkPoint(TGrapheMarkPOint &point, double dx, double dy);
// The point lies in the box, with a tolerance of 0.01 pixel.
bool PointDansMarkBound(const TGrapheMarkPOint &point, const TGrapheMarkBound &bound);
// Overlap of two label boxes, both first grown on each side by 10 % of the
// first box's width and height. With bothWays, a test that finds nothing is
// repeated once with the boxes exchanged.
bool MarkBoundsSeChevauchent(const TGrapheMarkBound &bound, const TGrapheMarkBound &other, bool bothWays);

// Where the label of a mark goes.
class TGrapheMarkEmplacement {
public:
    bool active = false;    // a label was placed
    TGrapheMarkBound boundEtiquetteOnly;
    TGrapheMarkBound boundEtiquetteWithTrait; // extended to the marked point
    TGrapheMarkPOint PointDattache;          // where the leader meets the box

    // Copies another placement moved by (DX, DY).
    void CopyWithTranslation(const TGrapheMarkEmplacement &pGrapheMarkEmplacement, double DX, double DY);
};

class TGrapheMark {
public:
    static constexpr int kSansEtiquette = 0;
    static constexpr int kEtiquetteDessous = 3;
    static constexpr int kEtiquetteDessus = 4;

    bool visible = true;
    double Q = 0.0;
    double Pression = 0.0;
    int RPM = 0;
    double Conso = 0.0;
    double X = 0.0;         // bottom scale
    double Y = 0.0;         // left scale
    QStringList liste;      // label lines, top to bottom
    int position = kSansEtiquette;
    bool horsCourbe = false; // a point the fan does not reach: a red ring, not a dot
    double px = 0.0;        // pixel position, set by the drawing
    double py = 0.0;
    TGrapheMarkEmplacement emplacement;
};
