#pragma once
// What the shutter selection mode passes to the size searches, from its
// inputs: the grille, pressure-drop law and mounting codes, and the height
// and width limits of each product. Sizes in mm.
#include <cstdint>

// Grille codes. Dujamir "Grille": "QWA 007" 4, "QWA Alu" 1, "QZH" 3, "Sans"
// or none 0. Krabel (TGrilleKrabel): "+Grille" 18, QWA 007 4, steel 19,
// without 0, QWE 20 for the framed models 0 to 3 and 21 for the bordered
// models 4 and 5. Openings' interior grille: item 0 4, item 1 1 (Sepluk's
// item 1 is "Sans": 0), item 2 0. Tunnel "Grille KN 476 Y": 6, 7, 0.
uint8_t CodeGrilleDujamir(int indice);
uint8_t CodeGrilleKrabel(int grille, int modeleQwe);
uint8_t CodeGrilleOuvrant(int indice, int ouvrant);
uint8_t CodeGrilleKN(int indice);
// Catalogue grille type of a Krabel row: 1 for "+Grille", 2 for the steel
// grille, else 0.
int TypeGrilleCatalogueKrabel(uint8_t codeGrille);

// Pressure-drop law codes (1-leaf, 2-leaf). Dujamir: "Motorisable" or
// "Motorisé" 4 and 5, else by the rating "CF 1H" 0 and 2, "CF 1H30", "CF 2H",
// "PF 2H" 1 and 3, none 5 and 5. Krabel (TDegreKrabel): 1h30 0 and 2, 2h 1
// and 3, 1h 5 and 2, none 5 and 5.
void CodesLoiDujamir(int rb_mot, int rb_cf, uint8_t &codeUnVantail, uint8_t &codeDeuxVantaux);
void CodesLoiKrabel(int degre, uint8_t &codeUnVantail, uint8_t &codeDeuxVantaux);

// Mounting codes: Montage 1 0, Montage 2 1, Montage 3 3, none 5 (the floor
// stores 0, 1, 2); tunnel: "Pied de colonne" 4, "Trainasse" 2, none 5.
uint8_t CodeMontageModeVolet(int montage);
uint8_t CodeMontageZobu(int montageZobu);

// Height available to a Dujamir or Krabel shutter in a room of height H with
// the offset d: in extraction the shutter stays in the upper part of the
// room; in supply air it stays below 1 m ("Hors circulation": below the
// ceiling).
int32_t HauteurDisponibleVolet(bool amenee, int32_t H, int32_t decalage, bool horsCirculation);
// The height available to an opening, capped at 1000 (Fenlurk blades), 1052
// (Fenlurk panel) or 1038 (Sepluk) unless "Hors circulation".
int32_t HauteurOuvrantPlafonnee(int ouvrant, int32_t hauteur, bool horsCirculation);

// Limits of the tunnel (Zobu) and ceiling (Hovimat) shutters.
struct TLimitesZobu {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    bool brancheLargeur = false; // the run leaves on the duct's width side
};
// mounting 4 (column foot): the duct's width and depth. Mounting 2
// (trailing run) in a false ceiling of F with walls e: the depth or width of
// the branch side, and F - 4e - 40 (tunnel) or F - max(2e, 100) (ceiling).
TLimitesZobu LimitesZobu(uint8_t codeMontage, int piquage, int32_t W, int32_t D, int32_t F, int32_t e, bool plafond);
