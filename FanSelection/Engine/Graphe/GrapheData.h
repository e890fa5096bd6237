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

class TBaseVentilateur;
class TBaseEnveloppeDesenfumageSegment;
class TSaisie;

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
    // The caller's pressure points; one carrying a warning is a point the fan
    // does not reach, drawn as a ring, each warning written once beside the
    // first of its points. The caller decides which: the chart flags nothing
    // of its own, so that it never says more than the text beside it.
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

    // Fan curves (GrapheVentilateur.cpp) -----------------------------------
    // The raw curves of a validated fan, chosen by its calculation method.
    void LoadDataFromVentilateur(const TBaseVentilateur &pBaseVentilateur, bool isPfs, const TSaisie &saisie);
    // Curve nocourbe of the fan, or, with nocourbe -1, curve 0 at the speed
    // pRPM: 250 flows over the curve's range, points of positive pressure
    // only. Null (and nothing added) for a curve the fan does not have.
    TGrapheCourbeData *AddCourbePressionConso(const TBaseVentilateur &pBaseVentilateur, bool isPfs, int nocourbe,
                                              int pRPM);
    // The fan curve capped at a constant pressure.
    TGrapheCourbeData *AddCourbePressionConstanteConso(const TBaseVentilateur &pBaseVentilateur, bool isPfs,
                                                       int nocourbe, double pPressionCst, const QString &suffixe);
    // The smoothed rising curve ("Fct").
    TGrapheCourbeData *AddCourbeMontante(const TBaseVentilateur &pBaseVentilateur, bool isPfs, int pNoCourbe);
    // One untitled curve through all the segments of an envelope list.
    TGrapheCourbeData *AddCourbePressionConsoEnveloppeDesenfumage(
        const std::vector<TBaseEnveloppeDesenfumageSegment> &pSegments);
    // Appends one point with its power to a curve.
    void AddPoint(const TBaseVentilateur &pBaseVentilateur, TGrapheCourbeData &courbeData, int noCourbe, double Q,
                  double Pression, bool isPfs);

    // Duty and operating-point marks of the fan's last validation.
    void AddMarksPression(const TBaseVentilateur &pBaseVentilateur, const TSaisie &saisie);
    // A mark labelled with its flow, pressure and (when positive) speed.
    TGrapheMark &AddMarkPression(double pQ, double pP, int pRPM, int pPosition);
    // A mark of an axial smoke fan: flow, pressure (split into the required
    // pressure and the accessory losses when they differ) and power.
    TGrapheMark &AddMarkPressionQuobrin(double pQ, double pP, double pPressionUser, double pW, int pPosition);

    // Titles, fonts, scales, series and legend of the pressure chart.
    void LoadGraphePressionFromVentilateur(const TBaseVentilateur &pBaseVentilateur, bool isTitre,
                                           double coefPolice);

    // Colour n (1..20) of the chart palette; black outside it.
    static QColor GetCouleur(int pNoCouleur);
    // Colour of the i-th series (from 1).
    static QColor GetSerieColorFromOrdre(int i);
};
