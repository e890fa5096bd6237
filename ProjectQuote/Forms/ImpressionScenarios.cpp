/*
 * Registers the scenario print command. When it runs with a current building, it prints that
 * building's scenarios under a wait cursor, then reports any error, an unopened document or an
 * information text in message boxes.
 */
#include "ProjectQuote/Forms/ImpressionScenarios.h"

#include "Platform/Core/Messages.h"
#include "Platform/Ui/CurseurAttente.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/ImpressionScenarios.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

void EnregistreImpressionScenarios()
{
    CommandesGestionProjet().definit(CommandeGestionProjet::ImprimerScenarii, [] {
        // Without a current building the command does nothing and shows nothing.
        if (!BatimentEnCours)
            return;
        TResultatImpressionScenarios resultat;
        {
            Platform::CurseurAttente attente;
            // The cursor object lives only in this block, so it is gone before any box below
            // appears.
            resultat = ImprimeScenarii(*BatimentEnCours, ParametresImpressionScenariosProgramme());
        }
        // The error box comes after the cursor is restored.
        if (!resultat.erreur.isEmpty())
            Platform::afficherErreur(resultat.erreur);
        else if (resultat.rapport.Etat == EtatRapport::Ecrit && !resultat.ouvert)
            SignaleDocumentNonOuvert(resultat.rapport.Chemin);
        // Checked apart from the error branch, so one print can show an error box and then an
        // information box.
        if (!resultat.information.isEmpty())
            Platform::afficherInformation(resultat.information);
    });
}
