#pragma once
// The pieces of the real-flow search of one fire scenario: where the trials
// start and how far apart they are, the pressure across a closed shutter
// with the leak it lets through, and the stepped walk on the trial flow that
// stops at the first trial whose path needs more than the fan gives.
#include <cstdint>
#include <functional>

class TEtage;

// The search gives up on trial flows above this (m3/h).
inline constexpr double kDebitMaxRechercheReel = 30000.0;

// First trial flow and step (m3/h) of a scenario whose fire floor is designed
// for `debitFeu`: 90 % of it with a step of 1 % of that trial at high speed;
// from 0 with a step of 1 % of the design flow at low speed. Steps are
// rounded half to even; a step that rounds to 0 (flows of some 50 m3/h) is
// taken as 1 m3/h so that the walk always moves on.
struct TDebutRechercheDebit {
    double Debut = 0.0;
    double Pas = 0.0;
};
TDebutRechercheDebit DebutRechercheDebit(double debitFeu, bool petiteVitesse);

// Coefficient Kv of the path from a closed shutter to the fan: the pressure
// the path takes at the conduit's largest flow Dc, (T + D) / Dc^2, T being
// the fan's network loss and D the path loss at design flow. 0 when it
// cannot be formed.
double CoefficientCheminVoletFerme(double T, double D, double Dc);

// Pressure difference (Pa) across a closed shutter while the fan gives Pf at
// the trial flow Q: Pf - Kv Q^2, never below 0 (a shutter under suction from
// the room side leaks nothing); 0 when it cannot be formed.
double DifferencePressionVoletFerme(double Pf, double Q, double Kv);

// The leak (m3/h) of that closed shutter at that trial: its leak law under
// the pressure difference above; `inchange` for a shutter of no known law.
double FuiteVoletFermeAuDebit(const TEtage &etage, uint8_t typeColonne, double Pf, double Q, double Kv,
                              double inchange);

// One trial of the walk at flow Q: the fan's pressure there, the pressure
// the smoke path needs to carry the flow through the fire shutter, and that
// flow (the trial less the closed shutters' leaks, whole m3/h).
struct TEssaiDebitReel {
    double PressionVentilateur = 0.0; // Pa
    int32_t Besoin = 0;               // Pa
    uint32_t Debit = 0;               // m3/h through the fire shutter
};

enum class TFinRechercheDebit {
    Equilibre,  // a trial the fan carries followed by one it does not
    Plafond,    // the fan carries every trial up to the search's limit
    AucunDebit, // the fan carries no trial above 0
};

struct TResultatRechercheDebit {
    TFinRechercheDebit Fin = TFinRechercheDebit::Equilibre;
    // Equilibre: the mean of the two trials' flows (2 decimals, truncated);
    // Plafond: the last trial's flow; AucunDebit: 0.
    uint32_t Debit = 0;
    int Essais = 0; // trials run
};

// The walk from `debut` by `pas`: each trial in turn, upward, until the first
// one whose need exceeds the fan's pressure; the real flow lies between it
// and the trial before. When the very first trial (above 0) already fails,
// the balance lies below it: the walk goes down by the same step to the
// first trial the fan carries, then runs the trial above it again so that
// the last trial run is always the failing one, as on the way up. The
// caller's `essai` computes one trial (and may leave its state behind).
TResultatRechercheDebit RechercheDebitReel(double debut, double pas,
                                           const std::function<TEssaiDebitReel(double Q)> &essai);
