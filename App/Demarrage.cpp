#include "Demarrage.h"

#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "Platform/Core/Messages.h"

#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "StudyModel/Forms/Principale.h"
#include "VentilationModels/Engine/ProjetTerminaux.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QTimer>

// Each loader below handles a missing or unreadable file itself (the table
// stays empty), so start-up with no data file at all completes at once.

TListesTaillesSorties &ListesTaillesSorties()
{
    static TListesTaillesSorties listes;
    return listes;
}

void FormCreatePrincipale(TfrmPrincipale &principale)
{
    // The study model's globals take their start values first: the
    // internal-version switch off, the Krabel-only option on, and the study
    // file named on the command line (opened by the project page).
    VersionInterne = false;
    OptionKrabelsUniquement = true;
    FichierEtudeLigneDeCommande = principale.FichierLigneDeCommande;

    // Characteristic/value table, before the settings object.
    ChargeTableCaracsValeurs(GetRepertoireDonnees());

    // Settings object: every catalogue below reads its folders.
    TSys &sys = CreeSys();
    sys.CurrentLanguage = 1;
    sys.CurrentCountry = 1;
    sys.PathUser = GetRepertoireAppData();

    // Fan catalogue, created empty and filled with its companion tables.
    BaseZelbor() = std::make_unique<TBaseZelbor>();
    ChargeCatalogueVentilateurs(*BaseZelbor(), sys.PathRessource, sys.PathCourbesExternes, false,
                                sys.CurrentLanguage, sys.PathEfficaciteExterne);

    // Fan-selection duty, reset to its defaults.
    Hypotheses() = std::make_unique<THypotheses>();
    Hypotheses()->Init();

    // Tertiary flow table (Debits_Tertiaire.csv and Type_Local.csv).
    CreeBaseDebitTertiaireFR(sys.PathRessource);

    // Product catalogue.
    ChargeCatalogueProduits(sys.CurrentLanguage, sys.PathRessource, sys.PathCatalogueZelbor);

    // Empty project of terminals, then the dwelling configurations.
    CreeProjet();
    CreeRT2005(sys.PathRessource, sys.noAT);

    // Free-area table of the roof-outlet grille.
    ChargeTableAk(GetRepertoireDonnees());
}

void FormShowPrincipale(TfrmPrincipale &principale)
{
    // The shutter catalogue (with each row's free-area rows), then the
    // exterior-grille catalogue, both from the data folder, before the first
    // page is shown. Their problems are told in one warning once the window
    // and its page are on screen, so a missing catalogue never holds up the
    // start page.
    QString avertissement;
    if (!ChargeCataloguesVoletsGrilles(GetRepertoireDonnees(), ListesTaillesSorties(), avertissement)
        && !avertissement.isEmpty())
        QTimer::singleShot(0, &principale, [avertissement] { Platform::afficherAvertissement(avertissement); });
}

void ChargeTableVentilateursScenarios(TfrmPrincipale &principale)
{
    const QString avertissement = ChargeTableVentilateursDemarrage();
    if (!avertissement.isEmpty())
        QTimer::singleShot(0, &principale, [avertissement] { Platform::afficherAvertissement(avertissement); });
}

void FormDestroyPrincipale(TfrmPrincipale &principale)
{
    (void)principale;
    // The current study goes first, before the catalogues its floors point
    // into; then the tables in the reverse order of their creation.
    LibereBatiment();
    TableAk.clear();
    LibereRT2005();
    LibereProjet();
    LibereBaseBouche();
    LibereBaseDebitTertiaireFR();
    Hypotheses().reset();
    BaseZelbor().reset();
    FinalisationStructureCatalogue();
    LibereSys();
    libererTablesQuobrins();
    libererDonneesElectriques();
}
