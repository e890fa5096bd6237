#pragma once
// Storing a chosen product into the floors of a conduit: a shutter, a tunnel
// or ceiling shutter or a facade opening of the shutter catalogue into a
// floor, and a fan or roof outlet into the fan row. Floors are designated by
// their number; every floor of that number is written.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <QString>

#include <cstdint>

class TColonne;
class TEtage;

// Stores catalogue row pIndiceVolet of the given size into floor
// pIndiceEtage as nature pNature (0 shutter, 3 tunnel, 4 opening, 5 ceiling;
// another nature only sets the nature). A shutter is stored only on a floor
// of the Dujamir (0) or Krabel (1) family; going from Dujamir to Krabel sets
// the Krabel defaults (grille 1, fire rating 1, mechanism and motor 0). The
// floor's real and leak flows are cleared unless the page is being filled
// (affichageEnCours). False when no product was stored on any floor.
bool StockDonneesVolet(TColonne &colonne, const TLstVolets &volets, uint8_t pNature, int8_t pIndiceEtage,
                       int32_t pIndiceVolet, uint8_t pNbVantail, uint32_t pDimX, uint32_t pDimY, double pPdc,
                       double pSection, int32_t pFamilleVolet, bool affichageEnCours);

// Every floor other than the fan row and the defaults row loses its real and
// leak flows: they belong to a fan or outlet no longer there.
void EffaceDebitsReels(TColonne &colonne);

// Everything the real-flow pass computed for one floor, cleared: its real
// flows, kept and trial leaks and error flags, at both speeds.
void EffaceResultatsDebitsReels(TEtage &etage);

// Stores a fan or a roof outlet into the fan row numbered pIndiceEtage: the
// last floor written, null when none.
TEtage *StockDonneesTourelle(TColonne &colonne, int8_t pIndiceEtage, const QString &pCodeArticle,
                             const QString &pLibelle, uint8_t pFormat, uint32_t pPression);
