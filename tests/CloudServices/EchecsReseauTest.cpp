// Network failures told in French by their cause, on both HTTP roads (the
// quote server's client and the update road), against servers of this
// machine only: a closed port, a server that never answers, one that hangs
// up, one that does not speak TLS, a proxy that is closed or refuses its
// credentials, the quote stand-in refusing a password; and oversized answers
// of the quote server refused without being read. An unknown host cannot be
// met on the loopback: its reply is simulated.
#include "CloudServices/Engine/ClientKelvoCloud.h"
#include "CloudServices/Engine/MiseAJour/ClientMaj.h"
#include "ServeurDevis/BancServeurDevis.h"
#include "SiteMajTest.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A plain TCP server on 127.0.0.1 that answers every connection as told.
class TServeurBrut : public QTcpServer {
public:
    // Conduite is read when each connection arrives and again on each read, so one server can
    // switch behaviour between the cases of a loop.
    enum class Conduite {
        Silence,          // reads and never answers
        Raccroche,        // hangs up at the first bytes of the request
        ParleEnClair,     // writes plain HTTP at once (no TLS)
        Repond,           // writes `entete`, then `flot` bytes of filler until stopped
    };
    // Silence by default: the server reads and never answers.
    Conduite conduite = Conduite::Silence;
    QByteArray entete;
    // Count of filler bytes sent after entete by Repond.
    qint64 flot = 0;

    // Listens on a free loopback port, which serverPort then reports.
    TServeurBrut() { listen(QHostAddress::LocalHost); }

protected:
    void incomingConnection(qintptr descripteur) override
    {
        // The socket is owned by the server and deleted once the client disconnects.
        auto *s = new QTcpSocket(this);
        s->setSocketDescriptor(descripteur);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        // ParleEnClair writes plain HTTP before reading anything. A TLS client therefore gets
        // non-TLS bytes where it expects a handshake.
        if (conduite == Conduite::ParleEnClair) {
            s->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        // recu is shared across the readyRead calls of this one socket and gathers bytes until the
        // header block ends.
        auto recu = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, recu] {
            recu->append(s->readAll());
            // Raccroche aborts on the very first bytes, before the request is complete.
            if (conduite == Conduite::Raccroche) {
                s->abort();
                return;
            }
            // The server waits for the blank line that ends the headers. Clearing recu lets a
            // later request on the same connection start fresh.
            if (!recu->contains("\r\n\r\n"))
                return;
            recu->clear();
            // Silence reaches this point and does nothing, so the client only stops on its own
            // delay.
            if (conduite == Conduite::Repond) {
                s->write(entete);
                envoie(s, flot);
            }
        });
    }

private:
    // Sends at most 256 KiB per call, then schedules the rest 1 ms later, so the filler is never
    // built whole in memory. For example, 600 MiB takes 2400 calls. The QPointer turns null once
    // the socket is deleted, which stops the chain.
    static void envoie(QPointer<QTcpSocket> s, qint64 reste)
    {
        if (!s || s->state() != QAbstractSocket::ConnectedState || reste <= 0)
            return;
        const qint64 n = std::min<qint64>(reste, 256 * 1024);
        s->write(QByteArray(n, '7'));
        // The timer's context is the socket, so a destroyed socket drops the pending step.
        QTimer::singleShot(1, s, [s, reste, n] { envoie(s, reste - n); });
    }
};

// Lets the system pick a free port, then closes it so that nothing listens there when a case
// connects.
quint16 PortFerme()
{
    QTcpServer ferme;
    ferme.listen(QHostAddress::LocalHost);
    const quint16 port = ferme.serverPort();
    ferme.close();
    return port;
}

// A finished reply of that error, as the network layer gives it.
class TReponseSimulee : public QNetworkReply {
public:
    // Builds a reply that is already finished, with the given error and URL. It can be opened but
    // has no data, so an error cause can be tested without a network.
    TReponseSimulee(QNetworkReply::NetworkError erreur, const QUrl &url)
    {
        setRequest(QNetworkRequest(url));
        setUrl(url);
        setError(erreur, QStringLiteral("system text"));
        open(QIODevice::ReadOnly);
        setFinished(true);
    }
    // Nothing is running, so abort has nothing to stop.
    void abort() override {}

protected:
    // Returns -1: the simulated reply never has bytes to read.
    qint64 readData(char *, qint64) override { return -1; }
};

