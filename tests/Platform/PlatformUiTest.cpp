// Message boxes, busy cursor, rich-text grid and PDF writing.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "Platform/Core/Dossiers.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/DialogueEnregistrement.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/LabelCliquable.h"
#include "Platform/Ui/Impression.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "Platform/Ui/ImpressionGrille.h"
#include "Platform/Ui/TraductionsQt.h"
#include "common/DialogueModal.h"
#include "common/FenetresEcran.h"
#include "common/PapierPdf.h"
#include "common/PiloteEnregistrement.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Answers the next message box by the button of that text; records the
// texts of its buttons.
void repondra(const QString &bouton, QStringList &boutons)
{
    QTimer::singleShot(0, [bouton, &boutons] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        for (QAbstractButton *b : boite->buttons())
            boutons << b->text();
        for (QAbstractButton *b : boite->buttons())
            if (b->text() == bouton) {
                b->click();
                return;
            }
        boite->reject();
    });
}

// Opens the print preview of a one-page document of that title (drawn by
// `dessin` on the page layout given, when given) and, once it is the modal
// window, hands it to pendant, then closes it. False when the preview never
// showed.
bool SurApercu(const QString &titre, const std::function<void(QPrintPreviewDialog &)> &pendant,
               const Platform::DessinPages &dessin = {}, const QPageLayout &miseEnPage = QPageLayout())
{
    bool vu = false;
    QTimer attente;
    attente.setInterval(10);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        auto *apercu = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!apercu)
            return;
        attente.stop();
        vu = true;
        pendant(*apercu);
        apercu->close();
    });
    attente.start();
    Platform::apercuAvantImpression(
        nullptr, titre,
        dessin ? dessin : [](QPagedPaintDevice &appareil) { QPainter(&appareil).drawText(100, 100, QStringLiteral("VH1")); },
        miseEnPage);
    return vu;
}

TEST(PlatformUiMessages, BoutonsFrancaisEtReponses)
{
    const auto ancien = Platform::setMessageHandler(&Platform::afficherBoiteDeMessage);
    struct Cas { Platform::MessageKind kind; const char *clic; Platform::Answer reponse; QStringList boutons; };
    const Cas cas[] = {
        {Platform::MessageKind::Error, "OK", Platform::Answer::Ok, {"OK"}},
        {Platform::MessageKind::Information, "OK", Platform::Answer::Ok, {"OK"}},
        {Platform::MessageKind::Question, "Non", Platform::Answer::No, {"Oui", "Non", "Annuler"}},
        {Platform::MessageKind::Question, "Annuler", Platform::Answer::Cancel, {"Oui", "Non", "Annuler"}},
        {Platform::MessageKind::QuestionOuiNon, "Oui", Platform::Answer::Yes, {"Oui", "Non"}},
        {Platform::MessageKind::QuestionOuiNon, "(fermée)", Platform::Answer::No, {"Oui", "Non"}},
    };
    for (const Cas &c : cas) {
        QStringList boutons;
        repondra(QString::fromUtf8(c.clic), boutons);
        EXPECT_EQ(Platform::afficherBoiteDeMessage(c.kind, "Titre", "Texte"), c.reponse) << c.clic;
        boutons.sort();
        QStringList attendus = c.boutons;
        attendus.sort();
        EXPECT_EQ(boutons, attendus);
    }
    QStringList boutons;
    repondra("Oui", boutons);
    EXPECT_EQ(Platform::poserQuestionOuiNon("Titre", "Voulez-vous ?"), Platform::Answer::Yes);
    Platform::setMessageHandler(ancien);
}

TEST(PlatformUiCurseur, RetablitLeCurseurMemeSurException)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        Platform::CurseurAttente attente;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        Platform::CurseurAttente attente;
        throw std::runtime_error("échec");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(PlatformUiGrille, CellulesEtTexteRiche)
{
    Platform::Grille grille;
    EXPECT_EQ(grille.cellule(3, 2), "");
    grille.setCellule(3, 2, "x");
    EXPECT_EQ(grille.columnCount(), 4);
    EXPECT_EQ(grille.rowCount(), 3);
    EXPECT_EQ(grille.cellule(3, 2), "x");
    grille.setCellule(3, 2, "y");
    EXPECT_EQ(grille.cellule(3, 2), "y");
    grille.setCellule(-1, 0, "rien");
    EXPECT_EQ(grille.columnCount(), 4);

    grille.setCellule(0, 0, "simple");
    grille.setCellule(1, 0, "<b>Débit</b><br>m<sup>3</sup>/h");
    auto *delegue = qobject_cast<Platform::DelegueTexteRiche *>(grille.itemDelegate());
    ASSERT_NE(delegue, nullptr);
    QStyleOptionViewItem option;
    option.font = grille.font();
    const QSize simple = delegue->sizeHint(option, grille.model()->index(0, 0));
    const QSize riche = delegue->sizeHint(option, grille.model()->index(0, 1));
    EXPECT_GT(riche.height(), simple.height()); // two lines
    grille.resize(400, 200);
    EXPECT_FALSE(grille.grab().isNull()); // paints without failing
}

