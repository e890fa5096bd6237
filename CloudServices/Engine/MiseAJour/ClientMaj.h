#pragma once
// The HTTP client of the update road (the list's fetch and the installer's
// download each own one): the manual proxy of the preferences, HTTPS only,
// the site's authorities trusted besides the system's, redirects followed
// only to the same https host and port, and the French reason of a failure.
// Requests run asynchronously; AttendFin waits in a local event loop so
// that the windows stay alive meanwhile.
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkReply;
class TPreferencesMaj;

class TClientMaj : public QObject {
    Q_OBJECT
public:
    explicit TClientMaj(QObject *parent = nullptr);

    // With Proxy ticked, an HTTP proxy at AdresseProxy:PortProxy (a port
    // that is not a number gives 0) with NomProxy and MdpProxy as its
    // credentials; otherwise a direct connection.
    void AppliqueProxy(const TPreferencesMaj &preferences);
    QNetworkProxy proxy() const { return m_gestionnaire.proxy(); }
    void DefinitAutorites(const QList<QSslCertificate> &autorites) { m_autorites = autorites; }
    // Without data for this long, a request fails (ms).
    void DefinitDelai(int ms) { m_delaiMs = ms; }

    // Starts a GET of an https address; the reply belongs to the caller
    // (deleteLater it). A non-https address fails at once. With tailleMax, an
    // answer announced or received beyond that many bytes is stopped and
    // fails.
    QNetworkReply *Get(const QUrl &url, qint64 tailleMax = -1);
    // Ends the reply as cancelled by the user (its reason stays empty).
    static void Annule(QNetworkReply *reponse);
    static bool AnnuleeParUtilisateur(const QNetworkReply *reponse);
    // The answer went beyond the limit given to Get.
    static bool TropVolumineuse(const QNetworkReply *reponse);
    // Waits in a local event loop until the reply has finished.
    static void AttendFin(QNetworkReply *reponse);
    // Why the reply failed, in French; empty when it succeeded or was
    // cancelled by the user. Never holds the proxy's credentials.
    static QString RaisonEchec(const QNetworkReply *reponse);

private:
    QNetworkAccessManager m_gestionnaire;
    QList<QSslCertificate> m_autorites;
    int m_delaiMs = 30000;
};
