#pragma once
// Flow values of one extract terminal that the dwelling calculations use,
// from its flow range (Qmin, Qmax), timed boost flow (QMaxTempo) and humidity
// range (PourHRMin, PourHRMax, % relative humidity): the flows used for
// diversity in collective housing (QminF, QmaxF, QFoisonneMin) and the
// single-house flows (QminMi, QmaxMi, QTempoMi and the minimum and maximum
// used for the discharge). One routine per kind of terminal; the diversity
// routine of a kind is called before its single-house routine.
//
// The terminal flow table calls them when it is built, so they live with it
// (below the ventilation models, which read the results).

// Single-house maximum flows below this are raised to it.
inline constexpr double kDebitMaxMiPlancher = 35.0;

// Flow of a humidity-controlled terminal at humidity h: the straight line
// from (PourHRMin, Qmin) to (PourHRMax, Qmax) with h clamped into the range;
// Qmax when a bound is zero (or both are equal).
double DebitBoucheAHumidite(double Qmin, double Qmax, double PourHRMin, double PourHRMax, double h);

// Humidity-controlled and timed.
void DebitsFBoucheHygroTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                                  double &QminF, double &QmaxF, double &QFoisonneMin);
void DebitsMiBoucheHygroTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                                   double &QminMi, double &QmaxMi, double &QTempoMi, double &QminPourRejetMi,
                                   double &QmaxPourRejetMi);
// Timed, not humidity-controlled (WC).
void DebitsFBoucheWCTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                               double &QminF, double &QmaxF);
void DebitsMiBoucheWCTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                                double &QminMi, double &QmaxMi, double &QTempoMi, double &QminPourRejetMi,
                                double &QmaxPourRejetMi);
// Humidity-controlled, not timed.
void DebitsFBoucheHygroNonTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin,
                                     double PourHRMax, double &QminF, double &QmaxF, double &QFoisonneMin);
void DebitsMiBoucheHygroNonTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin,
                                      double PourHRMax, double &QminMi, double &QmaxMi, double &QTempoMi,
                                      double &QminPourRejetMi, double &QmaxPourRejetMi);
// Electrically self-controlled or double-flow.
void DebitsFBoucheAutoCommande(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                               double &QminF, double &QmaxF);
