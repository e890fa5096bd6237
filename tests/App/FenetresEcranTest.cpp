// The main window's pages and the dialogs of the column page on the
// smallest screen the program serves (the main window's own size,
// 1008 x 729) and on a large one (1600 x 1000), frames counted, as the
// program shows them: the column page of an extraction conduit and of a
// box-fan conduit on a floor and on the fan row, its enlarged curve, « Options
// du conduit », « Options du volet pour cet étage », the floor definition,
// the scenarios and the fan's networks; the start page with the fan module's
// two pages. Each window lies within the screen's work area with its
// commands in reach, over the main window as placed and maximised; the
// scenarios show their rows where the screen has room. Each screen is a new
// run of this program (AppFenetresSurEcran below).
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "DesignDialogs/Forms/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Forms/ModuleVentilateurResultats.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Forms/Menu.h"
#include "common/FenetresEcran.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>

namespace {

using FenetresEcran::SurModale;

TEST(AppFenetresEcran, PagesEtDialoguesDansLEcran)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("AppFenetresSurEcran.*"));
}

// Run by the test above, on the screen it names.
class AppFenetresSurEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            GTEST_SKIP() << "run by AppFenetresEcran.PagesEtDialoguesDansLEcran";
        // The main window at its designed size, brought within the work area
        // as the program shows it.
        qputenv("TMX_TAILLE", "1008x729");
    }
    static std::string Ou(const std::string &quoi) { return FenetresEcran::EcranDemande().toStdString() + " " + quoi; }
    static void Verifie(QWidget &fenetre, const std::string &quoi)
    {
        FenetresEcran::AttendMiseEnPage(fenetre);
        FenetresEcran::VerifieDansEcran(fenetre, Ou(quoi));
    }
    // Each product page of the set-up dialog that shows, each sub-page.
    static void VerifiePages(QWidget &dialogue, const std::string &quoi)
    {
        auto *pager = dialogue.findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"));
        ASSERT_NE(pager, nullptr) << quoi;
        for (int page = 0; page < pager->count(); ++page) {
            if (!pager->isTabVisible(page))
                continue;
            pager->setCurrentIndex(page);
            for (QTabWidget *sousPager : pager->widget(page)->findChildren<QTabWidget *>())
                for (int sousPage = 0; sousPage < sousPager->count(); ++sousPage) {
                    sousPager->setCurrentIndex(sousPage);
                    Verifie(dialogue, quoi + ", page " + pager->tabText(page).toStdString() + " "
                                          + sousPager->tabText(sousPage).toStdString());
                }
        }
    }
};

