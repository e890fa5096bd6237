// Tromalyxe: program entry. One running instance per user; a splash window,
// with the progress of the catalogues, while every form is created once, in
// a fixed order (the main window first, so the program-wide singletons exist
// before any other form's creation runs) and the main window is first shown;
// then the message loop.
#include "Demarrage.h"
#include "SuiviSplash.h"

#include "CloudServices/Forms/CommandesMenu.h"
#include "CloudServices/Forms/FrmChiffrageRapide.h"
#include "CloudServices/Engine/Documentation/CheminsDocuments.h"
#include "CloudServices/Forms/FrmDocumentation.h"
#include "CloudServices/Forms/FrmDownload.h"
#include "CloudServices/Forms/FrmSaisieSocieteMail.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "ColumnDesign/Forms/ModeCol.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/FrmModeExpert.h"
#include "DesignDialogs/Forms/FrmModeVolet.h"
#include "DesignDialogs/Forms/CopyForm.h"
#include "DesignDialogs/Forms/FicheVentilateurRapport.h"
#include "DesignDialogs/Forms/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Forms/PBTourelle.h"
#include "Platform/Core/InstanceUnique.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Tas.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "Platform/Ui/Prechargement.h"
#include "Platform/Ui/TraductionsQt.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Forms/FrmCreationDevis.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "ProjectQuote/Forms/RapportsVentilateursProjet.h"
#include "ProjectQuote/Forms/ImpressionScenarios.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ImagesInterface.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Forms/Splash.h"
#include "StudyPrinting/Forms/Impression.h"
#include "StudyPrinting/Forms/ImpressionEtude.h"
#include "StudyPrinting/Forms/OptionsImpression.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

// The project page reaches the conduit set-up wizard and the expert
// parameters through its commands; a new or opened study shows its own leak
// rate in the expert parameters.
void RaccordeDialoguesGestionProjet()
{
    TCommandesGestionProjet &commandes = CommandesGestionProjet();
    if (AssistantConduitDisponible())
        commandes.definitInitialisationConduit([](TColonne &, uint8_t) { return LanceAssistantConduit() == 1; });
    if (FrmModeExpert() != nullptr)
        commandes.definit(CommandeGestionProjet::ModeExpert, [] { FrmModeExpert()->Execute(); });
    commandes.definit(CommandeGestionProjet::EtudeRemplacee, [] { ParametresExpert().Affiche(BatimentEnCours); });
}

// The study pages and the wizard they open. The project page reaches the
// wizard through its commands, so they are wired again once it exists.
void CreePagesEtude(TfrmPrincipale &principale)
{
    if (frm_gestion_projet() != nullptr)
        return;
    new Tfrm_init_col(OptionsInitCol(), AssistantInitCol(),
                      CheminPreferenceUtilisateur(Sys() ? Sys()->PathUser : QString()), &principale);
    new TFrm_mode_col(principale);
    new Tfrm_gestion_projet(principale);
    RaccordeDialoguesGestionProjet();
}

// The forms of the program, created in this order. What the start page needs
// is made before the main window is first shown; the forms it does not
// show are made right after, in the first turn of the message loop, in
// their order. With a study on the command line the project page opens it
// before the window is first shown: everything is then made before.
struct TFormulaires {
    std::unique_ptr<TfrmPrincipale> frmPrincipale;
    bool suiteACreer = false;

