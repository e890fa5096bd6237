#pragma once
// The branch of a fire scenario: the path of the smoke from the floor on
// fire up to the fan, laid out element by element in the conduit engine's
// element table. Floors are numbered from the fan row (0) downward; the
// branch of a fire on floor N runs through floors N, N-1, ..., 1 to the fan.
//
// Rows written (all of rectangular shape 5; the engine's fields Cote1, Cote2,
// Debit, Parametre and NumEtage hold the width, depth, the element's own
// flow, the length in m (the fire rating 1.0 or 2.0 on a shutter row) and
// the floor number):
//   1 conduit run over one floor height      145 closed shutter
//   24 / 135 / 149 open tunnel / wall /      146 leak of that closed shutter
//        ceiling shutter of the fire floor   147 offset network of a floor
//   148 leaks of the floors below the fire   144 the fan row
#include "PressureDrop/Engine/ElementsColonne.h"

#include <QString>

#include <cstdint>

class TColonne;
class TEtage;

// A floor of the conduit by its number (not the fan row nor the defaults
// row): the first in the list; null when none.
TEtage *TrouveEtage(const TColonne &colonne, int numEtage);
// The fan row: the floor of nature 1 numbered 0, else the first of nature 1;
// null when none.
TEtage *TrouveTourelle(const TColonne &colonne);

// Sections of the offset networks, from the floors' conduit sections: a
// floor's offset starts in its own section and ends in that of the floor
// above it (floor 1: its own); the fan row takes the section that reaches it
// (the end of floor 1's offset, or floor 1's section).
void MajDevoiements(TColonne &colonne);

struct TBranche {
    bool Construite = false;
    int NbCompo = 1;              // one more than the rows written
    int32_t DebitColonne = 0;     // flow at the fan, m3/h
    int32_t DebitFeu = 0;         // design flow of the fire floor (0: no shutter fitted there)
    QString Erreur;               // why the branch could not be built
};

// Builds the branch of a fire on floor etEnCours into the table (emptied
// first) with the closed-shutter leak rate tauxFuite (percent; Krabel and
// ceiling shutters leak 2 % whatever it is). A floor missing between the
// fire floor and the fan, or a branch longer than the table, gives a branch
// not built, with its reason and an empty table.
TBranche constitue_branche(TTableElementsColonne &table, TColonne &colonne, int etEnCours, int tauxFuite);
