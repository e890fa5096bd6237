/*
 * Loads the update site's settings from an INI file into a TReglagesSiteMaj, checking in turn the
 * address, the optional public key and the optional authority file. The first problem stops the
 * reading and leaves its French reason in erreur, while fields read before it stay filled, so
 * callers test valides() before using any field. LireReglagesSiteMaj chooses which file is read.
 * urlListe and urlSignature derive the list's addresses from the folder.
 */
#include "CloudServices/Engine/MiseAJour/ReglagesSiteMaj.h"

#include "CloudServices/Engine/MiseAJour/ListeMaj.h"
#include "Platform/Core/ErreursFichier.h"
#include "Platform/Core/LectureFichier.h"
#include "StudyModel/Engine/Shell/FichierIni.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("SiteMiseAJour");

// Paths in messages use the platform's own separators.
QString nomAffiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }
} // namespace

QUrl TReglagesSiteMaj::urlListe() const { return UrlFichierSite(dossier, kNomListeMaj); }

QUrl TReglagesSiteMaj::urlSignature() const { return UrlFichierSite(dossier, kNomSignatureListeMaj); }

TReglagesSiteMaj ReglagesSiteMajDepuisFichier(const QString &chemin)
{
    TReglagesSiteMaj r;
    // A missing file, or a path naming a folder, is an error rather than empty settings.
    if (!QFileInfo(chemin).isFile()) {
        r.erreur = QStringLiteral("Le réglage du site des mises-à-jour est introuvable : le fichier « %1 » n'existe pas.")
                       .arg(nomAffiche(chemin));
        return r;
    }
    const TFichierIni ini(chemin);
    const QString adresse = ini.ReadString(kSection, QStringLiteral("Adresse"), QString());
    // StrictMode makes a malformed Adresse invalid instead of letting it be repaired while
    // parsing.
    QUrl url(adresse, QUrl::StrictMode);
    // The scheme compares without case, so HTTPS is accepted. A query or fragment is refused
    // because file names are appended to the path.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty() || !url.query().isEmpty() || !url.fragment().isEmpty()) {
        r.erreur = QStringLiteral("L'adresse du site des mises-à-jour « %1 » (fichier « %2 ») n'est pas une adresse "
                                  "https valide.")
                       .arg(adresse, nomAffiche(chemin));
        return r;
    }
    // Ensures the trailing slash that dossier's field promises.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    r.dossier = url;

    // A missing or empty key is allowed and leaves clePublique empty. A present key must decode
    // strictly from Base64, failing on any invalid character, to exactly 32 bytes.
    const QString cle = ini.ReadString(kSection, QStringLiteral("ClePublique"), QString()).trimmed();
    if (!cle.isEmpty()) {
        const auto decodee = QByteArray::fromBase64Encoding(cle.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decodee || decodee.decoded.size() != 32) {
            r.erreur = QStringLiteral("La clé publique des mises-à-jour (fichier « %1 ») n'est pas une clé Ed25519 en "
                                      "Base64.")
                           .arg(nomAffiche(chemin));
            return r;
        }
        r.clePublique = decodee.decoded;
    }

    const QString autorite = ini.ReadString(kSection, QStringLiteral("Autorite"), QString()).trimmed();
    if (!autorite.isEmpty()) {
        // A relative Autorite resolves against the settings file's folder rather than the working
        // directory; an absolute one is kept as it is.
        const QString fichier = QFileInfo(chemin).absoluteDir().absoluteFilePath(autorite);
        const Platform::ResultatLecture lu = Platform::lireFichierEntier(fichier);
        if (lu.echec != Platform::EchecLecture::Aucun) {
            r.erreur = Platform::messageEchecFichier(fichier, Platform::OperationFichier::Lecture);
            return r;
        }
        // A file that reads but holds no PEM certificate is an error, not an empty list.
        r.autorites = QSslCertificate::fromData(lu.octets, QSsl::Pem);
        if (r.autorites.isEmpty()) {
            r.erreur = QStringLiteral("Le fichier « %1 » ne contient aucun certificat.").arg(nomAffiche(fichier));
            return r;
        }
    }
    return r;
}

// The user copy wins whenever it exists, even if unusable: its error is returned without falling
// back to the data folder's file. An empty dossierUtilisateur skips the user copy.
TReglagesSiteMaj LireReglagesSiteMaj(const QString &dossierDonnees, const QString &dossierUtilisateur)
{
    if (!dossierUtilisateur.isEmpty()) {
        const QString personnel = QDir(dossierUtilisateur).filePath(kNomReglagesSiteMaj);
        if (QFileInfo::exists(personnel))
            return ReglagesSiteMajDepuisFichier(personnel);
    }
    return ReglagesSiteMajDepuisFichier(QDir(dossierDonnees).filePath(kNomReglagesSiteMaj));
}
