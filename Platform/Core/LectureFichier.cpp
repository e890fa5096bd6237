/*
 * Reads a whole regular file through one POSIX descriptor. Each failure becomes an EchecLecture,
 * through echecDepuisErrno for errno values, together with a French message. The buffer is sized
 * from fstat, filled, then extended through a 16 KB stack buffer while the file still yields
 * bytes, and finally cut to what was really read.
 */
#include "Platform/Core/LectureFichier.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

QString messageEchec(EchecLecture echec, int numero)
{
    switch (echec) {
    case EchecLecture::Aucun:
        return QString();
    case EchecLecture::Absent:
        return QStringLiteral("fichier introuvable");
    case EchecLecture::Dossier:
        return QStringLiteral("un dossier porte ce nom");
    case EchecLecture::PasUnFichier:
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    case EchecLecture::AccesRefuse:
        return QStringLiteral("accès refusé");
    case EchecLecture::Occupe:
        return QStringLiteral("fichier occupé par un autre programme");
    case EchecLecture::Autre:
        break;
    }
    // Autre, and any value outside the enumeration, ends here with the system code in the text.
    return QStringLiteral("erreur de lecture (code système %1)").arg(numero);
}

// Builds a failed result whose octets stay empty.
ResultatLecture echoue(EchecLecture echec, int numero)
{
    ResultatLecture r;
    r.echec = echec;
    r.message = messageEchec(echec, numero);
    return r;
}

} // namespace

EchecLecture echecDepuisErrno(int numero)
{
    switch (numero) {
    case 0:
        return EchecLecture::Aucun;
    case ENOENT:
    case ENOTDIR:
        return EchecLecture::Absent;
    case EISDIR:
        return EchecLecture::Dossier;
    case EACCES:
    case EPERM:
        return EchecLecture::AccesRefuse;
    // EAGAIN, the lock and descriptor limits and EINTR can clear on their own, so they count as
    // Occupe, the only kind echecPassager reports as worth a retry.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EBUSY:
    case ETXTBSY:
    case EINTR:
    case EMFILE:
    case ENFILE:
    case ENOLCK:
        return EchecLecture::Occupe;
    default:
        return EchecLecture::Autre;
    }
}

bool echecPassager(EchecLecture echec) { return echec == EchecLecture::Occupe; }

ResultatLecture lireFichierEntier(const QString &chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    // Non-blocking: opening a named pipe must not wait for a writer.
    const int fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int numero = errno;
        return echoue(echecDepuisErrno(numero), numero);
    }
    struct stat etat{};
    if (::fstat(fd, &etat) != 0) {
        const int numero = errno;
        ::close(fd);
        return echoue(echecDepuisErrno(numero), numero);
    }
    // Checked on the open descriptor rather than on the path, so the file cannot be swapped
    // between the check and the reads.
    if (!S_ISREG(etat.st_mode)) {
        ::close(fd);
        // Zero is only used for the message; these two kinds have fixed texts.
        return echoue(S_ISDIR(etat.st_mode) ? EchecLecture::Dossier : EchecLecture::PasUnFichier, 0);
    }
    ResultatLecture r;
    // The size known at the open in one block, then whatever the file grew
    // by meanwhile.
    const qsizetype taille = static_cast<qsizetype>(etat.st_size);
    r.octets.resize(taille);
    qsizetype lus = 0;
    char suite[16384];
    for (bool fin = false; !fin;) {
        // While bytes are missing from the size seen at the open, reads go straight into the
        // result. After that, they go into suite and are appended.
        const bool bloc = lus < taille;
        char *cible = bloc ? r.octets.data() + lus : suite;
        const size_t place = bloc ? static_cast<size_t>(taille - lus) : sizeof suite;
        const ssize_t n = ::read(fd, cible, place);
        if (n < 0) {
            const int numero = errno;
            // An interrupted read is retried rather than reported as Occupe.
            if (numero == EINTR)
                continue;
            ::close(fd);
            return echoue(echecDepuisErrno(numero), numero);
        }
        if (n == 0) {
            // Also shrinks the result when the file got shorter: a file of 100 bytes at the open
            // that stops after 60 keeps 60.
            r.octets.truncate(lus);
            fin = true;
        } else if (bloc) {
            lus += n;
        } else {
            r.octets.append(suite, n);
            // Once the file has grown, lus follows the buffer's size, so lus stays at or above
            // taille and reads keep going through suite.
            lus = r.octets.size();
        }
    }
    ::close(fd);
    return r;
}

} // namespace Platform
