/*
 * Registers three project commands that print fan reports of the current building, one per filter:
 * extraction, air supply or all. All three go through one routine, which runs the print under a
 * wait cursor and then shows the messages of the result.
 */
#include "ProjectQuote/Forms/RapportsVentilateursProjet.h"

#include "Platform/Ui/CurseurAttente.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QCoreApplication>

namespace {
void imprime(FiltreRapportsVentilateurs filtre)
{
    if (!BatimentEnCours)
        return;
    TParametresRapportsVentilateurs parametres = ParametresRapportsVentilateursProgramme();
    // Only the extraction filter replaces the report writer. The replacement calls the original
    // writer, then processes pending events, and returns the original's reason unchanged.
    if (filtre == FiltreRapportsVentilateurs::Extractions) {
        // The extraction print lets the window repaint between its reports.
        const auto ecrire = parametres.ecrireRapport;
        parametres.ecrireRapport = [ecrire](const TBaseZelbor &v, const TSaisie &s, const QString &f, bool r) {
            const QString raison = ecrire(v, s, f, r);
            // User input events are excluded, so clicks and keystrokes are not handled in the
            // middle of the print.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return raison;
        };
    }
    TResultatRapportsVentilateurs resultat;
    {
        Platform::CurseurAttente attente;
        resultat = ImprimeRapportsVentilateursProjet(*BatimentEnCours, filtre, parametres);
    }
    // The message boxes come after the cursor is restored.
    AfficheMessagesRapports(resultat);
}
} // namespace

void EnregistreRapportsVentilateursProjet()
{
    TCommandesGestionProjet &commandes = CommandesGestionProjet();
    commandes.definit(CommandeGestionProjet::ImprimerVentilateursExtraction,
                      [] { imprime(FiltreRapportsVentilateurs::Extractions); });
    commandes.definit(CommandeGestionProjet::ImprimerVentilateursAmenee,
                      [] { imprime(FiltreRapportsVentilateurs::AmeneeDAir); });
    commandes.definit(CommandeGestionProjet::ImprimerVentilateursTous,
                      [] { imprime(FiltreRapportsVentilateurs::Tous); });
}
