/*
 * Holds the current study and the page-level globals that go with it, and the conduit operations
 * built on them. DefinitBatimentEnCours and LibereBatiment are the only writers of BatimentEnCours
 * here, and each bumps the study number and forgets the study's file. Lookups, renumbering and
 * removal each have one form that works on a given study and a thin wrapper that uses the current
 * study or does nothing without it. SupprimeColonne removes a conduit, shifts the numbers of the
 * other conduits of its type, then calls RenumeroteConduits to close the gaps in IndexConduit and
 * OrdreConduit.
 */
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/DetailsCalcul.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

TBatimentTmx *BatimentEnCours = nullptr;
uint8_t NumColonneEnCours = 0;
uint8_t TypeColonneEnCours = 0;
int8_t NumEtageEnCours = 0;
int32_t TypeMontageEnCours = 0;
QString FichierEtudeLigneDeCommande;
bool OptionKrabelsUniquement = true;
bool VersionInterne = false;
std::vector<TEtageStock> ListeEtagesStock;
int32_t PositionEtageStock = 0;

namespace {
uint64_t g_numeroBatiment = 0;
QString g_fichierBatiment;   // the file the current study came from or went to
} // namespace

uint64_t NumeroBatimentEnCours() { return g_numeroBatiment; }

void DefinitFichierBatimentEnCours(const QString &chemin) { g_fichierBatiment = chemin; }

QString DossierBatimentEnCours()
{
    if (BatimentEnCours == nullptr)
        return {};
    // The file's folder wins when it still exists, and it is returned with a trailing slash.
    // RepSauvegarde is returned exactly as stored.
    if (!g_fichierBatiment.isEmpty()) {
        const QFileInfo fichier(g_fichierBatiment);
        if (fichier.dir().exists())
            return fichier.absolutePath() + QLatin1Char('/');
    }
    const QString enregistre = BatimentEnCours->RepSauvegarde;
    if (!enregistre.isEmpty() && QFileInfo(enregistre).isDir())
        return enregistre;
    return {};
}

void DefinitBatimentEnCours(std::unique_ptr<TBatimentTmx> etude)
{
    // Freeing first also bumps the number, so replacing an existing study raises it by 2 and
    // replacing none raises it by 1.
    LibereBatiment();
    BatimentEnCours = etude.release();
    ++g_numeroBatiment;
    g_fichierBatiment.clear();
}

void LibereBatiment()
{
    if (BatimentEnCours == nullptr)
        return;
    TBatimentTmx *etude = BatimentEnCours;
    // The global is cleared before the delete, so code run during the destruction finds no current
    // study.
    BatimentEnCours = nullptr;
    ++g_numeroBatiment;
    g_fichierBatiment.clear();
    // The lists destroy their conduits, floors, networks and components.
    delete etude;
}

uint8_t IndiceColonne(const TBatimentTmx *etude, int8_t numColonne, uint8_t typeColonne)
{
    uint8_t indice = 255;
    if (etude == nullptr)
        return indice;
    // Every conduit is looked at: the last match wins. Indexes from 255 on
    // cannot be told from "none".
    const int dernier = std::min(etude->Count(), 255);
    // Indexes run from 0 to 254 at most, because 255 means "none". Later matches overwrite earlier
    // ones.
    for (int i = 0; i < dernier; ++i) {
        const TColonne *c = etude->GetItem(i);
        if (c->NumColonne == numColonne && c->TypeColonne == typeColonne)
            indice = static_cast<uint8_t>(i);
    }
    return indice;
}

uint8_t IndiceColonne(int8_t numColonne, uint8_t typeColonne)
{
    return IndiceColonne(BatimentEnCours, numColonne, typeColonne);
}

uint16_t ProchainIndexConduit(const TBatimentTmx &etude)
{
    uint16_t plusGrand = 0;
    for (const TColonne *c : etude)
        plusGrand = std::max(plusGrand, c->IndexConduit);
    // For example, indexes 1, 4 and 2 give 5; a study with no conduits gives 0 + 1 = 1.
    return static_cast<uint16_t>(plusGrand + 1);
}

