#pragma once
// Whether the chosen fan reaches a fire scenario: the flow it must move is
// the open shutter's real flow with the leaks of the closed shutters that
// join the smoke on its way, and the fan moves no more than the end of its
// curve. The real flows flag a scenario by this one rule (ErreurDebitOptimise),
// and the floor rows, the prints, the reports' texts and their charts all
// read that flag, so that none of them says more or less than another.
#include <cstdint>

class TColonne;
class TEtage;

// The fire floor's shutter is an open shutter of the smoke's path (a fitted
// wall shutter of a known family, a fitted tunnel or ceiling shutter): the
// leaks of the floors below it enter the conduit there.
bool VoletOuvertEnFeu(const TEtage &feu);

// The leak of the closed shutter of floor e, above the fire floor, joins the
// smoke in the conduit: a fitted wall shutter of a known family, or a fitted
// tunnel or ceiling shutter of an extraction conduit.
bool FuiteRejointLeConduit(const TEtage &e, uint8_t typeColonne);

// The leaks that enter at the fire floor: those of every floor below it.
double FuitesSousEtageEnFeu(const TColonne &colonne, const TEtage &feu, bool petiteVitesse = false);

// The flow at the fan in the scenario of fire floor `feu` (m3/h): its real
// flow, the leaks of the floors below it (through its open shutter) and those of the closed shutters
// above it that join the conduit (the largest leaks of the real flows,
// DebitDeFuite), as the scenario's total is reported. Low speed: the
// low-speed real flow and leaks.
double DebitTotalScenario(const TColonne &colonne, const TEtage &feu, bool petiteVitesse = false);

// Whether a fan whose curve ends at `debitMaxi` cannot move `debitTotal`:
// that flow, in whole m3/h as the reports state it, lies past the curve's
// end. The end itself is reached.
bool HorsDePorteeDuVentilateur(double debitTotal, double debitMaxi);
