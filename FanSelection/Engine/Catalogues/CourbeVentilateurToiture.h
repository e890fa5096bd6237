#pragma once
// Chart of one roof fan of the fan table: its pressure curve over its flow
// range, the minimum (and, with the enlarged chart shown, the second) curve
// of an adjustable fan with its opening label, and the duty points, drawn
// with QPainter on any paint device. The chart is first built as a model
// (axes, curves, marks, labels), then drawn.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QRect;

using TCoefficientsCourbe = std::array<double, 6>; // c0..c5 of c0 + c1 x + ... + c5 x^5

// What the chart reads of a fan record of the fan table.
struct TDonneesCourbeToiture {
    QString FType;
    double deb_max = 0;            // m3/h
    TCoefficientsCourbe a{};       // pressure curve
    TCoefficientsCourbe b{};       // second curve
    TCoefficientsCourbe minA{};    // minimum curve of an adjustable fan
    double d2 = 0;
    double e2 = 0;
    double RatioWistorelag = 0;    // opening in percent, -1 outside the adjustable range
    double PDCRaccordement = 0;    // Pa
};

// Copies the fields the chart reads from a fan record (the record type of
// the fan tables, whose fields carry these names).
template <class TEnr>
TDonneesCourbeToiture DonneesCourbeToiture(const TEnr &v)
{
    TDonneesCourbeToiture d;
    d.FType = v.FType;
    d.deb_max = static_cast<double>(v.deb_max);
    d.a = {v.a0, v.a1, v.a2, v.a3, v.a4, v.a5};
    d.b = {v.b0, v.b1, v.b2, v.b3, v.b4, v.b5};
    d.minA = {v.minA0, v.minA1, v.minA2, v.minA3, v.minA4, v.minA5};
    d.d2 = v.d2;
    d.e2 = v.e2;
    d.RatioWistorelag = v.RatioWistorelag;
    d.PDCRaccordement = static_cast<double>(v.PDCRaccordement);
    return d;
}

// One calculation scenario as the chart reads it (texts of its record).
struct TPointScenario {
    QString DebitTotal;
    QString PDCTotale;
};

// The coefficients of the curve being drawn and its value at x, in single
// precision.
void DefinitCourbeCourante(const TCoefficientsCourbe &c);
float PolynomeCourbeCourante(float x);

// 1.02 times the largest value (at least 0) of the polynomial over the whole
// flows from trunc(deb_max / 10) to trunc(deb_max); 0 when a value is not
// finite or deb_max is not a flow (negative, or above 1e7 m3/h).
double PressionMaxCourbe(const TDonneesCourbeToiture &ventilateur, const TCoefficientsCourbe &c);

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

// Where the chart is drawn: the conduit type being designed (0 extraction)
// and whether the enlarged chart of the column page is shown.
struct TContexteCourbeToiture {
    int TypeColonneEnCours = 0;
    bool ZoomAffiche = false;
};

// The chart's model. scenarios may be null; without it the duty point (flow
// Q on the fan curve) and the system point are marked.
TModeleCourbeToiture ModeleCourbeVentilateur(const TDonneesCourbeToiture &ventilateur,
                                             const std::vector<TPointScenario> *scenarios, const QString &titre,
                                             double pdcSysteme, double debit, bool raccordement1, bool raccordement2,
                                             const TContexteCourbeToiture &contexte);

// Draws the chart into the rectangle (white background). Nothing is drawn
// when all the pressure coefficients are 0. The unused flag of the chart's
// callers is not taken.
void DessineCourbeVentilateur(QPainter &painter, const QRect &zone, const TDonneesCourbeToiture &ventilateur,
                              const std::vector<TPointScenario> *scenarios, const QString &titre, double pdcSysteme,
                              double debit, bool raccordement1, bool raccordement2,
                              const TContexteCourbeToiture &contexte);
