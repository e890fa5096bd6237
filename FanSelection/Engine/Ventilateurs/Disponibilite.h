#pragma once
// Availability of a catalogue fan by country and market, and the cloud of
// duty points that travels with it.
#include "StudyModel/Engine/Shell/Sys.h"

#include <array>
#include <vector>

struct TMarche {
    bool IsValide = false;
};

// Each country offers four markets; the last one is the smoke-extraction
// market, valid when the fan may extract or supply smoke there.
class TCountry {
public:
    static constexpr int kNombreMarches = 4;
    std::array<TMarche, kNombreMarches> Marches{};
    bool CanDesenfumageExtraction = false;
    bool CanDesenfumageSoufflage = false;
};

// One availability entry per country number of the settings object.
using TCountries = std::array<TCountry, kNombrePays>;

struct TNuagePoint {
    double Q = 0;
    double P = 0;
    bool isCuisineEnQTempo = false;

    void CopyFrom(const TNuagePoint &source) { *this = source; }
};

using TNuagePoints = std::vector<TNuagePoint>;
