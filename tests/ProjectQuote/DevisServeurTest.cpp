// The quote line table read as a quote project, and the chains of calls to
// the application server's local stand-in (loopback HTTPS): what each answer
// does to the study, what the user is told, and that a failure leaves the
// study as it was.
#include "ProjectQuote/Engine/Devis/ChaineDevisServeur.h"
#include "ProjectQuote/Engine/Devis/ProjetDevis.h"
#include "ListeMaterielSupport.h"
#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "Platform/VersionInfo.h"
#include "ServeurDevis/BancServeurDevis.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>

#include <deque>

namespace {

// One material row. Quantity and characteristic default to empty, so comment and blank rows need
// only two fields.
struct Ligne {
    const char *code;
    const char *designation;
    const char *quantite = "";
    const char *carac = "";
};

// Rewrites the whole table from the list, numbering rows from 1. VideLignes first removes earlier
// rows, which the second Remplit on the same table relies on.
void Remplit(TTableLignesMateriel &table, const std::vector<Ligne> &lignes)
{
    table.VideLignes();
    int i = 1;
    for (const Ligne &l : lignes) {
        TEnr_Ligne_Materiel &r = *table.Ligne(i++);
        r.CodeLigne = QString::fromUtf8(l.code);
        r.DesignationLigne = QString::fromUtf8(l.designation);
        r.QuantiteLigne = QString::fromUtf8(l.quantite);
        r.NomCaracLigne = QString::fromUtf8(l.carac);
    }
}

} // namespace

// Rows whose code is not COMM, OPTION or empty open an article. COMM rows feed the customer mark,
// OPTION rows add a characteristic to the open article, and an empty row closes it.
TEST(ProjetDevis, LectureDesLignesEnArticlesOptionsEtReperes)
{
    TTableLignesMateriel table;
    Remplit(table, {
                       {"11000001", "Avant tout commentaire", "1"},
                       {"COMM", "a"},
                       {"COMM", "b"},
                       {"11000002", "X", "2"},
                       {"OPTION", "ALU", "", "MATIERE"},
                       {"COMM", "c"},
                       {"OPTION", "600", "", "DIM1"},  // still X's, after a comment
                       {"11000003", "Y", "2,5"},
                       {"11000004", "Z", "abc"},
                       {"", ""},                       // ends the current article
                       {"OPTION", "perdue", "", "PERDUE"},
                       {"11000005", "W", "4"},
                   });
    const auto projet = ProjetDepuisLignesMateriel(table);
    const auto &articles = projet->ListeArticlesWsKelvoCloud;
    // Five articles: the comment, option and blank rows create none.
    ASSERT_EQ(articles.size(), 5u);
    // The mark joins the two latest comments with " - ": a and b give "a - b", then c gives "b -
    // c", which lasts until another comment. "2,5" and "abc" read as 0, and the option after the
    // blank row belongs to no article, so W has none.
    const std::vector<std::tuple<QString, double, QString, int>> attendus = {
        {QStringLiteral("11000001"), 1, QString(), 0},
        {QStringLiteral("11000002"), 2, QStringLiteral("a - b"), 2},
        {QStringLiteral("11000003"), 0, QStringLiteral("b - c"), 0},
        {QStringLiteral("11000004"), 0, QStringLiteral("b - c"), 0},
        {QStringLiteral("11000005"), 4, QStringLiteral("b - c"), 0},
    };
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const auto &[code, quantite, repere, options] = attendus[i];
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(articles[i]->FCode, code);
        EXPECT_EQ(articles[i]->FQuantite, quantite);
        EXPECT_EQ(articles[i]->FRepereClient, repere);
        EXPECT_EQ(articles[i]->ListeOptionsWsKelvoCloud.size(), static_cast<std::size_t>(options));
    }
    // Options keep their order: DIM1 follows MATIERE even with a comment between them.
    EXPECT_EQ(articles[1]->ListeOptionsWsKelvoCloud[1]->FNomCarac, QStringLiteral("DIM1"));
    EXPECT_EQ(articles[1]->ListeOptionsWsKelvoCloud[1]->FValCarac, QStringLiteral("600"));

    // Only comments: no article, nothing to send.
    Remplit(table, {{"COMM", "VH1"}, {"COMM", "RDC"}});
    // Comment rows alone open no article.
    EXPECT_TRUE(ProjetDepuisLignesMateriel(table)->ListeArticlesWsKelvoCloud.empty());
}

