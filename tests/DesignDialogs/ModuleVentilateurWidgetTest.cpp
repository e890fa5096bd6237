// The fan module driven from the start page's tile as a user would, on the
// shipped catalogue: the duty typed, the cards, a card chosen, each tab, the
// data sheet, back to the duty as typed. The data sheets are written by a
// fake that records what it is handed; shell opens are caught.
// With TMX_CAPTURES set to a folder, each screen is also saved there as PNG.
#include "DesignDialogs/Engine/FicheVentilateur.h"
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "DesignDialogs/Forms/FicheVentilateurRapport.h"
#include "DesignDialogs/Forms/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Forms/ModuleVentilateurResultats.h"
#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "PiloteFormes.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/ClavierListe.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using namespace PiloteFormes;

// Writes what the data-sheet layer would and records what it is handed.
struct TFicheFaux : TFicheVentilateur {
    QString dossier;
    QString erreurRapport;
    QStringList pages; // the fans of the technical pages written
    double qMaxPage = 0, pMaxPage = 0;
    int typePage = 0;
    int ventilateursRapport = -1, indiceRapport = -1;
    double pMaxRapport = 0, pMinRapport = -1;
    QString cheminRapport;

    bool EcrirePageTechnique(const TBaseVentilateur &v, const TSaisie &s, bool, QString &chemin, QString &) override
    {
        pages << v.Nom;
        qMaxPage = s.QmaxExt;
        pMaxPage = s.PMaxExt;
        typePage = s.CurrentTypeVentilation;
        chemin = TestSupport::writeFile(dossier + QStringLiteral("/Edition/TrobanikZelborTechData.html"),
                                        QStringLiteral("<html><body><h1>%1</h1></body></html>").arg(v.Nom).toUtf8());
        return true;
    }
    QString NomFichierRapport() override { return dossier + QStringLiteral("/Tromalyxe_2026_01_02_03_04_05.pdf"); }
    QString ImprimerRapport(const TBaseZelbor &fans, const TSaisie &s, int indice, const QString &chemin,
                            bool, const QString &) override
    {
        ventilateursRapport = fans.Count();
        indiceRapport = indice;
        pMaxRapport = s.PMaxExt;
        pMinRapport = s.PMinExt;
        cheminRapport = chemin;
        if (erreurRapport.isEmpty())
            TestSupport::writeFile(chemin, "%PDF-1.4");
        return erreurRapport;
    }
};

struct ModuleVentilateur : ::testing::Test {
    QTemporaryDir dossier;
    TMessages messages;
    TOuvertures ouvertures;
    TFicheFaux *fiche = nullptr;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_menu *menu = nullptr;
    TfrmModuleVentilateurHypotheses *hypotheses = nullptr;
    TfrmModuleVentilateurResultats *resultats = nullptr;

