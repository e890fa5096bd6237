// The windows of the design dialogs on small screens, frames counted: the
// conduit set-up dialog in each of its uses (the wizard step by step, the
// conduit's options, a floor's options) on each product page and sub-page,
// for each conduit type and with the Krabel grille's notes shown; the floor
// definition, the expert settings, the scenario form, the copy form, the
// fan mode with its warning, and the shutter mode on each page and over a
// maximised main window. Each window lies within the screen's work area with
// its buttons in reach; the scenario form grows to show its rows where the
// screen has room. The screens:
// the main window's own size (1008 x 729), a 1366 x 768 laptop less a
// 40-pixel panel, and a large one (1600 x 1000). Each screen is a new run of
// this program (DialoguesSurEcran below).
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Forms/CopyForm.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/FrmModeExpert.h"
#include "DesignDialogs/Forms/FrmModeVolet.h"
#include "DesignDialogs/Forms/ModeTourelle.h"
#include "DesignDialogs/Forms/PBTourelle.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/FenetresEcran.h"
#include "common/TestSupport.h"
#include "EtudeDialogues.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using FenetresEcran::LignesToutesVues;
using FenetresEcran::SurModale;

TEST(DialoguesEcran, DansLEcranAvecLeursBoutons)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1366, 728), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("DialoguesSurEcran.*"));
}

template <typename T>
T *Controle(QWidget &w, const char *nom)
{
    T *c = w.findChild<T *>(QLatin1String(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

void Tape(QWidget &w, const char *nom, const QString &texte)
{
    auto *e = Controle<QLineEdit>(w, nom);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texte);
}

void Clic(QWidget &w, const char *nom)
{
    auto *b = Controle<QAbstractButton>(w, nom);
    const bool caseOuRadio = qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, caseOuRadio ? QPoint(8, b->height() / 2) : b->rect().center());
}

// Run by DialoguesEcran above, on the screen it names. A stand-in for the
// main window fills the work area as the program's own does on a small
// screen; the dialogs belong to it.
struct DialoguesSurEcran : ::testing::Test {
    QTemporaryDir dossier;
    Platform::MessageHandler precedent;
    QStringList messages;
    std::unique_ptr<QWidget> principale;

    void SetUp() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            GTEST_SKIP() << "run by DialoguesEcran.DansLEcranAvecLeursBoutons";
        precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &t) {
            messages << t;
            return Platform::Answer::Ok;
        });
        TResultatLectureEtude r =
            LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")),
                            QStringLiteral("99.0.0.0"));
        ASSERT_TRUE(r.Reussi()) << r.message.toStdString();
        DefinitBatimentEnCours(std::move(r.etude));
        principale = std::make_unique<QWidget>();
        Platform::placerDansEcran(*principale, QSize(1008, 729));
        principale->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            return;
        principale.reset();
        LibereBatiment();
        Platform::setMessageHandler(precedent);
    }

    static std::string Ou(const std::string &quoi) { return FenetresEcran::EcranDemande().toStdString() + " " + quoi; }

    static void Verifie(QWidget &fenetre, const std::string &quoi)
    {
        FenetresEcran::AttendMiseEnPage(fenetre);
        FenetresEcran::VerifieDansEcran(fenetre, Ou(quoi));
    }

    // Each product page of the pager that shows, each of its two sub-pages;
    // the Krabel page with each grille that adds a group or a note.
    static void VerifiePages(Tfrm_init_col &frm, const std::string &quoi)
    {
        auto *pager = Controle<QTabWidget>(frm, "AdvOfficePager1");
        const char *sousPagers[] = {"pgKrabel", "pgDujamir", "pgZobu", "pgOuvrant"};
        for (int page = 0; page < pager->count(); ++page) {
            if (!pager->isTabVisible(page))
                continue;
            pager->setCurrentIndex(page);
            auto *sousPager = Controle<QTabWidget>(frm, sousPagers[page]);
            for (int sousPage = 0; sousPage < sousPager->count(); ++sousPage) {
                sousPager->setCurrentIndex(sousPage);
                Verifie(frm, quoi + ", page " + pager->tabText(page).toStdString() + " "
                                 + sousPager->tabText(sousPage).toStdString());
            }
            sousPager->setCurrentIndex(0);
            if (page == PageKrabel)
                for (const char *grille : {"rbGrilleKrabelQWA", "rbGrilleKrabelQWE"}) {
                    Clic(frm, grille);
                    Verifie(frm, quoi + ", Krabel with " + grille);
                }
        }
    }
};