    void cree(const QStringList &arguments)
    {
        // 1. Main window; its creation builds the singletons.
        frmPrincipale = std::make_unique<TfrmPrincipale>(
            arguments, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
        // 2. Proxy settings window: made on first use.
        // 3. Start page (the main window's page 0 owns it).
        new Tfrm_menu(*frmPrincipale, CheminPreferenceUtilisateur(Sys() ? Sys()->PathUser : QString()));
        // 4, 5 and 10: the conduit initialisation dialog, the column design
        // page (page 2) and the project page (page 1), made together, in
        // that order, the first time the project or the column page is shown
        // (the start page is all the first screen needs).
        const auto creePagesEtude = [principale = frmPrincipale.get()] { CreePagesEtude(*principale); };
        frmPrincipale->enregistrePageDifferee(TfrmPrincipale::kPageGestion, creePagesEtude);
        frmPrincipale->enregistrePageDifferee(TfrmPrincipale::kPageConduit, creePagesEtude);
        TFrm_mode_col::TaillesSorties() = &ListesTaillesSorties();
        // 6. Conduit characteristics dialog: made on first use.
        // 7. Scenario form: the 500-row fan table it shows was loaded with
        // the catalogues; the form itself is made on first use.
        ChargeTableVentilateursScenarios();
        // The start page's commands: 15. the shutter mode, made the first
        // time its tile is used; 19. the update check, owner of the update
        // and proxy preferences, with 26. the commands of the update,
        // proxy, documentation and contact forms; 27, 28. the fan module's
        // first page, made the first time its tile is used, with the
        // interface-text table it reads, filled now.
        if (Tfrm_menu *menu = frm_menu())
            menu->definitCommande(CommandeMenu::ModeVolet, [principale = frmPrincipale.get()] {
                TfrmModeVolet *mode = frmModeVolet();
                if (mode == nullptr)
                    mode = new TfrmModeVolet(nullptr, principale);
                mode->Affiche();
            });
        new TfrmXMLMaj(Sys() ? Sys()->PathUser : QString(), GetRepertoireDonnees(), frmPrincipale.get());
        if (Tfrm_menu *menu = frm_menu())
            BrancheMenuServices(*menu);
        InitTextesInterface();
        if (Tfrm_menu *menu = frm_menu())
            menu->definitCreationModuleVentilateur(
                [principale = frmPrincipale.get()] { new TfrmModuleVentilateurHypotheses(principale); });
        if (frmPrincipale->FichierLigneDeCommande.isEmpty()) {
            suiteACreer = true;
            return;
        }
        creeFormulairesCaches();
        // 23. At the fan warning's place (the warning itself is made when
        // first shown): the project page opens the study of the command
        // line before the window is first shown.
        OuvreEtudeDeLaLigneDeCommande();
        creeFormulairesImpression();
    }

    // The rest, once the start page is on screen.
    void creeSuite()
    {
        if (!suiteACreer)
            return;
        suiteACreer = false;
        creeFormulairesCaches();
        creeFormulairesImpression();
    }

private:
    void creeFormulairesCaches()
    {
        // 8. Floor definition dialog.
        new Tfrm_def_etage(DefinitionEtage(), frmPrincipale.get());
        // 9. Material list: made on first use.
        // 11. Contact box (made on first use). 12. Hidden loader of
        // the shutter and grille catalogues. 13. Whole-study print.
        new TFrmImpressionEtude(frmPrincipale.get());
        EnregistreRapportsVentilateursProjet();
        EnregistreImpressionScenarios();
        // 14. Documentation list: made on first use.
        // 16. Fan mode form: no command opens it; frmModeTourelle() makes
        // it on first use.
        // 17. Expert parameters.
        new TFrmModeExpert(ParametresExpert(), frmPrincipale.get());
        RaccordeDialoguesGestionProjet();
        // 18. Quote options dialog: asks for the projects folder, which
        // creates it.
        new TfrmCreationDevis(frmPrincipale.get());
        // 20. Update download window.
        new TfrmDownload(frmPrincipale.get());
        // 21. Curve copy dialog.
        new TCopyForm(frmPrincipale.get());
        // 22. Duct-network editor, also the network calculator of the pages:
        // frmRaccordement() makes it on first use.
    }

    void creeFormulairesImpression()
    {
        // 24. Detailed print.
        new TfrmImpression(frmPrincipale.get());
        TFrm_mode_col::CommandeImpressionDetaillee() = &ImprimeFichesColonneEnCours;
        // 25. Missing-details window.
        new TfrmSaisieSocieteMail(frmPrincipale.get());
        // 29. Fan module, results (made with the first page's first use),
        // with the data sheets they write.
        EnregistreFicheVentilateur(std::make_unique<TFicheVentilateurRapport>());
        // 30. Print options.
        new TfrmOptionsImpression(frmPrincipale.get());
        TFrm_mode_col::CommandeOptionsImpressionConduit() = &DemandeOptionsImpressionConduit;
        // 31. Quote form of the project page.
        new TFrm_ChiffrageRapide(CheminPreferenceUtilisateur(Sys() ? Sys()->PathUser : QString()),
                                 frmPrincipale.get());
    }
};

} // namespace

// The start-up benchmark links this same entry under another name.
#ifndef TMX_POINT_ENTREE
#define TMX_POINT_ENTREE main
#endif

int TMX_POINT_ENTREE(int argc, char *argv[])
{
    // Start-up frees large temporaries one after the other: the heap keeps
    // them for the next ones.
    Platform::gardeTasLibere();
    // A second start while an instance runs ends here, silently.
    Platform::InstanceUnique instance(QStringLiteral("Tromalyxe"));
    if (!instance.estPremiere())
        return 0;

    // The program speaks French whatever the system's language: Qt's own
    // formats (a file's type in the file dialogs, the numbers and dates of
    // its widgets) follow this locale; the program's own numbers have their
    // own formatter.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication app(argc, argv);
    // No display name: the system would add it to every window's caption,
    // and the captions that name the program ("Tromalyxe : Mode Volet")
    // would name it twice.
    QApplication::setApplicationName(QStringLiteral("Tromalyxe"));
    // The fonts and the pictures of the splash and of the start page are
    // read beside the main thread's work (waited for before the
    // application object goes).
    const Platform::TFinPrechargements finPrechargements;
    Platform::prechargePolices();
    PrechargeImagesInterface(TfrmSplash::ImagesAffichees() + Tfrm_menu::ImagesAffichees(),
                             QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    Platform::installerBoitesDeMessage();
    Platform::installerTraductionsQt();
    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();

    const auto echec = [](const std::exception &e) {
        Platform::afficherErreur(QStringLiteral("Le démarrage de Tromalyxe a échoué :\n")
                                 + QString::fromLocal8Bit(e.what()));
        return 1;
    };
    int code = 0;
    {
        // The catalogues load on a thread of their own while the splash is
        // made and shown; the main window's creation waits for them.
        try {
            LanceChargementCatalogues();
        } catch (const std::exception &e) {
            return echec(e);
        }
        TFormulaires formulaires;
        {
            // The splash stays up, with the progress of the catalogues, until
            // the main window is shown.
            TfrmSplash splash;
            TSuiviSplash suivi(splash);
            splash.afficheEtPeint();
            try {
                formulaires.cree(arguments);
                formulaires.frmPrincipale->montreDansLaZoneDeTravail();
            } catch (const std::exception &e) {
                splash.close();
                return echec(e);
            }
        }
        QTimer::singleShot(0, formulaires.frmPrincipale.get(), [&formulaires, &echec] {
            try {
                formulaires.creeSuite();
            } catch (const std::exception &e) {
                QCoreApplication::exit(echec(e));
            }
        });
        code = QApplication::exec();
    }
    TextesInterface().Vide();
    FinalisationStructureEtude();
    return code;
}
