// The column page driven as a user would, on the shipped data and the
// sample study: a conduit opened from the project page's command, its
// floors, a shutter size chosen, the fan chosen on the fan row, the real
// flows, the floor list edited and the conduit validated. With TMX_CAPTURES
// set to a folder, the page's states are saved there as pictures (run under
// xvfb-run to look at them).
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "DifferencesEtude.h"
#include "ProgrammeColonne.h"
#include "SessionColonne.h"

#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "Platform/Core/Dossiers.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/Impression.h"
#include "Platform/Ui/Grille.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QClipboard>
#include <QSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QDialog>
#include <QGroupBox>
#include <QPrintPreviewWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace ProgrammeColonne;

TEST(PageColonne, ConduitOuvertConcuEtValide)
{
    Programme p;
    ASSERT_NE(p.page, nullptr);
    ASSERT_TRUE(CommandesGestionProjet().OuvrirConduit());
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);

    EXPECT_EQ(p.principale->windowTitle(), QStringLiteral("Mode Conduit d'extraction : VH1"));
    // Opening the page keeps every product the file places: its own size,
    // or, when its floor's options no longer offer it, the first size
    // offered, flagged as changed automatically.
    {
        TResultatLectureEtude lu = LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")),
                                                   QString::fromLatin1(Platform::kVersionText));
        ASSERT_TRUE(lu.Reussi());
        for (TColonne *c : *lu.etude)
            if (c->NomColonne == QStringLiteral("VH1"))
                for (TEtage *e : *c)
                    if (e->Nature != 2 && e->ComposantPose) {
                        const TEtage *ouvert = Etage(*vh1, e->NumEtage);
                        ASSERT_NE(ouvert, nullptr);
                        EXPECT_TRUE(ouvert->ComposantPose) << e->NumEtage;
                        if (ouvert->AutoChange == 0) {
                            EXPECT_EQ(ouvert->DimensionX, e->DimensionX) << e->NumEtage;
                            EXPECT_EQ(ouvert->CodeArticle, e->CodeArticle) << e->NumEtage;
                        }
                    }
    }
    Platform::Grille *g = p.page->GrilleEtages();
    ASSERT_EQ(g->rowCount(), 9);
    EXPECT_TRUE(TexteLigne(g, 0, 0).contains(QStringLiteral("Terrasse")));
    // The lowest floor is selected and its shutter searched.
    EXPECT_EQ(p.page->NumEtageSelectionne(), 8);
    EXPECT_TRUE(p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"))->isVisible());
    Capture(p.principale.get(), QStringLiteral("colonne_etage"));

    // A new size on floor 6 (a Krabel shutter): the last size of its grid.
    p.page->SelectionnerEtage(6);
    TEtage *etage5 = Etage(*vh1, 6);
    ASSERT_NE(etage5, nullptr);
    ASSERT_GE(p.page->OngletActif(), 0);
    ASSERT_LT(p.page->OngletActif(), kNombreGrillesColonne);
    const auto active = static_cast<TGrilleColonne>(p.page->OngletActif());
    Platform::Grille *resultats = p.page->GrilleResultats(active);
    ASSERT_GT(resultats->rowCount(), 0);
    const QString largeur = resultats->cellule(0, resultats->rowCount() - 1);
    p.page->ChoisitTaille(active, resultats->rowCount());
    EXPECT_EQ(QString::number(etage5->DimensionX), largeur);
    EXPECT_TRUE(etage5->ComposantPose);
    Capture(p.principale.get(), QStringLiteral("colonne_etage5"));

    // The fan row: fans listed by price, a click draws the curve, a double
    // click stores the fan and the floors show their real flows.
    p.page->SelectionnerEtage(0);
    Platform::Grille *ventilateurs = p.page->GrilleVentilateurs();
    ASSERT_GT(ventilateurs->rowCount(), 0);
    ASSERT_FALSE(ventilateurs->cellule(0, 0).isEmpty());
    EXPECT_EQ(ventilateurs->horizontalHeaderItem(1)->text(), QStringLiteral("P.courbe"));
    EXPECT_EQ(ventilateurs->horizontalHeaderItem(2)->text(), QStringLiteral("P.sélect"));
    p.page->ClicVentilateur(1);
    p.page->ChoisitVentilateur(1);
    TEtage *tourelle = Etage(*vh1, 0);
    ASSERT_NE(tourelle, nullptr);
    EXPECT_TRUE(tourelle->ComposantPose);
    EXPECT_TRUE(TexteLigne(g, 8, 2).contains(QStringLiteral("Débit réel théorique")));
    EXPECT_TRUE(p.page->findChild<QPushButton *>(QStringLiteral("btDetailsCalculs"))->isEnabled());
    Capture(p.principale.get(), QStringLiteral("colonne_ventilateur"));
    // The help of the tolerable leak.
    p.page->findChild<QToolButton *>(QStringLiteral("Image10"))->click();
    EXPECT_TRUE(p.page->findChild<QWidget *>(QStringLiteral("pnAide"))->isVisible());
    EXPECT_EQ(p.page->findChild<QLabel *>(QStringLiteral("lbNomDescription"))->text(),
              QStringLiteral("Débit  de fuite tolérable"));
    Capture(p.principale.get(), QStringLiteral("colonne_aide"));
    p.page->imgClosePnAideClick();
    p.page->GraphiqueClick();
    Capture(p.principale.get(), QStringLiteral("colonne_zoom"));
    p.page->findChild<QWidget *>(QStringLiteral("frmZoomGraph"))->hide();

    // Floor list: add at the bottom, insert above floor 2, delete it again.
    const int avant = g->rowCount();
    p.page->btAjouterEtageClick();
    EXPECT_EQ(g->rowCount(), avant + 1);
    p.page->SelectionnerEtage(2);
    p.page->miInsererEtageClick();
    EXPECT_EQ(g->rowCount(), avant + 2);
    p.page->SelectionnerEtage(2);
    p.page->btSupprimerEtageClick();
    EXPECT_EQ(g->rowCount(), avant + 1);

    // Validating returns to the project page and closes the scenario tabs.
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
    EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageGestion);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_LE(frm_scenario()->Onglets()->count(), 1);
}

// On the fan row's two pages, a text that is no value of its field stays
// as typed, marked, typed or pasted alike, and is taken neither on Enter nor
// when the field is left: the study stays byte for byte as it was, and the
// twin field of the other page keeps the value in use. A value is taken.
TEST(PageColonne, SaisiesDuVentilateurNonValeursJamaisPrises)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    p.page->SelectionnerEtage(0);
    QApplication::processEvents();
    const auto etude = [] { return EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false); };
    const QByteArray avant = etude();
    const QString pdcSupp = QString::number(Etage(*vh1, 0)->PDCSup);
    QWidget *ailleurs = p.page->GrilleEtages();
    int champs = 0;
    for (const char *onglet : {"Tourelle", "Caisson"}) {
        for (int i = 0; i < p.page->Pager()->count(); ++i)
            if (p.page->Pager()->tabText(i) == QLatin1String(onglet))
                p.page->Pager()->setCurrentIndex(i);
        QApplication::processEvents();
        for (const char *nom : {"ed_P_tourelle", "edPDCSuppCaisson", "edRefoulement", "seDebitDeFuiteTolerableT",
                                "seDebitDeFuiteTolerableC"}) {
            auto *w = p.page->findChild<QWidget *>(QLatin1String(nom));
            if (!w || !w->isVisible() || !w->isEnabled())
                continue;
            ++champs;
            auto *spin = qobject_cast<QSpinBox *>(w);
            QLineEdit *edition = spin ? spin->findChild<QLineEdit *>() : qobject_cast<QLineEdit *>(w);
            for (const char *texte : {"-5", "2,5", "5000", "12a"})
                for (const bool colle : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << onglet << " " << nom << " « " << texte << " »"
                                                      << (colle ? " pasted" : " typed"));
                    w->setFocus();
                    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
                    if (colle) {
                        QApplication::clipboard()->setText(QLatin1String(texte));
                        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        QTest::keyClicks(w, QLatin1String(texte));
                    }
                    QTest::keyClick(w, Qt::Key_Return);
                    ailleurs->setFocus();
                    QApplication::processEvents();
                    EXPECT_EQ(edition->text(), QLatin1String(texte));
                    EXPECT_TRUE(ChampMarque(w));
                    EXPECT_TRUE(etude() == avant);
                    // The twin Pdc supp of the other page shows the value in use.
                    for (const char *jumeau : {"ed_P_tourelle", "edPDCSuppCaisson"})
                        EXPECT_EQ(p.page->findChild<QLineEdit *>(QLatin1String(jumeau))->text() == pdcSupp,
                                  jumeau != std::string(nom)) << jumeau;
                    w->setFocus();
                    QTest::keyClick(w, Qt::Key_Escape);
                }
        }
    }
    // Pdc supp and the tolerable leak on each page, the discharge's pressure
    // drop on the box-fan page.
    EXPECT_EQ(champs, 5);
    auto *pdc = p.page->findChild<QLineEdit *>(QStringLiteral("edPDCSuppCaisson"));
    pdc->setFocus();
    pdc->selectAll();
    QTest::keyClicks(pdc, QStringLiteral("50"));
    QTest::keyClick(pdc, Qt::Key_Return);
    EXPECT_EQ(Etage(*vh1, 0)->PDCSup, 50u);
}

