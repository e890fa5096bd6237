#pragma once
// The ten result grids of the column page: each result list written as its
// grid (sizes, free area, pressure drop, velocity), sorted by width then
// height, the shutter grids banded by width in blues, the signalled sizes
// marked, the hints of the rows, the size a floor carries found again in its
// grid, and which grid shows the sizes of a floor's product.
#include "DesignDialogs/Engine/ModeVolet/GrillesModeVolet.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TEtage;
class TOptionsInitCol;
struct TEtatSelection;

enum class TGrilleColonne : uint8_t {
    Standard1V, Standard2V, Krabel1V, Krabel2V, Zobu, Hovimat, Brodimexa, Fenlurk, FenlurkPanneau, Sepluk, Nombre_
};
inline constexpr int kNombreGrillesColonne = static_cast<int>(TGrilleColonne::Nombre_);

// The grids' designed names.
QString NomGrilleColonne(TGrilleColonne grille);

struct TGrilleResultats {
    TModeleGrilleVolet modele;
    std::vector<bool> bleuGras;   // per row: written in blue bold (the standard 275 x 575)
};
using TGrillesResultats = std::array<TGrilleResultats, kNombreGrillesColonne>;

// Every grid rebuilt from the result lists.
void Afficher_Resultats(const TListesResultatsVolets &listes, TGrillesResultats &grilles);
// Alignment of a grid's cells: the Krabel and Hovimat grids centre their
// pressure drop and left-align their other columns; the other grids keep
// their numbers right-aligned.
enum class TAlignementCellule : uint8_t { Droite, Gauche, Centre };
TAlignementCellule AlignementCellule(TGrilleColonne grille, int colonne);

// The list a grid shows.
const ListeResultatsVolets &ListeDeGrille(const TListesResultatsVolets &listes, TGrilleColonne grille);

// Hint of row `ligne` (1-based) of a grid, from the set-up dialog's grille
// choices: the standard shutter's 275 x 575 and the free area behind a
// grille; empty when none.
QString AideLigneResultat(TGrilleColonne grille, const TGrilleResultats &g, int ligne, const TOptionsInitCol &o);

// 1-based row of a size in a grid (its width and height texts); 0 none.
int LigneDeTaille(const TModeleGrilleVolet &grille, const QString &largeur, const QString &hauteur);

// The causes of a floor's automatic-change mark (TEtage::AutoChange, the
// warning picture on its row; 0 none). The mark is the session's, never
// written to the study file.
enum : uint8_t {
    // The program placed a size the user did not choose (an option dialog
    // or the column update took the first size offered): the mark stays
    // until the user chooses a size.
    kAutoChangeTailleRemplacee = 1,
    // The floor keeps a size its search no longer offers: the mark goes
    // when the search offers that size again.
    kAutoChangeTailleNonProposee = 2,
};

// The size the selected floor carries, found again in the grid of the
// active page after a search.
struct TReselection {
    int Ligne = 1;             // row to select
    bool Desinstalle = false;  // the floor's size is no longer offered (its list became empty)
    bool Signale = false;      // the floor has just been flagged for it: the user is to be told
    bool Retablie = false;     // the floor's size is offered again: its mark has just gone
};
TReselection ReselectionTaille(TGrilleColonne active, const TGrilleResultats &grille, const TEtage *etage,
                               const TEtatSelection &etat);

// The floor's placed product is the one the grid lists and its size is
// among the sizes listed.
bool TailleProposee(TGrilleColonne grille, const TGrilleResultats &resultats, const TEtage &etage);

// The grid of a floor's product (its nature, family and leaves or format);
// false for a floor without one.
bool GrilleDeLEtage(const TEtage &etage, TGrilleColonne &grille);