// Rows laid on pages: as many as fit, the first page lowered by its title,
// a row taller than a page alone on its page, none lost or repeated.
TEST(PlatformUiImpression, LignesReparties)
{
    using Pages = std::vector<std::vector<int>>;
    struct Cas {
        const char *nom;
        std::vector<double> hauteurs;
        double titre;
        Pages attendu;
    };
    const Cas cas[] = {
        {"no row", {}, 10, {}},
        {"all on one page", {30, 30, 30}, 10, {{0, 1, 2}}},
        {"the title pushes the last row over", {30, 30, 30}, 20, {{0, 1}, {2}}},
        {"exact fit", {50, 50}, 0, {{0, 1}}},
        {"a row taller than a page", {30, 150, 30}, 0, {{0}, {1}, {2}}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Platform::repartirLignes(c.hauteurs, 100, c.titre), c.attendu) << c.nom;
}

TEST(PlatformUiImpression, PdfEcritOuRefuse)
{
    QTemporaryDir dir;
    const auto page = [](QPagedPaintDevice &device) {
        QPainter p(&device);
        p.drawText(100, 100, QString::fromUtf8("Fiche technique é"));
        device.newPage();
        p.drawText(100, 100, "Page 2");
    };
    const QString chemin = dir.filePath("fiche.pdf");
    QString erreur;
    ASSERT_TRUE(Platform::ecrirePdf(chemin, "Fiche", page, &erreur)) << erreur.toStdString();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_FALSE(Platform::ecrirePdf(dir.filePath("absent/fiche.pdf"), "Fiche", page, &erreur));
    EXPECT_EQ(erreur, QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : le dossier « %2 » n'existe pas.")
                          .arg(dir.filePath("absent/fiche.pdf"), dir.filePath("absent")));
}

// A grid printed draws its rows and nothing else: the texts stay texts (sharp
// at any resolution, no picture of the screen), every row whatever is
// scrolled or selected, and never a widget laid over the grid on screen.
TEST(PlatformUiImpression, LignesDeGrilleImprimeesSansCeQuiLesCouvre)
{
    Platform::Grille grille;
    grille.setColumnCount(2);
    grille.setRowCount(4);
    for (int r = 0; r < 4; ++r) {
        grille.setItem(r, 0, new QTableWidgetItem(QStringLiteral("<b>Etage %1</b><br>LxP = 600 x 400").arg(r)));
        grille.setItem(r, 1, new QTableWidgetItem(QStringLiteral("Débit nominal = %1 m3/h").arg(5000 + r)));
        grille.setRowHeight(r, 80);
    }
    grille.setColumnWidth(0, 150);
    grille.setColumnWidth(1, 180);
    grille.resize(340, 200);
    auto *panneau = new QPushButton(QStringLiteral("Panneau posé dessus"), grille.viewport());
    panneau->setGeometry(10, 10, 300, 120);
    grille.show();
    grille.selectRow(1);
    grille.verticalScrollBar()->setValue(1);
    QApplication::processEvents();

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("grille.pdf"));
    std::vector<std::vector<int>> pages;
    ASSERT_TRUE(Platform::ecrirePdf(chemin, QStringLiteral("Grille"), [&](QPagedPaintDevice &appareil) {
        pages = Platform::dessinerLignesGrille(appareil, grille, {QStringLiteral("VH1 (le 14/03/2026)")}, 2);
    }));
    ASSERT_EQ(pages, (std::vector<std::vector<int>>{{0, 1, 2, 3}}));
    QString attendu = QStringLiteral("VH1 (le 14/03/2026)");
    for (int r = 0; r < 4; ++r)
        attendu += QStringLiteral(" Etage %1 LxP = 600 x 400 Débit nominal = %2 m3/h").arg(r).arg(5000 + r);
    EXPECT_EQ(TestSupport::texteDuPdf(chemin), attendu + QStringLiteral(" Page 1 / 1"));
    QFile pdf(chemin);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_FALSE(pdf.readAll().contains("/Subtype /Image"));
    // The screen is left as it was.
    EXPECT_EQ(grille.verticalScrollBar()->value(), 1);
    EXPECT_TRUE(grille.item(1, 0)->isSelected());
    EXPECT_TRUE(panneau->isVisible());
}

