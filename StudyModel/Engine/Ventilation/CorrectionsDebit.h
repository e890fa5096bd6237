#pragma once
// Flow corrections and default duty pressures of a ventilation selection:
// leakage, heat-pump correction, l/s to m3/h, and the default pressures of a
// selection entry by trade. No state.
#include "StudyModel/Engine/Shell/Sys.h"

// (taux + 100) / 100 x Q, computed in extended precision; taux in percent.
double DebitAvecFuite(double Q, double taux);
// 1 unless the heat-pump type is 2 or 3; then 1.03 / 1.05 with the RT2005
// rule set (0), 1.05 (type B humidity-controlled) or 1.06 with the AT2018 set
// (1), 1 with any other set.
double CoefficientCorrectionDebit(int typeHulvo, bool hygroB, int noAT);
double DebitCorrige(int typeHulvo, bool hygroB, int noAT, double Q);
double ConversionLsEnM3h(double debitLs);

// Default pressures (Pa) of a selection entry by trade: 1 single house,
// 2 collective housing, 3 tertiary, 5 smoke extraction (-1 everywhere, no
// default); any other trade leaves the four pressures unchanged.
void InitPressionsParDefaut(int pays, int noAT, int metier, int ecs, bool hygro, double &PMinExt, double &PMaxExt,
                            double &PMinSouf, double &PMaxSouf);

// A French humidity-controlled single-flow dwelling entry: trade 1,
// typology 1, system 2 or 3, current country 1. Serves every entry type
// carrying Metier, Typologie and Systeme.
template <class Saisie>
bool IsSaisieHygroFrance(const Saisie &saisie, int paysCourant)
{
    return saisie.Metier == 1 && saisie.Typologie == 1 && (saisie.Systeme == 2 || saisie.Systeme == 3)
           && paysCourant == 1;
}
// The same for the current country of the settings object (False before it
// exists).
template <class Saisie>
bool IsSaisieHygroFrance(const Saisie &saisie)
{
    return Sys() && IsSaisieHygroFrance(saisie, Sys()->CurrentCountry);
}