// Calls the status method for project 7 and waits through Attend until the callback has stored its
// failure. If the wait gives up, the expectation fails and a default TEchecAppel is returned.
TEchecAppel Statut(TConnexionKelvoCloud &connexion)
{
    TServerMethods1Client client(connexion);
    std::optional<TEchecAppel> fin;
    client.checkStatusEnCoursPourLeProjet(7, [&](TEchecAppel e, bool) { fin = e; });
    EXPECT_TRUE(Attend([&] { return fin.has_value(); }));
    return fin.value_or(TEchecAppel{});
}

} // namespace

TEST(EchecsReseau, ServeurDeDevisChaqueCauseEnFrancais)
{
    TBancServeurDevis banc;
    ASSERT_TRUE(banc.Demarre());
    TServeurBrut brut;
    TProxyTest proxy(QStringLiteral("jdupont"), QStringLiteral("s3cret"));
    const quint16 ferme = PortFerme();
    const QString hoteBanc = QStringLiteral("127.0.0.1:%1").arg(banc.Serveur.Port());
    const QString hoteBrut = QStringLiteral("127.0.0.1:%1").arg(brut.serverPort());
    const QString hoteFerme = QStringLiteral("127.0.0.1:%1").arg(ferme);

    // Each case edits a copy of the bench settings and password, sets the raw server's behaviour
    // and the proxy, and states the expected kind and exact message.
    struct Cas {
        const char *nom;
        std::function<void(TReglagesServeurKelvoCloud &, QString &)> reglages;
        TServeurBrut::Conduite conduite;
        QNetworkProxy proxy;
        TGenreEchec genre;
        QString message;
    };
    // Redirects the client to the raw server in plain http.
    const auto versBrut = [&](auto &r, auto &) {
        r.Protocole = QStringLiteral("http");
        r.Port = brut.serverPort();
    };
    const QNetworkProxy direct(QNetworkProxy::NoProxy);
    // Clearing Autorite makes TLS to the bench fail as Securite. The plain-speaking raw server
    // gets the same message, and the password case appends 'x'. Both proxy cases keep the bench
    // settings and fail at the proxy.
    const Cas cas[] = {
        {"refus", [&](auto &r, auto &) { r.Port = ferme; }, {}, direct, TGenreEchec::Connexion,
         QStringLiteral("Le serveur de devis « %1 » refuse la connexion : il est peut-être arrêté. Réessayez plus tard.")
             .arg(hoteFerme)},
        {"délai",
         [&](auto &r, auto &m) {
             versBrut(r, m);
             // A one-second delay, which the expected message quotes as "1 s".
             r.DelaiSecondes = 1;
         },
         TServeurBrut::Conduite::Silence, direct, TGenreEchec::Delai,
         QStringLiteral("Le serveur de devis « %1 » n'a pas répondu dans le délai de 1 s. Réessayez plus tard.").arg(hoteBrut)},
        {"raccroche", versBrut, TServeurBrut::Conduite::Raccroche, direct, TGenreEchec::Connexion,
         QStringLiteral("La connexion au serveur de devis « %1 » a été interrompue avant sa réponse. Réessayez plus tard.")
             .arg(hoteBrut)},
        {"tls sans certificat reconnu", [](auto &r, auto &) { r.Autorite.clear(); }, {}, direct, TGenreEchec::Securite,
         QStringLiteral("La connexion sécurisée au serveur de devis « %1 » a échoué : son certificat n'est pas reconnu. "
                        "Aucune donnée n'a été envoyée.")
             .arg(hoteBanc)},
        {"tls face à un serveur en clair", [&](auto &r, auto &) { r.Port = brut.serverPort(); },
         TServeurBrut::Conduite::ParleEnClair, direct, TGenreEchec::Securite,
         QStringLiteral("La connexion sécurisée au serveur de devis « %1 » a échoué : son certificat n'est pas reconnu. "
                        "Aucune donnée n'a été envoyée.")
             .arg(hoteBrut)},
        {"mot de passe", [](auto &, QString &m) { m += QLatin1Char('x'); }, {}, direct, TGenreEchec::Identification,
         QStringLiteral("Le serveur de devis a refusé l'identifiant « UserWsChiffrageZelbor » ou son mot de passe.")},
        {"proxy fermé", [](auto &, auto &) {}, {}, QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), ferme),
         TGenreEchec::Connexion,
         QStringLiteral("Le proxy du poste refuse la connexion : le serveur de devis « %1 » n'a pas pu être joint. "
                        "Vérifiez les réglages du proxy.")
             .arg(hoteBanc)},
        {"proxy identifiants", [](auto &, auto &) {}, {},
         QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort(), QStringLiteral("jdupont"),
                       QStringLiteral("faux")),
         TGenreEchec::Connexion,
         QStringLiteral("Le proxy du poste refuse le nom d'utilisateur ou le mot de passe : le serveur de devis « %1 » "
                        "n'a pas pu être joint. Vérifiez les réglages du proxy.")
             .arg(hoteBanc)},
    };
    // Every case starts again from the bench's own settings and password.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TReglagesServeurKelvoCloud reglages = banc.Reglages();
        QString motDePasse = banc.MotDePasse;
        c.reglages(reglages, motDePasse);
        // The behaviour is set before the connection is made, so this case's requests meet it.
        brut.conduite = c.conduite;
        TConnexionKelvoCloud connexion(reglages, motDePasse);
        // The proxy applies to this connection's network access only; direct means no proxy.
        connexion.Reseau().setProxy(c.proxy);
        const TEchecAppel echec = Statut(connexion);
        EXPECT_EQ(echec.Genre, c.genre);
        EXPECT_EQ(echec.Message, c.message);
    }

    // Causes that the loopback cannot produce, from the replies they give.
    TConnexionKelvoCloud connexion(banc.Reglages(), banc.MotDePasse);
    // In these expected texts, host-not-found names the host alone, while the other two name host
    // and port.
    const std::pair<QNetworkReply::NetworkError, QString> simules[] = {
        {QNetworkReply::HostNotFoundError,
         QStringLiteral("Le serveur de devis « 127.0.0.1 » est introuvable : vérifiez la connexion Internet et "
                        "l'adresse du serveur.")},
        {QNetworkReply::ProxyNotFoundError,
         QStringLiteral("Le proxy du poste est introuvable ou ne répond pas : le serveur de devis « %1 » n'a pas pu être "
                        "joint. Vérifiez les réglages du proxy.")
             .arg(hoteBanc)},
        {QNetworkReply::UnknownNetworkError,
         QStringLiteral("La connexion au serveur de devis « %1 » a échoué. Vérifiez la connexion Internet, puis "
                        "réessayez.")
             .arg(hoteBanc)},
    };
    for (const auto &[erreur, message] : simules) {
        // The simulated reply carries the connection's root URL, as a real request would.
        TReponseSimulee r(erreur, connexion.Racine());
        EXPECT_EQ(connexion.EchecReseau(r, false).Message, message);
    }
}

