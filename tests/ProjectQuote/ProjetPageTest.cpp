// The project page driven as a user would: the start tile, a new study, its
// header, two conduits, rename, copy, paste, delete, the organisation tab, a
// save, "Nouveau" on the changed study and reopening the saved file. With
// TMX_CAPTURES set to a folder, the page's three states are saved there as
// pictures (run under xvfb-run to look at them).
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/LabelCliquable.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Forms/DemandeurFenetres.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "common/ClavierListe.h"
#include "common/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace GestionProjetFixtures;
using Platform::Answer;

namespace {

// Types the text key by key, accents included.
void Tape(QWidget *champ, const QString &texte)
{
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &relache);
    }
}

struct Page {
    QTemporaryDir dossier;
    std::unique_ptr<TfrmPrincipale> principale = std::make_unique<TfrmPrincipale>(QStringList{});
    Tfrm_menu *menu = new Tfrm_menu(*principale, dossier.filePath("PreferenceUtilisateur.dat"));
    Tfrm_gestion_projet *gestion = new Tfrm_gestion_projet(*principale);
    DemandeurEssai demandeur;

    Page()
    {
        gestion->definitDemandeur(&demandeur);
        principale->resize(1280, 1024);
    }
    ~Page()
    {
        CommandesGestionProjet().vide();
        principale.reset();
        LibereBatiment();
    }
    // A control of the project page (the start page has controls of the same names).
    template <typename T>
    T *controle(const char *nom) const
    {
        T *c = gestion->findChild<T *>(QLatin1String(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    void clic(const char *nom)
    {
        QApplication::processEvents(); // widgets placed in cells get their geometry
        QWidget *w = controle<QWidget>(nom);
        EXPECT_TRUE(w->isVisible()) << nom;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void clicLigne(const char *grille, int ligne)
    {
        auto *g = controle<QTableWidget>(grille);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(ligne, 0)).center());
    }
    QStringList colonne(const char *grille, int c) const
    {
        QStringList textes;
        auto *g = controle<QTableWidget>(grille);
        for (int r = 0; r < g->rowCount(); ++r)
            textes << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return textes;
    }
    bool visible(const char *nom) const { return controle<QWidget>(nom)->isVisible(); }
    void capture(const QString &nom)
    {
        const QString dossierCaptures = qEnvironmentVariable("TMX_CAPTURES");
        if (dossierCaptures.isEmpty())
            return;
        QApplication::processEvents();
        principale->grab().save(QDir(dossierCaptures).filePath(nom + QStringLiteral(".png")));
    }
};

} // namespace

TEST(ProjetPage, ParcoursComplet)
{
    Page p;
    // A fake column page: a new conduit is set up with a fan and one shutter.
    QStringList ouverts;
    CommandesGestionProjet().definitInitialisationConduit([](TColonne &c, uint8_t) {
        AjouteEtage(c, NatureTourelle, false);
        AjouteEtage(c, NatureVolet);
        AjouteEtage(c, NatureDefaut, false);
        return true;
    });
    CommandesGestionProjet().definitOuvertureConduit([&ouverts](TColonne &c, uint8_t) { ouverts << c.NomColonne; });

    p.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.principale.get()));
    QTest::mouseClick(p.menu->findChild<QWidget *>("Label5"), Qt::LeftButton); // the start page's project tile
    ASSERT_EQ(p.principale->FPage, TfrmPrincipale::kPageGestion);
    EXPECT_TRUE(p.visible("Image8"));
    EXPECT_TRUE(p.visible("Label8"));
    EXPECT_FALSE(p.visible("AdvDockPanel1"));
    EXPECT_FALSE(p.visible("adv_p_carac_etude"));
    p.capture("1-depart");

    // Header step.
    p.clic("Label14");
    EXPECT_TRUE(p.visible("AdvDockPanel1"));
    EXPECT_TRUE(p.visible("adv_p_carac_etude"));
    EXPECT_TRUE(p.visible("Image2"));
    EXPECT_FALSE(p.visible("PageControl1"));
    EXPECT_FALSE(p.visible("Image8"));
    EXPECT_FALSE(p.visible("btKrabelAuto"));
    EXPECT_FALSE(p.visible("btAide"));
    EXPECT_EQ(p.controle<QLineEdit>("ed_nomE")->text(), "Nouvelle Etude");
    EXPECT_EQ(p.principale->windowTitle(), "Gestion projet : Nouvelle Etude");
    EXPECT_TRUE(p.principale->PremierLancement);
    auto *nom = p.controle<QLineEdit>("ed_nomE");
    nom->selectAll();
    Tape(nom, "Résidence du Parc");
    Tape(p.controle<QLineEdit>("Ed_destE"), "SCI du Parc");
    EXPECT_EQ(p.principale->windowTitle(), "Gestion projet : Résidence du Parc");
    EXPECT_EQ(BatimentEnCours->Destinataire, "SCI du Parc");
    // Commands of forms that are not part of the program: disabled, and saying why.
    auto *docs = p.controle<QPushButton>("btDocumentation");
    EXPECT_FALSE(docs->isEnabled());
    EXPECT_EQ(docs->toolTip(), "La fenêtre des documentations n'est pas disponible dans cette version.");
    EXPECT_FALSE(p.controle<QPushButton>("btImprimer")->isEnabled());
    int documentations = 0;
    CommandesGestionProjet().definit(CommandeGestionProjet::Documentation, [&documentations] { ++documentations; });
    EXPECT_TRUE(docs->isEnabled());
    EXPECT_EQ(docs->toolTip(), "Documentations");
    p.clic("btDocumentation");
    EXPECT_EQ(documentations, 1);
    p.capture("2-entete");

    // Lists.
    p.clic("bt_valid_carac");
    EXPECT_TRUE(p.visible("PageControl1"));
    EXPECT_FALSE(p.visible("Image2"));
    EXPECT_FALSE(p.controle<QPushButton>("bt_valid_carac")->isEnabled());
    EXPECT_TRUE(p.gestion->controleur().ProjetModifie());

    p.clic("bt_newcol");
    p.clic("bt_newcol");
    EXPECT_EQ(ouverts, (QStringList{"VH1", "VH2"}));
    EXPECT_EQ(p.colonne("adv_extrac", 0), (QStringList{"VH1", "VH2"}));
    EXPECT_EQ(p.colonne("adv_extrac", 2), (QStringList{"Pas de Ventilateur", "Pas de Ventilateur"}));
    EXPECT_EQ(p.controle<QTableWidget>("adv_extrac")->item(0, 2)->background().color(), QColor(227, 0, 27));

    // Rename the first one through its context menu's command.
    p.clicLigne("adv_extrac", 0);
    p.demandeur.saisies = {QStringLiteral("Cage A")};
    p.controle<QAction>("miRenommerConduit")->trigger();
    EXPECT_EQ(p.colonne("adv_extrac", 0), (QStringList{"Cage A", "VH2"}));
    // Copy it, paste: a third row, not opened.
    p.clicLigne("adv_extrac", 0);
    p.clic("bt_copcol");
    p.clic("bt_colcol");
    EXPECT_EQ(p.colonne("adv_extrac", 0), (QStringList{"Cage A", "VH2", "Copie de Cage A"}));
    EXPECT_EQ(ouverts.size(), 2);
    // Delete the second.
    p.clicLigne("adv_extrac", 1);
    p.demandeur.reponses = {Answer::Yes};
    p.clic("bt_supcol");
    EXPECT_EQ(p.demandeur.journal.last(), "Q:Voulez-vous supprimer le conduit VH2 ?");
    EXPECT_EQ(p.colonne("adv_extrac", 0), (QStringList{"Cage A", "Copie de Cage A"}));
    // An air-supply conduit in its own list.
    p.controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
    p.clic("bt_new_A");
    EXPECT_EQ(p.colonne("adv_amenee", 0), QStringList{"VB1"});

    // Organisation: everything in the print order, the first one inverted.
    p.controle<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(p.colonne("sgAffichageListe", 1), (QStringList{"Cage A", "Copie de Cage A", "VB1"}));
    p.clicLigne("sgAffichageListe", 1);
    p.clic("btAjouter");
    EXPECT_EQ(p.colonne("sgOrdreConduits", 1), QStringList{"Copie de Cage A"});
    p.clic("btToutAjouter");
    EXPECT_EQ(p.colonne("sgOrdreConduits", 1), (QStringList{"Copie de Cage A", "Cage A", "VB1"}));
    EXPECT_EQ(p.colonne("sgAffichageListe", 1), QStringList{""});
    QApplication::processEvents();
    auto *ordre = p.controle<QTableWidget>("sgOrdreConduits");
    auto *inverse1 = ordre->cellWidget(0, 2)->findChild<QCheckBox *>();
    auto *inverse3 = ordre->cellWidget(2, 2)->findChild<QCheckBox *>();
    ASSERT_TRUE(inverse1 && inverse3);
    EXPECT_EQ(inverse1->objectName(), "cbInverse1");
    // One click stores the boxes of every row.
    inverse3->setChecked(true);
    EXPECT_FALSE(BatimentEnCours->GetItem(2)->ConduitInverse);
    QTest::mouseClick(inverse1, Qt::LeftButton);
    EXPECT_TRUE(BatimentEnCours->GetItem(1)->ConduitInverse);
    EXPECT_FALSE(BatimentEnCours->GetItem(0)->ConduitInverse);
    EXPECT_TRUE(BatimentEnCours->GetItem(2)->ConduitInverse);
    p.capture("3-organisation");
    p.controle<QTabWidget>("PageControl1")->setCurrentIndex(0);
    p.capture("3-listes");

    // Save.
    const QString fichier = p.dossier.filePath("parc.etx");
    p.demandeur.fichiers = {fichier};
    p.clic("btEnregistrer");
    ASSERT_TRUE(QFileInfo::exists(fichier));
    EXPECT_FALSE(p.gestion->controleur().ProjetModifie());

    // A change, then "Nouveau": asked; Cancel keeps the study, No drops it.
    p.clicLigne("adv_extrac", 0);
    p.demandeur.saisies = {QStringLiteral("Cage B")};
    p.controle<QAction>("miRenommerConduit")->trigger();
    p.demandeur.journal.clear();
    p.demandeur.reponses = {Answer::Cancel};
    p.clic("btNouveau");
    EXPECT_EQ(p.demandeur.journal, QStringList{"Q:Voulez-vous sauvegarder votre projet actuel ?"});
    EXPECT_EQ(p.colonne("adv_extrac", 0), (QStringList{"Cage B", "Copie de Cage A"}));
    p.demandeur.reponses = {Answer::No};
    p.clic("btNouveau");
    EXPECT_TRUE(p.visible("Image2"));
    EXPECT_EQ(p.colonne("adv_extrac", 0), QStringList{""});

    // Reopen the saved study: lists, the saved names and order.
    p.demandeur.fichiers = {fichier};
    p.clic("btOuvrir");
    EXPECT_TRUE(p.visible("PageControl1"));
    EXPECT_EQ(p.principale->windowTitle(), "Gestion projet : Résidence du Parc");
    EXPECT_EQ(p.controle<QLineEdit>("Ed_destE")->text(), "SCI du Parc");
    EXPECT_EQ(p.colonne("adv_extrac", 0), (QStringList{"Cage A", "Copie de Cage A"}));
    EXPECT_EQ(p.colonne("adv_amenee", 0), QStringList{"VB1"});
    p.controle<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(p.colonne("sgOrdreConduits", 1), (QStringList{"Copie de Cage A", "Cage A", "VB1"}));
    EXPECT_FALSE(p.demandeur.manque);

    // Leaving: nothing changed, straight back to the start page.
    p.clic("btFermer");
    EXPECT_EQ(p.principale->FPage, TfrmPrincipale::kPageMenu);
    EXPECT_EQ(BatimentEnCours, nullptr);
    EXPECT_EQ(p.principale->windowTitle(), "Tromalyxe");
}

