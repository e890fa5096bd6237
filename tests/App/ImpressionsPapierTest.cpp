// Every print that reaches the preview, saved from it with « Enregistrer en
// PDF » as a user does on the shipped samples: the column page's conduit
// print, detailed print and scenario summary, the project page's study
// tables and detailed print, the shutter mode's sheet. The file is the page
// the preview shows, margins included: no mark within 5 mm of the paper's
// edge, which a printer would cut. The study tables set no type under 4 pt.
#include "SessionColonne.h"

#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"
#include "DesignDialogs/Forms/FrmModeVolet.h"
#include "Platform/Ui/Impression.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyPrinting/Forms/Impression.h"
#include "StudyPrinting/Forms/ImpressionEtude.h"
#include "StudyPrinting/Forms/OptionsImpression.h"
#include "common/PapierPdf.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr double kBordMm = 5.0;

// The session with the print forms and their commands, made as the program
// makes them.
struct SessionImpressions : TSessionColonne {
    SessionImpressions()
    {
        new TFrmImpressionEtude(principale.get());
        new TfrmImpression(principale.get());
        new TfrmOptionsImpression(principale.get());
        TFrm_mode_col::CommandeImpressionDetaillee() = &ImprimeFichesColonneEnCours;
        TFrm_mode_col::CommandeOptionsImpressionConduit() = &DemandeOptionsImpressionConduit;
    }
    ~SessionImpressions()
    {
        TFrm_mode_col::CommandeImpressionDetaillee() = nullptr;
        TFrm_mode_col::CommandeOptionsImpressionConduit() = nullptr;
    }
};

// Runs `commande`: the print options are answered « Impression complète »
// where offered, then « Valider »; each preview is saved with « Enregistrer
// en PDF » into `dossier`, then closed. Any other dialog the command opens
// (the scenario form, the shutter mode) is given once to `autre`, which
// closes it. The files written, in order.
QStringList EnPdfDepuisLApercu(const std::function<void()> &commande, const QString &dossier,
                               const std::function<void(QDialog &)> &autre = {})
{
    QStringList fichiers;
    const Platform::DemandeFichierPdf precedente =
        Platform::definirDemandeFichierPdf([&fichiers, &dossier](QWidget *, const QString &) {
            fichiers << QDir(dossier).filePath(QStringLiteral("impression_%1.pdf").arg(fichiers.size()));
            return fichiers.back();
        });
    QSet<QWidget *> pilotes;
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (d->objectName() == QLatin1String("frmOptionsImpression")) {
            auto *complete = d->findChild<QRadioButton *>(QStringLiteral("rbOptionAvancee"));
            if (complete && complete->isVisible())
                complete->click();
            d->findChild<QPushButton *>(QStringLiteral("btValider"))->click();
        } else if (d->objectName() == QLatin1String("ApercuAvantImpression")) {
            if (auto *pdf = d->findChild<QAction *>(QStringLiteral("actEnregistrerPdf")))
                pdf->trigger();
            d->reject();
        } else if (!pilotes.contains(d)) {
            pilotes.insert(d);
            // Driven from the event loop, so that this watch goes on serving
            // the dialogs it opens.
            QTimer::singleShot(0, d, [d, &autre] {
                if (autre)
                    autre(*d);
                if (d->isVisible())
                    d->reject();
            });
        }
    });
    veille.start();
    commande();
    veille.stop();
    Platform::definirDemandeFichierPdf(precedente);
    return fichiers;
}

// Every page is paper of A4 size, and its marks keep 5 mm clear of each edge.
void VerifieMarges(const QString &fichier, const QString &quoi)
{
    SCOPED_TRACE(quoi.toStdString());
    ASSERT_TRUE(QFile::exists(fichier));
    const std::vector<PapierPdf::PageEncre> pages = PapierPdf::EncreDesPages(fichier);
    ASSERT_FALSE(pages.empty());
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const PapierPdf::PageEncre &p = pages[n];
        SCOPED_TRACE(::testing::Message() << "page " << n + 1 << " of " << pages.size());
        EXPECT_NEAR(std::min(p.largeurMm, p.hauteurMm), 210.0, 1.0);
        EXPECT_NEAR(std::max(p.largeurMm, p.hauteurMm), 297.0, 1.0);
        ASSERT_FALSE(p.vierge);
        EXPECT_GE(p.gauche, kBordMm);
        EXPECT_GE(p.haut, kBordMm);
        EXPECT_GE(p.droite, kBordMm);
        EXPECT_GE(p.bas, kBordMm);
    }
    // TMX_GARDE_IMPRESSIONS keeps the prints, to look at them.
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty()) {
        QDir().mkpath(garde);
        const QString cible = QDir(garde).filePath(QString(quoi).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                                                         QStringLiteral("_"))
                                                   + QStringLiteral(".pdf"));
        QFile::remove(cible);
        QFile::copy(fichier, cible);
    }
}

// One print command and what the user calls it.
struct Commande {
    QString quoi;
    std::function<void()> lance;
};

