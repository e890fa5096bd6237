// The fan mode, the curve export dialog and the flows warning driven as a
// user would; the start-up step of the warning's place with and without a
// study on the command line.
// With TMX_CAPTURES set to a folder, each screen is also saved there as PNG.
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "DesignDialogs/Forms/CopyForm.h"
#include "DesignDialogs/Forms/ModeTourelle.h"
#include "DesignDialogs/Forms/PBTourelle.h"
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"
#include "PiloteFormes.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/ClavierListe.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace PiloteFormes;

TEnr_Vent_Selec ligne(const char *type, const char *designation, double a0, double b0 = 0)
{
    TEnr_Vent_Selec l;
    l.FType = QLatin1String(type);
    l.FAlim = QStringLiteral("Tri 400 V");
    l.FModele = QStringLiteral("Tourelle");
    l.FDesignation = QLatin1String(designation);
    l.deb_min = 1000;
    l.deb_max = 20000;
    l.a0 = a0;
    l.a2 = -1e-6;
    l.b0 = b0;
    return l;
}

// Runs `pilote` once the modal dialog is open; a safety timer closes it.
void PendantLeDialogue(QDialog &d, std::function<void()> pilote)
{
    QTimer::singleShot(0, &d, std::move(pilote));
    QTimer::singleShot(20000, &d, [&d] {
        if (d.isVisible())
            d.done(99);
    });
}

struct ModeTourelle : ::testing::Test {
    QTemporaryDir dossier;
    TMessages messages;
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
    TfrmModeTourelle *forme = nullptr;
    TCopyForm *copie = nullptr;
    std::unique_ptr<TTableVentilateurs> table = std::make_unique<TTableVentilateurs>();
    QString nomDemande;

    void SetUp() override
    {
        RegistreGraphes().Vide();
        (*table)[1] = ligne("Gurbix", "Gurbix 500 1V", 600);
        (*table)[2] = ligne("Gurbix", "Gurbix 450 1V", 440);
        (*table)[3] = ligne("Gurbix", "Gurbix 500 2V", 600, 150);
        (*table)[4] = ligne("Zumerak", "Zumerak F400 400", 900);
        hote->setObjectName(QStringLiteral("frmPrincipale"));
        forme = new TfrmModeTourelle(hote.get());
        forme->setTable(table.get());
        copie = new TCopyForm(hote.get());
        copie->setDemandeNomFichier([this](const QString &, const QString &, const QString &) { return nomDemande; });
    }
    void TearDown() override
    {
        hote.reset();
        RegistreGraphes().Vide();
    }

