// The shutter selection mode driven as a user would, from the start page's
// shutter tile, on the shipped catalogue: each page searched with its
// defaults, a size chosen and its sheet handed to the print, the number
// inputs' keys, and a second opening. With TMX_CAPTURES set to a folder,
// each page with its results is also saved there as PNG.
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "DesignDialogs/Forms/FrmModeVolet.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/Grille.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Forms/Principale.h"
#include "common/ClavierListe.h"
#include "common/DialogueModal.h"
#include "common/FenetresEcran.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The detailed print as the print forms implement it: records what it gets.
struct TImpressionEssai : IImpressionFicheVolet {
    int options = 0;
    bool valide = true;
    std::vector<TFicheVoletModeVolet> fiches;
    bool OptionsImpressionFiche(bool &passageLibreGrille) override
    {
        ++options;
        passageLibreGrille = false;
        return valide;
    }
    void ApercuFiche(const TFicheVoletModeVolet &fiche) override { fiches.push_back(fiche); }
};

template <typename T>
T *Controle(QWidget &w, const QString &nom)
{
    T *c = w.findChild<T *>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
}

void Clic(QWidget &w, const QString &nom)
{
    auto *b = Controle<QAbstractButton>(w, nom);
    const bool radio = qobject_cast<QRadioButton *>(b) != nullptr;
    QTest::mouseClick(b, Qt::LeftButton, {}, radio ? QPoint(8, b->height() / 2) : b->rect().center());
}

void Onglet(QWidget &w, const QString &pager, int onglet)
{
    QTabBar *barre = Controle<QTabWidget>(w, pager)->tabBar();
    QApplication::processEvents();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(onglet).center());
}

void Tape(QWidget &w, const QString &nom, const QString &texte)
{
    auto *e = Controle<QLineEdit>(w, nom);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texte);
}

// Rows of a result grid that hold sizes (none for "Pas de résultats").
int Lignes(QWidget &w, const QString &grille)
{
    auto *g = Controle<Platform::Grille>(w, grille);
    return g->columnSpan(0, 0) > 1 || g->cellule(0, 0).isEmpty() ? 0 : g->rowCount();
}

void ClicLigne(QWidget &w, const QString &grille, int ligne)
{
    auto *g = Controle<Platform::Grille>(w, grille);
    QApplication::processEvents();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(ligne, 1)).center());
}

void Capture(QWidget &w, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (dossier.isEmpty())
        return;
    QTest::qWait(100);
    w.grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

void Execute(QDialog &d, std::function<void()> ouvre, std::function<void()> pilote)
{
    DialogueModal::Pilote(d, std::move(ouvre), std::move(pilote));
}

class ModeVoletEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &t) {
            messages.append(t);
            return Platform::Answer::Ok;
        });
        ASSERT_TRUE(Charge_Structure_Volet(TestSupport::sourcePath(QStringLiteral("Donnees"))));
        principale = std::make_unique<TfrmPrincipale>(QStringList{});
        menu = new Tfrm_menu(*principale, dossier.filePath(QStringLiteral("prefs.dat")));
        frm = new TfrmModeVolet(nullptr, principale.get());
        DefinitImpressionFicheVolet(&impression);
    }
    void TearDown() override
    {
        DefinitImpressionFicheVolet(nullptr);
        principale.reset();
        Lst_Volets().clear();
        Platform::setMessageHandler(precedent);
    }

    QTemporaryDir dossier;
    QStringList messages;
    Platform::MessageHandler precedent;
    TImpressionEssai impression;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_menu *menu = nullptr;
    TfrmModeVolet *frm = nullptr;
};

