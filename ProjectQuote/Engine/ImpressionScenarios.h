#pragma once
// The project page's "Impression des scénarii": for every conduit of the
// study whose design is complete, the calculation details of its fire
// scenarios (as the column page's report gives them), one fan curve per
// conduit with the scenarios' duty points ("Scenario_<i>.bmp") and one HTML
// document "Scenarii.html" for the whole project, opened in the browser. The
// calculations run on copies of the conduits: printing never changes the
// study.
#include "ColumnDesign/Engine/RapportHtml.h"
#include "ColumnDesign/Engine/TablesColonne.h"
#include "StudyModel/Engine/Etude/DetailsCalcul.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TBaseZelbor;
class TBatimentTmx;
class TColonne;
class TEtage;
class TGrapheVcl;

struct TParametresImpressionScenarios {
    TDossiersRapport dossiers;        // style sheets, pictures, the user folder (each ending with '/')
    TCataloguesColonne catalogues;    // shutters, grilles, fan catalogue and fan table
    QString date;                     // the edition date
    QString version;                  // the program's version
    std::function<bool(const QString &chemin)> ouvrir;  // opens the document; false when it could not
};

struct TResultatImpressionScenarios {
    LstXMLScenariiProjet projet;      // the conduits reported, in study order
    QStringList courbes;              // the curve pictures drawn
    TResultatRapport rapport;         // the document (state Rien: nothing to report)
    bool ouvert = false;              // false for a document written that nothing opened: the page says
                                      // so as every road that opens a written document (SignaleDocumentNonOuvert)
    QString erreur;                   // the document not written, to show in an error box; empty otherwise
    QStringList laisses;              // the conduits left out, each with its reason, in study order
    QString information;              // to show after the report: the conduits left out; empty when none
};

// The conduit's design is complete: its fan is placed, a shutter is placed
// and every placed shutter has its real flow.
bool ConduitRapporteScenarios(const TColonne &colonne);

// Why the report leaves the conduit out (its design is not complete, or its
// floors cannot be walked to the fan), naming the conduit and the floor;
// empty when it is reported.
QString RaisonConduitSansScenarios(const TColonne &colonne);

// The calculation details of one conduit, computed on a copy of it.
TXMLScenariiProjet ScenariosConduitProjet(const TColonne &colonne, const TBatimentTmx &etude,
                                          const TCataloguesColonne &catalogues);

// The fan curve of a conduit's fan row with one mark per scenario (289 x
// 200); a null picture when its fan is neither in the fan table nor in the
// catalogue.
QImage CourbeScenariosProjet(const TEtage &tourelle, uint8_t typeColonne, const LstXMLScenario &scenarios,
                             const TCataloguesColonne &catalogues);

// Its model, for checking it (null where the picture is).
std::unique_ptr<TGrapheVcl> ModeleCourbeScenariosProjet(const TEtage &tourelle, uint8_t typeColonne,
                                                        const LstXMLScenario &scenarios,
                                                        const TCataloguesColonne &catalogues);

TResultatImpressionScenarios ImprimeScenarii(const TBatimentTmx &etude, const TParametresImpressionScenarios &p);

// The program's folders, catalogues, date, version and shell.
TParametresImpressionScenarios ParametresImpressionScenariosProgramme();