TEST(ProjetDevis, IdentiteEtAdressesDepuisLEtude)
{
    TBatimentTmx etude(1);
    etude.NomEtude = QStringLiteral("Résidence Les Tilleuls");
    etude.IndexProjetQuote = 4321;
    etude.IndexReferenceQuote = QStringLiteral("DEV-4321");
    etude.Emetteur = QStringLiteral("Bureau d'études Arnal");
    etude.villeDest = QStringLiteral("Valence");
    TProjetWsKelvoCloud projet;
    // With false, the emitter is left out; true copies Emetteur into FSocieteExp and villeDest
    // into FVilleDest.
    RenseigneProjetDepuisEtude(projet, etude, false);
    EXPECT_EQ(projet.FDevise, QStringLiteral("EUR"));
    EXPECT_EQ(std::make_tuple(projet.FPays, projet.FLangue, projet.FMarche, projet.FIndexProjet),
              std::make_tuple(1, 1, 4, 4321));
    EXPECT_EQ(projet.FReference, QStringLiteral("DEV-4321"));
    EXPECT_TRUE(projet.FSocieteExp.isEmpty());
    RenseigneProjetDepuisEtude(projet, etude, true);
    EXPECT_EQ(projet.FSocieteExp, etude.Emetteur);
    EXPECT_EQ(projet.FVilleDest, etude.villeDest);
    // An index the server cannot hold is no link.
    etude.IndexProjetQuote = 0x80000000u;
    RenseigneProjetDepuisEtude(projet, etude, false);
    EXPECT_EQ(projet.FIndexProjet, 0);
}

