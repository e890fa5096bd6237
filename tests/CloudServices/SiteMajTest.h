#pragma once
// A loopback HTTPS software site for the update tests (certificate of
// tests/data/miseajour, trusted through autorite.pem), each path answering
// as scripted: a body in pieces, with or without its length, chunked, cut
// short, a status, a redirect; and a loopback HTTP proxy that tunnels HTTPS
// only for the right credentials.
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

struct TReponseScriptee {
    int statut = 200;
    QByteArray corps;
    QByteArray location;    // a redirect's target
    bool sansLongueur = false; // no Content-Length: the end of the body is the end of the connection
    bool fragmente = false;    // Transfer-Encoding: chunked
    qint64 coupeApres = -1;    // the connection is dropped after this many bytes of the body
    int morceaux = 1;          // the body is sent in this many pieces...
    int delaiMs = 0;           // ... this long apart

    // A body of that many pieces, this long apart.
    static TReponseScriptee Corps(const QByteArray &corps, int morceaux = 1, int delaiMs = 0);
    static TReponseScriptee SansLongueur(const QByteArray &corps, int morceaux = 1, int delaiMs = 0);
    static TReponseScriptee Fragmente(const QByteArray &corps, int morceaux = 1, int delaiMs = 0);
    static TReponseScriptee Coupee(const QByteArray &corps, qint64 apres, int morceaux = 1, int delaiMs = 0);
    static TReponseScriptee Statut(int statut);
    static TReponseScriptee Redirection(const QString &location);
};

class TSiteMajTest : public QAbstractHttpServer {
public:
    TSiteMajTest();
    quint16 port() const { return m_port; }
    // https://127.0.0.1:<port>/logiciel/
    QUrl dossier() const;
    QString adresse() const { return dossier().toString(); }
    void definit(const QString &chemin, const TReponseScriptee &reponse) { m_reponses.insert(chemin, reponse); }
    void definit(const QString &chemin, const QByteArray &corps) { definit(chemin, TReponseScriptee::Corps(corps)); }
    QStringList requetes; // paths asked, in order
    static QList<QSslCertificate> autorites();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 m_port = 0;
    QHash<QString, TReponseScriptee> m_reponses;
};

// An HTTP proxy (CONNECT only) asking for Basic credentials.
class TProxyTest : public QTcpServer {
public:
    TProxyTest(const QString &utilisateur, const QString &motDePasse);
    int tunnels = 0;  // tunnels opened with the right credentials
    int refus = 0;    // requests answered 407

protected:
    void incomingConnection(qintptr descripteur) override;

private:
    QByteArray m_attendu;
};

// An update list with one entry for code TROMALYXE.
QByteArray ListeMajTest(const QString &version, const QString &fichier, const QByteArray &installeur,
                        const QString &autresChamps = QString());
// A fictional installer of that many bytes.
QByteArray InstalleurTest(int taille);
