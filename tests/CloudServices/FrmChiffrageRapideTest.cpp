// The quote form driven as a user would, offscreen, against the local
// stand-in of the application server: the header shown and written back, the
// recipients of a mailed quote, the project page's "Devis" command, and a
// quote asked for, priced and opened with the overlay shown meanwhile.
#include "CloudServices/Forms/FrmChiffrageRapide.h"

#include "CloudServices/Engine/ClientLogiciel.h"
#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/Devis/ProjetDevis.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "common/TestSupport.h"
#include "CloudServices/Engine/ReglagesServeurKelvoCloud.h"
#include "Platform/Core/CoffreScelle.h"
#include "Platform/Core/Secrets.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/GestionProjet.h"
#include "ProjectQuote/Forms/FrmCreationDevis.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "PressureDrop/Engine/ListeMateriel.h"
#include "ServeurDevis/BancServeurDevis.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DemandeurMuet : public TDemandeurGestionProjet {
public:
    Platform::Answer Question(const QString &) override { return Platform::Answer::Cancel; }
    Platform::Answer QuestionOuiNon(const QString &) override { return Platform::Answer::No; }
    void Message(Platform::MessageKind, const QString &t) override { messages << t; }
    QString FichierAOuvrir(const QString &) override { return {}; }
    QString FichierAEnregistrer(const QString &, const QString &) override { return {}; }
    std::optional<QString> Saisie(const QString &, const QString &, const QString &) override { return {}; }
    QStringList messages;
};

class FrmChiffrageRapide : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banc.Demarre());
        auto etude = std::make_unique<TBatimentTmx>(1);
        etude->NomEtude = QStringLiteral("Résidence Les Tilleuls");
        etude->Emetteur = QStringLiteral("Bureau d'études Arnal");
        etude->telephoneExp = QStringLiteral("04 75 00 00 01");
        etude->Destinataire = QStringLiteral("M. Perrin");
        etude->societeDest = QStringLiteral("SCI Tilleuls");
        etude->villeDest = QStringLiteral("Valence");
        etude->Add(std::make_unique<TColonne>(1, 0, etude.get()));
        DefinitBatimentEnCours(std::move(etude));
        ClientCourant().Mail = QStringLiteral("etudes@arnal.example");
        controleur = std::make_unique<TControleurGestionProjet>(demandeur, TConfigurationGestionProjet{});
        forme = std::make_unique<TFrm_ChiffrageRapide>(dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        TEchangesChaineDevis &e = forme->echanges();
        e.Message = [this](Platform::MessageKind, const QString &t) { messages << t; };
        e.Question = [](const QString &) { return Platform::Answer::Yes; };
        e.Ouvre = [this](const QUrl &u) {
            ouverts << u;
            return true;
        };
        forme->confirmationRemarques = [this](const QString &t) {
            remarques << t;
            requetesALaQuestion << banc.Serveur.Requetes.size();
            return continuerApresRemarques;
        };
        connexionForme = e.Connexion;
        e.Connexion = [this] { return std::make_unique<TConnexionKelvoCloud>(banc.Reglages(), banc.MotDePasse); };
        forme->definitGenerateurListe([] {
            TTableLignesMateriel &t = LignesMateriel();
            InitialiseListeMateriel(t);
            const char *lignes[][4] = {{"COMM", "VH1", "", ""},
                                       {"COMM", "RDC", "", ""},
                                       {"11057425", "Volet Krabel 600x400", "1", ""},
                                       {"OPTION", "ALU", "", "MATIERE"}};
            for (int i = 0; i < 4; ++i) {
                TEnr_Ligne_Materiel &r = *t.Ligne(i + 1);
                r.CodeLigne = QString::fromLatin1(lignes[i][0]);
                r.DesignationLigne = QString::fromLatin1(lignes[i][1]);
                r.QuantiteLigne = QString::fromLatin1(lignes[i][2]);
                r.NomCaracLigne = QString::fromLatin1(lignes[i][3]);
            }
            TResultatListeMateriel resultat;
            resultat.Lignes = 4;
            return resultat;
        });
    }
    void TearDown() override
    {
        forme.reset();
        controleur.reset();
        LibereBatiment();
    }

    // The shipped catalogues and the Belvédère sample as the current study,
    // quoted by its own material list.
    void OuvreBelvedere()
    {
        const QString donnees = TestSupport::sourcePath(QStringLiteral("Donnees/"));
        TListesTaillesSorties tailles;
        QString avertissement;
        ASSERT_TRUE(ChargeCataloguesVoletsGrilles(donnees, tailles, avertissement)) << avertissement.toStdString();
        ChargeTableCaracsValeurs(donnees);
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/Centre_Affaires_Le_Belvedere.etx")),
            QString::fromLatin1(Platform::kVersionText));
        ASSERT_TRUE(lu.etude) << lu.message.toStdString();
        DefinitBatimentEnCours(std::move(lu.etude));
        forme->definitGenerateurListe([] { return CreationListeMateriel(); });
    }

    template <class T>
    T *Controle(const char *nom)
    {
        return forme->findChild<T *>(QString::fromLatin1(nom));
    }
    void Capture(const char *nom)
    {
        if (qEnvironmentVariableIsSet("TMX_CAPTURES"))
            forme->grab().save(qEnvironmentVariable("TMX_CAPTURES") + QLatin1Char('/') + QString::fromLatin1(nom));
    }

    TBancServeurDevis banc;
    QTemporaryDir dossier;
    DemandeurMuet demandeur;
    std::unique_ptr<TControleurGestionProjet> controleur;
    std::unique_ptr<TFrm_ChiffrageRapide> forme;
    std::function<std::unique_ptr<TConnexionKelvoCloud>()> connexionForme; // the form's own, from its settings
    QStringList messages;
    QList<QUrl> ouverts;
    // The questions on a list's remarks, the server's requests when each was
    // asked, and the answer given.
    QStringList remarques;
    QList<qsizetype> requetesALaQuestion;
    bool continuerApresRemarques = true;
};

} // namespace

