#pragma once
// What stopped a network request, as the user can act on it: the server
// refuses or cannot be found, it does not answer in time, the secure
// connection fails, the proxy refuses, cannot be reached or refuses its
// credentials, the server refuses the credentials. Both HTTP roads (updates,
// quote server) word their messages from it.
#include <QNetworkReply>

enum class TCauseReseau {
    Aucune,
    Refus,               // the server refuses the connection
    HoteInconnu,         // its name cannot be resolved
    Delai,               // no answer in time
    Securite,            // TLS: certificate not trusted, handshake failed
    ProxyRefus,          // the proxy refuses or closes the connection
    ProxyInjoignable,    // the proxy cannot be found or does not answer
    ProxyIdentification, // the proxy refuses its user name or password
    Identification,      // the server refuses the user name or password
    Interrompue,         // the server closed the connection midway
    ReseauPerdu,         // the computer's network went away
    Autre,
};

// parProxy: the request went through a proxy. The network layer reports some
// proxy failures (a tunnel to a closed proxy port) only as an unknown error;
// through a proxy, that error is the proxy's refusal.
TCauseReseau CauseEchecReseau(QNetworkReply::NetworkError erreur, bool parProxy);
// The cause of a finished reply, the proxy of its manager considered.
TCauseReseau CauseEchecReseau(const QNetworkReply &reponse);
