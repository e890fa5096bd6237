/*
 * Runs a scripted HTTPS software site and a CONNECT proxy, both on loopback, for the update tests.
 * The site looks up each request path in the responses set by definit, writes the raw response
 * head itself, then splits the body into pieces that envoie sends one per timer tick on the same
 * socket. Paths with no script fall to missingHandler's empty 404. The proxy buffers each
 * connection until a full request head arrives, checks it is a CONNECT with the expected Basic
 * credentials, then relays bytes both ways through an upstream socket. ListeMajTest and
 * InstalleurTest build an update list and repeatable installer bytes for the tests.
 */
#include "SiteMajTest.h"

#include "common/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The phrase for the status line. Any status other than 200, 302 and 404 gets the word Status as
// its phrase.
QByteArray raison(int statut)
{
    switch (statut) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

// Sends the pieces of the body one after the other, then ends.
void envoie(QPointer<QTcpSocket> socket, QList<QByteArray> pieces, int delaiMs, bool fragmente, bool coupe,
            bool fermer)
{
    // The QPointer is null once the socket has been deleted between ticks, which ends the chain.
    if (!socket)
        return;
    // After the last piece there are three endings. A cut response aborts, so the client sees a
    // dropped connection. Chunked writes the zero-length final chunk. A body with no length is
    // ended by closing the connection.
    if (pieces.isEmpty()) {
        if (coupe) {
            socket->abort();
            return;
        }
        if (fragmente)
            socket->write("0\r\n\r\n");
        if (fermer)
            socket->disconnectFromHost();
        return;
    }
    // The remaining pieces travel by value into the next call, each tick sending one. The timer's
    // context is the socket, so no tick fires after the socket is gone.
    const QByteArray piece = pieces.takeFirst();
    if (fragmente)
        socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    else
        socket->write(piece);
    socket->flush();
    QTimer::singleShot(delaiMs, socket, [=] { envoie(socket, pieces, delaiMs, fragmente, coupe, fermer); });
}
} // namespace

TReponseScriptee TReponseScriptee::Corps(const QByteArray &corps, int morceaux, int delaiMs)
{
    TReponseScriptee r;
    r.corps = corps;
    r.morceaux = morceaux;
    r.delaiMs = delaiMs;
    return r;
}

// SansLongueur, Fragmente and Coupee all start from Corps and set one field each, so pieces and
// delay behave the same way in all of them.
TReponseScriptee TReponseScriptee::SansLongueur(const QByteArray &corps, int morceaux, int delaiMs)
{
    TReponseScriptee r = Corps(corps, morceaux, delaiMs);
    r.sansLongueur = true;
    return r;
}

TReponseScriptee TReponseScriptee::Fragmente(const QByteArray &corps, int morceaux, int delaiMs)
{
    TReponseScriptee r = Corps(corps, morceaux, delaiMs);
    r.fragmente = true;
    return r;
}

TReponseScriptee TReponseScriptee::Coupee(const QByteArray &corps, qint64 apres, int morceaux, int delaiMs)
{
    TReponseScriptee r = Corps(corps, morceaux, delaiMs);
    r.coupeApres = apres;
    return r;
}

TReponseScriptee TReponseScriptee::Statut(int statut)
{
    TReponseScriptee r;
    r.statut = statut;
    return r;
}

TReponseScriptee TReponseScriptee::Redirection(const QString &location)
{
    // A redirect has an empty body, so its head carries Content-Length: 0.
    TReponseScriptee r = Statut(302);
    r.location = location.toLatin1();
    return r;
}

QList<QSslCertificate> TSiteMajTest::autorites()
{
    return QSslCertificate::fromPath(TestSupport::dataPath(QStringLiteral("miseajour/autorite.pem")));
}

// The listening port is kept for dossier and port. If the certificate file yields nothing, TLS is
// not set up.
TSiteMajTest::TSiteMajTest()
{
    const auto certificats = QSslCertificate::fromPath(TestSupport::dataPath(QStringLiteral("miseajour/serveur.pem")));
    const QSslKey cle(lit(TestSupport::dataPath(QStringLiteral("miseajour/serveur.key"))), QSsl::Rsa);
    if (!certificats.isEmpty())
        sslSetup(certificats.first(), cle);
    m_port = listen(QHostAddress::LocalHost);
}

QUrl TSiteMajTest::dossier() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/logiciel/").arg(m_port)); }

// Every path is recorded before the lookup, including unknown ones. Returning false hands the
// request to missingHandler.
bool TSiteMajTest::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString chemin = request.url().path();
    requetes << chemin;
    if (!m_reponses.contains(chemin))
        return false;
    const TReponseScriptee r = m_reponses.value(chemin);
    QByteArray entete = "HTTP/1.1 " + QByteArray::number(r.statut) + " " + raison(r.statut) + "\r\n";
    if (!r.location.isEmpty())
        entete += "Location: " + r.location + "\r\n";
    const bool fermer = r.sansLongueur || r.coupeApres >= 0;
    // Chunked takes precedence over a length, and a response with sansLongueur gets neither
    // header.
    if (r.fragmente)
        entete += "Transfer-Encoding: chunked\r\n";
    else if (!r.sansLongueur)
        entete += "Content-Length: " + QByteArray::number(r.corps.size()) + "\r\n";
    if (fermer)
        entete += "Connection: close\r\n";
    entete += "Content-Type: application/octet-stream\r\n\r\n";
    socket->write(entete);

    QByteArray corps = r.corps;
    // Content-Length was already written from the untruncated body, so the client is still waiting
    // for bytes when the connection is aborted.
    if (r.coupeApres >= 0)
        corps.truncate(r.coupeApres);
    QList<QByteArray> pieces;
    // Each piece holds ceil(size / n) bytes; for example, 307200 bytes in 6 pieces gives six of
    // 51200. For an empty body the step of at least 1 keeps the loop finite, and there are no
    // pieces.
    const int n = std::max(1, r.morceaux);
    const qsizetype taille = (corps.size() + n - 1) / n;
    for (qsizetype debut = 0; debut < corps.size(); debut += std::max<qsizetype>(1, taille))
        pieces << corps.mid(debut, taille);
    // Only sansLongueur closes the connection gracefully, since a cut response aborts instead.
    envoie(QPointer<QTcpSocket>(socket), pieces, r.delaiMs, r.fragmente, r.coupeApres >= 0, r.sansLongueur);
    return true;
}

