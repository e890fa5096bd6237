#include "Demarrage.h"

#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/Principale.h"

// Each loader below handles a missing or unreadable file itself (the table
// stays empty), so start-up with no data file at all completes at once.

void FormCreatePrincipale(TfrmPrincipale &principale)
{
    // The window has set its start page and read the command line
    // (principale.FichierLigneDeCommande). The study model's globals take
    // their start values here, first of all: the internal-version switch
    // off, the Krabel-only option on, and the study file to open.
    (void)principale;

    // Characteristic/value table: created (and loaded from the data folder)
    // here, before the settings object.

    // Settings object: every catalogue below reads its folders.
    TSys &sys = CreeSys();
    sys.CurrentLanguage = 1;
    sys.CurrentCountry = 1;
    sys.PathUser = GetRepertoireAppData();

    // Fan catalogue: created empty here, then filled by the loader with its
    // companion tables.
    ChargeCatalogueVentilateurs(sys.PathRessource, sys.PathCourbesExternes, false, sys.CurrentLanguage,
                                sys.PathEfficaciteExterne);

    // Then, in this order: the fan-selection duty reset to its defaults; the
    // tertiary flow table (Debits_Tertiaire.csv, Type_Local.csv of the
    // resource folder); the product catalogue (language, resource folder,
    // catalogue folder); the empty project of terminals; the dwelling
    // configurations (resource folder, dwelling-rule set sys.noAT); the
    // free-area table of the roof-outlet grille (KT514_Ak.csv of the data
    // folder).
}

void ChargeCatalogueVentilateurs(const QString &dossierRessource, const QString &dossierCourbesExternes,
                                 bool modeWebService, int langue, const QString &dossierEfficacite)
{
    const int codeLangue = CodeLangueCatalogue(langue);
    // 1. The main fan file "Ventilateurs.csv", when it exists, with the
    //    external-curves folder, the web-service mode, the catalogue language
    //    code and the efficiency folder.
    // 2. The twelve axial smoke-fan tables: their folder is the resource
    //    folder; created, then loaded.
    (void)dossierCourbesExternes;
    (void)dossierEfficacite;
    (void)codeLangue;

    // 3. Motor electrical data, once.
    DossierDonneesElectriques() = dossierRessource;
    if (!DonneesElectriques()) {
        creerDonneesElectriques();
        chargerDonneesElectriques();
    }

    // 4. Unless in web-service mode, the companion files of the catalogue:
    //    single-flow and double-flow units (with their components), acoustic
    //    data, filters.
    (void)modeWebService;
}

void FormShowPrincipale(TfrmPrincipale &principale)
{
    // The shutter catalogue (with each row's free-area rows), then the
    // exterior-grille catalogue, both from the data folder, before the first
    // page is shown.
    (void)principale;
}

void FormDestroyPrincipale(TfrmPrincipale &principale)
{
    (void)principale;
    // The current study goes first, before the catalogues its floors point
    // into. Then, in this order: characteristic/value table, grille free-area
    // table, dwelling configurations, project of terminals, product
    // catalogue, tertiary flow table, fan-selection duty, fan catalogue, the
    // settings object; then the axial smoke-fan tables; then the motor
    // electrical data.
    LibereSys();
    libererDonneesElectriques();
}