    QTableWidget *grille() { return Controle<QTableWidget>(*forme, QStringLiteral("Adv_tourelle")); }
    QString designation(int rang)
    {
        const QTableWidgetItem *i = grille()->item(rang, 0);
        return i ? i->text() : QString();
    }
    // The export dialog from "Imprimer la sélection", driven by `pilote`.
    void exporte(std::function<void()> pilote)
    {
        PendantLeDialogue(*copie, std::move(pilote));
        QTest::mouseClick(Controle<QPushButton>(*forme, QStringLiteral("AdvGlowButton3")), Qt::LeftButton);
        // The export runs from a timer 100 ms after the dialog closes: wait
        // for that timer, however loaded the machine.
        QTest::qWait(150);
        auto *minuterie = copie->findChild<QTimer *>(QStringLiteral("Timer1"));
        QTRY_VERIFY_WITH_TIMEOUT(!minuterie || !minuterie->isActive(), 10000);
        QApplication::processEvents();
    }
    void choisit(int choix)
    {
        auto *b = Controle<QRadioButton>(*copie, QStringLiteral("RadioGroup1_%1").arg(choix));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void ok() { QTest::mouseClick(Controle<QPushButton>(*copie, QStringLiteral("BitBtn1")), Qt::LeftButton); }
};

TEST_F(ModeTourelle, RechercheParFamilleEtCourbe)
{
    // The column page's selection is never touched.
    VentilateursSelectionnes[1].FDesignation = QStringLiteral("choix de la page colonne");
    forme->resize(1100, 700);
    forme->show();
    QApplication::processEvents();
    EXPECT_EQ(forme->windowTitle(), QStringLiteral("Tromalyxe : Mode Ventilateur"));
    EXPECT_EQ(Controle<QLabel>(*forme, QStringLiteral("lb_pdc_"))->text(), QStringLiteral("80"));
    EXPECT_TRUE(Controle<QLabel>(*forme, QStringLiteral("lbInfosWistorelag"))->text().isEmpty());
    EXPECT_NE(forme->Tourelle(), nullptr);
    // A roof fan has no ducted discharge.
    EXPECT_FALSE(Controle<QCheckBox>(*forme, QStringLiteral("cbRefoulement"))->isEnabled());

    // A letter in the flow stays as typed, refused: the search names the field.
    Tape(*forme, QStringLiteral("ed_deb_tourelle"), QStringLiteral("12a000"));
    EXPECT_EQ(Controle<QLineEdit>(*forme, QStringLiteral("ed_deb_tourelle"))->text(), QStringLiteral("12a000"));
    Tape(*forme, QStringLiteral("edPdcReseau"), QStringLiteral("220"));
    EXPECT_EQ(Controle<QLabel>(*forme, QStringLiteral("lb_pdc_"))->text(), QStringLiteral("300"));
    QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("edPdcReseau")), Qt::Key_Return);
    EXPECT_TRUE(designation(0).isEmpty());
    auto *note = forme->findChild<QLabel *>(QStringLiteral("noteSaisie"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("« Débit Max au Ventilo »"))) << note->text().toStdString();
    Tape(*forme, QStringLiteral("ed_deb_tourelle"), QStringLiteral("12000"));
    QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("edPdcReseau")), Qt::Key_Return);
    // 600 - 144 and 440 - 144 at 12000 m3/h against 300 Pa; the two-speed one stays out.
    EXPECT_EQ(forme->nb_tourelle_ok, 1);
    EXPECT_EQ(designation(0), QStringLiteral("Gurbix 500 1V"));
    EXPECT_EQ(grille()->item(0, 1)->text(), QStringLiteral("456"));
    for (int c : {1, 2}) // the pressures read right-aligned
        EXPECT_EQ(Qt::Alignment(grille()->item(0, c)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter) << c;
    EXPECT_TRUE(designation(1).isEmpty());
    EXPECT_EQ(grille()->rowCount(), 8);
    EXPECT_TRUE(Controle<QWidget>(*forme, QStringLiteral("PaintBox4"))->isVisible());
    EXPECT_EQ(forme->Tourelle()->Debit, 12000u);
    EXPECT_EQ(forme->Tourelle()->PDCSup, 80u);
    EXPECT_EQ(VentilateursSelectionnes[1].FDesignation, QStringLiteral("choix de la page colonne"));
    Capture(*forme, QStringLiteral("mode_ventilateur"));

    // A key typed clears the results; the two-speed box searches again.
    QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("ed_P_tourelle")), Qt::Key_Backspace);
    EXPECT_TRUE(designation(0).isEmpty());
    EXPECT_FALSE(Controle<QWidget>(*forme, QStringLiteral("PaintBox4"))->isVisible());
    Tape(*forme, QStringLiteral("ed_P_tourelle"), QStringLiteral("80"));
    QTest::mouseClick(Controle<QCheckBox>(*forme, QStringLiteral("cb2Vitesses")), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(designation(0), QStringLiteral("Gurbix 500 2V"));

    // Another family: the box fans, with their discharge.
    auto *famille = Controle<QComboBox>(*forme, QStringLiteral("cbVentiloExtraction"));
    famille->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(Controle<QCheckBox>(*forme, QStringLiteral("cbRefoulement"))->isEnabled());
    EXPECT_TRUE(designation(0).isEmpty()); // no two-speed box fan
    QTest::mouseClick(Controle<QCheckBox>(*forme, QStringLiteral("cb2Vitesses")), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(designation(0), QStringLiteral("Zumerak F400 400"));
    // Supply air: the Zud family, none in this table.
    QTest::mouseClick(Controle<QRadioButton>(*forme, QStringLiteral("rbSoufflage")), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(famille->isEnabled());
    EXPECT_TRUE(designation(0).isEmpty());
    EXPECT_EQ(forme->nb_tourelle_ok, 0);

    QTest::mouseClick(Controle<QPushButton>(*forme, QStringLiteral("AdvGlowButton2")), Qt::LeftButton);
    EXPECT_FALSE(forme->isVisible());
    EXPECT_EQ(forme->Tourelle(), nullptr);
    EXPECT_EQ(RegistreGraphes().Count(), 0);
}

// The fan list from the keyboard. Tab and Shift+Tab leave it along the
// window's tab order, its row as it was. A click on a fan only shows its
// chart: the arrows show the chart of the fan they reach, the one a click on
// that row shows.
TEST_F(ModeTourelle, ListeDesVentilateursAuClavier)
{
    forme->resize(1100, 700);
    forme->show();
    QApplication::processEvents();
    // 12000 m3/h against 80 Pa: both one-speed Gurbix.
    Tape(*forme, QStringLiteral("ed_deb_tourelle"), QStringLiteral("12000"));
    QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("ed_deb_tourelle")), Qt::Key_Return);
    ASSERT_EQ(designation(0), QStringLiteral("Gurbix 500 1V"));
    ASSERT_EQ(designation(1), QStringLiteral("Gurbix 450 1V"));
    QTableWidget *g = grille();
    auto *courbe = Controle<QWidget>(*forme, QStringLiteral("PaintBox4"));
    const auto clicLigne = [&](int l) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(l, 0)).center());
        QApplication::processEvents();
    };
    clicLigne(0);
    const QImage premier = courbe->grab().toImage();

    EXPECT_EQ(ClavierListe::Sortie(*g), "");
    g->setFocus(Qt::TabFocusReason);
    ClavierListe::Touche(Qt::Key_Down);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(forme->Lig_adv_tourelle, 2);
    EXPECT_TRUE(courbe->isVisible());
    const QImage auClavier = courbe->grab().toImage();
    EXPECT_FALSE(auClavier == premier) << "the chart of the first fan stays";
    clicLigne(0);
    clicLigne(1);
    EXPECT_TRUE(auClavier == courbe->grab().toImage()) << "not the chart a click on the row shows";
}

