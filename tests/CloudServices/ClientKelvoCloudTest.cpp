// The client of the application server against its local stand-in (loopback
// HTTPS, test certificate): the catalogue's requests as the server records
// them, the quote road's five methods, and how each failure is told.
#include "CloudServices/Engine/ClientKelvoCloud.h"
#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "ServeurDevis/BancServeurDevis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>

#include <set>

namespace {

// Every request path the bench records starts with this prefix: a POST adds the method name
// wrapped in %22 and a trailing slash, and a GET adds the bare name and then one segment per
// argument.
const QString kBase = QStringLiteral("/ws.int.v17/wsKelvoCloud.dll/datasnap/rest/TServerMethods1/");

// A value of the parameter's type for the catalogue's calls.
TJsonOrdonne ValeurEssai(const TParametreMethode &p)
{
    // Gives one fixed value per parameter type so that the GET check further down can rebuild the
    // expected path from the JSON kind alone. A string becomes a%20b%2F%C3%A9, a boolean becomes
    // true, 42 becomes 42 and anything else becomes 2.5. The string holds a space, a slash and a
    // non-ASCII letter so that path encoding is exercised.
    switch (p.DBXType) {
    case TypeWs::Booleen: return TJsonOrdonne(QJsonValue(true));
    case TypeWs::Entier: return TJsonOrdonne(QJsonValue(42));
    case TypeWs::Double: return TJsonOrdonne(QJsonValue(2.5));
    case TypeWs::Chaine: return TJsonOrdonne(QJsonValue(QStringLiteral("a b/é")));
    // Any other type gets the JSON message of a default-built TClient.
    default: return MessageJsonWs(TClient{});
    }
}

// Two articles with quantity 2 each. The download check at the end of the quote test looks for the
// first article's code in the exported CSV.
std::unique_ptr<TProjetWsKelvoCloud> ProjetEssai()
{
    auto projet = std::make_unique<TProjetWsKelvoCloud>();
    projet->FNom = QStringLiteral("Centre d'affaires « Le Belvédère »");
    projet->FMarche = 4;
    projet->FPays = 1;
    projet->FLangue = 1;
    projet->FDevise = QStringLiteral("EUR");
    for (const char *code : {"11057425", "11039341"}) {
        auto a = std::make_unique<TArticleWsKelvoCloud>();
        a->FCode = QString::fromLatin1(code);
        a->FDesignation = QStringLiteral("Article ") + a->FCode;
        a->FQuantite = 2;
        a->FRepereClient = QStringLiteral("VH1 - RDC");
        projet->ajouterArticle(std::move(a));
    }
    return projet;
}

// SetUp starts the bench before each test. Each test builds its own connection from the bench's
// settings and password.
class ClientKelvoCloud : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(banc.Demarre()); }

    // Runs checkStatusEnCoursPourLeProjet for that index and waits for its callback. It returns
    // the reported failure, which may be an empty one, and stores the existence flag in existe
    // when the caller asked for it.
    TEchecAppel Statut(TConnexionKelvoCloud &connexion, int index, bool *existe = nullptr)
    {
        TServerMethods1Client client(connexion);
        std::optional<TEchecAppel> fin;
        client.checkStatusEnCoursPourLeProjet(index, [&](TEchecAppel e, bool oui) {
            fin = e;
            if (existe)
                *existe = oui;
        });
        // The reply arrives through a callback, so the test waits until fin is set. If the wait
        // fails, the expectation reports it and value_or returns a default TEchecAppel.
        EXPECT_TRUE(Attend([&] { return fin.has_value(); }));
        return fin.value_or(TEchecAppel{});
    }

    TBancServeurDevis banc;
};

} // namespace

