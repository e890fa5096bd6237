#pragma once
// The fire scenarios of a conduit: one per floor (the lowest first), each
// the branch from that floor to the fan computed by the conduit engine; the
// scenario rows, the summary lines and the duty point of the fan.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TContexteColonne;

struct TResultatScenarios {
    int NombreScenarios = 0;
    QStringList Echecs;          // the scenarios that could not be computed, with their reasons
    int ScenarioDefavorise = 0;  // 0: no scenario with a pressure drop, no duty point
};

// Computes every scenario of the context's conduit (nothing without one):
// engine section from the settings, junction method 2, leak rate and extra
// fan pressure drop (extraction conduits only) from the settings. The
// scenario table and the summary are emptied first; the duty point is that of
// this conduit, 0 when no scenario has a pressure drop.
TResultatScenarios CalculScenarios(TContexteColonne &c);
// The warning that some scenarios of the conduit named could not be computed
// (their reasons go with it, from TResultatScenarios::Echecs).
QString MessageEchecsScenarios(const QString &nomConduit);

// One element of a scenario as the scenario form lists it.
struct TLigneElementScenario {
    int Code = 0;
    QString Libelle;
    int32_t DebitCumule = 0;   // m3/h
    double Pdc = 0.0;          // Pa
    double Longueur = 0.0;     // m (the fire rating on a shutter row)
    int32_t Largeur = 0;       // mm
    int32_t Profondeur = 0;    // mm
    int32_t DebitEtage = 0;    // m3/h the element brings in
};

// Rebuilds scenario identScenario from its stored row and recomputes it; the
// element lines in branch order. False when no stored row has that number or
// its branch can no longer be built.
bool charge_scenario(TContexteColonne &c, int identScenario, std::vector<TLigneElementScenario> &lignes);
