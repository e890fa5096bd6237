/*
 * Drives the detailed per-floor print through its two paths. A list print (project command or
 * column page) first asks the options dialog. It then fills ListeEtagesStock from EtagesPourFiches
 * and previews one sheet for each floor that still exists; the list is emptied on every exit. The
 * shutter mode hands over a single floor and gets one sheet. vModeEnCours holds the mode while the
 * preview runs and goes back to none afterwards. The constructor registers the instance with the
 * project commands and as the shutter mode's print, and the destructor undoes both.
 */
#include "StudyPrinting/Forms/Impression.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"
#include "StudyModel/Engine/Etude/ListeFiches.h"
#include "StudyPrinting/Forms/OptionsImpression.h"
#include "StudyPrinting/Forms/SortieImpression.h"

#include <QCheckBox>
#include <QPagedPaintDevice>
#include <QWidget>

#include <memory>

namespace {
// The most recently constructed instance; it is cleared only by that same instance's destructor.
TfrmImpression *g_impression = nullptr;

// Empties the hand-over list when the print is over, also when it failed.
struct VideListe {
    // Runs on every return from imprimeListe after the guard is built, including the empty-list
    // return and an exception.
    ~VideListe() { ListeEtagesStock.clear(); }
};
} // namespace

TfrmImpression *frmImpression() { return g_impression; }

void ImprimeFichesColonneEnCours()
{
    if (!g_impression || !BatimentEnCours)
        return;
    // IndiceColonne gives 255 when no conduit matches the current number and type; nothing is
    // printed then.
    const uint8_t indice = IndiceColonne(static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours);
    if (indice == 255)
        return;
    g_impression->ImprimeFichesColonne(BatimentEnCours, indice);
}

TfrmImpression::TfrmImpression(QWidget *parent) : QObject(parent), m_parent(parent)
{
    setObjectName(QStringLiteral("frmImpression"));
    // A later instance replaces an earlier one here and in both registrations below.
    g_impression = this;
    CommandesGestionProjet().definit(CommandeGestionProjet::ImprimerTolmuz,
                                     [this] { ImprimeFichesEtude(BatimentEnCours); });
    DefinitImpressionFicheVolet(this);
}

TfrmImpression::~TfrmImpression()
{
    // Unregisters only while still the registered print, so a newer instance's registration is
    // kept.
    if (ImpressionFicheVolet() == this)
        DefinitImpressionFicheVolet(nullptr);
    CommandesGestionProjet().definit(CommandeGestionProjet::ImprimerTolmuz, nullptr);
    if (g_impression == this)
        g_impression = nullptr;
}

bool TfrmImpression::demandeOptions(bool desenfumageNaturel)
{
    // The default is used only when the dialog is accepted; on cancel the function returns before
    // reading it.
    bool passageLibreGrille = true;
    if (!OptionsImpressionFiche(passageLibreGrille))
        return false;
    OptionsImpression().ImprimerPassageLibreGrille = passageLibreGrille;
    OptionsImpression().ImpressionDesenfumageNaturel = desenfumageNaturel;
    return true;
}

int TfrmImpression::ImprimeFichesEtude(const TBatimentTmx *etude) { return imprimeListe(etude, -1); }

int TfrmImpression::ImprimeFichesColonne(const TBatimentTmx *etude, int indiceColonne)
{
    // A negative index means the whole study in imprimeListe, so it is refused here.
    if (indiceColonne < 0)
        return 0;
    return imprimeListe(etude, indiceColonne);
}

int TfrmImpression::imprimeListe(const TBatimentTmx *etude, int indiceColonne)
{
    // The dialog comes before the guard, so a cancelled dialog leaves ListeEtagesStock untouched.
    if (!etude || !demandeOptions(false))
        return 0;
    VideListe vide;
    ListeEtagesStock = EtagesPourFiches(*etude, indiceColonne);
    if (ListeEtagesStock.empty())
        return 0;
    // With index -1 there is no conduit, and the title gets an empty conduit name.
    const TColonne *colonne = indiceColonne >= 0 ? etude->GetItem(indiceColonne) : nullptr;
    return ApercuListe(*etude, colonne ? colonne->NomColonne : QString());
}

