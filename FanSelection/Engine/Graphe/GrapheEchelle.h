#pragma once
// The scales of a chart: the data range of an axis, its graduation count, the
// pixel zone of its labels and title, and the conversion of a data value to a
// pixel coordinate.
#include "FanSelection/Engine/Graphe/GrapheBound.h"
#include "FanSelection/Engine/Graphe/GrapheTextes.h"

#include <QColor>

#include <vector>

class QFontMetricsF;

// Axis line settings of a scale.
class TGrapheEchelleTrait {
public:
    bool visible = false;   // a short sample stroke beside the scale title
    QColor CouleurLigne = Qt::black;
    int StyleLigne = 0;
    int DashLigne = 0;
    int EpaisseurLigne = 2; // axis and ticks; the grid uses half of it
};

// A graduation label as the drawing wrote it: its value and its box in
// pixels.
struct TEtiquetteGraduation {
    double valeur = 0.0;
    TGrapheBound bound;
};

class TGrapheEchelle {
public:
    static constexpr int kLineaire = 1;
    static constexpr int kLogarithmique = 2;

    bool Visible = true;
    TGrapheBound bound;     // labels and title; its inner edge is the plot edge
    TGrapheTitreEchelle titre;
    TGrapheEchelleTrait Trait;
    QColor couleurQuadrillage = Qt::black;
    double Min = 0.0;
    double Max = 0.0;
    int NombreGraduation = 0; // marks, both ends included
    int TypeGraduation = kLineaire;
    // Marks of a logarithmic scale, increasing (empty on a linear scale).
    std::vector<double> GraduationsLog;
    // The graduation labels the last drawing wrote, from Min to Max.
    std::vector<TEtiquetteGraduation> EtiquettesEcrites;

    // Chooses Min, Max and the graduation count so that the series range fits
    // under a whole number of round steps counted from 0. Min is 0 when
    // pForceAbscisseMinAZero, else SeriesMin.
    void SetMinMax(double SeriesMin, double SeriesMax, bool pForceAbscisseMinAZero);

    // The graduation values from Min to Max: NombreGraduation equal steps
    // (by accumulation) on a linear scale, the marks on a logarithmic one.
    std::vector<double> ValeursGraduations() const;
    // Widest graduation label ("0", "50", ...) in the given font; 0 without
    // graduation.
    double GetMaxWidthGraduation(const QFontMetricsF &metriques) const;
    // Height of a line of text in the given font.
    static double GetMaxHeightGraduation(const QFontMetricsF &metriques);

    // Pixel of a value along the zone, horizontally from Left (Min) to Right
    // (Max), or vertically from Bottom (Min) to Top (Max); not clamped on a
    // linear scale; 0 on a logarithmic scale that cannot be drawn.
    double PixelHorizontal(double v) const;
    double PixelVertical(double v) const;

private:
    // Pixel of a value on a span whose Min lies at pixelMin and Max at pixelMax.
    double PixelSurZone(double v, double pixelMin, double pixelMax) const;
};

class TGrapheEchelleBas : public TGrapheEchelle {
public:
    // Left edge of the zone at Min, right edge at Max (not clamped).
    double UserToPIxel(double v) const { return PixelHorizontal(v); }
};

class TGrapheEchelleGauche : public TGrapheEchelle {
public:
    // Bottom edge of the zone at Min, top edge at Max (not clamped).
    double UserToPIxel(double v) const { return PixelVertical(v); }
};

class TGrapheEchelleDroite : public TGrapheEchelle {
public:
    double UserToPIxel(double v) const { return PixelVertical(v); }
};
