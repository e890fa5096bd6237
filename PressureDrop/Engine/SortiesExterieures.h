#pragma once
// Pressure drops (Pa, 2 decimals) of the exterior outlets: the exterior
// grilles of the grille catalogue and the roof outlets. The column type is 0
// for an extraction column, 1 for a supply column.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"

#include <QString>

#include <cstdint>

// Exterior grille of the catalogue: c v^2 with v the velocity through the
// free area AK of the size (name, height and width compared exactly; the
// last match wins) and c by name and column type ("KH 514 Standard" and
// "KM 512 Standard": 3.25 extraction, 2.515 supply; "KVK 387 Standard":
// 1.9992). A missing grille, height or width gives 0.
long double PDCGrilleExterieure(const TLstGrilles &grilles, const QString &nom, uint32_t hauteur, uint32_t largeur,
                                uint32_t Q, uint8_t typeColonne);
// The same on the program's grille catalogue.
long double PDCGrilleExterieure(const QString &nom, uint32_t hauteur, uint32_t largeur, uint32_t Q,
                                uint8_t typeColonne);

// Roof outlet "Sortie de Toit Standard Ardoise" or "... Tuile": K Q^2 with K
// by diameter and column type; another name or an unlisted diameter gives 0.
long double PDCSortieDeToit(const QString &nom, int32_t diametre, uint32_t Q, uint8_t typeColonne);