// The page's lists from the keyboard. Tab and Shift+Tab leave each list
// along the window's tab order, its row as it was. In a conduit list a click
// selects the conduit (the one the commands act on) and a double click opens
// it: the arrows select the conduit they reach, as a click on its row does,
// and Enter opens it, as a double click on its row does. In the
// organisation lists a click hides the other list's selection: so do the
// arrows.
TEST(ProjetPage, ListesAuClavier)
{
    Page p;
    QStringList ouverts;
    CommandesGestionProjet().definitOuvertureConduit(
        [&ouverts](TColonne &c, uint8_t type) { ouverts << QStringLiteral("%1:%2").arg(type).arg(c.NomColonne); });
    TBatimentTmx &etude = EtudeCourante();
    for (const auto &[type, nom] : {std::pair<uint8_t, const char *>{0, "VH1"}, {0, "VH2"}, {0, "VH3"}, {1, "VB1"}, {1, "VB2"}})
        AjouteEtage(AjouteConduit(etude, type, QLatin1String(nom)), NatureVolet);
    p.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.principale.get()));
    QTest::mouseClick(p.menu->findChild<QWidget *>("Label5"), Qt::LeftButton);
    ASSERT_TRUE(p.visible("PageControl1"));
    auto *onglets = p.controle<QTabWidget>("PageControl1");
    // Two conduits in the print order, one left in the index.
    onglets->setCurrentIndex(2);
    for (int i = 0; i < 2; ++i) {
        p.clicLigne("sgAffichageListe", 0);
        p.clic("btAjouter");
    }
    ASSERT_EQ(p.colonne("sgOrdreConduits", 1).size(), 2);

    struct Cas {
        int onglet;
        const char *liste;
        int type;             // a conduit list's type; -1 for an organisation list
        const char *ouvert;   // the conduit of the second row, opened
        const char *autre;    // the organisation list whose selection a click hides
    };
    const Cas cas[] = {
        {0, "adv_extrac", 0, "0:VH2", nullptr},
        {1, "adv_amenee", 1, "1:VB2", nullptr},
        {2, "sgAffichageListe", -1, nullptr, "sgOrdreConduits"},
        {2, "sgOrdreConduits", -1, nullptr, "sgAffichageListe"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.liste);
        onglets->setCurrentIndex(c.onglet);
        QApplication::processEvents();
        auto *g = p.controle<QTableWidget>(c.liste);
        ASSERT_GE(g->rowCount(), 2);
        ouverts.clear();
        if (c.autre)
            p.clicLigne(c.autre, 0);
        p.clicLigne(c.liste, 0);
        EXPECT_EQ(ClavierListe::Sortie(*g), "");
        if (c.autre)
            p.clicLigne(c.autre, 0);
        g->setFocus(Qt::TabFocusReason);
        ClavierListe::Touche(Qt::Key_Down);
        EXPECT_EQ(g->currentRow(), 1);
        if (c.autre) {
            EXPECT_TRUE(p.controle<QTableWidget>(c.autre)->selectedItems().isEmpty());
            continue;
        }
        EXPECT_EQ(TypeColonneEnCours, c.type);
        EXPECT_EQ(NumColonneEnCours, 2);
        EXPECT_TRUE(ouverts.isEmpty());
        ClavierListe::Touche(Qt::Key_Return);
        EXPECT_EQ(ouverts, QStringList{QLatin1String(c.ouvert)});
        const QPoint centre = g->visualItemRect(g->item(1, 0)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(ouverts, (QStringList{QLatin1String(c.ouvert), QLatin1String(c.ouvert)}));
    }
}

