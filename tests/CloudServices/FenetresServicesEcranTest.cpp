// The windows of the quote, update and documentation services on small
// screens, frames counted: the quote form beside the main window on the
// project page, the document tiles, the documentation list, the contact box,
// the company and e-mail form, the proxy settings and the update download.
// Each lies within the screen's work area with its buttons in reach. The
// screens: the main window's own size (1008 x 729), a 1366 x 768 laptop less
// a 40-pixel panel, and a large one (1600 x 1000); the quote form also on a
// screen lower than its designed height (1024 x 600). Each screen is a new
// run of this program (FenetresServicesSurEcran below).
#include "CloudServices/Engine/Documentation/CheminsDocuments.h"
#include "CloudServices/Forms/FrmChiffrageRapide.h"
#include "CloudServices/Forms/FrmContact.h"
#include "CloudServices/Forms/FrmDocs.h"
#include "CloudServices/Forms/FrmDocumentation.h"
#include "CloudServices/Forms/FrmDownload.h"
#include "CloudServices/Forms/FrmProxy.h"
#include "CloudServices/Forms/FrmSaisieSocieteMail.h"
#include "FormesOutils.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/FenetresEcran.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using FenetresEcran::SurModale;

TEST(FenetresServicesEcran, DansLEcranAvecLeursBoutons)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1366, 728), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("FenetresServicesSurEcran.*"));
    FenetresEcran::LanceSurEcran(QSize(1024, 600), QStringLiteral("FenetresServicesSurEcran.FormeDeDevis"));
}

// Run by FenetresServicesEcran above, on the screen it names: the main window
// on the project page of a sample study, as the program shows it.
struct FenetresServicesSurEcran : ::testing::Test {
    QTemporaryDir dossier;
    std::unique_ptr<TMessagesEnregistres> messages;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_gestion_projet *page = nullptr;

    void SetUp() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            GTEST_SKIP() << "run by FenetresServicesEcran.DansLEcranAvecLeursBoutons";
        // The modal windows here are each closed by the test that opens them.
        ++PilotesModaux();
        messages = std::make_unique<TMessagesEnregistres>();
        principale = std::make_unique<TfrmPrincipale>(QStringList{});
        new Tfrm_menu(*principale, preferences());
        page = new Tfrm_gestion_projet(*principale);
        principale->montreDansLaZoneDeTravail();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
        principale->PremierLancement = true;
        principale->FPage = TfrmPrincipale::kPageGestion;
        principale->ActualiseFrame();
        ASSERT_TRUE(page->controleur().OuvreProjet(
            TestSupport::sourcePath(QStringLiteral("Exemples/Centre_Affaires_Le_Belvedere.etx"))));
        page->Afficher();
    }
    void TearDown() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            return;
        principale.reset();
        CommandesGestionProjet().vide();
        LibereBatiment();
        messages.reset();
        --PilotesModaux();
    }

    QString preferences() const { return dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")); }

    static std::string Ou(const char *quoi) { return FenetresEcran::EcranDemande().toStdString() + " " + quoi; }

    static void Verifie(QWidget &fenetre, const std::string &quoi)
    {
        FenetresEcran::AttendMiseEnPage(fenetre);
        FenetresEcran::VerifieDansEcran(fenetre, quoi);
    }
};

// The quote form at its designed size (973 x 681) where the screen has room
// for it, within the screen's room where it has not. It is placed before
// its first showing: under a title bar of a usual size too, its frame is
// centred on the screen and its bottom buttons within it.
TEST_F(FenetresServicesSurEcran, FormeDeDevis)
{
    TFrm_ChiffrageRapide forme(preferences());
    principale->activateWindow();
    forme.Crationdudevis1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    Verifie(forme, Ou("quote form"));
    FenetresEcran::VerifieSousDecorations(forme, FenetresEcran::kDecorationsUsuelles, Ou("quote form under a title bar"));
    const QPoint ecart = FenetresEcran::CadreSousDecorations(forme, FenetresEcran::kDecorationsUsuelles).center()
        - forme.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(ecart.x()), 1) << Ou("quote form under a title bar");
    EXPECT_LE(std::abs(ecart.y()), 1) << Ou("quote form under a title bar");
    if (FenetresEcran::EcranDemande() == QStringLiteral("1600x1000")) {
        EXPECT_EQ(forme.size(), QSize(973, 681));
    } else if (FenetresEcran::EcranDemande() == QStringLiteral("1024x600")) {
        EXPECT_LT(forme.height(), 681);
    }
    forme.close();
}

TEST_F(FenetresServicesSurEcran, DialoguesDesServices)
{
    const QString documents = GetRepertoireExe() + kDossierDocumentations;
    TfrmDocs docs(GetRepertoireDonnees(), documents, principale.get());
    TfrmDocumentation documentation(GetRepertoireDonnees(), documents, principale.get());
    Tfrm_contact contact(principale.get());
    TfrmSaisieSocieteMail saisie(principale.get());
    TfrmProxy proxy(principale.get());
    TfrmDownload download(principale.get());
    const struct {
        const char *quoi;
        QDialog *dialogue;
        std::function<void(QDialog &)> pendant;
    } dialogues[] = {
        {"document tiles", &docs, [](QDialog &d) { static_cast<TfrmDocs &>(d).SelectionPictoClick(1); }},
        {"documentation list", &documentation, nullptr},
        {"contact box", &contact, nullptr},
        {"company and e-mail form", &saisie, nullptr},
        {"proxy settings", &proxy, nullptr},
        {"update download", &download, nullptr},
    };
    for (const auto &d : dialogues) {
        EXPECT_TRUE(SurModale([&] { d.dialogue->exec(); }, [&](QWidget &w) {
            Verifie(w, Ou(d.quoi));
            if (d.pendant) {
                d.pendant(*d.dialogue);
                Verifie(w, Ou(d.quoi));
            }
        })) << Ou(d.quoi);
    }
}

} // namespace