    static void SetUpTestSuite()
    {
        TSys &sys = CreeSys();
        sys.CurrentCountry = 1;
        sys.CurrentLanguage = 1;
        BaseZelbor() = std::make_unique<TBaseZelbor>();
        ChargeCatalogueVentilateurs(*BaseZelbor(), Sys()->PathRessource, Sys()->PathCourbesExternes, false, 1,
                                    Sys()->PathEfficaciteExterne);
        Hypotheses() = std::make_unique<THypotheses>();
        ChargeCatalogueProduits(1, Sys()->PathRessource, Sys()->PathCatalogueZelbor);
    }
    static void TearDownTestSuite()
    {
        ClumberaNew() = TClumberaNew();
        BaseZelbor().reset();
        Hypotheses().reset();
        libererTablesQuobrins();
        libererDonneesElectriques();
        LibereSys();
        TextesInterface().Vide();
    }
    void SetUp() override
    {
        auto f = std::make_unique<TFicheFaux>();
        f->dossier = dossier.path();
        fiche = f.get();
        EnregistreFicheVentilateur(std::move(f));
        principale = std::make_unique<TfrmPrincipale>(QStringList{});
        menu = new Tfrm_menu(*principale, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        hypotheses = new TfrmModuleVentilateurHypotheses(principale.get());
        resultats = new TfrmModuleVentilateurResultats(principale.get());
        principale->resize(1280, 1000);
        principale->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        principale.reset();
        EnregistreFicheVentilateur(nullptr);
    }

    void clique(const QString &nom) { CliqueLabel(*principale, nom); }
    int nombreCartes() const
    {
        return static_cast<int>(principale->findChild<QLabel *>(QStringLiteral("pnListe"))
                                    ->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)
                                    .size());
    }
    // From the start page: the tile, a duty, Enter.
    void ouvreEtCherche(const QString &debit, const QString &reseau)
    {
        clique(QStringLiteral("Image7"));
        Tape(*principale, QStringLiteral("edDebitMax"), debit);
        Tape(*principale, QStringLiteral("edPdcReseau"), reseau);
        QTest::keyClick(Controle<QLineEdit>(*principale, QStringLiteral("edPdcReseau")), Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(ModuleVentilateur, DepuisLaTuileJusquALaFicheEtRetour)
{
    ASSERT_TRUE(menu->pnMainParent()->isHidden());
    clique(QStringLiteral("Image7"));
    ASSERT_TRUE(menu->pnMainParent()->isVisible());
    EXPECT_EQ(hypotheses->pnFond()->parentWidget(), menu->pnMainParent());
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edPdcSupp"))->text(), QStringLiteral("80"));
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edTauxDeFuite"))->text(), QStringLiteral("20"));
    Capture(*principale, QStringLiteral("module_page1"));

    Tape(*principale, QStringLiteral("edDebitMax"), QStringLiteral("10000"));
    Tape(*principale, QStringLiteral("edPdcReseau"), QStringLiteral("150"));
    QTest::keyClick(Controle<QLineEdit>(*principale, QStringLiteral("edPdcReseau")), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(hypotheses->FPageActuelle, 2);
    EXPECT_DOUBLE_EQ(Hypotheses()->QExtMax, 12000);
    EXPECT_DOUBLE_EQ(Hypotheses()->PressionExtMax, 230);
    EXPECT_TRUE(resultats->AdvSmoothPanel1()->isVisible());
    EXPECT_EQ(resultats->AdvSmoothPanel1()->parentWidget(), hypotheses->pnParent());
    EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("pnNext"))->isVisible());
    EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("pnTypeVentilo"))->isVisible());

    // Cards by increasing price, the first one selected.
    const TBaseZelbor &liste = resultats->GlListeResultats();
    ASSERT_GE(liste.Count(), 3);
    EXPECT_EQ(nombreCartes(), liste.Count());
    for (int i = 0; i < liste.Count(); ++i) {
        EXPECT_EQ(Controle<QLabel>(*principale, NomCarte(QStringLiteral("lbVentilo"), i))->text(), liste.Item(i)->Nom);
        if (i > 0) {
            EXPECT_LE(liste.Item(i - 1)->Prix, liste.Item(i)->Prix);
        }
    }
    EXPECT_EQ(resultats->GlVentilateurEnCours, liste.Item(0));
    EXPECT_EQ(Controle<QLabel>(*principale, QStringLiteral("lbNomVentilateur"))->text(), liste.Item(0)->Nom);
    // Tab 1: the chart of the fan, registered for export.
    auto *courbe = Controle<QLabel>(*principale, QStringLiteral("imgDebitPression"));
    EXPECT_TRUE(courbe->isVisible());
    EXPECT_FALSE(courbe->pixmap().isNull());
    ASSERT_GE(RegistreGraphes().Count(), 1);
    EXPECT_EQ(RegistreGraphes().Item(RegistreGraphes().Count() - 1)->proprietaire,
              QStringLiteral("frmModuleVentilateurResultats"));
    Capture(*principale, QStringLiteral("module_page2_courbe"));

    // The second card.
    QTest::mouseClick(Controle<QWidget>(*principale, QStringLiteral("imgVentilo01")), Qt::LeftButton);
    EXPECT_EQ(resultats->GlVentilateurEnCours, liste.Item(1));
    EXPECT_EQ(Controle<QLabel>(*principale, QStringLiteral("lbNomVentilateur"))->text(), liste.Item(1)->Nom);