TEST(PageColonne, SoucheDAmeneeProposeeEtEnregistree)
{
    Programme p;
    TColonne *vb2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2"));
    ASSERT_NE(vb2, nullptr);
    EXPECT_EQ(p.principale->windowTitle(), QStringLiteral("Mode Conduit d'amenée d'air : VB2"));
    // The fan row reset, then selected: an outlet is proposed.
    p.page->SelectionnerEtage(0);
    p.page->miReinitEtageClick();
    TEtage *tourelle = Etage(*vb2, 0);
    ASSERT_NE(tourelle, nullptr);
    EXPECT_FALSE(tourelle->ComposantPose);
    p.page->SelectionnerEtage(0);
    EXPECT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Souche));
    Capture(p.principale.get(), QStringLiteral("colonne_souche"));
    auto *valider = p.page->findChild<QPushButton *>(QStringLiteral("btValiderSouche"));
    ASSERT_NE(valider, nullptr);
    valider->click();
    EXPECT_TRUE(tourelle->ComposantPose);
    EXPECT_GE(tourelle->FormatVentil, 1);
    EXPECT_LE(tourelle->FormatVentil, 3);
    const QString vitesse = p.page->findChild<QLabel *>(QStringLiteral("lbVitesseSoucheTexte"))->text();
    bool lu = false;
    const double v = vitesse.section(QLatin1Char('='), 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lu);
    EXPECT_TRUE(lu) << vitesse.toStdString();
    EXPECT_LE(v, 5.0);
}

// Every conduit of the other sample study opens, shows one row a floor and
// the fan row, and leaves again.
TEST(PageColonne, EtudeBelvedereOuverte)
{
    Programme p;
    TResultatLectureEtude lu = LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Centre_Affaires_Le_Belvedere.etx")),
                                               QString::fromLatin1(Platform::kVersionText));
    ASSERT_TRUE(lu.Reussi());
    QStringList noms;
    for (const TColonne *c : *lu.etude)
        noms << c->NomColonne;
    ASSERT_FALSE(noms.isEmpty());
    for (const QString &nom : noms) {
        TColonne *c = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), nom);
        ASSERT_NE(c, nullptr) << nom.toStdString();
        int etages = 0;
        for (const TEtage *e : *c)
            if (e->Nature != 1 && e->Nature != 2)
                etages = std::max<int>(etages, e->NumEtage);
        EXPECT_EQ(p.page->GrilleEtages()->rowCount(), etages + 1) << nom.toStdString();
        if (nom == noms.front()) {
            Capture(p.principale.get(), QStringLiteral("belvedere_") + nom);
            p.page->SelectionnerEtage(0);
            Capture(p.principale.get(), QStringLiteral("belvedere_") + nom + QStringLiteral("_ventilateur"));
        }
        p.page->Fermer();
    }
}

// Without a defaults row the floor list cannot grow: no grid row is added and
// the user is told why; a conduit without floors shows an empty page.
TEST(PageColonne, ConduitSansDefautsNiEtages)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    for (int i = vh1->Count() - 1; i >= 0; --i)
        if (vh1->GetItem(i)->Nature == 2)
            vh1->Delete(i);
    const int lignes = p.page->GrilleEtages()->rowCount();
    p.messages.clear();
    p.page->btAjouterEtageClick();
    EXPECT_EQ(p.page->GrilleEtages()->rowCount(), lignes);
    ASSERT_EQ(p.messages.size(), 1);
    EXPECT_TRUE(p.messages.front().contains(QStringLiteral("VH1")));

    // A conduit emptied of its floors.
    vh1->Clear();
    p.page->Afficher();
    for (int r = 0; r < p.page->GrilleEtages()->rowCount(); ++r)
        EXPECT_TRUE(TexteLigne(p.page->GrilleEtages(), r, 2).isEmpty()) << r;
    p.page->SelectionnerEtage(0);
    p.page->bt_rechClick();
    p.page->bt_valid_TourClick();
    p.page->Fermer();
    EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageGestion);
}

// The floor and conduit option dialogs reached from the page: the floor
// dialog opens on the floor's proposed name and mark and gives back what was
// typed; the conduit options, even cancelled, leave the page recomputed.
TEST(PageColonne, OptionsDeLEtageEtDuConduit)
{
    Programme p(true);
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    auto *btConduit = p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"));
    auto *btVolet = p.page->findChild<QToolButton *>(QStringLiteral("AdvToolButton1"));
    ASSERT_NE(btConduit, nullptr);
    ASSERT_NE(btVolet, nullptr);
    EXPECT_TRUE(btConduit->isEnabled());
    EXPECT_TRUE(btVolet->isEnabled());

    const int derniere = p.page->GrilleEtages()->rowCount() - 1;
    TEtage *rdc = Etage(*vh1, derniere);
    ASSERT_NE(rdc, nullptr);
    rdc->Denomination.clear();
    p.page->SelectionnerEtage(derniere);
    p.page->GrilleEtages()->setCurrentCell(derniere, 2);
    QString nomPropose;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto *nom = d->findChild<QLineEdit *>(QStringLiteral("edDenomination"));
        ASSERT_NE(nom, nullptr);
        nomPropose = nom->text();
        nom->setText(QStringLiteral("Hall"));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("bt_et_ok")), Qt::LeftButton);
    });
    p.page->miOptionEtageClick();
    EXPECT_EQ(nomPropose, QStringLiteral("RDC"));
    EXPECT_EQ(rdc->Denomination, QStringLiteral("Hall"));
    EXPECT_EQ(p.page->NumEtageSelectionne(), derniere);

    // "Options du conduit" cancelled: the floors keep their products and
    // the page its conduit.
    std::vector<uint32_t> tailles;
    for (TEtage *e : *vh1)
        tailles.push_back(e->DimensionX);
    QTimer::singleShot(0, [] {
        if (QWidget *d = QApplication::activeModalWidget())
            static_cast<QDialog *>(d)->reject();
    });
    btConduit->click();
    std::size_t i = 0;
    for (TEtage *e : *vh1)
        EXPECT_EQ(e->DimensionX, tailles[i++]);
    EXPECT_EQ(p.principale->windowTitle(), QStringLiteral("Mode Conduit d'extraction : VH1"));
}

// "Options par défaut" of the fan options puts the range's built-in
// accessories back on the fan row, whatever was ticked before.
TEST(PageColonne, OptionsParDefautDuVentilateur)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    p.page->SelectionnerEtage(0);
    TEtage *ventilateur = Etage(*vh1, 0);
    ASSERT_NE(ventilateur, nullptr);
    ventilateur->CBToutEnUnZumerak = false;
    ventilateur->CBManchSouple = false;
    ventilateur->CBCaissonVisse = true;
    const QList<QPushButton *> boutons = p.page->findChildren<QPushButton *>(QStringLiteral("Button3"));
    ASSERT_EQ(boutons.size(), 2) << "one on each fan page";
    ASSERT_EQ(p.page->findChildren<QPushButton *>(QStringLiteral("Button2")).size(), 2);
    boutons.front()->click();
    EXPECT_TRUE(ventilateur->CBToutEnUnZumerak);
    EXPECT_TRUE(ventilateur->CBManchSouple);
    EXPECT_FALSE(ventilateur->CBCaissonVisse);
}

// "Imprimer le conduit" asks the print options first: cancelled, nothing
// prints; chosen, the preview opens on rows drawn for the print, and the page
// comes back to its screen rows on the floor it had selected.
TEST(PageColonne, ImpressionDuConduitApresSesOptions)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    p.page->SelectionnerEtage(3);
    const QString ecran = TexteLigne(p.page->GrilleEtages(), 3, 2);
    int demandes = 0;
    int reponse = 0;
    TFrm_mode_col::CommandeOptionsImpressionConduit() = [&] {
        ++demandes;
        return reponse;
    };
    auto *imprimer = p.page->findChild<QPushButton *>(QStringLiteral("bt_imp"));
    ASSERT_NE(imprimer, nullptr);
    imprimer->click(); // cancelled: no preview to close, the test would hang otherwise
    EXPECT_EQ(demandes, 1);

    reponse = 1;
    bool apercu = false;
    QTimer::singleShot(300, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            apercu = true;
            w->close();
        }
    });
    imprimer->click();
    EXPECT_EQ(demandes, 2);
    EXPECT_TRUE(apercu);
    EXPECT_EQ(p.page->NumEtageSelectionne(), 3);
    EXPECT_EQ(TexteLigne(p.page->GrilleEtages(), 3, 2), ecran);
    TFrm_mode_col::CommandeOptionsImpressionConduit() = nullptr;
}

