/*
 * Builds the program's and the user's folder paths from Qt's standard locations, each ending in
 * '/' unless empty, and derives a proposed save path from the folder the program registered at
 * start-up and a cleaned document title.
 */
#include "Platform/Core/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace Platform {
namespace {
QString withSlash(const QString &path)
{
    // An empty path stays empty so callers can still tell that the system gave no folder.
    if (path.isEmpty())
        return path;
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

std::function<QString()> &dossierEnregistrementProgramme()
{
    static std::function<QString()> dossier;
    return dossier;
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

void definirDossierEnregistrement(std::function<QString()> dossier)
{
    dossierEnregistrementProgramme() = std::move(dossier);
}

QString dossierEnregistrement()
{
    // The function is called anew on each request, so the folder follows the current study; a name
    // that is empty or not an existing folder falls back to documents.
    if (const auto &programme = dossierEnregistrementProgramme()) {
        const QString dossier = programme();
        if (!dossier.isEmpty() && QFileInfo(dossier).isDir())
            return withSlash(QDir::cleanPath(dossier));
    }
    return dossierDocuments();
}

QString nomFichierDepuisTitre(const QString &titre)
{
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    QString nom = titre;
    for (QChar &c : nom)
        if (interdits.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    // Example: "  14/03/2026 rapport. " becomes "14-03-2026 rapport": the slashes turn to '-',
    // then the leading blanks and the trailing blank and dot are cut.
    while (!nom.isEmpty() && (nom.front().isSpace() || nom.front() == QLatin1Char('.')))
        nom.remove(0, 1);
    while (!nom.isEmpty() && (nom.back().isSpace() || nom.back() == QLatin1Char('.')))
        nom.chop(1);
    return nom.isEmpty() ? QStringLiteral("document") : nom;
}

QString cheminEnregistrementPropose(const QString &titre, const QString &extension)
{
    return dossierEnregistrement() + nomFichierDepuisTitre(titre) + extension;
}

} // namespace Platform