uint16_t ProchainIndexConduit()
{
    return BatimentEnCours != nullptr ? ProchainIndexConduit(*BatimentEnCours) : 1;
}

void RenumeroteConduits(TBatimentTmx &etude, uint16_t indexSupprime, uint16_t ordreSupprime)
{
    // A conduit sits in exactly one of the two lists: 0 in a numbering means
    // that the removed conduit was not in it, and that numbering has no gap.
    for (int i = etude.Count() - 1; i >= 0; --i) {
        TColonne *c = etude.GetItem(i);
        // For example, removing index 3 turns indexes 4 and 5 into 3 and 4; index 2 stays.
        if (indexSupprime != 0 && c->IndexConduit > indexSupprime)
            --c->IndexConduit;
        if (ordreSupprime != 0 && c->OrdreConduit > ordreSupprime)
            --c->OrdreConduit;
    }
}

void RenumeroteConduits(uint16_t indexSupprime, uint16_t ordreSupprime)
{
    if (BatimentEnCours != nullptr)
        RenumeroteConduits(*BatimentEnCours, indexSupprime, ordreSupprime);
}

bool SupprimeColonne(TBatimentTmx &etude, int8_t numColonne, uint8_t typeColonne)
{
    // The scan runs from the end, so among duplicates the last one is removed, and only one
    // conduit is removed.
    for (int i = etude.Count() - 1; i >= 0; --i) {
        const TColonne *c = etude.GetItem(i);
        if (c->NumColonne != numColonne || c->TypeColonne != typeColonne)
            continue;
        // These are read before Delete, because c is no longer usable afterwards.
        const uint16_t indexSupprime = c->IndexConduit;
        const uint16_t ordreSupprime = c->OrdreConduit;
        etude.Delete(i);
        // This closes the gap in the numbers of the same type. For example, removing extraction
        // conduit 2 makes 3 become 2 and 4 become 3; conduits of the other type keep their
        // numbers.
        for (TColonne *autre : etude)
            if (autre->TypeColonne == typeColonne && autre->NumColonne > numColonne)
                --autre->NumColonne;
        RenumeroteConduits(etude, indexSupprime, ordreSupprime);
        return true;
    }
    // Nothing matched: the other conduits keep their numbers.
    return false;
}

bool SupprimeColonne(int8_t numColonne, uint8_t typeColonne)
{
    return BatimentEnCours != nullptr && SupprimeColonne(*BatimentEnCours, numColonne, typeColonne);
}

void CopieColonne(const TColonne &source, TColonne &copie)
{
    copie.NomColonne = QStringLiteral("Copie de ") + source.NomColonne;
    copie.NombreEtage = source.NombreEtage;
    copie.Materiau = source.Materiau;
    copie.HauteurSousPlafond = source.HauteurSousPlafond;
    copie.LargeurConduit = source.LargeurConduit;
    copie.ProfondeurConduit = source.ProfondeurConduit;
    for (const TEtage *etage : source) {
        // Each floor is created with the source conduit's type, and then CopieEtage copies the
        // source floor into it.
        auto nouveau = std::make_unique<TEtage>(etage->NumEtage, etage->Nature, source.TypeColonne);
        CopieEtage(*etage, *nouveau);
        copie.Add(std::move(nouveau));
    }
}

// Clears the scenario lists, the fan tables and selection, the command-line file and the print
// list. BatimentEnCours is left as it is.
void FinalisationStructureEtude()
{
    ListeXMLScenarios.clear();
    ListeXMLScenariiProjet.clear();
    TableVentilateurs.Vide();
    VentilateursSelectionnes.Vide();
    VentilateurSelectionne = TEnr_Vent_Selec{};
    FichierEtudeLigneDeCommande.clear();
    ListeEtagesStock.clear();
    PositionEtageStock = 0;
}