    // Tab 2: the technical page of the second fan, with the sheet's entry.
    clique(QStringLiteral("btCaracTech"));
    EXPECT_EQ(resultats->GlOngletEnCours, 2);
    EXPECT_EQ(fiche->pages, QStringList{liste.Item(1)->Nom});
    EXPECT_DOUBLE_EQ(fiche->qMaxPage, 12000);
    EXPECT_DOUBLE_EQ(fiche->pMaxPage, 230);
    EXPECT_EQ(fiche->typePage, 2);
    auto *navigateur = Controle<QTextBrowser>(*principale, QStringLiteral("GlWebBrowser"));
    EXPECT_TRUE(navigateur->toPlainText().contains(liste.Item(1)->Nom));
    EXPECT_FALSE(courbe->isVisible());
    // A card chosen on tab 2 writes that fan's page.
    QTest::mouseClick(Controle<QWidget>(*principale, QStringLiteral("lbVentilo02")), Qt::LeftButton);
    EXPECT_EQ(fiche->pages.last(), liste.Item(2)->Nom);
    QTest::mouseClick(Controle<QWidget>(*principale, QStringLiteral("cardVentilo01")), Qt::LeftButton);
    Capture(*principale, QStringLiteral("module_page2_fiche"));

    // Tab 3: the maker's sites.
    clique(QStringLiteral("btDownload"));
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("pnLiens"))->isVisible());
    EXPECT_EQ(principale->findChild<QTextBrowser *>(QStringLiteral("GlWebBrowser")), nullptr);
    clique(QStringLiteral("lbPro"));
    clique(QStringLiteral("btCad"));
    ASSERT_EQ(ouvertures.adresses.size(), 2);
    EXPECT_TRUE(ouvertures.adresses[0].host().endsWith(QStringLiteral(".example")));
    EXPECT_TRUE(ouvertures.adresses[1].toString().contains(QStringLiteral("/fr/")));
    Capture(*principale, QStringLiteral("module_page2_liens"));
    clique(QStringLiteral("btDebitPression"));
    EXPECT_TRUE(courbe->isVisible());

    // The data sheet of the selected fan, opened once written.
    ouvertures.adresses.clear();
    clique(QStringLiteral("btImprimer"));
    EXPECT_EQ(fiche->ventilateursRapport, liste.Count());
    EXPECT_EQ(fiche->indiceRapport, 2);
    EXPECT_DOUBLE_EQ(fiche->pMaxRapport, 230);
    EXPECT_DOUBLE_EQ(fiche->pMinRapport, 0);
    ASSERT_EQ(ouvertures.adresses.size(), 1);
    EXPECT_EQ(ouvertures.adresses[0].toLocalFile(), fiche->cheminRapport);
    // A sheet that cannot be written is told, never opened: not the sheet
    // written under the same name within the same second, and no word that
    // it was saved when the file is not there.
    fiche->erreurRapport = QStringLiteral("disque plein");
    for (const bool ancienneFiche : {true, false}) {
        SCOPED_TRACE(ancienneFiche ? "earlier sheet under the name" : "no file under the name");
        if (!ancienneFiche)
            QFile::remove(fiche->cheminRapport);
        ASSERT_EQ(QFileInfo::exists(fiche->cheminRapport), ancienneFiche);
        ouvertures.adresses.clear();
        messages.textes.clear();
        clique(QStringLiteral("btImprimer"));
        EXPECT_TRUE(ouvertures.adresses.isEmpty());
        EXPECT_EQ(messages.textes,
                  QStringList{QStringLiteral("La fiche ventilateur « %1 » n'a pas pu être écrite :\ndisque plein")
                                  .arg(fiche->cheminRapport)});
    }

    // Back: the duty as typed; back again: the start page.
    clique(QStringLiteral("imgBack"));
    EXPECT_EQ(hypotheses->FPageActuelle, 1);
    EXPECT_FALSE(resultats->AdvSmoothPanel1()->isVisible());
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("pnNext"))->isVisible());
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("pnDebitPression"))->isVisible());
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edDebitMax"))->text(), QStringLiteral("10000"));
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edPdcReseau"))->text(), QStringLiteral("150"));
    clique(QStringLiteral("imgBack"));
    EXPECT_TRUE(menu->pnMainParent()->isHidden());
    EXPECT_EQ(hypotheses->pnFond()->parentWidget(), hypotheses);
    // The tile opens the module again on the last inputs.
    clique(QStringLiteral("Image7"));
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edDebitMax"))->text(), QStringLiteral("10000"));
}

