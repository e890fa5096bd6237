/*
 * Finds why a file operation failed by looking at the path afterwards (what exists, its type,
 * permissions and mount) and, for writes that nothing else explains, by trying to create a file in
 * the folder; messageEchecFichier turns that cause into a French sentence. TFichierOrdinaireLu
 * opens with open() and checks with fstat() on the same descriptor, so the type check and the
 * reads concern the same file, and takes its causes from errno. litFichierOrdinaire builds on it
 * to read a whole file under a size limit, growing its buffer only when the file outgrows its
 * reported size.
 */
#include "Platform/Core/ErreursFichier.h"

#include "Platform/Core/GrandesPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

QString Guillemets(const QString &texte) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(texte)); }

QString DossierDe(const QString &chemin) { return QFileInfo(chemin).absolutePath(); }

// The nearest part of the path that exists, when it is a file rather than a
// folder: the file that bars the way to a folder below it. Empty otherwise.
QString FichierSurLeChemin(const QString &chemin)
{
    QFileInfo partie(DossierDe(chemin));
    // Climbs from the file's folder towards the root until something exists; the last test stops
    // at a part that is its own parent. Example: for /home/u/notes.txt/a/b.txt where notes.txt is
    // a file, /home/u/notes.txt/a is missing, its parent exists and is no folder, so notes.txt is
    // returned.
    while (!partie.exists() && !partie.isRoot() && partie.absoluteFilePath() != partie.absolutePath())
        partie = QFileInfo(partie.absolutePath());
    return partie.exists() && !partie.isDir() ? partie.absoluteFilePath() : QString();
}

CauseEchecFichier CauseDossierManquant(const QString &chemin)
{
    return FichierSurLeChemin(chemin).isEmpty() ? CauseEchecFichier::DossierAbsent
                                                : CauseEchecFichier::CheminBarreParUnFichier;
}

// The cause of a failed open(), from its errno.
CauseEchecFichier CauseErrno(int numero, const QString &chemin)
{
    switch (numero) {
    // A missing entry is the file itself when its folder exists; otherwise FichierSurLeChemin
    // tells a missing folder from a file blocking the path.
    case ENOENT: return QFileInfo(DossierDe(chemin)).isDir() ? CauseEchecFichier::Absent : CauseDossierManquant(chemin);
    case ENOTDIR: return CauseDossierManquant(chemin);
    case EISDIR: return CauseEchecFichier::EstUnDossier;
    case EACCES:
    case EPERM: return CauseEchecFichier::AccesRefuse;
    case EROFS: return CauseEchecFichier::DisqueLectureSeule;
    case ENOSPC: return CauseEchecFichier::DisquePlein;
    case EDQUOT: return CauseEchecFichier::DisquePlein;
    default: return CauseEchecFichier::Autre;
    }
}

// Why the folder takes no new file, found by creating (then removing) an
// empty file in it: what the file system says about the folder itself, where
// its permissions alone would mislead (the administrator, a system folder
// such as /proc or /sys, a disk mounted read-only). Aucune when it can.
CauseEchecFichier CauseCreationDansDossier(const QString &dossier)
{
    // The process id in the name keeps two running processes from probing with the same name;
    // O_EXCL makes the open either create the file or fail, never reuse one.
    const QByteArray essai = QFile::encodeName(QDir(dossier).filePath(
        QStringLiteral(".tromalyxe-essai-%1").arg(static_cast<qlonglong>(::getpid()))));
    const int fd = ::open(essai.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(essai.constData());
        return CauseEchecFichier::Aucune;
    }
    switch (errno) {
    // A file already bearing the probe's name shows the folder did take a file, so no cause is
    // found.
    case EEXIST: return CauseEchecFichier::Aucune;
    // The folder is there: a missing entry means it takes no file of its own.
    case ENOENT:
    case EACCES:
    case EPERM: return CauseEchecFichier::AccesRefuse;
    case EROFS: return CauseEchecFichier::DisqueLectureSeule;
    case ENOSPC:
    case EDQUOT: return CauseEchecFichier::DisquePlein;
    default: return CauseEchecFichier::Autre;
    }
}

} // namespace