namespace {

// What a chain did, seen from the screens.
struct Ecrans {
    // Answers handed out by the Question callback, front first; once the queue is empty it answers
    // Cancel.
    std::deque<Platform::Answer> reponses;
    QString fichierExport;                 // answer of the save dialog
    QStringList questions, messages;
    QList<QUrl> ouverts;
    // Call counters for each callback, reset along with the whole struct between cases.
    int chargements = 0, masquages = 0, modifies = 0, identifiantsRefuses = 0;
    // True from AfficheChargement until MasqueChargement, so a chain that has ended must leave it
    // false.
    bool chargementVisible = false;
};

// Each test gets a running bench server, a current study and a Qt message handler that collects
// every log line; TearDown checks that none of those lines contains the bench password.
class ChaineDevis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test when the bench cannot start.
        ASSERT_TRUE(banc.Demarre());
        auto etude = std::make_unique<TBatimentTmx>(1);
        etude->NomEtude = QStringLiteral("Tour Horizon");
        DefinitBatimentEnCours(std::move(etude));
        journal.clear();
        // The previous handler is kept so TearDown can restore it before the checks.
        ancienJournal = qInstallMessageHandler(&ChaineDevis::Journal);
    }
    void TearDown() override
    {
        qInstallMessageHandler(ancienJournal);
        for (const QString &ligne : journal)
            EXPECT_FALSE(ligne.contains(banc.MotDePasse));
        LibereBatiment();
    }

    // Static because qInstallMessageHandler takes a plain function pointer, which cannot reach the
    // fixture; that is why journal is static too.
    static void Journal(QtMsgType, const QMessageLogContext &, const QString &texte) { journal.append(texte); }

    // Wires every callback of the chain to ecrans. delaiSecondes goes to banc.Reglages; the
    // failure tests pass 1 or 2.
    TEchangesChaineDevis Echanges(int delaiSecondes = 10)
    {
        TEchangesChaineDevis e;
        // Records the question, then pops the next queued answer.
        e.Question = [this](const QString &t) {
            ecrans.questions << t;
            if (ecrans.reponses.empty())
                return Platform::Answer::Cancel;
            const auto r = ecrans.reponses.front();
            ecrans.reponses.pop_front();
            return r;
        };
        e.Message = [this](Platform::MessageKind, const QString &t) {
            ecrans.messages << t;
            // Every message shown must also be free of the password.
            for (const QString &ligne : {t})
                EXPECT_FALSE(ligne.contains(banc.MotDePasse));
        };
        e.AfficheChargement = [this] {
            ++ecrans.chargements;
            ecrans.chargementVisible = true;
        };
        e.MasqueChargement = [this] {
            ++ecrans.masquages;
            ecrans.chargementVisible = false;
        };
        // Records the address and reports that it opened.
        e.Ouvre = [this](const QUrl &u) {
            ecrans.ouverts << u;
            return true;
        };
        // An empty fichierExport, as after ecrans = Ecrans{}, acts as a cancelled save dialog.
        e.FichierExport = [this](const QString &) { return ecrans.fichierExport; };
        e.IdentifiantsRefuses = [this] { ++ecrans.identifiantsRefuses; };
        e.MarqueModifie = [this] { ++ecrans.modifies; };
        // motDePasse is read when the chain connects, not when Echanges runs, so changing the
        // member changes the next connection (see the wrong-password case).
        e.Connexion = [this, delaiSecondes] {
            return std::make_unique<TConnexionKelvoCloud>(banc.Reglages(delaiSecondes), motDePasse);
        };
        return e;
    }

    // Two articles, the shutter with its ALU option and the grille, both marked "VH1 - RDC", with
    // identity and addresses taken from the current study.
    static std::unique_ptr<TProjetWsKelvoCloud> Projet()
    {
        TTableLignesMateriel table;
        Remplit(table, {{"COMM", "VH1"}, {"COMM", "RDC"}, {"11057425", "Volet Krabel 600x400", "1"},
                        {"OPTION", "ALU", "", "MATIERE"}, {"11039341", "Grille de façade", "2"}});
        auto projet = ProjetDepuisLignesMateriel(table);
        RenseigneProjetDepuisEtude(*projet, *BatimentEnCours, true);
        return projet;
    }

    // Starts a publication of the given kind with fresh client and software objects. It returns
    // whether the chain accepted the request, not its outcome.
    bool Publie(TChaineDevisServeur &chaine, int typePublication, const QString &destinataires = {})
    {
        return chaine.checkStatusTrobanikQuotePourLeProjetEnCours(typePublication, 1, destinataires, Projet(),
                                                                 std::make_unique<TClient>(),
                                                                 std::make_unique<TLogiciel>());
    }

    // Returns Attend's result on the condition that the chain is no longer running; the tests
    // assert it.
    bool AttendFin(TChaineDevisServeur &chaine) { return Attend([&] { return !chaine.EstEnCours(); }); }

    // banc is declared before motDePasse, so it is built first and its password is ready for the
    // initialiser below.
    TBancServeurDevis banc;
    QString motDePasse = banc.MotDePasse;
    Ecrans ecrans;
    QtMessageHandler ancienJournal = nullptr;
    static QStringList journal;
};

QStringList ChaineDevis::journal;

// Counts every request whose path contains the method name.
int Appels(const TServeurDevisLocal &serveur, const QString &methode)
{
    int n = 0;
    for (const auto &r : serveur.Requetes)
        n += r.Chemin.contains(methode) ? 1 : 0;
    return n;
}

} // namespace

