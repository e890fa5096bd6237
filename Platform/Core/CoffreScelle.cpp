/*
 * Keeps named secrets sealed under one key per user, in a raw key file and a JSON values file
 * inside one folder. ecrire reads the values, reads or creates the key, seals the value under a
 * key derived from the service and name, and rewrites the whole values file. lire finds the entry
 * and opens it, and effacer removes it. Each public call holds the object's mutex, and ecrire and
 * effacer also take a lock file in the folder so other stores do not interleave their changes.
 * Outcomes come back as ResultatSecret: Indisponible, Absent, Erreur or Ok.
 */
#include "Platform/Core/CoffreScelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QtGlobal>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// The secretbox key size serves for the user key, for each derived key, and as the exact size a
// key file must have.
constexpr qsizetype kTailleCle = crypto_secretbox_KEYBYTES;

bool sodiumPret()
{
    // The static is initialised once, on first use; a failed sodium_init is remembered, and every
    // later call then reports the store unavailable.
    static const bool pret = sodium_init() >= 0;
    return pret;
}

// A key in memory, wiped when it goes.
struct Cle {
    unsigned char octets[kTailleCle];
    Cle() = default;
    // Copies are deleted so that key bytes live in one object only, which the destructor wipes.
    Cle(const Cle &) = delete;
    Cle &operator=(const Cle &) = delete;
    ~Cle() { sodium_memzero(octets, sizeof octets); }
};

// Runs read() or write() until the whole buffer has gone through.
template <class Appel>
bool transfertComplet(unsigned char *octets, size_t taille, Appel appel)
{
    while (taille > 0) {
        const ssize_t n = appel(octets, taille);
        // An interrupted call is retried; any other error, or zero bytes (end of file on a read),
        // fails the whole transfer.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        octets += n;
        taille -= static_cast<size_t>(n);
    }
    return true;
}

bool ecritTout(int fd, unsigned char *octets, size_t taille)
{
    return transfertComplet(octets, taille, [fd](unsigned char *p, size_t t) { return ::write(fd, p, t); });
}

bool litTout(int fd, unsigned char *octets, size_t taille)
{
    return transfertComplet(octets, taille, [fd](unsigned char *p, size_t t) { return ::read(fd, p, t); });
}

// Reads the key file: Absent when there is none, Erreur when it is not a
// key of this user's. A key file that others may read is closed to them.
ResultatSecret litCle(const QString &chemin, Cle &cle)
{
    const QByteArray nom = QFile::encodeName(chemin);
    // O_NOFOLLOW makes the open fail when the final name is a symbolic link, so the key is never
    // read through one.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as Absent, which lets ecrire create a key; any other failure
        // is Erreur, so an existing but unreadable key is never replaced.
        if (errno == ENOENT)
            return ResultatSecret::Absent;
        qWarning("Coffre de secrets : fichier de clé illisible (%s)", nom.constData());
        return ResultatSecret::Erreur;
    }
    struct stat etat {};
    ResultatSecret resultat = ResultatSecret::Ok;
    // fstat on the open descriptor checks the very file that is then read: a regular file, owned
    // by the effective user, of exactly the key size.
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid()
        || etat.st_size != kTailleCle) {
        qWarning("Coffre de secrets : le fichier de clé n'est pas une clé de cet utilisateur (%s)", nom.constData());
        resultat = ResultatSecret::Erreur;
    } else {
        // Group or other permission bits are removed in place and the key is still read.
        if ((etat.st_mode & 077) != 0) {
            qWarning("Coffre de secrets : droits du fichier de clé réduits à son propriétaire (%s)", nom.constData());
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        }
        if (!litTout(fd, cle.octets, sizeof cle.octets))
            resultat = ResultatSecret::Erreur;
    }
    ::close(fd);
    return resultat;
}