namespace {

// Each line of the fan grid is a fan of the selection with a low-speed curve.
bool LignesDeuxVitesses(const Platform::Grille *g, int &lignes)
{
    lignes = 0;
    for (int l = 1; l <= 100 && !VentilateursSelectionnes[l].FDesignation.isEmpty(); ++l) {
        const TEnr_Vent_Selec &v = VentilateursSelectionnes[l];
        ++lignes;
        if (v.b0 == 0 && v.b1 == 0)
            return false;
    }
    return g->rowCount() >= lignes;
}

} // namespace

// Looking is not changing: every conduit of both samples opened (its column
// update chooses every placed shutter again from the floor's own options),
// every floor clicked, the conduit left, and the study saves as the file it
// was opened from. On a difference the saved study is left beside the test
// run, for a diff with the sample: a sample that must change is written
// again from that file, then the reference results that follow it.
TEST(PageColonne, EtagesParcourusEtudeEnregistreeALIdentique)
{
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        Programme p(true);
        const QString chemin = TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(exemple));
        bool krabels = false;
        const std::vector<TColonne *> conduits = p.charge(QLatin1String(exemple), &krabels);
        ASSERT_FALSE(conduits.empty()) << exemple;
        for (TColonne *c : conduits) {
            p.entre(*c);
            // A facade conduit's fan row is not a product of its own: its
            // row selects the top floor.
            bool facade = false;
            for (const TEtage *e : *c)
                facade = facade || e->Nature == NatureOuvrant;
            Platform::Grille *g = p.page->GrilleEtages();
            for (int r = 0; r < g->rowCount(); ++r) {
                ClicCellule(*g, r, 0);
                EXPECT_EQ(p.page->NumEtageSelectionne(), r == 0 && facade ? 1 : r) << c->NomColonne.toStdString();
            }
            p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
            ASSERT_EQ(p.principale->FPage, TfrmPrincipale::kPageGestion);
        }
        const QByteArray ecrit = EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), krabels);
        if (ecrit != Fichier(chemin)) {
            // Say which values moved, for the reader of the failure.
            ADD_FAILURE() << exemple << ":\n" << DifferencesEtudes(ecrit, Fichier(chemin)).toStdString();
            QFile f(QDir::current().filePath(QLatin1String(exemple)));
            if (f.open(QIODevice::WriteOnly))
                f.write(ecrit);
            ADD_FAILURE() << exemple << " saved differently: " << f.fileName().toStdString();
        }
    }
}

// The flow typed on the page: a key clears the listed sizes, Enter lists the
// sizes for that flow, and only a size chosen stores it in the floor; a
// text that is no value is searched for by neither Enter nor the search.
TEST(PageColonne, DebitTapeEtEntreeRecherchentPourCeDebit)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    TEtage *etage = nullptr;
    for (TEtage *e : *vh1)
        if (e->Nature == NatureVolet && e->ComposantPose && e->FamilleVolet == 0 && e->Debit < 6500)
            etage = e;
    ASSERT_NE(etage, nullptr);
    const uint32_t debit = etage->Debit;
    p.page->SelectionnerEtage(etage->NumEtage);
    ASSERT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Duja1V));
    Platform::Grille *grille = p.page->GrilleResultats(TGrilleColonne::Standard1V);
    const auto plusPetiteSection = [grille] {
        double s = 1e9;
        for (int r = 0; r < grille->rowCount(); ++r)
            if (!grille->cellule(2, r).isEmpty())
                s = std::min(s, grille->cellule(2, r).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        return s;
    };
    const double avant = plusPetiteSection();
    ASSERT_LT(avant, 1e9);

    auto *champ = p.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"));
    ASSERT_NE(champ, nullptr);
    // A flow or a velocity that is no value stays as typed, and neither
    // Enter nor the search takes it: nothing is listed, the search names it.
    auto *vitesse = p.page->findChild<QSpinBox *>(QStringLiteral("ed_vitesse_onglet"));
    ASSERT_NE(vitesse, nullptr);
    for (QWidget *w : {static_cast<QWidget *>(champ), static_cast<QWidget *>(vitesse)})
        for (const char *texte : {"4500,7", "-5"}) {
            SCOPED_TRACE(::testing::Message() << w->objectName().toStdString() << " « " << texte << " »");
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, QLatin1String(texte));
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_TRUE(grille->cellule(0, 0).isEmpty());
            p.messages.clear();
            p.page->findChild<QPushButton *>(QStringLiteral("bt_rech"))->click();
            EXPECT_TRUE(grille->cellule(0, 0).isEmpty());
            ASSERT_EQ(p.messages.size(), 1);
            EXPECT_TRUE(p.messages.last().contains(QStringLiteral("« %1 »").arg(QLatin1String(texte))))
                << p.messages.last().toStdString();
            EXPECT_EQ(etage->Debit, debit);
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, w == champ ? QString::number(debit) : QStringLiteral("8"));
        }
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, QStringLiteral("6500"));
    EXPECT_TRUE(grille->cellule(0, 0).isEmpty());
    QTest::keyClick(champ, Qt::Key_Return);
    ASSERT_GT(grille->cellule(0, 0).toInt(), 0) << grille->cellule(0, 0).toStdString();
    EXPECT_GT(plusPetiteSection(), avant);
    EXPECT_EQ(etage->Debit, debit);
    p.page->ChoisitTaille(TGrilleColonne::Standard1V, 1);
    EXPECT_EQ(etage->Debit, 6500u);
    EXPECT_EQ(QString::number(etage->DimensionX), grille->cellule(0, 0));
}

// A size no longer offered is told once and marked on its row; the mark
// goes with its cause. Tilleuls VH2's ground floor, a tunnel shutter: a
// flow no size passes leaves its size in place, told and marked; its own
// flow typed back lists that size again, highlighted, and its row carries
// no warning any more; the study is as it was read.
TEST(PageColonne, AvertissementOteQuandLaTailleEstDeNouveauProposee)
{
    Programme p;
    TColonne *vh2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2"));
    ASSERT_NE(vh2, nullptr);
    const QByteArray avant = EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false);
    const int n = p.page->NumEtageSelectionne();
    TEtage *rdc = Etage(*vh2, n);
    ASSERT_NE(rdc, nullptr);
    ASSERT_EQ(rdc->Nature, NatureZobu);
    ASSERT_TRUE(rdc->ComposantPose);
    ASSERT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Zobu));
    const QString debit = QString::number(rdc->Debit);
    const QString taille[] = {QString::number(rdc->DimensionX), QString::number(rdc->DimensionY)};
    Platform::Grille *lignes = p.page->GrilleEtages();
    Platform::Grille *tailles = p.page->GrilleResultats(TGrilleColonne::Zobu);
    const auto marquee = [&] {
        const QTableWidgetItem *produit = lignes->item(n, 2);
        return produit && (!produit->toolTip().isEmpty() || produit->data(Qt::DecorationRole).isValid());
    };
    ASSERT_FALSE(marquee());

    auto *champ = p.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"));
    ASSERT_NE(champ, nullptr);
    const auto cherche = [&](const QString &texte) {
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, texte);
        p.messages.clear();
        p.page->findChild<QPushButton *>(QStringLiteral("bt_rech"))->click();
        QApplication::processEvents();
    };
    cherche(QStringLiteral("40000"));
    EXPECT_TRUE(tailles->cellule(0, 0).startsWith(QStringLiteral("Pas de résultats"))) << tailles->cellule(0, 0).toStdString();
    ASSERT_EQ(p.messages.size(), 1);
    EXPECT_TRUE(p.messages.front().contains(taille[0] + QLatin1Char('x') + taille[1])) << p.messages.front().toStdString();
    EXPECT_TRUE(marquee());
    EXPECT_EQ(lignes->item(n, 2)->toolTip(),
              QStringLiteral("Les dimensions du volet saisie ont changé.\r\nVeuillez valider les nouvelles dimensions "
                             "ou en choisir de nouvelles"));

    cherche(debit);
    const int ligne = tailles->currentRow();
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(tailles->cellule(0, ligne), taille[0]);
    EXPECT_EQ(tailles->cellule(1, ligne), taille[1]);
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(marquee());
    EXPECT_EQ(rdc->AutoChange, 0);
    EXPECT_EQ(EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false), avant);
    p.page->Fermer();

    // The floor stored with a flow no size passes: the page opens with its
    // size in place, marked (the column update has no size to place), and
    // its former flow typed back takes the mark away.
    for (TColonne *c : p.charge(QStringLiteral("Residence_Les_Tilleuls.etx")))
        if (c->NomColonne == QLatin1String("VH2"))
            vh2 = c;
    rdc = Etage(*vh2, n);
    ASSERT_NE(rdc, nullptr);
    rdc->Debit = 40000;
    p.entre(*vh2);
    ASSERT_EQ(p.page->NumEtageSelectionne(), n);
    lignes = p.page->GrilleEtages();
    tailles = p.page->GrilleResultats(TGrilleColonne::Zobu);
    EXPECT_TRUE(rdc->ComposantPose);
    EXPECT_EQ(QString::number(rdc->DimensionX), taille[0]);
    EXPECT_EQ(QString::number(rdc->DimensionY), taille[1]);
    EXPECT_TRUE(marquee());
    cherche(debit);
    EXPECT_EQ(tailles->cellule(0, tailles->currentRow()), taille[0]);
    EXPECT_EQ(tailles->cellule(1, tailles->currentRow()), taille[1]);
    EXPECT_FALSE(marquee());
    EXPECT_EQ(rdc->AutoChange, 0);
}