TEST(EchecsReseau, MiseAJourChaqueCauseEnFrancais)
{
    TServeurBrut brut;
    TProxyTest proxy(QStringLiteral("jdupont"), QStringLiteral("s3cret"));
    TSiteMajTest site;
    // The site serves live.xml, so the proxy cases have a real target behind the proxy.
    site.definit("/logiciel/live.xml", QByteArray("<debut/>"));
    const quint16 ferme = PortFerme();

    struct Cas {
        const char *nom;
        QUrl url;
        TServeurBrut::Conduite conduite;
        TPreferencesMaj proxy;
        QString raison;
    };
    // Builds proxy preferences pointing at the loopback; the port is stored as text.
    const auto parProxy = [](quint16 port, const char *motDePasse) {
        TPreferencesMaj p;
        p.Proxy = true;
        p.AdresseProxy = QStringLiteral("127.0.0.1");
        p.PortProxy = QString::number(port);
        p.NomProxy = QStringLiteral("jdupont");
        p.MdpProxy = QString::fromLatin1(motDePasse);
        return p;
    };
    const QUrl urlBrut(QStringLiteral("https://127.0.0.1:%1/logiciel/live.xml").arg(brut.serverPort()));
    // Resolves live.xml against the site's folder, so the proxy cases aim at the working site.
    const QUrl urlSite = site.dossier().resolved(QUrl(QStringLiteral("live.xml")));
    // Update messages quote the server host alone, and the proxy messages quote host and port.
    const Cas cas[] = {
        {"refus", QUrl(QStringLiteral("https://127.0.0.1:%1/logiciel/live.xml").arg(ferme)), {}, {},
         QStringLiteral("le serveur « 127.0.0.1 » refuse la connexion")},
        {"délai", urlBrut, TServeurBrut::Conduite::Silence, {},
         QStringLiteral("le serveur « 127.0.0.1 » ne répond pas (délai dépassé)")},
        {"raccroche", urlBrut, TServeurBrut::Conduite::Raccroche, {},
         QStringLiteral("la connexion a été interrompue par le serveur « 127.0.0.1 »")},
        {"tls", urlBrut, TServeurBrut::Conduite::ParleEnClair, {},
         QStringLiteral("la connexion sécurisée avec « 127.0.0.1 » a échoué (certificat non reconnu)")},
        {"proxy fermé", urlSite, {}, parProxy(ferme, "s3cret"),
         QStringLiteral("le proxy « 127.0.0.1:%1 » refuse la connexion").arg(ferme)},
        {"proxy identifiants", urlSite, {}, parProxy(proxy.serverPort(), "faux"),
         QStringLiteral("le proxy « 127.0.0.1:%1 » refuse le nom d'utilisateur ou le mot de passe").arg(proxy.serverPort())},
    };
    // A fresh client per case gets the test authorities, a short delay and that case's proxy.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        brut.conduite = c.conduite;
        TClientMaj client;
        client.DefinitAutorites(TSiteMajTest::autorites());
        client.DefinitDelai(1000);
        client.AppliqueProxy(c.proxy);
        QNetworkReply *r = client.Get(c.url);
        // Waits for the reply to finish, whatever the outcome, before reading its failure reason.
        TClientMaj::AttendFin(r);
        EXPECT_EQ(TClientMaj::RaisonEchec(r), c.raison);
        r->deleteLater();
    }

    // Host-not-found adds a hint about the address and connection; an unknown error gives only the
    // short reason.
    for (const auto &[erreur, raison] : {std::pair{QNetworkReply::HostNotFoundError,
                                                   QStringLiteral("le serveur « logiciels.exemple.fr » est introuvable "
                                                                  "(vérifiez l'adresse et la connexion Internet)")},
                                         std::pair{QNetworkReply::UnknownNetworkError,
                                                   QStringLiteral("la connexion avec le serveur « logiciels.exemple.fr » "
                                                                  "a échoué")}}) {
        TReponseSimulee r(erreur, QUrl(QStringLiteral("https://logiciels.exemple.fr/logiciel/live.xml")));
        EXPECT_EQ(TClientMaj::RaisonEchec(&r), raison);
    }
}