// At the main window's own size the results page shows its list title, tab
// titles and sheet button whole.
// The result cards from the keyboard. The list is reached and left by Tab
// and Shift+Tab along the window's tab order, its fan as it was. A click on
// a card only shows its fan: the arrows, Home and End show the fan of the
// card they reach, brought into view, as a click on that card shows it.
TEST_F(ModuleVentilateur, CartesAuClavier)
{
    ouvreEtCherche(QStringLiteral("10000"), QStringLiteral("150"));
    const TBaseZelbor &liste = resultats->GlListeResultats();
    ASSERT_GE(liste.Count(), 3);
    const auto montre = [&] {
        for (int i = 0; i < liste.Count(); ++i)
            if (liste.Item(i) == resultats->GlVentilateurEnCours)
                return i;
        return -1;
    };
    auto *cartes = Controle<QScrollArea>(*principale, QStringLiteral("sbListe"));
    auto *nom = Controle<QLabel>(*principale, QStringLiteral("lbNomVentilateur"));
    ASSERT_EQ(montre(), 0);
    EXPECT_EQ(ClavierListe::Sortie(*cartes, montre), "");

    struct Cas {
        Qt::Key touche;
        int carte; // the card shown after the key, from the second
    };
    const int derniere = liste.Count() - 1;
    const Cas cas[] = {{Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, derniere}, {Qt::Key_Down, derniere}, {Qt::Key_Home, 0}};
    QTest::mouseClick(Controle<QWidget>(*principale, NomCarte(QStringLiteral("imgVentilo"), 1)), Qt::LeftButton);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.carte);
        cartes->setFocus(Qt::TabFocusReason);
        ClavierListe::Touche(c.touche);
        EXPECT_EQ(montre(), c.carte);
        EXPECT_EQ(nom->text(), liste.Item(c.carte)->Nom);
        auto *carte = Controle<QWidget>(*principale, NomCarte(QStringLiteral("cardVentilo"), c.carte));
        const QRect vue(cartes->viewport()->mapToGlobal(QPoint(0, 0)), cartes->viewport()->size());
        EXPECT_TRUE(vue.contains(QRect(carte->mapToGlobal(QPoint(0, 0)), carte->size()))) << "out of view";
        const QString auClavier = nom->text();
        QTest::mouseClick(Controle<QWidget>(*principale, NomCarte(QStringLiteral("imgVentilo"), c.carte)), Qt::LeftButton);
        EXPECT_EQ(montre(), c.carte);
        EXPECT_EQ(nom->text(), auClavier);
    }
}

TEST_F(ModuleVentilateur, OngletsEntiersALaTailleDeLaFenetre)
{
    principale->resize(TfrmPrincipale::kTailleConcue);
    ouvreEtCherche(QStringLiteral("10000"), QStringLiteral("150"));
    ASSERT_EQ(hypotheses->FPageActuelle, 2);
    QApplication::processEvents();
    for (const char *nom : {"lbTitreListe", "btDebitPression", "btCaracTech", "btDownload", "btImprimer"}) {
        const auto *l = Controle<QLabel>(*principale, QLatin1String(nom));
        EXPECT_GE(l->width(), l->sizeHint().width()) << nom;
    }
}

