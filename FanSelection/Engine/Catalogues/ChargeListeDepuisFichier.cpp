/*
 * Reads a whole file at once and splits it into lines through the shared decoder.
 */
#include "FanSelection/Engine/Catalogues/ChargeListeDepuisFichier.h"

#include "Platform/Core/ErreursFichier.h"
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QFile>

std::optional<QStringList> ChargeListeDepuisFichier(const QString &nomFichier, QString *erreur)
{
    QFile f(nomFichier);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = Platform::messageEchecFichier(nomFichier, Platform::OperationFichier::Lecture, f.error());
        return std::nullopt;
    }
    const QByteArray octets = f.readAll();
    // An empty file gives nothing, as an unopenable one does, but leaves erreur untouched.
    if (octets.isEmpty())
        return std::nullopt;
    return DecoupeLignes(DecodeTexteFichier(octets));
}
