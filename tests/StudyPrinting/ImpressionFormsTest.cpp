// The print forms driven as the user drives them: the options dialog's
// answers, the study table and the detailed sheets sent to the output (a PDF
// writer in place of the preview), the hand-over list and the commands the
// forms register.
#include "ImpressionFixtures.h"
#include "RapportFixtures.h"

#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/ListeFiches.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"
#include "StudyPrinting/Forms/Impression.h"
#include "StudyPrinting/Forms/ImpressionEtude.h"
#include "StudyPrinting/Forms/OptionsImpression.h"
#include "StudyPrinting/Forms/SortieImpression.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/Dossiers.h"
#include "common/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ImpressionFixtures;

namespace {

class FormesImpression : public ::testing::Test {
protected:
    void SetUp() override
    {
        OptionsImpression() = TOptionsImpression();
        options = std::make_unique<TfrmOptionsImpression>();
        etudeForm = std::make_unique<TFrmImpressionEtude>();
        fiches = std::make_unique<TfrmImpression>();
        precedente = SortieImpressions();
        SortieImpressions() = [this](QWidget *, const QString &titre, const Platform::DessinPages &dessin,
                                     const QPageLayout &miseEnPage) {
            const QString fichier = dossier.filePath(QStringLiteral("sortie_%1.pdf").arg(sorties.size()));
            QString erreur;
            EXPECT_TRUE(Platform::ecrirePdf(fichier, titre, dessin, &erreur, miseEnPage)) << erreur.toStdString();
            titres << titre;
            sorties << fichier;
        };
    }
    void TearDown() override
    {
        SortieImpressions() = precedente;
        fiches.reset();
        etudeForm.reset();
        options.reset();
        OptionsImpression() = TOptionsImpression();
    }

    // Answers the options dialog as soon as it shows, then presses the button.
    void Repond(const std::function<void(TfrmOptionsImpression &)> &action, const char *bouton)
    {
        QTimer::singleShot(0, options.get(), [this, action, bouton] {
            action(*options);
            QTest::mouseClick(options->findChild<QPushButton *>(QString::fromLatin1(bouton)), Qt::LeftButton);
        });
        // A dialog that never shows must not leave the answer pending for the next one.
        QTimer::singleShot(20000, options.get(), [this] {
            if (options->isVisible())
                options->done(99);
        });
    }
    int Pages(int sortie)
    {
        int pages = 0;
        RapportFixtures::VerifiePdf(sorties.value(sortie), &pages);
        return pages;
    }

    std::unique_ptr<TfrmOptionsImpression> options;
    std::unique_ptr<TFrmImpressionEtude> etudeForm;
    std::unique_ptr<TfrmImpression> fiches;
    SortieImpression precedente;
    QTemporaryDir dossier;
    QStringList titres, sorties;
};

QRadioButton *Radio(TfrmOptionsImpression &d, const char *nom)
{
    return d.findChild<QRadioButton *>(QString::fromLatin1(nom));
}

} // namespace

TEST_F(FormesImpression, DialogueDOptionsEnregistreLaReponse)
{
    // "Valider" untouched: a simple print.
    options->impressionConduits();
    Repond(
        [](TfrmOptionsImpression &d) {
            // Kept for a look when asked.
            const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS");
            if (!garde.isEmpty())
                d.grab().save(garde + QStringLiteral("/options_conduits.png"));
        },
        "btValider");
    EXPECT_EQ(options->exec(), QDialog::Accepted);
    EXPECT_EQ(OptionsImpression().TypeImpression, TypeImpressionSimple);

    // The complete print then "Annuler": none, and the next showing proposes
    // the simple print again.
    Repond([](TfrmOptionsImpression &d) { QTest::mouseClick(Radio(d, "rbOptionAvancee"), Qt::LeftButton); },
           "btAnnuler");
    EXPECT_EQ(options->exec(), QDialog::Rejected);
    EXPECT_EQ(OptionsImpression().TypeImpression, TypeImpressionAucune);
    int typeVu = -1;
    bool simpleCoche = false;
    Repond(
        [&](TfrmOptionsImpression &d) {
            typeVu = OptionsImpression().TypeImpression;
            simpleCoche = Radio(d, "rbOptionSimple")->isChecked();
            QTest::mouseClick(Radio(d, "rbOptionAvancee"), Qt::LeftButton);
        },
        "btValider");
    EXPECT_EQ(options->exec(), QDialog::Accepted);
    EXPECT_EQ(typeVu, TypeImpressionSimple);
    EXPECT_TRUE(simpleCoche);
    EXPECT_EQ(OptionsImpression().TypeImpression, TypeImpressionComplete);

    // Escape is "Annuler".
    QTimer::singleShot(0, options.get(), [this] { QTest::keyClick(options.get(), Qt::Key_Escape); });
    EXPECT_EQ(options->exec(), QDialog::Rejected);
    EXPECT_EQ(OptionsImpression().TypeImpression, TypeImpressionAucune);

    // Each family sees its own choices.
    options->impressionConduits();
    EXPECT_FALSE(options->checkPLGrille()->isVisibleTo(options.get()));
    EXPECT_TRUE(Radio(*options, "rbOptionSimple")->isVisibleTo(options.get()));
    options->impressionTolmuz();
    EXPECT_TRUE(options->checkPLGrille()->isVisibleTo(options.get()));
    EXPECT_FALSE(Radio(*options, "rbOptionAvancee")->isVisibleTo(options.get()));
}