TEST_F(ModeVoletEcran, DepuisLaTuileDuMenu)
{
    auto *tuile = principale->findChild<QWidget *>(QStringLiteral("Image5"));
    ASSERT_NE(tuile, nullptr);
    ASSERT_TRUE(tuile->isEnabled());
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { QTest::mouseClick(tuile, Qt::LeftButton); }, [&] {
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tromalyxe : Mode Volet"));
        EXPECT_EQ(Controle<QTabWidget>(f, QStringLiteral("AdvOfficePager1"))->currentIndex(), PageMvKrabel);
        EXPECT_TRUE(Controle<QRadioButton>(f, QStringLiteral("rbExtractionKrabel"))->isChecked());
        EXPECT_EQ(Controle<QLabel>(f, QStringLiteral("lbPassageLibreKrabel"))->text(), QStringLiteral("12,5"));
        auto *imprimer = Controle<QPushButton>(f, QStringLiteral("AdvGlowButton2"));
        EXPECT_FALSE(imprimer->isEnabled());
        EXPECT_FALSE(imprimer->toolTip().isEmpty());

        // End to end: 3600 m3/h through a Krabel shutter of a 600 x 600 duct,
        // a one-leaf size chosen, its sheet handed to the print.
        Tape(f, QStringLiteral("ed_l"), QStringLiteral("600"));
        Tape(f, QStringLiteral("ed_h"), QStringLiteral("600"));
        Tape(f, QStringLiteral("edDebitKrabel"), QStringLiteral("3600"));
        Clic(f, QStringLiteral("AdvGlowButton1"));
        const int lignes = Lignes(f, QStringLiteral("adv_liste_dim_1V"));
        ASSERT_GT(lignes, 0);
        const auto *entetes = Controle<Platform::Grille>(f, QStringLiteral("adv_liste_dim_1V"));
        QStringList textes;
        for (int c = 0; c < entetes->columnCount(); ++c)
            textes << entetes->horizontalHeaderItem(c)->text();
        EXPECT_EQ(textes, (QStringList{"L\n(mm)", "H\n(mm)", "Pass. lib\n(dm²)", "PDC.\n(Pa)", "Vitesse\n(m/s)"}));
        // Numbers right-aligned, the pressure drop centred.
        const auto *grille1V = Controle<Platform::Grille>(f, QStringLiteral("adv_liste_dim_1V"));
        for (int c = 0; c < 5; ++c) {
            const Qt::Alignment attendu = c == 3 ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignRight | Qt::AlignVCenter);
            for (int l = 0; l < lignes; ++l)
                EXPECT_EQ(Qt::Alignment(grille1V->item(l, c)->textAlignment()), attendu) << l << " " << c;
        }
        ClicLigne(f, QStringLiteral("adv_liste_dim_1V"), 0);
        EXPECT_TRUE(imprimer->isEnabled());
        Capture(f, QStringLiteral("mode_volet_krabel"));
        Onglet(f, QStringLiteral("PagerKrabel"), 1);
        Capture(f, QStringLiteral("mode_volet_krabel_options"));
        Onglet(f, QStringLiteral("PagerKrabel"), 0);
        EXPECT_TRUE(imprimer->isEnabled()); // an inner tab changes no input
        Clic(f, QStringLiteral("AdvGlowButton2"));
        ASSERT_EQ(impression.fiches.size(), 1u);
        const TFicheVoletModeVolet &fiche = impression.fiches.front();
        EXPECT_EQ(fiche.etage->FamilleVolet, 1);
        EXPECT_EQ(fiche.etage->NombreVantail, 1);
        EXPECT_EQ(fiche.etage->Debit, 3600u);
        EXPECT_EQ(fiche.etage->LargeurConduit, 600u);
        EXPECT_FALSE(fiche.ImprimerPassageLibreGrille);
        EXPECT_EQ(fiche.vDeclencheurKrabel, QStringLiteral("VDS 24VCC KRABEL T"));
        impression.valide = false; // the options dialog cancelled: nothing printed
        Clic(f, QStringLiteral("AdvGlowButton2"));
        EXPECT_EQ(impression.fiches.size(), 1u);

        // A digit typed in a flow disables printing. A letter or a point
        // stays as typed, refused, with its note, and neither Enter nor the
        // search button then searches; the flow put right, Enter searches.
        auto *debit = Controle<QLineEdit>(f, QStringLiteral("edDebitKrabel"));
        QTest::keyClick(debit, Qt::Key_5);
        EXPECT_FALSE(imprimer->isEnabled());
        EXPECT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        QTest::keyClick(debit, Qt::Key_Backspace);
        QTest::keyClicks(debit, QStringLiteral("a."));
        EXPECT_EQ(debit->text(), QStringLiteral("3600a."));
        QApplication::processEvents();
        auto *note = f.findChild<QLabel *>(QStringLiteral("noteSaisie"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().contains(QStringLiteral("« Débit »"))) << note->text().toStdString();
        EXPECT_EQ(f.Mode().s.edDebitKrabel, QStringLiteral("3600"));
        QTest::keyClick(debit, Qt::Key_Return);
        EXPECT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        Clic(f, QStringLiteral("AdvGlowButton1"));
        EXPECT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(QStringLiteral("« 3600a. »"))) << note->text().toStdString();
        QTest::keyClick(debit, Qt::Key_Backspace);
        QTest::keyClick(debit, Qt::Key_Backspace);
        EXPECT_EQ(debit->text(), QStringLiteral("3600"));
        EXPECT_FALSE(ChampMarque(debit));
        QTest::keyClick(debit, Qt::Key_Return);
        EXPECT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), lignes);

        // Tunnel page: at the foot of a 600 x 600 duct the largest ceiling
        // shutter is chosen by the search.
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvZobu);
        EXPECT_FALSE(Controle<QTabWidget>(f, QStringLiteral("adv_liste_dim_1V_2V"))->isTabVisible(Onglet1V));
        Clic(f, QStringLiteral("AdvGlowButton1"));
        const int hovimat = Lignes(f, QStringLiteral("sgHovimat"));
        EXPECT_GT(hovimat, 0);
        EXPECT_EQ(Controle<Platform::Grille>(f, QStringLiteral("sgHovimat"))->currentRow(), hovimat - 1);
        EXPECT_TRUE(imprimer->isEnabled());
        Capture(f, QStringLiteral("mode_volet_tunnel"));

        // Openings: each product on its own tab.
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvOuvrant);
        EXPECT_FALSE(Controle<QLineEdit>(f, QStringLiteral("ed_l"))->isVisible());
        auto *ouvrants = Controle<QComboBox>(f, QStringLiteral("cbOuvrants"));
        const char *grilles[] = {"sgFenlurk", "sgFenlurkPanneau", "sgSepluk"};
        const char *captures[] = {"mode_volet_fenlurk", "mode_volet_fenlurk_panneau", "mode_volet_sepluk"};
        for (int i = 0; i < 3; ++i) {
            ouvrants->setCurrentIndex(i);
            emit ouvrants->activated(i);
            Clic(f, QStringLiteral("AdvGlowButton1"));
            EXPECT_GT(Lignes(f, QLatin1String(grilles[i])), 0) << grilles[i];
            Capture(f, QLatin1String(captures[i]));
        }
        ClicLigne(f, QStringLiteral("sgSepluk"), 0);
        EXPECT_TRUE(imprimer->isEnabled());
        Onglet(f, QStringLiteral("PagerOuvrant"), 1);
        Capture(f, QStringLiteral("mode_volet_ouvrant_options"));

        // Dujamir: the old-range notice on each entry.
        const int avant = static_cast<int>(messages.size());
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvDujamir);
        ASSERT_EQ(messages.size(), avant + 1);
        EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Dujamir : Ancienne gamme NON CE")));
        Clic(f, QStringLiteral("AdvGlowButton1"));
        EXPECT_GT(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        Capture(f, QStringLiteral("mode_volet_dujamir"));
        Clic(f, QStringLiteral("cbSoufflage"));
        EXPECT_TRUE(Controle<QRadioButton>(f, QStringLiteral("rb_cf_3"))->isChecked());
        EXPECT_EQ(Controle<QLineEdit>(f, QStringLiteral("edDecalageV"))->text(), QStringLiteral("100"));
        Clic(f, QStringLiteral("AdvGlowButton1"));
        EXPECT_GT(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        Onglet(f, QStringLiteral("PagerDujamir"), 1);
        Capture(f, QStringLiteral("mode_volet_dujamir_options"));
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvKrabel);
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvDujamir);
        EXPECT_EQ(messages.size(), avant + 2);
        Tape(f, QStringLiteral("edRefCli"), QStringLiteral("Local VH2"));
    });
    EXPECT_EQ(frm->Mode().MonEtage(), nullptr);

    // A second opening starts again on the Krabel page in extraction, with
    // the reference kept and a fresh floor.
    Execute(f, [&] { QTest::mouseClick(principale->findChild<QWidget *>(QStringLiteral("Label3")), Qt::LeftButton); },
            [&] {
                EXPECT_EQ(Controle<QTabWidget>(f, QStringLiteral("AdvOfficePager1"))->currentIndex(), PageMvKrabel);
                EXPECT_TRUE(Controle<QRadioButton>(f, QStringLiteral("rbExtractionKrabel"))->isChecked());
                EXPECT_EQ(Controle<QLineEdit>(f, QStringLiteral("edRefCli"))->text(), QStringLiteral("Local VH2"));
                EXPECT_EQ(Controle<QLineEdit>(f, QStringLiteral("edDebitKrabel"))->text(), QStringLiteral("3600"));
                EXPECT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
                ASSERT_NE(f.Mode().MonEtage(), nullptr);
                EXPECT_FALSE(f.Mode().MonEtage()->ComposantPose);
                EXPECT_FALSE(Controle<QPushButton>(f, QStringLiteral("AdvGlowButton2"))->isEnabled());
                Capture(f, QStringLiteral("mode_volet_ouverture"));
            });
}

