/*
 * Joins a data-file name to its folder only when the name is relative and stays inside it,
 * building the path by plain string concatenation without touching the disk.
 */
#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"

#include <QDir>
#include <QStringList>

bool CheminDansDossier(const QString &dossier, const QString &nom, QString &chemin)
{
    chemin.clear();
    QString relatif = nom;
    // Backslashes become '/' first, so a name such as "..\x" or "\x" is caught by the checks
    // below.
    relatif.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relatif.isEmpty() || relatif.startsWith(QLatin1Char('/')) || relatif.contains(QLatin1Char(':')))
        return false;
    const QStringList parties = relatif.split(QLatin1Char('/'));
    for (const QString &partie : parties)
        if (partie == QLatin1String(".."))
            return false;
    if (relatif.endsWith(QLatin1Char('/')))
        return false;
    QString base = dossier;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    chemin = base + relatif;
    return true;
}
