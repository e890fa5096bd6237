// The windows of the project page on small screens, frames counted: the
// main window on the project page in each of its states (start, header step,
// the lists on each tab), the quote options dialog with its folder browser,
// the material list window, and the project page's own dialogs (opening and
// saving a study, renaming a conduit). Each window lies within the screen's
// work area with its buttons in reach, and the page is never squeezed below
// the size its contents need; the study's file dialogs open wide enough for
// a long study name. The screens: the main window's own size
// (1008 x 729), a 1366 x 768 laptop less a 40-pixel panel, and a large one
// (1600 x 1000); the material list window also on a screen lower than its
// designed height (1024 x 600). Each screen is a new run of this program
// (FenetresProjetSurEcran below).
#include "ProjectQuote/Forms/DemandeurFenetres.h"
#include "ProjectQuote/Forms/FrmCreationDevis.h"
#include "ProjectQuote/Forms/FrmListMat.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/FenetresEcran.h"
#include "common/PiloteEnregistrement.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using FenetresEcran::SurModale;

TEST(FenetresProjetEcran, DansLEcranAvecLeursBoutons)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1366, 728), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("FenetresProjetSurEcran.*"));
    FenetresEcran::LanceSurEcran(QSize(1024, 600), QStringLiteral("FenetresProjetSurEcran.ListeDeMateriel"));
}

// Run by FenetresProjetEcran above, on the screen it names: the main window
// with its start page and project page, as the program makes them.
struct FenetresProjetSurEcran : ::testing::Test {
    QTemporaryDir dossier;
    Platform::MessageHandler precedent;
    QStringList messages;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_gestion_projet *page = nullptr;

    void SetUp() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            GTEST_SKIP() << "run by FenetresProjetEcran.DansLEcranAvecLeursBoutons";
        precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &t) {
            messages << t;
            return Platform::Answer::Ok;
        });
        principale = std::make_unique<TfrmPrincipale>(QStringList{});
        new Tfrm_menu(*principale, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        page = new Tfrm_gestion_projet(*principale);
        principale->montreDansLaZoneDeTravail();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
    }
    void TearDown() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            return;
        principale.reset();
        LibereBatiment();
        Platform::setMessageHandler(precedent);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("\n")).toStdString();
    }

    static std::string Ou(const std::string &quoi) { return FenetresEcran::EcranDemande().toStdString() + " " + quoi; }

    static void Verifie(QWidget &fenetre, const std::string &quoi)
    {
        FenetresEcran::AttendMiseEnPage(fenetre);
        FenetresEcran::VerifieDansEcran(fenetre, Ou(quoi));
    }

    // The main window on the project page: within the screen, and the page
    // given at least the room its contents need, so that nothing of it is
    // cut.
    void VerifiePage(const std::string &quoi)
    {
        Verifie(*principale, quoi);
        const QWidget *contenu = page->findChild<QWidget *>(QStringLiteral("pnParent"));
        ASSERT_NE(contenu, nullptr);
        EXPECT_TRUE(contenu->isVisible()) << Ou(quoi);
        const QSize minimum = contenu->minimumSizeHint();
        EXPECT_TRUE(contenu->width() >= minimum.width() && contenu->height() >= minimum.height())
            << Ou(quoi) << ": the page has " << contenu->width() << "x" << contenu->height() << ", its contents need "
            << minimum.width() << "x" << minimum.height();
    }
};

TEST_F(FenetresProjetSurEcran, PageDeProjetDansChaqueEtat)
{
    principale->PremierLancement = true;
    principale->FPage = TfrmPrincipale::kPageGestion;
    principale->ActualiseFrame();
    VerifiePage("project page, start");

    QTest::mouseClick(page->findChild<QWidget *>(QStringLiteral("Label14")), Qt::LeftButton); // « Nouveau Projet »
    ASSERT_TRUE(page->findChild<QWidget *>(QStringLiteral("adv_p_carac_etude"))->isVisible());
    VerifiePage("project page, header step");

    ASSERT_TRUE(page->controleur().OuvreProjet(TestSupport::sourcePath(QStringLiteral("Exemples/Centre_Affaires_Le_Belvedere.etx"))));
    page->Afficher();
    auto *onglets = page->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    ASSERT_NE(onglets, nullptr);
    ASSERT_TRUE(onglets->isVisible());
    for (int onglet = 0; onglet < onglets->count(); ++onglet) {
        onglets->setCurrentIndex(onglet);
        VerifiePage("project page, tab « " + onglets->tabText(onglet).toStdString() + " »");
    }
}

TEST_F(FenetresProjetSurEcran, DialoguesDeLaPage)
{
    TfrmCreationDevis devis(principale.get());
    bool dossierVu = false;
    EXPECT_TRUE(SurModale([&] { devis.exec(); }, [&](QWidget &w) {
        Verifie(w, "quote options");
        // Its folder browser.
        auto *parcourir = w.findChild<QToolButton *>(QStringLiteral("btParcourir"));
        ASSERT_NE(parcourir, nullptr);
        dossierVu = SurModale([&] { parcourir->click(); }, [&](QWidget &d) { Verifie(d, "quote folder browser"); });
    }));
    EXPECT_TRUE(dossierVu);

    TDemandeurFenetres demandeur(principale.get());
    // Both open 800 pixels wide, as each of these screens has the room, and
    // show a long study name whole in their list.
    const QString nomLong = QString::fromUtf8("Centre d'affaires Le Belvédère - Tour B - désenfumage.etx");
    TestSupport::writeFile(dossier.filePath(nomLong), "<etude/>");
    const auto larges = [&](QWidget &w, const std::string &quoi) {
        Verifie(w, quoi);
        EXPECT_EQ(w.width(), 800) << quoi;
        auto *dialogue = qobject_cast<QFileDialog *>(&w);
        ASSERT_NE(dialogue, nullptr) << quoi;
        ASSERT_EQ(LigneDeLaListe(*dialogue, nomLong).value(0), nomLong) << quoi;
        auto *vue = dialogue->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(vue, nullptr) << quoi;
        const QAbstractItemView *liste = vue;   // its widest name, as the view measures it
        EXPECT_GE(vue->header()->sectionSize(0), liste->sizeHintForColumn(0)) << quoi;
    };
    EXPECT_TRUE(SurModale([&] { demandeur.FichierAOuvrir(dossier.path()); },
                          [&](QWidget &w) { larges(w, "study opening"); }));
    EXPECT_TRUE(SurModale([&] { demandeur.FichierAEnregistrer(dossier.path(), QStringLiteral("Etude.etx")); },
                          [&](QWidget &w) { larges(w, "study saving"); }));
    EXPECT_TRUE(SurModale(
        [&] { demandeur.Saisie(QStringLiteral("Renommer"), QStringLiteral("Nouveau nom du conduit :"), QStringLiteral("VH1")); },
        [&](QWidget &w) { Verifie(w, "conduit renaming"); }));
}

// The material list window at its designed size (601 x 674) where the
// screen has room for it, within the screen where it has not.
TEST_F(FenetresProjetSurEcran, ListeDeMateriel)
{
    Tfrm_list_mat liste(principale.get());
    QSize taille;
    EXPECT_TRUE(SurModale([&] { liste.exec(); }, [&](QWidget &w) {
        Verifie(w, "material list");
        taille = w.size();
    }));
    if (FenetresEcran::EcranDemande() == QStringLiteral("1600x1000")) {
        EXPECT_EQ(taille, QSize(601, 674));
    } else if (FenetresEcran::EcranDemande() == QStringLiteral("1024x600")) {
        EXPECT_LT(taille.height(), 674);
    }
}

} // namespace