// Closed on the openings page, the form reopens on the Krabel page with the
// Krabel page's inputs: the duct size shown, the 1V and 2V results, and a
// search that runs on what is shown. The tunnel page shows one fire rating.
// The mode opens within the screen's room, whatever its designed size: the
// title bar and the bottom buttons stay on the screen.
TEST_F(ModeVoletEcran, OuvertDansLEcran)
{
    auto *tuile = principale->findChild<QWidget *>(QStringLiteral("Image5"));
    ASSERT_NE(tuile, nullptr);
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { QTest::mouseClick(tuile, Qt::LeftButton); }, [&] {
        const QRect zone = f.screen()->availableGeometry();
        EXPECT_TRUE(zone.contains(f.frameGeometry()))
            << f.frameGeometry().width() << "x" << f.frameGeometry().height() << " on " << zone.width() << "x"
            << zone.height();
        for (const char *bouton : {"AdvGlowButton1", "AdvGlowButton2"}) {
            auto *b = Controle<QPushButton>(f, QLatin1String(bouton));
            EXPECT_TRUE(b->isVisible()) << bouton;
            EXPECT_TRUE(zone.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << bouton;
        }
    });
}

// The mode opens at the size of the main window it is opened from, as the
// user left it: over a main window whole on its screen, at its place; a main
// window wider than a small screen gives its height, within the screen's
// room.
TEST_F(ModeVoletEcran, OuvertALaTailleDeLaFenetrePrincipale)
{
    TfrmModeVolet &f = *frm;
    const QRect zone = f.screen()->availableGeometry();
    ASSERT_LT(zone.width(), 1008);
    ASSERT_GE(zone.height(), 740 + 40);
    principale->resize(1008, 740);
    Execute(f, [&] { f.Affiche(); }, [&] {
        EXPECT_EQ(f.height(), 740);
        EXPECT_TRUE(zone.contains(f.frameGeometry()));
        EXPECT_GE(f.width(), zone.width() - 40);
    });

    // A main window whole on the screen (the start page is wider than this
    // screen: a plain window stands for it).
    QWidget fenetre;
    fenetre.setGeometry(QRect(zone.topLeft() + QPoint(40, 30), QSize(700, 560)));
    fenetre.show();
    QApplication::processEvents();
    ASSERT_TRUE(zone.contains(fenetre.frameGeometry()));
    f.setParent(&fenetre, f.windowFlags());
    Execute(f, [&] { f.Affiche(); }, [&] { EXPECT_EQ(f.geometry(), fenetre.geometry()); });
}