TEST_F(ModuleVentilateur, ChoixEtSaisiesDeLaPremierePage)
{
    clique(QStringLiteral("Image7"));
    // A roof fan: drive 2, the other drives greyed and refused.
    clique(QStringLiteral("lbType6"));
    EXPECT_EQ(hypotheses->fTypeVentilo, 6);
    EXPECT_EQ(hypotheses->fEntrainement, 2);
    for (int code : {0, 1, 3}) {
        EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("lbEntrainement%1").arg(code))->isEnabled());
        EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("imgEntrainement%1Gris").arg(code))->isVisible());
        EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("imgEntrainement%1").arg(code))->isVisible());
    }
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("imgEntrainement2Neg"))->isVisible());
    clique(QStringLiteral("lbEntrainement1"));
    EXPECT_EQ(hypotheses->fEntrainement, 2);
    EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("cbRefoulement"))->isVisible());
    Capture(*principale, QStringLiteral("module_page1_tourelle"));
    // Back to the box fan: drives free again, drive 2 kept.
    clique(QStringLiteral("imgType2"));
    EXPECT_EQ(hypotheses->fEntrainement, 2);
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("lbEntrainement1"))->isEnabled());
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("cbRefoulement"))->isVisible());
    clique(QStringLiteral("lbEntrainement1"));
    EXPECT_EQ(hypotheses->fEntrainement, 1);

    // The minimum flow and pressure only for two speeds.
    auto *debitMin = Controle<QLineEdit>(*principale, QStringLiteral("edDebitMin"));
    EXPECT_FALSE(debitMin->isEnabled());
    clique(QStringLiteral("imgVitesse3"));
    EXPECT_EQ(hypotheses->fVitesseVentilo, 3);
    EXPECT_TRUE(debitMin->isEnabled());
    EXPECT_TRUE(Controle<QWidget>(*principale, QStringLiteral("imgVitesse3Neg"))->isVisible());

    // Supply air: no extra pressure drop, a connected inlet whose drop can be typed.
    auto *type = Controle<QComboBox>(*principale, QStringLiteral("cbTypeVentilation"));
    ChoisitDansListe(type, 1);
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edPdcSupp"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Controle<QComboBox>(*principale, QStringLiteral("cbRefoulement"))->currentText(), QStringLiteral("Oui"));
    EXPECT_EQ(Controle<QLabel>(*hypotheses->pnFond(), QStringLiteral("Label6"))->text(), QStringLiteral("Aspiration raccordée"));
    EXPECT_TRUE(Controle<QLineEdit>(*principale, QStringLiteral("edRefoulement"))->isEnabled());
    ChoisitDansListe(type, 0);
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edPdcSupp"))->text(), QStringLiteral("80"));
    EXPECT_FALSE(Controle<QLineEdit>(*principale, QStringLiteral("edRefoulement"))->isEnabled());

    // A letter stays as typed, refused, with a note beside the field; a
    // sign, a decimal or an exponent too, pasted or typed alike; "next" with
    // a flow that is no value stays and says why beside the field.
    const auto note = [this] { return principale->findChild<QLabel *>(QStringLiteral("noteSaisie")); };
    Tape(*principale, QStringLiteral("edDebitMax"), QStringLiteral("1a2"));
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edDebitMax"))->text(), QStringLiteral("1a2"));
    QApplication::processEvents();
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->text().contains(QStringLiteral("« a » n'est pas un chiffre"))) << note()->text().toStdString();
    for (const char *nom : {"edDebitMax", "edPdcReseau"}) {
        auto *champ = Controle<QLineEdit>(*principale, QLatin1String(nom));
        champ->selectAll();
        champ->insert(QStringLiteral("abc-5,5e3"));
        EXPECT_EQ(champ->text(), QStringLiteral("abc-5,5e3")) << nom;
        EXPECT_TRUE(ChampMarque(champ)) << nom;
        Tape(*principale, QLatin1String(nom), QStringLiteral("abc-5,5e3"));
        EXPECT_EQ(champ->text(), QStringLiteral("abc-5,5e3")) << nom;
        EXPECT_TRUE(ChampMarque(champ)) << nom;
    }
    Tape(*principale, QStringLiteral("edPdcReseau"), QStringLiteral("0"));
    Tape(*principale, QStringLiteral("edDebitMax"), QStringLiteral("0"));
    EXPECT_EQ(Controle<QLineEdit>(*principale, QStringLiteral("edDebitMax"))->text(), QStringLiteral("0"));
    QApplication::processEvents();
    note()->hide();
    clique(QStringLiteral("imgNext"));
    EXPECT_EQ(hypotheses->FPageActuelle, 1);
    EXPECT_TRUE(note()->isVisible());
    EXPECT_TRUE(note()->text().contains(QStringLiteral("« 0 » est refusé pour « Débit MAX au ventilateur »")))
        << note()->text().toStdString();
    Capture(*principale, QStringLiteral("module_page1_erreur"));
}

