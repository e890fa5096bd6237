#pragma once
// Chart of one roof fan of the fan table: its pressure curve over its flow
// range, the minimum (and, with the enlarged chart shown, the second) curve
// of an adjustable fan with its opening label, and the duty points, drawn
// with QPainter on any paint device. The chart is first built as a model
// (axes, curves, marks, labels), then drawn.
#include "StudyModel/Engine/Etude/DetailsCalcul.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QRect;

using TCoefficientsCourbe = std::array<double, 6>; // c0..c5 of c0 + c1 x + ... + c5 x^5

// The coefficients of the curve being drawn and its value at x, in single
// precision.
void DefinitCourbeCourante(const TCoefficientsCourbe &c);
float PolynomeCourbeCourante(float x);

// 1.02 times the largest value (at least 0) of the polynomial
// (ValeurPolynome5) over the whole flows from trunc(deb_max / 10) to deb_max;
// 0 when deb_max is above 1e7 m3/h (no fan: a calculation error).
double PressionMaxCourbe(const TEnr_Vent_Selec &ventilateur, const TCoefficientsCourbe &c);

struct TCourbeGraphe {
    TCoefficientsCourbe coefficients{};
    QColor couleur;
    int epaisseur = 1;
};
struct TMarqueGraphe {
    QPointF point; // (flow, pressure)
    QColor couleur;
    int taille = 5;
};
struct TTexteGraphe {
    QString texte;
    QPointF point;            // in chart units, unless enHautADroite
    bool enHautADroite = false; // opening label: top right of the paint area
};
struct TModeleCourbeToiture {
    bool vide = true;          // all pressure coefficients 0: nothing to draw
    double debitMax = 0;       // flow axis 0..debitMax
    double pressionMax = 0;    // pressure axis 0..pressionMax
    std::vector<TCourbeGraphe> courbes; // in drawing order, the fan curve last
    std::vector<TMarqueGraphe> marques;
    std::vector<TTexteGraphe> textes;
    QString titre;
};

// Where the chart is drawn: the conduit type being designed (0 extraction;
// the callers pass TypeColonneEnCours) and whether the enlarged chart of the
// column page is shown.
struct TContexteCourbeToiture {
    int TypeColonneEnCours = 0;
    bool ZoomAffiche = false;
};

// The chart's model. scenarios may be null; without it the duty point (flow
// Q on the fan curve) and the system point are marked.
TModeleCourbeToiture ModeleCourbeVentilateur(const TEnr_Vent_Selec &ventilateur, const LstXMLScenario *scenarios, const QString &titre,
                                             double pdcSysteme, double debit, bool raccordement1, bool raccordement2,
                                             const TContexteCourbeToiture &contexte);

// Where a label whose baseline starts at `origine` is written so that it
// stays whole inside `zone`: moved left of its right edge and below its top
// when it would cross them.
QPointF PlaceLibelleDansZone(const QPointF &origine, double largeur, double ascent, const QRectF &zone);

// Draws the chart into the rectangle (white background). Nothing is drawn
// when all the pressure coefficients are 0. The unused flag of the chart's
// callers is not taken.
void DessineCourbeVentilateur(QPainter &painter, const QRect &zone, const TEnr_Vent_Selec &ventilateur,
                              const LstXMLScenario *scenarios, const QString &titre, double pdcSysteme,
                              double debit, bool raccordement1, bool raccordement2,
                              const TContexteCourbeToiture &contexte);