CauseEchecFichier causeEchecFichier(const QString &chemin, OperationFichier operation, QFileDevice::FileError erreur)
{
    const QFileInfo fichier(chemin);
    const QFileInfo dossier(DossierDe(chemin));
    // Reads look at the file alone, in order: existence and its folder, folder in place of file,
    // non-regular type, permission; a file that passes all gets Autre.
    if (operation == OperationFichier::Lecture) {
        if (!fichier.exists())
            return dossier.isDir() ? CauseEchecFichier::Absent : CauseDossierManquant(chemin);
        if (fichier.isDir())
            return CauseEchecFichier::EstUnDossier;
        if (!fichier.isFile())
            return CauseEchecFichier::PasUnFichierOrdinaire;
        if (!fichier.isReadable())
            return CauseEchecFichier::AccesRefuse;
        return CauseEchecFichier::Autre;
    }
    // Qt reports a write that found no room as a resource error.
    if (erreur == QFileDevice::ResourceError)
        return CauseEchecFichier::DisquePlein;
    if (fichier.isDir())
        return CauseEchecFichier::EstUnDossier;
    if (!dossier.isDir())
        return CauseDossierManquant(chemin);
    if (fichier.exists() && !fichier.isFile())
        return CauseEchecFichier::PasUnFichierOrdinaire;
    // The mount is checked before the file's own permission bits, so a file on a read-only disk is
    // blamed on the disk, whatever its own bits say.
    if (QStorageInfo(dossier.absoluteFilePath()).isReadOnly())
        return CauseEchecFichier::DisqueLectureSeule;
    if (fichier.exists() && !fichier.isWritable())
        return CauseEchecFichier::LectureSeule;
    if (!dossier.isWritable())
        return CauseEchecFichier::AccesRefuse;
    // Only when every visible check passes is the folder probed by a real creation; a probe that
    // succeeds leaves Autre, since the folder does take files.
    const CauseEchecFichier creation = CauseCreationDansDossier(dossier.absoluteFilePath());
    return creation != CauseEchecFichier::Aucune ? creation : CauseEchecFichier::Autre;
}

QString messageEchecFichier(const QString &chemin, OperationFichier operation, CauseEchecFichier cause)
{
    const bool lecture = operation == OperationFichier::Lecture;
    // A missing file on read gets its own short sentence; on write, Absent falls into the general
    // sentence with its reason.
    if (cause == CauseEchecFichier::Absent && lecture)
        return QStringLiteral("Le fichier %1 n'existe pas.").arg(Guillemets(chemin));
    QString raison;
    switch (cause) {
    case CauseEchecFichier::Aucune:
    case CauseEchecFichier::Autre:
        raison = lecture ? QStringLiteral("le système n'a pas pu le lire") : QStringLiteral("le système n'a pas pu l'écrire");
        break;
    case CauseEchecFichier::Absent: raison = QStringLiteral("il n'existe pas"); break;
    case CauseEchecFichier::DossierAbsent:
        raison = QStringLiteral("le dossier %1 n'existe pas").arg(Guillemets(DossierDe(chemin)));
        break;
    case CauseEchecFichier::CheminBarreParUnFichier:
        raison = QStringLiteral("%1 est un fichier, pas un dossier").arg(Guillemets(FichierSurLeChemin(chemin)));
        break;
    case CauseEchecFichier::EstUnDossier: raison = QStringLiteral("c'est un dossier, pas un fichier"); break;
    case CauseEchecFichier::PasUnFichierOrdinaire:
        raison = QStringLiteral("ce n'est pas un fichier ordinaire (périphérique, tube ou prise réseau)");
        break;
    case CauseEchecFichier::AccesRefuse:
        raison = lecture ? QStringLiteral("vous n'avez pas le droit de le lire")
                         : QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier %1").arg(Guillemets(DossierDe(chemin)));
        break;
    case CauseEchecFichier::LectureSeule: raison = QStringLiteral("il est en lecture seule"); break;
    case CauseEchecFichier::DisquePlein: raison = QStringLiteral("le disque est plein"); break;
    case CauseEchecFichier::DisqueLectureSeule: raison = QStringLiteral("le disque est en lecture seule"); break;
    case CauseEchecFichier::TropVolumineux: raison = QStringLiteral("il est trop volumineux"); break;
    }
    return lecture ? QStringLiteral("Le fichier %1 ne peut pas être lu : %2.").arg(Guillemets(chemin), raison)
                   : QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2.").arg(Guillemets(chemin), raison);
}

