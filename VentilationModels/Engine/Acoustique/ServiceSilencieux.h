#pragma once
// The outside silencer-sizing service: the interface the acoustic network
// calls (a fake stands in for it in tests) and the HTTPS client of the real
// service, with its settings kept in the secret store.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <memory>

// What one call brought back.
struct TReponseServiceSilencieux {
    bool recue = false;    // an HTTP answer arrived, whatever its status
    int statutHttp = 0;
    QByteArray corps;
    QString erreur;        // French reason when no answer arrived
};

class TServiceSilencieux
{
public:
    virtual ~TServiceSilencieux() = default;
    // Sends one request body (JSON) and waits for the answer.
    virtual TReponseServiceSilencieux Envoyer(const QByteArray &corps) = 0;
};

// Where the service is and how to reach it.
struct TReglagesServiceSilencieux {
    QString adresse;   // "https://host[:port][/base]"; requests go to <adresse>/process
    QString jeton;     // access token, sent as the "X-WS-TOKEN" header
    // Authorities trusted besides the system's (a private service's own CA).
    QList<QSslCertificate> autorites;
    int delaiMs = 30000;
};

// Names of the two settings in the secret store (service of the program).
inline const QString kSecretAdresseSilencieux = QStringLiteral("ServiceSilencieuxAdresse");
inline const QString kSecretJetonSilencieux = QStringLiteral("ServiceSilencieuxJeton");

// The settings from the secret store (empty texts where nothing is kept).
// Reads the store: call it on the application's thread and hand the result
// to a worker.
TReglagesServiceSilencieux LireReglagesServiceSilencieux();
// Keeps both settings; an empty value erases it. True when both are kept.
bool EnregistrerReglagesServiceSilencieux(const QString &adresse, const QString &jeton);

// The HTTPS client. Each call makes its own network objects, posts the body
// with the token header, verifies the server's certificate, follows no
// redirect (the token must not reach another host) and waits in a local
// event loop up to the time-out. Nothing of the call is logged.
class TServiceSilencieuxHttps : public TServiceSilencieux
{
public:
    explicit TServiceSilencieuxHttps(TReglagesServiceSilencieux reglages);
    TReponseServiceSilencieux Envoyer(const QByteArray &corps) override;

private:
    TReglagesServiceSilencieux m_reglages;
};

// The HTTPS client on the settings of the secret store.
std::unique_ptr<TServiceSilencieux> CreeServiceSilencieuxDuProgramme();