// The file name a save dialog proposes for a document's title: a date's
// slashes and the other characters no file name holds become '-', never
// folders; the dialog opens in the folder the program names when it exists,
// else in the documents folder.
TEST(PlatformUiEnregistrement, NomEtDossierProposes)
{
    struct Cas {
        const char *titre;
        const char *nom;
    };
    const Cas cas[] = {
        {"VH1 (le 14/03/2026)", "VH1 (le 14-03-2026)"},
        {"Etude Tromalyxe : Tour A\\B (le 14/03/2026)", "Etude Tromalyxe - Tour A-B (le 14-03-2026)"},
        {"a*b?c\"d<e>f|g", "a-b-c-d-e-f-g"},
        {" ..Résidence « Les Tilleuls ». ", "Résidence « Les Tilleuls »"},
        {"ligne\tcoupée", "ligne-coupée"},
        {"", "document"},
        {"///", "---"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Platform::nomFichierDepuisTitre(QString::fromUtf8(c.titre)), QString::fromUtf8(c.nom)) << c.titre;

    QTemporaryDir etude;
    QString nomme;
    Platform::definirDossierEnregistrement([&nomme] { return nomme; });
    const struct {
        const char *cas;
        QString dossier;
        QString attendu;
    } dossiers[] = {
        {"the study's folder", etude.path(), etude.path() + QLatin1Char('/')},
        {"none named", QString(), Platform::dossierDocuments()},
        {"a folder of another machine", QStringLiteral("C:\\Users\\etudes\\Documents\\"), Platform::dossierDocuments()},
    };
    for (const auto &d : dossiers) {
        nomme = d.dossier;
        EXPECT_EQ(Platform::dossierEnregistrement(), d.attendu) << d.cas;
        EXPECT_EQ(Platform::cheminEnregistrementPropose(QStringLiteral("VH1 (le 14/03/2026)"), QStringLiteral(".pdf")),
                  d.attendu + QStringLiteral("VH1 (le 14-03-2026).pdf"))
            << d.cas;
    }
    Platform::definirDossierEnregistrement({});
    EXPECT_EQ(Platform::dossierEnregistrement(), Platform::dossierDocuments());
}

// The preview names its files after the title, never after folders its
// date's slashes would make: « Enregistrer en PDF » proposes the title in the
// study's folder, and so does the print dialog of a machine without printer
// (the print job bears the same name).
TEST(PlatformUiEnregistrement, ApercuNommeSesFichiersDApresLeTitre)
{
    QTemporaryDir etude;
    Platform::definirDossierEnregistrement([&etude] { return etude.path(); });
    const QString attendu = etude.path() + QStringLiteral("/VH1 (le 14-03-2026).pdf");
    QString propose, document, sortie;
    bool pdf = false;
    const Platform::DemandeFichierPdf precedente =
        Platform::definirDemandeFichierPdf([&propose](QWidget *, const QString &chemin) {
            propose = chemin;
            return QString();   // cancelled: nothing written
        });
    EXPECT_TRUE(SurApercu(QStringLiteral("VH1 (le 14/03/2026)"), [&](QPrintPreviewDialog &apercu) {
        document = apercu.printer()->docName();
        pdf = apercu.printer()->outputFormat() == QPrinter::PdfFormat;
        sortie = apercu.printer()->outputFileName();
        apercu.findChild<QAction *>(QStringLiteral("actEnregistrerPdf"))->trigger();
    }));
    Platform::definirDemandeFichierPdf(precedente);
    Platform::definirDossierEnregistrement({});
    EXPECT_EQ(propose, attendu);
    EXPECT_EQ(document, QStringLiteral("VH1 (le 14-03-2026)"));
    if (pdf) {
        EXPECT_EQ(sortie, attendu);
    }
    EXPECT_FALSE(QFile::exists(attendu));
}

// The print preview opens wide enough that its tool bar shows whole, its
// last command « Enregistrer en PDF » with it, and within the screen: on a
// screen of the main window's own size (1008 x 729) and on larger ones. Each
// screen is a new run of this program on the offscreen platform set to that
// screen (PlatformUiApercuEcran below).
TEST(PlatformUiImpression, ApercuMontreSaBarreEntiere)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1280, 1024), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("PlatformUiApercuEcran.*"));
}

// Run by the test above, on a screen of the size it names.
TEST(PlatformUiApercuEcran, BarreEntiereDansLEcran)
{
    const QString taille = FenetresEcran::EcranDemande();
    if (taille.isEmpty())
        GTEST_SKIP() << "run by PlatformUiImpression.ApercuMontreSaBarreEntiere";
    const QScreen *ecran = QGuiApplication::primaryScreen();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(ecran->geometry().width()).arg(ecran->geometry().height()), taille);
    EXPECT_TRUE(SurApercu(QStringLiteral("VH1"), [&](QPrintPreviewDialog &apercu) {
        FenetresEcran::VerifieDansEcran(apercu, "print preview");
        auto *barre = apercu.findChild<QToolBar *>();
        ASSERT_NE(barre, nullptr);
        // No command left to the overflow button: each shows in the bar.
        for (QWidget *w : barre->findChildren<QWidget *>(QStringLiteral("qt_toolbar_ext_button")))
            EXPECT_FALSE(w->isVisible());
        QAction *pdf = apercu.findChild<QAction *>(QStringLiteral("actEnregistrerPdf"));
        ASSERT_NE(pdf, nullptr);
        for (QAction *action : barre->actions()) {
            if (action->isSeparator())
                continue;
            QWidget *w = barre->widgetForAction(action);
            ASSERT_NE(w, nullptr) << action->text().toStdString();
            EXPECT_TRUE(w->isVisible()) << action->text().toStdString();
            EXPECT_TRUE(barre->rect().contains(w->geometry())) << action->text().toStdString();
        }
        EXPECT_TRUE(barre->widgetForAction(pdf) && barre->widgetForAction(pdf)->isVisible());
    }));
}