TEST_F(ChaineDevis, PublicationSelonLaReponseDuServeurEtDeLUtilisateur)
{
    using Platform::Answer;
    struct Cas {
        const char *nom;
        uint32_t index;              // the study's link before
        bool connu;                  // the server holds that project
        std::optional<Answer> reponse;
        int publications;            // pricing calls made
        bool nouvelIndex;            // the study holds a new index afterwards
    };
    // An unknown project is published once under a new index. For a known one the user chooses:
    // Yes publishes over 77, No publishes under a new index, and Cancel makes no pricing call and
    // changes nothing.
    const Cas cas[] = {
        {"projet inconnu", 0, false, {}, 1, true},
        {"existant, Oui", 77, true, Answer::Yes, 1, false},
        {"existant, Non", 77, true, Answer::No, 1, true},
        {"existant, Annuler", 77, true, Answer::Cancel, 0, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The bench keeps its requests and projects from case to case, so each case clears the
        // requests and adds or removes project 77 itself.
        banc.Serveur.Requetes.clear();
        ecrans = Ecrans{};
        // The unknown case queues no answer, and no question is expected there.
        if (c.reponse)
            ecrans.reponses.push_back(*c.reponse);
        if (c.connu)
            banc.Serveur.AjouteProjet(77, QStringLiteral("DEV-77"));
        else
            banc.Serveur.Projets.remove(77);
        BatimentEnCours->IndexProjetQuote = c.index;
        BatimentEnCours->IndexReferenceQuote = c.index ? QStringLiteral("DEV-77") : QString();

        TChaineDevisServeur chaine(Echanges());
        ASSERT_TRUE(Publie(chaine, -1));
        // The loading screen shows as soon as the start call returns, before any answer.
        EXPECT_TRUE(ecrans.chargementVisible);
        ASSERT_TRUE(AttendFin(chaine));
        EXPECT_FALSE(ecrans.chargementVisible);
        EXPECT_EQ(ecrans.questions.size(), c.reponse ? 1 : 0);
        EXPECT_EQ(Appels(banc.Serveur, QStringLiteral("GetChiffrageKelvoCloud")), c.publications);
        EXPECT_TRUE(ecrans.messages.isEmpty()) << ecrans.messages.join(QLatin1Char('|')).toStdString();
        // Cancel: the study keeps 77 and is not marked modified.
        if (c.publications == 0) {
            EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 77u);
            EXPECT_EQ(ecrans.modifies, 0);
            continue;
        }
        EXPECT_GT(ecrans.modifies, 0);
        if (c.nouvelIndex)
            EXPECT_NE(BatimentEnCours->IndexProjetQuote, 77u);
        else
            EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 77u);
        // Whatever index the study holds after publishing must exist on the bench with the same
        // reference.
        ASSERT_TRUE(banc.Serveur.Projets.contains(static_cast<int>(BatimentEnCours->IndexProjetQuote)));
        EXPECT_EQ(BatimentEnCours->IndexReferenceQuote,
                  banc.Serveur.Projets[static_cast<int>(BatimentEnCours->IndexProjetQuote)].Reference);
        EXPECT_FALSE(BatimentEnCours->IndexReferenceQuote.isEmpty());
    }
}

TEST_F(ChaineDevis, DocumentOuvertCourrielEtRefus)
{
    // Kind 1: the printed quote's address is opened.
    {
        TChaineDevisServeur chaine(Echanges());
        ASSERT_TRUE(Publie(chaine, 1));
        ASSERT_TRUE(AttendFin(chaine));
        // Kind 1 opens exactly one address: an https path ending in .pdf.
        ASSERT_EQ(ecrans.ouverts.size(), 1);
        EXPECT_EQ(ecrans.ouverts[0].scheme(), QStringLiteral("https"));
        EXPECT_TRUE(ecrans.ouverts[0].path().endsWith(QLatin1String(".pdf")));
        EXPECT_TRUE(ecrans.messages.isEmpty());
    }
    // Kind 2: mailed to the recipients; a refusal says why.
    for (const auto &[destinataires, envoye] :
         {std::pair{QStringLiteral("achats@client.example"), true}, std::pair{QStringLiteral("personne"), false}}) {
        ecrans = Ecrans{};
        ecrans.reponses = {Platform::Answer::Yes}; // the project printed above exists now
        TChaineDevisServeur chaine(Echanges());
        // "personne" is not mailed, and the single message must quote it.
        ASSERT_TRUE(Publie(chaine, 2, destinataires));
        ASSERT_TRUE(AttendFin(chaine));
        EXPECT_TRUE(ecrans.ouverts.isEmpty());
        EXPECT_EQ(ecrans.messages.size(), envoye ? 0 : 1);
        if (!envoye) {
            EXPECT_TRUE(ecrans.messages[0].contains(destinataires));
        }
        EXPECT_EQ(banc.Serveur.Courriels.contains(destinataires), envoye);
    }
    // Kind 1 with an empty address: nothing opened, nothing stored, said once.
    ecrans = Ecrans{};
    // The link is reset first, so a failed print must leave 0 rather than write a new index.
    BatimentEnCours->IndexProjetQuote = 0;
    // Negatif makes the print call answer with the empty address.
    banc.Serveur.Programme(QStringLiteral("ImprimerDevisKelvoCloud"), TServeurDevisLocal::Panne::Negatif);
    TChaineDevisServeur chaine(Echanges());
    ASSERT_TRUE(Publie(chaine, 1));
    ASSERT_TRUE(AttendFin(chaine));
    EXPECT_TRUE(ecrans.ouverts.isEmpty());
    EXPECT_EQ(ecrans.messages.size(), 1);
    EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 0u);
}

