// The shell's windows on the smallest screen the program serves (the main
// window's own size, 1008 x 729) and on a large one (1600 x 1000), frames
// counted: the splash, the main window with its start page as the program
// shows it, and the text viewer of « Changement.txt ». Each lies within the
// screen's work area with its buttons in reach. Each screen is a new run of
// this program (ShellFenetresSurEcran below).
#include <gtest/gtest.h>

#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Forms/Splash.h"
#include "StudyModel/Forms/VisionneuseTexte.h"
#include "common/FenetresEcran.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

TEST(ShellFenetresEcran, DansLEcranAvecLeursBoutons)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("ShellFenetresSurEcran.*"));
}

// Run by the test above, on the screen it names.
class ShellFenetresSurEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            GTEST_SKIP() << "run by ShellFenetresEcran.DansLEcranAvecLeursBoutons";
    }
    static void Verifie(QWidget &fenetre, const std::string &quoi)
    {
        FenetresEcran::AttendMiseEnPage(fenetre);
        FenetresEcran::VerifieDansEcran(fenetre, FenetresEcran::EcranDemande().toStdString() + " " + quoi);
    }
};

TEST_F(ShellFenetresSurEcran, DemarrageEtPageDAccueil)
{
    {
        TfrmSplash splash;
        splash.afficheEtPeint();
        Verifie(splash, "splash");
    }
    QTemporaryDir dossier;
    TfrmPrincipale principale(QStringList{});
    new Tfrm_menu(principale, CheminPreferenceUtilisateur(dossier.path()));
    principale.montreDansLaZoneDeTravail();
    Verifie(principale, "main window, start page");
    // The start page gets at least the room its contents need: on the
    // smallest screen the window's inside is narrower than the designed
    // 1008 px, and a page held wider than that would be cut at its edge.
    const QWidget *page = principale.findChild<QWidget *>(QStringLiteral("pnMenu"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    const QSize minimum = page->minimumSizeHint();
    EXPECT_TRUE(page->width() >= minimum.width() && page->height() >= minimum.height())
        << FenetresEcran::EcranDemande().toStdString() << ": the start page has " << page->width() << "x"
        << page->height() << ", its contents need " << minimum.width() << "x" << minimum.height();
}

TEST_F(ShellFenetresSurEcran, VisionneuseTexte)
{
    QTemporaryDir dossier;
    QString texte;
    for (int i = 1; i <= 200; ++i)
        texte += QStringLiteral("Version 1.%1 : une ligne du journal des changements, assez longue pour être repliée "
                                "à la largeur de la fenêtre.\n")
                     .arg(i);
    const QString fichier = TestSupport::writeFile(dossier.filePath(QStringLiteral("Changement.txt")), texte.toUtf8());
    QWidget principale;
    principale.show();
    EXPECT_TRUE(FenetresEcran::SurModale(
        [&] { AfficheFichierTexte(&principale, fichier, QStringLiteral("Changements de Tromalyxe")); },
        [&](QWidget &fenetre) { Verifie(fenetre, "text viewer"); }));
}

} // namespace
