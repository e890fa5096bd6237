#pragma once
// Tables of a column calculation of one's own: the element and scenario
// tables, the summary, the selection duty and the fan search's results. A
// print that computes several conduits, a test or a benchmark works on them
// without disturbing what the column page shows.
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"

#include <QStringList>

#include <memory>

// The catalogues a calculation reads.
struct TCataloguesColonne {
    const TLstVolets *Volets = nullptr;
    const TLstGrilles *Grilles = nullptr;
    TBaseZelbor *Catalogue = nullptr;
    TTableVentilateurs *TableVentilateurs = nullptr;
    const QStringList *Libelles = nullptr;   // element labels of the conduit engine
};

// The program's catalogues (the element labels loaded from "Lib_comp.csv"
// when still empty).
TCataloguesColonne CataloguesProgramme();

class TTablesColonne {
public:
    TTablesColonne() = default;
    TTablesColonne(const TTablesColonne &) = delete;
    TTablesColonne &operator=(const TTablesColonne &) = delete;

    // A context on these tables for a conduit of a study.
    TContexteColonne Contexte(TColonne *colonne, const TBatimentTmx *etude, const TCataloguesColonne &catalogues);

    TTableElementsColonne Elements;
    TTableScenarios Scenarios;
    TResumeScenarios Resume;
    TContexteMoteurColonne Moteur;
    THypotheses Hypotheses;
    std::unique_ptr<TVentilateursSelectionnes> Selection = std::make_unique<TVentilateursSelectionnes>();
    TEnr_Vent_Selec VentilateurSelectionne;
    TBaseZelbor Resultats;
};
