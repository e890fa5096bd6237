#pragma once
// Helpers shared by the pressure-drop tests.
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <utility>
#include <vector>

namespace PressionSupport {

// (height, width) of each row of a result list, in order.
using Tailles = std::vector<std::pair<int, int>>;
inline Tailles TaillesDe(const ListeResultatsVolets &l)
{
    Tailles t;
    for (const auto &r : l.Lignes())
        t.emplace_back(r.Hauteur, r.Largeur);
    return t;
}

} // namespace PressionSupport
