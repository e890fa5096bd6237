/*
 * Hands paths and addresses to the desktop's default opener, refusing local paths that do not
 * exist.
 */
#include "Platform/Core/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Platform {

bool ouvrirDansShell(const QString &cheminOuAdresse)
{
    if (cheminOuAdresse.isEmpty())
        return false;
    // Turns a bare path into a file URL and an address into a web URL.
    const QUrl url = QUrl::fromUserInput(cheminOuAdresse);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool ouvrirDansEditeurTexte(const QString &chemin)
{
    return ouvrirDansShell(chemin);
}

} // namespace Platform
