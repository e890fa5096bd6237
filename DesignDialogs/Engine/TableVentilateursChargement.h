#pragma once
// The smoke-fan table: the fans of "ventilateur desenfumage.csv" (data
// folder) with their pressure-curve polynomials and connection sizes, loaded
// once at start-up into the 500-row TableVentilateurs, and the look-up of a
// fan's row by its designation.
//
// File: ';'-separated, line 1 a header, then one fan per line into rows 1,
// 2, ... in file order. Columns (from 0): 0 FType, 1 FAlim, 2 FModele,
// 3 FDesignation, 4 FAbrege, 5 deb_min, 6 deb_max, 7-12 a0-a5, 13-18 b0-b5,
// 19-22 d0-d3, 23-26 e0-e3, 27-33 not read, 34 DiametreEntree,
// 35 DiametreSortie, 36 DiametrePlenum, 37-42 minA0-minA5, 43-48 moyA0-moyA5,
// 49 PTaille, 50 L_Rflt, 51 H_Rflt, 52 L_Aspi, 53 H_Aspi, 54 Pole2V,
// 55 SurfaceSortie, 56 SurfaceSortieAvecBride. Whole numbers go through
// StrToIntSansErreur (12.5 gives 0), decimals through StrToFloatSansErreur
// ("," or "."); a missing cell gives an empty text or 0.
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QString>

inline const QString kFichierTableVentilateurs = QStringLiteral("ventilateur desenfumage.csv");

// Empties the table, then fills it from the file. True when the file was
// read (also for a file with only its header). A missing or unreadable file
// leaves the table empty; a file of more than 500 fans fills the 500 rows and
// leaves the others out. Either case gives a French message in avertissement
// (empty otherwise), for the caller to tell once.
bool ChargementDonneesVentilo(const QString &chemin, TTableVentilateurs &table, QString &avertissement);

// The index (1..500) of the LAST row whose designation, upper-cased, contains
// pDesignation upper-cased; -1 when none. Only a to z are upper-cased
// (accented letters compare as they are); an empty designation never matches.
int TrouveIndiceTableauGeneral(const TTableVentilateurs &table, const QString &pDesignation);