// The failures one check of a window records, by their messages.
std::vector<std::string> Fautes(const std::function<void()> &verification)
{
    ::testing::TestPartResultArray resultats;
    {
        ::testing::ScopedFakeTestPartResultReporter rapporteur(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultats);
        verification();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < resultats.size(); ++i)
        messages.push_back(resultats.GetTestPartResult(i).message());
    return messages;
}

bool Contient(const std::vector<std::string> &fautes, const std::string &texte)
{
    return std::any_of(fautes.begin(), fautes.end(), [&](const std::string &f) { return f.find(texte) != std::string::npos; });
}

// The driver of a modal dialog: a driver slower than the guard is never
// interrupted, what it leaves open is closed when it returns, and a dialog
// that opens after its driver has run is closed by the guard.
TEST(DialogueModalPilote, LeGardeNInterromptJamaisLePilote)
{
    QDialog d;
    bool ouvertPendantLaPilote = true;
    const int resultat = DialogueModal::Pilote(d, [&] { return d.exec(); }, [&] {
        QElapsedTimer duree;
        duree.start();
        while (duree.elapsed() < 60) {
            QApplication::processEvents();
            ouvertPendantLaPilote = ouvertPendantLaPilote && d.isVisible();
        }
    }, 5);
    EXPECT_TRUE(ouvertPendantLaPilote);
    EXPECT_EQ(resultat, DialogueModal::kFermeParLeTest);

    const int ferme = DialogueModal::Pilote(d, [&] { return d.exec(); }, [&] { d.accept(); }, 5);
    EXPECT_EQ(ferme, QDialog::Accepted);

    // The driver runs before the dialog opens: the guard closes it.
    const int tardif = DialogueModal::Pilote(d, [&] {
        QApplication::processEvents();
        return d.exec();
    }, [] {}, 5);
    EXPECT_EQ(tardif, DialogueModal::kFermeParLeTest);
}

// The check of the windows on small screens: a window whole within the work
// area, its buttons whole, passes, a button lying beyond a scroll area's view
// too (its scroll bars reach it); a button cut by what holds it, a scroll
// area whose view is cut, a button larger than the view it scrolls in, and
// a frame past the work area's edge each fail, naming what is out of reach.
TEST(FenetresEcranVerification, CadreEtBoutonsAPortee)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget fenetre;
    fenetre.setObjectName(QStringLiteral("fenetre"));
    fenetre.setGeometry(QRect(zone.topLeft() + QPoint(20, 40), QSize(400, 300)));
    auto *ok = new QPushButton(QStringLiteral("OK"), &fenetre);
    ok->setGeometry(10, 10, 80, 30);
    auto *aire = new QScrollArea(&fenetre);
    aire->setGeometry(100, 10, 150, 100);
    auto *contenu = new QWidget;
    contenu->resize(120, 400);
    auto *loin = new QPushButton(QStringLiteral("Loin"), contenu);
    loin->setGeometry(10, 350, 80, 30);
    aire->setWidget(contenu);
    fenetre.show();
    QApplication::processEvents();
    EXPECT_TRUE(Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "whole"); }).empty());

    auto *cadre = new QWidget(&fenetre);
    cadre->setGeometry(10, 150, 60, 40);
    auto *coupe = new QPushButton(QStringLiteral("Coupé"), cadre);
    coupe->setGeometry(0, 0, 80, 30);
    cadre->show();
    std::vector<std::string> fautes = Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "cut"); });
    EXPECT_EQ(fautes.size(), 1u);
    EXPECT_TRUE(Contient(fautes, "« Coupé » is cut"));
    delete coupe;
    // A clickable caption is a command too; a plain one is not.
    auto *legende = new Platform::LabelCliquable(cadre);
    legende->setText(QStringLiteral("Retour"));
    legende->setGeometry(0, 0, 80, 30);
    legende->show();
    fautes = Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "caption"); });
    EXPECT_EQ(fautes.size(), 1u);
    EXPECT_TRUE(Contient(fautes, "« Retour » is cut"));
    delete legende;
    auto *texte = new QLabel(QStringLiteral("Texte"), cadre);
    texte->setGeometry(0, 0, 80, 30);
    texte->show();
    EXPECT_TRUE(Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "plain caption"); }).empty());
    delete cadre;

    loin->setGeometry(10, 250, 80, 120);   // taller than the view
    fautes = Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "tall"); });
    EXPECT_EQ(fautes.size(), 1u);
    EXPECT_TRUE(Contient(fautes, "« Loin » (80x120) does not fit the view"));
    loin->setGeometry(10, 350, 80, 30);

    aire->setGeometry(350, 10, 150, 100);   // the view past the window's edge
    fautes = Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "view cut"); });
    EXPECT_EQ(fautes.size(), 1u);
    EXPECT_TRUE(Contient(fautes, "qt_scrollarea_viewport is cut"));
    aire->setGeometry(100, 10, 150, 100);

    fenetre.move(zone.left() + 20, zone.bottom() - 100);
    QApplication::processEvents();
    fautes = Fautes([&] { FenetresEcran::VerifieDansEcran(fenetre, "low"); });
    EXPECT_TRUE(Contient(fautes, "low: the frame")) << fautes.size();
    EXPECT_TRUE(Contient(fautes, "« Loin »") || Contient(fautes, "qt_scrollarea_viewport")) << fautes.size();
}