// Every number field of the duty, shown and live (two speeds, a connected
// discharge), typed key by key with the table's cases: refused with its note
// or taken exactly as typed.
TEST_F(ModuleVentilateur, ChaqueChampNumeriqueAuClavier)
{
    // The active window, so the field a note names takes the focus.
    principale->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principale.get()));
    clique(QStringLiteral("Image7"));
    clique(QStringLiteral("imgVitesse3"));
    ChoisitDansListe(Controle<QComboBox>(*principale, QStringLiteral("cbRefoulement")), 1);
    Tape(*principale, QStringLiteral("edDebitMax"), QStringLiteral("10000"));
    TEntreeModuleVentilateur e;
    e.debitMax = QStringLiteral("10000");
    for (const char *nom : {"edDebitMax", "edPdcReseau", "edPdcSupp", "edRefoulement", "edDebitMin", "edPressionMin",
                            "edTauxDeFuite"}) {
        auto *champ = Controle<QLineEdit>(*principale, QLatin1String(nom));
        ASSERT_TRUE(champ->isVisible() && champ->isEnabled()) << nom;
        VerifieChampEcran(ChampEcran(champ), PlageModuleVentilateur(QLatin1String(nom), e), champ->text(), {});
    }
    // A minimum flow above the maximum one: the page stays, said under it.
    Tape(*principale, QStringLiteral("edDebitMin"), QStringLiteral("9000"));
    Tape(*principale, QStringLiteral("edDebitMax"), QStringLiteral("8000"));
    clique(QStringLiteral("imgNext"));
    EXPECT_EQ(hypotheses->FPageActuelle, 1);
    auto *note = principale->findChild<QLabel *>(QStringLiteral("noteSaisie"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("« Débit MIN au ventilateur »"))) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(QStringLiteral("le maximum est 8\u00A0000"))) << note->text().toStdString();
    EXPECT_TRUE(Controle<QLineEdit>(*principale, QStringLiteral("edDebitMin"))->hasFocus());
    Capture(*principale, QStringLiteral("module_page1_note_debit_min"));
}

// The note beside a number field of the duty (two speeds, a connected
// discharge: all seven fields shown) covers no other field or button, at
// the main window's own size and at a large one.
TEST_F(ModuleVentilateur, NotesDesChampsNeCouvrentRien)
{
    clique(QStringLiteral("Image7"));
    clique(QStringLiteral("imgVitesse3"));
    ChoisitDansListe(Controle<QComboBox>(*principale, QStringLiteral("cbRefoulement")), 1);
    for (const QSize taille : {QSize(1008, 729), QSize(1600, 1000)}) {
        principale->resize(taille);
        QApplication::processEvents();
        const std::string ou = std::to_string(taille.width()) + "x" + std::to_string(taille.height());
        EXPECT_EQ(NotesSaisie::VerifieNotes(principale.get(), "module " + ou), 7) << ou;
    }
}

TEST_F(ModuleVentilateur, AucunResultatEtFicheIndisponible)
{
    EnregistreFicheVentilateur(nullptr);
    ouvreEtCherche(QStringLiteral("70000"), QStringLiteral("1200"));
    ASSERT_EQ(hypotheses->FPageActuelle, 2);
    EXPECT_EQ(nombreCartes(), 0);
    EXPECT_EQ(Controle<QLabel>(*principale, QStringLiteral("pnListe"))->text(), QStringLiteral("Aucun résultat."));
    EXPECT_TRUE(Controle<QLabel>(*principale, QStringLiteral("lbNomVentilateur"))->text().isEmpty());
    EXPECT_EQ(resultats->GlVentilateurEnCours, nullptr);
    EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("imgDebitPression"))->isVisible());
    EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("btImprimer"))->isEnabled());
    clique(QStringLiteral("btDownload"));
    EXPECT_FALSE(Controle<QWidget>(*principale, QStringLiteral("pnLiens"))->isVisible());
    Capture(*principale, QStringLiteral("module_page2_vide"));

    // Without the data-sheet layer: tab 2 says so and the sheet is off.
    clique(QStringLiteral("imgBack"));
    ouvreEtCherche(QStringLiteral("10000"), QStringLiteral("150"));
    ASSERT_GT(nombreCartes(), 0);
    auto *imprimer = Controle<QWidget>(*principale, QStringLiteral("btImprimer"));
    EXPECT_FALSE(imprimer->isEnabled());
    EXPECT_EQ(imprimer->toolTip(), QStringLiteral("Fiche technique indisponible"));
    clique(QStringLiteral("btCaracTech"));
    auto *indisponible = Controle<QLabel>(*principale, QStringLiteral("lbFicheIndisponible"));
    EXPECT_TRUE(indisponible->isVisible());
    EXPECT_EQ(indisponible->text(), QStringLiteral("Fiche technique indisponible"));
}