// Creates the key file in one step: a private temporary file holding the
// new key is linked under the final name, which fails when another process
// got there first; its key is then taken.
ResultatSecret creeCle(const QString &dossier, const QString &chemin, Cle &cle)
{
    // The new key is drawn first; when another process wins the race below, litCle overwrites it
    // with theirs.
    randombytes_buf(cle.octets, sizeof cle.octets);
    QByteArray modele = QFile::encodeName(dossier + QStringLiteral("/.Secrets.cle.XXXXXX"));
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);   // mode 0600
    if (fd < 0) {
        qWarning("Coffre de secrets : impossible de créer la clé dans %s", QFile::encodeName(dossier).constData());
        return ResultatSecret::Indisponible;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // fsync comes before the link, so the key is on disk before the final name can show it.
    const bool ecrit = ecritTout(fd, cle.octets, sizeof cle.octets) && ::fsync(fd) == 0;
    ::close(fd);
    const QByteArray nom = QFile::encodeName(chemin);
    if (!ecrit) {
        ::unlink(modele.constData());
        return ResultatSecret::Erreur;
    }
    const int lien = ::link(modele.constData(), nom.constData());
    // errno is saved because the unlink that follows may change it.
    const int erreurLien = errno;
    ::unlink(modele.constData());
    if (lien == 0)
        return ResultatSecret::Ok;
    // Another process created the key first: its key is read so that both seal with the same one.
    if (erreurLien == EEXIST)
        return litCle(chemin, cle);
    // A file system without hard links: create the final name exclusively.
    const int fdFinal = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fdFinal < 0)
        return errno == EEXIST ? litCle(chemin, cle) : ResultatSecret::Erreur;
    const bool ok = ecritTout(fdFinal, cle.octets, sizeof cle.octets) && ::fsync(fdFinal) == 0;
    ::close(fdFinal);
    return ok ? ResultatSecret::Ok : ResultatSecret::Erreur;
}

// The key of one secret: the user's key hashed with the secret's name, so
// that a sealed value only opens under the name it was sealed for.
void cleDuSecret(const Cle &cle, const QString &service, const QString &nom, Cle &sousCle)
{
    // The zero bytes separate the parts, so service "ab" with name "c" and service "a" with name
    // "bc" hash different inputs.
    const QByteArray nomComplet = QByteArrayLiteral("Tromalyxe secret") + '\0' + service.toUtf8() + '\0' + nom.toUtf8();
    // A keyed BLAKE2b hash of the label and names, of key length, gives each secret its own key.
    crypto_generichash(sousCle.octets, sizeof sousCle.octets, reinterpret_cast<const unsigned char *>(nomComplet.constData()),
                       static_cast<unsigned long long>(nomComplet.size()), cle.octets, sizeof cle.octets);
}

QByteArray scelle(const Cle &cle, const QString &service, const QString &nom, const QByteArray &valeur)
{
    Cle sousCle;
    cleDuSecret(cle, service, nom, sousCle);
    // Layout: nonce, then MAC, then the ciphertext, as long as the value; an empty value gives 24
    // + 16 = 40 bytes.
    QByteArray sortie(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + valeur.size(), Qt::Uninitialized);
    auto *octets = reinterpret_cast<unsigned char *>(sortie.data());
    // A fresh random nonce for each seal, so sealing the same value twice gives different bytes.
    randombytes_buf(octets, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(octets + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(valeur.constData()),
                          static_cast<unsigned long long>(valeur.size()), octets, sousCle.octets);
    return sortie;
}

bool ouvre(const Cle &cle, const QString &service, const QString &nom, const QByteArray &scelle, QByteArray &valeur)
{
    const qsizetype entete = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Anything shorter than nonce plus MAC cannot be a sealed value.
    if (scelle.size() < entete)
        return false;
    Cle sousCle;
    cleDuSecret(cle, service, nom, sousCle);
    QByteArray clair(scelle.size() - entete, Qt::Uninitialized);
    const auto *octets = reinterpret_cast<const unsigned char *>(scelle.constData());
    // The length excludes only the nonce, so it covers the MAC and ciphertext; opening fails on a
    // wrong key, a different service or name, or altered bytes.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(clair.data()), octets + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(scelle.size() - crypto_secretbox_NONCEBYTES), octets,
                                   sousCle.octets)
        != 0)
        return false;
    valeur = clair;
    sodium_memzero(clair.data(), static_cast<size_t>(clair.size()));
    return true;
}