TEST_F(AppFenetresSurEcran, PageDuConduitEtSesDialogues)
{
    ProgrammeColonne::Programme p(true);
    p.principale->montreDansLaZoneDeTravail();
    // Each dialog after the other conduit's (of other sizes), over the main
    // window as placed, then maximised.
    // « Options du volet pour cet étage » opens taller than its designed
    // 530 pixels, at the height its steps need, their scroll bar hidden:
    // both screens have room for them. The supply conduit's steps, laid out
    // at the dialog's width, need 534 pixels (18 more than their hints gave
    // before the dialog was shown), and 36 go to the buttons below them.
    const std::map<std::string, int> hauteurs{{"VH1", 583}, {"VB1", 570}};
    for (const bool maximisee : {false, true}) {
        if (maximisee) {
            p.principale->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.principale->isMaximized(); }));
        }
        for (const char *nom : {"VH1", "VB1"}) {
            const std::string conduit = std::string(nom) + (maximisee ? " (maximised)" : "");
            ASSERT_NE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QLatin1String(nom)), nullptr) << nom;
            p.page->SelectionnerEtage(1);
            Verifie(*p.principale, conduit + " column page, a floor");
            EXPECT_TRUE(SurModale([&] { p.page->AdvToolButton1Click(); }, [&](QWidget &d) {
                const std::string quoi = FenetresEcran::EcranDemande().toStdString() + " " + conduit
                    + " « Options du volet pour cet étage »";
                const auto *etapes = d.findChild<QScrollArea *>(QStringLiteral("defilementEtapes"));
                ASSERT_NE(etapes, nullptr);
                // Opened first, at the height its own steps need.
                if (!maximisee) {
                    EXPECT_EQ(d.height(), hauteurs.at(nom)) << quoi;
                }
                EXPECT_FALSE(etapes->verticalScrollBar()->isVisible())
                    << quoi << ": the steps need " << etapes->widget()->height() << " pixels, "
                    << etapes->viewport()->height() << " shown";
                VerifiePages(d, conduit + " « Options du volet pour cet étage »");
            }));
            EXPECT_TRUE(SurModale([&] { p.page->AdvGlowButton1Click(); },
                                  [&](QWidget &d) { VerifiePages(d, conduit + " « Options du conduit »"); }));
            p.page->SelectionnerEtage(1);
            EXPECT_TRUE(SurModale([&] { p.page->miOptionEtageClick(); },
                                  [&](QWidget &d) { Verifie(d, conduit + " floor definition"); }));
            p.page->SelectionnerEtage(0);
            Verifie(*p.principale, conduit + " column page, the fan row");
            for (const char *scenarios : {"bt_visu_scenario", "bt_visu_scenario2"}) {
                if (auto *b = p.page->findChild<QAbstractButton *>(QLatin1String(scenarios)); b && b->isVisible()) {
                    EXPECT_TRUE(SurModale([&] { b->click(); }, [&](QWidget &d) {
                        const std::string quoi = conduit + " scenarios";
                        Verifie(d, quoi);
                        FenetresEcran::VerifieCentreeSur(d, *p.principale, Ou(quoi));
                        // Every row of the scenario in view, or the window
                        // as tall as the screen allows.
                        auto *grille = d.findChild<QTableView *>(QStringLiteral("AdvStringGrid1"));
                        ASSERT_NE(grille, nullptr);
                        EXPECT_GT(grille->model()->rowCount(), 0) << Ou(quoi);
                        EXPECT_TRUE(FenetresEcran::LignesToutesVues(*grille)
                                    || d.frameGeometry().height() == d.screen()->availableGeometry().height())
                            << Ou(quoi);
                    }));
                }
            }
            for (const char *reseau : {"AdvGlowButton6", "AdvGlowButton7"}) {
                if (auto *b = p.page->findChild<QAbstractButton *>(QLatin1String(reseau)); b && b->isVisible()) {
                    EXPECT_TRUE(SurModale([&] { b->click(); },
                                          [&](QWidget &d) { Verifie(d, conduit + " network " + reseau); }));
                }
            }
            p.page->GraphiqueClick();
            Verifie(*p.principale, conduit + " enlarged curve");
            p.page->Fermer();
        }
    }
}

TEST_F(AppFenetresSurEcran, PageDAccueilEtModuleVentilateur)
{
    QTemporaryDir dossier;
    ProgrammeColonne::Programme p;
    auto *menu = new Tfrm_menu(*p.principale, CheminPreferenceUtilisateur(dossier.path()));
    new TfrmModuleVentilateurHypotheses(p.principale.get());
    new TfrmModuleVentilateurResultats(p.principale.get());
    p.principale->FPage = TfrmPrincipale::kPageMenu;
    p.principale->ActualiseFrame();
    p.principale->montreDansLaZoneDeTravail();
    Verifie(*p.principale, "start page");
    auto *tuile = p.principale->findChild<Platform::LabelCliquable *>(QStringLiteral("Image7"));
    ASSERT_NE(tuile, nullptr);
    QTest::mouseClick(tuile, Qt::LeftButton);
    ASSERT_TRUE(menu->pnMainParent()->isVisible());
    Verifie(*p.principale, "fan module, duty page");
    for (const auto &[champ, valeur] : {std::pair{"edDebitMax", "10000"}, std::pair{"edPdcReseau", "150"}}) {
        auto *e = p.principale->findChild<QLineEdit *>(QLatin1String(champ));
        ASSERT_NE(e, nullptr) << champ;
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(valeur));
    }
    QTest::keyClick(p.principale->findChild<QLineEdit *>(QStringLiteral("edPdcReseau")), Qt::Key_Return);
    Verifie(*p.principale, "fan module, results page");
}

} // namespace
