#pragma once
// The duty typed on the fan module's first page (fan type, drive, speed,
// flows, pressures, leak rate) and what the page derives from it: the total
// pressure asked of the fan, the ventilation side, which choices and inputs
// are live, why "next" cannot go on, and the selection duty of the search.
#include "DesignDialogs/Engine/PlagesSaisieModes.h"

#include <QString>

class THypotheses;

// Codes of the picture choices.
enum TypeVentiloModule : int { kTypeCaisson = 2, kTypeTourelleVerticale = 6, kTypeTourelleHorizontale = 7 };
enum EntrainementModule : int {
    kEntrainementTous = 0,
    kTransmissionReaction = 1,
    kDirectReaction = 2,
    kTransmissionAction = 3,
};
enum VitesseModule : int { kVitesse1V = 1, kVitesse2V = 2, kVitesse2VBI = 3, kVitesse2VDAH = 4 };

// The page's inputs as the user left them: the edits' texts and the combos'
// item indexes (-1 when nothing is selected).
struct TEntreeModuleVentilateur {
    int typeVentilo = kTypeCaisson;
    int entrainement = kEntrainementTous;
    int vitesse = kVitesse1V;
    int typeVentilation = 0; // "Extraction", "Soufflage"
    QString debitMax = QStringLiteral("0");
    QString pdcReseau = QStringLiteral("0");
    QString pdcSupp = QStringLiteral("80");
    int refoulement = 0; // "Non", "Oui"
    QString pdcRefoulement = QStringLiteral("0");
    bool testDebitMax = false;
    QString debitMin = QStringLiteral("0");
    QString pressionMin = QStringLiteral("0");
    QString tauxDeFuite = QStringLiteral("20");
};

// Pa: network + extra + the discharge's when the discharge combo is past
// "Non"; each text read as a whole number, 0 when it is not one.
int GetPdcTotale(const TEntreeModuleVentilateur &e);
// 1 extraction, 2 supply, 0 nothing selected.
int GetTypeVentilation(const TEntreeModuleVentilateur &e);
// 5 extraction, 6 supply, 0 otherwise.
int GetTechnique(const TEntreeModuleVentilateur &e);

bool EstTourelle(int typeVentilo);
// A roof fan is direct-driven: choosing one forces drive 2; a box fan keeps
// the drive it has.
int EntrainementApresType(int typeVentilo, int entrainement);
// Whether a drive choice can be taken for the fan type (a roof fan only
// offers the direct drive).
bool EntrainementDisponible(int typeVentilo, int entrainement);
// The minimum flow and pressure weigh only for two-speed fans.
bool MinimumsActifs(int vitesse);
// The discharge pressure-drop edit is live exactly when the combo says "Oui".
bool RefoulementActif(int refoulement);

// Why the search cannot start: the first field shown and live whose text is
// not a value of its range (PlageModuleVentilateur; the minimum flow and
// pressure for a two-speed fan only, the discharge's for a box fan with a
// connected discharge), else a total pressure of 0, said under the
// network's field; nothing when the search can run.
TChampRefuse ValeurManquante(const TEntreeModuleVentilateur &e);

// The selection duty of the page (reset first): flows raised by the leak
// rate, total pressure, side, fan type, drive, speed, smoke-extraction flags.
// The minimum flow and pressure count 0 for a one-speed fan, whose inputs are
// greyed.
void RemplirHypotheses(const TEntreeModuleVentilateur &e, THypotheses &h);
