#pragma once
// The in-memory description of one curve chart: titles, the three scales, the
// raw curves computed from a fan, the drawable series, the marked points, the
// legend and the fonts. Filled by the fan loaders, drawn by TGrapheVcl, freed
// at the end of the same call.
#include "FanSelection/Engine/Graphe/GrapheCourbes.h"
#include "FanSelection/Engine/Graphe/GrapheEchelle.h"
#include "FanSelection/Engine/Graphe/GrapheLegende.h"
#include "FanSelection/Engine/Graphe/GrapheMarks.h"
#include "FanSelection/Engine/Graphe/GrapheTextes.h"

#include <QColor>

#include <memory>
#include <vector>

class TGrapheData {
public:
    TGrapheData() = default;
    TGrapheData(const TGrapheData &) = delete;
    TGrapheData &operator=(const TGrapheData &) = delete;
    virtual ~TGrapheData() = default;

    double wTotale = 0.0;   // picture size in pixels, set at layout
    double hTotale = 0.0;
    double wTiret = 0.0;    // tick length
    double wMarge = 0.0;    // gap between ticks and labels
    TGrapheTitre Titre;
    TGrapheSousTitre SousTitre;
    TGrapheEchelleGauche EchelleGauche;
    TGrapheEchelleDroite EchelleDroite;
    TGrapheEchelleBas EchelleBas;
    TGraphePolice PoliceGraduation;
    std::vector<std::unique_ptr<TGrapheCourbeData>> CourbeDatas;
    std::vector<std::unique_ptr<TGrapheSerie>> Series;
    std::vector<std::unique_ptr<TGrapheMark>> Marks;
    TGrapheLegende Legende;
    TGraphePolice PoliceEtiquette;

    // Caller points: dots without labels, at (X, Y) of the chart.
    TGrapheMark &AddPersonalMark(double pX, double pY);
    void AddPersonnalMarksPression(const std::vector<TGraphePersonalMark> &pPersonalMarks);
    void AddPersonnalMarksConso(const std::vector<TGraphePersonalMark> &pPersonalMarks);

    // Data range of the series (all, left-scale or right-scale ones), and its
    // widening by the marks.
    void GetSeriesMinMax(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const;
    void GetSeriesGaucheMinMax(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const;
    void GetSeriesDroiteMinMax(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const;
    void UpdateMinMaxWithMarks(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const;

    // Room of the interpolation arrays.
    static constexpr int kPointsInterpolesMax = 500;
    // Inserts nbintermediaire linearly interpolated points between each pair
    // of consecutive points; nbpoint gets the new count. False, with the
    // arrays unchanged, when the result would exceed 500 points or the arrays
    // hold fewer than nbpoint values.
    static bool Interpoler(std::vector<double> &tabX, std::vector<double> &TabY, int &nbpoint, int nbintermediaire);

    // Colour n (1..20) of the chart palette; black outside it.
    static QColor GetCouleur(int pNoCouleur);
    // Colour of the i-th series (from 1).
    static QColor GetSerieColorFromOrdre(int i);
};
