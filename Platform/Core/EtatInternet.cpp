/*
 * Asks the system's network backend, loading the default one on first use, whether the computer is
 * offline; an unknown state counts as connected.
 */
#include "Platform/Core/EtatInternet.h"

#include <QNetworkInformation>

namespace Platform {

bool estConnecteInternet()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation *info = QNetworkInformation::instance();
    // No backend could be loaded, so nothing says the computer is offline.
    if (!info)
        return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace Platform
