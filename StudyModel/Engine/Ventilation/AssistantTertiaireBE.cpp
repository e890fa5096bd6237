/*
 * Computes a Belgian tertiary room's air flow from its occupancy.
 */
#include "StudyModel/Engine/Ventilation/AssistantTertiaireBE.h"

#include <algorithm>
#include <cmath>

double TLocalBe::GetDebit() const
{
    double parSurface = 0.0;
    if (SurfaceAuSolParPersonne > 0.0)
        parSurface = std::ceil(Surface / SurfaceAuSolParPersonne);
    // Example: 50 m2 at 8 m2 per person gives ceil(6.25) = 7 people, more than the 5 stated; with
    // Quantite 2 this is 7 × 2 × 22 = 308.
    return std::max(double(NombrePersonnes), parSurface) * Quantite * 22.0;
}
