#pragma once
// The curves of a chart: the raw curves computed from a fan (flow, pressure
// and power per point), the points a caller supplies, and the drawable series
// derived from the raw curves.
#include <QColor>
#include <QString>

#include <vector>

// One computed point of a raw curve.
class TGraphePointData {
public:
    double Q = 0.0;         // m3/h
    double Pression = 0.0;  // Pa
    double Conso = 0.0;     // W

    void assign(const TGraphePointData &pPoint) { *this = pPoint; }
};

// A point supplied by the caller of the fan chart (a scenario duty point).
class TGraphePersonalMark {
public:
    double Q = 0.0;
    double Pression = 0.0;
    double Conso = 0.0;
    // Not empty: a point the fan does not reach (its flow lies past the end
    // of the curve). It is drawn as a red ring, not as a point of the curve;
    // the first such point of each text is labelled with it.
    QString Avertissement;
};

class TGrapheCourbeData {
public:
    QString titre;
    int IdentCourbe = -1;
    std::vector<TGraphePointData> points;
    bool isConso = true;     // the curve may appear on a power chart
    bool isPression = true;
    double OpacityCourbe = 1.0;

    // Smooths the curve in place with two Bezier passes (flow against
    // pressure, flow against power).
    void Lisser();
};

class TGrapheSeriePoint {
public:
    double X = 0.0;
    double Y = 0.0;
};

class TGrapheSerie {
public:
    QString Titre;          // legend text; no legend row when empty
    int IdentSerie = -1;
    QColor CouleurLigne = Qt::black;
    int StyleLigne = 0;
    double OpacityStroke = 1.0;
    int DashLigne = 0;
    int EpaisseurLigne = 1;
    bool IsPolygone = false;
    bool IsPointille = false;
    double CoefPointille = 1.0;
    QColor couleurFill = Qt::black;
    double OpacityFill = 0.6;
    int Echelle = 0;        // 1 the left scale, any other value (0 as created) the right one
    bool CanBeFilled = true;
    std::vector<TGrapheSeriePoint> points;
};
