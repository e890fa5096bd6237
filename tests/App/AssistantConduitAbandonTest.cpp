// The conduit set-up wizard opened from the project page, filled in and
// abandoned: on a new conduit, the conduit goes again; on a conduit that has
// no floor yet (as a study saved before may hold one), it stays as it was.
// Either way the project page's rows, the study and its "changed" state are
// as they were before the command.
#include <gtest/gtest.h>

#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "Platform/Core/Messages.h"
#include "Platform/VersionInfo.h"
#include "SaisieDialogue.h"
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
#include <memory>

namespace {

using SaisieDialogue::Clic;
using SaisieDialogue::Tape;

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

// Abandoned from the last step's button, or with Escape on step 2, after
// the name, levels and sizes were typed.
const struct {
    const char *cas;
    std::function<void(QDialog &)> abandonne;
} kAbandons[] = {
    {"Abandon", [](QDialog &d) {
         Clic(d, "btSuivant"); // step 3
         Clic(d, "btSuivant"); // step 4
         Clic(d, "Bt_annul_col");
     }},
    {"Echap", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
};

// The program's project page and set-up dialog, as they are wired at
// start-up, on a study opened from a file.
struct TProgrammeProjet {
    QStringList messages;
    Platform::MessageHandler precedent;
    QTemporaryDir dossier;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_init_col *assistant = nullptr;
    Tfrm_gestion_projet *page = nullptr;

    explicit TProgrammeProjet(const QString &etude)
    {
        precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &t) {
            messages << t;
            return Platform::Answer::Ok;
        });
        principale = std::make_unique<TfrmPrincipale>(
            QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
        const QString preferences = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
        new Tfrm_menu(*principale, preferences);
        assistant = new Tfrm_init_col(OptionsInitCol(), AssistantInitCol(), preferences, principale.get());
        new TFrm_mode_col(*principale);
        page = new Tfrm_gestion_projet(*principale);
        CommandesGestionProjet().definitInitialisationConduit(
            [](TColonne &, uint8_t) { return LanceAssistantConduit() == 1; });
        principale->resize(1280, 1024);
        principale->show();
        QApplication::processEvents();
        if (!page->controleur().OuvreProjet(etude))
            return;
        principale->FPage = TfrmPrincipale::kPageGestion;
        principale->ActualiseFrame();
        QApplication::processEvents();
        page->controleur().DefinitProjetModifie(false);
    }
    ~TProgrammeProjet()
    {
        CommandesGestionProjet().vide();
        principale.reset();
        LibereBatiment();
        Platform::setMessageHandler(precedent);
    }
    QByteArray etude() const
    {
        return EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false);
    }
    // The wizard filled in once it shows, then abandoned as `abandonne` does.
    bool abandonne(const std::function<void()> &ouvre, const std::function<void(QDialog &)> &abandonne)
    {
        bool ouvert = false;
        QuandOuvert(*assistant, [&] {
            ouvert = true;
            Tape(*assistant, "Edit1", QStringLiteral("Essai"));
            Tape(*assistant, "Edit2", QStringLiteral("4"));
            Clic(*assistant, "btSuivant");
            Tape(*assistant, "ed_haut", QStringLiteral("3100"));
            Tape(*assistant, "ed_l", QStringLiteral("600"));
            Tape(*assistant, "ed_h", QStringLiteral("400"));
            abandonne(*assistant);
            if (assistant->isVisible())
                assistant->done(99);
        });
        ouvre();
        QApplication::processEvents();
        return ouvert;
    }
};

} // namespace