// Checks the catalogue table on its own, with no server. It needs no fixture.
TEST(CatalogueMethodes, RequetesEtVariantesSuiventLesParametres)
{
    const auto &methodes = CatalogueMethodesServeur();
    EXPECT_EQ(methodes.size(), 67u);
    std::set<QString> get;
    for (const TMethodeServeur &m : methodes) {
        // A method's verb and its cache flag must both equal what the rule functions derive from
        // its parameters, so the table cannot drift from the rules.
        EXPECT_EQ(m.Requete, RequeteSelonParametres(m)) << m.Nom.toStdString();
        EXPECT_EQ(m.Cache, CacheSelonParametres(m)) << m.Nom.toStdString();
        if (m.Requete == QLatin1String("GET"))
            get.insert(m.Nom);
        // A _Cache variant exists exactly when Cache is set. It keeps the verb, the command text
        // and the parameter count, and only some parameter types change.
        const TMethodeServeur *cache = MethodeServeur(m.Nom + QStringLiteral("_Cache"));
        EXPECT_EQ(cache != nullptr, m.Cache) << m.Nom.toStdString();
        if (cache) {
            EXPECT_EQ(cache->Requete, m.Requete);
            EXPECT_EQ(cache->TexteCommande(), m.TexteCommande());
            ASSERT_EQ(cache->Parametres.size(), m.Parametres.size());
            for (std::size_t i = 0; i < m.Parametres.size(); ++i) {
                const TParametreMethode &p = m.Parametres[i], &c = cache->Parametres[i];
                // In the cached variant, an object parameter that is in-out or the result is
                // carried as a String, and an in-out one becomes out-only. For example, if
                // GetChiffrageKelvoCloud had a cached variant, its in-out vProjet would be
                // expected there as a String parameter with direction Sortie.
                const bool devientReference = p.EstObjet()
                                              && (p.Direction == TDirectionParametre::EntreeSortie
                                                  || p.Direction == TDirectionParametre::Resultat);
                EXPECT_EQ(c.DBXType, devientReference ? TypeWs::Chaine : p.DBXType);
                EXPECT_EQ(c.TypeName, devientReference ? QStringLiteral("String") : p.TypeName);
                EXPECT_EQ(c.Direction, devientReference && p.Direction == TDirectionParametre::EntreeSortie
                                           ? TDirectionParametre::Sortie
                                           : p.Direction);
            }
        }
    }
    // The set of GET methods must be exactly these five names. None may be added or dropped.
    EXPECT_EQ(get, (std::set<QString>{QStringLiteral("EchoString"), QStringLiteral("getKelvoConsumers"),
                                      QStringLiteral("checkStatusEnCoursPourLeProjet"),
                                      QStringLiteral("rechercherClientsPourExtractionRemises"),
                                      QStringLiteral("getVentilateursFromAssistantGrumalet")}));
    // The methods with an in-out integer only have no cached variant.
    EXPECT_EQ(MethodeServeur(QStringLiteral("getKelvoConsumers_Cache")), nullptr);
    EXPECT_EQ(MethodeServeur(QStringLiteral("GetPdfMignatureClimFendrakolFrSh_Cache")), nullptr);

    // The command text is the class name followed by the method name in double quotes. Parameters
    // are listed in call order with the result last and unnamed; the type numbers are compared as
    // the catalogue stores them.
    const TMethodeServeur &chiffrage = *MethodeServeur(QStringLiteral("GetChiffrageKelvoCloud"));
    EXPECT_EQ(chiffrage.TexteCommande(), QStringLiteral("TServerMethods1.\"GetChiffrageKelvoCloud\""));
    const std::vector<std::tuple<QString, TDirectionParametre, int, QString>> attendus = {
        {QStringLiteral("vProjet"), TDirectionParametre::EntreeSortie, 37, QStringLiteral("TProjetWsKelvoCloud")},
        {QStringLiteral("pClient"), TDirectionParametre::Entree, 37, QStringLiteral("TClient")},
        {QStringLiteral("pLogiciel"), TDirectionParametre::Entree, 37, QStringLiteral("TLogiciel")},
        {QStringLiteral("pSauvegardeCloud"), TDirectionParametre::Entree, 4, QStringLiteral("Boolean")},
        {QStringLiteral("pCalculAvecRemise"), TDirectionParametre::Entree, 4, QStringLiteral("Boolean")},
        {QString(), TDirectionParametre::Resultat, 4, QStringLiteral("Boolean")}};
    ASSERT_EQ(chiffrage.Parametres.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const auto &[nom, direction, type, nomType] = attendus[i];
        EXPECT_EQ(chiffrage.Parametres[i].Name, nom);
        EXPECT_EQ(chiffrage.Parametres[i].Direction, direction);
        EXPECT_EQ(chiffrage.Parametres[i].DBXType, type);
        EXPECT_EQ(chiffrage.Parametres[i].TypeName, nomType);
    }
    // This one parameter keeps the type name WideString rather than String.
    EXPECT_EQ(MethodeServeur(QStringLiteral("uploadCsvFromClientFendrakolEs"))->Parametres[4].TypeName,
              QStringLiteral("WideString"));
}

