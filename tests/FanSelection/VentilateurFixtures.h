#pragma once
// Catalogue fans built in code for the fan-engine tests: smoke-extraction
// roof fans (one and two speeds), box fans with an adjustable shutter, and
// the duty of a smoke-extraction search as the column page fills it.
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"

#include <memory>

namespace VentilateurFixtures {

// A curve of polynomial pressure and power over a flow range.
TCourbeDebitPressionConso courbe(int debitMin, int debitMax, TCoefficients pression, TCoefficients conso,
                                 int trmn = 0);
// Pressure a0 − k·Q² (a falling curve) and power w0 + w1·Q (rising).
TCourbeDebitPressionConso courbeParabole(int debitMin, int debitMax, double a0, double k, double w0, double w1);

// Roof fan (casing "TOURELLE"), fire-rated, sold and allowed to extract smoke
// in country 0, one speed: P = 600 − 1e-6·Q², W = 800 + 0.1·Q, 1000 to 24000 m3/h.
std::unique_ptr<TBaseVentilateur> tourelle1V();
// The same casing, two speeds: the low speed (curve 1) is the affinity image
// at 0.7 of the speed (P = 294 − 1e-6·Q², 700 to 16800 m3/h).
std::unique_ptr<TBaseVentilateur> tourelle2V(const QString &typeMoteur2V = QStringLiteral("BI"));
// Box fan (casing "CAISSON") with an adjustable shutter: curves open (0),
// shutter at 0 % (1), at 50 % (2) and low speed (3).
std::unique_ptr<TBaseVentilateur> caissonVoletReglable();

// Smoke-extraction duty at (q, p) for one speed, or (qmin, pmin) at low speed.
THypotheses dutyExtraction(double q, double p, int modele = 4, int vitesses = 1, double qmin = 0, double pmin = 0);

} // namespace VentilateurFixtures
