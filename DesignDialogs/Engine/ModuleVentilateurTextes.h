#pragma once
// The French interface texts of the program: units, axis and section titles,
// building and room kinds, messages, read by number by the charts, reports
// and shared routines. The fan module's first form writes them once at
// start-up, before any chart or print reads them.
#include <QString>

class TTextesInterface;

// The maker's address line (entry 223), printed at the foot of the reports.
inline const QString kAdresseFabricant =
    QStringLiteral("KELVO Ventilation – 14 avenue des Tilleuls, 69800 Saint-Priest – www.kelvo.example");

// Writes every text of the table; the same values at each call.
void InitTextesInterface(TTextesInterface &textesInterface);
// The same on the program's table.
void InitTextesInterface();