// "Caissons 2 vitesses" and "Tourelles 2 vitesses" are one choice: ticked on
// the box-fan page, the box fans listed all have a low-speed curve. The box
// is offered on floors of two flows: each extraction conduit's lower floors
// are given half their flow, as a designer serving two kinds of rooms would.
TEST(PageColonne, CaissonsDeuxVitessesTrouveDesCaissonsDeuxVitesses)
{
    Programme p;
    bool trouve = false;
    for (const char *etude : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        TResultatLectureEtude lu = LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(etude)),
                                                   QString::fromLatin1(Platform::kVersionText));
        ASSERT_TRUE(lu.Reussi());
        DefinitBatimentEnCours(std::move(lu.etude));
        std::vector<TColonne *> conduits;
        for (TColonne *c : *BatimentEnCours)
            conduits.push_back(c);
        for (TColonne *c : conduits) {
            if (c->TypeColonne != 0)
                continue;
            TSessionColonne::deuxDebitsDEtages(*c);
            p.entre(*c);
            p.page->SelectionnerEtage(0);
            p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Caisson));
            auto *caissons = p.page->findChild<QCheckBox *>(QStringLiteral("cb2VitessesCaissons"));
            auto *tourelles = p.page->findChild<QCheckBox *>(QStringLiteral("cb2Vitesses"));
            ASSERT_NE(caissons, nullptr);
            ASSERT_NE(tourelles, nullptr);
            if (!caissons->isEnabled()) {
                p.page->Fermer();
                continue;
            }
            if (caissons->isChecked())
                caissons->click();
            caissons->click();
            EXPECT_TRUE(caissons->isChecked());
            EXPECT_TRUE(tourelles->isChecked());
            int lignes = 0;
            EXPECT_TRUE(LignesDeuxVitesses(p.page->GrilleVentilateurs(), lignes)) << c->NomColonne.toStdString();
            trouve = trouve || lignes > 0;
            caissons->click();
            EXPECT_FALSE(tourelles->isChecked());
            p.page->Fermer();
        }
    }
    EXPECT_TRUE(trouve);
}

// A box-fan search that finds no fan says so on the grid the user sees, and
// why, on one line across the grid's columns; the search after it lists its
// fans each in its own cells. Tilleuls VH2 (floors at 7600 m3/h and a tunnel
// shutter at 8200 m3/h, tolerable leak 15 %) with « Caissons 2 vitesses »
// ticked: full speed at 9430 m3/h (8200 x 1.15) under its worst scenario's
// 248 Pa (fire on floor 8), low speed at 8740 m3/h (7600 x 1.15) under the
// 225 Pa of its first 7600 m3/h scenario (fire on floor 11); no two-speed
// box fan gives both. Unticked, the
// one-speed box fans are listed, the Mafru 3 among them.
TEST(PageColonne, RechercheSansCaissonDitPourquoiPuisListeLaSuivante)
{
    Programme p;
    TColonne *vh2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2"));
    ASSERT_NE(vh2, nullptr);
    p.page->SelectionnerEtage(0);
    p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Caisson));
    auto *caissons = p.page->findChild<QCheckBox *>(QStringLiteral("cb2VitessesCaissons"));
    ASSERT_NE(caissons, nullptr);
    ASSERT_TRUE(caissons->isEnabled());
    ASSERT_FALSE(caissons->isChecked());
    caissons->click();
    QApplication::processEvents();
    const Platform::Grille *g = p.page->GrilleVentilateurs();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(TexteLigne(g, 0, 0),
              QStringLiteral("Aucun résultat. Aucun caisson 2 vitesses ne donne à la fois 9430 m3/h sous 248 Pa en "
                             "grande vitesse et 8740 m3/h sous 225 Pa en petite vitesse. Décochez « Caissons 2 "
                             "vitesses » pour voir les caissons 1 vitesse."));
    EXPECT_EQ(g->rowSpan(0, 0), 1);
    EXPECT_EQ(g->columnSpan(0, 0), g->columnCount());

    caissons->click();
    QApplication::processEvents();
    ASSERT_GT(g->rowCount(), 1);
    int mafru = -1;
    for (int l = 0; l < g->rowCount(); ++l) {
        if (TexteLigne(g, l, 0) == QLatin1String("Mafru 3"))
            mafru = l;
        for (int c = 0; c < g->columnCount(); ++c) {
            EXPECT_EQ(g->rowSpan(l, c), 1) << l << "," << c;
            EXPECT_EQ(g->columnSpan(l, c), 1) << l << "," << c;
            EXPECT_FALSE(TexteLigne(g, l, c).isEmpty()) << l << "," << c;
        }
    }
    EXPECT_GE(mafru, 0);
}

// "Débit au volet" gives the same real flows whichever floor is selected;
// leaving a conduit whose fan was removed leaves every real flow at 0.
TEST(PageColonne, DebitsReelsEtDepartSansVentilateur)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    auto *bouton = p.page->findChild<QPushButton *>(QStringLiteral("btDebitOptimise"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    const auto debits = [vh1] {
        std::vector<uint32_t> d;
        for (const TEtage *e : *vh1)
            d.push_back(e->DebitOptimise);
        return d;
    };
    p.page->SelectionnerEtage(0);
    bouton->click();
    const std::vector<uint32_t> reference = debits();
    EXPECT_TRUE(std::any_of(reference.begin(), reference.end(), [](uint32_t d) { return d > 0; }));
    for (int n : {3, 8, 1}) {
        p.page->SelectionnerEtage(n);
        bouton->click();
        EXPECT_EQ(debits(), reference) << n;
        EXPECT_EQ(p.page->NumEtageSelectionne(), n);
    }

    p.page->SelectionnerEtage(0);
    p.page->miReinitEtageClick();
    for (TEtage *e : *vh1)
        if (e->Nature != 1 && e->Nature != 2) {
            e->DebitOptimise = 53160;
            e->DebitDeFuite = 12.0;
        }
    p.page->SelectionnerEtage(4);
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
    for (const TEtage *e : *vh1) {
        EXPECT_EQ(e->DebitOptimise, 0u) << int(e->NumEtage);
        EXPECT_EQ(e->DebitDeFuite, 0.0) << int(e->NumEtage);
    }
}

// "Options du conduit" names the conduit it was opened for and shows none of
// what another conduit left in it; a duct size of 0 is refused with the field
// named, and the study stays as it was before the dialog (sizes, products,
// fan, byte for byte).
TEST(PageColonne, OptionsDuConduitDuConduitCourantLargeurNulleRefusee)
{
    Programme p(true);
    const QString belvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");
    const auto options = [&p](const std::function<void(QDialog &)> &pilote) {
        QTimer::singleShot(0, [pilote] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            pilote(*d);
            if (d->isVisible())
                d->reject();
        });
        p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
    };
    // An air-supply conduit with facade openings first.
    ASSERT_NE(p.ouvre(belvedere, QStringLiteral("VB4")), nullptr);
    options([](QDialog &d) { EXPECT_EQ(d.windowTitle(), QStringLiteral("Initialisation Conduit : VB4")); });

    TColonne *vh1 = p.ouvre(belvedere, QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    const auto produits = [vh1] {
        QStringList l;
        for (const TEtage *e : *vh1)
            l << QStringLiteral("%1:%2:%3x%4:%5").arg(e->Nature).arg(e->ComposantPose).arg(e->DimensionX).arg(e->DimensionY).arg(e->Libelle());
        return l;
    };
    const QStringList avant = produits();
    const QByteArray etude = EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false);
    const uint32_t largeur = vh1->LargeurConduit;
    p.messages.clear();
    options([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Initialisation Conduit : VH1"));
        const auto *pages = d.findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"));
        EXPECT_FALSE(pages->isTabVisible(PageOuvrant));
        EXPECT_NE(pages->currentIndex(), PageOuvrant);
        EXPECT_FALSE(d.findChild<QWidget *>(QStringLiteral("gr_Option_3"))->isVisible());
        auto *champ = d.findChild<QLineEdit *>(QStringLiteral("ed_l"));
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(champ->text(), QString::number(largeur));
        Capture(&d, QStringLiteral("options_du_conduit_VH1"));
        // 0 and 5 mm stay as typed and are refused on "Valider", by name.
        for (const char *texte : {"0", "5"}) {
            champ->selectAll();
            QTest::keyClicks(champ, QLatin1String(texte));
            EXPECT_EQ(champ->text(), QLatin1String(texte));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btValider2")), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "refused: the dialog stays open";
        }
    });
    EXPECT_EQ(p.messages, (QStringList{QStringLiteral("« 0 » est refusé pour « Largeur du conduit » : le minimum est "
                                                      "250. Saisissez un nombre entier de 250 à 1\u00A0500\u00A0mm."),
                                       QStringLiteral("« 5 » est refusé pour « Largeur du conduit » : le minimum est "
                                                      "250. Saisissez un nombre entier de 250 à 1\u00A0500\u00A0mm.")}));
    EXPECT_EQ(vh1->LargeurConduit, largeur);
    EXPECT_EQ(produits(), avant);
    EXPECT_TRUE(EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false) == etude);
}