// The sealed values of the file: an array of {service, cle, valeur} with the
// sealed value in base64.
bool litValeurs(const QString &chemin, QJsonArray &valeurs)
{
    QFile f(chemin);
    // No file yet reads as an empty list, so a first write starts from nothing and lookups give
    // Absent.
    if (!f.exists()) {
        valeurs = {};
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    // Text that is not JSON, or that has no "secrets" array, counts as a damaged file.
    if (!doc.isObject() || !doc.object().value(QStringLiteral("secrets")).isArray())
        return false;
    valeurs = doc.object().value(QStringLiteral("secrets")).toArray();
    return true;
}

bool ecritValeurs(const QString &chemin, const QJsonArray &valeurs)
{
    // QSaveFile writes a temporary file and commit() renames it over the old one, so readers see
    // either the old or the new file whole.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QJsonObject racine;
    // The format number is written but litValeurs does not check it.
    racine.insert(QStringLiteral("format"), 1);
    racine.insert(QStringLiteral("secrets"), valeurs);
    f.write(QJsonDocument(racine).toJson(QJsonDocument::Indented));
    return f.commit();
}

qsizetype trouve(const QJsonArray &valeurs, const QString &service, const QString &nom)
{
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        const QJsonObject o = valeurs.at(i).toObject();
        // The first entry matching both service and name wins; -1 when none does.
        if (o.value(QStringLiteral("service")).toString() == service && o.value(QStringLiteral("cle")).toString() == nom)
            return i;
    }
    return -1;
}

// The values of the file and the position of the secret's entry: Ok, Absent
// (no such entry) or Erreur (a damaged file).
ResultatSecret chercheEntree(const QString &chemin, const QString &service, const QString &nom, QJsonArray &valeurs,
                             qsizetype &position)
{
    if (!litValeurs(chemin, valeurs))
        return ResultatSecret::Erreur;
    position = trouve(valeurs, service, nom);
    return position < 0 ? ResultatSecret::Absent : ResultatSecret::Ok;
}

// Other stores on the same folder (another thread, another process) wait
// for a change of the values file to end before they read or change it.
class VerrouDossier {
public:
    explicit VerrouDossier(const QString &dossier) : m_verrou(dossier + QStringLiteral("/Secrets.verrou"))
    {
        // Waits up to ten seconds; QLockFile's destructor releases the lock when the object goes
        // out of scope.
        m_pris = m_verrou.tryLock(10000);
    }
    bool pris() const { return m_pris; }

private:
    QLockFile m_verrou;
    bool m_pris = false;
};

} // namespace

// cleanPath drops trailing and doubled separators so names join with one '/'; an empty folder
// stays empty and makes every call unavailable.
CoffreScelle::CoffreScelle(const QString &dossier) : m_dossier(QDir::cleanPath(dossier)) {}

QString CoffreScelle::cheminCle() const { return m_dossier + QLatin1Char('/') + kFichierCle; }
QString CoffreScelle::cheminValeurs() const { return m_dossier + QLatin1Char('/') + kFichierValeurs; }

