#pragma once
// Helpers of the material-list tests: the rows of a table as the ';' lines
// of the golden files, small studies built in the test, and the sources of a
// list (screen texts, characteristic table, catalogues) from the shipped
// data or from the test's own.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "StudyModel/Engine/Etude/Batiment.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace ListeSupport {

// One row: "row;parent;designation;code;quantity;characteristic".
QString Ligne(const TTableLignesMateriel &table, int i);
// Rows 1 to n, then one line per anomaly:
// "ANOMALIE;conduit;floor;designation;reason;options joined by |" (REMARQUE
// for a remark on a row written), then
// "TRONQUEE" when the list was cut.
QStringList Lignes(const TTableLignesMateriel &table, const TResultatListeMateriel &resultat);

// The sources of a list, owning what they refer to.
struct TSources {
    TOptionsListeMateriel options;
    TRechCaracValeur carac;
    TLstVolets volets;
    TLstGrilles grilles;
    QString fichierCaracTourelle;
    TSourcesListeMateriel sources() const
    {
        return {options, carac, volets, grilles, fichierCaracTourelle};
    }
};
// The shipped characteristic table and catalogues, the fixture roof-fan file.
const TSources &SourcesLivrees();

// A conduit appended to the study, and a floor appended to a conduit.
TColonne &AjouteColonne(TBatimentTmx &etude, const QString &nom, uint8_t type = 0);
TEtage &AjouteEtage(TColonne &colonne, int8_t numero, uint8_t nature, bool pose = true);

// A Brodimexa opening X x Y (mm) under its own codes: opening 11046201,
// counter-frame 11048301, grille 11049301; no trigger or contact ticked.
void OuvrantBrodimexa(TEtage &e, uint32_t X, uint32_t Y);

// The rows of a table as (designation, code) pairs for short checks.
QStringList Designations(const TTableLignesMateriel &table, int n);
// The texts of the comment rows of rows 1 to n.
QStringList Commentaires(const TTableLignesMateriel &table, int n);

} // namespace ListeSupport
