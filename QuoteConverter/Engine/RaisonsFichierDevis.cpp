/*
 * Finds a French cause for a failed read or write of a quote file by probing the file system. For
 * a read it checks existence, kind and readability. For a write it checks that the folder exists,
 * that no folder holds the name, and that a trial file can really be created. NomCite formats the
 * paths that these messages quote.
 */
#include "QuoteConverter/Engine/RaisonsFichierDevis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What the file system answers when a new file is made in the folder (and
// removed at once): the folder's permissions alone mislead for the
// administrator and for system folders that take no file.
QString RaisonCreation(const QString &pDossier)
{
    const QByteArray essai = QFile::encodeName(
        QDir(pDossier).filePath(QStringLiteral(".wespardin-essai-%1").arg(static_cast<qlonglong>(::getpid()))));
    // O_EXCL makes the call fail rather than open an existing file, and the process id in the name
    // keeps two running converters from using the same trial name.
    const int fd = ::open(essai.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(essai.constData());
        return QString();
    }
    // errno is read straight after the failed open. Any errno not listed gives an empty text,
    // which RaisonEcritureDevis replaces with its general cause.
    switch (errno) {
    case ENOENT:
    case EACCES:
    case EPERM: return QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier %1").arg(NomCite(pDossier));
    case EROFS: return QStringLiteral("le disque du dossier %1 est en lecture seule").arg(NomCite(pDossier));
    case ENOSPC:
    case EDQUOT: return QStringLiteral("le disque est plein");
    default: return QString();
    }
}

} // namespace

QString NomCite(const QString &pChemin) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(pChemin)); }

QString RaisonLectureDevis(const QString &pFichier)
{
    const QFileInfo fichier(pFichier);
    if (!fichier.exists())
        return QStringLiteral("il n'existe pas");
    if (fichier.isDir())
        return QStringLiteral("c'est un dossier, pas un fichier");
    if (!fichier.isReadable())
        return QStringLiteral("vous n'avez pas le droit de le lire");
    // The file exists, is not a folder and is readable, yet could not be read, so only the general
    // cause remains.
    return QStringLiteral("le système n'a pas pu le lire");
}

QString RaisonEcritureDevis(const QString &pFichier)
{
    const QFileInfo fichier(pFichier);
    const QString dossier = fichier.absolutePath();
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("le dossier %1 n'existe pas").arg(NomCite(dossier));
    if (fichier.isDir())
        return QStringLiteral("un dossier porte déjà ce nom");
    const QString creation = RaisonCreation(dossier);
    // A successful trial creation shows that the folder takes new files, so the failure is
    // reported with the general cause.
    return creation.isEmpty() ? QStringLiteral("le système n'a pas pu l'écrire") : creation;
}