ResultatSecret CoffreScelle::ecrire(const QString &service, const QString &cle, const QByteArray &valeur)
{
    const std::lock_guard verrou(m_verrou);
    if (!sodiumPret() || m_dossier.isEmpty() || !QDir().mkpath(m_dossier))
        return ResultatSecret::Indisponible;
    const VerrouDossier dossier(m_dossier);
    if (!dossier.pris())
        return ResultatSecret::Indisponible;
    QJsonArray valeurs;
    // The values are read before the key, so a damaged file stops the call before any key is
    // created.
    if (!litValeurs(cheminValeurs(), valeurs)) {
        // A damaged file may still hold other secrets: it is left as it is
        // rather than replaced by one that would lose them.
        qWarning("Coffre de secrets : fichier des valeurs scellées endommagé (%s)", QFile::encodeName(cheminValeurs()).constData());
        return ResultatSecret::Erreur;
    }
    Cle cleUtilisateur;
    ResultatSecret r = litCle(cheminCle(), cleUtilisateur);
    // Only ecrire creates a key; lire treats a missing key as an error.
    if (r == ResultatSecret::Absent)
        r = creeCle(m_dossier, cheminCle(), cleUtilisateur);
    if (r != ResultatSecret::Ok)
        return r;
    QJsonObject entree;
    entree.insert(QStringLiteral("service"), service);
    entree.insert(QStringLiteral("cle"), cle);
    entree.insert(QStringLiteral("valeur"),
                  QString::fromLatin1(scelle(cleUtilisateur, service, cle, valeur).toBase64()));
    const qsizetype i = trouve(valeurs, service, cle);
    // An existing entry is replaced where it stands; a new one goes to the end.
    if (i >= 0)
        valeurs.replace(i, entree);
    else
        valeurs.append(entree);
    if (!ecritValeurs(cheminValeurs(), valeurs)) {
        qWarning("Coffre de secrets : impossible d'écrire %s", QFile::encodeName(cheminValeurs()).constData());
        return ResultatSecret::Erreur;
    }
    return ResultatSecret::Ok;
}

ResultatSecret CoffreScelle::lire(const QString &service, const QString &cle, QByteArray &valeur)
{
    const std::lock_guard verrou(m_verrou);
    if (!sodiumPret() || m_dossier.isEmpty())
        return ResultatSecret::Indisponible;
    QJsonArray valeurs;
    qsizetype i = -1;
    const ResultatSecret entree = chercheEntree(cheminValeurs(), service, cle, valeurs, i);
    if (entree != ResultatSecret::Ok)
        return entree;
    Cle cleUtilisateur;
    const ResultatSecret r = litCle(cheminCle(), cleUtilisateur);
    if (r != ResultatSecret::Ok)
        return r == ResultatSecret::Absent ? ResultatSecret::Erreur : r;
    const QByteArray scelle =
        QByteArray::fromBase64(valeurs.at(i).toObject().value(QStringLiteral("valeur")).toString().toLatin1());
    if (!ouvre(cleUtilisateur, service, cle, scelle, valeur)) {
        qWarning("Coffre de secrets : une valeur scellée ne s'ouvre pas avec la clé de l'utilisateur");
        return ResultatSecret::Erreur;
    }
    return ResultatSecret::Ok;
}

ResultatSecret CoffreScelle::effacer(const QString &service, const QString &cle)
{
    const std::lock_guard verrou(m_verrou);
    // Removing an entry needs neither libsodium nor the key; with no values file, the answer is
    // Absent without taking the lock.
    if (m_dossier.isEmpty() || !QFileInfo::exists(cheminValeurs()))
        return m_dossier.isEmpty() ? ResultatSecret::Indisponible : ResultatSecret::Absent;
    const VerrouDossier dossier(m_dossier);
    if (!dossier.pris())
        return ResultatSecret::Indisponible;
    QJsonArray valeurs;
    qsizetype i = -1;
    const ResultatSecret entree = chercheEntree(cheminValeurs(), service, cle, valeurs, i);
    if (entree != ResultatSecret::Ok)
        return entree;
    // Only the values file is rewritten; the key file stays as it is.
    valeurs.removeAt(i);
    return ecritValeurs(cheminValeurs(), valeurs) ? ResultatSecret::Ok : ResultatSecret::Erreur;
}

} // namespace Platform