// "Options du conduit" cancelled leaves the study as it was, on every
// conduit of both samples, whichever floor is selected: no floor read back
// from the dialog, no recalculation, no fan re-check that would drop the
// fan, no message.
TEST(PageColonne, OptionsDuConduitAnnuleesEtudeInchangee)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    for (const char *exemple : {"Centre_Affaires_Le_Belvedere.etx", "Residence_Les_Tilleuls.etx"}) {
        Programme p(true);
        const std::vector<TColonne *> conduits = p.charge(QLatin1String(exemple));
        ASSERT_FALSE(conduits.empty()) << exemple;
        for (TColonne *c : conduits) {
            p.entre(*c);
            const std::string nom = std::string(exemple) + " " + c->NomColonne.toStdString();
            TEtage *tourelle = Etage(*c, 0);
            const bool ventilateur = tourelle && tourelle->ComposantPose;
            for (int n : {-1, 0, 2}) {
                if (n >= 0)
                    p.page->SelectionnerEtage(n);
                n = p.page->NumEtageSelectionne();
                const QByteArray avant = EcritEtude(*BatimentEnCours, version, false);
                p.messages.clear();
                QTimer::singleShot(0, [] {
                    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    ASSERT_NE(d, nullptr);
                    // Something typed, then abandoned.
                    if (auto *champ = d->findChild<QLineEdit *>(QStringLiteral("ed_l"))) {
                        champ->selectAll();
                        QTest::keyClicks(champ, QStringLiteral("350"));
                    }
                    QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btAbandon2")), Qt::LeftButton);
                    if (d->isVisible())
                        d->reject();
                });
                p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
                EXPECT_TRUE(p.messages.isEmpty()) << nom << " floor " << n << ": "
                                                  << p.messages.join(QLatin1Char('|')).toStdString();
                if (ventilateur) {
                    EXPECT_TRUE(tourelle->ComposantPose) << nom << " floor " << n;
                }
                EXPECT_TRUE(EcritEtude(*BatimentEnCours, version, false) == avant) << nom << " floor " << n;
                EXPECT_EQ(p.page->NumEtageSelectionne(), n) << nom;
            }
            p.page->Fermer();
        }
    }

    // Validated, the width typed reaches the conduit and its shutter floors,
    // whose sizes are placed again.
    Programme p(true);
    TColonne *vh1 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    const uint32_t largeur = vh1->LargeurConduit + 50;
    QTimer::singleShot(0, [largeur] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto *champ = d->findChild<QLineEdit *>(QStringLiteral("ed_l"));
        ASSERT_NE(champ, nullptr);
        champ->selectAll();
        QTest::keyClicks(champ, QString::number(largeur));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btValider2")), Qt::LeftButton);
        if (d->isVisible())
            d->reject();
    });
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
    EXPECT_EQ(vh1->LargeurConduit, largeur);
    for (const TEtage *e : *vh1)
        if (e->Nature == NatureVolet) {
            EXPECT_EQ(e->LargeurConduit, largeur) << int(e->NumEtage);
            EXPECT_TRUE(e->ComposantPose) << int(e->NumEtage);
        }
}

// "Options du conduit" validated as it opened leaves the study as it was,
// on every conduit of both samples: each floor keeps its own options (a
// ceiling shutter its fire rating, a shutter its sleeve, every floor its
// ceiling height), the conduit its own sizes, and every size placed again is
// the one the floor had. A default changed then reaches its floors only.
TEST(PageColonne, OptionsDuConduitValideesSansChangementEtudeInchangee)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    const auto valide = [](const std::function<void(QDialog &)> &saisit) {
        QTimer::singleShot(0, [saisit] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            saisit(*d);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btValider2")), Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
    };
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        Programme p(true);
        const std::vector<TColonne *> conduits = p.charge(QLatin1String(exemple));
        ASSERT_FALSE(conduits.empty()) << exemple;
        for (TColonne *c : conduits) {
            p.entre(*c);
            const std::string nom = std::string(exemple) + " " + c->NomColonne.toStdString();
            const QByteArray avant = EcritEtude(*BatimentEnCours, version, false);
            p.messages.clear();
            valide([](QDialog &) {});
            p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
            EXPECT_TRUE(p.messages.isEmpty()) << nom << ": " << p.messages.join(QLatin1Char('|')).toStdString();
            const QByteArray apres = EcritEtude(*BatimentEnCours, version, false);
            EXPECT_TRUE(apres == avant) << nom << ": " << DifferencesEtudes(apres, avant).toStdString();
            p.page->Fermer();
        }
    }

    // A depth typed on a conduit of ceiling shutters: each takes it and
    // keeps its own fire rating and product.
    Programme p(true);
    TColonne *vh5 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH5"));
    ASSERT_NE(vh5, nullptr);
    std::vector<std::pair<TEtage *, uint8_t>> degres;
    for (TEtage *e : *vh5)
        if (e->Nature == NatureHovimat)
            degres.emplace_back(e, e->DegreCoupeFeu);
    ASSERT_FALSE(degres.empty());
    const uint32_t profondeur = vh5->ProfondeurConduit + 50;
    valide([profondeur](QDialog &d) {
        auto *champ = d.findChild<QLineEdit *>(QStringLiteral("ed_h"));
        ASSERT_NE(champ, nullptr);
        champ->selectAll();
        QTest::keyClicks(champ, QString::number(profondeur));
    });
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
    EXPECT_EQ(vh5->ProfondeurConduit, profondeur);
    for (const auto &[e, degre] : degres) {
        EXPECT_EQ(e->ProfondeurConduit, profondeur) << int(e->NumEtage);
        EXPECT_EQ(e->DegreCoupeFeu, degre) << int(e->NumEtage);
        EXPECT_TRUE(e->ComposantPose) << int(e->NumEtage);
    }
}

// The conduit print holds every row of the conduit, not the rows the screen
// shows, over the pages it needs, in a preview readable as it opens.
TEST(PageColonne, ImpressionDuConduitEntier)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    ASSERT_EQ(p.page->GrilleEtages()->rowCount(), 9);
    TFrm_mode_col::CommandeOptionsImpressionConduit() = [] { return 2; };
    int pagesApercu = 0;
    QSize taille;
    double zoom = 0;
    QTimer::singleShot(300, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            taille = w->size();
            Capture(w, QStringLiteral("apercu_conduit"));
            if (auto *vue = w->findChild<QPrintPreviewWidget *>()) {
                pagesApercu = vue->pageCount();
                zoom = vue->zoomFactor();
            }
            w->close();
        }
    });
    p.page->findChild<QPushButton *>(QStringLiteral("bt_imp"))->click();
    TFrm_mode_col::CommandeOptionsImpressionConduit() = nullptr;

    const std::vector<std::vector<int>> &pages = p.page->PagesImpressionConduit();
    std::vector<int> lignes;
    for (const std::vector<int> &page : pages)
        lignes.insert(lignes.end(), page.begin(), page.end());
    EXPECT_EQ(lignes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(pages.size(), 1u);
    EXPECT_EQ(pagesApercu, static_cast<int>(pages.size()));
    EXPECT_GE(taille.width(), 640);
    EXPECT_GE(taille.height(), 480);
    EXPECT_GT(zoom, 0.3);
}