TEST_F(FrmChiffrageRapide, EnteteAfficheEtReecrit)
{
    forme->show();
    EXPECT_EQ(Controle<QLineEdit>("EditNomExpediteur")->text(), QStringLiteral("Bureau d'études Arnal"));
    EXPECT_EQ(Controle<QLineEdit>("EditRefProjet")->text(), QStringLiteral("Résidence Les Tilleuls"));
    EXPECT_EQ(Controle<QLineEdit>("EditSociete")->text(), QStringLiteral("SCI Tilleuls"));
    EXPECT_EQ(Controle<QLineEdit>("EditEmailExpediteur")->text(), QStringLiteral("etudes@arnal.example"));
    EXPECT_FALSE(forme->chargementVisible());

    QLineEdit *ville = Controle<QLineEdit>("EditVille");
    ville->selectAll();
    QTest::keyClicks(ville, QStringLiteral("Romans-sur-Isere"));
    EXPECT_EQ(BatimentEnCours->villeDest, QStringLiteral("Romans-sur-Isere"));
    EXPECT_EQ(BatimentEnCours->Emetteur, QStringLiteral("Bureau d'études Arnal"));
    EXPECT_TRUE(controleur->ProjetModifie());

    // Mail: the recipients are shown; a request without them does not go.
    QLineEdit *destinataires = Controle<QLineEdit>("EditDestinataires");
    EXPECT_FALSE(destinataires->isVisible());
    QTest::mouseClick(Controle<QRadioButton>("radioEnvoyerParMail"), Qt::LeftButton);
    EXPECT_TRUE(destinataires->isVisible());
    QTest::mouseClick(Controle<QPushButton>("btBemtrask"), Qt::LeftButton);
    EXPECT_TRUE(banc.Serveur.Requetes.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("destinataire")));
    Capture("devis.png");

    // Closed by its frame: the project page is told to show the header again.
    int rafraichi = 0;
    CommandesGestionProjet().definit(CommandeGestionProjet::EnteteModifie, [&] { ++rafraichi; });
    forme->close();
    EXPECT_EQ(rafraichi, 1);
    CommandesGestionProjet().definit(CommandeGestionProjet::EnteteModifie, nullptr);
}

// The project page of a new study in the main window, and the quote form
// beside it.
class FrmChiffrageRapidePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString preferences = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
        principale = std::make_unique<TfrmPrincipale>(QStringList{});
        new Tfrm_menu(*principale, preferences);
        page = new Tfrm_gestion_projet(*principale);
        principale->resize(1008, 729);
        principale->show();
        principale->FPage = TfrmPrincipale::kPageGestion;
        principale->ActualiseFrame();
        page->NouveauProjet1Click();
        forme = std::make_unique<TFrm_ChiffrageRapide>(preferences);
    }
    void TearDown() override
    {
        forme.reset();
        principale.reset();
        CommandesGestionProjet().vide();
        LibereBatiment();
    }
    static QLineEdit *champ(QWidget *w, const char *nom) { return w->findChild<QLineEdit *>(QString::fromLatin1(nom)); }
    static void tape(QLineEdit *e, const QString &texte)
    {
        e->selectAll();
        QTest::keyClicks(e, texte);
    }

    QTemporaryDir dossier;
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_gestion_projet *page = nullptr;
    std::unique_ptr<TFrm_ChiffrageRapide> forme;
};

