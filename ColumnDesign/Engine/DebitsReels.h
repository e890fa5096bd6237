#pragma once
// Real flows with the chosen fan: for every fire scenario, the flow that
// really passes the open shutter of the fire floor (DebitOptimise) and the
// leaks of the closed shutters (DebitDeFuite), found by a stepped search on
// the flow until the path needs more pressure than the fan gives on its
// curve; for a two-speed fan the same on the low-speed curve.
#include <QString>

#include <cstdint>

class TEtage;
struct TContexteColonne;

// Leak (m3/h) of a closed Krabel or ceiling shutter of free section Section
// (dm2) under the pressure difference dP (Pa): sqrt(dP (Section/100 x 200)^2
// / 1000), with 1500 for a ceiling shutter; 0 on an arithmetic error.
double DebitDeFuiteVoletFerme1000(const TEtage &etage, double dP);
double DebitDeFuiteVoletFerme1500(const TEtage &etage, double dP);

// Leak of a closed shutter of the floor under Y Pa, by its kind and joint;
// `inchange` for a shutter of no known law (the caller keeps its value).
double DebitDeFuiteVoletFerme(const TEtage &etage, uint8_t typeColonne, double Y, double inchange);

// Pressure (whole Pa) the smoke path needs to carry flow Q through the open
// shutter of floor numFeu up to the fan, with the leaks of the floors below
// (their current trial values, low or high speed), the fan row's networks
// and its extra pressure drop. 0 for Q = 0 or without a conduit. The study is
// left as it was (networks computed on copies).
int32_t CalculerPdcScenarioAuDebit(const TContexteColonne &c, int numFeu, bool petiteVitesse, double Q);

// Whether the real flows take the fan's curve with its ducted discharge (the
// discharge correction of the fan table, or the outlet term of a TA/TR): only
// for an extraction conduit whose box fan has its discharge ticked. A supply
// conduit's real flows use the fan's plain curve, so its charts draw that one.
bool RefoulementDesDebitsReels(const TContexteColonne &c);
// The same read from a saved fan row (box fan: any format but the roof fans
// 0 and 12), for the charts drawn outside the column page.
bool RefoulementDesDebitsReels(uint8_t typeColonne, const TEtage &tourelle);

// The fan row holds a fan, not a roof outlet (formats 1 to 3): the real
// flows have a fan to be computed with.
bool PorteVentilateur(const TEtage *tourelle);

struct TResultatDebitsReels {
    bool Calcule = false;         // a fan was there to compute with
    bool Avertissement = false;   // some real flow is not supported by the fan
    // The warning form's texts, when Avertissement is set.
    static QString TexteAvertissement();
};

// The computation over the scenario summary with the chosen fan of the
// context. Nothing is computed without a conduit, a fitted fan row, a fan row
// changed automatically or holding a roof outlet, or a fan the fan row's
// search found again: every floor's real flows and leaks are then 0.
TResultatDebitsReels CalculerDebitsAuxVolets(TContexteColonne &c);