namespace {

// The conduit print as the command makes it: the print options answered
// `mode`, then « Enregistrer en PDF » of the preview given `fichier`. The
// path the save dialog proposed; the PDF is written to `fichier`.
QString ImprimeConduitEnPdf(Programme &p, const QString &fichier, int mode = 2)
{
    TFrm_mode_col::CommandeOptionsImpressionConduit() = [mode] { return mode; };
    QString propose;
    const Platform::DemandeFichierPdf precedente = Platform::definirDemandeFichierPdf(
        [&propose, &fichier](QWidget *, const QString &chemin) {
            propose = chemin;
            return fichier;
        });
    QTimer attente;
    attente.setInterval(10);
    QObject::connect(&attente, &QTimer::timeout, [&attente] {
        QWidget *apercu = QApplication::activeModalWidget();
        if (!apercu || apercu->objectName() != QLatin1String("ApercuAvantImpression"))
            return;
        attente.stop();
        if (auto *pdf = apercu->findChild<QAction *>(QStringLiteral("actEnregistrerPdf")))
            pdf->trigger();
        apercu->close();
    });
    attente.start();
    p.page->findChild<QPushButton *>(QStringLiteral("bt_imp"))->click();
    Platform::definirDemandeFichierPdf(precedente);
    TFrm_mode_col::CommandeOptionsImpressionConduit() = nullptr;
    return propose;
}

// What the print of the page's floor grid must read: the title lines, then
// page by page each row's level and product texts as the grid shows them,
// and the page's number.
QString TexteAttenduImpression(Programme &p, const TColonne &c, const QString &date)
{
    QStringList morceaux = TitreImpressionConduit(c.NomColonne, date);
    const std::vector<std::vector<int>> &pages = p.page->PagesImpressionConduit();
    for (std::size_t n = 0; n < pages.size(); ++n) {
        for (const int r : pages[n])
            for (const int colonne : {0, 2})
                morceaux << TexteLigne(p.page->GrilleEtages(), r, colonne);
        morceaux << QStringLiteral("Page %1 / %2").arg(n + 1).arg(pages.size());
    }
    return morceaux.join(QLatin1Char(' ')).simplified();
}

} // namespace

// « Imprimer le conduit » prints the floor rows as the grid shows them and
// nothing laid over them on screen: every conduit of both samples, each of
// its rows selected in turn (the fan panel over three rows, a floor's size
// grid over the next row), reads on paper exactly its rows' texts, page
// after page. Its PDF is proposed under the title, the date's slashes kept
// out of the folders, in the study's folder.
TEST(PageColonne, ImpressionDuConduitSansLesPanneauxPoses)
{
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QTemporaryDir sortie;
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        Programme p;
        const std::vector<TColonne *> conduits = p.charge(QLatin1String(exemple));
        ASSERT_FALSE(conduits.empty()) << exemple;
        DefinitFichierBatimentEnCours(sortie.filePath(QLatin1String(exemple)));
        Platform::definirDossierEnregistrement(&DossierBatimentEnCours);
        for (TColonne *c : conduits) {
            p.entre(*c);
            Platform::Grille *g = p.page->GrilleEtages();
            for (int r = 0; r < g->rowCount(); ++r) {
                ClicCellule(*g, r, 0);
                const int choisi = p.page->NumEtageSelectionne();
                const QString quoi = QStringLiteral("%1 %2, row %3 selected").arg(QLatin1String(exemple), c->NomColonne).arg(r);
                const QString pdf = sortie.filePath(QStringLiteral("conduit.pdf"));
                QFile::remove(pdf);
                const QString propose = ImprimeConduitEnPdf(p, pdf);
                EXPECT_EQ(propose, sortie.path() + QLatin1Char('/')
                                       + QStringLiteral("%1 (le %2).pdf").arg(c->NomColonne, QString(date).replace('/', '-')))
                    << quoi.toStdString();
                ASSERT_TRUE(QFile::exists(pdf)) << quoi.toStdString();
                EXPECT_EQ(TestSupport::texteDuPdf(pdf), TexteAttenduImpression(p, *c, date)) << quoi.toStdString();
                // TMX_GARDE_IMPRESSIONS keeps the prints, to look at them.
                if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty())
                    QFile::copy(pdf, QDir(garde).filePath(QStringLiteral("conduit_%1_%2_ligne%3.pdf")
                                                              .arg(QLatin1String(exemple).left(5), c->NomColonne)
                                                              .arg(r)));
                EXPECT_EQ(p.page->NumEtageSelectionne(), choisi) << quoi.toStdString();
            }
            p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
        }
        Platform::definirDossierEnregistrement({});
    }
}

// A conduit whose fan runs past the end of its curve (a study of its own):
// its complete print carries the warning after every real flow the fan does
// not give, as its rows do on screen; the simple print has no real flow.
TEST(PageColonne, ImpressionDuConduitDebitsReelsNonFournisSignales)
{
    Programme p;
    TColonne *vb1 = p.ouvre(TestSupport::dataPath(QStringLiteral("etude/ventilateur_hors_courbe.etx")), QStringLiteral("VB1"));
    ASSERT_NE(vb1, nullptr);
    QStringList signales;
    for (const TEtage *e : *vb1)
        if (e->DebitOptimise != 0 && e->ErreurDebitOptimise < 0)
            signales << QStringLiteral("Débit réel théorique = %1 PB Ventilateur").arg(ArrondiMultipleSup(e->DebitOptimise, 10));
    ASSERT_EQ(signales.size(), 4);
    QTemporaryDir sortie;
    const QString complete = sortie.filePath(QStringLiteral("complete.pdf"));
    ImprimeConduitEnPdf(p, complete, 2);
    const QString texte = TestSupport::texteDuPdf(complete);
    for (const QString &ligne : signales)
        EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString() << "\n" << texte.toStdString();
    EXPECT_EQ(static_cast<int>(texte.count(QStringLiteral("PB Ventilateur"))), signales.size());
    const QString simple = sortie.filePath(QStringLiteral("simple.pdf"));
    ImprimeConduitEnPdf(p, simple, 1);
    EXPECT_FALSE(TestSupport::texteDuPdf(simple).contains(QStringLiteral("Débit réel")));
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty())
        QFile::copy(complete, QDir(garde).filePath(QStringLiteral("conduit_hors_courbe.pdf")));
}

// The outlet page of a supply conduit shows its two requirements, met or
// not as the conduit's floors give them, beside the outlet's figures.
TEST(PageColonne, ExigencesDeLaSoucheAffichees)
{
    Programme p;
    TColonne *vb2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2"));
    ASSERT_NE(vb2, nullptr);
    p.page->SelectionnerEtage(0);
    ASSERT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Souche));
    Capture(p.principale.get(), QStringLiteral("colonne_souche_exigences"));
    auto *cadre = p.page->findChild<QGroupBox *>(QStringLiteral("gbExigencesSouche"));
    ASSERT_NE(cadre, nullptr);
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_EQ(cadre->title(), QStringLiteral("Exigences du conduit d'amenée d'air (§ 3.4.1 de l'IT246)"));
    TEtage *tourelle = Etage(*vb2, 0);
    ASSERT_NE(tourelle, nullptr);
    const auto attendu = IndicateursExigences(CalculerSouche(*vb2, DimensionsSoucheDeTourelle(*tourelle), 1000, 0));
    const char *noms[] = {"btTest1", "btTest2"};
    const char *textes[] = {"Section conduit >= Passage libre des bouches", "(Grand coté / Petit coté) du conduit <= 2"};
    for (int i = 0; i < 2; ++i) {
        auto *b = cadre->findChild<QToolButton *>(QLatin1String(noms[i]));
        ASSERT_NE(b, nullptr) << noms[i];
        EXPECT_EQ(b->text(), QString::fromUtf8(textes[i]));
        EXPECT_FALSE(b->icon().isNull()) << noms[i];
        EXPECT_EQ(b->property("respectee").toBool(), attendu[static_cast<std::size_t>(i)].Respectee) << noms[i];
        EXPECT_EQ(b->property("Tag").toInt(), attendu[static_cast<std::size_t>(i)].Etage) << noms[i];
    }
    EXPECT_NE(p.page->findChild<QGroupBox *>(QStringLiteral("gbDonneesGrille")), nullptr);
    EXPECT_EQ(p.page->findChild<QPushButton *>(QStringLiteral("btValiderSouche"))->text(),
              QStringLiteral("Valider la sélection"));
}

