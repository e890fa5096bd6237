#include "Platform/Core/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Platform {
namespace {
QString withSlash(const QString &path)
{
    if (path.isEmpty())
        return path;
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}
} // namespace

QString dossierExecutable()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    return withSlash(dir);
}

QString dossierDocuments()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString dossierDonneesApplication()
{
    // The generic data folder (~/.local/share) plays the part of the roaming
    // application-data folder: the program adds its own sub-folder.
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace Platform
