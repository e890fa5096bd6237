#pragma once
// State of the conduit engine shared by its element calculations: the
// junction method, the element labels, the oblong size table, the panel
// material and the current column whose floors some elements look up.
#include <QStringList>

#include <array>
#include <cstdint>

class TColonne;

// One entry of the oblong size table (mm): large side, small side, mean bend
// radius, radius for 90 degrees, for 45 and 60 degrees, for 30 degrees.
struct TEntreeOblong {
    int32_t GrandCote = 0;
    int32_t PetitCote = 0;
    int32_t RayonMoyen = 0;
    int32_t Rayon90 = 0;
    int32_t Rayon45_60 = 0;
    int32_t Rayon30 = 0;
};

struct TContexteMoteurColonne {
    // Junction method, 1 or 2 (0 until the column page sets it: the laws that
    // depend on it then give 0).
    int ModeCalcul = 0;
    // Element labels, line k = label of code k; none: empty labels.
    const QStringList *Libelles = nullptr;
    // Oblong size table, 60 entries (all zero: no entry).
    std::array<TEntreeOblong, 60> TableOblongs{};
    // Column of the floors looked up by the floor elements (24, 135, 145,
    // 146, 147, 149); none: those elements give 0.
    TColonne *Colonne = nullptr;
};
