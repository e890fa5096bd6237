#pragma once
// Why a shutter search of the column page offered no size, for the
// "Pas de résultats" line of its grid (MotifRechercheSansTaille on the
// page's inputs and the selected floor's conduit).
#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/RecherchesColonne.h"

#include <QString>

// The reason for grid `grille` after its search in context `c` (its inputs,
// the catalogue rows the search found); empty when the inputs say nothing
// more than "no size".
QString MotifSansTaille(const TContexteRecherche &c, TGrilleColonne grille);

// Every empty grid's "Pas de résultats" line completed with its reason.
void MotifsGrillesVides(const TContexteRecherche &c, TGrillesResultats &grilles);