TEST_F(FormesImpression, LaCaseDeLaGrilleNeSurvitQuAValider)
{
    bool passage = true;
    // Unticked then cancelled: the setting stays, the box is ticked again.
    Repond([](TfrmOptionsImpression &d) { d.checkPLGrille()->setChecked(false); }, "btAnnuler");
    EXPECT_FALSE(fiches->OptionsImpressionFiche(passage));
    EXPECT_TRUE(OptionsImpression().ImprimerPassageLibreGrille);
    options->impressionTolmuz();
    EXPECT_TRUE(options->checkPLGrille()->isChecked());

    // Unticked then validated on the project page's print: kept for the next ones.
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    Repond([](TfrmOptionsImpression &d) { d.checkPLGrille()->setChecked(false); }, "btValider");
    EXPECT_GT(fiches->ImprimeFichesEtude(etude.get()), 0);
    EXPECT_FALSE(OptionsImpression().ImprimerPassageLibreGrille);
    EXPECT_FALSE(OptionsImpression().ImpressionDesenfumageNaturel);
    options->impressionTolmuz();
    EXPECT_FALSE(options->checkPLGrille()->isChecked());
}

TEST_F(FormesImpression, TableauDeLEtudeParTypeEtDansLOrdre)
{
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    const QByteArray avant = EcritEtude(*etude, QStringLiteral("1.0.0.1"), true);

    // "Annuler": nothing printed, the kind back to none.
    Repond([](TfrmOptionsImpression &) {}, "btAnnuler");
    EXPECT_FALSE(etudeForm->ImprimeConduits(etude.get(), 0));
    EXPECT_TRUE(sorties.isEmpty());

    // Complete print of the extraction conduits: one document, the kind reset.
    Repond([](TfrmOptionsImpression &d) { QTest::mouseClick(Radio(d, "rbOptionAvancee"), Qt::LeftButton); },
           "btValider");
    ASSERT_TRUE(etudeForm->ImprimeConduits(etude.get(), 0));
    ASSERT_EQ(sorties.size(), 1);
    EXPECT_TRUE(titres[0].startsWith(QStringLiteral("Etude Tromalyxe : Résidence Les Tilleuls - Bâtiment A (le "))) << titres[0].toStdString();
    EXPECT_EQ(OptionsImpression().TypeImpression, TypeImpressionAucune);
    EXPECT_GE(Pages(0), 1);
    // Printing never changes the study.
    EXPECT_EQ(EcritEtude(*etude, QStringLiteral("1.0.0.1"), true), avant);

    // No conduit of a type, no conduit in the print order: the dialog is not
    // even shown (it would answer "Valider" and print).
    for (TColonne *c : *etude)
        c->OrdreConduit = 0;
    EXPECT_FALSE(etudeForm->ImprimeConduitsOrganises(etude.get()));
    auto seul = std::make_unique<TBatimentTmx>(0);
    EXPECT_FALSE(etudeForm->ImprimeConduits(seul.get(), 1));
    EXPECT_FALSE(etudeForm->ImprimeConduits(nullptr, 0));
    EXPECT_EQ(sorties.size(), 1);

    // The organised print keeps its kind of print; an unnamed study is
    // titled "Nouvelle Etude".
    etude->GetItem(0)->OrdreConduit = 1;
    etude->NomEtude.clear();
    Repond([](TfrmOptionsImpression &) {}, "btValider");
    ASSERT_TRUE(etudeForm->ImprimeConduitsOrganises(etude.get()));
    EXPECT_TRUE(titres.value(1).startsWith(QStringLiteral("Etude Tromalyxe : Nouvelle Etude (le ")));
    EXPECT_EQ(OptionsImpression().TypeImpression, TypeImpressionSimple);
    EXPECT_TRUE(etude->NomEtude.isEmpty());
}