// The free area beside a flow follows the text the flow field shows: from
// the rule (flow / 3600 / velocity × 100, to one decimal) for a value, 0 for
// a text the field refuses, never the figure of the flow typed before, even
// when the velocity changes meanwhile. The refused text stays as typed, and
// the sizes found for the flow before it go.
TEST_F(ModeVoletEcran, PassageLibreDuDebitQueLeChampMontre)
{
    struct Cas {
        int page;
        const char *debit, *vitesse, *passage, *grille;
        const char *avant, *apres; // 5400 m3/h at the page's velocity, then one step lower
    };
    const Cas cas[] = {
        // 5400 / 3600 / 8 × 100 = 18,75; at 7 m/s: 21,43.
        {PageMvKrabel, "edDebitKrabel", "seVitesseKrabel", "lbPassageLibreKrabel", "adv_liste_dim_1V", "18,8", "21,4"},
        {PageMvZobu, "ed_deb_zobu", "ed_vit_zobu", "lbPassageLibreZobu", "sgHovimat", "18,8", "21,4"},
        // The openings at 5 m/s: 30; at 4 m/s: 37,5.
        {PageMvOuvrant, "edDebitOuvrant", "seVitesseOuvrant", "lbPassageLibreBrd", "sgFenlurk", "30", "37,5"},
        {PageMvDujamir, "ed_deb_volet", "ed_vit_volet", "lbPassageLibre", "adv_liste_dim_1V", "18,8", "21,4"},
    };
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        auto *imprimer = Controle<QPushButton>(f, QStringLiteral("AdvGlowButton2"));
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.debit);
            Onglet(f, QStringLiteral("AdvOfficePager1"), c.page);
            auto *debit = Controle<QLineEdit>(f, QLatin1String(c.debit));
            auto *vitesse = Controle<QSpinBox>(f, QLatin1String(c.vitesse));
            auto *passage = Controle<QLabel>(f, QLatin1String(c.passage));
            Tape(f, QLatin1String(c.debit), QStringLiteral("5400"));
            EXPECT_EQ(passage->text(), QLatin1String(c.avant));
            Clic(f, QStringLiteral("AdvGlowButton1"));
            ASSERT_GT(Lignes(f, QLatin1String(c.grille)), 0);
            ClicLigne(f, QLatin1String(c.grille), 0);
            ASSERT_TRUE(imprimer->isEnabled());

            // « 5400,7 »: no whole number. No flow's free area, no size of
            // 5400 m3/h to print, whatever the velocity.
            QTest::keyClicks(debit, QStringLiteral(",7"));
            EXPECT_EQ(debit->text(), QStringLiteral("5400,7"));
            EXPECT_EQ(passage->text(), QStringLiteral("0"));
            EXPECT_EQ(Lignes(f, QLatin1String(c.grille)), 0);
            EXPECT_FALSE(imprimer->isEnabled());
            vitesse->stepDown();
            QApplication::processEvents();
            EXPECT_EQ(debit->text(), QStringLiteral("5400,7"));
            EXPECT_TRUE(ChampMarque(debit));
            EXPECT_EQ(passage->text(), QStringLiteral("0"));
            // Put right: the value's free area at the velocity shown.
            QTest::keyClick(debit, Qt::Key_Backspace);
            QTest::keyClick(debit, Qt::Key_Backspace);
            EXPECT_EQ(passage->text(), QLatin1String(c.apres));
            EXPECT_FALSE(ChampMarque(debit));

            // « 99999999 »: more than 70 000 m3/h, though its first figures
            // were values.
            Tape(f, QLatin1String(c.debit), QStringLiteral("99999999"));
            EXPECT_EQ(passage->text(), QStringLiteral("0"));
            vitesse->stepUp();
            QApplication::processEvents();
            EXPECT_EQ(debit->text(), QStringLiteral("99999999"));
            EXPECT_EQ(passage->text(), QStringLiteral("0"));
        }
    });
}

// The result grids from the keyboard. Tab and Shift+Tab leave a grid along
// the window's tab order, its row as it was. A click on a row chooses its
// size: the arrows only move (the size chosen stays the floor's), and Enter
// chooses the size of the row reached, as a click on it does, the window
// left open.
TEST_F(ModeVoletEcran, GrillesDeResultatsAuClavier)
{
    struct Cas {
        int page, onglet;
        const char *grille;
    };
    const Cas cas[] = {
        {PageMvKrabel, Onglet1V, "adv_liste_dim_1V"},
        {PageMvKrabel, Onglet2V, "adv_liste_dim_2v"},
        {PageMvZobu, OngletHovimat, "sgHovimat"},
    };
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        Tape(f, QStringLiteral("ed_l"), QStringLiteral("600"));
        Tape(f, QStringLiteral("ed_h"), QStringLiteral("600"));
        Tape(f, QStringLiteral("edDebitKrabel"), QStringLiteral("3600"));
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.grille);
            Onglet(f, QStringLiteral("AdvOfficePager1"), c.page);
            Clic(f, QStringLiteral("AdvGlowButton1"));
            auto *resultats = Controle<QTabWidget>(f, QStringLiteral("adv_liste_dim_1V_2V"));
            if (resultats->currentIndex() != c.onglet)
                Onglet(f, QStringLiteral("adv_liste_dim_1V_2V"), c.onglet);
            auto *g = Controle<Platform::Grille>(f, QLatin1String(c.grille));
            ASSERT_TRUE(g->isVisible());
            ASSERT_GE(Lignes(f, QLatin1String(c.grille)), 2);
            const TEtage &etage = *f.Mode().MonEtage();
            const auto taille = [&] { return QStringList{QString::number(etage.DimensionX), QString::number(etage.DimensionY)}; };
            const auto tailleLigne = [&](int l) { return QStringList{g->cellule(0, l), g->cellule(1, l)}; };
            ClicLigne(f, QLatin1String(c.grille), 0);
            ASSERT_EQ(f.Mode().Grille(c.onglet).ligneChoisie, 1);
            ASSERT_EQ(taille(), tailleLigne(0));

            EXPECT_EQ(ClavierListe::Sortie(*g), "");
            g->setFocus(Qt::TabFocusReason);
            ClavierListe::Touche(Qt::Key_Down);
            EXPECT_EQ(g->currentRow(), 1);
            EXPECT_EQ(f.Mode().Grille(c.onglet).ligneChoisie, 1);
            EXPECT_EQ(taille(), tailleLigne(0));
            ClavierListe::Touche(Qt::Key_Return);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(ClavierListe::Nom(QApplication::focusWidget()), c.grille);
            EXPECT_EQ(f.Mode().Grille(c.onglet).ligneChoisie, 2);
            EXPECT_EQ(taille(), tailleLigne(1));
            const QString article = etage.CodeArticle;
            const double pdc = etage.Pdc;
            ClicLigne(f, QLatin1String(c.grille), 0);
            ClicLigne(f, QLatin1String(c.grille), 1);
            EXPECT_EQ(etage.CodeArticle, article);
            EXPECT_EQ(etage.Pdc, pdc);
        }
    });
}

