/*
 * Two fake versions of the silencer-sizing service for tests. SilencieuxFactice has no network: it
 * records every body it is given and answers from a queue of scripted replies, and the last reply
 * keeps being returned. ServeurSilencieuxLocal runs an HTTPS server on loopback. Its /process
 * route checks the X-WS-TOKEN header, records the token and the body, then sends one scripted
 * reply or redirect per call. Other paths are counted and get an empty result list. Call Demarre
 * before Adresse or Reglages, because the port is only known once listening succeeds.
 */
#include "VentilationModels/SilencieuxFactice.h"

#include "common/TestSupport.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslKey>

namespace {

// Reads a file under the silencieux test-data folder, or returns an empty array when it cannot be
// opened. A certificate or key built from that empty array is null, so Demarre then fails.
QByteArray Lit(const QString &nom)
{
    QFile f(TestSupport::dataPath(QStringLiteral("silencieux/") + nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Entete(const QHttpServerRequest &requete, const QByteArray &nom)
{
    // HTTP header names are case-insensitive, so they are compared that way and the first match is
    // returned. An absent header gives an empty value.
    for (const auto &[cle, valeur] : requete.headers())
        if (cle.compare(nom, Qt::CaseInsensitive) == 0)
            return valeur;
    return QByteArray();
}

} // namespace

TReponseServiceSilencieux SilencieuxFactice::Envoyer(const QByteArray &c)
{
    // The body is recorded before the queue is checked, so calls with no scripted reply are still
    // recorded.
    corps.append(c);
    // With nothing scripted, the reply has only its error text set, for tests that forget Repond.
    if (m_reponses.empty()) {
        TReponseServiceSilencieux r;
        r.erreur = QStringLiteral("Aucune réponse programmée.");
        return r;
    }
    const TReponseServiceSilencieux r = m_reponses.front();
    // The last reply is never popped: after Repond(a) and Repond(b), three calls return a, b, b.
    if (m_reponses.size() > 1)
        m_reponses.pop_front();
    return r;
}

void SilencieuxFactice::Repond(const QByteArray &json, int statut)
{
    TReponseServiceSilencieux r;
    // Marks the scripted reply as received, with the given HTTP status and JSON body.
    r.recue = true;
    r.statutHttp = statut;
    r.corps = json;
    m_reponses.push_back(r);
}

ServeurSilencieuxLocal::ServeurSilencieuxLocal(const QByteArray &jeton) : m_jeton(jeton)
{
    m_serveur.route(QStringLiteral("/process"), [this](const QHttpServerRequest &requete, QHttpServerResponder &&reponse) {
        const QByteArray jeton = Entete(requete, "X-WS-TOKEN");
        // Token and body are recorded even for a refused request, so tests can check what a
        // rejected client sent.
        jetons.append(jeton);
        corps.append(requete.body());
        // A wrong token gets a 401 with a JSON error, and the scripted queue is left untouched.
        if (jeton != m_jeton) {
            reponse.write(QByteArrayLiteral(R"({"errors":{"token":"Jeton d'accès refusé"}})"),
                          QByteArrayLiteral("application/json"), QHttpServerResponder::StatusCode::Unauthorized);
            return;
        }
        Reponse r;
        // Each scripted reply is used once; when the queue is empty, the default Reponse gives 200
        // with an empty body.
        if (!m_reponses.empty()) {
            r = m_reponses.front();
            m_reponses.pop_front();
        }
        // A redirect sends 302 with only a Location header; the entry's status and body are
        // ignored.
        if (!r.redirection.isEmpty()) {
            reponse.write({{"Location", r.redirection}}, QHttpServerResponder::StatusCode::Found);
            return;
        }
        reponse.write(r.corps, QByteArrayLiteral("application/json"),
                      static_cast<QHttpServerResponder::StatusCode>(r.statut));
    });
    // Requests on other paths that match this pattern are counted, with their token, and get 200
    // with an empty results list.
    m_serveur.route(QStringLiteral("/<arg>"), [this](const QString &, const QHttpServerRequest &requete) {
        ++appelsAilleurs;
        jetonsAilleurs.append(Entete(requete, "X-WS-TOKEN"));
        return QHttpServerResponse(QByteArrayLiteral("application/json"), QByteArrayLiteral("{\"results\":[]}"));
    });
}

bool ServeurSilencieuxLocal::Demarre()
{
    // The certificate and key come from the test data; if either is null, the server never
    // listens.
    const QSslCertificate certificat(Lit(QStringLiteral("serveur.pem")), QSsl::Pem);
    const QSslKey cle(Lit(QStringLiteral("serveur.key")), QSsl::Rsa, QSsl::Pem);
    if (certificat.isNull() || cle.isNull())
        return false;
    m_serveur.sslSetup(certificat, cle);
    // Without a port argument, listen picks a free port and returns 0 on failure, which Demarre
    // reports as false.
    m_port = m_serveur.listen(QHostAddress::LocalHost);
    return m_port != 0;
}

// Until Demarre succeeds the port is 0, so the address is unusable.
QString ServeurSilencieuxLocal::Adresse() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }

TReglagesServiceSilencieux ServeurSilencieuxLocal::Reglages(int delaiMs) const
{
    TReglagesServiceSilencieux r;
    r.adresse = Adresse();
    r.jeton = QString::fromUtf8(m_jeton);
    // The client is given the test authority from ca.pem, so it can accept this server's
    // certificate.
    r.autorites = QSslCertificate::fromData(Lit(QStringLiteral("ca.pem")), QSsl::Pem);
    r.delaiMs = delaiMs;
    return r;
}

// Entries are consumed in order, one per authorised /process request.
void ServeurSilencieuxLocal::Programme(Reponse r) { m_reponses.push_back(std::move(r)); }
