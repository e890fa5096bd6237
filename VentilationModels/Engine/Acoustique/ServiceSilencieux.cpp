/*
 * Reads and saves the silencer-sizing service's address and access token in the platform secret
 * store, and posts one JSON body to that service over HTTPS, waiting for the answer in place.
 * Envoyer checks the settings, builds the "/process" address, sets the token header and
 * certificate checking, then runs a local event loop until the reply finishes or the timer fires.
 * A failure before any HTTP status arrives becomes an answer with recue false and a French reason.
 * Any HTTP status, error statuses included, comes back with recue true and the body.
 * CreeServiceSilencieuxDuProgramme reads the settings once, so settings saved later only apply to
 * a client created afterwards.
 */
#include "VentilationModels/Engine/Acoustique/ServiceSilencieux.h"

#include "Platform/Core/Secrets.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// The subject that opens most of the failure messages below.
const QString kNomService = QStringLiteral("Le service de dimensionnement des silencieux");

// A failure answer keeps recue false and statutHttp 0, and carries only the reason.
TReponseServiceSilencieux Echec(const QString &raison)
{
    TReponseServiceSilencieux r;
    r.erreur = raison;
    return r;
}

} // namespace

TReglagesServiceSilencieux LireReglagesServiceSilencieux()
{
    TReglagesServiceSilencieux r;
    // A setting that is not kept gives an empty text, which Envoyer then refuses as "not
    // configured".
    r.adresse = Platform::lireSecret(kServiceSecretsProgramme, kSecretAdresseSilencieux).value_or(QString());
    r.jeton = Platform::lireSecret(kServiceSecretsProgramme, kSecretJetonSilencieux).value_or(QString());
    return r;
}

bool EnregistrerReglagesServiceSilencieux(const QString &adresse, const QString &jeton)
{
    // Both writes are tried even when the first one fails, so the address can be saved while the
    // token is not; the result is true only when both writes succeed.
    const bool adresseGardee = Platform::enregistrerSecret(kServiceSecretsProgramme, kSecretAdresseSilencieux, adresse);
    const bool jetonGarde = Platform::enregistrerSecret(kServiceSecretsProgramme, kSecretJetonSilencieux, jeton);
    return adresseGardee && jetonGarde;
}

TServiceSilencieuxHttps::TServiceSilencieuxHttps(TReglagesServiceSilencieux reglages)
    : m_reglages(std::move(reglages))
{
}

TReponseServiceSilencieux TServiceSilencieuxHttps::Envoyer(const QByteArray &corps)
{
    // Checked before anything is built, so no request ever leaves without both settings.
    if (m_reglages.adresse.isEmpty() || m_reglages.jeton.isEmpty())
        return Echec(kNomService + QStringLiteral(" n'est pas configuré : son adresse ou son jeton d'accès manque "
                                                  "dans les réglages."));
    // StrictMode rejects a malformed address, and only an https address with a host passes, so the
    // token header never travels over plain HTTP.
    QUrl url(m_reglages.adresse, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return Echec(QStringLiteral("L'adresse du service de dimensionnement des silencieux doit être une adresse "
                                    "« https:// » valide : le jeton d'accès ne part jamais en clair."));
    // Trailing slashes are dropped before "/process" is appended, so ".../base/" and ".../base"
    // both give ".../base/process". Any query or fragment in the setting is discarded.
    QString chemin = url.path();
    while (chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    url.setPath(chemin + QStringLiteral("/process"));
    url.setQuery(QString());
    url.setFragment(QString());

    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    requete.setRawHeader(QByteArrayLiteral("X-WS-TOKEN"), m_reglages.jeton.toUtf8());
    // No redirect is followed, no cookie is loaded or saved and the cache is neither read nor
    // written, so each call reaches only the configured host and leaves nothing stored. HTTP/2 is
    // turned off.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    requete.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    requete.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    requete.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The system's authorities plus any extra ones from the settings; the peer's certificate must
    // verify against them.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!m_reglages.autorites.isEmpty())
        tls.addCaCertificates(m_reglages.autorites);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    requete.setSslConfiguration(tls);

    // The manager lives only for this call. The reply is declared after it, so the reply is
    // deleted first.
    QNetworkAccessManager reseau;
    reseau.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply> reponse(reseau.post(requete, corps));
    QEventLoop boucle;
    QTimer delai;
    delai.setSingleShot(true);
    // Whichever comes first, the reply finishing or the timer firing, ends the wait.
    QObject::connect(&delai, &QTimer::timeout, &boucle, &QEventLoop::quit);
    QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    delai.start(m_reglages.delaiMs);
    // A reply that has already finished skips the loop. While waiting, user input is not
    // processed.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);

    // Still unfinished here means the timer fired. The reply is aborted and the delay is shown in
    // seconds: 30000 ms gives "30".
    if (!reponse->isFinished()) {
        reponse->abort();
        return Echec(kNomService + QStringLiteral(" n'a pas répondu dans le délai de %1 s ; réessayez plus tard.")
                                       .arg(m_reglages.delaiMs / 1000.0, 0, 'g', 3));
    }
    // No status attribute means no HTTP answer arrived. A failed TLS handshake gets its own
    // message; any other network error is reported with Qt's error text.
    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statut.isValid()) {
        if (reponse->error() == QNetworkReply::SslHandshakeFailedError)
            return Echec(kNomService + QStringLiteral(" n'a pas présenté de certificat de confiance : la connexion a "
                                                      "été refusée."));
        return Echec(kNomService + QStringLiteral(" n'a pas pu être joint (%1). Vérifiez la connexion à internet.")
                                       .arg(reponse->errorString()));
    }
    // Error statuses such as 4xx and 5xx are returned here too; the caller judges statutHttp and
    // the body.
    TReponseServiceSilencieux r;
    r.recue = true;
    r.statutHttp = statut.toInt();
    r.corps = reponse->readAll();
    return r;
}

std::unique_ptr<TServiceSilencieux> CreeServiceSilencieuxDuProgramme()
{
    return std::make_unique<TServiceSilencieuxHttps>(LireReglagesServiceSilencieux());
}