// The sleeve depth follows the wall thickness the field shows, T - W with the
// expert shutter thickness T = 110: a wall the field refuses is read as the
// shutter reads a wall, one thicker than the shutter as the shutter's own
// thickness and a text that is no whole number as 0, never as the figure typed
// on the way to it. The refused text stays as typed, marked.
TEST_F(ModeVoletEcran, ManchonDeLaParoiQueLeChampMontre)
{
    struct Cas {
        int page;
        const char *paroi, *manchon;
    };
    const Cas cas[] = {
        {PageMvKrabel, "edEpConduitKrabel", "seManchonKrabel"},
        {PageMvDujamir, "Edit4", "seManchon"},
    };
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.paroi);
            Onglet(f, QStringLiteral("AdvOfficePager1"), c.page);
            auto *paroi = Controle<QLineEdit>(f, QLatin1String(c.paroi));
            auto *manchon = Controle<QSpinBox>(f, QLatin1String(c.manchon));
            // 110 is the thickest wall taken, 111 the first refused.
            Tape(f, QLatin1String(c.paroi), QStringLiteral("110"));
            EXPECT_EQ(manchon->value(), 0);
            EXPECT_FALSE(ChampMarque(paroi));
            Tape(f, QLatin1String(c.paroi), QStringLiteral("11"));
            EXPECT_EQ(manchon->value(), 99);
            QTest::keyClicks(paroi, QStringLiteral("1"));
            EXPECT_EQ(paroi->text(), QStringLiteral("111"));
            EXPECT_TRUE(ChampMarque(paroi));
            EXPECT_EQ(manchon->value(), 0);
            // « 999 » typed key by key: « 99 » gives 11, « 999 » no sleeve.
            Tape(f, QLatin1String(c.paroi), QStringLiteral("99"));
            EXPECT_EQ(manchon->value(), 11);
            QTest::keyClicks(paroi, QStringLiteral("9"));
            EXPECT_EQ(manchon->value(), 0);
            // « 3a »: no whole number.
            Tape(f, QLatin1String(c.paroi), QStringLiteral("3"));
            EXPECT_EQ(manchon->value(), 107);
            QTest::keyClicks(paroi, QStringLiteral("a"));
            EXPECT_EQ(paroi->text(), QStringLiteral("3a"));
            EXPECT_TRUE(ChampMarque(paroi));
            EXPECT_EQ(manchon->value(), 110);
            // Another mounting reads the wall as shown too: sitting part-way
            // in, the sleeve runs from 0 up to T - W.
            Clic(f, QLatin1String(c.page == PageMvKrabel ? "rbMontage3Krabel" : "rbIntermediaire"));
            EXPECT_EQ(paroi->text(), QStringLiteral("3a"));
            EXPECT_EQ(manchon->maximum(), 110);
            EXPECT_EQ(manchon->value(), 110);
            // Put right: the value's sleeve.
            QTest::keyClick(paroi, Qt::Key_Backspace);
            EXPECT_EQ(paroi->text(), QStringLiteral("3"));
            EXPECT_FALSE(ChampMarque(paroi));
            EXPECT_EQ(manchon->value(), 107);
            Tape(f, QLatin1String(c.paroi), QStringLiteral("30"));
            EXPECT_EQ(manchon->value(), 80);
            Clic(f, QLatin1String(c.page == PageMvKrabel ? "rbMontage1Krabel" : "Rb_Arras"));
            EXPECT_EQ(manchon->value(), 80);
        }
    });
}

TEST_F(ModeVoletEcran, RouvertSurLaPageKrabelAvecSesSaisies)
{
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvZobu);
        QStringList degres;
        for (const QGroupBox *g : Controle<QWidget>(f, QStringLiteral("pageZobu"))->findChildren<QGroupBox *>())
            if (g->isVisible() && g->title().startsWith(QStringLiteral("Degré Coupe"), Qt::CaseInsensitive))
                degres << g->objectName();
        EXPECT_EQ(degres, QStringList{"gbDegreCFHovimat"});
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvOuvrant);
        EXPECT_FALSE(Controle<QLineEdit>(f, QStringLiteral("ed_l"))->isVisible());
    });
    Execute(f, [&] { f.Affiche(); }, [&] {
        EXPECT_EQ(Controle<QTabWidget>(f, QStringLiteral("AdvOfficePager1"))->currentIndex(), PageMvKrabel);
        for (const char *nom : {"ed_l", "ed_h", "edDebitKrabel"})
            EXPECT_TRUE(Controle<QLineEdit>(f, QLatin1String(nom))->isVisible()) << nom;
        auto *resultats = Controle<QTabWidget>(f, QStringLiteral("adv_liste_dim_1V_2V"));
        QStringList onglets;
        for (int i = 0; i < resultats->count(); ++i)
            if (resultats->isTabVisible(i))
                onglets << resultats->tabText(i);
        EXPECT_EQ(onglets, (QStringList{"1V", "2V"}));
        Tape(f, QStringLiteral("ed_l"), QStringLiteral("600"));
        Tape(f, QStringLiteral("ed_h"), QStringLiteral("600"));
        Clic(f, QStringLiteral("AdvGlowButton1"));
        EXPECT_GT(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        EXPECT_EQ(f.Mode().MonEtage()->LargeurConduit, 600u);
        Capture(f, QStringLiteral("mode_volet_rouvert"));
    });
}

