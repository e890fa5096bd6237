#pragma once
// The searches of the automatic replacement of standard (Dujamir) shutters
// by Krabel shutters, from the data a floor stores (the column page's own
// searches read the set-up dialog instead): the floor's duty in the standard
// range, to tell whether its shutter is the smallest that fits, and in the
// Krabel range; and the two rules that choose the Krabel size.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QString>

#include <cstdint>

class TEtage;

// The shutter article codes of the last standard search (article, grille and
// counter-frame code of the one-leaf and of the two-leaf shutter), as the
// column page keeps them for its own searches.
struct TCodesVoletsRecherche {
    QString CodeArticle1V, CodeArticleQWA1V, CodeArticleCC1V;
    QString CodeArticle2V, CodeArticleQWA2V, CodeArticleCC2V;
};

// The floor's duty searched in the standard range (1-leaf and 2-leaf rows of
// its type, fire rating and motor) into the standard lists. codes, when
// given, receives the article codes of the rows found (emptied first).
void ChercherVoletsRemplacementStandard(const TEtage &etage, const TLstVolets &volets,
                                        TListesResultatsVolets &resultats, TCodesVoletsRecherche *codes = nullptr);
// The same in the Krabel range into the Krabel lists; K1 and K2 receive the
// catalogue rows searched (-1 when none).
void ChercherVoletsRemplacementKrabel(const TEtage &etage, const TLstVolets &volets,
                                      TListesResultatsVolets &resultats, int &K1, int &K2);

// True when X and Y are both set and are the smallest size of the results
// (by width, then height).
bool PlusPetitVoletDeDimensions(const Lst_Resultats_Volets_1V &resultats, uint32_t X, uint32_t Y);
// Index in the results of the smallest size (by width, then height); -1 for
// empty results.
int IndicePlusPetitVolet(const Lst_Resultats_Volets_1V &resultats);
// Index of the size of the highest pressure drop not above pdcMaxi (by
// pressure drop, then width ascending, then height descending, the last such
// row), or of the lowest pressure drop when every size is above it; the
// results' pressure drops taken as whole numbers, pdcMaxi as it stands. -1
// for empty results.
int IndiceVoletSelonPdc(const Lst_Resultats_Volets_1V &resultats, double pdcMaxi);