// Sends every catalogue method and every cached variant once to the bench with the test values.
// Each call must succeed and arrive with the expected verb, path, body, authentication and Accept
// header.
TEST_F(ClientKelvoCloud, ChaqueMethodeArriveAuServeurSelonLaRegle)
{
    TConnexionKelvoCloud connexion(banc.Reglages(), banc.MotDePasse);
    std::vector<const TMethodeServeur *> appels;
    for (const TMethodeServeur &m : CatalogueMethodesServeur()) {
        appels.push_back(&m);
        if (m.Cache)
            appels.push_back(MethodeServeur(m.Nom + QStringLiteral("_Cache")));
    }
    for (const TMethodeServeur *m : appels) {
        SCOPED_TRACE(m->Nom.toStdString());
        // Only parameters for which EstEnvoye holds receive a value, in parameter order. The POST
        // body count and the GET segments are both compared against this list.
        std::vector<TJsonOrdonne> entrees;
        for (const TParametreMethode &p : m->Parametres)
            if (p.EstEnvoye())
                entrees.push_back(ValeurEssai(p));
        TServerMethods1Client client(connexion);
        std::optional<TReponseMethode> reponse;
        client.Execute(*m, entrees, [&](TReponseMethode r) { reponse = std::move(r); });
        ASSERT_TRUE(Attend([&] { return reponse.has_value(); }));
        EXPECT_FALSE(reponse->Echec.EstEchec()) << reponse->Echec.Message.toStdString();

        // Calls run one at a time, each waiting for its reply, so the last recorded request
        // belongs to this call. The count check after the loop confirms there is one request per
        // call.
        const TServeurDevisLocal::Requete &recue = banc.Serveur.Requetes.last();
        EXPECT_EQ(QString::fromLatin1(recue.Methode), m->Requete);
        EXPECT_TRUE(recue.Authentifiee);
        // A cached variant travels under its base name: chopped(6) removes the six characters of
        // "_Cache".
        const QString nom = m->EstVarianteCache ? m->Nom.chopped(6) : m->Nom;
        if (m->Requete == QLatin1String("POST")) {
            // A POST carries its arguments in the body's _parameters array, one entry per sent
            // value.
            EXPECT_EQ(recue.Chemin, kBase + QStringLiteral("%22") + nom + QStringLiteral("%22/"));
            const QJsonArray parametres =
                QJsonDocument::fromJson(recue.Corps).object().value(QLatin1String("_parameters")).toArray();
            EXPECT_EQ(static_cast<std::size_t>(parametres.size()), entrees.size());
        } else {
            // A GET carries each argument as a path segment, in order, and must have an empty
            // body.
            QString chemin = kBase + nom;
            for (const TJsonOrdonne &v : entrees)
                chemin += QLatin1Char('/') + (v.VersJson().isString() ? QStringLiteral("a%20b%2F%C3%A9")
                                               : v.VersJson().isBool()  ? QStringLiteral("true")
                                               : v.VersJson().toDouble() == 42 ? QStringLiteral("42")
                                                                             : QStringLiteral("2.5"));
            EXPECT_EQ(recue.Chemin, chemin);
            EXPECT_TRUE(recue.Corps.isEmpty());
        }
        // Cached variants ask for application/rest, and all other calls ask for application/JSON.
        EXPECT_EQ(recue.Accept, m->EstVarianteCache ? QByteArray("application/rest") : QByteArray("application/JSON"));
    }
    // The total shows that no call sent a retry or an extra request.
    EXPECT_EQ(banc.Serveur.Requetes.size(), static_cast<qsizetype>(appels.size()));
}