// "Nouveau Conduit" on either list, its wizard abandoned: no conduit is
// added, so none without floors, sizes or fan row is stored; the lists,
// the study and its "changed" state are those before the command.
TEST(AssistantConduitAbandon, NouveauConduitAbandonneRetire)
{
    TProgrammeProjet p(TestSupport::sourcePath("Exemples/Centre_Affaires_Le_Belvedere.etx"));
    ASSERT_NE(BatimentEnCours, nullptr);
    for (uint8_t type : {uint8_t{0}, uint8_t{1}})
        for (const auto &c : kAbandons) {
            SCOPED_TRACE(std::string(c.cas) + (type == 0 ? " extraction" : " supply"));
            const QStringList lignesAvant = Lignes(*p.page);
            const QByteArray etudeAvant = p.etude();
            const int conduits = BatimentEnCours->Count();
            EXPECT_TRUE(p.abandonne([&] { p.page->NouveauConduit(type); }, c.abandonne));
            EXPECT_FALSE(p.assistant->isVisible());
            EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageGestion);
            EXPECT_EQ(BatimentEnCours->Count(), conduits);
            EXPECT_EQ(Lignes(*p.page), lignesAvant);
            EXPECT_TRUE(p.etude() == etudeAvant);
            EXPECT_FALSE(p.page->controleur().ProjetModifie());
        }
    // A new conduit validated after them takes the next number.
    QuandOuvert(*p.assistant, [&p] {
        Tape(*p.assistant, "Edit2", QStringLiteral("3"));
        Clic(*p.assistant, "btSuivant");
        Tape(*p.assistant, "ed_l", QStringLiteral("600"));
        Tape(*p.assistant, "ed_h", QStringLiteral("400"));
        Clic(*p.assistant, "btSuivant");
        Clic(*p.assistant, "btSuivant");
        Clic(*p.assistant, "bt_valid_col");
    });
    p.page->NouveauConduit(0);
    QApplication::processEvents();
    const TColonne *nouveau = BatimentEnCours->GetItem(BatimentEnCours->Count() - 1);
    EXPECT_EQ(nouveau->NomColonne, QStringLiteral("VH8"));
    EXPECT_EQ(nouveau->NumColonne, 8);
    EXPECT_EQ(nouveau->Count(), 5);
    EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageConduit);
}

// A conduit without floors read from a study file, its wizard abandoned:
// it stays in the list as the file holds it, and nothing is marked changed,
// so leaving the page asks nothing.
TEST(AssistantConduitAbandon, ConduitSansEtageAbandonneInchange)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("sans_etage.etx"));
    {
        TResultatLectureEtude lu = LitFichierEtude(TestSupport::sourcePath("Exemples/Residence_Les_Tilleuls.etx"),
                                                   QString::fromLatin1(Platform::kVersionText));
        ASSERT_TRUE(lu.Reussi());
        TBatimentTmx &etude = *lu.etude;
        int n = 0;
        for (const TColonne *c : etude)
            n += c->TypeColonne == 0 ? 1 : 0;
        etude.Add(std::make_unique<TColonne>(static_cast<int8_t>(n + 1), 0, &etude));
        ASSERT_TRUE(EnregistreEtude(etude, fichier, QString::fromLatin1(Platform::kVersionText), false, nullptr));
    }
    TProgrammeProjet p(fichier);
    ASSERT_NE(BatimentEnCours, nullptr);
    auto *extraction = p.page->findChild<QTableWidget *>(QStringLiteral("adv_extrac"));
    const int ligne = extraction->rowCount() - 1;
    ASSERT_EQ(extraction->item(ligne, 0)->text(), QStringLiteral("VH3"));
    const QPoint centre = extraction->visualItemRect(extraction->item(ligne, 0)).center();
    QTest::mouseClick(extraction->viewport(), Qt::LeftButton, {}, centre);
    for (const auto &c : kAbandons) {
        SCOPED_TRACE(c.cas);
        const QStringList lignesAvant = Lignes(*p.page);
        const QByteArray etudeAvant = p.etude();
        EXPECT_TRUE(p.abandonne(
            [&] {
                QTest::mouseClick(extraction->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(extraction->viewport(), Qt::LeftButton, {}, centre);
            },
            c.abandonne));
        EXPECT_FALSE(p.assistant->isVisible());
        EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageGestion);
        EXPECT_EQ(Lignes(*p.page), lignesAvant);
        EXPECT_TRUE(p.etude() == etudeAvant);
        EXPECT_FALSE(p.page->controleur().ProjetModifie());
    }
    p.messages.clear();
    p.page->findChild<QPushButton *>(QStringLiteral("btFermer"))->click();
    EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageMenu);
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join(QLatin1Char('\n')).toStdString();
}
