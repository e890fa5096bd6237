#pragma once
// What the dialog tests build around a dialog: a new conduit added to the
// current study as the project page adds it, and the run's scenario summary
// filled as the column page leaves it.
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <memory>

namespace EtudeDialogues {

// A new conduit of that type in the current study, numbered after the
// others of its type, made the current conduit.
inline TColonne *AjouteConduit(uint8_t type)
{
    int8_t numero = 1;
    for (int i = 0; i < BatimentEnCours->Count(); ++i)
        if (BatimentEnCours->GetItem(i)->TypeColonne == type)
            ++numero;
    TColonne *colonne = BatimentEnCours->GetItem(BatimentEnCours->Add(std::make_unique<TColonne>(numero, type)));
    NumColonneEnCours = static_cast<uint8_t>(numero);
    TypeColonneEnCours = type;
    return colonne;
}

// The summary of `scenarios` scenarios (n = 1, 2, ...: the floor counted
// down from the last, flows and pressures rising with n), emptied again
// when the object goes.
struct Resume {
    explicit Resume(int scenarios = 3)
    {
        TResumeScenarios &r = ResumeScenarios();
        r.EffaceRecapScenarios();
        for (int n = 1; n <= scenarios; ++n) {
            r.ajout_scenario(n);
            r.AjouteLigneRecapScenario(n, scenarios + 1 - n, 100.0 + 20 * n, 5000.0 + 100 * n, 4800.0);
        }
        r.DetermineScenarioDefavorise(20, 0);
    }
    ~Resume()
    {
        ResumeScenarios().EffaceRecapScenarios();
        ResumeScenarios().EffacePointDeFonctionnement();
    }
};

} // namespace EtudeDialogues