// The quote form writes the study's name, sender and addressee straight into
// the header, which the project page also shows and writes back whole on any
// key typed in it. However the form is closed, by "Fermer" or by its window
// frame, the page then shows what was typed in the form; were the frame to
// leave the page's older texts, the next key typed in the page (its comment,
// say) would put them back over the header and what was typed in the form
// would be lost.
TEST_F(FrmChiffrageRapidePage, FermeeDeToutesFaconsLaPageMontreLEnteteSaisi)
{
    tape(champ(page, "ed_nomE"), QStringLiteral("Tour Horizon"));
    tape(champ(page, "Ed_emetE"), QStringLiteral("Bureau Arnal"));
    tape(champ(page, "Ed_destE"), QStringLiteral("SCI Horizon"));

    struct Cas {
        const char *nom;
        bool parLeCadre;
        QString ref, expediteur, destinataire;
    };
    const Cas cas[] = {
        {"cadre de la fenêtre", true, QStringLiteral("Tour Horizon B"), QStringLiteral("Bureau Arnal Valence"),
         QStringLiteral("SCI Horizon Sud")},
        {"Fermer", false, QStringLiteral("Tour Horizon C"), QStringLiteral("Arnal et associes"),
         QStringLiteral("M. Perrin")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        forme->show();
        ASSERT_EQ(champ(forme.get(), "EditRefProjet")->text(), BatimentEnCours->NomEtude);
        tape(champ(forme.get(), "EditRefProjet"), c.ref);
        tape(champ(forme.get(), "EditNomExpediteur"), c.expediteur);
        tape(champ(forme.get(), "EditNom"), c.destinataire);
        if (c.parLeCadre)
            forme->close();
        else
            QTest::mouseClick(forme->findChild<QPushButton *>(QStringLiteral("PbFermer")), Qt::LeftButton);
        EXPECT_FALSE(forme->isVisible());
        EXPECT_EQ(champ(page, "ed_nomE")->text(), c.ref);
        EXPECT_EQ(champ(page, "Ed_emetE")->text(), c.expediteur);
        EXPECT_EQ(champ(page, "Ed_destE")->text(), c.destinataire);

        // A comment typed in the page keeps the header typed in the form.
        QTest::keyClicks(champ(page, "ed_commE"), QStringLiteral("x"));
        EXPECT_EQ(BatimentEnCours->NomEtude, c.ref);
        EXPECT_EQ(BatimentEnCours->Emetteur, c.expediteur);
        EXPECT_EQ(BatimentEnCours->Destinataire, c.destinataire);
    }
    EXPECT_EQ(BatimentEnCours->Commentaire, QStringLiteral("xx"));
}

// Both windows stay open side by side (the quote form is not modal), and
// each writes the header from all its fields on every key: each must show
// what the other typed at once, or its next key puts an older text back over
// the header. The main window's title follows the study's name either way.
TEST_F(FrmChiffrageRapidePage, OuvertesEnsembleChacuneMontreCeQueLAutreATape)
{
    tape(champ(page, "ed_nomE"), QStringLiteral("Tour Horizon"));
    forme->show();

    // Typed in the page: the form shows it, and a key in the form's
    // telephone keeps it.
    tape(champ(page, "ed_nomE"), QStringLiteral("Tour Horizon B"));
    tape(champ(page, "Ed_emetE"), QStringLiteral("Bureau Arnal"));
    tape(champ(page, "Ed_destE"), QStringLiteral("SCI Horizon"));
    EXPECT_EQ(champ(forme.get(), "EditRefProjet")->text(), QStringLiteral("Tour Horizon B"));
    EXPECT_EQ(champ(forme.get(), "EditNomExpediteur")->text(), QStringLiteral("Bureau Arnal"));
    EXPECT_EQ(champ(forme.get(), "EditNom")->text(), QStringLiteral("SCI Horizon"));
    QTest::keyClicks(champ(forme.get(), "EditTelephone"), QStringLiteral("04"));
    EXPECT_EQ(BatimentEnCours->NomEtude, QStringLiteral("Tour Horizon B"));
    EXPECT_EQ(BatimentEnCours->Emetteur, QStringLiteral("Bureau Arnal"));
    EXPECT_EQ(BatimentEnCours->Destinataire, QStringLiteral("SCI Horizon"));
    EXPECT_EQ(BatimentEnCours->telephoneDest, QStringLiteral("04"));
    EXPECT_TRUE(principale->windowTitle().contains(QStringLiteral("Tour Horizon B")));

    // Typed in the form: the page shows it before the form is closed, and a
    // comment typed in the page keeps it.
    tape(champ(forme.get(), "EditRefProjet"), QStringLiteral("Tour Horizon C"));
    tape(champ(forme.get(), "EditNomExpediteur"), QStringLiteral("Arnal et associes"));
    tape(champ(forme.get(), "EditNom"), QStringLiteral("M. Perrin"));
    EXPECT_TRUE(forme->isVisible());
    EXPECT_EQ(champ(page, "ed_nomE")->text(), QStringLiteral("Tour Horizon C"));
    EXPECT_EQ(champ(page, "Ed_emetE")->text(), QStringLiteral("Arnal et associes"));
    EXPECT_EQ(champ(page, "Ed_destE")->text(), QStringLiteral("M. Perrin"));
    EXPECT_TRUE(principale->windowTitle().contains(QStringLiteral("Tour Horizon C")));
    QTest::keyClicks(champ(page, "ed_commE"), QStringLiteral("x"));
    EXPECT_EQ(BatimentEnCours->NomEtude, QStringLiteral("Tour Horizon C"));
    EXPECT_EQ(BatimentEnCours->Emetteur, QStringLiteral("Arnal et associes"));
    EXPECT_EQ(BatimentEnCours->Destinataire, QStringLiteral("M. Perrin"));
    EXPECT_EQ(BatimentEnCours->telephoneDest, QStringLiteral("04"));
}

TEST_F(FrmChiffrageRapide, CommandeDevisEtDevisOuvert)
{
    ASSERT_TRUE(CommandesGestionProjet().existe(CommandeGestionProjet::Devis));
    ASSERT_TRUE(CommandesGestionProjet().execute(CommandeGestionProjet::Devis));
    EXPECT_TRUE(forme->isVisible());

    QTest::mouseClick(Controle<QPushButton>("PbEditerDevis"), Qt::LeftButton);
    EXPECT_TRUE(forme->chargementVisible());
    Capture("devis-chargement.png");
    ASSERT_TRUE(Attend([&] { return !forme->chaine().EstEnCours(); }));
    EXPECT_FALSE(forme->chargementVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(ouverts[0].path().endsWith(QLatin1String(".pdf")));
    EXPECT_GT(BatimentEnCours->IndexProjetQuote, 0u);
    EXPECT_FALSE(BatimentEnCours->IndexReferenceQuote.isEmpty());
    // The project went with the addressee and the marking of its article.
    const QByteArray envoye = banc.Serveur.Requetes.last().Corps;
    EXPECT_TRUE(envoye.contains("SCI Tilleuls"));
    EXPECT_TRUE(envoye.contains("VH1 - RDC"));

    // A study without conduit: nothing shown, nothing said.
    forme->close();
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    EXPECT_FALSE(forme->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

// The two roads behind the quote options dialog, which the program never
// shows: answered by the user here, it sends the project to be priced and
// saved on the server, or writes the binary quote files into its folder, the
// study's quote folder when the study has one. The study's name is not
// touched, only the project page's box.
TEST_F(FrmChiffrageRapide, ApresLeDialogueDesOptions)
{
    QTemporaryDir devis, autre;
    TfrmCreationDevis dialogue;
    forme->definitConvertisseur(devis.filePath(QStringLiteral("absent")));
    int nomParDefaut = 0;
    CommandesGestionProjet().definit(CommandeGestionProjet::NomEtudeParDefaut, [&] { ++nomParDefaut; });
    BatimentEnCours->NomEtude.clear();
    const auto repond = [&dialogue](const char *bouton) {
        dialogue.show();
        QTest::mouseClick(dialogue.findChild<QPushButton *>(QString::fromLatin1(bouton)), Qt::LeftButton);
        ASSERT_FALSE(dialogue.isVisible());
    };

    // Not answered: the form only.
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    EXPECT_TRUE(forme->isVisible());
    EXPECT_TRUE(banc.Serveur.Requetes.isEmpty());
    EXPECT_EQ(nomParDefaut, 1);
    EXPECT_TRUE(BatimentEnCours->NomEtude.isEmpty());

    dialogue.findChild<QPushButton *>(QStringLiteral("btValider"))->setVisible(true);
    repond("btValider");
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    ASSERT_TRUE(Attend([&] { return !forme->chaine().EstEnCours(); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ouverts.isEmpty());
    ASSERT_GT(BatimentEnCours->IndexProjetQuote, 0u);
    EXPECT_TRUE(banc.Serveur.Projets.contains(static_cast<int>(BatimentEnCours->IndexProjetQuote)));
    EXPECT_TRUE(BatimentEnCours->RepSauvegardeDevis.isEmpty());

    // Binary files into the dialog's folder, kept in the study; with no
    // converter the quote fails, said once, and no binary file is left.
    repond("btValiderDostramekin");
    dialogue.DefinitRepertoire(autre.path());
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    EXPECT_EQ(BatimentEnCours->RepSauvegardeDevis, autre.path());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Erreur lors de la génération du devis.")});
    EXPECT_TRUE(QDir(autre.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(BatimentEnCours->DevisCreePourLeProjet);

    // The study's quote folder is put in the dialog's folder box first.
    BatimentEnCours->RepSauvegardeDevis = devis.path();
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    EXPECT_EQ(dialogue.Repertoire(), devis.path());
    EXPECT_EQ(dialogue.FRepertoire(), devis.path() + QLatin1Char('/'));
    EXPECT_EQ(BatimentEnCours->RepSauvegardeDevis, devis.path());
    EXPECT_TRUE(BatimentEnCours->NomEtude.isEmpty());

    // A folder of another machine: the file cannot be written there, which
    // is said with the file's name, then the quote's failure.
    messages.clear();
    const QString ailleurs = devis.filePath(QStringLiteral("absent/Devis"));
    BatimentEnCours->RepSauvegardeDevis = ailleurs;
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(ailleurs))) << messages[0].toStdString();
    EXPECT_EQ(messages[1], QStringLiteral("Erreur lors de la génération du devis."));
    EXPECT_FALSE(QFileInfo::exists(ailleurs));
    CommandesGestionProjet().definit(CommandeGestionProjet::NomEtudeParDefaut, nullptr);
}

// A list that leaves out an article is not quoted: the message says nothing
// was quoted, names what is missing and what to do. A remark alone (a
// designation cut to the row) does not stop the quote.
TEST_F(FrmChiffrageRapide, SeuleUneListeQuiOublieUnArticleArreteLeDevis)
{
    TAnomalieListeMateriel anomalie;
    anomalie.Colonne = QStringLiteral("VB4");
    anomalie.Etage = QStringLiteral("Etage 2");
    anomalie.Designation = QStringLiteral("QWA Alu");
    anomalie.Motif = QStringLiteral("aucun code article");
    TResultatListeMateriel liste;
    const auto generateur = [&liste] {
        InitialiseListeMateriel();
        TEnr_Ligne_Materiel &r = *LignesMateriel().Ligne(1);
        r.CodeLigne = QStringLiteral("11039341");
        r.DesignationLigne = QStringLiteral("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400");
        r.QuantiteLigne = QStringLiteral("1");
        return liste;
    };
    forme->definitGenerateurListe(generateur);
    forme->show();
    QPushButton *devis = Controle<QPushButton>("PbEditerDevis");

    liste.Anomalies = {anomalie};
    QTest::mouseClick(devis, Qt::LeftButton);
    EXPECT_TRUE(banc.Serveur.Requetes.isEmpty());
    EXPECT_EQ(messages,
              QStringList{QStringLiteral(
                  "Le devis n'a pas été demandé : rien n'a été chiffré, car la liste de matériel de l'étude ne "
                  "commanderait pas tout ce que l'étude contient.\n\nArticles et options que la liste n'a pas pu "
                  "écrire, et que la commande n'aurait donc pas :\n- VB4, Etage 2 : QWA Alu (aucun code article)\n\n"
                  "Ouvrez les conduits cités et choisissez, pour les niveaux cités, un produit ou une option que la "
                  "liste sait commander (ou décochez l'option), puis demandez le devis à nouveau.")});

    messages.clear();
    anomalie.Bloquante = false;
    anomalie.Designation = QStringLiteral("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400");
    anomalie.Motif = QStringLiteral("désignation coupée à 35 caractères");
    liste.Anomalies = {anomalie};
    QTest::mouseClick(devis, Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return ouverts.size() == 1 && !forme->chaine().EstEnCours(); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(remarques.size(), 1);
    EXPECT_TRUE(banc.Serveur.Requetes.last().Corps.contains("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F4"));
}

// A click that would otherwise do nothing the user can see says why it
// stops: a study without conduit, a list without article, a mailed quote
// without recipients. A second request while one runs stops silently: the
// loading overlay shows the first one.
TEST_F(FrmChiffrageRapide, ArretsDitsQuandRienNeSeVerrait)
{
    forme->show();
    QPushButton *devis = Controle<QPushButton>("PbEditerDevis");

    // One request while another runs: a single chain reaches the server.
    QTest::mouseClick(devis, Qt::LeftButton);
    ASSERT_TRUE(forme->chaine().EstEnCours());
    forme->BoutonDevisClick(devis);
    ASSERT_TRUE(Attend([&] { return !forme->chaine().EstEnCours(); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ouverts.size(), 1);
    const qsizetype uneChaine = banc.Serveur.Requetes.size();
    QTest::mouseClick(devis, Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return !forme->chaine().EstEnCours(); }));
    EXPECT_EQ(banc.Serveur.Requetes.size(), 2 * uneChaine);

    const qsizetype avant = banc.Serveur.Requetes.size();
    forme->definitGenerateurListe([] {
        InitialiseListeMateriel();
        TEnr_Ligne_Materiel &r = *LignesMateriel().Ligne(1);
        r.CodeLigne = QStringLiteral("COMM");
        r.DesignationLigne = QStringLiteral("VH1");
        TResultatListeMateriel resultat;
        resultat.Lignes = 1;
        return resultat;
    });
    QTest::mouseClick(devis, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("La liste de matériel de l'étude ne contient aucun article : il "
                                                   "n'y a rien à chiffrer.")});

    messages.clear();
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    QTest::mouseClick(devis, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("L'étude ne contient aucun conduit : il n'y a rien à chiffrer.")});

    messages.clear();
    QTest::mouseClick(Controle<QRadioButton>("radioEnvoyerParMail"), Qt::LeftButton);
    QTest::mouseClick(devis, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Indiquez au moins un destinataire dans « Destinataires » pour "
                                                   "envoyer le devis par mail, ou choisissez « Editer ».")});
    EXPECT_EQ(banc.Serveur.Requetes.size(), avant);
}

// The Belvédère sample as shipped: its material list writes the discharge
// transformation of VH2's fan cut to the row's 35 characters. « Générer le
// devis » and the CSV export show that remark before anything is sent;
// « Non » sends nothing, « Oui » sends the request.
TEST_F(FrmChiffrageRapide, BelvedereRemarquesMontreesAvantLEnvoi)
{
    ASSERT_NO_FATAL_FAILURE(OuvreBelvedere());
    forme->echanges().FichierExport = [](const QString &) { return QString(); };
    const QString question = QStringLiteral(
        "Rien n'a encore été envoyé : la liste de matériel de l'étude appelle des remarques, sur des lignes qui "
        "seraient chiffrées telles qu'elles sont écrites.\n\nRemarques sur les lignes écrites :\n- VH2, Terrasse : "
        "TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400 (désignation coupée à 35 caractères : « TRANSFO.SOUPL.REFOUL.280 "
        "ZUMERAK F4 »)\n\nVoulez-vous tout de même demander le devis ? « Oui » le demande avec ces lignes ; « Non » "
        "n'envoie rien, pour corriger l'étude d'abord.");
    forme->show();

    continuerApresRemarques = false;
    for (const char *bouton : {"PbEditerDevis", "btBemtrask"}) {
        remarques.clear();
        requetesALaQuestion.clear();
        QTest::mouseClick(Controle<QPushButton>(bouton), Qt::LeftButton);
        EXPECT_EQ(remarques, QStringList{question}) << bouton;
        EXPECT_EQ(requetesALaQuestion, QList<qsizetype>{0}) << bouton;
        EXPECT_FALSE(forme->chaine().EstEnCours()) << bouton;
        EXPECT_FALSE(forme->chargementVisible()) << bouton;
    }
    EXPECT_TRUE(banc.Serveur.Requetes.isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();

    continuerApresRemarques = true;
    for (const char *bouton : {"PbEditerDevis", "btBemtrask"}) {
        requetesALaQuestion.clear();
        const qsizetype avant = banc.Serveur.Requetes.size();
        QTest::mouseClick(Controle<QPushButton>(bouton), Qt::LeftButton);
        ASSERT_TRUE(Attend([&] { return !forme->chaine().EstEnCours(); })) << bouton;
        EXPECT_EQ(requetesALaQuestion, QList<qsizetype>{avant}) << bouton;
        EXPECT_GT(banc.Serveur.Requetes.size(), avant) << bouton;
        EXPECT_TRUE(banc.Serveur.Requetes.last().Corps.contains("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F4")) << bouton;
    }
    EXPECT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    FinalisationStructureCatalogue();
}

// The form's own connection: no server configured is said, with where to set
// one, before any password is asked; a password the server refuses is
// forgotten and asked again, and the request goes on once it is typed.
TEST_F(FrmChiffrageRapide, ServeurNonConfigureEtMotDePasseRefuse)
{
    QTemporaryDir coffre;
    auto ancien = Platform::installerCoffreSecrets(std::make_unique<Platform::CoffreScelle>(coffre.filePath("coffre")));
    forme->echanges().Connexion = connexionForme;
    QStringList demandes, reponses;
    forme->saisieMotDePasse = [&](const QString &texte) -> std::optional<QString> {
        demandes << texte;
        return reponses.isEmpty() ? std::nullopt : std::optional<QString>(reponses.takeFirst());
    };
    const QString preferences = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
    forme->show();
    QPushButton *devis = Controle<QPushButton>("PbEditerDevis");

    QTest::mouseClick(devis, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Aucun serveur de devis n'est configuré sur ce poste : le devis n'a "
                                                   "pas été demandé. Indiquez l'adresse du serveur à la clé « Hote » de "
                                                   "la section « ServeurKelvoCloud » du fichier « %1 », puis recommencez.")
                                        .arg(QDir::toNativeSeparators(preferences))});
    EXPECT_TRUE(demandes.isEmpty());
    EXPECT_FALSE(LitMotDePasseServeur().has_value());
    EXPECT_TRUE(banc.Serveur.Requetes.isEmpty());
    Capture("devis-sans-serveur.png");

    // A wrong password typed first: refused, asked again, and the quote goes
    // on once the right one is typed, without a second click.
    ASSERT_TRUE(EcritReglagesServeurKelvoCloud(preferences, banc.Reglages()));
    messages.clear();
    reponses = QStringList{QStringLiteral("faux"), banc.MotDePasse};
    QTest::mouseClick(devis, Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return ouverts.size() == 1 && !forme->chaine().EstEnCours(); }));
    const QString invite = QStringLiteral("\n\nMot de passe de l'utilisateur « UserWsChiffrageZelbor » sur 127.0.0.1 :");
    EXPECT_EQ(demandes, (QStringList{QStringLiteral("Aucun mot de passe du serveur de devis n'est enregistré sur ce poste.")
                                         + invite,
                                     QStringLiteral("Le serveur de devis a refusé le mot de passe. Tapez-le à nouveau : la "
                                                    "demande reprendra aussitôt.")
                                         + invite}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Le serveur de devis a refusé l'identifiant « UserWsChiffrageZelbor » "
                                                   "ou son mot de passe.")});
    EXPECT_EQ(LitMotDePasseServeur().value_or(QString()), banc.MotDePasse);

    // Refused and not typed again: it is not kept, the next request asks.
    ASSERT_TRUE(EnregistreMotDePasseServeur(QStringLiteral("périmé")));
    demandes.clear();
    QTest::mouseClick(devis, Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return demandes.size() == 1 && !forme->chaine().EstEnCours(); }));
    EXPECT_FALSE(LitMotDePasseServeur().has_value());
    QTest::mouseClick(devis, Qt::LeftButton);
    EXPECT_EQ(demandes.size(), 2);
    EXPECT_EQ(ouverts.size(), 1);
    Platform::installerCoffreSecrets(std::move(ancien));
}

