#pragma once
// Elements of the Brovend panel ducts (shapes 3 "Brovend" and 4 "Brovend
// Alu"): the rectangular laws with the panel ducts' own straight duct,
// elbows, bends, dampers and junctions.
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"

#include <cstdint>

double CalculPdcElementGaineType3(const TEnr_Element_Colonne &ligne, int32_t taux, int32_t Dc, double q, int32_t a,
                                  int32_t b, const TContexteMoteurColonne &contexte);
