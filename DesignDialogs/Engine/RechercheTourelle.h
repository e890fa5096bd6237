#pragma once
// The fan mode's search over the fan table: the fans of one family whose
// main curve (less the dynamic pressure and plus the regain of a ducted
// discharge, for the families that take one) still gives the required
// pressure at the flow, one- or two-speed fans as asked; for the adjustable
// Wistorelag fans, the damper opening that meets the pressure. The table is
// only read: the computed values go to the caller's own selection.
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The family text searched in a row's FType, by the form's combo items:
// extraction 0 "Gurbix", 1 "Zumerak", 2 "MAFRU", 3 "WistoreLAGR",
// 4 "WistoreLAGEL"; supply 0 "ZUD"; empty for any other item.
QString FamilleTourelle(bool extraction, int item);
// The families whose discharge pressure drop and correction count.
bool FamillePrendRefoulement(const QString &famille);
// The adjustable families whose damper opening is computed.
bool FamilleWistorelagReglable(const QString &famille);

struct TParametresRechercheTourelle {
    QString famille;          // searched in FType, case-sensitive
    bool refoulement = false; // the discharge box is ticked
    bool deuxVitesses = false;
    int valeurReference = 0;  // D: 0 in the form
    uint32_t debit = 0;       // Q, m3/h
    uint32_t pression = 0;    // P, Pa
    int pdcRefoulement = 0;   // the discharge pressure drop typed, Pa
};

// The damper opening (%) of an adjustable fan giving pressure r between its
// minimum, middle and full-opening curves: 50 on the middle curve, 100 on the
// full one (also where the two meet), -1 below the minimum curve.
double RatioOuvertureWistorelag(double r, double pMin, double pMoy, double pMax);

// Empties the selection's rows (texts, computed pressures and sizes; the row
// index -1), then copies, in table order, each qualifying row with its
// computed values. At most the selection's 100 rows are filled; nombre gets
// the count kept. False, with nothing changed, for an empty family.
bool RechercherVentilateurs(const TTableVentilateurs &table, const TParametresRechercheTourelle &p,
                            TVentilateursSelectionnes &selection, int &nombre);

// The grid lines of the result: up to eight rows from the first, while the
// designation is not empty; each gives the designation and its pressures on
// the main and second curves as whole numbers. Nothing when the first row
// has no supply text (no search kept a fan).
struct TLigneTourelle {
    QString designation;
    QString pressionMin;
    QString pressionMax;
};
std::vector<TLigneTourelle> LignesVentilateurs(const TVentilateursSelectionnes &selection);
inline constexpr int kLignesGrilleTourelle = 8;
