#pragma once
// What every dwelling record of a collective-housing assistant holds and
// computes the same way, whatever class carries it (the selection entry's
// dwelling and its web-service form): the dwelling type and rooms, the flows
// computed for its number of dwellings, the hot-water indicators and the
// reference flows, with the type tests and the reference flow by fan
// category.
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

class TLogementCommun
{
public:
    // Zeroes the flows and the four reference flows.
    void InitDebits();

    // The type name contains "T1" (resp. "T2", "T3") anywhere, case-sensitive:
    // "T1opt" and "T10" are T1 too.
    bool isT1() const { return TypeLogement.contains(QLatin1String("T1")); }
    bool isT2() const { return TypeLogement.contains(QLatin1String("T2")); }
    bool isT3() const { return TypeLogement.contains(QLatin1String("T3")); }
    bool isT1ouT2() const { return isT1() || isT2(); }

    // Reference flow for a fan category: 4 standard, 2 Zv, 3 Zv plus (Zv for
    // the Wuxen water heater), other 0; a motor type typecdep 1, 2 or 3 then
    // chooses standard, Zv or Zv plus whatever the category.
    double GetQvRepSpecifiqueVentilateur(int cat, int typecdep, bool isWuxen) const;
    // Regulatory minimum flow: the minimum-consumption flow with the RT2005
    // rule set (0), the fan's reference flow with the AT2018 set (1), 0
    // otherwise; corrected for the heat pump on a humidity-controlled system.
    double GetQminRT(int pnoAT, int cat, int typecdep, int pTypeHulvo, bool isWuxen, bool isHygro,
                     bool pisHygroB) const;

    QString TypeLogement;   // "T1" .. "T7"; "opt" in the name: optimised dwelling
    int Nombre = 0;         // dwellings of this type
    int NbBain = 0;
    int NbWC = 0;
    int NbBainWC = 0;
    int NbSde = 0;
    double Qmin = 0.0;      // flows for Nombre dwellings, m3/h
    double Qmax = 0.0;
    double QExtConsoMin = 0.0;
    double QSoufConsoMin = 0.0;
    double QConsoMax = 0.0;
    double Smea = 0.0;
    TIndicateursECS IndicateursECS;
    TIndicateursECS IndicateursECSZifa;
    double QvRep = 0.0;     // reference flows of one dwelling
    double QvRepStd = 0.0;
    double QvRepZv = 0.0;
    double QvRepZvPlus = 0.0;
    bool IsValide = false;  // a dwelling configuration matched
};
