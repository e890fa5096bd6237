// The program's message boxes and its print and save dialogs on small
// screens, frames counted: each lies within the screen's work area with its
// buttons in reach, and a message shows its whole text, scrolling inside the
// box where it is taller than the screen. The screens: the main window's own
// size (1008 x 729), a 1366 x 768 laptop less a 40-pixel panel, and a large
// one (1600 x 1000). Each screen is a new run of this program
// (BoitesSurEcran below).
#include "Platform/Core/Messages.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "Platform/Ui/DialogueEnregistrement.h"
#include "Platform/Ui/Impression.h"
#include "common/FenetresEcran.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using FenetresEcran::SurModale;

TEST(BoitesEcran, DansLEcranAvecLeursBoutons)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1366, 728), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("BoitesSurEcran.*"));
}

std::string Ou(const char *quoi) { return FenetresEcran::EcranDemande().toStdString() + " " + quoi; }

void Verifie(QWidget &fenetre, const std::string &quoi)
{
    FenetresEcran::AttendMiseEnPage(fenetre);
    FenetresEcran::VerifieDansEcran(fenetre, quoi);
}

// The box's text, laid out whole: as tall as its lines at the width it has
// (as wide as its longest line where it does not wrap). True when it lies in
// a scroll area that scrolls.
bool VerifieTexteEntier(const QMessageBox &boite, const QString &texte, const std::string &quoi)
{
    const auto *libelle = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    EXPECT_NE(libelle, nullptr) << quoi;
    if (libelle == nullptr)
        return false;
    EXPECT_EQ(libelle->text(), texte) << quoi;
    EXPECT_TRUE(libelle->isVisible()) << quoi;
    const int hauteur = libelle->wordWrap() ? libelle->heightForWidth(libelle->width()) : libelle->sizeHint().height();
    EXPECT_GE(libelle->height(), hauteur) << quoi;
    if (!libelle->wordWrap()) {
        EXPECT_GE(libelle->width(), libelle->sizeHint().width()) << quoi;
    }
    const auto *defilement = qobject_cast<const QScrollArea *>(libelle->parentWidget() ? libelle->parentWidget()->parentWidget() : nullptr);
    if (defilement == nullptr || defilement->widget() != libelle)
        return false;
    // All of it within the scroll bar's reach.
    EXPECT_EQ(defilement->verticalScrollBar()->maximum(), libelle->height() - defilement->viewport()->height()) << quoi;
    return defilement->verticalScrollBar()->maximum() > 0;
}

// A list of conduits as long as the project page may give: 100 lines.
QString Liste()
{
    QString texte = QStringLiteral("L'étude n'a pas été enregistrée : elle contient des produits qui ne sont plus "
                                   "proposés.\n");
    for (int i = 1; i <= 100; ++i)
        texte += QStringLiteral("\n- VH%1 : niveaux « VH%1-R+2 », « VH%1-R+1 », « VH%1-RDC »").arg(i);
    return texte;
}

// One paragraph, wrapped by the box, some 150 lines long.
QString Paragraphe()
{
    QString texte;
    for (int i = 1; i <= 1200; ++i)
        texte += QStringLiteral("niveau%1 ").arg(i);
    return texte.trimmed();
}

// Run by BoitesEcran above, on the screen it names.
struct BoitesSurEcran : ::testing::Test {
    void SetUp() override
    {
        if (FenetresEcran::EcranDemande().isEmpty())
            GTEST_SKIP() << "run by BoitesEcran.DansLEcranAvecLeursBoutons";
    }
};

TEST_F(BoitesSurEcran, MessagesEntiersEtAPortee)
{
    const struct {
        const char *cas;
        Platform::MessageKind genre;
        QString texte;
        bool defile; // taller than any of the screens
    } cas[] = {
        {"a short message", Platform::MessageKind::Information, QStringLiteral("Votre version est à jour."), false},
        {"a few lines", Platform::MessageKind::Warning,
         QStringLiteral("Le conduit « VH1 » n'a pas de ventilateur.\n\nChoisissez-en un avant d'imprimer."), false},
        {"a list of 100 conduits", Platform::MessageKind::Question, Liste(), true},
        {"a long paragraph", Platform::MessageKind::Error, Paragraphe(), true},
    };
    for (const auto &c : cas) {
        const std::string quoi = Ou(c.cas);
        bool vu = false;
        EXPECT_TRUE(SurModale([&] { Platform::afficherBoiteDeMessage(c.genre, QStringLiteral("Tromalyxe"), c.texte); },
                              [&](QWidget &w) {
                                  vu = true;
                                  Verifie(w, quoi);
                                  auto *boite = qobject_cast<QMessageBox *>(&w);
                                  ASSERT_NE(boite, nullptr) << quoi;
                                  EXPECT_EQ(VerifieTexteEntier(*boite, c.texte, quoi), c.defile) << quoi;
                              }))
            << quoi;
        EXPECT_TRUE(vu) << quoi;
    }
}

// A long list given as details: the box fits with its details hidden, and
// once they are shown.
TEST_F(BoitesSurEcran, DetailsMontresDansLEcran)
{
    for (const QString &texte : {QStringLiteral("Certaines lignes n'ont pas été reprises."), Liste()}) {
        const std::string quoi = Ou(texte.size() > 100 ? "a long text with details" : "a short text with details");
        const Platform::MessageHandler precedent = Platform::setMessageHandler(&Platform::afficherBoiteDeMessage);
        EXPECT_TRUE(SurModale([&] { Platform::afficherAvertissement(texte, Liste()); }, [&](QWidget &w) {
            Verifie(w, quoi + ", details hidden");
            auto *boite = qobject_cast<QMessageBox *>(&w);
            ASSERT_NE(boite, nullptr);
            QAbstractButton *details = nullptr;
            for (QAbstractButton *b : boite->findChildren<QAbstractButton *>())
                if (boite->standardButton(b) == QMessageBox::NoButton)
                    details = b;
            ASSERT_NE(details, nullptr) << quoi;
            details->click();
            auto *zoneDetails = boite->findChild<QTextEdit *>();
            ASSERT_NE(zoneDetails, nullptr) << quoi;
            FenetresEcran::AttendMiseEnPage(w);
            EXPECT_TRUE(zoneDetails->isVisible()) << quoi;
            Verifie(w, quoi + ", details shown");
            VerifieTexteEntier(*boite, texte, quoi + ", details shown");
        })) << quoi;
        Platform::setMessageHandler(precedent);
    }
}

TEST_F(BoitesSurEcran, ImpressionEtEnregistrement)
{
    EXPECT_TRUE(SurModale([] { Platform::imprimer(nullptr, QStringLiteral("VH1"), [](QPagedPaintDevice &) {}); },
                          [](QWidget &w) { Verifie(w, Ou("print dialog")); }));
    QTemporaryDir dossier;
    EXPECT_TRUE(SurModale(
        [&] {
            Platform::demanderFichierAEnregistrer(nullptr, QStringLiteral("Enregistrer en PDF"),
                                                  dossier.filePath(QStringLiteral("VH1.pdf")),
                                                  QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
        },
        [](QWidget &w) { Verifie(w, Ou("save dialog")); }));
}

} // namespace
