// Tromalyxe: program entry. One running instance per user; a splash window
// while every form is created once, in a fixed order (the main window first,
// so the program-wide singletons exist before any other form's creation
// runs); then the message loop.
#include "Demarrage.h"

#include "Platform/Core/InstanceUnique.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "Platform/Ui/TraductionsQt.h"
#include "PressureDrop/Forms/FrmRaccordement.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Forms/Splash.h"

#include <QApplication>

#include <exception>
#include <memory>

namespace {

// The forms of the program, created in this order.
struct TFormulaires {
    std::unique_ptr<TfrmPrincipale> frmPrincipale;

    void cree(const QStringList &arguments)
    {
        // 1. Main window; its creation builds the singletons.
        frmPrincipale = std::make_unique<TfrmPrincipale>(
            arguments, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
        // 2. Proxy settings window.
        // 3. Start page (the main window's page 0 owns it).
        new Tfrm_menu(*frmPrincipale, CheminPreferenceUtilisateur(Sys() ? Sys()->PathUser : QString()));
        // 4. Conduit initialisation dialog. 5. Column design page (page 2).
        // 6. Conduit characteristics dialog. 7. Scenario form: loads the
        // 500-row fan table. 8. Floor definition dialog. 9. Material list.
        // 10. Project page (page 1). 11. Contact box. 12. Hidden loader of
        // the shutter and grille catalogues. 13. Whole-study print.
        // 14. Documentation list. 15. Shutter mode. 16. Fan mode form.
        // 17. Expert parameters. 18. Quote options dialog: asks for the
        // projects folder, which creates it. 19. Update check, owner of the
        // update and proxy preferences. 20. Update download window.
        // 21. Curve copy dialog.
        // 22. Duct-network editor, also the network calculator of the pages.
        frmRaccordement();
        // 23. Fan warning form: with a study file on the command line, it
        // opens the project page before the window is first shown.
        // 24. Detailed print. 25. Missing-details window. 26. Documents
        // window. 27. Enlarged fan curve. 28. Fan module, first page: fills
        // the interface-text table. 29. Fan module, results. 30. Print
        // options. 31. Quote form of the project page.
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // A second start while an instance runs ends here, silently.
    Platform::InstanceUnique instance(QStringLiteral("Tromalyxe"));
    if (!instance.estPremiere())
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tromalyxe"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tromalyxe"));
    Platform::installerBoitesDeMessage();
    Platform::installerTraductionsQt();
    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();

    int code = 0;
    {
        TFormulaires formulaires;
        {
            TfrmSplash splash;
            splash.afficheEtPeint();
            try {
                formulaires.cree(arguments);
            } catch (const std::exception &e) {
                splash.close();
                Platform::afficherErreur(QStringLiteral("Le démarrage de Tromalyxe a échoué :\n")
                                         + QString::fromLocal8Bit(e.what()));
                return 1;
            }
        }
        formulaires.frmPrincipale->show();
        code = QApplication::exec();
    }
    TextesInterface().Vide();
    FinalisationStructureEtude();
    return code;
}
