/*
 * Turns a document name, or a web address taken from a list, into something that may be opened or
 * into a French refusal. A file name goes through three checks in order: first its text, then the
 * file's existence, then its real path once links are resolved. The first check that fails decides
 * the message, and the refusal of the first and last checks is worded the same.
 */
#include "CloudServices/Engine/Documentation/CheminsDocuments.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The trailing '/' stops "/a/Docs" from accepting "/a/DocsX/y". The length test refuses the folder
// itself, so "/a/Docs/" does not count as inside.
bool dedans(const QString &dossier, const QString &chemin)
{
    const QString d = dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
    return chemin.startsWith(d) && chemin.size() > d.size();
}
} // namespace

TCibleDocument FichierDocumentation(const QString &dossierDocuments, const QString &relatif)
{
    TCibleDocument c;
    QString nom = relatif.trimmed();
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString dossier = QDir::cleanPath(QDir(dossierDocuments).absolutePath());
    // cleanPath folds "..", so "sub/../../x" becomes a path beside the folder and fails the
    // containment test below.
    const QString chemin = QDir::cleanPath(dossier + QLatin1Char('/') + nom);
    // Tests the cheap text rules first. An empty name, a rooted name or any name containing ':' is
    // refused before the disk is touched.
    if (nom.isEmpty() || QDir::isAbsolutePath(nom) || nom.contains(QLatin1Char(':')) || !dedans(dossier, chemin)) {
        c.erreur = QStringLiteral("Le document « %1 » n'est pas dans le dossier des documentations : il n'est pas "
                                  "ouvert.")
                       .arg(relatif);
        return c;
    }
    const QFileInfo info(chemin);
    if (!info.isFile()) {
        c.erreur = QStringLiteral("Le document « %1 » est introuvable dans le dossier « %2 ».")
                       .arg(nom, QDir::toNativeSeparators(dossier));
        return c;
    }
    // A link inside the folder must not lead out of it.
    const QString reel = info.canonicalFilePath();
    // Both paths are resolved, the folder's too, so a documents folder reached through a link
    // still matches. canonicalFilePath is empty for a path that does not exist, which also refuses
    // the file here.
    const QString dossierReel = QFileInfo(dossier).canonicalFilePath();
    if (reel.isEmpty() || !dedans(dossierReel, reel)) {
        c.erreur = QStringLiteral("Le document « %1 » n'est pas dans le dossier des documentations : il n'est pas "
                                  "ouvert.")
                       .arg(relatif);
        return c;
    }
    c.chemin = chemin;
    return c;
}

TCibleDocument AdresseDocumentation(const QString &texte)
{
    TCibleDocument c;
    const QUrl url(texte.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || url.host().isEmpty()) {
        c.erreur = QStringLiteral("L'adresse « %1 » n'est pas une adresse web (http ou https) : elle n'est pas ouverte.")
                       .arg(texte);
        return c;
    }
    c.adresse = url;
    return c;
}