QString messageEchecFichier(const QString &chemin, OperationFichier operation, QFileDevice::FileError erreur)
{
    return messageEchecFichier(chemin, operation, causeEchecFichier(chemin, operation, erreur));
}

TFichierOrdinaireLu::TFichierOrdinaireLu(const QString &chemin)
{
    // Not blocking: opening a pipe would otherwise wait for a writer.
    m_fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0) {
        m_cause = CauseErrno(errno, chemin);
        return;
    }
    struct stat etat {};
    // fstat on the open descriptor checks the very file that was opened, not whatever the path
    // names later; on failure the descriptor stays open for the destructor to close.
    if (::fstat(m_fd, &etat) != 0)
        m_cause = CauseErrno(errno, chemin);
    else if (S_ISDIR(etat.st_mode))
        m_cause = CauseEchecFichier::EstUnDossier;
    else if (!S_ISREG(etat.st_mode))
        m_cause = CauseEchecFichier::PasUnFichierOrdinaire;
    else
        m_taille = std::max<qint64>(etat.st_size, 0);
}

TFichierOrdinaireLu::~TFichierOrdinaireLu()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 TFichierOrdinaireLu::lit(char *destination, qint64 capacite)
{
    if (m_cause != CauseEchecFichier::Aucune)
        return -1;
    qint64 lus = 0;
    // Loops because read() may return fewer bytes than asked; EINTR retries and 0 ends the file,
    // so a result below capacite means the end was reached.
    while (lus < capacite) {
        const ssize_t n = ::read(m_fd, destination + lus, static_cast<std::size_t>(capacite - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        lus += n;
    }
    return lus;
}

CauseEchecFichier litFichierOrdinaire(const QString &chemin, qint64 tailleMaximale, QByteArray &octets)
{
    octets.clear();
    TFichierOrdinaireLu fichier(chemin);
    if (fichier.cause() != CauseEchecFichier::Aucune)
        return fichier.cause();

    // One byte more than the size announced shows a file that grew meanwhile.
    qint64 capacite = std::min(fichier.taille(), tailleMaximale) + 1;
    // Example: a reported size of 1000 under a limit of 10^6 gives a capacity of 1001; reading
    // 1000 bytes leaves lus below it and the loop ends at once.
    QByteArray tampon(static_cast<qsizetype>(capacite), Qt::Uninitialized);
    conseilleGrandesPages(tampon.data(), static_cast<std::size_t>(tampon.size()));
    qint64 lus = 0;
    for (;;) {
        const qint64 n = fichier.lit(tampon.data() + lus, capacite - lus);
        if (n < 0)
            return CauseEchecFichier::Autre;
        lus += n;
        if (lus < capacite)
            break; // the end of the file
        // A full buffer means the file may hold more. Example: limit 100, reported size 500,
        // capacity 101: 101 bytes fill it and 101 > 100 gives TropVolumineux. With size 1000 grown
        // to 1500 under a limit of 10^6, capacity doubles to 2002 and the next read stops at 1500.
        if (capacite > tailleMaximale)
            return CauseEchecFichier::TropVolumineux;
        capacite = std::min(2 * capacite, tailleMaximale + 1);
        tampon.resize(static_cast<qsizetype>(capacite));
    }
    // The buffer is cut to the bytes actually read, dropping the spare byte.
    tampon.truncate(static_cast<qsizetype>(lus));
    octets = std::move(tampon);
    return CauseEchecFichier::Aucune;
}

} // namespace Platform
