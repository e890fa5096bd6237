#pragma once
// How the column page prepares the conduit set-up dialog and the floor
// definition dialog for the selected floor or the whole conduit, and what it
// writes back into the floor once they are validated. The page shows the
// dialogs and then places again the size each floor had.
#include "ColumnDesign/Engine/SelectionEtage.h"

#include <QString>

#include <cstdint>

class TColonne;
class TDefinitionEtage;
class TEtage;
class TOptionsInitCol;

// The facade product of a product page; -1 for another page.
// 0 Fenlurk, 1 Fenlurk panel, 2 Sepluk, 3 Brodimexa.
int ProduitFacadeDeLOnglet(int onglet);

// "Options du volet pour cet étage": the set-up dialog's pages and groups
// for the active product page (TOngletProduit, -1 none). typeColonne 0 is
// extraction (the tunnel shutter page is offered there only). Returns the
// opening list's index before the preparation (to compare on validation).
int PrepareOptionsVolet(TOptionsInitCol &o, int ongletActif, uint8_t typeColonne);
// Validated: the floor's family and shutter kind follow the page chosen; a
// change of page (extraction) or of opening product (supply air) removes the
// floor's product. pageAvant and ouvrantAvant: as the dialog opened.
void ValideOptionsVolet(TEtage &etage, const TOptionsInitCol &o, uint8_t typeColonne, int pageAvant,
                        int ouvrantAvant, TEtatSelection &etat);

// "Options du conduit": the dialog's pages for the conduit's defaults.
void PrepareOptionsConduit(TOptionsInitCol &o, int ongletActif);
// The opening format of a facade floor without a product after the conduit
// options (6, 10, 13 by the opening list); 0 when the list says nothing.
uint8_t FormatOuvrantDesOptions(const TOptionsInitCol &o);

// "Option de l'étage" for grid row `ligne` of `lignesGrille` rows: the floor
// dialog's name, sizes and mark, and the set-up dialog's size edits.
void PrepareDefinitionEtage(const TColonne &colonne, const TEtage &etage, int ligne, int lignesGrille,
                            TDefinitionEtage &d, TOptionsInitCol &o);
// Validated: the floor's mark and name; a shutter, tunnel or ceiling floor
// also gives its sizes to the set-up dialog (the page then stores it).
void ValideDefinitionEtage(TEtage &etage, const TDefinitionEtage &d, TOptionsInitCol &o);
