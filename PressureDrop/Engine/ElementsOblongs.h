#pragma once
// Elements of an oblong section (shape 2): a flat duct of large side L and
// small side s whose two ends are half circles of diameter s.
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"

#include <cstdint>

double CalculPdcElementOblong(const TEnr_Element_Colonne &ligne, int32_t taux, int32_t Dc, double q, int32_t L,
                              int32_t s, const TContexteMoteurColonne &contexte);

// Entry of the oblong size table for (L, s); nullptr when the table (60
// entries) has none: the search stops at the table's end.
const TEntreeOblong *EntreeOblong(const TContexteMoteurColonne &contexte, int32_t L, int32_t s);