// The note beside a number field covers no other field, button or row of
// the fan mode (a box fan's family: its discharge can be typed), at the main
// window's own size and at a large one.
TEST_F(ModeTourelle, NotesDesChampsNeCouvrentRien)
{
    forme->show();
    Controle<QComboBox>(*forme, QStringLiteral("cbVentiloExtraction"))->setCurrentIndex(1);
    for (const QSize taille : {QSize(1008, 729), QSize(1600, 1000)}) {
        forme->resize(taille);
        QApplication::processEvents();
        const std::string ou = std::to_string(taille.width()) + "x" + std::to_string(taille.height());
        EXPECT_EQ(NotesSaisie::VerifieNotes(forme, "mode ventilateur " + ou), 4) << ou;
    }
}

// Every number field typed key by key and pasted: taken exactly as typed, or
// left as typed, marked, with its note. A field left without a value stops the
// search the user asks for, said under it; another choice's search says
// nothing.
TEST_F(ModeTourelle, ChaqueChampNumeriqueAuClavier)
{
    forme->resize(1100, 700);
    forme->show();
    // The active window, so leaving a field is a focus change.
    forme->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forme));
    // A box fan's family: its discharge can be typed.
    Controle<QComboBox>(*forme, QStringLiteral("cbVentiloExtraction"))->setCurrentIndex(1);
    QApplication::processEvents();
    for (const char *nom : {"ed_deb_tourelle", "edPdcReseau", "ed_P_tourelle", "edRefoulement"}) {
        auto *champ = Controle<QLineEdit>(*forme, QLatin1String(nom));
        ASSERT_TRUE(champ->isEnabled()) << nom;
        VerifieChampEcran(ChampEcran(champ), PlageModeTourelle(QLatin1String(nom)), champ->text(), {});
    }

    const auto note = [this] { return forme->findChild<QLabel *>(QStringLiteral("noteSaisie")); };
    Controle<QComboBox>(*forme, QStringLiteral("cbVentiloExtraction"))->setCurrentIndex(0);
    Tape(*forme, QStringLiteral("ed_deb_tourelle"), QStringLiteral("12000"));
    Tape(*forme, QStringLiteral("ed_P_tourelle"), QString());
    // Leaving the emptied field says so under it; then another choice runs
    // no search and says nothing more.
    Controle<QCheckBox>(*forme, QStringLiteral("cb2Vitesses"))->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(note()->isVisible());
    note()->hide();
    QTest::mouseClick(Controle<QCheckBox>(*forme, QStringLiteral("cb2Vitesses")), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(designation(0).isEmpty());
    EXPECT_FALSE(note()->isVisible());
    // Asked for: the note names the field.
    QTest::mouseClick(Controle<QCheckBox>(*forme, QStringLiteral("cb2Vitesses")), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(Controle<QPushButton>(*forme, QStringLiteral("AdvGlowButton1")), Qt::LeftButton);
    EXPECT_TRUE(designation(0).isEmpty());
    EXPECT_TRUE(note()->isVisible());
    EXPECT_TRUE(note()->text().contains(QStringLiteral("« Pdc Supp » est vide"))) << note()->text().toStdString();
    EXPECT_TRUE(Controle<QLineEdit>(*forme, QStringLiteral("ed_P_tourelle"))->hasFocus());
    Tape(*forme, QStringLiteral("ed_P_tourelle"), QStringLiteral("80"));
    QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("ed_P_tourelle")), Qt::Key_Return);
    EXPECT_EQ(designation(0), QStringLiteral("Gurbix 500 1V"));
    Capture(*forme, QStringLiteral("mode_ventilateur_note"));
}