TEST_F(ChaineDevis, ExportCsvEnregistre)
{
    QTemporaryDir dossier;
    ecrans.fichierExport = dossier.filePath(QStringLiteral("export.csv"));
    TChaineDevisServeur chaine(Echanges());
    // Prices and exports without publishing: the bench keeps no project and the study keeps index
    // 0.
    ASSERT_TRUE(chaine.getChiffrageKelvoCloud(Projet(), std::make_unique<TClient>(), std::make_unique<TLogiciel>()));
    ASSERT_TRUE(AttendFin(chaine));
    EXPECT_TRUE(ecrans.messages.isEmpty()) << ecrans.messages.join(QLatin1Char('|')).toStdString();
    QFile csv(ecrans.fichierExport);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().contains("11057425"));
    // Priced without being saved on the server.
    EXPECT_TRUE(banc.Serveur.Projets.isEmpty());
    EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 0u);

    // The save dialog cancelled: nothing fetched.
    ecrans = Ecrans{};
    // Requests so far, to count what the cancelled export adds.
    const auto requetes = banc.Serveur.Requetes.size();
    TChaineDevisServeur annulee(Echanges());
    ASSERT_TRUE(annulee.getChiffrageKelvoCloud(Projet(), std::make_unique<TClient>(), std::make_unique<TLogiciel>()));
    ASSERT_TRUE(AttendFin(annulee));
    // Exactly two more requests: the chain stops at the empty file name, and it still hides the
    // loading screen.
    EXPECT_EQ(banc.Serveur.Requetes.size(), requetes + 2);
    EXPECT_FALSE(ecrans.chargementVisible);

    // A file that cannot be written: said, and nothing left half-written.
    ecrans = Ecrans{};
    // QTemporaryDir creates no "absent" subfolder, so the file cannot be opened for writing.
    ecrans.fichierExport = dossier.filePath(QStringLiteral("absent/export.csv"));
    TChaineDevisServeur bloquee(Echanges());
    ASSERT_TRUE(bloquee.getChiffrageKelvoCloud(Projet(), std::make_unique<TClient>(), std::make_unique<TLogiciel>()));
    ASSERT_TRUE(AttendFin(bloquee));
    EXPECT_EQ(ecrans.messages.size(), 1);
    // The failure must leave no partial file behind.
    EXPECT_FALSE(QFile::exists(ecrans.fichierExport));
}

