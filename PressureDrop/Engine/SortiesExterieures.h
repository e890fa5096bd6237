#pragma once
// Pressure drops (Pa, 2 decimals) of the exterior outlets: the exterior
// grilles of the grille catalogue and the roof outlets. The column type is 0
// for an extraction column, 1 for a supply column.
#include <QString>

#include <cstdint>

// Roof outlet "Sortie de Toit Standard Ardoise" or "... Tuile": K Q^2 with K
// by diameter and column type; another name or an unlisted diameter gives 0.
long double PDCSortieDeToit(const QString &nom, int32_t diametre, uint32_t Q, uint8_t typeColonne);