// The side summary shows the opened conduit's worst scenario from the start,
// the same figures the fan row's calculation gives, never the conduit seen
// before.
TEST(PageColonne, ResumeDuConduitOuvert)
{
    Programme p;
    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1")), nullptr);
    auto *resume = p.page->findChild<QLabel *>(QStringLiteral("lbScenarioDefavorise"));
    ASSERT_NE(resume, nullptr);
    const QString vh1 = resume->text();
    EXPECT_TRUE(vh1.contains(QStringLiteral("Pdc total"))) << vh1.toStdString();
    p.page->Fermer();
    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2")), nullptr);
    const QString ouvert = resume->text();
    EXPECT_NE(ouvert, vh1);
    p.page->SelectionnerEtage(0);
    EXPECT_EQ(resume->text(), ouvert);
}

// A fan row left without its fan stays on the box-fan page it is shown on.
TEST(PageColonne, OngletCaissonGardeApresRetraitDuVentilateur)
{
    Programme p;
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    p.page->SelectionnerEtage(0);
    QTabWidget *pager = p.page->Pager();
    for (int i = 0; i < pager->count(); ++i)
        if (pager->tabText(i) == QStringLiteral("Caisson"))
            pager->setCurrentIndex(i);
    ASSERT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Caisson));
    TEtage *tourelle = Etage(*vh1, 0);
    ASSERT_NE(tourelle, nullptr);
    tourelle->ComposantPose = false;   // as when a recalculation drops the fan
    p.page->SelectionnerEtage(0);
    EXPECT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Caisson));
}

#include <QScrollArea>
#include <QScrollBar>

// At the main window's own size the column page cuts no text: the floors'
// product lines, the fan names of the fan list, the captions of the
// outlet's dimensions; the fan curve gets a readable size.
TEST(PageColonne, RienNestCoupeALaTailleDeLaFenetre)
{
    Programme p;
    p.principale->resize(1008, 729);
    QApplication::processEvents();
    const auto etiquettesEntieres = [](const QWidget *cadre) {
        for (const QLabel *l : cadre->findChildren<QLabel *>())
            if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty()) {
                EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->text().toStdString();
            }
    };

    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    const auto *debit = p.page->findChild<QPushButton *>(QStringLiteral("btDebitOptimise"));
    ASSERT_TRUE(debit->text().contains(QStringLiteral("Débit au volet pour :")));
    EXPECT_GE(debit->width(), debit->sizeHint().width());
    Platform::Grille *g = p.page->GrilleEtages();
    for (int r = 1; r < g->rowCount(); ++r)
        for (const QString &ligne : TexteLigne(g, r, 2).split(QLatin1Char('\n')))
            EXPECT_LE(g->fontMetrics().horizontalAdvance(ligne) + 24, g->columnWidth(2)) << ligne.toStdString();

    p.page->SelectionnerEtage(0);
    QApplication::processEvents();
    Platform::Grille *ventilateurs = p.page->GrilleVentilateurs();
    ASSERT_GT(ventilateurs->rowCount(), 0);
    for (int r = 0; r < ventilateurs->rowCount(); ++r)
        EXPECT_LE(ventilateurs->fontMetrics().horizontalAdvance(ventilateurs->cellule(0, r)), ventilateurs->columnWidth(0))
            << ventilateurs->cellule(0, r).toStdString();
    p.page->ClicVentilateur(1);
    QApplication::processEvents();
    for (const char *nom : {"imgDebitPressionTourelle", "imgDebitPressionCaisson"})
        if (const auto *courbe = p.page->findChild<QLabel *>(QLatin1String(nom)); courbe && courbe->isVisible()) {
            EXPECT_GE(courbe->width(), 400) << nom;
            EXPECT_GE(courbe->height(), 180) << nom;
        }
    // The placed fan's accessory groups.
    for (auto *pager : p.page->Pager()->currentWidget()->findChildren<QTabWidget *>())
        if (pager->count() > 1 && pager->tabText(1) == QStringLiteral("Options"))
            pager->setCurrentIndex(1);
    QApplication::processEvents();
    Capture(p.principale.get(), QStringLiteral("colonne_options_ventilateur"));
    for (const QScrollArea *defilement : p.page->Pager()->currentWidget()->findChildren<QScrollArea *>())
        if (defilement->isVisible()) {
            EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
        }
    for (const QGroupBox *cadre : p.page->Pager()->currentWidget()->findChildren<QGroupBox *>())
        if (cadre->isVisible()) {
            etiquettesEntieres(cadre);
            for (const QAbstractButton *b : cadre->findChildren<QAbstractButton *>())
                if (b->isVisible()) {
                    EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->text().toStdString();
                }
        }

    TColonne *vb2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2"));
    ASSERT_NE(vb2, nullptr);
    p.page->SelectionnerEtage(0);
    QApplication::processEvents();
    ASSERT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Souche));
    etiquettesEntieres(p.page->Pager()->currentWidget());
}

// Every dialog the page opens, abandoned, leaves the study as it was: on
// each floor "Options du volet pour cet étage" and "Option de l'étage", on
// the fan row of a box fan "Réseau de raccordement" and "Réseau de
// refoulement", for every conduit of both samples.
TEST(PageColonne, DialoguesAbandonnesEtudeInchangee)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    int abandons = 0;
    // The next modal dialog to open is abandoned as soon as it shows.
    const auto abandonne = [&abandons](const std::function<void()> &ouvre) {
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&t, &abandons] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                d->reject();
                ++abandons;
                t.stop();
            }
        });
        t.start();
        ouvre();
        t.stop();
    };
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        Programme p(true);
        for (TColonne *c : p.charge(QLatin1String(exemple))) {
            p.entre(*c);
            const QByteArray avant = EcritEtude(*BatimentEnCours, version, false);
            const std::string nom = std::string(exemple) + " " + c->NomColonne.toStdString();
            std::vector<int> etages;
            for (const TEtage *e : *c)
                if (e->Nature != NatureDefaut && e->Nature != NatureTourelle)
                    etages.push_back(e->NumEtage);
            for (int n : etages) {
                p.page->SelectionnerEtage(n);
                p.page->GrilleEtages()->setCurrentCell(n, 2);
                abandonne([&] { p.page->AdvToolButton1Click(); });
                abandonne([&] { p.page->miOptionEtageClick(); });
                EXPECT_TRUE(EcritEtude(*BatimentEnCours, version, false) == avant) << nom << " floor " << n;
            }
            p.page->SelectionnerEtage(0);
            abandonne([&] { p.page->EditeReseauTourelle(4); });
            abandonne([&] { p.page->EditeReseauTourelle(5); });
            EXPECT_TRUE(EcritEtude(*BatimentEnCours, version, false) == avant) << nom << " fan row";
            p.page->Fermer();
        }
    }
    EXPECT_GT(abandons, 100);
}

// « Options du conduit » and « Option de l'étage » abandoned still bring the
// page up to the stored design: the scenarios are computed (one summary line
// per floor), the most unfavourable one gives the duty point (the largest
// flow of a fitted shutter raised by the tolerable leak) and the chosen fan is
// checked on it (the fan row takes that flow). The summary, the duty point
// and the fan row's flow are emptied first to see them come back; the study
// is then the one opened, byte for byte.
TEST(PageColonne, DialoguesAbandonnesRecalculent)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    const struct {
        const char *dialogue;
        std::function<void(Programme &)> ouvre;
    } cas[] = {
        {"Options du conduit",
         [](Programme &p) { p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click(); }},
        {"Option de l'étage", [](Programme &p) { p.page->miOptionEtageClick(); }},
    };
    for (const auto &c : cas) {
        Programme p(true);
        TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
        ASSERT_NE(vh1, nullptr);
        const QByteArray ouverte = EcritEtude(*BatimentEnCours, version, false);
        int etages = 0;
        uint32_t plusGrand = 0;
        for (const TEtage *e : *vh1)
            if (e->Nature != NatureTourelle && e->Nature != NatureDefaut) {
                ++etages;
                if (e->ComposantPose && e->Nature != NatureOuvrant)
                    plusGrand = std::max(plusGrand, e->Debit);
            }
        const double duty = plusGrand * (1.0 + vh1->DebitDeFuiteTolerable / 100.0);
        p.page->SelectionnerEtage(2);
        p.page->GrilleEtages()->setCurrentCell(2, 2);
        TResumeScenarios &resume = ResumeScenarios();
        resume.EffaceRecapScenarios();
        resume.EffacePointDeFonctionnement();
        TEtage *tourelle = Etage(*vh1, 0);
        ASSERT_TRUE(tourelle->ComposantPose);
        tourelle->Debit = 0;
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        c.ouvre(p);
        ASSERT_EQ(resume.NombreLignes(), etages) << c.dialogue;
        for (int i = 1; i <= etages; ++i)
            EXPECT_TRUE(resume.Ligne(i).AUnePdc()) << c.dialogue << " line " << i;
        EXPECT_DOUBLE_EQ(resume.DebitDefavorable(), duty) << c.dialogue;
        EXPECT_GT(resume.PdcDefavorable(), 0.0) << c.dialogue;
        EXPECT_TRUE(tourelle->ComposantPose) << c.dialogue;
        EXPECT_EQ(tourelle->Debit, static_cast<uint32_t>(std::nearbyint(duty))) << c.dialogue;
        EXPECT_EQ(p.page->NumEtageSelectionne(), 2) << c.dialogue;
        const QByteArray apres = EcritEtude(*BatimentEnCours, version, false);
        EXPECT_TRUE(apres == ouverte) << c.dialogue << ": " << DifferencesEtudes(apres, ouverte).toStdString();
        p.page->Fermer();
    }
}