TEST(ProjetPage, EtudeLivreeOuverteAuPremierAffichage)
{
    // The study named on the command line opens at the page's first display.
    Page p;
    FichierEtudeLigneDeCommande = TestSupport::sourcePath("Exemples/Residence_Les_Tilleuls.etx");
    p.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.principale.get()));
    p.menu->Image1Click();
    EXPECT_TRUE(FichierEtudeLigneDeCommande.isEmpty());
    ASSERT_NE(BatimentEnCours, nullptr);
    EXPECT_TRUE(p.visible("PageControl1"));
    EXPECT_TRUE(p.principale->windowTitle().startsWith("Gestion projet : Résidence Les Tilleuls"));
    EXPECT_EQ(p.colonne("adv_extrac", 0).first(), "VH1");
    auto *g = p.controle<QTableWidget>("adv_extrac");
    // The status picture carries its hint.
    const QString bulle = g->item(0, 4)->toolTip();
    EXPECT_TRUE(bulle.isEmpty() || bulle == "Débits réels théoriques calculés avec succès"
                || bulle == "Problème détecté lors du calcul des débits réels théorique");
    p.capture("4-etude-livree");
    p.controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
    p.capture("4-etude-livree-amenee");
    p.controle<QTabWidget>("PageControl1")->setCurrentIndex(2);
    p.capture("4-etude-livree-organisation");
}