// On the shipped fan table every extraction family, the adjustable
// Wistorelag ones included, lists fans for a common duty and charts the first.
TEST_F(ModeTourelle, TableLivreeChaqueFamille)
{
    QString avertissement;
    ASSERT_TRUE(ChargementDonneesVentilo(TestSupport::sourcePath(QStringLiteral("Donnees/ventilateur desenfumage.csv")),
                                         *table, avertissement));
    forme->resize(1100, 700);
    forme->show();
    QApplication::processEvents();
    Tape(*forme, QStringLiteral("ed_deb_tourelle"), QStringLiteral("10000"));
    Tape(*forme, QStringLiteral("edPdcReseau"), QStringLiteral("150"));
    auto *familles = Controle<QComboBox>(*forme, QStringLiteral("cbVentiloExtraction"));
    for (int item = 0; item < familles->count(); ++item) {
        familles->setCurrentIndex(item);
        QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("edPdcReseau")), Qt::Key_Return);
        EXPECT_GE(forme->nb_tourelle_ok, 1) << familles->itemText(item).toStdString();
        EXPECT_FALSE(designation(0).isEmpty()) << familles->itemText(item).toStdString();
        EXPECT_TRUE(Controle<QWidget>(*forme, QStringLiteral("PaintBox4"))->isVisible());
    }
    Capture(*forme, QStringLiteral("mode_ventilateur_wistorelag"));
}