TEST_F(DialoguesSurEcran, InitialisationConduit)
{
    for (const uint8_t type : {uint8_t(0), uint8_t(1)}) {
        const std::string conduit = type == 0 ? "extraction" : "supply air";
        TColonne *colonne = EtudeDialogues::AjouteConduit(type);
        Tfrm_init_col frm(OptionsInitCol(), AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")),
                          principale.get());
        EXPECT_TRUE(SurModale([&] { frm.ExecuteAssistant(); }, [&](QWidget &) {
            Verifie(frm, conduit + " wizard, step 1");
            Tape(frm, "Edit1", QStringLiteral("VH Est"));
            Tape(frm, "Edit2", QStringLiteral("3"));
            Clic(frm, "btSuivant");
            Verifie(frm, conduit + " wizard, step 2");
            Tape(frm, "ed_l", QStringLiteral("600"));
            Tape(frm, "ed_h", QStringLiteral("600"));
            Clic(frm, "btSuivant");
            VerifiePages(frm, conduit + " wizard, step 3");
            Clic(frm, "btSuivant");
            Verifie(frm, conduit + " wizard, step 4");
            Clic(frm, "bt_valid_col");
        }));
        ASSERT_GT(colonne->Count(), 1) << conduit;
        NumEtageEnCours = colonne->GetItem(1)->NumEtage;
        for (int page = 0; page < kNombrePagesInitCol; ++page)
            OptionsInitCol().DefinitOngletVisible(page, true);
        EXPECT_TRUE(SurModale([&] { frm.ExecuteOptionsConduit(); },
                              [&](QWidget &) { VerifiePages(frm, conduit + " « Options du conduit »"); }));
        EXPECT_TRUE(SurModale([&] { frm.ExecuteOptionsEtage(); },
                              [&](QWidget &) { VerifiePages(frm, conduit + " « Options du volet pour cet étage »"); }));
        // A message of the dialog, in its box over it.
        const Platform::MessageHandler enregistreur = Platform::setMessageHandler(&Platform::afficherBoiteDeMessage);
        EXPECT_TRUE(SurModale([&] { frm.ExecuteOptionsConduit(); }, [&](QWidget &) {
            EXPECT_TRUE(SurModale(
                [&] {
                    Platform::afficherAvertissement(
                        QStringLiteral("Le conduit « VH Est » n'a pas d'étage n° 40 : choisissez un étage sur la page "
                                       "du conduit avant de définir le réseau de sa trainasse."));
                },
                [&](QWidget &boite) { Verifie(boite, conduit + " message box"); }));
        }));
        Platform::setMessageHandler(enregistreur);
    }
}

TEST_F(DialoguesSurEcran, DefinitionEtageEtParametresExpert)
{
    Tfrm_def_etage definition(DefinitionEtage(), principale.get());
    EXPECT_TRUE(SurModale([&] { definition.Execute(); }, [&](QWidget &) { Verifie(definition, "floor definition"); }));
    TFrmModeExpert expert(ParametresExpert(), principale.get());
    EXPECT_TRUE(SurModale([&] { expert.Execute(); }, [&](QWidget &) { Verifie(expert, "expert settings"); }));
}

