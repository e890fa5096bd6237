#pragma once
// Why a shutter search of the column page offered no size, for the
// "Pas de résultats" line of its grid: no product for the choices, a flow or
// velocity of 0, a flow that even the largest free area of the product
// passes only faster than the velocity limit, or sizes that pass the flow
// but fit neither the conduit nor the room the options leave.
#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/RecherchesColonne.h"

#include <QString>

// The reason for grid `grille` after its search in context `c` (its inputs,
// the catalogue rows the search found); empty when the inputs say nothing
// more than "no size".
QString MotifSansTaille(const TContexteRecherche &c, TGrilleColonne grille);

// Every empty grid's "Pas de résultats" line completed with its reason.
void MotifsGrillesVides(const TContexteRecherche &c, TGrillesResultats &grilles);
