#pragma once
// The smoke-fan record and the three fan globals of the study model: the fan
// table (filled at start-up from the fan data file), the fans kept by a fan
// search and the fan chosen for the conduit; with the curve polynomial
// evaluator and the search for the largest flow with a positive pressure.
#include "StudyModel/Engine/Etude/TableIndexee.h"

#include <QString>

#include <cstdint>

struct TEnr_Vent_Selec {
    QString FType;
    QString FAlim;
    QString FModele;
    QString FDesignation;          // the label of a fan row
    QString FAbrege;               // matched against a floor's abrege
    uint32_t deb_min = 0;          // m3/h
    uint32_t deb_max = 0;          // m3/h
    double a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;   // polynomial stored in pres_min
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0;   // polynomial stored in pres_max
    double d0 = 0, d1 = 0, d2 = 0, d3 = 0;                   // stored in press_dyn
    double e0 = 0, e1 = 0, e2 = 0, e3 = 0;                   // stored in correction
    uint32_t DiametreEntree = 0;   // mm
    uint32_t DiametreSortie = 0;   // mm
    uint32_t DiametrePlenum = 0;   // mm
    long double PDCRaccordement = 0;   // Pa
    long double PDCRefoulement = 0;    // Pa
    double pres_min = 0;
    double pres_max = 0;
    double press_dyn = 0;
    double correction = 0;
    int32_t FIndiceTableauGeneral = 0;   // row of the fan table (-1: none)
    double minA0 = 0, minA1 = 0, minA2 = 0, minA3 = 0, minA4 = 0, minA5 = 0;
    double moyA0 = 0, moyA1 = 0, moyA2 = 0, moyA3 = 0, moyA4 = 0, moyA5 = 0;
    int32_t PTaille = 0;
    double PCourbeMax = 0;
    double PCourbeMoy = 0;
    double PCourbeMin = 0;
    double RatioWistorelag = 0;
    int32_t L_Rflt = 0;            // mm
    int32_t H_Rflt = 0;            // mm
    int32_t L_Aspi = 0;            // mm
    int32_t H_Aspi = 0;            // mm
    QString Pole2V;
    double SurfaceSortie = 0;
    double SurfaceSortieAvecBride = 0;
    QString NoCourbeSAP;
    QString PuissanceMoteurSAP;
};

using TTableVentilateurs = TTableIndexee<TEnr_Vent_Selec, 500>;
using TVentilateursSelectionnes = TTableIndexee<TEnr_Vent_Selec, 100>;

extern TTableVentilateurs TableVentilateurs;                 // rows 1 to 500
extern TVentilateursSelectionnes VentilateursSelectionnes;   // rows 1 to 100
extern TEnr_Vent_Selec VentilateurSelectionne;

// Resets the chosen fan's identity, curves, diameters and pressure drops;
// its abbreviation, plenum diameter, min/mean curves, size, curve values,
// ratio, outlet sizes, poles, surfaces and SAP texts stay.
void InitVentilateurSelectionne();
// The same reset on a record of the caller's.
void InitVentilateurSelectionne(TEnr_Vent_Selec &ventilateur);

// a0 + a1·x + ... + a5·x⁵ summed in extended precision and rounded to single
// precision; 0 when the evaluation overflows or is not a number.
double ValeurPolynome5(double a0, double a1, double a2, double a3, double a4, double a5, double x);

// The largest flow of the record's range before its polynomial b turns
// negative, m3/h.
uint32_t DebitMaxPressionPositive(const TEnr_Vent_Selec &ventilateur);