TEST_F(ChaineDevis, ChaquePanneDonneUnMessageEtLaisseLEtudeIntacte)
{
    using P = TServeurDevisLocal::Panne;
    struct Cas {
        const char *nom;
        const char *methode;
        P panne;
        bool identifiants;   // the password dialog is offered
    };
    // Each case makes one server method fail in one way; only the refused password also calls
    // IdentifiantsRefuses.
    const Cas cas[] = {
        {"délai sur le statut", "checkStatusEnCoursPourLeProjet", P::Silence, false},
        {"erreur 500 à la publication", "GetChiffrageKelvoCloud", P::Erreur500, false},
        {"JSON illisible", "GetChiffrageKelvoCloud", P::JsonMalforme, false},
        {"mot de passe refusé", "checkStatusEnCoursPourLeProjet", P::Refus401, true},
        {"délai à l'export", "genererCsvZod4Ada", P::Silence, false},
    };
    // The study stays linked to 77 for every case, and each case checks that this link survives.
    BatimentEnCours->IndexProjetQuote = 77;
    BatimentEnCours->IndexReferenceQuote = QStringLiteral("DEV-77");
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        ecrans = Ecrans{};
        ecrans.fichierExport = QStringLiteral("/nulle/part.csv");
        ecrans.reponses = {Platform::Answer::Yes}; // replace the project the server holds
        // The bench is reset in each case to project 77 alone, with no saved JSON.
        banc.Serveur.Projets.clear();
        banc.Serveur.AjouteProjet(77, QStringLiteral("DEV-77"));
        banc.Serveur.Programme(QString::fromLatin1(c.methode), c.panne);
        // A 1-second setting for the silent cases.
        TChaineDevisServeur chaine(Echanges(1));
        // The export failure is reached through getChiffrageKelvoCloud; the others are reached
        // through publication.
        const bool exporte = QByteArray(c.methode) == "genererCsvZod4Ada";
        ASSERT_TRUE(exporte ? chaine.getChiffrageKelvoCloud(Projet(), std::make_unique<TClient>(),
                                                            std::make_unique<TLogiciel>())
                            : Publie(chaine, -1));
        ASSERT_TRUE(AttendFin(chaine));
        EXPECT_EQ(ecrans.messages.size(), 1);
        EXPECT_FALSE(ecrans.chargementVisible);
        EXPECT_EQ(ecrans.identifiantsRefuses, c.identifiants ? 1 : 0);
        EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 77u);
        EXPECT_EQ(BatimentEnCours->IndexReferenceQuote, QStringLiteral("DEV-77"));
        EXPECT_EQ(ecrans.modifies, 0);
        EXPECT_EQ(banc.Serveur.Projets.size(), 1);
        // An empty Json means no save reached the bench's project.
        EXPECT_TRUE(banc.Serveur.Projets[77].Json.isEmpty()); // nothing saved over it
    }

    // Wrong password: refused by the server, said, and the dialog offered.
    ecrans = Ecrans{};
    // The bench still expects banc.MotDePasse, so this connection is refused. The member is
    // restored afterwards because the closed-port case below connects with it.
    motDePasse = QStringLiteral("faux");
    TChaineDevisServeur refusee(Echanges());
    ASSERT_TRUE(Publie(refusee, -1));
    ASSERT_TRUE(AttendFin(refusee));
    EXPECT_EQ(ecrans.messages.size(), 1);
    EXPECT_EQ(ecrans.identifiantsRefuses, 1);
    motDePasse = banc.MotDePasse;

    // Nobody listening.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    ecrans = Ecrans{};
    TEchangesChaineDevis echanges = Echanges();
    // The same callbacks, but the connection goes to that port with a 2-second setting.
    echanges.Connexion = [&] {
        TReglagesServeurKelvoCloud r = banc.Reglages(2);
        r.Port = port;
        return std::make_unique<TConnexionKelvoCloud>(r, motDePasse);
    };
    TChaineDevisServeur fermee(std::move(echanges));
    ASSERT_TRUE(Publie(fermee, -1));
    ASSERT_TRUE(AttendFin(fermee));
    EXPECT_EQ(ecrans.messages.size(), 1);
    EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 77u);
}

