/*
 * Finds a family discount's position by identifier, scanning in order and comparing with
 * localeAwareCompare.
 */
#include "CloudServices/Engine/Ws/RemisesClientWs.h"

int TRemisesKelvo_WsCloud::getIndexListeFromIdRemise(const QString &pIdRemise) const
{
    for (std::size_t i = 0; i < listeRemisesParFamilles.size(); ++i)
        if (QString::localeAwareCompare(listeRemisesParFamilles[i]->fIdRemises, pIdRemise) == 0)
            return static_cast<int>(i);
    return -1;
}
