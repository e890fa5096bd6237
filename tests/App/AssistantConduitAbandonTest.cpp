// The conduit set-up wizard opened from the project page on a conduit that
// has no floor yet, filled in and abandoned: the project page's rows, the
// study and its "changed" state are as they were before the double click.
#include <gtest/gtest.h>

#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "Platform/Core/Messages.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/GestionProjet.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

void Tape(QWidget &w, const char *nom, const QString &texte)
{
    auto *e = w.findChild<QLineEdit *>(QLatin1String(nom));
    ASSERT_NE(e, nullptr) << nom;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texte);
}

void Clic(QWidget &w, const char *nom)
{
    auto *b = w.findChild<QPushButton *>(QLatin1String(nom));
    ASSERT_NE(b, nullptr) << nom;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Every cell of both conduit lists as shown: text, colours, picture.
QStringList Lignes(const QWidget &page)
{
    QStringList lignes;
    for (const char *nom : {"adv_extrac", "adv_amenee"}) {
        const auto *g = page.findChild<QTableWidget *>(QLatin1String(nom));
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cellules;
            for (int c = 0; c < g->columnCount(); ++c) {
                const QTableWidgetItem *i = g->item(r, c);
                cellules << (i ? QStringLiteral("%1/%2/%3/%4")
                                     .arg(i->text(), i->background().color().name(), i->foreground().color().name())
                                     .arg(i->icon().isNull())
                               : QStringLiteral("-"));
            }
            lignes << QStringLiteral("%1 %2%3: %4")
                          .arg(QLatin1String(nom))
                          .arg(r)
                          .arg(g->selectionModel()->isRowSelected(r, {}) ? QStringLiteral("*") : QString())
                          .arg(cellules.join(QLatin1String(" | ")));
        }
    }
    return lignes;
}

// Runs `pilote` once the dialog is shown.
void QuandOuvert(QDialog &d, std::function<void()> pilote)
{
    auto *attente = new QTimer(&d);
    attente->setInterval(10);
    QObject::connect(attente, &QTimer::timeout, &d, [attente, &d, pilote] {
        if (!d.isVisible())
            return;
        attente->stop();
        attente->deleteLater();
        pilote();
    });
    attente->start();
}

} // namespace

TEST(AssistantConduitAbandon, LigneEtudeEtEtatModifieInchanges)
{
    QStringList messages;
    const Platform::MessageHandler precedent =
        Platform::setMessageHandler([&messages](Platform::MessageKind, const QString &, const QString &t) {
            messages << t;
            return Platform::Answer::Ok;
        });
    QTemporaryDir dossier;
    {
        TfrmPrincipale principale(QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale,
                                                                       &FormDestroyPrincipale});
        const QString preferences = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
        new Tfrm_menu(principale, preferences);
        auto *assistant = new Tfrm_init_col(OptionsInitCol(), AssistantInitCol(), preferences, &principale);
        new TFrm_mode_col(principale);
        auto *page = new Tfrm_gestion_projet(principale);
        // As the program wires them at start-up.
        CommandesGestionProjet().definitInitialisationConduit(
            [](TColonne &, uint8_t) { return LanceAssistantConduit() == 1; });
        principale.resize(1280, 1024);
        principale.show();
        QApplication::processEvents();
        ASSERT_TRUE(page->controleur().OuvreProjet(TestSupport::sourcePath("Exemples/Residence_Les_Tilleuls.etx")));
        principale.FPage = TfrmPrincipale::kPageGestion;
        principale.ActualiseFrame();
        QApplication::processEvents();

        // A new conduit whose wizard was abandoned at once: it stays in the
        // list without floors. The study is then taken as saved.
        QuandOuvert(*assistant, [assistant] { assistant->done(ResultatAbandon); });
        page->NouveauConduit(0);
        QApplication::processEvents();
        auto *extraction = page->findChild<QTableWidget *>(QStringLiteral("adv_extrac"));
        const int ligne = extraction->rowCount() - 1;
        ASSERT_EQ(extraction->item(ligne, 0)->text(), QStringLiteral("VH3"));
        page->controleur().DefinitProjetModifie(false);
        messages.clear();

        // Abandoned from the last step's button, or with Escape on step 2.
        const struct {
            const char *cas;
            std::function<void(QDialog &)> abandonne;
        } cas[] = {
            {"Abandon", [](QDialog &d) {
                 Clic(d, "btSuivant"); // step 3
                 Clic(d, "btSuivant"); // step 4
                 Clic(d, "Bt_annul_col");
             }},
            {"Echap", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        };
        for (const auto &c : cas) {
            SCOPED_TRACE(c.cas);
            const QStringList lignesAvant = Lignes(*page);
            const QByteArray etudeAvant = EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false);
            bool ouvert = false;
            QuandOuvert(*assistant, [&] {
                ouvert = true;
                Tape(*assistant, "Edit1", QStringLiteral("Essai"));
                Tape(*assistant, "Edit2", QStringLiteral("5"));
                Clic(*assistant, "btSuivant");
                Tape(*assistant, "ed_haut", QStringLiteral("3100"));
                Tape(*assistant, "ed_l", QStringLiteral("600"));
                Tape(*assistant, "ed_h", QStringLiteral("400"));
                c.abandonne(*assistant);
                if (assistant->isVisible())
                    assistant->done(99);
            });
            const QPoint centre = extraction->visualItemRect(extraction->item(ligne, 0)).center();
            QTest::mouseClick(extraction->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(extraction->viewport(), Qt::LeftButton, {}, centre);
            QApplication::processEvents();
            EXPECT_TRUE(ouvert);
            EXPECT_FALSE(assistant->isVisible());
            EXPECT_EQ(principale.FPage, TfrmPrincipale::kPageGestion);
            EXPECT_EQ(Lignes(*page), lignesAvant);
            EXPECT_EQ(EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false), etudeAvant);
            EXPECT_FALSE(page->controleur().ProjetModifie());
        }
        // Nothing changed, so leaving the page asks nothing.
        page->findChild<QPushButton *>(QStringLiteral("btFermer"))->click();
        EXPECT_EQ(principale.FPage, TfrmPrincipale::kPageMenu);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        CommandesGestionProjet().vide();
    }
    LibereBatiment();
    Platform::setMessageHandler(precedent);
}
