#pragma once
// Conduits and a calculation bench of their own for the column engine tests:
// a study with one conduit laid out as the column page keeps it (fan row 0
// first, floors 1..n from the top, the defaults row -1 last), the engine's
// tables, and the shipped catalogues when a test asks for them.
#include "ColumnDesign/Engine/TablesColonne.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/ElementsColonne.h"
#include "PressureDrop/Engine/TableScenarios.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <memory>

namespace ColonneFixtures {

// A wall-shutter floor (nature 0, Dujamir family) fitted with a shutter of
// the given flow, in a 600 x 400 conduit 3 m high.
TEtage &AjouteVolet(TColonne &colonne, int numEtage, uint32_t debit, uint8_t nature = NatureVolet);

// A conduit of nbEtages fitted shutter floors of `debit` m3/h each, with its
// fan row and defaults row (type 0 extraction, 1 supply air).
std::unique_ptr<TColonne> Colonne(int nbEtages, uint32_t debit, uint8_t type = 0);

// The shipped shutter and grille catalogues, the fan catalogue and the fan
// table, loaded once.
const TLstVolets &VoletsLivres();
const TLstGrilles &GrillesLivrees();
TBaseZelbor &CatalogueLivre();
const TTableVentilateurs &TableLivree();
const QStringList &LibellesLivres();

// A shipped sample study (Exemples/), read as the program reads it.
std::unique_ptr<TBatimentTmx> ExempleLivre(const QString &fichier);

// A calculation bench: a study of one conduit and tables of its own; the
// context of the bench points at them.
class TBanc {
public:
    explicit TBanc(std::unique_ptr<TColonne> colonne, bool catalogues = false);
    // A bench on conduit `indice` of a whole study.
    TBanc(std::unique_ptr<TBatimentTmx> etude, int indice, bool catalogues);
    TBanc(const TBanc &) = delete;
    TBanc &operator=(const TBanc &) = delete;

    TColonne &colonne() { return *c.Colonne; }
    TEtage &etage(int numero);   // the floor of that number (fan row for 0)
    TEtage &tourelle();

    std::unique_ptr<TBatimentTmx> etude;
    TTablesColonne tables;
    TTableElementsColonne &elements = tables.Elements;
    TTableScenarios &scenarios = tables.Scenarios;
    TResumeScenarios &resume = tables.Resume;
    THypotheses &hypotheses = tables.Hypotheses;
    TVentilateursSelectionnes *selection = tables.Selection.get();
    TEnr_Vent_Selec &choisi = tables.VentilateurSelectionne;
    TBaseZelbor &resultats = tables.Resultats;
    // Catalogues of the bench's own, which a test may change.
    TLstVolets volets;
    TLstGrilles grilles;
    std::unique_ptr<TTableVentilateurs> table = std::make_unique<TTableVentilateurs>();
    TContexteColonne c;
};

} // namespace ColonneFixtures
