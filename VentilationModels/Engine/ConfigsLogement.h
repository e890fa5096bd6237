#pragma once
// Reference configurations of a dwelling under the residential ventilation
// rules: for a dwelling type and its wet rooms, the terminals to install and
// the regulatory flows (humidity-controlled systems), or the minimum and
// maximum extract flows (self-regulating systems).
#include <QString>

#include <array>

class TBaseBouche;

// A humidity-controlled configuration. Terminal names refer to the terminal
// flow table; an empty name means no terminal at that place.
class TRT2005ConfigHygro
{
public:
    // Sum of the diversified minimum flows of the 17 terminals.
    double GetQmin(const TBaseBouche &baseBouche) const;
    // Maximum flow: for a single house (market 2) the kitchen's timed flow,
    // the single-house maximum of the first two wet-room terminals and the
    // minimum of the others; in collective housing the diversified maxima of
    // the 17 terminals for the building's NbBoucheHygroConnectees.
    double GetQmax(const TBaseBouche &baseBouche, int NbBoucheHygroConnectees) const;
    // Single house only (0 otherwise): as GetQmax with the discharge flows.
    double GetQmaxPourRejetMi(const TBaseBouche &baseBouche, int NbBoucheHygroConnectees) const;
    // The kitchen's timed single-house flow plus the single-house maximum of
    // the 16 other terminals.
    double GetQMaxTempoMi(const TBaseBouche &baseBouche) const;
    int GetNbBoucheHygroConnectees(const TBaseBouche &baseBouche) const;
    // Qvrep, or QvarepspecPourCdep1 / 1.1 when Qvrep is zero.
    double GetQvRep() const;
    // A shared bathroom+WC terminal needs presence detection ("BW").
    bool IsPresence() const;

    // Hot-water indicators at a flow, collective or single house, for the
    // Zifa variant of the water heater or the ordinary one.
    static double GetCopCollectif(double FQvarepspecPourCdep1, bool iszifa);
    static double GetPabsCollectif(double FQvarepspecPourCdep1, bool iszifa);
    static double GetUasCollectif(double FQvarepspecPourCdep1, bool iszifa);
    static double GetCopMi(double FQvarepspecPourCdep1, bool iszifa);
    static double GetPabsMI(double FQvarepspecPourCdep1, bool iszifa);
    static double GetUasMi(double FQvarepspecPourCdep1, bool iszifa);

    // The 17 terminal names: kitchen, bathrooms 1-6, WCs 1-3, shared rooms
    // 1-4, shower rooms 1-3.
    std::array<const QString *, 17> Bouches() const;

    int FMarche = 0;            // market of the list the row was loaded into
    QString TypeDeLogement;     // "T" + first cell
    int SDB = 0;
    int WC = 0;
    int SdbWcCommun = 0;
    int SDE = 0;
    double Smea = 0.0;
    double QvarepspecPourCdep1 = 0.0;
    double Qvrep = 0.0;
    double QvrepSTD = 0.0;
    double QvrepZv = 0.0;
    double QvrepZvPlus = 0.0;
    double QvasouspecPourCdep1 = 0.0;
    double crdbnr = 0.0;
    QString BoucheCUISINE;
    QString BoucheSDB1, BoucheSDB2, BoucheSDB3, BoucheSDB4, BoucheSDB5, BoucheSDB6;
    QString BoucheWC1, BoucheWC2, BoucheWC3;
    QString BoucheSdbWcCommun1, BoucheSdbWcCommun2, BoucheSdbWcCommun3, BoucheSdbWcCommun4;
    QString BoucheSDE1, BoucheSDE2, BoucheSDE3;
};

// A self-regulating configuration.
class TRT2005ConfigAuto
{
public:
    // Indicators at the weekly weighted flow (154 h at the minimum, 14 h at
    // the maximum), collective or single house.
    static double GetCop(double FQmini, double FQmaxi, bool iszifa, bool isCollectif);
    static double GetPabs(double FQmini, double FQmaxi, bool iszifa, bool isCollectif);
    static double GetUas(double FQmini, double FQmaxi, bool iszifa, bool isCollectif);

    int FMarche = 0;
    QString TypeDeLogement;
    int NbSdb = 0;
    int NbWC = 0;
    int NbSdbWcCommun = 0;
    int NbSde = 0;
    int Qmin = 0;   // m3/h
    int Qmax = 0;
    double Smea = 0.0;
};
