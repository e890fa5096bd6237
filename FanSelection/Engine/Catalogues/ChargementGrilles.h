#pragma once
// Loading of the exterior-grille catalogue from the data folder: "Grilles
// Exterieures.csv" (one header line, then one grille a line: designation,
// free-area file, article-code file, counter-frame file) and the three files
// each grille names. Problems are reported as for the shutter catalogue.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"

#include <QString>
#include <QStringList>

class TGrilleCsv;

// The five outlet-size lists of the column page that the grille loader
// refills: width and height of the "KH 514" outlet, width, height and depth
// of the "KT 514" outlet (texts as they stand in the free-area files). The
// page selects the first item of each after a load.
struct TListesTaillesSorties {
    QStringList cbLargeurSG;
    QStringList cbHauteurSG;
    QStringList cbLargeurSP;
    QStringList cbHauteurSP;
    QStringList cbProfondeurSP;
};

// Rebuilds the catalogue from dossierDonnees + "Grilles Exterieures.csv" and
// refills the outlet-size lists (emptied first when given). False when the
// catalogue file cannot be read or any companion file failed.
bool Charge_Structure_Grilles_Exterieures(TLstGrilles &grilles, const QString &dossierDonnees,
                                          TListesTaillesSorties *listes = nullptr, QStringList *erreurs = nullptr);
// The same into the process-wide catalogue.
bool Charge_Structure_Grilles_Exterieures(const QString &dossierDonnees, TListesTaillesSorties *listes = nullptr,
                                          QStringList *erreurs = nullptr);

// Sizes and free areas of a grille from its free-area grid (header row: the
// widths from column 1; each further row: a height and the Ak of each width).
// A negative size reads 0 and is reported into erreurs (naming the file and
// its line) when given.
void ChargerDimensionsGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier,
                             TListesTaillesSorties *listes = nullptr, const QString &nomFichier = QString(),
                             QStringList *erreurs = nullptr);
// Article and counter-frame codes from grids of the same shape, paired by
// position with the heights already loaded; lines beyond them are ignored.
void ChargerCodesArticleGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier);
void ChargerCodesContreCadreGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier);
