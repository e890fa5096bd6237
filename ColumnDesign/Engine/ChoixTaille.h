#pragma once
// A size chosen in a result grid of the column page (double click): the
// product of that grid stored into the selected floor with the size,
// free area and pressure drop of the row, the selection state updated, and
// what the page does next.
#include "ColumnDesign/Engine/GrillesColonne.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <QString>

class TColonne;
struct TEtatSelection;
struct TRangsRecherche;

enum class TSuiteChoix : uint8_t {
    Rien,           // nothing chosen
    Recalcul,       // scenarios, duty point, fan check, then the search again
    RecalculKrabel, // the same, the floor's row painted white first
    Ouvrant,        // no recalculation: the real-flow buttons go off, the search again
};

struct TResultatChoixTaille {
    bool Stocke = false;
    TSuiteChoix Suite = TSuiteChoix::Rien;
    bool AvertissementDujamir = false;   // show the old range's warning (once a visit)
    QString Message;                     // the size could not be stored: why
};

struct TChoixTaille {
    TColonne *Colonne = nullptr;
    const TLstVolets *Volets = nullptr;
    const TRangsRecherche *Rangs = nullptr;
    int NumEtage = 0;
    bool AffichageEnCours = false;         // the page is being filled: real flows kept
    bool RafraichissementEnCours = false;  // the page is being rebuilt: no warning
    bool *AvertissementDujamirDu = nullptr;  // the one-time warning is still due
};

// Row `ligne` (1-based) of grid `grille`; a header row, an empty grid or its
// "Pas de résultats" line chooses nothing.
TResultatChoixTaille ChoisitTaille(const TChoixTaille &c, TGrilleColonne grille, const TGrilleResultats &g, int ligne,
                                   TEtatSelection &etat);