#ifdef TMX_WESPARDIN
namespace {

// The article lines of a quote, one text each: code, designation, quantity,
// then its options as characteristic=value.
QStringList LignesArticles(const TProjetWsKelvoCloud &projet)
{
    QStringList lignes;
    for (const auto &a : projet.ListeArticlesWsKelvoCloud) {
        QString l = a->FCode + QLatin1Char('|') + a->FDesignation + QLatin1Char('|') + QString::number(a->FQuantite);
        for (const auto &o : a->ListeOptionsWsKelvoCloud)
            l += QLatin1Char('|') + o->FNomCarac + QLatin1Char('=') + o->FValCarac;
        lignes << l;
    }
    return lignes;
}

// The article lines of the converter's XML quote, written the same way;
// comments left aside.
QStringList LignesArticlesXml(const QString &chemin)
{
    QFile fichier(chemin);
    QDomDocument document;
    if (!fichier.open(QIODevice::ReadOnly) || !document.setContent(&fichier))
        return {QStringLiteral("XML illisible : ") + chemin};
    QStringList lignes;
    const QDomNodeList articles = document.elementsByTagName(QStringLiteral("TArticle"));
    for (int i = 0; i < articles.size(); ++i) {
        const QDomElement a = articles.at(i).toElement();
        if (a.parentNode().toElement().tagName() != QLatin1String("TListeArticles"))
            continue;
        const QString code = a.firstChildElement(QStringLiteral("FCodDevis")).text();
        if (code == QLatin1String("20000") || code == QLatin1String("10000"))
            continue;
        QString l = code + QLatin1Char('|') + a.firstChildElement(QStringLiteral("FDescription")).text()
                    + QLatin1Char('|') + a.firstChildElement(QStringLiteral("FQte")).text();
        const QDomNodeList options = a.elementsByTagName(QStringLiteral("TOption"));
        for (int j = 0; j < options.size(); ++j)
            l += QLatin1Char('|') + options.at(j).firstChildElement(QStringLiteral("FComm")).text() + QLatin1Char('=')
                 + options.at(j).firstChildElement(QStringLiteral("FValCarac")).text();
        lignes << l;
    }
    return lignes;
}

} // namespace