// The tunnel page's search chooses its ceiling shutter by itself; the
// Dujamir page's search that follows chooses nothing, so nothing prints
// until one of its rows is clicked, and then its own sheet.
TEST_F(ModeVoletEcran, ImprimeLeChoixDeLaPageMontree)
{
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        auto *imprimer = Controle<QPushButton>(f, QStringLiteral("AdvGlowButton2"));
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvZobu);
        Clic(f, QStringLiteral("AdvGlowButton1"));
        ASSERT_TRUE(imprimer->isEnabled());
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvDujamir);
        EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Dujamir : Ancienne gamme NON CE")));
        EXPECT_FALSE(imprimer->isEnabled());
        Clic(f, QStringLiteral("AdvGlowButton1"));
        ASSERT_GT(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        EXPECT_FALSE(imprimer->isEnabled());
        for (const char *grille : {"adv_liste_dim_1V", "adv_liste_dim_2v", "sgHovimat", "advst_list_zobu"})
            EXPECT_TRUE(Controle<Platform::Grille>(f, QLatin1String(grille))->selectedItems().isEmpty()) << grille;
        Clic(f, QStringLiteral("AdvGlowButton2"));
        EXPECT_TRUE(impression.fiches.empty());

        ClicLigne(f, QStringLiteral("adv_liste_dim_1V"), 0);
        ASSERT_TRUE(imprimer->isEnabled());
        Clic(f, QStringLiteral("AdvGlowButton2"));
        ASSERT_EQ(impression.fiches.size(), 1u);
        const TEtage &e = *impression.fiches.front().etage;
        EXPECT_EQ(e.Nature, NatureVolet);
        EXPECT_EQ(e.FamilleVolet, 0);
        const QString x = Controle<Platform::Grille>(f, QStringLiteral("adv_liste_dim_1V"))->item(0, 0)->text();
        EXPECT_EQ(QString::number(e.DimensionX), x);
    });
}

// The controls a user reads or works: texts, pictures, buttons, fields,
// lists and grids (not the parts of another control).
bool ControleVu(const QWidget *w)
{
    const auto controle = [](const QWidget *x) {
        return qobject_cast<const QLabel *>(x) || qobject_cast<const QAbstractButton *>(x)
            || qobject_cast<const QLineEdit *>(x) || qobject_cast<const QAbstractSpinBox *>(x)
            || qobject_cast<const QComboBox *>(x) || qobject_cast<const QAbstractItemView *>(x)
            || qobject_cast<const QTabBar *>(x);
    };
    if (!controle(w) || !w->isVisible() || w->objectName() == QLatin1String("noteSaisie"))
        return false;
    if (const auto *l = qobject_cast<const QLabel *>(w); l && l->text().isEmpty() && l->pixmap().isNull())
        return false;
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (controle(p))
            return false;
    return true;
}

// Each text of the form whole and no control over another: buttons, fields
// and labels at least as wide as their text needs (a wrapped label as high),
// nothing to scroll sideways, a grid's "Pas de résultats" line whole.
void VerifieMiseEnPage(QWidget &f, const std::string &quoi)
{
    // A note shown grows its group, then the page, then the page's scroll
    // area, one posted layout request after the other: the check waits for
    // the layout to settle, however many rounds of events that takes.
    FenetresEcran::AttendMiseEnPage(f);
    std::vector<std::pair<const QWidget *, QRect>> vus;
    for (const QWidget *w : f.findChildren<QWidget *>()) {
        if (!ControleVu(w))
            continue;
        const std::string ou = quoi + " " + w->objectName().toStdString() + " « "
            + (qobject_cast<const QLabel *>(w)             ? static_cast<const QLabel *>(w)->text().toStdString()
                   : qobject_cast<const QAbstractButton *>(w) ? static_cast<const QAbstractButton *>(w)->text().toStdString()
                                                               : std::string())
            + " »";
        const auto *l = qobject_cast<const QLabel *>(w);
        if (l && l->wordWrap()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << ou;
        } else if (!qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QTabBar *>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << ou;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << ou;
        }
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        for (const auto &[autre, ra] : vus)
            EXPECT_FALSE(r.intersects(ra)) << ou << " over " << autre->objectName().toStdString();
        vus.emplace_back(w, r);
    }
    for (const QScrollArea *a : f.findChildren<QScrollArea *>())
        if (a->isVisible()) {
            EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << quoi << " " << a->objectName().toStdString();
        }
    for (const Platform::Grille *g : f.findChildren<Platform::Grille *>())
        if (g->isVisible() && g->rowCount() > 0 && g->columnSpan(0, 0) > 1) {
            const QString texte = g->cellule(0, 0);
            const QRect cellule = g->visualRect(g->model()->index(0, 0));
            const QRect besoin = g->fontMetrics().boundingRect(QRect(0, 0, cellule.width() - 8, 10000),
                                                               Qt::TextWordWrap, texte);
            EXPECT_LE(besoin.height(), cellule.height()) << quoi << " " << texte.toStdString();
            EXPECT_TRUE(g->viewport()->rect().contains(cellule)) << quoi << " " << texte.toStdString();
        }
}

