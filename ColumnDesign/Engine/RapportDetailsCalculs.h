#pragma once
// The calculation details of a conduit: for every fire scenario with a real
// flow, the components met by the smoke from the floor on fire up to the fan
// (open shutter, closed shutters and their junctions, offsets, conduit runs,
// fan connection and discharge), each with its flow, its own pressure drop
// and the running totals; the fan curve with one duty mark per scenario; and
// the HTML report "Scenarii.html" that shows them.
#include "ColumnDesign/Engine/RapportHtml.h"
#include "FanSelection/Engine/Graphe/GrapheCourbes.h"
#include "StudyModel/Engine/Etude/DetailsCalcul.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TBaseVentilateur;
class TColonne;
class TEtage;
class TGrapheVcl;
class TSaisie;
struct TContexteColonne;

// Label of a fire floor in the titles: its shutter reference, else the
// conduit name and its level ("-RDC" for the lowest floor, "-R+1" above...).
QString LibelleNiveauEtage(const TColonne &colonne, const TEtage &etage);

// The totals of a scenario: the flow at the fan (whole, raised to a multiple
// of 10), the path's pressure drop (whole Pa), the fan row's extra pressure
// drop and their sum.
void RemplitTotauxScenario(TXMLScenario &scenario, double debit, long double pdcReseau, uint32_t pdcSupplementaire);

// Where the column page's and the project's reports differ in building the
// scenarios.
struct TOptionsScenariosRapport {
    QString TitreLineaire = QStringLiteral("Linéaire entre étage");  // the conduit run between two floors
    // The fan's connection is computed even when its fan-table row is not
    // found (on zero sizes); false: no fan component then, totals only.
    bool RaccordementSansLigneTable = true;
};

// The scenarios of the report, from the real flows held by the floors (the
// lowest fire floor first). The study is left as it was.
LstXMLScenario ConstruitScenariosRapport(const TContexteColonne &c, const TOptionsScenariosRapport &options = {});

// One duty mark per scenario: its total flow and total pressure.
std::vector<TGraphePersonalMark> MarquesScenarios(const LstXMLScenario &scenarios);

// The chart of a conduit's scenarios: the fan's curve as its real flows took
// it (with its ducted discharge or not, RefoulementDesDebitsReels), rebuilt
// on a copy of the fan, and one mark per scenario; `saisie` is the chart's
// selection entry (its discharge flag set to match). The model for checking it, and the picture (289 x 200,
// report mode).
std::unique_ptr<TGrapheVcl> ModeleCourbeScenarios(const TBaseVentilateur &ventilateur, TSaisie &saisie,
                                                  bool refoulement, const LstXMLScenario &scenarios);
QImage DessineCourbeScenarios(const TBaseVentilateur &ventilateur, TSaisie &saisie, bool refoulement,
                              const LstXMLScenario &scenarios);

// The fan curve of the chosen fan (289 x 200, report mode) with a duty mark
// per scenario; a null picture when the fan row's fan or its result fan
// cannot be found.
QImage DessinerCourbeRapport(const TContexteColonne &c, const TEtage &tourelle, const LstXMLScenario &scenarios);
// Its model, for checking it (null where the picture is).
std::unique_ptr<TGrapheVcl> ModeleCourbeRapport(const TContexteColonne &c, const TEtage &tourelle,
                                                const LstXMLScenario &scenarios);

// The program's folders of the report: data, pictures and the user folder.
TDossiersRapport DossiersRapportProgramme();
// The edition information of the context's conduit: study and conduit
// names, today's date (dd/MM/yyyy) and the program's version.
TInfosRapport InfosRapport(const TContexteColonne &c);

// The report of the context's conduit: the real flows are computed first,
// then the scenarios, the curve "courbeTx.bmp" (an older one removed first)
// and "Scenarii.html" with its style sheets and pictures in the user folder.
// Nothing is written for a fan row without a fan or a conduit without a
// fitted shutter; a conduit with no scenario gives a message and no document.
TResultatRapport DetailsCalculs(TContexteColonne &c, const TDossiersRapport &dossiers, const TInfosRapport &infos);