// The Belvédère sample as shipped, quoted as a user would: « Générer le
// devis » sends its material list through the server (the stand-in here),
// then the quote options dialog answered « Envoyer à Vorpaskel » and
// « Devis » write its binary quote file and have the built converter turn it
// into the XML quote. The server's project and the XML quote hold exactly the
// articles of the material list made in the same run.
TEST_F(FrmChiffrageRapide, BelvedereDuDevisAuDevisXml)
{
    ASSERT_NO_FATAL_FAILURE(OuvreBelvedere());
    forme->definitConvertisseur(QStringLiteral(TMX_WESPARDIN));
    QTemporaryDir dossierDevis;
    TfrmCreationDevis dialogue;

    // « Générer le devis »: the whole list goes, its designations as the
    // quote lines hold them.
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    QTest::mouseClick(Controle<QPushButton>("PbEditerDevis"), Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return !forme->chaine().EstEnCours(); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(ouverts.size(), 1);
    const QStringList liste = LignesArticles(*ProjetDepuisLignesMateriel(LignesMateriel()));
    ASSERT_GT(liste.size(), 50);
    const auto enregistre = ProjetWsKelvoCloudDepuisJson(
        QJsonDocument::fromJson(banc.Serveur.Projets[static_cast<int>(BatimentEnCours->IndexProjetQuote)].Json).object());
    ASSERT_TRUE(enregistre);
    EXPECT_EQ(LignesArticles(*enregistre), liste);

    // The binary quote file, written in the study's quote folder and
    // converted; the binary file goes once the XML quote is written.
    BatimentEnCours->RepSauvegardeDevis = dossierDevis.path();
    dialogue.show();
    QTest::mouseClick(dialogue.findChild<QPushButton *>(QStringLiteral("btValiderDostramekin")), Qt::LeftButton);
    CommandesGestionProjet().execute(CommandeGestionProjet::Devis);
    const QString xml = dossierDevis.filePath(NettoieNomFichier(BatimentEnCours->NomEtude) + ".Dostramekin.xml");
    ASSERT_EQ(messages, QStringList{QStringLiteral("Devis généré avec succès.\r\n(%1)").arg(QDir::toNativeSeparators(xml))});
    EXPECT_EQ(QDir(dossierDevis.path()).entryList(QDir::Files), QStringList{QFileInfo(xml).fileName()});
    EXPECT_EQ(LignesArticlesXml(xml), LignesArticles(*ProjetDepuisLignesMateriel(LignesMateriel())));
    EXPECT_EQ(LignesArticlesXml(xml), liste);
    EXPECT_TRUE(BatimentEnCours->DevisCreePourLeProjet);
    FinalisationStructureCatalogue();
}
#endif
