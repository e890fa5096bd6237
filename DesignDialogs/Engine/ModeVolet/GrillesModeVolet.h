#pragma once
// The result grids of the shutter selection mode: one per result list, the
// candidate sizes written with their rounding, sorted by width then height,
// the 1-leaf and 2-leaf grids banded by width in blues, the signalled
// opening sizes in red; the choice a click makes and what it writes into the
// working floor.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TEtage;

// Catalogue rows of the last search of each product (-1: none).
struct TIndicesModeVolet {
    int Ind_Volet_1V = -1;
    int Ind_Volet_2V = -1;
    int IndKrabel1V = -1;
    int IndKrabel2V = -1;
    int Ind_Zobu = -1;
    int Ind_HOVIMAT = -1;
    int IndFenlurk = -1;
    int IndFenlurkPanneau = -1;
    int IndSepluk = -1;
    int Ind_Brodimexa = -1; // no search of the mode sets it
};

// How a grid colours its rows.
enum class TMarquageGrille {
    Aucun,     // colours left alone
    Bandes,    // background by width band (1V, 2V)
    Noir,      // font black (Fenlurk)
    Brodimexa, // black, red for the signalled Brodimexa sizes
    Sepluk,    // black, red for the signalled Sepluk sizes
};

struct TLigneGrilleVolet {
    int largeur = 0; // mm
    int hauteur = 0; // mm
    double section = 0.0, pdc = 0.0, vitesse = 0.0;
    QStringList textes; // the five cells
    int bande = -1;     // band group (Bandes), -1 none
    bool rouge = false; // font red (else black where the grid marks)
};

struct TModeleGrilleVolet {
    QStringList entetes;
    std::vector<TLigneGrilleVolet> lignes;
    // The one merged row of a search without candidate ("Pas de
    // résultats" and why); empty after a clearing (one blank row).
    QString message;
    TMarquageGrille marquage = TMarquageGrille::Aucun;
    int ligneChoisie = -1; // 1-based row shown selected; -1 none

    bool AResultats() const { return !lignes.empty(); }
};

// Headers: "L", "H" on the Krabel page for the 1V and 2V grids, else "X", "Y".
QStringList EntetesGrilleVolet(bool lh);
// An empty grid (one blank row, no selection).
void VideModeleGrille(TModeleGrilleVolet &grille, bool lh);
// Fills a grid from a result list: widths and heights to 0 decimals, free
// area to 2, pressure drop to 0, velocity to 1, written with the decimal
// separator and every decimal of the column ("10,00"); sorted by width, then height; bands or signalled sizes by the
// grid's marking. An empty list gives the message "Pas de résultats"
// followed by `motif` when there is one.
void RemplitModeleGrille(TModeleGrilleVolet &grille, const ListeResultatsVolets &liste, const QString &motif);

// Band colours, palest first; a group past the fifteenth keeps the deepest.
QColor CouleurBande(int groupe);
inline constexpr int kNombreCouleursBandes = 15;

// Hint of a result row with a grille whose passage is k of the shutter's:
// "Section avec grille = 9,13 dm²"; empty when k is 1.
QString TexteSectionAvecGrille(double k, double section);

// What a click in a grid chooses: the floor's nature, the catalogue row, the
// shutter family and the kind written into NombreVantail and FormatVentil.
struct TChoixGrilleVolet {
    uint8_t nature = 0;
    int ligneCatalogue = -1;
    int famille = -1;
    uint8_t genre = 0;
};
// standard: the standard 1-leaf or 2-leaf list holds rows (else the Krabel
// lists are shown in the 1V and 2V grids).
TChoixGrilleVolet ChoixGrilleVolet(int onglet, const TIndicesModeVolet &indices, bool standard);

// Writes the chosen size into the floor: nature, family, the catalogue row's
// article codes and designation, the size, free area and pressure drop, the
// expert shutter thickness; the optimised flow and the leak flow back to 0.
// False, and the floor unchanged, when the row is not in the catalogue.
bool SetVoletChoisi(TEtage &etage, const TLstVolets &volets, uint8_t nature, int ligneCatalogue, int famille,
                    double section, double pdc, int X, int Y, uint8_t genre, uint32_t epaisseurVolet);
