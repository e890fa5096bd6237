#pragma once
// Changing the floor list of a conduit from the column page: deleting a
// floor, inserting one above a floor, adding one at the bottom and putting a
// floor (or the fan row) back to the conduit's defaults. New floors copy the
// conduit's defaults row; floors keep their numbers in step with the grid
// (row r shows the floor numbered r).
#include <QString>

class TColonne;
class TEtage;

// The conduit's defaults row (the last one when several); null when none.
TEtage *LigneDefauts(const TColonne &colonne);

// Removes the first floor row numbered n (shutter, tunnel, ceiling shutter
// or opening) and renumbers the floors below it. False when there is none.
bool SupprimeEtage(TColonne &colonne, int n);

// Inserts, above each floor row numbered n, a copy of the defaults row
// (an opening takes the format of the defaults' opening kind); the new floor
// takes number n and the floors from n down move one down. False (nothing
// changes) without a defaults row.
bool InsereEtage(TColonne &colonne, int n);

// Appends a floor numbered `numero` (the new bottom floor), a copy of the
// defaults row, an opening on a facade conduit. Null (nothing changes)
// without a defaults row.
TEtage *AjouteEtage(TColonne &colonne, int numero);

// What resetting the floor left to the page.
struct TReinitialisation {
    bool Fait = false;
    bool FacadeReselectionnee = false;  // a facade floor: select it again
    bool TourelleVidee = false;         // the fan row lost its fan: the real-flow buttons go off
};
// Floor rows numbered n lose their product and take the defaults; the fan
// row (n = 0) loses its fan. Nothing without a defaults row.
TReinitialisation ReinitialiseEtage(TColonne &colonne, int n);

// Deleting, inserting and adding a floor move floors to other levels: a
// floor whose shutter mark ends with the level it had ("...-RDC" for the
// lowest floor, "...-R+n" for the n-th above it, as the floor dialog builds
// it) takes its new level in its mark; any other mark is the user's own and
// stays. The level a mark ends with (-1: none), and the marker of a level.
int NiveauDuRepere(const QString &repere);
QString MarqueurNiveau(int niveau);

// The format of an opening from the defaults' opening kind (0, 1, 2 give 6,
// 10, 13); -1 for another kind.
int FormatOuvrantDeFamille(int familleOuvrant);
