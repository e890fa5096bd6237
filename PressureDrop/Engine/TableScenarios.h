#pragma once
// The fire scenarios calculated for the current column, so that the column
// page can rebuild the branch of any of them: 50 entries, entry n for
// scenario n.
#include "PressureDrop/Engine/TableBornee.h"

#include <cstdint>

struct TEnr_Scenario {
    int32_t NumScenario = 0;
    int32_t NumEtage = 0;          // floor in fire
    int32_t Code1 = 0;
    int32_t Code2 = 0;
    int32_t Code3 = 0;
    int32_t CoteX = 0;             // first side of the column duct, mm
    int32_t CoteY = 0;             // second side, mm
    double DebitBranche = 0.0;     // m3/h
    double DebitColonne = 0.0;     // m3/h
    double PdcTotale = 0.0;        // Pa, as stored (fixed, 2 decimals, 6 significant digits)
    int32_t NumEtageBranche = 0;
    int32_t DebitBrancheArrondi = 0;
};

using TTableScenarios = TTableBornee<TEnr_Scenario, 50>;

// The program's table, alive for the whole run.
TTableScenarios &TableScenarios();

// Stores entry n (1..50); false, with nothing changed, for another n.
bool EnregistreScenario(TTableScenarios &table, int32_t n, int32_t numEtage, int32_t code1, int32_t code2,
                        int32_t code3, int32_t coteX, int32_t coteY, int32_t numEtageBranche, double debitBranche,
                        double debitColonne, double pdcTotale);

// Empties the table. A new calculation of all scenarios starts with it, so
// that no scenario of an earlier calculation (another column, or more
// scenarios than now) stays readable.
void DebuteCalculScenarios(TTableScenarios &table);

// The total as the table stores it: fixed notation with 2 decimals and at
// most 6 significant digits, read back.
double PdcScenarioStockee(double pdc);