TEST(ProjetPage, BoitesDeMessageDUneSeuleLigneParSaut)
{
    // The engine's texts separate lines by LF CR; a box shows one line break.
    QStringList montres;
    const Platform::MessageHandler avant =
        Platform::setMessageHandler([&montres](Platform::MessageKind, const QString &, const QString &texte) {
            montres << texte;
            return Answer::Yes;
        });
    TDemandeurFenetres demandeur(nullptr);
    demandeur.Message(Platform::MessageKind::Information, "Titre :\n\r- VH2");
    EXPECT_EQ(demandeur.QuestionOuiNon("a\n\r\n\rb"), Answer::Yes);
    Platform::setMessageHandler(avant);
    EXPECT_EQ(montres, (QStringList{"Titre :\n- VH2", "a\n\nb"}));
}

// The quote form writes the header straight into the study; when it closes,
// the page shows it again, so its own edits never type older texts back.
TEST(ProjetPage, EnteteModifieParUneAutreFenetre)
{
    Page p;
    auto etude = std::make_unique<TBatimentTmx>(1);
    etude->NomEtude = QStringLiteral("Tour Horizon");
    DefinitBatimentEnCours(std::move(etude));
    p.gestion->SetDonneesEtude();
    BatimentEnCours->NomEtude = QStringLiteral("Tour Horizon B");
    BatimentEnCours->Emetteur = QStringLiteral("Bureau d'études Arnal");
    BatimentEnCours->Destinataire = QStringLiteral("SCI Horizon");
    ASSERT_TRUE(CommandesGestionProjet().execute(CommandeGestionProjet::EnteteModifie));
    EXPECT_EQ(p.controle<QLineEdit>("ed_nomE")->text(), QStringLiteral("Tour Horizon B"));
    EXPECT_EQ(p.controle<QLineEdit>("Ed_emetE")->text(), QStringLiteral("Bureau d'études Arnal"));
    EXPECT_EQ(p.controle<QLineEdit>("Ed_destE")->text(), QStringLiteral("SCI Horizon"));
}

// Before a quote, an empty study name box shows "Nouvelle Etude"; the study's
// name stays as it is, and so does the page's modified state.
TEST(ProjetPage, NomParDefautDansLaCaseSeulement)
{
    Page p;
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    BatimentEnCours->NomEtude.clear();
    p.gestion->SetDonneesEtude();
    ASSERT_TRUE(p.controle<QLineEdit>("ed_nomE")->text().isEmpty());
    ASSERT_TRUE(CommandesGestionProjet().execute(CommandeGestionProjet::NomEtudeParDefaut));
    EXPECT_EQ(p.controle<QLineEdit>("ed_nomE")->text(), QStringLiteral("Nouvelle Etude"));
    EXPECT_TRUE(BatimentEnCours->NomEtude.isEmpty());
    EXPECT_FALSE(ControleurGestionProjet()->ProjetModifie());

    BatimentEnCours->NomEtude = QStringLiteral("Tour Horizon");
    p.gestion->SetDonneesEtude();
    CommandesGestionProjet().execute(CommandeGestionProjet::NomEtudeParDefaut);
    EXPECT_EQ(p.controle<QLineEdit>("ed_nomE")->text(), QStringLiteral("Tour Horizon"));
}
