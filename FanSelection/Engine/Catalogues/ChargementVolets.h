#pragma once
// Loading of the shutter catalogue from the data folder: "Volets.csv" (one
// header line, then one model a line in 41 columns), the free-area file each
// model names, the four blade-shutter files of the "Fenlurk Lames 2013" model
// and the coefficient file of the two ceiling shutters.
//
// Every loader takes the data folder (with or without its final '/') and
// appends a French message to `erreurs` (when given) for each problem: a file
// that cannot be read, a file name that leaves the folder, a short row. A
// problem costs only the data it concerns; the rest of the catalogue loads.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <QString>
#include <QStringList>

class TGrilleCsv;

// Rebuilds the catalogue from dossierDonnees + "Volets.csv" with every row's
// size table. False when "Volets.csv" cannot be read (the catalogue is then
// empty) or when any companion file failed (those rows have no sizes).
bool Charge_Structure_Volet(TLstVolets &volets, const QString &dossierDonnees, QStringList *erreurs = nullptr);
// The same into the process-wide catalogue.
bool Charge_Structure_Volet(const QString &dossierDonnees, QStringList *erreurs = nullptr);

// Builds the size table of a row from a free-area grid (header row: widths
// from column 1; each further row: a height in column 0 and the free area,
// or the article code of the tunnel shutter, under each width). A negative
// height keeps its place with no size, a negative width offers none; both
// are reported into erreurs, naming the file and the line, when given.
void ChargementPassageLibre(TVolet &volet, const TGrilleCsv &grille, const QString &nomFichier = QString(),
                            QStringList *erreurs = nullptr);

// Replaces the size table of the "Fenlurk Lames 2013" row by the blade-shutter
// file of the two options ("FENLURK.csv", "FENLURK-ISOLE.csv",
// "FENLURK-MOTOR.csv", "FENLURK-ISOLE-MOTOR.csv"). An index outside the
// catalogue changes nothing and gives false; a file that cannot be read
// leaves the row without sizes and gives false.
bool ChargementPassageLibreFenlurksLames2012(TLstVolets &volets, int pIndiceVolet, bool pOptionIsole,
                                             bool pOptionMotorise, const QString &dossierDonnees,
                                             QStringList *erreurs = nullptr);
// The same on the process-wide catalogue and the program's data folder, as
// the Fenlurk searches call it before each search.
bool ChargementPassageLibreFenlurksLames2012(int pIndiceVolet, bool pOptionIsole, bool pOptionMotorise);

// Fills the CoefK lists of a ceiling-shutter row from "HovimatCoefK.csv":
// coefficient line k goes to the k-th height of the row; lines beyond the
// row's heights are ignored. False when the index or the file is wrong.
bool ChargementCoefKHovimat(TLstVolets &volets, int pIndiceVolet, const QString &dossierDonnees,
                            QStringList *erreurs = nullptr);

// Releases both catalogues at the end of the run.
void FinalisationStructureCatalogue();