// A study whose supply fan runs past the end of its curve: on paper, every
// real flow the fan does not give carries the warning the conduit's rows
// show; the simple print has no real flow to warn about.
TEST_F(FormesImpression, TableauDeLEtudeDebitsReelsNonFournisSignales)
{
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::dataPath(QStringLiteral("etude/ventilateur_hors_courbe.etx")), QStringLiteral("9.9.9.9"));
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    QStringList signales;
    for (const TEtage *e : *lu.etude->GetItem(0))
        if (e->DebitOptimise != 0 && e->ErreurDebitOptimise < 0)
            signales << QStringLiteral("Débit réel théorique = %1 PB Ventilateur").arg(ArrondiMultipleSup(e->DebitOptimise, 10));
    ASSERT_EQ(signales.size(), 4);

    Repond([](TfrmOptionsImpression &d) { QTest::mouseClick(Radio(d, "rbOptionAvancee"), Qt::LeftButton); },
           "btValider");
    ASSERT_TRUE(etudeForm->ImprimeConduits(lu.etude.get(), 1));
    const QString complete = TestSupport::texteDuPdf(sorties.value(0));
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty())
        QFile::copy(sorties.value(0), garde + QStringLiteral("/tableau_hors_courbe.pdf"));
    for (const QString &ligne : signales)
        EXPECT_TRUE(complete.contains(ligne)) << ligne.toStdString() << "\n" << complete.toStdString();
    EXPECT_EQ(complete.count(QStringLiteral("PB Ventilateur")), signales.size());

    Repond([](TfrmOptionsImpression &) {}, "btValider");
    ASSERT_TRUE(etudeForm->ImprimeConduits(lu.etude.get(), 1));
    const QString simple = TestSupport::texteDuPdf(sorties.value(1));
    EXPECT_FALSE(simple.contains(QStringLiteral("Débit réel"))) << simple.toStdString();
}

TEST_F(FormesImpression, FichesDeLEtudeEtDUnConduit)
{
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    const std::vector<TEtageStock> attendues = EtagesPourFiches(*etude);
    ASSERT_FALSE(attendues.empty());
    // Conduit by conduit, floor by floor, placed shutters and openings only.
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        const TEtageStock &e = attendues[i];
        const TEtage *etage = etude->GetItem(e.FColonne)->GetItem(e.FEtage);
        EXPECT_TRUE(etage->ComposantPose);
        EXPECT_NE(etage->Nature, NatureTourelle);
        EXPECT_NE(etage->Nature, NatureDefaut);
        if (i > 0) {
            EXPECT_LT(std::pair(attendues[i - 1].FColonne, attendues[i - 1].FEtage), std::pair(e.FColonne, e.FEtage));
        }
    }

    Repond([](TfrmOptionsImpression &) {}, "btValider");
    EXPECT_EQ(fiches->ImprimeFichesEtude(etude.get()), static_cast<int>(attendues.size()));
    ASSERT_EQ(sorties.size(), 1);
    EXPECT_EQ(Pages(0), static_cast<int>(attendues.size()));
    EXPECT_TRUE(ListeEtagesStock.empty());

    // The column page's print: that conduit's sheets only.
    const int8_t colonne = attendues.back().FColonne;
    int duConduit = 0;
    for (const TEtageStock &e : attendues)
        duConduit += e.FColonne == colonne;
    Repond([](TfrmOptionsImpression &) {}, "btValider");
    EXPECT_EQ(fiches->ImprimeFichesColonne(etude.get(), colonne), duConduit);
    EXPECT_EQ(Pages(1), duConduit);
    EXPECT_TRUE(ListeEtagesStock.empty());

    // Cancelled, or a conduit outside the study: no preview.
    Repond([](TfrmOptionsImpression &) {}, "btAnnuler");
    EXPECT_EQ(fiches->ImprimeFichesEtude(etude.get()), 0);
    Repond([](TfrmOptionsImpression &) {}, "btValider");
    EXPECT_EQ(fiches->ImprimeFichesColonne(etude.get(), 99), 0);
    EXPECT_EQ(sorties.size(), 2);
}

TEST_F(FormesImpression, FicheDuModeVoletEtCommandesEnregistrees)
{
    EXPECT_EQ(ImpressionFicheVolet(), fiches.get());
    for (CommandeGestionProjet c : {CommandeGestionProjet::ImprimerColonnesExtraction,
                                    CommandeGestionProjet::ImprimerColonnesAmenee,
                                    CommandeGestionProjet::ImprimerConduitsOrganises, CommandeGestionProjet::ImprimerTolmuz})
        EXPECT_TRUE(CommandesGestionProjet().existe(c));

    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    const TEtageStock premiere = EtagesPourFiches(*etude).front();
    TFicheVoletModeVolet fiche;
    auto copie = std::make_shared<TEtage>(0, NatureVolet, 0);
    CopieEtage(*etude->GetItem(premiere.FColonne)->GetItem(premiere.FEtage), *copie);
    fiche.etage = copie;
    fiche.vRefClient = QStringLiteral("Sélection");
    fiche.ImprimerPassageLibreGrille = true;
    fiche.DesenfumageNaturel = true;
    fiches->ApercuFiche(fiche);
    ASSERT_EQ(sorties.size(), 1);
    EXPECT_EQ(Pages(0), 1);
    EXPECT_TRUE(OptionsImpression().ImpressionDesenfumageNaturel);
    EXPECT_EQ(fiches->vModeEnCours, 0);

    fiches.reset();
    EXPECT_EQ(ImpressionFicheVolet(), nullptr);
    EXPECT_FALSE(CommandesGestionProjet().existe(CommandeGestionProjet::ImprimerTolmuz));
}

