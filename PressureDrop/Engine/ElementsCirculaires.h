#pragma once
// Elements of a circular section (shapes 1 "Circulaire" and 6 "Circ. non
// Kelvo"). D is the element's diameter (mm), chosen by the engine.
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"

#include <cstdint>

double CalculPdcElementCirculaire(const TEnr_Element_Colonne &ligne, int32_t D, uint8_t formeSuivante, double q,
                                  double taux, const TContexteMoteurColonne &contexte);

// Codes whose Cote1 is a second size (a branch, the diameter after a change)
// rather than the element's own diameter.
bool Cote1EstSecondeTaille(int code);
