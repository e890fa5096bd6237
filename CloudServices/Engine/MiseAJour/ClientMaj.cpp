/*
 * Downloads update files over HTTPS through one QNetworkAccessManager, which uses no proxy until
 * AppliqueProxy applies the preferences. Get starts a request and attaches handlers that abort it
 * on a refused redirect or an oversized body. Each reason for aborting is stored as a dynamic
 * property on the reply itself, so no other state is kept. Annule marks and aborts a reply,
 * AttendFin blocks in a local event loop until it finishes, and RaisonEchec then reads those
 * properties, the HTTP status and the network error to build a French message, empty when there is
 * nothing to report.
 */
#include "CloudServices/Engine/MiseAJour/ClientMaj.h"

#include "CloudServices/Engine/CauseReseau.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {
// Names of dynamic properties set on a reply to record why this class aborted it; RaisonEchec
// checks them before the reply's own error, which after abort() only reports a cancellation.
const char kAnnulee[] = "tmxAnnuleeParUtilisateur";
const char kRedirectionRefusee[] = "tmxRedirectionRefusee";
const char kAdresseRefusee[] = "tmxAdresseRefusee";
const char kTropVolumineux[] = "tmxTropVolumineux";

bool memeSite(const QUrl &a, const QUrl &b)
{
    return b.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

QString hote(const QNetworkReply *r) { return r->request().url().host(); }
} // namespace

TClientMaj::TClientMaj(QObject *parent)
    : QObject(parent)
{
    m_gestionnaire.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void TClientMaj::AppliqueProxy(const TPreferencesMaj &p)
{
    if (p.Proxy) {
        // A port outside 1–65535 is passed as 0.
        const int port = StrToIntSansErreur(p.PortProxy);
        m_gestionnaire.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, p.AdresseProxy.trimmed(),
                                              port > 0 && port <= 65535 ? quint16(port) : quint16(0), p.NomProxy,
                                              p.MdpProxy));
    } else {
        m_gestionnaire.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    // Connections and credentials of the previous proxy are not reused.
    m_gestionnaire.clearAccessCache();
    m_gestionnaire.clearConnectionCache();
}

QNetworkReply *TClientMaj::Get(const QUrl &url, qint64 tailleMax)
{
    QNetworkRequest requete(url);
    // Extra certificate authorities from m_autorites are added to the default ones, not used
    // instead of them.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!m_autorites.isEmpty())
        ssl.addCaCertificates(m_autorites);
    requete.setSslConfiguration(ssl);
    // Under this policy each redirect waits until redirectAllowed is emitted, which the redirected
    // handler below does only for the same site; at most five redirects are followed.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    requete.setMaximumRedirectsAllowed(5);
    requete.setTransferTimeout(m_delaiMs);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tromalyxe/") + GetVersionExe());

    QNetworkReply *reponse = m_gestionnaire.get(requete);
    // A non-https address still gets a reply, aborted at once and marked, so callers handle it
    // like any other failed reply and RaisonEchec names the address.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        reponse->setProperty(kAdresseRefusee, true);
        reponse->abort();
        return reponse;
    }
    // A tailleMax of zero or less sets no limit. With 1048576, an announced total of 2000000
    // aborts before anything is read and the message says more than 1024 Ko. The property test
    // keeps it to a single abort.
    if (tailleMax > 0) {
        // Announced or received beyond the limit: stopped before it is read.
        connect(reponse, &QNetworkReply::downloadProgress, reponse, [reponse, tailleMax](qint64 recus, qint64 total) {
            if ((recus > tailleMax || total > tailleMax) && !reponse->property(kTropVolumineux).isValid()) {
                reponse->setProperty(kTropVolumineux, tailleMax);
                reponse->abort();
            }
        });
    }
    connect(reponse, &QNetworkReply::redirected, reponse, [reponse, url](const QUrl &cible) {
        if (memeSite(url, cible)) {
            emit reponse->redirectAllowed();
        } else {
            // User info is removed so that credentials in the target URL do not appear in the
            // message.
            reponse->setProperty(kRedirectionRefusee, cible.toString(QUrl::RemoveUserInfo));
            reponse->abort();
        }
    });
    return reponse;
}

void TClientMaj::Annule(QNetworkReply *reponse)
{
    // A finished reply is left unmarked, so a download that has completed is never reported as
    // cancelled.
    if (!reponse || reponse->isFinished())
        return;
    reponse->setProperty(kAnnulee, true);
    reponse->abort();
}

