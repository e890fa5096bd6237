#include "FanSelection/Engine/Catalogues/ChargeListeDepuisFichier.h"

#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QFile>

std::optional<QStringList> ChargeListeDepuisFichier(const QString &nomFichier, QString *erreur)
{
    QFile f(nomFichier);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'ouvrir le fichier « %1 ».").arg(nomFichier);
        return std::nullopt;
    }
    const QByteArray octets = f.readAll();
    if (octets.isEmpty())
        return std::nullopt;
    return DecoupeLignes(DecodeTexteFichier(octets));
}