// Follows the quote path from start to end: status check, pricing, printing, printing with
// mailing, CSV export and download of the exported file.
TEST_F(ClientKelvoCloud, LesCinqMethodesDuDevis)
{
    TConnexionKelvoCloud connexion(banc.Reglages(), banc.MotDePasse);
    // Project 77 is known to the bench and 78 is not. Both status calls must succeed, so a missing
    // project is an answer and not a failure.
    banc.Serveur.AjouteProjet(77, QStringLiteral("DEV-77"));
    bool existe = false;
    EXPECT_FALSE(Statut(connexion, 77, &existe).EstEchec());
    EXPECT_TRUE(existe);
    EXPECT_FALSE(Statut(connexion, 78, &existe).EstEchec());
    EXPECT_FALSE(existe);
    // The project index travels as the last path segment.
    EXPECT_TRUE(banc.Serveur.Requetes.last().Chemin.endsWith(QLatin1String("/checkStatusEnCoursPourLeProjet/78")));

    const auto projet = ProjetEssai();
    // The JSON text is taken before the call so the test can later show that the project passed in
    // is left unchanged.
    const QByteArray avant = MessageJsonWs(*projet).Texte();
    TServerMethods1Client client(connexion);
    std::optional<TRetourProjetKelvoCloud> chiffrage;
    client.GetChiffrageKelvoCloud(*projet, TClient{}, LogicielCourant(), true, false,
                                  [&](TRetourProjetKelvoCloud r) { chiffrage = std::move(r); });
    ASSERT_TRUE(Attend([&] { return chiffrage.has_value(); }));
    ASSERT_FALSE(chiffrage->Echec.EstEchec()) << chiffrage->Echec.Message.toStdString();
    EXPECT_TRUE(chiffrage->Succes);
    ASSERT_NE(chiffrage->vProjet, nullptr);
    EXPECT_GT(chiffrage->vProjet->FIndexProjet, 0);
    EXPECT_FALSE(chiffrage->vProjet->FReference.isEmpty());
    EXPECT_GT(chiffrage->vProjet->FTotal, 0);
    // The project sent is not touched; the one received is a new object.
    EXPECT_EQ(MessageJsonWs(*projet).Texte(), avant);
    // The body of the pricing request holds five entries; the result is not sent. Object entries
    // carry a type field, and the two booleans arrive at positions 3 and 4 in the order they were
    // passed.
    const QJsonArray envoyes = QJsonDocument::fromJson(banc.Serveur.Requetes.last().Corps)
                                   .object()
                                   .value(QLatin1String("_parameters"))
                                   .toArray();
    ASSERT_EQ(envoyes.size(), 5);
    EXPECT_EQ(envoyes.at(0).toObject().value(QLatin1String("type")).toString(),
              QStringLiteral("u_globalWs.TProjetWsKelvoCloud"));
    EXPECT_EQ(envoyes.at(2).toObject().value(QLatin1String("type")).toString(), QStringLiteral("u_clientLogiciel.TLogiciel"));
    EXPECT_EQ(envoyes.at(3), QJsonValue(true));
    EXPECT_EQ(envoyes.at(4), QJsonValue(false));

    TParametresEditionWsKelvoCloud edition;
    edition.InitForTromalyxe(2);
    std::optional<TRetourProjetKelvoCloud> impression;
    // Printing uses the project returned by pricing, which is why the returned index must match
    // it.
    client.ImprimerDevisKelvoCloud(*chiffrage->vProjet, TClient{}, LogicielCourant(), 1, edition,
                                   [&](TRetourProjetKelvoCloud r) { impression = std::move(r); });
    ASSERT_TRUE(Attend([&] { return impression.has_value(); }));
    EXPECT_TRUE(impression->Succes);
    // The returned address points at the bench's loopback host.
    EXPECT_TRUE(impression->Adresse.startsWith(QStringLiteral("https://127.0.0.1:")));
    ASSERT_NE(impression->vProjet, nullptr);
    EXPECT_EQ(impression->vProjet->FIndexProjet, chiffrage->vProjet->FIndexProjet);

    std::optional<TRetourProjetKelvoCloud> courriel;
    // The two recipients are joined by a semicolon, and the bench records the string unchanged as
    // one entry.
    client.ImprimerDevisKelvoCloudEtEnvoyerParMail(*projet, TClient{}, LogicielCourant(), 1, edition,
                                                   QStringLiteral("achats@exemple.fr;bureau@exemple.fr"),
                                                   [&](TRetourProjetKelvoCloud r) { courriel = std::move(r); });
    ASSERT_TRUE(Attend([&] { return courriel.has_value(); }));
    EXPECT_TRUE(courriel->Succes);
    EXPECT_EQ(banc.Serveur.Courriels, QStringList{QStringLiteral("achats@exemple.fr;bureau@exemple.fr")});

    std::optional<QString> csv;
    // The callback receives both the failure and the address. The address is stored even on
    // failure, and the expectation inside the callback reports that failure.
    client.genererCsvZod4Ada(*chiffrage->vProjet, [&](TEchecAppel e, QString adresse) {
        EXPECT_FALSE(e.EstEchec());
        csv = adresse;
    });
    ASSERT_TRUE(Attend([&] { return csv.has_value(); }));
    EXPECT_TRUE(csv->endsWith(QLatin1String(".csv")));

    // The file it names, downloaded.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("Bemtrask_Belvedere.csv"));
    // The download runs on the same connection. Finding the article code in the file shows that
    // the CSV was built from the project sent.
    TTelechargementKelvoCloud telechargement(connexion);
    std::optional<TEchecAppel> fin;
    telechargement.Telecharge(QUrl(*csv), fichier, [&](TEchecAppel e) { fin = e; });
    ASSERT_TRUE(Attend([&] { return fin.has_value(); }));
    EXPECT_FALSE(fin->EstEchec()) << fin->Message.toStdString();
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("11057425"));
}