TEST(EchecsReseau, ReponsesDemesureesDuServeurDeDevisRefusees)
{
    TBancServeurDevis banc;
    TServeurBrut brut;
    brut.conduite = TServeurBrut::Conduite::Repond;
    TReglagesServeurKelvoCloud reglages = banc.Reglages();
    reglages.Protocole = QStringLiteral("http");
    reglages.Port = brut.serverPort();
    TConnexionKelvoCloud connexion(reglages, banc.MotDePasse);
    // Caps answers at 1 MiB and downloaded files at 2 MiB, matching the 1 Mo and 2 Mo in the
    // expected messages.
    connexion.DefinitTaillesMax(1024 * 1024, 2 * 1024 * 1024);
    const QString kReponse = QStringLiteral("La réponse du serveur de devis dépasse 1 Mo : elle n'est pas lue. Le "
                                            "serveur a peut-être changé de version.");
    const QString kFichier =
        QStringLiteral("Le fichier proposé par le serveur de devis dépasse 2 Mo : il n'a pas été téléchargé.");
    struct Cas {
        const char *nom;
        QByteArray entete;
        qint64 flot;
    };
    // The first case announces Content-Length 629145600, which is 600 × 1048576. The second gives
    // no length and closes at the end, so the size is only known while reading. Both stream 600
    // MiB of filler.
    const Cas cas[] = {
        {"annoncée", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 629145600\r\n\r\n{\"result\":[", 600 * 1024 * 1024},
        {"sans longueur", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"result\":[\"", 600 * 1024 * 1024},
    };
    QTemporaryDir dossier;
    // The same connection serves both cases; the raw server takes the new header and size each
    // time.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        brut.entete = c.entete;
        brut.flot = c.flot;
        QElapsedTimer chrono;
        chrono.start();
        const TEchecAppel echec = Statut(connexion);
        EXPECT_EQ(echec.Genre, TGenreEchec::Reponse);
        EXPECT_EQ(echec.Message, kReponse);

        // The file is prefilled with "ancien", so a refused download can be seen to leave the
        // previous content untouched.
        const QString fichier = TestSupport::writeFile(dossier.filePath(QStringLiteral("export.csv")), "ancien");
        TTelechargementKelvoCloud t(connexion);
        std::optional<TEchecAppel> fin;
        t.Telecharge(connexion.Racine().resolved(QUrl(QStringLiteral("exports/x.csv"))), fichier,
                     [&](TEchecAppel e) { fin = e; });
        ASSERT_TRUE(Attend([&] { return fin.has_value(); }));
        EXPECT_EQ(fin->Message, kFichier);
        // Both refusals must come within five seconds, long before 600 MiB could arrive.
        EXPECT_LT(chrono.elapsed(), 5000);
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    }
}