// With the data-sheet layer of the program: the technical page of the chosen
// fan in tab 2, the PDF sheet written whole and opened.
TEST_F(ModuleVentilateur, FichesDuProgramme)
{
    EnregistreFicheVentilateur(std::make_unique<TFicheVentilateurRapport>());
    Sys()->PathUser = dossier.path() + QLatin1Char('/');
    clique(QStringLiteral("Image7"));
    clique(QStringLiteral("imgType6"));
    ouvreEtCherche(QStringLiteral("10000"), QStringLiteral("150"));
    const TBaseZelbor &liste = resultats->GlListeResultats();
    ASSERT_GE(liste.Count(), 3);
    clique(QStringLiteral("btCaracTech"));
    auto *navigateur = Controle<QTextBrowser>(*principale, QStringLiteral("GlWebBrowser"));
    EXPECT_TRUE(navigateur->document()->baseUrl().toLocalFile().endsWith(
        QStringLiteral("Edition/TrobanikZelborTechData.html")));
    EXPECT_TRUE(navigateur->toPlainText().contains(liste.Item(0)->Nom, Qt::CaseInsensitive));
    // Every picture of the page fits across the tab, at the window's own
    // size (its smallest on a screen that holds it) as at a large one:
    // nothing is cut at the right, nothing to scroll across.
    for (const QSize taille : {TfrmPrincipale::kTailleConcue, QSize(1280, 1000)}) {
        principale->resize(taille);
        // The viewer lays its page out again and sets its scroll bars.
        // (The wait's own answer is what the next line checks.)
        static_cast<void>(QTest::qWaitFor([&] { return navigateur->horizontalScrollBar()->maximum() == 0; }, 3000));
        EXPECT_EQ(navigateur->horizontalScrollBar()->maximum(), 0) << taille.width();
        EXPECT_LE(navigateur->document()->idealWidth(), navigateur->viewport()->width() + 1) << taille.width();
        int images = 0;
        for (QTextBlock bloc = navigateur->document()->begin(); bloc.isValid(); bloc = bloc.next())
            for (auto it = bloc.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    EXPECT_LE(it.fragment().charFormat().toImageFormat().width(), navigateur->viewport()->width());
                    ++images;
                }
        EXPECT_GT(images, 0);
        Capture(*principale, QStringLiteral("module_page2_fiche_programme_%1").arg(taille.width()));
    }
    clique(QStringLiteral("btImprimer"));
    ASSERT_EQ(ouvertures.adresses.size(), 1) << messages.textes.join(QLatin1Char('\n')).toStdString();
    QFile pdf(ouvertures.adresses[0].toLocalFile());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Tromalyxe_")));
}

// The first form fills the interface texts the charts and reports read.
TEST_F(ModuleVentilateur, TextesInterfaceALaCreation)
{
    EXPECT_EQ(TextesInterface()[54], QStringLiteral("Débit"));
    EXPECT_EQ(TextesInterface()[75], QStringLiteral("m³/h"));
    EXPECT_EQ(TextesInterface()[264], QStringLiteral("Pression"));
    EXPECT_EQ(TextesInterface()[269], QStringLiteral("Pa"));
    for (int i : {82, 129, 130, 131, 132, 134, 148, 268})
        EXPECT_TRUE(TextesInterface()[i].isEmpty()) << i;
}

} // namespace