void TSiteMajTest::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
}

// The whole expected header value is built once: Basic followed by base64 of user:password.
// Incoming headers are then compared with it byte for byte.
TProxyTest::TProxyTest(const QString &utilisateur, const QString &motDePasse)
    : m_attendu("Basic " + (utilisateur + QLatin1Char(':') + motDePasse).toUtf8().toBase64())
{
    listen(QHostAddress::LocalHost);
}

void TProxyTest::incomingConnection(qintptr descripteur)
{
    auto *client = new QTcpSocket(this);
    client->setSocketDescriptor(descripteur);
    // The buffer and the tunnel pointer are shared with the lambda, which gives each connection
    // its own state.
    auto tampon = std::make_shared<QByteArray>();
    auto tunnel = std::make_shared<QPointer<QTcpSocket>>();
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QTcpSocket::readyRead, this, [this, client, tampon, tunnel] {
        if (*tunnel) {
            (*tunnel)->write(client->readAll());
            return;
        }
        tampon->append(client->readAll());
        // A head is handled only once its blank line has arrived. Until then the bytes keep
        // accumulating.
        const qsizetype fin = tampon->indexOf("\r\n\r\n");
        if (fin < 0)
            return;
        const QList<QByteArray> lignes = tampon->left(fin).split('\n');
        // The head and its four-byte terminator are removed. Any bytes that came after the head
        // stay in the buffer and are forwarded upstream below.
        tampon->remove(0, fin + 4);
        QByteArray autorisation;
        // The header name is matched case-insensitively. trimmed also drops the \r left by
        // splitting on \n.
        for (const QByteArray &l : lignes)
            if (l.toLower().startsWith("proxy-authorization:"))
                autorisation = l.mid(l.indexOf(':') + 1).trimmed();
        const QList<QByteArray> premiere = lignes.value(0).trimmed().split(' ');
        // Anything other than a CONNECT with the exact credentials gets a 407 and is counted in
        // refus. The connection stays open, so a later head on it is parsed again.
        if (premiere.value(0) != "CONNECT" || autorisation != m_attendu) {
            ++refus;
            client->write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"tmx\"\r\n"
                          "Content-Length: 0\r\n\r\n");
            return;
        }
        ++tunnels;
        const QByteArray cible = premiere.value(1);
        // The upstream socket is a child of the client socket, so it is deleted with it. From here
        // on, the client's bytes go straight upstream.
        auto *amont = new QTcpSocket(client);
        *tunnel = amont;
        connect(amont, &QTcpSocket::connected, client, [client] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        });
        connect(amont, &QTcpSocket::readyRead, client, [client, amont] { client->write(amont->readAll()); });
        connect(amont, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        amont->connectToHost(QString::fromLatin1(cible.left(cible.lastIndexOf(':'))),
                             cible.mid(cible.lastIndexOf(':') + 1).toUShort());
        if (!tampon->isEmpty())
            amont->write(*tampon);
    });
}

// The list has an unrelated entry first, then the TROMALYXE entry with the size in bytes and the
// lowercase hex SHA-256. autresChamps is inserted as is, inside that entry.
QByteArray ListeMajTest(const QString &version, const QString &fichier, const QByteArray &installeur,
                        const QString &autresChamps)
{
    const QString empreinte = QString::fromLatin1(QCryptographicHash::hash(installeur, QCryptographicHash::Sha256).toHex());
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<debut><LOGICIELS>"
                          "<AUTRE><nom_logiciel>Autre</nom_logiciel><version>9.9.9.9</version></AUTRE>"
                          "<TROMALYXE><nom_logiciel>Tromalyxe</nom_logiciel><version>%1</version>"
                          "<mis_a_jour>15/03/2027</mis_a_jour><nom_fichier_a_telecharger>%2</nom_fichier_a_telecharger>"
                          "<taille_fichier>%3</taille_fichier><sha256>%4</sha256>%5</TROMALYXE>"
                          "</LOGICIELS></debut>\n")
        .arg(version, fichier)
        .arg(installeur.size())
        .arg(empreinte, autresChamps)
        .toUtf8();
}

// A shift-and-xor sequence from a fixed start state, keeping the low byte of each step. The same
// size therefore always yields the same bytes, and tests can compute sizes and digests in advance.
QByteArray InstalleurTest(int taille)
{
    QByteArray octets(taille, Qt::Uninitialized);
    quint32 x = 0x2545F491u;
    for (int i = 0; i < taille; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        octets[i] = static_cast<char>(x & 0xFF);
    }
    return octets;
}
