#pragma once
// The material list of a study, written into the quote line table: one
// article per line under comment rows naming the conduit and the floor
// (CreationListeMateriel), or with identical floors grouped into families,
// each written once with its quantity (CreationListeMaterielOption2).
//
// Both return what they wrote and what they could not: an article whose code
// is unknown (empty, or the placeholder "0"), an option without value or
// characteristic, a characteristics file that cannot be read. Such rows are
// never written; each becomes an anomaly naming the conduit, the floor and
// the designation: the order would miss them, so the list is not quoted. A
// list that would pass the table's 15000 rows stops at the last one and says
// it is truncated: nothing may be quoted from it either. What is written but
// worth a look (a designation cut to the row's 35 characters, a conduit whose
// layout the calculations cannot walk) is a remark: told, and quoted.
//
// Generating a list never changes the study: the per-line list reads it only;
// the grouped list numbers the families of the floors in their working field
// FamilleUnique, which no study file holds.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ListeMateriel.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QString>
#include <QStringList>

#include <vector>

class TOptionsListeMateriel;
class TRechCaracValeur;

// What the rules read besides the study.
struct TSourcesListeMateriel {
    const TOptionsListeMateriel &Options;    // captions and lists of the screens
    const TRechCaracValeur &Carac;           // characteristic/value table
    const TLstVolets &Volets;                // shutter catalogue (joint length, QZH grille)
    const TLstGrilles &Grilles;              // exterior-grille catalogue (discharge outlets)
    QString FichierCaracTourelle;            // path of "tourelle_carac.csv" (roof fans of the fan table)
};

struct TAnomalieListeMateriel {
    QString Colonne;        // conduit name
    QString Etage;          // "Terrasse", "Local Technique", "RDC", "Etage 3"...
    QString Designation;    // the article or option left out
    QString Motif;          // why, in French
    QStringList Options;    // options of a left-out article, "characteristic = value"
    // Left out of the list, so the order would be wrong; false for a remark
    // on a row that is written.
    bool Bloquante = true;

    // One French line: « VH1, Etage 2 : QWA Alu (aucun code article) ».
    QString Texte() const;
};

struct TResultatListeMateriel {
    int Lignes = 0;           // rows written, from row 1
    bool Tronquee = false;    // the list needed more than the table's rows
    std::vector<TAnomalieListeMateriel> Anomalies;   // left out, then remarks, in the order met

    // Nothing left out and nothing cut off at the table's end: the list
    // orders what the study holds and may be quoted (remarks or not).
    bool Chiffrable() const;
    // What keeps the list from being quoted: the truncation, then one line
    // per article or option left out; empty for a list that may be quoted.
    QString TexteBloquant() const;
    // The remarks on rows written, under their heading, one line each; empty
    // without any.
    QString TexteRemarques() const;
    // Everything the material list window shows above the rows: the text
    // above, then the remarks; empty when there is nothing to tell.
    QString TexteAnomalies() const;
};

// One article per line.
TResultatListeMateriel CreationListeMateriel(const TBatimentTmx &etude, const TSourcesListeMateriel &sources,
                                             TTableLignesMateriel &table);

// Identical floors grouped. familles receives one entry per family in order
// of first appearance (conduit index, floor index, quantity, family number);
// every floor's FamilleUnique is set to its family (-1 outside any).
TResultatListeMateriel CreationListeMaterielOption2(TBatimentTmx &etude, const TSourcesListeMateriel &sources,
                                                    TTableLignesMateriel &table,
                                                    std::vector<TEtageStock> &familles);

// The number of used rows: the last row whose designation is not empty.
int CombienDeLignesDansDevis(const TTableLignesMateriel &table);

// The same on the program's state: the current study, the set-up dialog's
// option store, the characteristic table, both catalogues, the data folder's
// "tourelle_carac.csv" and the program's quote line table (the grouped list
// fills ListeEtagesStock and sets PositionEtageStock to 0). An empty result
// without a study.
TResultatListeMateriel CreationListeMateriel();
TResultatListeMateriel CreationListeMaterielOption2();
int CombienDeLignesDansDevis();