TEST_F(FormesImpression, ApercuOffreLEnregistrementEnPdf)
{
    // The program's own output: the preview, with its PDF button.
    SortieImpressions() = precedente;
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    bool vu = false;
    QTimer::singleShot(200, [&vu] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *apercu = qobject_cast<QPrintPreviewDialog *>(w); apercu && apercu->isVisible()) {
                vu = apercu->findChild<QAction *>(QStringLiteral("actEnregistrerPdf")) != nullptr
                    && apercu->windowTitle().contains(QStringLiteral("Impression détaillée"));
                const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS");
                if (!garde.isEmpty()) {
                    apercu->resize(1100, 800);
                    QApplication::processEvents();
                    apercu->grab().save(garde + QStringLiteral("/apercu.png"));
                }
                apercu->reject();
            }
    });
    Repond([](TfrmOptionsImpression &) {}, "btValider");
    EXPECT_GT(fiches->ImprimeFichesColonne(etude.get(), 0), 0);
    EXPECT_TRUE(vu);
}

// The sheets of a study are offered under a name of their own (the study,
// the conduit when one is printed, the day), so that the sheets of a second
// study saved in the same folder do not replace those of the first.
TEST_F(FormesImpression, FichesNommeesDApresLEtudeEtLeConduit)
{
    const QString jour = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    auto tilleuls = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    auto belvedere = Exemple(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"));
    const auto imprime = [this](const std::function<int()> &impression) {
        Repond([](TfrmOptionsImpression &) {}, "btValider");
        const int avant = static_cast<int>(titres.size());
        EXPECT_GT(impression(), 0);
        return avant < titres.size() ? Platform::nomFichierDepuisTitre(titres.back()) + QStringLiteral(".pdf")
                                     : QString();
    };
    EXPECT_EQ(imprime([&] { return fiches->ImprimeFichesEtude(tilleuls.get()); }),
              QStringLiteral("Impression détaillée - Résidence Les Tilleuls - Bâtiment A (le %1).pdf").arg(jour));
    EXPECT_EQ(imprime([&] { return fiches->ImprimeFichesEtude(belvedere.get()); }),
              QStringLiteral("Impression détaillée - Centre d'affaires Le Belvédère (le %1).pdf").arg(jour));
    EXPECT_EQ(imprime([&] { return fiches->ImprimeFichesColonne(belvedere.get(), 0); }),
              QStringLiteral("Impression détaillée - Centre d'affaires Le Belvédère - VH1 (le %1).pdf").arg(jour));
    belvedere->NomEtude = QStringLiteral("  ");
    EXPECT_EQ(imprime([&] { return fiches->ImprimeFichesColonne(belvedere.get(), 1); }),
              QStringLiteral("Impression détaillée - Nouvelle étude - VH2 (le %1).pdf").arg(jour));

    // The shutter mode's sheet: its site and its reference.
    TFicheVoletModeVolet fiche;
    auto etage = std::make_shared<TEtage>(0, NatureVolet, 0);
    const TEtageStock premiere = EtagesPourFiches(*tilleuls).front();
    CopieEtage(*tilleuls->GetItem(premiere.FColonne)->GetItem(premiere.FEtage), *etage);
    fiche.etage = etage;
    fiche.vChantier = QStringLiteral("Lycée Jean Zay");
    fiche.vRefClient = QStringLiteral("VD 12");
    fiches->ApercuFiche(fiche);
    EXPECT_EQ(Platform::nomFichierDepuisTitre(titres.back()) + QStringLiteral(".pdf"),
              QStringLiteral("Impression détaillée - Lycée Jean Zay - VD 12 (le %1).pdf").arg(jour));
    fiche.vChantier.clear();
    fiche.vRefClient.clear();
    fiches->ApercuFiche(fiche);
    EXPECT_EQ(Platform::nomFichierDepuisTitre(titres.back()) + QStringLiteral(".pdf"),
              QStringLiteral("Impression détaillée - Nouvelle étude (le %1).pdf").arg(jour));
}
