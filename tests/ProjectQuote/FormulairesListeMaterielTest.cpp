// The material list window and the quote options dialog, driven as a user
// would: a study's list shown and emptied on closing, the folder kept or
// restored, the option chosen. TMX_CAPTURES=<folder> saves screenshots.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "ProjectQuote/Forms/FrmCreationDevis.h"
#include "ProjectQuote/Forms/FrmListMat.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/Impression.h"
#include "Platform/Ui/ImpressionGrille.h"
#include "Platform/VersionInfo.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Capture writes a PNG named after `nom` into the folder TMX_CAPTURES names; with the variable
// unset or empty nothing is grabbed, so ordinary runs leave no files behind.
void Capture(QWidget &w, const char *nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (!dossier.isEmpty())
        w.grab().save(QDir(dossier).filePath(QString::fromLatin1(nom) + QStringLiteral(".png")));
}

// Reads the shipped sample study with the program's version text and moves the study out of the
// read result; a failed read can leave it null, which each caller checks with ASSERT_TRUE before
// use.
std::unique_ptr<TBatimentTmx> Exemple()
{
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Centre_Affaires_Le_Belvedere.etx")),
                        QString::fromLatin1(Platform::kVersionText));
    return std::move(lu.etude);
}

TEST(FenetreListeMateriel, MontreLaListePuisSeVideALaFermeture)
{
    auto etude = Exemple();
    ASSERT_TRUE(etude);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(*etude, ListeSupport::SourcesLivrees().sources(), table);
    // More than 20 rows gives the row loop and the multi-page PDF check below enough material.
    ASSERT_GT(r.Lignes, 20);

    Tfrm_list_mat fenetre;
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("frm_list_mat"));
    auto *grille = fenetre.findChild<Platform::Grille *>(QStringLiteral("adv1"));
    ASSERT_TRUE(grille);
    EXPECT_EQ(grille->columnCount(), 4);
    // Before Remplit the grid holds a single row, so the row count after it shows that Remplit
    // resized the grid to r.Lignes.
    EXPECT_EQ(grille->rowCount(), 1);
    EXPECT_EQ(grille->horizontalHeaderItem(1)->text(), QStringLiteral("Libellé"));
    ASSERT_TRUE(fenetre.findChild<QPushButton *>(QStringLiteral("Button1")));

    fenetre.Remplit(table, r.Lignes);
    fenetre.AfficheAnomalies(r);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_EQ(grille->rowCount(), r.Lignes);
    // Cells are addressed as column then row: column 0 of row 0 holds the line number "1", column
    // 1 the designation and column 2 the code, so the first line's code must be "COMM".
    EXPECT_EQ(grille->cellule(0, 0), QStringLiteral("1"));
    EXPECT_EQ(grille->cellule(1, 0), table.Ligne(1)->DesignationLigne.Texte());
    EXPECT_EQ(grille->cellule(2, 0), QStringLiteral("COMM"));
    // Table lines are numbered from 1 and grid rows from 0, hence the i - 1; streaming i names the
    // failing line.
    for (int i = 1; i <= r.Lignes; ++i) {
        EXPECT_EQ(grille->cellule(2, i - 1), table.Ligne(i)->CodeLigne.Texte()) << i;
        EXPECT_EQ(grille->cellule(3, i - 1), table.Ligne(i)->QuantiteLigne.Texte()) << i;
    }
    auto *anomalies = fenetre.findChild<QPlainTextEdit *>(QStringLiteral("memoAnomalies"));
    ASSERT_TRUE(anomalies);
    // The anomaly box shows only when the result has anomalies, so this holds whatever the sample
    // gives.
    EXPECT_EQ(anomalies->isVisible(), !r.Anomalies.empty());
    Capture(fenetre, "frm_list_mat");

    // The grid's print: every row over several pages.
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("liste.pdf"));
    // ecrirePdf is given a painting callback that draws the grid; the lambda captures the grid
    // pointer, which stays valid while the window lives.
    ASSERT_TRUE(Platform::ecrirePdf(pdf, QStringLiteral("Liste de matériel"), [grille](QPagedPaintDevice &d) {
        Platform::dessinerGrille(d, *grille, QStringLiteral("Liste de matériel"));
    }));
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // Each "/Type /Page" entry in the raw PDF bytes is one page, so at least 10 shows the rows ran
    // on over several pages.
    EXPECT_GE(fichier.readAll().count("/Type /Page\n"), 10);
    if (!qEnvironmentVariable("TMX_CAPTURES").isEmpty())
        QFile::copy(pdf, QDir(qEnvironmentVariable("TMX_CAPTURES")).filePath(QStringLiteral("frm_list_mat.pdf")));

    // Closing (Escape here) empties the cells; the rows stay.
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(grille->rowCount(), r.Lignes);
    for (int i = 0; i < grille->rowCount(); ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(grille->cellule(c, i).isEmpty());
    // isVisible is false for any child of a hidden window, so this holds whether or not the box
    // itself was hidden.
    EXPECT_FALSE(anomalies->isVisible());
}

