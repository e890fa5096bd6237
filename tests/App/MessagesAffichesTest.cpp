// Messages as the program shows them, in its own boxes: the save of a study
// holding withdrawn products refused on the project page, and the question
// asked once when that study is left. With TMX_CAPTURES set to a folder, each
// box is saved there as a picture (run under xvfb-run to look at them).
#include <gtest/gtest.h>

#include "Platform/Core/Messages.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Answers every box the program shows with its button `reponse` (the
// default button when absent), keeping its text and, with TMX_CAPTURES, a
// picture of it.
struct TemoinBoites : QObject {
    QStringList textes;
    QMessageBox::StandardButton reponse = QMessageBox::NoButton;
    QString nomCapture;
    QTimer minuterie;
    TemoinBoites()
    {
        minuterie.setInterval(20);
        connect(&minuterie, &QTimer::timeout, this, [this] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (boite == nullptr || !boite->isVisible())
                return;
            textes << boite->text();
            const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
            if (!dossier.isEmpty())
                boite->grab().save(QDir(dossier).filePath(
                    QStringLiteral("%1_%2.png").arg(nomCapture).arg(textes.size())));
            QAbstractButton *bouton = reponse != QMessageBox::NoButton ? boite->button(reponse) : boite->defaultButton();
            if (bouton == nullptr)
                bouton = boite->buttons().value(0);
            bouton->click();
        });
        minuterie.start();
    }
};

TEST(MessagesAffiches, EtudeAuxProduitsRetiresNiEnregistreeNiQuitteeSansQuestionUnique)
{
    const Platform::MessageHandler precedent = Platform::setMessageHandler(&Platform::afficherBoiteDeMessage);
    QTemporaryDir dossier;
    {
        TfrmPrincipale principale(QStringList{});
        new Tfrm_menu(principale, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        auto *page = new Tfrm_gestion_projet(principale);
        principale.resize(1008, 729);
        principale.show();
        QApplication::processEvents();
        ASSERT_TRUE(page->controleur().OuvreProjet(TestSupport::sourcePath("Exemples/Residence_Les_Tilleuls.etx")));
        principale.FPage = TfrmPrincipale::kPageGestion;
        principale.ActualiseFrame();
        QApplication::processEvents();

        TemoinBoites temoin;
        temoin.nomCapture = QStringLiteral("enregistrement_refuse");
        auto *enregistrer = page->findChild<QPushButton *>(QStringLiteral("btEnregistrer"));
        ASSERT_NE(enregistrer, nullptr);
        enregistrer->click();
        EXPECT_EQ(temoin.textes,
                  QStringList{"L'étude « Résidence Les Tilleuls - Bâtiment A » n'a pas été enregistrée : elle "
                              "contient des produits qui ne sont plus proposés.\n\nPrésence de Zobu dans les conduits "
                              "suivants :\n- VH2 : niveau « VH2-P1 »\n\nPrésence de Brodimexa dans les conduits suivants "
                              ":\n- VB1 : niveaux « VB1-R+5 », « VB1-R+4 », « VB1-R+3 », « VB1-R+2 », « VB1-R+1 », "
                              "« VB1-RDC »\n\nPour l'enregistrer, remplacez ces produits : "
                              "ouvrez chaque conduit cité (double-clic sur sa ligne) et choisissez pour les niveaux "
                              "cités un produit encore proposé."});

        // Leaving the changed study: one question, "Non" keeps the page.
        temoin.textes.clear();
        temoin.nomCapture = QStringLiteral("fermeture_produits_retires");
        temoin.reponse = QMessageBox::No;
        page->controleur().DefinitProjetModifie(true);
        page->findChild<QPushButton *>(QStringLiteral("btFermer"))->click();
        ASSERT_EQ(temoin.textes.size(), 1) << temoin.textes.join("\n---\n").toStdString();
        EXPECT_TRUE(temoin.textes.first().endsWith("Voulez-vous tout de même fermer ce projet sans sauvegarder ?"));
        EXPECT_EQ(principale.FPage, TfrmPrincipale::kPageGestion);
        temoin.textes.clear();
        temoin.reponse = QMessageBox::Yes;
        page->findChild<QPushButton *>(QStringLiteral("btFermer"))->click();
        EXPECT_EQ(temoin.textes.size(), 1);
        EXPECT_EQ(principale.FPage, TfrmPrincipale::kPageMenu);
    }
    LibereBatiment();
    Platform::setMessageHandler(precedent);
}

} // namespace