// The scenario form opens at its designed size (792 x 566) and grows, where
// the screen has room, until its element grid shows every row of the
// scenario chosen; on a screen without that room, it takes the work area's
// height and the grid scrolls to its last row. Scenario 1 holds a few rows,
// 2 more than the designed size shows, 3 more than any screen here shows.
// Each opening follows one that grew, over the main window as placed, then
// maximised; the form is centred on it every time.
TEST_F(DialoguesSurEcran, ScenariosALaHauteurDeLeursLignes)
{
    // More scenarios than the tab bar shows at once.
    const EtudeDialogues::Resume resume(12);
    Tfrm_scenario scenarios(principale.get());
    const int lignes[] = {4, 20, 120};
    scenarios.DefinitChargeur([&](int numero) {
        QList<QStringList> l;
        for (int i = 0; i < (numero <= 3 ? lignes[numero - 1] : 1); ++i)
            l << QStringList{QString::number(145), QStringLiteral("Volet fermé"), QString::number(4200 + 10 * i),
                             QStringLiteral("2,06"), QStringLiteral("1,00"), QStringLiteral("600"),
                             QStringLiteral("400"), QStringLiteral("4200")};
        return l;
    });
    const bool grandEcran = FenetresEcran::EcranDemande() == QStringLiteral("1600x1000");
    QTableWidget *grille = scenarios.GrilleComposants();
    for (const bool maximisee : {false, true}) {
        if (maximisee) {
            principale->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return principale->isMaximized(); }));
            FenetresEcran::AttendMiseEnPage(*principale);
        }
        const std::string sur = maximisee ? " over the maximised main window" : "";
        scenarios.Actualise();
        scenarios.TabControl1Change(0);
        EXPECT_TRUE(SurModale([&] { scenarios.exec(); }, [&](QWidget &) {
            const QRect zone = scenarios.screen()->availableGeometry();
            for (int onglet = 0; onglet < 3; ++onglet) {
                const std::string quoi =
                    "scenarios" + sur + ", scenario " + std::to_string(onglet + 1) + " of "
                    + std::to_string(lignes[onglet]) + " rows";
                scenarios.Onglets()->setCurrentIndex(onglet);
                Verifie(scenarios, quoi);
                FenetresEcran::VerifieCentreeSur(scenarios, *principale, Ou(quoi));
                ASSERT_EQ(grille->rowCount(), lignes[onglet]) << quoi;
                const bool hauteurPrise = scenarios.frameGeometry().height() == zone.height();
                if (onglet == 0) {
                    EXPECT_EQ(scenarios.size(), QSize(792, 566)) << Ou(quoi);
                    EXPECT_TRUE(LignesToutesVues(*grille)) << Ou(quoi);
                } else if (onglet == 1) {
                    EXPECT_GT(scenarios.height(), 566) << Ou(quoi);
                    EXPECT_TRUE(LignesToutesVues(*grille) || hauteurPrise) << Ou(quoi);
                    if (grandEcran) {
                        EXPECT_TRUE(LignesToutesVues(*grille)) << Ou(quoi);
                    }
                } else {
                    EXPECT_TRUE(hauteurPrise) << Ou(quoi) << ": " << scenarios.frameGeometry().height() << " of "
                                              << zone.height();
                    // The scroll bar brings the last row into view.
                    grille->verticalScrollBar()->setValue(grille->verticalScrollBar()->maximum());
                    FenetresEcran::AttendMiseEnPage(scenarios);
                    const int derniere = grille->rowCount() - 1;
                    EXPECT_GE(grille->rowViewportPosition(derniere), 0) << Ou(quoi);
                    EXPECT_LE(grille->rowViewportPosition(derniere) + grille->rowHeight(derniere),
                              grille->viewport()->height())
                        << Ou(quoi);
                }
            }
        }));
    }
}

TEST_F(DialoguesSurEcran, ScenariosCopieEtModeVentilateur)
{
    {
        // More scenarios than the tab bar shows at once.
        const EtudeDialogues::Resume resume(12);
        Tfrm_scenario scenarios(principale.get());
        scenarios.Actualise();
        EXPECT_TRUE(SurModale([&] { scenarios.exec(); }, [&](QWidget &) { Verifie(scenarios, "scenarios"); }));
    }

    auto *copie = new TCopyForm(principale.get());
    EXPECT_TRUE(SurModale([&] { AfficherCopyForm(principale.get()); }, [&](QWidget &) { Verifie(*copie, "copy form"); }));

    auto *tourelle = new TfrmModeTourelle(principale.get());
    EXPECT_TRUE(SurModale([&] { tourelle->exec(); }, [&](QWidget &) { Verifie(*tourelle, "fan mode"); }));
    TfrmPBTourelle avertissement(principale.get());
    EXPECT_TRUE(SurModale([&] { avertissement.exec(); }, [&](QWidget &) { Verifie(avertissement, "flow warning"); }));
}