// The form opens within the main window's size; at that size (1008 x 729)
// and at a large one (1600 x 1000), on every page and its options, with
// results and with a "Pas de résultats" reason, each text is whole and no
// control lies over another.
TEST_F(ModeVoletEcran, TextesEntiersALaTailleDeLaFenetre)
{
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        EXPECT_LE(f.width(), principale->width());
        EXPECT_LE(f.height(), principale->height());
        for (const QSize taille : {QSize(1008, 729), QSize(1600, 1000)}) {
            f.resize(taille);
            const std::string t = std::to_string(taille.width()) + "x" + std::to_string(taille.height());
            const QString suffixe = QStringLiteral("_%1x%2").arg(taille.width()).arg(taille.height());
            for (int page : {PageMvKrabel, PageMvZobu, PageMvOuvrant, PageMvDujamir}) {
                Onglet(f, QStringLiteral("AdvOfficePager1"), page);
                const QString pager = page == PageMvKrabel ? QStringLiteral("PagerKrabel")
                    : page == PageMvZobu                   ? QStringLiteral("PagerZobu")
                    : page == PageMvOuvrant                ? QStringLiteral("PagerOuvrant")
                                                           : QStringLiteral("PagerDujamir");
                Onglet(f, pager, 0);
                Clic(f, QStringLiteral("AdvGlowButton1"));
                VerifieMiseEnPage(f, t + " page " + std::to_string(page));
                Capture(f, QStringLiteral("mise_en_page_%1").arg(page) + suffixe);
                Onglet(f, pager, 1);
                VerifieMiseEnPage(f, t + " page " + std::to_string(page) + " options");
                Capture(f, QStringLiteral("mise_en_page_%1_options").arg(page) + suffixe);
                Onglet(f, pager, 0);
            }
            // A search without result says why, whole.
            Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvKrabel);
            Tape(f, QStringLiteral("edDebitKrabel"), QStringLiteral("70000"));
            Clic(f, QStringLiteral("AdvGlowButton1"));
            ASSERT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
            VerifieMiseEnPage(f, t + " no result");
            Capture(f, QStringLiteral("mise_en_page_sans_resultat") + suffixe);
            Tape(f, QStringLiteral("edDebitKrabel"), QStringLiteral("3600"));
            // Supply air out of the corridors with a QWE grille: every note of
            // the Krabel page and the plinth height shown.
            Clic(f, QStringLiteral("rbAmeneeKrabel"));
            Clic(f, QStringLiteral("checkHorsCouloirs"));
            Clic(f, QStringLiteral("rbGrilleKrabelQWE"));
            ASSERT_TRUE(Controle<QLabel>(f, QStringLiteral("lbQWEAmeneeDAir"))->isVisible());
            VerifieMiseEnPage(f, t + " notes");
            Capture(f, QStringLiteral("mise_en_page_notes") + suffixe);
            Clic(f, QStringLiteral("rbExtractionKrabel"));
            Clic(f, QStringLiteral("rbGrilleKrabelFusion"));
        }
    });
}

TEST_F(ModeVoletEcran, ImpressionAbsenteDitPourquoi)
{
    DefinitImpressionFicheVolet(nullptr);
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        Clic(f, QStringLiteral("AdvGlowButton1"));
        ClicLigne(f, QStringLiteral("adv_liste_dim_1V"), 0);
        auto *imprimer = Controle<QPushButton>(f, QStringLiteral("AdvGlowButton2"));
        EXPECT_FALSE(imprimer->isEnabled());
        EXPECT_TRUE(imprimer->toolTip().contains(QStringLiteral("pas encore disponible")));
    });
}