// No study is read: the result is built by hand with the truncation flag and two anomalies, one
// left at the default Bloquante and one with Bloquante false, to check how the text orders and
// groups them.
TEST(FenetreListeMateriel, AnomaliesAuDessusDeLaGrille)
{
    TResultatListeMateriel r;
    r.Tronquee = true;
    TAnomalieListeMateriel a;
    a.Colonne = QStringLiteral("VB4");
    a.Etage = QStringLiteral("Etage 2");
    a.Designation = QStringLiteral("QWA Alu");
    a.Motif = QStringLiteral("aucun code article");
    r.Anomalies.push_back(a);
    TAnomalieListeMateriel remarque;
    remarque.Colonne = QStringLiteral("VH2");
    remarque.Etage = QStringLiteral("Terrasse");
    remarque.Designation = QStringLiteral("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400");
    remarque.Motif = QStringLiteral("désignation coupée");
    // With Bloquante false this anomaly goes under the remarks heading, after the list of articles
    // the order would miss, as the expected text below shows.
    remarque.Bloquante = false;
    r.Anomalies.push_back(remarque);
    Tfrm_list_mat fenetre;
    fenetre.AfficheAnomalies(r);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    auto *anomalies = fenetre.findChild<QPlainTextEdit *>(QStringLiteral("memoAnomalies"));
    EXPECT_TRUE(anomalies->isVisible());
    // Tronquee alone brings the 15000-line sentence, which opens the text ahead of both lists.
    EXPECT_TRUE(anomalies->toPlainText().contains(QStringLiteral("15000 lignes")));
    // What the order would miss first, then the remarks on rows written.
    EXPECT_EQ(anomalies->toPlainText(),
              QStringLiteral("La liste de matériel dépasse les 15000 lignes du devis : elle est incomplète.\n"
                             "Articles et options que la liste n'a pas pu écrire, et que la commande n'aurait donc "
                             "pas :\n- VB4, Etage 2 : QWA Alu (aucun code article)\nRemarques sur les lignes écrites :\n"
                             "- VH2, Terrasse : TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400 (désignation coupée)"));
    Capture(fenetre, "frm_list_mat_anomalies");
    fenetre.close();
}

TEST(DialogueCreationDevis, DossierOptionEtAnnulation)
{
    TfrmCreationDevis dialogue;
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Création du devis"));
    // Before any exec, result() is 0 and FOption() is 0, the first option.
    EXPECT_EQ(dialogue.result(), 0);
    EXPECT_EQ(dialogue.FOption(), 0);
    auto *dossier = dialogue.findChild<QLineEdit *>(QStringLiteral("edRepertoire"));
    ASSERT_TRUE(dossier);
    EXPECT_TRUE(dossier->isReadOnly());
    // The projects folder, created, with one separator at the end.
    EXPECT_TRUE(dialogue.FRepertoire().endsWith(QStringLiteral("Mes Projets Tromalyxe/")));
    EXPECT_FALSE(dialogue.FRepertoire().endsWith(QStringLiteral("//")));
    EXPECT_TRUE(QDir(dialogue.FRepertoire()).exists());

    // A folder with or without its separator gives one.
    dialogue.DefinitRepertoire(QStringLiteral("/tmp/devis"));
    EXPECT_EQ(dialogue.FRepertoire(), QStringLiteral("/tmp/devis/"));
    dialogue.DefinitRepertoire(QStringLiteral("/tmp/devis/"));
    EXPECT_EQ(dialogue.FRepertoire(), QStringLiteral("/tmp/devis/"));

    auto *option2 = dialogue.findChild<QRadioButton *>(QStringLiteral("rbOption2"));
    ASSERT_TRUE(option2);
    // exec() blocks in a modal loop, so the clicks are queued on a zero timer to run inside that
    // loop; the lambda captures by reference, which holds because exec returns before the test
    // ends.
    QTimer::singleShot(0, &dialogue, [&] {
        QTest::mouseClick(option2, Qt::LeftButton);
        // A folder chosen while the dialog is open, then "Annuler".
        dialogue.DefinitRepertoire(QStringLiteral("/tmp/autre"));
        EXPECT_EQ(dialogue.FRepertoire(), QStringLiteral("/tmp/autre/"));
        Capture(dialogue, "frmCreationDevis");
        QTest::mouseClick(dialogue.findChild<QPushButton *>(QStringLiteral("btAnnuler")), Qt::LeftButton);
    });
    // btAnnuler ends exec with 2; the second radio button leaves FOption at 1, while the folder
    // chosen during exec is rolled back to "/tmp/devis/", the one set before exec, in all three
    // accessors.
    EXPECT_EQ(dialogue.exec(), 2);
    EXPECT_EQ(dialogue.FOption(), 1);
    EXPECT_EQ(dialogue.FAncienRepertoire(), QStringLiteral("/tmp/devis/"));
    EXPECT_EQ(dialogue.Repertoire(), QStringLiteral("/tmp/devis/"));
    EXPECT_EQ(dialogue.FRepertoire(), QStringLiteral("/tmp/devis/"));

    // "Envoyer à Vorpaskel" answers Yes (6); the quote-server button stays hidden.
    EXPECT_FALSE(dialogue.findChild<QPushButton *>(QStringLiteral("btValider"))->isVisibleTo(&dialogue));
    QTimer::singleShot(0, &dialogue, [&] {
        QTest::mouseClick(dialogue.findChild<QPushButton *>(QStringLiteral("btValiderDostramekin")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(dialogue.exec(), 6);
    // Escape ends the dialog with the same 2 as btAnnuler.
    QTimer::singleShot(0, &dialogue, [&] { QTest::keyClick(&dialogue, Qt::Key_Escape); });
    EXPECT_EQ(dialogue.exec(), 2);
}

// The quote command reads the run's dialog: it is the one alive, and none
// once that one is gone.
TEST(DialogueCreationDevis, LeDialogueDuProgrammeEstCeluiQuiVit)
{
    {
        TfrmCreationDevis dialogue;
        // While the dialog is in scope, frmCreationDevis() returns its address; leaving the braces
        // destroys it, and the call must then give nullptr.
        EXPECT_EQ(frmCreationDevis(), &dialogue);
    }
    EXPECT_EQ(frmCreationDevis(), nullptr);
}

} // namespace
