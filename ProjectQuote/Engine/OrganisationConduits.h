#pragma once
// Which conduits of a study print, in which order, and which print inverted.
// Every conduit stands in exactly one of two lists: the list of conduits not
// chosen, by IndexConduit (1..n), and the print order, by OrdreConduit
// (1..m); the other number is 0. The page's two grids are views of these
// numbers, refilled after every move.
#include <QString>

#include <cstdint>
#include <vector>

class TBatimentTmx;

// One row of either list.
struct TLigneOrganisation {
    uint16_t numero = 0;   // IndexConduit (left list) or OrdreConduit (print order)
    QString nom;
    uint8_t type = 0;      // 0 extraction, 1 air supply: the row's picture
    bool inverse = false;  // print order only
};

// The left list, sorted by index. A conduit with neither number gets the
// index of the next row (so it comes last).
std::vector<TLigneOrganisation> LignesIndex(TBatimentTmx &etude);
// The print order, sorted by order.
std::vector<TLigneOrganisation> LignesOrdre(const TBatimentTmx &etude);

// Moves the first conduit whose IndexConduit is `index` to the end of the
// print order; nothing for 0 or an index no conduit has.
void SelectionOrdreConduit(TBatimentTmx &etude, uint16_t index);
// Moves the first conduit whose OrdreConduit is `ordre` to the end of the left list.
void SelectionIndexConduit(TBatimentTmx &etude, uint16_t ordre);
// Numbers the conduits of the left list (resp. the print order) 1, 2, 3...
// by their present number, equal numbers keeping study order.
void OrganiseIndex(TBatimentTmx &etude);
void OrganiseOrdre(TBatimentTmx &etude);

// The tab's buttons. Ajouter/Enlever take the numbers shown in column 0 of
// the selected rows; the "Tout" forms move every row in list order.
void AjouteConduitsOrdre(TBatimentTmx &etude, const std::vector<uint16_t> &index);
void EnleveConduitsOrdre(TBatimentTmx &etude, const std::vector<uint16_t> &ordres);
void ToutAjouterOrdre(TBatimentTmx &etude);
void ToutEnleverOrdre(TBatimentTmx &etude);
// The "Inversé" flag of the conduit at that place of the print order; false
// when none is there.
bool DefinitConduitInverse(TBatimentTmx &etude, uint16_t ordre, bool inverse);

// Puts an opened study in the shape the grids and the tab rely on: the
// conduits of each type numbered 1..n in study order (at most 127), exactly
// one of IndexConduit and OrdreConduit set (the print order wins when a file
// sets both; a conduit with neither joins the end of the left list), both
// numberings without gaps or duplicates. True when anything changed.
bool NormaliseConduits(TBatimentTmx &etude);
