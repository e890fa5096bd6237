#pragma once
// What differs between two written studies, for the reader of a failed
// comparison: each value element that moved, named by its conduit, its floor
// and its path in the file ("VH2 floor -1 Defaut/LargeurConduit: 600 -> 700"),
// the saved text being all that counts, the defaults rows included.
#include <QByteArray>
#include <QString>

// Empty when both hold the same values; at most `limite` lines.
QString DifferencesEtudes(const QByteArray &ecrit, const QByteArray &reference, int limite = 40);