// The column update chooses every shutter's size again when a conduit
// opens; the facade openings are chosen only by the user. Choosing an
// opening's own size again changes nothing either: the samples hold the
// section, pressure drop and options the page gives that size.
TEST(PageColonne, OuvrantChoisiDeNouveauInchange)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    int ouvrants = 0;
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        Programme p(true);
        for (TColonne *c : p.charge(QLatin1String(exemple))) {
            p.entre(*c);
            for (TEtage *e : *c) {
                TGrilleColonne g{};
                if (e->Nature != NatureOuvrant || !e->ComposantPose || !GrilleDeLEtage(*e, g))
                    continue;
                const std::string ou = std::string(exemple) + " " + c->NomColonne.toStdString() + " floor "
                                       + std::to_string(e->NumEtage);
                p.page->SelectionnerEtage(e->NumEtage);
                const QByteArray avant = EcritEtude(*BatimentEnCours, version, false);
                const Platform::Grille *grille = p.page->GrilleResultats(g);
                int ligne = 0;
                for (int r = 0; r < grille->rowCount() && !ligne; ++r)
                    if (grille->cellule(0, r) == QString::number(e->DimensionX)
                        && grille->cellule(1, r) == QString::number(e->DimensionY))
                        ligne = r + 1;
                ASSERT_GT(ligne, 0) << ou << " " << e->DimensionX << "x" << e->DimensionY;
                p.page->ChoisitTaille(g, ligne);
                EXPECT_TRUE(EcritEtude(*BatimentEnCours, version, false) == avant) << ou;
                ++ouvrants;
            }
            p.page->Fermer();
        }
    }
    EXPECT_EQ(ouvrants, 10);
}

// The help pictures beside the extra pressure drops and the tolerable leaks
// come and go with their fields: on a supply conduit, whose fan pages hide
// those fields, no "?" is left beside an empty place.
TEST(PageColonne, AidesCacheesAvecLeurChamp)
{
    Programme p;
    const struct {
        const char *aide, *champ;
    } paires[] = {{"Image2", "ed_P_tourelle"}, {"Image7", "edPDCSuppCaisson"},
                  {"Image10", "seDebitDeFuiteTolerableT"}, {"Image11", "seDebitDeFuiteTolerableC"}};
    int aidesCachees = 0;
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"})
        for (TColonne *c : p.charge(QString::fromLatin1(exemple))) {
            p.entre(*c);
            for (int etage : {0, 1}) {
                p.page->SelectionnerEtage(etage);
                for (const auto &paire : paires) {
                    const QWidget *aide = p.page->findChild<QWidget *>(QLatin1String(paire.aide));
                    const QWidget *champ = p.page->findChild<QWidget *>(QLatin1String(paire.champ));
                    ASSERT_TRUE(aide && champ) << paire.aide;
                    EXPECT_EQ(aide->isHidden(), champ->isHidden())
                        << c->NomColonne.toStdString() << " étage " << etage << " " << paire.aide;
                    aidesCachees += aide->isHidden() ? 1 : 0;
                }
            }
            p.page->Fermer();
        }
    EXPECT_GT(aidesCachees, 0); // some supply conduit hid them
}

// A size chosen for a Dujamir floor at a flow the fan no longer serves: one
// message names the fan, the conduit and why, with the old-range note in it,
// not a second box.
TEST(PageColonne, VentilateurRetireUnSeulMessage)
{
    Programme p;
    bool essaye = false;
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        for (TColonne *c : p.charge(QString::fromLatin1(exemple))) {
            const TEtage *tourelle = Etage(*c, 0);
            const TEtage *dujamir = nullptr;
            for (const TEtage *e : *c)
                if (e->Nature == NatureVolet && e->FamilleVolet == 0 && e->ComposantPose)
                    dujamir = e;
            if (essaye || c->TypeColonne != 0 || !tourelle || !tourelle->ComposantPose || !dujamir)
                continue;
            essaye = true;
            const QString ventilateur = tourelle->Libelle();
            p.entre(*c);
            p.page->SelectionnerEtage(dujamir->NumEtage);
            auto *debit = p.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"));
            ASSERT_NE(debit, nullptr);
            // The largest flow whose smallest 1-leaf size the conduit takes.
            debit->selectAll();
            QTest::keyClicks(debit, QStringLiteral("8000"));
            p.page->bt_rechClick();
            auto *grille = p.page->findChild<Platform::Grille *>(QStringLiteral("adv_liste_dim_1V"));
            ASSERT_NE(grille, nullptr);
            ASSERT_FALSE(TexteLigne(grille, 0, 0).startsWith(QStringLiteral("Pas de"))) << TexteLigne(grille, 0, 0).toStdString();
            p.messages.clear();
            p.page->ChoisitTaille(TGrilleColonne::Standard1V, 1);
            ASSERT_EQ(p.messages.size(), 1) << p.messages.join(QStringLiteral(" | ")).toStdString();
            const QString m = p.messages.first();
            EXPECT_TRUE(m.contains(QStringLiteral("« %1 »").arg(ventilateur))) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("du conduit « %1 »").arg(c->NomColonne))) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("sort de sa courbe")) || m.contains(QStringLiteral("Pa demandés")))
                << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("Ancienne gamme"))) << m.toStdString();
            EXPECT_FALSE(Etage(*c, 0)->ComposantPose);
            p.page->Fermer();
        }
    }
    EXPECT_TRUE(essaye);
}

// Belvédère VH5's ceiling shutters with runs whose ducts keep sizes of their
// own (900 x 400, not their ends'): the page opened (every placed shutter
// chosen again), a floor selected and "Débit au volet" run, each run's ends
// carry the shutter's size and the components between them the sizes they
// were stored with.
TEST(PageColonne, ReseauxDesVoletsPlafondGardentLeursComposants)
{
    Programme p;
    TColonne *vh5 = nullptr;
    for (TColonne *c : p.charge(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")))
        if (c->NomColonne == QLatin1String("VH5"))
            vh5 = c;
    ASSERT_NE(vh5, nullptr);
    int composants = 0;
    for (TEtage *e : *vh5)
        if (e->Nature == NatureHovimat || e->Nature == NatureZobu)
            for (TReseau *r : {&e->ReseauConduitZobu, &e->ReseauZobuGrille})
                for (TComposant *c : r->Liste) {
                    c->Famille = 0;
                    c->Largeur = 900;
                    c->Hauteur = 400;
                    ++composants;
                }
    ASSERT_GT(composants, 0);
    p.entre(*vh5);
    p.page->SelectionnerEtage(1);
    p.page->Bt_deb_trappeClick();
    for (const TEtage *e : *vh5) {
        if (e->Nature != NatureHovimat && e->Nature != NatureZobu)
            continue;
        for (const TReseau *r : {&e->ReseauConduitZobu, &e->ReseauZobuGrille}) {
            for (const TComposant *c : {&r->Depart, &r->Arrivee}) {
                EXPECT_EQ(c->Largeur, e->DimensionX) << int(e->NumEtage);
                EXPECT_EQ(c->Hauteur, e->DimensionY) << int(e->NumEtage);
            }
            for (const TComposant *c : r->Liste) {
                EXPECT_EQ(c->Largeur, 900u) << int(e->NumEtage);
                EXPECT_EQ(c->Hauteur, 400u) << int(e->NumEtage);
            }
        }
    }
}
