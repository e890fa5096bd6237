#pragma once
// Free areas Ak of the KT 514 roof-outlet grille by height, width and depth,
// read once at start-up from "KT514_Ak.csv" of the data folder.
#include <QString>

#include <cstdint>
#include <vector>

struct TKt514 {
    int32_t H = 0;     // height, mm
    int32_t L = 0;     // width, mm
    int32_t P = 0;     // depth, mm
    double Ak = 0;     // free area, m2
};

// The rows in file order (empty until ChargeTableAk runs).
extern std::vector<TKt514> TableAk;

// Name of the data file in the data folder.
inline const QString kFichierTableAk = QStringLiteral("KT514_Ak.csv");

// Reads the file of the given data folder (GetRepertoireDonnees() by
// default) into TableAk, after emptying it. A missing file leaves the table
// empty; a line with fewer than four fields is skipped.
void ChargeTableAk(const QString &dossierDonnees);
void ChargeTableAk();

// Ak of the first row with that height, width and depth; 0 when none.
double GetAkParDimensions(int32_t H, int32_t L, int32_t P);