// "Imprimer la sélection": the chart of the fan mode is the only one, so the
// list is disabled on its line; copied, saved as a bitmap and as a PDF.
TEST_F(ModeTourelle, ExportDeLaCourbe)
{
    forme->resize(1100, 700);
    forme->show();
    Tape(*forme, QStringLiteral("ed_deb_tourelle"), QStringLiteral("12000"));
    QTest::keyClick(Controle<QLineEdit>(*forme, QStringLiteral("ed_deb_tourelle")), Qt::Key_Return);
    ASSERT_EQ(designation(0), QStringLiteral("Gurbix 500 1V"));
    ASSERT_EQ(RegistreGraphes().Count(), 1);

    QGuiApplication::clipboard()->clear();
    exporte([this] {
        auto *liste = Controle<QComboBox>(*copie, QStringLiteral("ComboBox1"));
        EXPECT_FALSE(liste->isEnabled());
        EXPECT_EQ(liste->count(), 1);
        EXPECT_TRUE(liste->currentText().startsWith(QStringLiteral("• -- {")));
        EXPECT_TRUE(liste->currentText().endsWith(QStringLiteral(" STR")));
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(Controle<QRadioButton>(*copie, QStringLiteral("RadioGroup1_%1").arg(i))->isEnabled()) << i;
        Capture(*copie, QStringLiteral("copie_courbe"));
        choisit(0);
        ok();
    });
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    ASSERT_FALSE(messages.textes.isEmpty());
    EXPECT_EQ(messages.textes.last(), QStringLiteral("Courbe copiée dans le presse-papier"));

    nomDemande = dossier.filePath(QStringLiteral("courbe"));
    exporte([this] {
        choisit(3);
        ok();
    });
    const QImage image(dossier.filePath(QStringLiteral("courbe.bmp")));
    EXPECT_EQ(image.size(), Controle<QWidget>(*forme, QStringLiteral("PaintBox4"))->size());
    EXPECT_TRUE(messages.textes.last().contains(QStringLiteral("courbe.bmp")));

    exporte([this] {
        choisit(5);
        ok();
    });
    QFile pdf(dossier.filePath(QStringLiteral("courbe.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // The prints, on a printer writing a PDF.
    copie->Imprimante().setOutputFormat(QPrinter::PdfFormat);
    copie->Imprimante().setOutputFileName(dossier.filePath(QStringLiteral("impression.pdf")));
    exporte([this] {
        choisit(2);
        ok();
    });
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("impression.pdf"))));
    EXPECT_EQ(messages.textes.last(), QStringLiteral("Courbe envoyée à l'imprimante."));

    // An empty name exports nothing; a failed save is told.
    const int avant = static_cast<int>(messages.textes.size());
    nomDemande.clear();
    exporte([this] {
        choisit(4);
        ok();
    });
    EXPECT_EQ(messages.textes.size(), avant);
    nomDemande = dossier.filePath(QStringLiteral("absent/courbe"));
    exporte([this] {
        choisit(3);
        ok();
    });
    ASSERT_GT(messages.textes.size(), avant);
    EXPECT_EQ(messages.textes.last(),
              QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : le dossier « %2 » n'existe pas.")
                  .arg(dossier.filePath(QStringLiteral("absent/courbe.bmp")), dossier.filePath(QStringLiteral("absent"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("absent/courbe.bmp"))));
}

// A canvas chart cannot be redrawn: its line is marked " CVM", the
// high-resolution print and the vector files are off, and a choice of them
// moves. With several charts the list offers the others, and the export
// follows the line shown.
TEST_F(ModeTourelle, ListeDesCourbesEtCourbesCanvas)
{
    TGrapheExportable canvas;
    canvas.type = QStringLiteral("Copie");
    canvas.taille = QSize(300, 200);
    canvas.image = [] {
        QImage i(300, 200, QImage::Format_RGB32);
        i.fill(Qt::green);
        return i;
    };
    RegistreGraphes().Enregistre(canvas);
    PendantLeDialogue(*copie, [this] {
        auto *liste = Controle<QComboBox>(*copie, QStringLiteral("ComboBox1"));
        EXPECT_FALSE(liste->isEnabled());
        EXPECT_EQ(liste->currentText(), QStringLiteral("   -- {Copie} 300x200 CVM"));
        for (int i : {2, 4, 5, 6})
            EXPECT_FALSE(Controle<QRadioButton>(*copie, QStringLiteral("RadioGroup1_%1").arg(i))->isEnabled()) << i;
        copie->reject();
    });
    copie->findChild<QRadioButton *>(QStringLiteral("RadioGroup1_5"))->setChecked(true);
    AfficherCopyForm(forme);
    EXPECT_EQ(copie->Choix(), 3);
    copie->findChild<QRadioButton *>(QStringLiteral("RadioGroup1_2"))->setChecked(true);
    copie->ActiverChoixExportCourbe(0);
    EXPECT_EQ(copie->Choix(), 1);

    // Three charts: the list holds the two after the chart in use.
    TGrapheExportable vectoriel = canvas;
    vectoriel.type = QStringLiteral("Pression");
    vectoriel.proprietaire = QStringLiteral("frmModeTourelle");
    vectoriel.dessine = [](QPainter &p, const QRect &r) { p.fillRect(r, Qt::blue); };
    RegistreGraphes().Enregistre(vectoriel);
    RegistreGraphes().Enregistre(canvas);
    nomDemande = dossier.filePath(QStringLiteral("choisie"));
    PendantLeDialogue(*copie, [this] {
        auto *liste = Controle<QComboBox>(*copie, QStringLiteral("ComboBox1"));
        EXPECT_TRUE(liste->isEnabled());
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->itemText(0), QStringLiteral("• 1 {Pression} 300x200"));
        EXPECT_EQ(liste->itemText(1), QStringLiteral("   2 {Copie} 300x200 CVM"));
        ChoisitDansListe(liste, 0);
        choisit(3);
        ok();
    });
    AfficherCopyForm(forme);
    QTest::qWait(250);
    EXPECT_EQ(QImage(dossier.filePath(QStringLiteral("choisie.bmp"))).pixelColor(5, 5), QColor(Qt::blue));
}

