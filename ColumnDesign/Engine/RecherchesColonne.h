#pragma once
// The shutter searches of the column page: for the selected floor, the sizes
// of each product family that carry its flow within the velocity limit and
// fit its conduit, room or opening, from the inputs of the conduit set-up
// dialog (the working copy of the floor's options). Each search finds the
// family's catalogue rows, derives the height and width limits and runs the
// family's size search into the program's result lists. The same searches
// run from the data a floor stores, for the automatic Krabel replacement.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QString>

#include <array>
#include <cstdint>

class TColonne;
class TEtage;
class TOptionsInitCol;
class TParametresExpert;
struct TGrilleExterieure;

// Catalogue rows found by each family's last search (-1: none).
struct TRangsRecherche {
    int Standard1V = -1;
    int Standard2V = -1;
    int Krabel1V = -1;
    int Krabel2V = -1;
    int Zobu = -1;
    int Hovimat = -1;
    int Brodimexa = -1;
    int Fenlurk = -1;
    int FenlurkPanneau = -1;
    int Sepluk = -1;
};

struct TContexteRecherche {
    TColonne *Colonne = nullptr;                  // the current conduit (none: nothing is searched)
    int NumEtage = 0;                             // the selected floor
    const TOptionsInitCol *InitCol = nullptr;     // the set-up dialog's inputs
    const TParametresExpert *Expert = nullptr;    // the shutter thickness
    TLstVolets *Volets = nullptr;                 // the Fenlurk row's free areas are reloaded by its options
    const std::vector<TGrilleExterieure> *Grilles = nullptr; // outlets of the tunnel networks
    QString DossierDonnees;                       // the Fenlurk free-area files
    TListesResultatsVolets *Listes = nullptr;
    TRangsRecherche *Rangs = nullptr;

    uint8_t TypeColonne() const;
};

// The program's context on the current conduit and floor, searching with
// the set-up options of `saisies`.
TContexteRecherche ContexteRechercheEnCours(TRangsRecherche &rangs, const TOptionsInitCol *saisies);

void Rechercher_Et_Calculer_PDC(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_Krabel(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_Zobu(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_Hovimat(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_Brodimexa(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_Fenlurk(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_FenlurkPanneau(const TContexteRecherche &c);
void Rechercher_Et_Calculer_PDC_Sepluk(const TContexteRecherche &c);

// Which result pages the product pager shows (the dispatcher searches the
// families whose page is shown).
struct TOngletsRecherche {
    bool Duja1V = false;
    bool Kra1V = false;          // of the pager or of the Krabel side panel
    bool Zobu = false;
    bool Hovimat = false;
    bool Brodimexa = false;
    bool Fenlurk = false;
    bool FenlurkPanneau = false;
    bool Sepluk = false;
};
// The searches of the shown families, in the dispatcher's order; tunnel and
// ceiling shutters on extraction conduits only, one opening family at most.
void RechercheVoletsEtage(const TContexteRecherche &c, const TOngletsRecherche &onglets);

// Codes the searches pass.
uint8_t CodeMecanisme(int rbMeca);                 // "Haut" 0, "Bas" 1, else 2
uint8_t CodeMontageStandard(const TOptionsInitCol &o);
uint8_t CodeMontageKrabel(const TOptionsInitCol &o);
uint8_t CodeGrilleKrabelPage(const TOptionsInitCol &o);
uint8_t CodeGrilleInterieureOuvrant(int indice);   // item 0 4, item 1 1, else 0
uint8_t CodeGrilleExterieureBrodimexa(int indice); // items 0 to 3: 8 to 11, else 0

// Height limit of an opening family (0 Brodimexa, 1 Fenlurk, 2 Fenlurk
// panel, 3 Sepluk) in an opening of that height with that offset: the
// height is first capped at 1000, 1000, 1052 or 1038 mm.
int32_t HauteurLimiteOuvrant(int famille, int32_t hauteurDisponible, int32_t decalage);