// The bench is set to answer ImprimerDevisKelvoCloud negatively. The call itself must not fail,
// but Succes must be false and no project may be returned.
TEST_F(ClientKelvoCloud, ReponsesNegativesEtProjetAbsent)
{
    TConnexionKelvoCloud connexion(banc.Reglages(), banc.MotDePasse);
    banc.Serveur.Programme(QStringLiteral("ImprimerDevisKelvoCloud"), TServeurDevisLocal::Panne::Negatif);
    TServerMethods1Client client(connexion);
    std::optional<TRetourProjetKelvoCloud> r;
    client.ImprimerDevisKelvoCloud(*ProjetEssai(), TClient{}, LogicielCourant(), 1, TParametresEditionWsKelvoCloud{},
                                   [&](TRetourProjetKelvoCloud x) { r = std::move(x); });
    ASSERT_TRUE(Attend([&] { return r.has_value(); }));
    EXPECT_FALSE(r->Echec.EstEchec());
    EXPECT_FALSE(r->Succes);            // an empty address
    EXPECT_EQ(r->vProjet, nullptr);     // the server's null
}

// Each kind of failure must be classified, described with its French keyword, and kept free of the
// password, both in the message and in anything Qt logs.
TEST_F(ClientKelvoCloud, ChaqueEchecEstDitEnFrancaisSansLeMotDePasse)
{
    // Everything Qt logs during the failures, to look for the password in it.
    static QStringList journal;
    journal.clear();
    const QtMessageHandler precedent = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &texte) { journal.append(texte); });

    // Listening and then closing yields a local port with nothing behind it, so connecting to it
    // is refused.
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost));
    const quint16 portFerme = ferme.serverPort();
    ferme.close();

    struct Cas {
        const char *nom;
        std::function<void(TReglagesServeurKelvoCloud &, QString &)> prepare;
        TServeurDevisLocal::Panne panne;
        TGenreEchec genre;
        const char *motCle;
    };
    // Each case edits copies of the settings and password. In the 401 case the wrong password
    // still starts with the right one, so the check against banc.MotDePasse also catches the wrong
    // password being echoed. Clearing Autorite leaves the test certificate unverifiable, and a
    // one-second timeout meets a silent server.
    const Cas cas[] = {
        {"delai", [](auto &r, auto &) { r.DelaiSecondes = 1; }, TServeurDevisLocal::Panne::Silence, TGenreEchec::Delai,
         "délai de 1 s"},
        {"500", [](auto &, auto &) {}, TServeurDevisLocal::Panne::Erreur500, TGenreEchec::Serveur,
         "HTTP 500) : Erreur interne du serveur de chiffrage."},
        {"json", [](auto &, auto &) {}, TServeurDevisLocal::Panne::JsonMalforme, TGenreEchec::Reponse, "illisible"},
        {"401", [](auto &, QString &mdp) { mdp += QLatin1Char('x'); }, TServeurDevisLocal::Panne::Aucune,
         TGenreEchec::Identification, "refusé l'identifiant « UserWsChiffrageZelbor »"},
        {"refus", [portFerme](auto &r, auto &) { r.Port = portFerme; }, TServeurDevisLocal::Panne::Aucune,
         TGenreEchec::Connexion, "refuse la connexion"},
        {"certificat", [](auto &r, auto &) { r.Autorite.clear(); }, TServeurDevisLocal::Panne::Aucune,
         TGenreEchec::Securite, "certificat"},
        {"http distant", [](auto &r, auto &) { r.Protocole = QStringLiteral("http"); r.Hote = QStringLiteral("ws.kelvo.example"); },
         TServeurDevisLocal::Panne::Aucune, TGenreEchec::Reglages, "https"},
        {"ftp", [](auto &r, auto &) { r.Protocole = QStringLiteral("ftp"); }, TServeurDevisLocal::Panne::Aucune,
         TGenreEchec::Reglages, "protocole"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TReglagesServeurKelvoCloud reglages = banc.Reglages();
        QString motDePasse = banc.MotDePasse;
        c.prepare(reglages, motDePasse);
        // The bench is told to misbehave only for cases with a server-side fault. The other cases
        // fail in the client or at the connection.
        if (c.panne != TServeurDevisLocal::Panne::Aucune)
            banc.Serveur.Programme(QStringLiteral("checkStatusEnCoursPourLeProjet"), c.panne);
        TConnexionKelvoCloud connexion(reglages, motDePasse);
        const TEchecAppel echec = Statut(connexion, 5);
        EXPECT_EQ(echec.Genre, c.genre) << echec.Message.toStdString();
        EXPECT_TRUE(echec.Message.contains(QString::fromUtf8(c.motCle))) << echec.Message.toStdString();
        EXPECT_FALSE(echec.Message.contains(banc.MotDePasse));
    }
    // The previous handler is restored before the journal is checked, so logging after this test
    // goes where it went before.
    qInstallMessageHandler(precedent);
    for (const QString &ligne : journal)
        EXPECT_FALSE(ligne.contains(banc.MotDePasse)) << ligne.toStdString();
}