// Every number field of the mode, on each page and in each state that shows
// it, typed key by key and pasted: taken exactly as typed, or left as typed,
// marked, with its note (what is typed reaches the engine as it stands,
// a text the range refuses apart).
// A field left without a value stops the search, said under it.
TEST_F(ModeVoletEcran, ChaqueChampNumeriqueAuClavier)
{
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        const TModeVolet &mode = f.Mode();
        QSet<QString> essayes;
        const auto essaieLesChamps = [&] {
            QApplication::processEvents();
            for (QLineEdit *e : f.findChildren<QLineEdit *>()) {
                const QString nom = e->objectName();
                if (essayes.contains(nom) || !e->isVisible() || !e->isEnabled() || e->isReadOnly())
                    continue;
                const TPlageSaisie p = PlageModeVolet(nom, mode.s, mode.Options());
                if (!p.Valide())
                    continue;
                essayes.insert(nom);
                VerifieChampEcran(ChampEcran(e), p, e->text(), {});
            }
            for (const char *nom : {"seManchonKrabel", "seManchon"}) {
                // The sleeves are typed (the velocities change by their arrows only).
                auto *spin = static_cast<TSpinNumerique *>(f.findChild<QSpinBox *>(QLatin1String(nom)));
                if (!spin || essayes.contains(QLatin1String(nom)) || !spin->isVisible() || !spin->isEnabled())
                    continue;
                essayes.insert(QLatin1String(nom));
                EXPECT_EQ(spin->Plage().Champ, QStringLiteral("Profondeur manchon"));
                VerifieChampEcran(ChampEcran(spin), spin->Plage(), QString::number(spin->minimum()), {});
            }
        };
        essaieLesChamps();
        Clic(f, QStringLiteral("rbAmeneeKrabel"));
        essaieLesChamps();
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvZobu);
        Clic(f, QStringLiteral("cb_grille_zobu"));
        essaieLesChamps();
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvOuvrant);
        auto *ouvrants = Controle<QComboBox>(f, QStringLiteral("cbOuvrants"));
        ouvrants->setCurrentIndex(OuvrantFenlurkPanneau);
        emit ouvrants->activated(OuvrantFenlurkPanneau);
        Clic(f, QStringLiteral("cbUtiliserReservation"));
        essaieLesChamps();
        Onglet(f, QStringLiteral("AdvOfficePager1"), PageMvDujamir);
        Clic(f, QStringLiteral("cbSoufflage"));
        essaieLesChamps();
        // All but the two lateral thicknesses, whose group the mode hides.
        const QStringList attendus{
            QStringLiteral("ed_l"),          QStringLiteral("ed_h"),           QStringLiteral("ed_haut"),
            QStringLiteral("edDecalageKrabel"), QStringLiteral("edDebitKrabel"), QStringLiteral("edEpConduitKrabel"),
            QStringLiteral("seManchonKrabel"), QStringLiteral("ed_deb_zobu"),   QStringLiteral("ed_faux_plaf"),
            QStringLiteral("edEpaisseurConduitZobu"), QStringLiteral("edDebitOuvrant"), QStringLiteral("edDecalageO"),
            QStringLiteral("edLargeurOuvrant"), QStringLiteral("edHauteurOuvrant"), QStringLiteral("edJeuSouhaite"),
            QStringLiteral("edLargeurReservation"), QStringLiteral("edHauteurReservation"),
            QStringLiteral("ed_deb_volet"),  QStringLiteral("Edit4"),          QStringLiteral("seManchon"),
            QStringLiteral("edDecalageV")};
        EXPECT_EQ(essayes, QSet<QString>(attendus.begin(), attendus.end()));

        // What is typed reaches the engine as typed; an emptied flow too, and
        // the search then says why under it instead of searching.
        Tape(f, QStringLiteral("ed_deb_volet"), QStringLiteral("4500"));
        EXPECT_EQ(mode.s.ed_deb_volet, QStringLiteral("4500"));
        Tape(f, QStringLiteral("ed_deb_volet"), QString());
        EXPECT_TRUE(mode.s.ed_deb_volet.isEmpty());
        auto *note = f.findChild<QLabel *>(QStringLiteral("noteSaisie"));
        ASSERT_NE(note, nullptr);
        note->hide();
        Clic(f, QStringLiteral("AdvGlowButton1"));
        EXPECT_EQ(Lignes(f, QStringLiteral("adv_liste_dim_1V")), 0);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(QStringLiteral("« Débit » est vide"))) << note->text().toStdString();
        EXPECT_TRUE(Controle<QLineEdit>(f, QStringLiteral("ed_deb_volet"))->hasFocus());
        Capture(f, QStringLiteral("mode_volet_note_debit"));
    });
}

// The note beside a number field covers no other field, button or row of
// the mode, on each of its pages, at the main window's own size and at a
// large one.
TEST_F(ModeVoletEcran, NotesDesChampsNeCouvrentRien)
{
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        for (const QSize taille : {QSize(1008, 729), QSize(1600, 1000)}) {
            f.resize(taille);
            QApplication::processEvents();
            const std::string ou = std::to_string(taille.width()) + "x" + std::to_string(taille.height());
            auto *pages = Controle<QTabWidget>(f, QStringLiteral("AdvOfficePager1"));
            int champs = 0;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->isTabVisible(i)) {
                    pages->setCurrentIndex(i);
                    QApplication::processEvents();
                    champs += NotesSaisie::VerifieNotes(&f, "mode volet " + ou + " page " + std::to_string(i));
                }
            EXPECT_GE(champs, 15) << ou;
        }
        f.reject();
    });
}

// The notes of the site data fields, « Largeur veine d'air » first, open
// next to their field (within 100 px of it), at the main window's own size
// and at a large one: the room around them taken by the captions and fields
// beside and under them, they lie over the picture of the air passage above
// them rather than far down the window, over the list of results.
TEST_F(ModeVoletEcran, NotesDesDonneesChantierPresDeLeurChamp)
{
    TfrmModeVolet &f = *frm;
    Execute(f, [&] { f.Affiche(); }, [&] {
        for (const QSize taille : {QSize(1008, 729), QSize(1600, 1000)}) {
            f.resize(taille);
            QApplication::processEvents();
            for (const char *nom : {"ed_l", "ed_h", "ed_haut"}) {
                SCOPED_TRACE(::testing::Message() << taille.width() << "x" << taille.height() << " " << nom);
                auto *champ = Controle<QLineEdit>(f, QLatin1String(nom));
                const QString avant = champ->text();
                champ->setFocus();
                QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(champ, QStringLiteral("-5"));
                QApplication::processEvents();
                auto *note = f.findChild<QLabel *>(QStringLiteral("noteSaisie"), Qt::FindDirectChildrenOnly);
                ASSERT_TRUE(note && note->isVisible() && !note->isWindow());
                EXPECT_LE(NotesSaisie::Eloignement(note->geometry(), NotesSaisie::EnVue(champ)), 100)
                    << "note at " << note->x() << "," << note->y() << ", field at " << NotesSaisie::EnVue(champ).x()
                    << "," << NotesSaisie::EnVue(champ).y();
                champ->setText(avant);
            }
        }
        f.reject();
    });
}

} // namespace
