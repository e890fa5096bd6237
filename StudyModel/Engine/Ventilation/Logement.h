#pragma once
// A dwelling type of a collective-housing assistant (or the house of the
// individual-house assistant) with its duty flows and hot-water indicators.
#include "StudyModel/Engine/Ventilation/LogementCommun.h"

#include <QString>

// Hot-water performance indicators of a dwelling: coefficient of performance,
// UA.S heat-loss term and absorbed power, overall and for a standard, Zv and
// Zv-plus fan.
struct TIndicateursECS
{
    double COP = 0.0;
    double UA_S = 0.0;
    double Pabs = 0.0;
    double COPSTD = 0.0;
    double COPZV = 0.0;
    double COPZVPLUS = 0.0;
    double UA_SSTD = 0.0;
    double UA_SZV = 0.0;
    double UA_SZVPLUS = 0.0;
    double PabsSTD = 0.0;
    double PabsZV = 0.0;
    double PabsZVPLUS = 0.0;
};

class TLogementZelbor : public TLogementCommun<TLogementZelbor>
{
public:
    TLogementZelbor() { InitDebits(); }

    // Zeroes the flows (Qmin to Cdep2) and the four reference flows.
    void InitDebits();

    QString TypeLogement;   // "T1" .. "T7"; "opt" in the name: optimised dwelling
    int Nombre = 0;         // dwellings of this type
    int NbBain = 0;
    int NbWC = 0;
    int NbBainWC = 0;
    int NbSde = 0;
    double Qmin = 0.0;      // flows for Nombre dwellings, m3/h
    double Qmax = 0.0;
    double QmaxExtPourRejetMi = 0.0;
    double QExtConsoMin = 0.0;
    double QSoufConsoMin = 0.0;
    double QConsoMax = 0.0;
    double Smea = 0.0;
    double Cdep = 0.0;
    double Cdep1 = 0.0;
    double Cdep2 = 0.0;
    TIndicateursECS IndicateursECS;
    TIndicateursECS IndicateursECSZifa;
    double QvRep = 0.0;     // reference flows of one dwelling
    double QvRepStd = 0.0;
    double QvRepZv = 0.0;
    double QvRepZvPlus = 0.0;
    bool IsValide = false;  // a dwelling configuration matched
};