// The shutter mode over the main window, on each page and sub-page, and the
// Krabel page with every note shown (supply air out of the corridors, QWE
// grille).
TEST_F(DialoguesSurEcran, ModeVolet)
{
    ASSERT_TRUE(Charge_Structure_Volet(TestSupport::sourcePath(QStringLiteral("Donnees"))));
    {
        TfrmPrincipale fenetre(QStringList{});
        new Tfrm_menu(fenetre, dossier.filePath(QStringLiteral("prefs.dat")));
        fenetre.montreDansLaZoneDeTravail();
        // As a user meets it: under a window manager, the main window framed
        // and brought within the work area before any click on it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.frameGeometry() != fenetre.geometry(); }, 5000));
        FenetresEcran::AttendMiseEnPage(fenetre);
        auto *mode = new TfrmModeVolet(nullptr, &fenetre);
        EXPECT_TRUE(SurModale([&] { mode->Affiche(); }, [&](QWidget &) {
            auto *pager = Controle<QTabWidget>(*mode, "AdvOfficePager1");
            const char *sousPagers[] = {"PagerKrabel", "PagerZobu", "PagerOuvrant", "PagerDujamir"};
            for (int page = 0; page < pager->count(); ++page) {
                pager->setCurrentIndex(page);
                auto *sousPager = Controle<QTabWidget>(*mode, sousPagers[page]);
                for (int sousPage = 0; sousPage < sousPager->count(); ++sousPage) {
                    sousPager->setCurrentIndex(sousPage);
                    Verifie(*mode, "shutter mode, page " + pager->tabText(page).toStdString() + " "
                                       + sousPager->tabText(sousPage).toStdString());
                }
                sousPager->setCurrentIndex(0);
            }
            pager->setCurrentIndex(0);
            Clic(*mode, "rbAmeneeKrabel");
            Clic(*mode, "checkHorsCouloirs");
            Clic(*mode, "rbGrilleKrabelQWE");
            Verifie(*mode, "shutter mode, Krabel notes");
        }));
        // Over the main window maximised, then brought back to its size: at
        // each opening the mode takes the main window's room as the user
        // left it, maximised too (a window manager gives a maximised window
        // the work area with a frame of its own, often narrower than a
        // normal window's, so an inside copied from the main window would
        // overflow it).
        for (const bool maximisee : {true, false}) {
            const std::string quoi = maximisee ? "shutter mode over the maximised main window"
                                               : "shutter mode over the main window brought back from maximised";
            if (maximisee)
                fenetre.showMaximized();
            else
                fenetre.showNormal();
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre.isMaximized() == maximisee; })) << quoi;
            FenetresEcran::AttendMiseEnPage(fenetre);
            EXPECT_TRUE(SurModale([&] { mode->Affiche(); }, [&](QWidget &) {
                Verifie(*mode, quoi);
                EXPECT_EQ(mode->isMaximized(), maximisee) << quoi;
                EXPECT_EQ(mode->frameGeometry(), fenetre.frameGeometry()) << quoi;
            }));
        }
        // Over a main window whose inside lies within the work area but not
        // its frame, the mode keeps within the area all the same.
        QWidget ailleurs;
        const QRect zone = fenetre.screen()->availableGeometry();
        ailleurs.setGeometry(QRect(QPoint(zone.left() + 40, zone.bottom() + 1 - 640), QSize(900, 640)));
        ailleurs.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ailleurs.frameGeometry() != ailleurs.geometry(); }, 5000));
        QApplication::processEvents();
        ASSERT_TRUE(zone.contains(ailleurs.geometry()));
        ASSERT_FALSE(zone.contains(ailleurs.frameGeometry()));
        mode->setParent(&ailleurs, mode->windowFlags());
        EXPECT_TRUE(SurModale([&] { mode->Affiche(); },
                              [&](QWidget &) { Verifie(*mode, "shutter mode over a window past the area's edge"); }));
        mode->setParent(&fenetre, mode->windowFlags());
    }
    Lst_Volets().clear();
}

} // namespace
