#pragma once
// Elements of a rectangular section (shape 5), the only shape the column page
// builds: straight column duct, the shutter of the floor in fire, closed
// shutters, leakage inflows, offset networks, the fan row, and the engine's
// further fittings.
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"

#include <cstdint>

// Pressure drop (Pa, not rounded) of one rectangular element: the row (never
// written), the leakage percent, the carried diameter Dc (mm), the flow q
// (m3/h) and the sides a and b (mm).
double CalculPdcElementRectangulaire(const TEnr_Element_Colonne &ligne, int32_t taux, int32_t Dc, double q,
                                     int32_t a, int32_t b, const TContexteMoteurColonne &contexte);

// The floor elements (24, 135, 149 the shutter of the floor in fire; 145 a
// closed shutter; 146, 90, 115 a leakage inflow; 147 an offset network) on
// the first floor of the context's column whose number is the row's
// NumEtage; 0 without column or floor. Q is the flow with leakage, u the
// element velocity.
double CalculPdcElementEtage(const TEnr_Element_Colonne &ligne, int32_t taux, double q, int32_t a, int32_t b,
                             const TContexteMoteurColonne &contexte);
