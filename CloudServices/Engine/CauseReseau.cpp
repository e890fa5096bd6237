/*
 * Maps a Qt network error to a TCauseReseau, and for a finished reply first works out whether the
 * request went through a proxy. The reply overload takes its manager's proxy, or the
 * application-wide one when that proxy defers to it. It then passes the error and that proxy flag
 * to the switch, where the flag decides only the unknown-error case.
 */
#include "CloudServices/Engine/CauseReseau.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

TCauseReseau CauseEchecReseau(QNetworkReply::NetworkError erreur, bool parProxy)
{
    switch (erreur) {
    case QNetworkReply::NoError:
        return TCauseReseau::Aucune;
    case QNetworkReply::ConnectionRefusedError:
        return TCauseReseau::Refus;
    case QNetworkReply::HostNotFoundError:
        return TCauseReseau::HoteInconnu;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // a transfer time-out ends so
        return TCauseReseau::Delai;
    case QNetworkReply::SslHandshakeFailedError:
        return TCauseReseau::Securite;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return TCauseReseau::ProxyRefus;
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return TCauseReseau::ProxyInjoignable;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return TCauseReseau::ProxyIdentification;
    case QNetworkReply::AuthenticationRequiredError:
        return TCauseReseau::Identification;
    case QNetworkReply::RemoteHostClosedError:
        return TCauseReseau::Interrompue;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return TCauseReseau::ReseauPerdu;
    case QNetworkReply::UnknownNetworkError:
        // Example: an UnknownNetworkError through an HTTP or SOCKS5 proxy gives ProxyRefus, and
        // without one it gives Autre.
        return parProxy ? TCauseReseau::ProxyRefus : TCauseReseau::Autre;
    default:
        return TCauseReseau::Autre;
    }
}

TCauseReseau CauseEchecReseau(const QNetworkReply &reponse)
{
    // With no manager, the default-constructed proxy has type DefaultProxy, so the application
    // proxy below also decides that case.
    QNetworkProxy proxy = reponse.manager() ? reponse.manager()->proxy() : QNetworkProxy();
    if (proxy.type() == QNetworkProxy::DefaultProxy)
        proxy = QNetworkProxy::applicationProxy();
    // Only HTTP and SOCKS5 proxies count, so NoProxy or any other proxy type gives false.
    const bool parProxy = proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy;
    return CauseEchecReseau(reponse.error(), parProxy);
}