int TfrmImpression::ApercuListe(const TBatimentTmx &etude, const QString &nomConduit)
{
    // Set before the preview is built and reset to none once SortieImpressions returns.
    vModeEnCours = ModeFicheListe;
    // The entries are read when the pages are drawn (the preview draws them
    // again at each change of zoom or page set-up): a copy keeps them.
    const auto liste = std::make_shared<const std::vector<TEtageStock>>(ListeEtagesStock);
    const TParametresFiche parametres = ParametresFicheProgramme(ModeFicheListe);
    const TOptionsInitCol &options = VocabulaireInitCol();
    SortieImpressions()(
        m_parent, TitreFichesDetaillees(etude.NomEtude, nomConduit),
        [liste, parametres, &etude, &options](QPagedPaintDevice &device) {
            // position is local to each drawing pass, so every redraw of the preview starts again
            // at the first entry.
            std::size_t position = 0;
            // Each call loads one sheet and returns true; it returns false once the entries run
            // out.
            ImprimeFeuilles(device, [&](TFeuilleImpression &feuille) {
                // Entries whose conduit or floor has gone are passed over.
                while (position < liste->size()) {
                    const TEtageStock &entree = (*liste)[position++];
                    // Conduit and floor are looked up by index at drawing time, in the study as it
                    // is then; etude is captured by reference and must outlive the preview.
                    const TColonne *colonne = etude.GetItem(entree.FColonne);
                    const TEtage *etage = colonne ? colonne->GetItem(entree.FEtage) : nullptr;
                    if (!etage)
                        continue;
                    ChargementDesDonneesPourImpression(feuille, *etage,
                                                       TextesFicheEtage(etude, *colonne, *etage, options), parametres);
                    return true;
                }
                return false;
            });
        },
        MiseEnPageImpressions());
    vModeEnCours = ModeFicheAucun;
    // Counts every entry, including those passed over at drawing time.
    return static_cast<int>(liste->size());
}

bool TfrmImpression::OptionsImpressionFiche(bool &passageLibreGrille)
{
    TfrmOptionsImpression *options = frmOptionsImpression();
    if (!options)
        return false;
    // Shows only the check box, ticked as the stored setting.
    options->impressionTolmuz();
    if (options->exec() != QDialog::Accepted)
        return false;
    // Read only after acceptance; demandeOptions then stores it in the run's options.
    passageLibreGrille = options->checkPLGrille()->isChecked();
    return true;
}

void TfrmImpression::ApercuFiche(const TFicheVoletModeVolet &fiche)
{
    if (!fiche.etage)
        return;
    // The shutter mode's own settings replace the run's options, with no dialog shown.
    OptionsImpression().ImprimerPassageLibreGrille = fiche.ImprimerPassageLibreGrille;
    OptionsImpression().ImpressionDesenfumageNaturel = fiche.DesenfumageNaturel;
    vModeEnCours = ModeFicheModeVolet;
    const TParametresFiche parametres = ParametresFicheProgramme(ModeFicheModeVolet);
    const TTextesFiche textes = TextesFicheModeVolet(fiche);
    // The shared floor and the copied texts and parameters keep the sheet drawable at each redraw,
    // whatever happens to fiche afterwards.
    const std::shared_ptr<const TEtage> etage = fiche.etage;
    SortieImpressions()(
        m_parent, TitreFichesDetaillees(fiche.vChantier, fiche.vRefClient),
        [etage, textes, parametres](QPagedPaintDevice &device) {
            // faite is local to each drawing pass, so every redraw gives exactly one page again.
            bool faite = false;
            ImprimeFeuilles(device, [&](TFeuilleImpression &feuille) {
                if (faite)
                    return false;
                faite = true;
                ChargementDesDonneesPourImpression(feuille, *etage, textes, parametres);
                return true;
            });
        },
        MiseEnPageImpressions());
    vModeEnCours = ModeFicheAucun;
}