// The save dialog judges the name it gives: the file type's suffix is added
// to a name typed without it, or with another one, before the dialog looks
// whether the file exists, and it asks before replacing that file. Refused,
// the dialog stays open; cancelled, it gives nothing.
TEST(PlatformUiEnregistrement, LeDialogueJugeLeNomFinal)
{
    QTemporaryDir dossier;
    for (const char *existant : {"x.pdf", "x.txt.pdf"}) {
        QFile f(dossier.filePath(QString::fromLatin1(existant)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char *tape;
        bool remplacer;
        const char *question; // the file the question names, none when empty
        const char *choisi;   // empty when nothing is chosen
    } cas[] = {
        {"x", false, "x.pdf", ""},
        {"x", true, "x.pdf", "x.pdf"},
        {"x.pdf", true, "x.pdf", "x.pdf"},
        {"x.txt", true, "x.txt.pdf", "x.txt.pdf"},
        {"x.txt", false, "x.txt.pdf", ""},
        {"nouveau", true, "", "nouveau.pdf"},
        {"nouveau.PDF", true, "", "nouveau.PDF"},
        {"x.pd", true, "", "x.pd.pdf"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.tape << (c.remplacer ? ", replaced" : ", kept"));
        PiloteEnregistrement pilote(QString::fromLatin1(c.tape), c.remplacer);
        const QString choisi = Platform::demanderFichierAEnregistrer(
            nullptr, QStringLiteral("Enregistrer en PDF"), dossier.filePath(QStringLiteral("propose.pdf")),
            QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
        ASSERT_TRUE(pilote.vu);
        EXPECT_EQ(pilote.suffixe, QStringLiteral("pdf"));
        EXPECT_TRUE(pilote.demandeAvantDeRemplacer);
        EXPECT_EQ(choisi, *c.choisi ? dossier.filePath(QString::fromLatin1(c.choisi)) : QString());
        if (*c.question) {
            EXPECT_TRUE(pilote.question.contains(QString::fromLatin1(c.question))) << pilote.question.toStdString();
        } else {
            EXPECT_TRUE(pilote.question.isEmpty()) << pilote.question.toStdString();
        }
    }
}

// « Enregistrer en PDF » of the preview through its real dialog: « x »
// typed where x.pdf exists asks first, and refused leaves x.pdf as it was;
// a new name is written as a PDF under the name with its suffix.
TEST(PlatformUiEnregistrement, ApercuDemandeAvantDeRemplacer)
{
    QTemporaryDir etude;
    Platform::definirDossierEnregistrement([&etude] { return etude.path(); });
    const QString existant = etude.filePath(QStringLiteral("x.pdf"));
    {
        QFile f(existant);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    for (const bool nouveau : {false, true}) {
        SCOPED_TRACE(nouveau ? "a new name" : "x, refused");
        std::unique_ptr<PiloteEnregistrement> pilote;
        EXPECT_TRUE(SurApercu(QStringLiteral("VH1"), [&](QPrintPreviewDialog &apercu) {
            pilote = std::make_unique<PiloteEnregistrement>(nouveau ? QStringLiteral("nouveau") : QStringLiteral("x"),
                                                            false);
            apercu.findChild<QAction *>(QStringLiteral("actEnregistrerPdf"))->trigger();
        }));
        ASSERT_TRUE(pilote->vu);
        EXPECT_EQ(pilote->suffixe, QStringLiteral("pdf"));
        EXPECT_EQ(pilote->question.isEmpty(), nouveau) << pilote->question.toStdString();
    }
    Platform::definirDossierEnregistrement({});
    QFile f(existant);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    QFile ecrit(etude.filePath(QStringLiteral("nouveau.pdf")));
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ecrit.readAll().startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(etude.filePath(QStringLiteral("nouveau"))));
}

// The save dialog speaks French whatever the system's language, with Qt's
// texts and formats in French as the program sets them: each file's size
// and date the French way (Qt writes them the system's way, « 15 Dec »),
// its type and a folder's; every column whole at the dialog's size, its
// title too. The question before replacing a file is whole French
// sentences, each with its stop.
TEST(PlatformUiEnregistrement, DialogueEnFrancaisColonnesEntieres)
{
    QtEnFrancais francais;
    ASSERT_TRUE(francais.installe()) << "qt6-translations-l10n is in the install list";
    QTemporaryDir dossier;
    const struct {
        const char *nom;
        int octets;
        QDateTime modifie;
    } fichiers[] = {
        {"Tilleuls VH2.pdf", 2500, QDateTime(QDate(2025, 12, 15), QTime(14, 30))},
        {"x.pdf", 700, QDateTime(QDate(2026, 2, 3), QTime(9, 5))},
    };
    for (const auto &f : fichiers) {
        QFile fichier(dossier.filePath(QString::fromUtf8(f.nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(f.octets, 'x'));
        ASSERT_TRUE(fichier.flush());   // written before its date is set
        ASSERT_TRUE(fichier.setFileTime(f.modifie, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Conduits")));

    {
        Platform::DialogueEnregistrement dialogue(nullptr, QStringLiteral("Enregistrer en PDF"),
                                                  dossier.filePath(QStringLiteral("propose.pdf")),
                                                  QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
        dialogue.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
        // 800 pixels wide where the screen has the room; a narrower screen
        // keeps a tenth of its width free: 720 on this 800-pixel one.
        ASSERT_EQ(dialogue.screen()->availableGeometry().width(), 800);
        EXPECT_EQ(dialogue.width(), 720);
        // 2500 octets are 2,44 Kio.
        EXPECT_EQ(LigneDeLaListe(dialogue, QStringLiteral("Tilleuls VH2.pdf")),
                  (QStringList{"Tilleuls VH2.pdf", "2,44 Kio", "document PDF", "15/12/2025 14:30"}));
        EXPECT_EQ(LigneDeLaListe(dialogue, QStringLiteral("x.pdf")),
                  (QStringList{"x.pdf", "700 octets", "document PDF", "03/02/2026 09:05"}));
        EXPECT_EQ(LigneDeLaListe(dialogue, QStringLiteral("Conduits")).mid(0, 3),
                  (QStringList{"Conduits", "", "Dossier"}));
        auto *vue = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(vue, nullptr);
        const QAbstractItemView *liste = vue;   // its widest text, as the view measures it
        QHeaderView *entete = vue->header();
        const auto entiere = [&](int colonne) {
            return entete->sectionSize(colonne) >= std::max(liste->sizeHintForColumn(colonne), entete->sectionSizeHint(colonne));
        };
        // The columns follow their texts once the list is laid out.
        if (!QTest::qWaitFor([&] { return entiere(0) && entiere(1) && entiere(2) && entiere(3); }, 5000)) {
            for (int colonne = 0; colonne < 4; ++colonne) {
                EXPECT_TRUE(entiere(colonne))
                    << entete->model()->headerData(colonne, Qt::Horizontal).toString().toStdString() << ": "
                    << entete->sectionSize(colonne) << " px for " << liste->sizeHintForColumn(colonne) << " (title "
                    << entete->sectionSizeHint(colonne) << ")";
            }
        }
        EXPECT_LE(entete->length(), vue->viewport()->width());
    }

    PiloteEnregistrement pilote(QStringLiteral("x"), false);
    EXPECT_TRUE(Platform::demanderFichierAEnregistrer(nullptr, QStringLiteral("Enregistrer en PDF"),
                                                      dossier.filePath(QStringLiteral("propose.pdf")),
                                                      QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"))
                    .isEmpty());
    EXPECT_EQ(pilote.question, QStringLiteral("Le fichier x.pdf existe déjà.\nVoulez-vous l'écraser ?"));
}

// « Enregistrer en PDF » writes the page the preview shows: the paper, the
// orientation and the margins of the preview's printer, A4 portrait with
// 10 mm margins when the print gives no layout, and what the user turned it
// to in the preview. The page's whole paint area is inked, so the ink's edges
// are the margins.
TEST(PlatformUiEnregistrement, ApercuEnregistreLaPageQuIlMontre)
{
    const struct {
        const char *cas;
        QPageLayout miseEnPage;
        const char *action; // a button of the preview's tool bar ("English|French"), none when empty
        bool paysage;
        double marge; // mm
    } cas[] = {
        {"no layout given", QPageLayout(), "", false, 10.0},
        {"A4 landscape, 15 mm",
         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
         "", true, 15.0},
        {"no layout, turned to landscape in the preview", QPageLayout(), "Landscape|Paysage", true, 10.0},
    };
    QTemporaryDir dossier;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        const QString fichier = dossier.filePath(QStringLiteral("page.pdf"));
        QFile::remove(fichier);
        const Platform::DemandeFichierPdf precedente =
            Platform::definirDemandeFichierPdf([&fichier](QWidget *, const QString &) { return fichier; });
        const bool vu = SurApercu(
            QStringLiteral("VH1"),
            [&c](QPrintPreviewDialog &apercu) {
                if (*c.action) {
                    // Its button, by its text (French once Qt's translations
                    // are installed).
                    QAction *action = nullptr;
                    for (QAction *a : apercu.findChildren<QAction *>())
                        if (QString::fromUtf8(c.action).split(QLatin1Char('|')).contains(a->text()))
                            action = a;
                    if (action)
                        action->trigger();
                    else
                        ADD_FAILURE() << "no " << c.action << " in the preview";
                }
                apercu.findChild<QAction *>(QStringLiteral("actEnregistrerPdf"))->trigger();
            },
            [](QPagedPaintDevice &appareil) {
                QPainter(&appareil).fillRect(QRect(0, 0, appareil.width(), appareil.height()), Qt::black);
            },
            c.miseEnPage);
        Platform::definirDemandeFichierPdf(precedente);
        ASSERT_TRUE(vu);
        const std::vector<PapierPdf::PageEncre> pages = PapierPdf::EncreDesPages(fichier);
        ASSERT_EQ(pages.size(), 1u);
        const PapierPdf::PageEncre &p = pages.front();
        EXPECT_NEAR(p.largeurMm, c.paysage ? 297.0 : 210.0, 0.5);
        EXPECT_NEAR(p.hauteurMm, c.paysage ? 210.0 : 297.0, 0.5);
        ASSERT_FALSE(p.vierge);
        for (const double bord : {p.gauche, p.haut, p.droite, p.bas})
            EXPECT_NEAR(bord, c.marge, 0.5);
    }
}

// A window of a designed size larger than the screen's room opens within
// it, centred, its minimum size kept; a smaller one keeps its size.
TEST(PlatformUiFenetres, OuverteDansLEcran)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget grande;
    Platform::placerDansEcran(grande, zone.size() + QSize(400, 300));
    grande.show();
    QApplication::processEvents();
    EXPECT_TRUE(zone.contains(grande.frameGeometry())) << zone.width() << "x" << zone.height();
    EXPECT_LE(grande.height(), zone.height());

    QWidget petite;
    const QSize taille(zone.width() / 2, zone.height() / 2);
    Platform::placerDansEcran(petite, taille);
    EXPECT_EQ(petite.size(), taille);
    EXPECT_NEAR(petite.geometry().center().x(), zone.center().x(), 20);

    // Centred on the window it belongs to; near the area's edges, moved back
    // within it, on each side.
    QWidget principale;
    principale.resize(zone.width() / 3, zone.height() / 3);
    principale.show();
    const QSize dialogue(zone.width() / 4, zone.height() / 4);
    const struct {
        const char *cas;
        QPoint coin;   // of the main window
        bool centre;   // the dialog centred on it
    } places[] = {
        {"in the middle", zone.topLeft() + QPoint(zone.width() / 3, zone.height() / 3), true},
        {"past the left and top edges", zone.topLeft() - QPoint(zone.width() / 3, zone.height() / 3), false},
        {"past the right and bottom edges", zone.topLeft() + QPoint(zone.width(), zone.height()) - QPoint(40, 40), false},
    };
    for (const auto &p : places) {
        principale.move(p.coin);
        QApplication::processEvents();
        QWidget fenetre;
        Platform::placerDansEcran(fenetre, dialogue, &principale);
        fenetre.show();
        QApplication::processEvents();
        EXPECT_EQ(fenetre.size(), dialogue) << p.cas;
        EXPECT_TRUE(zone.contains(fenetre.frameGeometry())) << p.cas;
        // Before its first showing the window's frame is guessed: centred
        // within that guess.
        if (p.centre) {
            EXPECT_NEAR(fenetre.frameGeometry().center().x(), principale.frameGeometry().center().x(), 20) << p.cas;
            EXPECT_NEAR(fenetre.frameGeometry().center().y(), principale.frameGeometry().center().y(), 20) << p.cas;
        }
    }
}

// A window placed before its first showing: Qt hands its position to the
// window manager as its frame's corner, and the manager puts the frame
// there. Under a title bar of a usual size, the frame is centred in the
// work area, and a window larger than the area fills it exactly, its title
// bar on the screen.
TEST(PlatformUiFenetres, PlaceeAvantSonPremierAffichage)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    const struct {
        QSize voulue;
        QRect cadre;
    } cas[] = {
        // 416 x 340 with its frame, centred.
        {{400, 300}, {192, 230, 416, 340}},
        // Brought down to the area less its frame.
        {{1200, 900}, {0, 0, 800, 800}},
    };
    for (const auto &c : cas) {
        QWidget fenetre;
        Platform::placerDansEcran(fenetre, c.voulue);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        const QRect cadre = FenetresEcran::CadreSousDecorations(fenetre, FenetresEcran::kDecorationsUsuelles);
        EXPECT_EQ(cadre, c.cadre) << c.voulue.width() << "x" << c.voulue.height() << ": " << cadre.width() << "x"
                                  << cadre.height() << " at " << cadre.x() << "," << cadre.y();
    }
}

// A window placed once shown but before the window manager has framed it
// (the first moments of a showing, when a dialog widens to its content): Qt
// knows no frame yet and moves the window's inside. The inside leaves room
// above it for a title bar and on its left for a border, and stays within
// the area, so the frame the window manager adds is whole on the screen.
TEST(PlatformUiFenetres, PlaceeAvantDEtreEncadree)
{
    if (FenetresEcran::EcranDemande().isEmpty()) {
        FenetresEcran::LanceSurEcran(QSize(1008, 729), QStringLiteral("PlatformUiFenetres.PlaceeAvantDEtreEncadree"),
                                     false);
        return;
    }
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize voulue : {zone.size() + QSize(400, 300), zone.size() / 2}) {
        QWidget fenetre;
        fenetre.resize(200, 100);
        fenetre.show();
        QApplication::processEvents();
        ASSERT_EQ(fenetre.frameGeometry(), fenetre.geometry());
        Platform::placerDansEcran(fenetre, voulue);
        QApplication::processEvents();
        const QRect interieur = fenetre.geometry();
        EXPECT_GE(interieur.top(), zone.top() + 20) << voulue.width() << "x" << voulue.height();
        EXPECT_GE(interieur.left(), zone.left() + 1) << voulue.width() << "x" << voulue.height();
        EXPECT_TRUE(zone.contains(interieur)) << voulue.width() << "x" << voulue.height();
    }
}

} // namespace

TEST(PlatformUiTraductions, BoutonsEtErreursDeQtEnFrancais)
{
    QMessageBox boite;
    boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    ASSERT_EQ(boite.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    QTranslator *traducteur = Platform::installerTraductionsQt();
    ASSERT_NE(traducteur, nullptr) << "qt6-translations-l10n is in the install list";
    EXPECT_EQ(Platform::installerTraductionsQt(), traducteur) << "installed once";
    QMessageBox traduite;
    traduite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(traduite.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(traduite.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
    // Qt's own error texts, which end the program's file messages.
    QTemporaryDir dossier;
    QFile fichier(dossier.path());
    EXPECT_FALSE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.errorString(), QStringLiteral("le fichier à ouvrir est un répertoire"));
    // Asked twice, in the application's list once: taken out once, Qt
    // speaks English again.
    QCoreApplication::removeTranslator(traducteur);
    QMessageBox apres;
    apres.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(apres.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// Our corrections of Qt's French texts stand for one text of one context
// each: the same words in another context keep Qt's own translation, the
// other texts of the context theirs, and a context with no translation of a
// text leaves it in English. The file dialogs' captions read their own
// texts, none the question about replacing a file.
TEST(PlatformUiTraductions, CorrectionsAuContexteEtAuTexte)
{
    QtEnFrancais francais;
    ASSERT_TRUE(francais.installe()) << "qt6-translations-l10n is in the install list";
    const char *remplacer = "%1 already exists.\nDo you want to replace it?";
    const struct {
        const char *contexte, *texte, *francais;
    } cas[] = {
        // Corrected.
        {"QFileDialog", remplacer, "Le fichier %1 existe déjà.\nVoulez-vous l'écraser ?"},
        {"QAbstractFileIconProvider", "Folder", "Dossier"},
        {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
        {"QAbstractFileIconProvider", "Drive", "Lecteur"},
        {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
        // Other texts of the same contexts: Qt's translation, or none.
        {"QFileDialog", "Look in:", "Voir dans :"},
        {"QFileDialog", "File &name:", "&Nom de fichier :"},
        {"QAbstractFileIconProvider", "Computer", "Computer"},
        // The same texts in other contexts.
        {"QFileDialog", "Drive", "Disque"},
        {"QFileSystemModel", remplacer, remplacer},
    };
    for (const auto &c : cas)
        EXPECT_EQ(QCoreApplication::translate(c.contexte, c.texte), QString::fromUtf8(c.francais))
            << c.contexte << " " << c.texte;

    QTemporaryDir dossier;
    Platform::DialogueEnregistrement dialogue(nullptr, QStringLiteral("Enregistrer en PDF"),
                                              dossier.filePath(QStringLiteral("propose.pdf")),
                                              QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    EXPECT_EQ(LibellesDuDialogue(dialogue),
              (QStringList{"Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Enregistrer"}));
}

// A picture of a form not yet shown is decoded at its first showing: until
// then the label takes the picture's size as its minimum (the form is laid
// out as it will look), then it shows the picture with its own minimum back;
// a newer picture replaces one still waiting; a visible label gets its
// picture at once; an unreadable file leaves the frame empty.
TEST(PlatformUiImageDifferee, DecodeeAuPremierAffichage)
{
    QTemporaryDir dossier;
    const QString grande = dossier.filePath(QStringLiteral("grande.png"));
    const QString petite = dossier.filePath(QStringLiteral("petite.png"));
    QImage image(150, 90, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(grande));
    image = QImage(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(petite));

    QWidget fenetre;
    auto *disposition = new QVBoxLayout(&fenetre);
    auto *label = new QLabel(&fenetre);
    label->setMinimumSize(20, 100);
    auto *remplace = new QLabel(&fenetre);
    auto *illisible = new QLabel(&fenetre);
    auto *bouton = new QToolButton(&fenetre);
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(remplace), static_cast<QWidget *>(illisible),
                       static_cast<QWidget *>(bouton)})
        disposition->addWidget(w);
    Platform::imageDifferee(label, grande);
    Platform::imageDifferee(remplace, grande);
    Platform::imageDifferee(remplace, petite);
    Platform::imageDifferee(illisible, dossier.filePath(QStringLiteral("absente.png")));
    Platform::iconeDifferee(bouton, petite);
    EXPECT_TRUE(label->pixmap().isNull());
    EXPECT_EQ(label->minimumSize(), QSize(150, 100));
    EXPECT_EQ(remplace->minimumSize(), QSize(40, 30));
    EXPECT_TRUE(bouton->icon().isNull());

    fenetre.show();
    EXPECT_EQ(label->pixmap().size(), QSize(150, 90));
    EXPECT_EQ(label->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(label->minimumSize(), QSize(20, 100));
    EXPECT_EQ(remplace->pixmap().size(), QSize(40, 30));
    EXPECT_EQ(remplace->minimumSize(), QSize(0, 0));
    EXPECT_TRUE(illisible->pixmap().isNull());
    EXPECT_FALSE(bouton->icon().isNull());

    Platform::imageDifferee(label, petite);
    EXPECT_EQ(label->pixmap().size(), QSize(40, 30));
}