// A failed download must leave the existing file with its old content.
TEST_F(ClientKelvoCloud, TelechargementRateLaisseLeFichierPrecedent)
{
    TConnexionKelvoCloud connexion(banc.Reglages(), banc.MotDePasse);
    QTemporaryDir dossier;
    const QString fichier = TestSupport::writeFile(dossier.filePath(QStringLiteral("export.csv")), "ancien");
    struct Cas {
        QUrl adresse;
        TGenreEchec genre;
    };
    // A file missing on the bench is a server failure. The file and ftp schemes are refused as
    // settings failures.
    const Cas cas[] = {
        {QUrl(QStringLiteral("https://127.0.0.1:%1/exports/absent.csv").arg(banc.Serveur.Port())), TGenreEchec::Serveur},
        {QUrl(QStringLiteral("file:///etc/passwd")), TGenreEchec::Reglages},
        {QUrl(QStringLiteral("ftp://127.0.0.1/x.csv")), TGenreEchec::Reglages},
    };
    for (const Cas &c : cas) {
        TTelechargementKelvoCloud t(connexion);
        std::optional<TEchecAppel> fin;
        t.Telecharge(c.adresse, fichier, [&](TEchecAppel e) { fin = e; });
        ASSERT_TRUE(Attend([&] { return fin.has_value(); }));
        EXPECT_EQ(fin->Genre, c.genre) << c.adresse.toString().toStdString();
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    }
    // The credentials go only to the server's own address.
    EXPECT_TRUE(banc.Serveur.Requetes.last().Authentifiee);
    // Requete adds the Authorization header only for the server's own address. Another host, or
    // plain http to the same host and port, gets none.
    EXPECT_TRUE(connexion.Requete(QUrl(QStringLiteral("https://autre.example/x.csv"))).rawHeader("Authorization").isEmpty());
    EXPECT_TRUE(connexion.Requete(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(banc.Serveur.Port())))
                    .rawHeader("Authorization")
                    .isEmpty());
}