// The project page's study tables: « Colonnes Extraction » and « Colonnes
// Amenée d'air » (each sample holds conduits of both types), and « Imprimer
// les conduits dans cet ordre » (each sample orders some conduits).
std::vector<Commande> Tableaux(SessionImpressions &s)
{
    const auto menu = [&s](const char *action) {
        return [&s, action] { s.gestion->findChild<QAction *>(QLatin1String(action))->trigger(); };
    };
    return {
        {QStringLiteral("Colonnes Extraction"), menu("miColonnesExtraction")},
        {QStringLiteral("Colonnes Amenée d'air"), menu("miColonnesAmenee")},
        {QStringLiteral("Imprimer les conduits dans cet ordre"),
         [&s] { s.gestion->findChild<QPushButton *>(QStringLiteral("btImpressionConduitsOrganises"))->click(); }},
    };
}

} // namespace

// « Imprimer le conduit », « Impression détaillée » and the scenarios'
// « Imprimer Recap » on an extraction and a supply conduit of each sample,
// the project page's tables and detailed print, and the shutter mode's
// sheet: each saved from its preview keeps every mark 5 mm
// inside the paper.
TEST(ImpressionsPapier, ChaqueImpressionEnPdfGardeSesMarges)
{
    const struct {
        const char *exemple;
        QStringList conduits;
    } exemples[] = {
        {"Centre_Affaires_Le_Belvedere.etx", {QStringLiteral("VH1"), QStringLiteral("VB5")}},
        {"Residence_Les_Tilleuls.etx", {QStringLiteral("VH1"), QStringLiteral("VB1")}},
    };
    for (const auto &e : exemples) {
        SessionImpressions s;
        ASSERT_TRUE(s.ouvreEtude(QLatin1String(e.exemple))) << e.exemple;
        // One print from its command: one file, its marks inside the paper.
        const auto imprime = [&s, &e](const QString &quoi, const std::function<void()> &commande,
                                      const std::function<void(QDialog &)> &autre = {}) {
            const QString nom = QLatin1String(e.exemple) + QLatin1Char(' ') + quoi;
            const QStringList fichiers = EnPdfDepuisLApercu(commande, s.dossier.path(), autre);
            ASSERT_EQ(fichiers.size(), 1) << nom.toStdString();
            VerifieMarges(fichiers.front(), nom);
        };
        const auto bouton = [](QObject *forme, const char *nom) {
            return [forme, nom] { forme->findChild<QPushButton *>(QLatin1String(nom))->click(); };
        };
        for (const QString &nom : e.conduits) {
            const TColonne *c = TSessionColonne::conduit(nom, nom.startsWith(QLatin1String("VB")) ? 1 : 0);
            ASSERT_NE(c, nullptr) << e.exemple << " " << nom.toStdString();
            s.entre(*c);
            imprime(nom + QStringLiteral(" Imprimer le conduit"), bouton(s.page, "bt_imp"));
            imprime(nom + QStringLiteral(" Impression détaillée"), bouton(s.page, "bt_imp_tolmuz"));
            imprime(nom + QStringLiteral(" Imprimer Recap"), bouton(s.page, "bt_visu_scenario"),
                    [](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click(); });
            s.quitte();
        }
        for (const Commande &t : Tableaux(s))
            imprime(t.quoi, t.lance);
        imprime(QStringLiteral("Impressions de type Tolmuz"),
                [&s] { s.gestion->findChild<QAction *>(QStringLiteral("miImpressionsTolmuz"))->trigger(); });
    }

    // The shutter mode's sheet: the tunnel page's search chooses its
    // shutter, « Imprimer la sélection » prints it.
    SessionImpressions s;
    auto *mode = new TfrmModeVolet(nullptr, s.principale.get());
    const QStringList fichiers = EnPdfDepuisLApercu([mode] { mode->Affiche(); }, s.dossier.path(), [](QDialog &d) {
        QTabBar *onglets = d.findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"))->tabBar();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(PageMvZobu).center());
        d.findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
        d.findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
    });
    ASSERT_EQ(fichiers.size(), 1);
    VerifieMarges(fichiers.front(), QStringLiteral("Mode Volet Imprimer la sélection"));
}

// The study tables, « Impression complète », by type and in the chosen
// order, as saved from the preview: no
// run of text under 4 pt, the smallest size the table is designed with (its
// floor labels and descriptions), on any page, on either sample.
TEST(ImpressionsPapier, TableauxDEtudeSansTexteSousQuatrePoints)
{
    for (const char *exemple : {"Centre_Affaires_Le_Belvedere.etx", "Residence_Les_Tilleuls.etx"}) {
        SessionImpressions s;
        ASSERT_TRUE(s.ouvreEtude(QLatin1String(exemple))) << exemple;
        for (const Commande &t : Tableaux(s)) {
            const QString quoi = QLatin1String(exemple) + QLatin1Char(' ') + t.quoi;
            const QStringList fichiers = EnPdfDepuisLApercu(t.lance, s.dossier.path());
            ASSERT_EQ(fichiers.size(), 1) << quoi.toStdString();
            const std::vector<std::vector<double>> pages = PapierPdf::TaillesDesTextes(fichiers.front());
            ASSERT_FALSE(pages.empty()) << quoi.toStdString();
            for (std::size_t n = 0; n < pages.size(); ++n) {
                ASSERT_FALSE(pages[n].empty()) << quoi.toStdString() << ", page " << n + 1;
                EXPECT_GE(*std::min_element(pages[n].begin(), pages[n].end()), 4.0 - 1e-3)
                    << quoi.toStdString() << ", page " << n + 1;
            }
        }
    }
}
