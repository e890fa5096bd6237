/*
 * Prints the study table from the project page. The constructor registers the page's three
 * commands and the destructor clears them. Each command first checks that the study has a conduit
 * of the asked type, or one with a print order. imprime then shows the options dialog, builds a
 * TTableauEtude from the answers and hands its drawing to the preview. For the typed prints, the
 * run's kind of print goes back to TypeImpressionAucune when the call ends.
 */
#include "StudyPrinting/Forms/ImpressionEtude.h"

#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"
#include "StudyPrinting/Engine/Impression/TableauEtude.h"
#include "StudyPrinting/Forms/OptionsImpression.h"
#include "StudyPrinting/Forms/SortieImpression.h"

#include <QPagedPaintDevice>
#include <QWidget>

namespace {
// Sets the table print's kind back to "none" when the print is over.
struct RemiseAZero {
    // When false, the destructor leaves the kind of print as it is.
    bool active;
    ~RemiseAZero()
    {
        if (active)
            OptionsImpression().TypeImpression = TypeImpressionAucune;
    }
};
} // namespace

TFrmImpressionEtude::TFrmImpressionEtude(QWidget *parent) : QObject(parent), m_parent(parent)
{
    setObjectName(QStringLiteral("FrmImpressionEtude"));
    TCommandesGestionProjet &commandes = CommandesGestionProjet();
    commandes.definit(CommandeGestionProjet::ImprimerColonnesExtraction,
                      [this] { ImprimeConduits(BatimentEnCours, 0); });
    commandes.definit(CommandeGestionProjet::ImprimerColonnesAmenee, [this] { ImprimeConduits(BatimentEnCours, 1); });
    commandes.definit(CommandeGestionProjet::ImprimerConduitsOrganises,
                      [this] { ImprimeConduitsOrganises(BatimentEnCours); });
}

TFrmImpressionEtude::~TFrmImpressionEtude()
{
    TCommandesGestionProjet &commandes = CommandesGestionProjet();
    commandes.definit(CommandeGestionProjet::ImprimerColonnesExtraction, nullptr);
    commandes.definit(CommandeGestionProjet::ImprimerColonnesAmenee, nullptr);
    commandes.definit(CommandeGestionProjet::ImprimerConduitsOrganises, nullptr);
}

bool TFrmImpressionEtude::ImprimeConduits(TBatimentTmx *etude, uint8_t typeColonne)
{
    if (!etude)
        return false;
    bool present = false;
    // One conduit of that type is enough; an empty study gives false without showing the dialog.
    for (const TColonne *c : *etude)
        present = present || c->TypeColonne == typeColonne;
    if (!present)
        return false;
    // The kind of table goes back to "none" once the print is over, also
    // when it failed.
    RemiseAZero remise{true};
    return imprime(*etude, typeColonne);
}

bool TFrmImpressionEtude::ImprimeConduitsOrganises(TBatimentTmx *etude)
{
    if (!etude)
        return false;
    bool present = false;
    for (const TColonne *c : *etude)
        present = present || c->OrdreConduit > 0;
    if (!present)
        return false;
    // Here the kind of print chosen in the dialog stays in OptionsImpression after the call.
    return imprime(*etude, -1);
}

bool TFrmImpressionEtude::imprime(const TBatimentTmx &etude, int typeColonne)
{
    TfrmOptionsImpression *options = frmOptionsImpression();
    if (!options)
        return false;
    options->impressionConduits();
    if (options->exec() != QDialog::Accepted)
        return false;

    // A copy of the answers just given; the table is built from it at once.
    const TOptionsImpression reponses = OptionsImpression();
    // Shared with the drawing callback, so each redraw of the preview uses the same table after
    // imprime has returned.
    auto tableau = std::make_shared<TTableauEtude>(
        typeColonne < 0 ? ChargementGrilleEtudePourImpressionOrganisee(etude, reponses)
                        : ChargementGrilleEtudePourImpression(etude, static_cast<uint8_t>(typeColonne), reponses));
    // A name that is empty or only spaces prints as "Nouvelle Etude"; any other name is used
    // untrimmed.
    const QString nom = etude.NomEtude.trimmed().isEmpty() ? QStringLiteral("Nouvelle Etude") : etude.NomEtude;
    tableau->Titre = TitreImpressionEtude(nom);
    SortieImpressions()(m_parent, tableau->Titre,
                        [tableau](QPagedPaintDevice &device) { ImprimeTableauEtude(device, *tableau); },
                        MiseEnPageImpressions());
    // True once the pages are handed to the preview, whatever the user then does there.
    return true;
}