TEST(AvertissementDebits, TextesEtFermeture)
{
    TfrmPBTourelle avertissement;
    EXPECT_EQ(avertissement.windowTitle(), QStringLiteral("Attention !"));
    EXPECT_TRUE(Controle<QLabel>(avertissement, QStringLiteral("Label1"))->text().startsWith(QStringLiteral("Certain des débits")));
    EXPECT_TRUE(Controle<QLabel>(avertissement, QStringLiteral("Label2"))->text().contains(QStringLiteral("perte de charge")));
    EXPECT_FALSE(Controle<QLabel>(avertissement, QStringLiteral("Image1"))->pixmap().isNull());
    PendantLeDialogue(avertissement, [&] {
        Capture(avertissement, QStringLiteral("avertissement_debits"));
        QTest::mouseClick(Controle<QPushButton>(avertissement, QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    EXPECT_EQ(avertissement.exec(), QDialog::Accepted);
    PendantLeDialogue(avertissement, [&] { QTest::keyClick(&avertissement, Qt::Key_Escape); });
    EXPECT_EQ(avertissement.exec(), QDialog::Accepted);
}

// The start-up step: a study on the command line shows the project page at
// the first display; without a file or without a project page, the start
// page stays.
TEST(AvertissementDebits, EtapeDeDemarrage)
{
    QTemporaryDir dossier;
    struct Cas {
        const char *fichier;
        bool pageProjet;
        uint8_t page;
    } const cas[] = {{"Etude.etx", true, 1}, {"", true, 0}, {"Etude.etx", false, 0}};
    for (const Cas &c : cas) {
        TfrmPrincipale principale(QStringList{});
        new Tfrm_menu(principale, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        int affichages = 0;
        auto *projet = new QWidget;
        if (c.pageProjet)
            principale.enregistrePage(TfrmPrincipale::kPageGestion, {projet, [&] { ++affichages; }, {}});
        else
            delete projet;
        FichierEtudeLigneDeCommande = QLatin1String(c.fichier);
        OuvreEtudeDeLaLigneDeCommande();
        EXPECT_EQ(principale.FPage, c.page) << c.fichier << " " << c.pageProjet;
        EXPECT_EQ(principale.PremierLancement, c.page == 1);
        principale.show();
        QApplication::processEvents();
        EXPECT_EQ(principale.hote(TfrmPrincipale::kPageGestion)->isVisible(), c.page == 1);
        EXPECT_EQ(affichages > 0, c.page == 1);
    }
    FichierEtudeLigneDeCommande.clear();
}

} // namespace