bool TClientMaj::AnnuleeParUtilisateur(const QNetworkReply *reponse)
{
    return reponse && reponse->property(kAnnulee).toBool();
}

bool TClientMaj::TropVolumineuse(const QNetworkReply *reponse)
{
    return reponse && reponse->property(kTropVolumineux).toLongLong() > 0;
}

// Events are processed while waiting, so other slots, including the handlers attached in Get, can
// run before this returns.
void TClientMaj::AttendFin(QNetworkReply *reponse)
{
    if (!reponse || reponse->isFinished())
        return;
    QEventLoop boucle;
    connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    boucle.exec();
}

QString TClientMaj::RaisonEchec(const QNetworkReply *r)
{
    // A user cancellation gives an empty reason, the same as a null reply.
    if (!r || AnnuleeParUtilisateur(r))
        return QString();
    if (r->property(kAdresseRefusee).toBool())
        return QStringLiteral("l'adresse « %1 » n'est pas une adresse https").arg(r->request().url().toString(QUrl::RemoveUserInfo));
    const QString redirection = r->property(kRedirectionRefusee).toString();
    if (!redirection.isEmpty())
        return QStringLiteral("le site renvoie vers une autre adresse (« %1 »), qui n'est pas suivie").arg(redirection);
    if (const qint64 limite = r->property(kTropVolumineux).toLongLong(); limite > 0)
        return QStringLiteral("le site « %1 » envoie plus de %2 Ko, bien plus que ce qui est attendu : la réponse "
                              "n'est pas lue")
            .arg(hote(r))
            .arg(limite / 1024);
    const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkProxy proxy = r->manager() ? r->manager()->proxy() : QNetworkProxy();
    const QString nomProxy = QStringLiteral("%1:%2").arg(proxy.hostName()).arg(proxy.port());
    switch (r->error()) {
    case QNetworkReply::NoError:
        // Even without a network error, a status of 300 or more is reported.
        if (statut >= 300)
            return QStringLiteral("le site répond par l'erreur HTTP %1").arg(statut);
        return QString();
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("le fichier est introuvable sur le site (erreur HTTP 404)");
    case QNetworkReply::ContentAccessDenied:
        return QStringLiteral("l'accès au fichier est refusé par le site (erreur HTTP %1)").arg(statut);
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("le site renvoie vers une adresse qui n'est pas suivie");
    default:
        break;
    }
    // Any other error is classified by CauseEchecReseau; Aucune gives an empty reason and Autre
    // falls through to the generic messages below.
    switch (CauseEchecReseau(*r)) {
    case TCauseReseau::Aucune:
        return QString();
    case TCauseReseau::Refus:
        return QStringLiteral("le serveur « %1 » refuse la connexion").arg(hote(r));
    case TCauseReseau::HoteInconnu:
        return QStringLiteral("le serveur « %1 » est introuvable (vérifiez l'adresse et la connexion Internet)")
            .arg(hote(r));
    case TCauseReseau::Delai:
        return QStringLiteral("le serveur « %1 » ne répond pas (délai dépassé)").arg(hote(r));
    case TCauseReseau::Securite:
        return QStringLiteral("la connexion sécurisée avec « %1 » a échoué (certificat non reconnu)").arg(hote(r));
    case TCauseReseau::ProxyRefus:
        return QStringLiteral("le proxy « %1 » refuse la connexion").arg(nomProxy);
    case TCauseReseau::ProxyInjoignable:
        return QStringLiteral("le proxy « %1 » est introuvable ou ne répond pas").arg(nomProxy);
    case TCauseReseau::ProxyIdentification:
        return QStringLiteral("le proxy « %1 » refuse le nom d'utilisateur ou le mot de passe").arg(nomProxy);
    case TCauseReseau::Identification:
        return QStringLiteral("le site « %1 » demande une identification (erreur HTTP 401)").arg(hote(r));
    case TCauseReseau::Interrompue:
        return QStringLiteral("la connexion a été interrompue par le serveur « %1 »").arg(hote(r));
    case TCauseReseau::ReseauPerdu:
        return QStringLiteral("la connexion réseau a été perdue");
    case TCauseReseau::Autre:
        break;
    }
    if (statut > 0)
        return QStringLiteral("le site répond par l'erreur HTTP %1").arg(statut);
    return QStringLiteral("la connexion avec le serveur « %1 » a échoué").arg(hote(r));
}