TEST_F(ChaineDevis, UneSeuleChaineEtEtudeRemplaceePendantLAppel)
{
    TChaineDevisServeur chaine(Echanges());
    ASSERT_TRUE(Publie(chaine, -1));
    // A second request while the first runs is refused with a message.
    EXPECT_FALSE(Publie(chaine, -1));
    EXPECT_EQ(ecrans.messages.size(), 1);
    // The study is replaced before the answer: the new one stays untouched.
    auto autre = std::make_unique<TBatimentTmx>(1);
    autre->IndexProjetQuote = 5;
    // The study is swapped before the answer arrives. The chain must not write into the new study,
    // so index 5 remains and no modified mark appears.
    DefinitBatimentEnCours(std::move(autre));
    ASSERT_TRUE(AttendFin(chaine));
    EXPECT_EQ(BatimentEnCours->IndexProjetQuote, 5u);
    EXPECT_EQ(ecrans.modifies, 0);
    EXPECT_FALSE(ecrans.chargementVisible);
}

// A shipped sample, its material list as the program makes it, priced,
// printed (the document is fetched as the viewer would) and exported.
TEST_F(ChaineDevis, ExempleLivreChiffreImprimeEtExporte)
{
    // Reads a sample study shipped with the sources, passing the program's version text.
    TResultatLectureEtude lu = LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")),
                                               QString::fromLatin1(Platform::kVersionText));
    ASSERT_TRUE(lu.etude);
    DefinitBatimentEnCours(std::move(lu.etude));
    TTableLignesMateriel table;
    const TResultatListeMateriel liste =
        CreationListeMateriel(*BatimentEnCours, ListeSupport::SourcesLivrees().sources(), table);
    // Every article is written; at most remarks are told.
    ASSERT_TRUE(liste.Chiffrable()) << liste.TexteAnomalies().toStdString();
    auto projet = ProjetDepuisLignesMateriel(table);
    ASSERT_GT(projet->ListeArticlesWsKelvoCloud.size(), 5u);
    RenseigneProjetDepuisEtude(*projet, *BatimentEnCours, true);
    const std::size_t articles = projet->ListeArticlesWsKelvoCloud.size();

    TChaineDevisServeur chaine(Echanges());
    // Kind 1 prints, so exactly one document is opened.
    ASSERT_TRUE(chaine.checkStatusTrobanikQuotePourLeProjetEnCours(1, 1, {}, std::move(projet),
                                                                  std::make_unique<TClient>(),
                                                                  std::make_unique<TLogiciel>()));
    ASSERT_TRUE(AttendFin(chaine));
    EXPECT_TRUE(ecrans.messages.isEmpty()) << ecrans.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(ecrans.ouverts.size(), 1);
    // The bench serves the document under the opened URL's path, and it must begin with the PDF
    // signature.
    const QByteArray document = banc.Serveur.Documents.value(ecrans.ouverts[0].path());
    EXPECT_TRUE(document.startsWith("%PDF"));
    // The JSON saved on the bench under the study's new index, read back, must hold every article
    // and a positive total.
    const auto enregistre = ProjetWsKelvoCloudDepuisJson(
        QJsonDocument::fromJson(banc.Serveur.Projets[static_cast<int>(BatimentEnCours->IndexProjetQuote)].Json).object());
    ASSERT_TRUE(enregistre);
    EXPECT_EQ(enregistre->ListeArticlesWsKelvoCloud.size(), articles);
    EXPECT_GT(enregistre->FTotal, 0);

    QTemporaryDir dossier;
    ecrans = Ecrans{};
    ecrans.fichierExport = dossier.filePath(QStringLiteral("Bemtrask_Tilleuls.csv"));
    TChaineDevisServeur exportation(Echanges());
    // The first project was moved into the chain, so a new one is built from the same table.
    auto deNouveau = ProjetDepuisLignesMateriel(table);
    ASSERT_TRUE(exportation.getChiffrageKelvoCloud(std::move(deNouveau), std::make_unique<TClient>(),
                                                   std::make_unique<TLogiciel>()));
    ASSERT_TRUE(AttendFin(exportation));
    EXPECT_TRUE(ecrans.messages.isEmpty());
    QFile csv(ecrans.fichierExport);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // At least one line per article: more than articles - 1 newlines.
    EXPECT_GT(csv.readAll().count('\n'), static_cast<qsizetype>(articles) - 1);
}
