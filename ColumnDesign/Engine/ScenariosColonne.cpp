/*
 * Runs the fire scenarios of one conduit through the shared element table and conduit engine. For
 * each floor, constitue_branche fills the element table with that floor's branch, CalculeBranche
 * runs the engine over it, and the total goes into the scenario table and the summary.
 * charge_scenario rebuilds one stored scenario the same way, to read back the element rows. Both
 * overwrite the same element table, so it always holds the branch built last.
 */
#include "ColumnDesign/Engine/ScenariosColonne.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "PressureDrop/Engine/MoteurColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"

namespace {

// The engine on the branch in the element table: total pressure drop (Pa).
double CalculeBranche(TContexteColonne &c, int32_t cote1, int32_t cote2, int32_t &cote1Utilise,
                      int32_t &cote2Utilise)
{
    // Mode and conduit are set on the shared engine before every run. The flow is read from
    // element row 1, so constitue_branche must have filled the table first. The diameter and flow
    // outputs are discarded; only the section used and the total are returned.
    c.Moteur->ModeCalcul = 2;
    c.Moteur->Colonne = c.Colonne;
    TEtatColonne etat;
    etat.Cote1 = cote1;
    etat.Cote2 = cote2;
    etat.Debit = c.Elements->Ligne(1)->Debit;
    int32_t diametre = 0, debit = 0;
    double total = 0.0;
    CalculPdcColonne(*c.Elements, *c.Moteur, etat, diametre, debit, cote1Utilise, cote2Utilise, total);
    return total;
}

} // namespace

QString MessageEchecsScenarios(const QString &nomConduit)
{
    return QStringLiteral("Certains scénarios du conduit « %1 » n'ont pas pu être calculés.").arg(nomConduit);
}

TResultatScenarios CalculScenarios(TContexteColonne &c)
{
    TResultatScenarios resultat;
    if (!c.Colonne)
        return resultat;
    TColonne &colonne = *c.Colonne;
    // The branch leak rate in the table header is reset before any branch is built.
    c.Elements->Entete.TauxFuiteBranche = 0;
    DebuteCalculScenarios(*c.Scenarios);
    c.Resume->EffaceRecapScenarios();
    // The summary serves every conduit of the run: a conduit whose scenarios
    // give no pressure drop has no duty point, never the one of the conduit
    // computed before (the fan check would store that other conduit's flow
    // into its fan row).
    c.Resume->EffacePointDeFonctionnement();

    int n = 0;
    // Rows are walked from the last index to the first, so scenario 1 is the floor at the last
    // index. The fan and default rows are skipped, so n counts floors only.
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        const TEtage &e = *colonne.GetItem(i);
        if (e.Nature == NatureTourelle || e.Nature == NatureDefaut)
            continue;
        ++n;
        const int numEtage = e.NumEtage;
        c.Resume->ajout_scenario(n);
        const TBranche b = constitue_branche(*c.Elements, colonne, numEtage, c.Reglages.TauxFuite);
        // A failed branch still takes its number n. Its reason goes to the summary and to Echecs,
        // and the loop goes on with the next floor.
        if (!b.Construite) {
            c.Resume->AjouteLigneRecapScenarioEchec(n, numEtage, b.Erreur);
            resultat.Echecs.append(QStringLiteral("Scénario n° %1 : %2").arg(n).arg(b.Erreur));
            continue;
        }
        int32_t cote1 = 0, cote2 = 0;
        double P = CalculeBranche(c, c.Reglages.LargeurConduit, c.Reglages.ProfondeurConduit, cote1, cote2);
        // Only extraction conduits (type 0) add the extra fan pressure drop from the settings.
        if (colonne.TypeColonne == 0)
            P += c.Reglages.PdcTourelle;
        EnregistreScenario(*c.Scenarios, n, numEtage, 1, 9, 4, cote1, cote2, numEtage, b.DebitFeu,
                           b.DebitColonne, P);
        c.Resume->AjouteLigneRecapScenario(n, numEtage, P, b.DebitColonne, b.DebitFeu);
    }
    resultat.NombreScenarios = n;
    resultat.ScenarioDefavorise = c.Resume->DetermineScenarioDefavorise(colonne.DebitDeFuiteTolerable,
                                                                        colonne.TypeColonne);
    return resultat;
}

bool charge_scenario(TContexteColonne &c, int identScenario, std::vector<TLigneElementScenario> &lignes)
{
    lignes.clear();
    if (!c.Colonne)
        return false;
    bool trouve = false;
    // Scans every stored row. An identScenario of 0 never matches. When several rows share the
    // number, the lines keep the last one recomputed.
    for (int s = 1; s <= TTableScenarios::NombreLignes; ++s) {
        const TEnr_Scenario &scenario = *c.Scenarios->Ligne(s);
        if (scenario.NumScenario != identScenario || identScenario == 0)
            continue;
        const TBranche b = constitue_branche(*c.Elements, *c.Colonne, scenario.NumEtage, c.Reglages.TauxFuite);
        if (!b.Construite)
            return false;
        int32_t cote1 = 0, cote2 = 0;
        // Recomputed with the section stored in the scenario, not the current settings. The total
        // is discarded; only the element rows it leaves behind are read.
        CalculeBranche(c, scenario.CoteX, scenario.CoteY, cote1, cote2);
        lignes.clear();
        for (int i = 1; i <= TTableElementsColonne::NombreLignes; ++i) {
            const TEnr_Element_Colonne &l = *c.Elements->Ligne(i);
            // Rows with code 0 are empty slots. The lines keep the table's order.
            if (l.CodeElement == 0)
                continue;
            lignes.push_back({l.CodeElement, l.Libelle.Texte(), l.DebitCumule, l.Pdc, l.Parametre, l.Cote1, l.Cote2,
                              l.Debit});
        }
        trouve = true;
    }
    return trouve;
}
