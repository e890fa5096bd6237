/*
 * Reads and writes the quote-server settings in the preferences file, checks whether they can be
 * used, builds the server address from them, and reads or stores the password through the platform
 * secret store. LitReglagesServeurKelvoCloud starts from the struct's defaults and replaces each
 * key it finds, except a port or time-out out of range. Defaut then checks, in this order, that a
 * host is set, the protocol, the address, and that plain http only goes to this machine, and
 * returns the first problem it finds.
 */
#include "CloudServices/Engine/ReglagesServeurKelvoCloud.h"

#include "Platform/Core/Secrets.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"

#include <QDir>
#include <QHostAddress>
#include <QUrl>

namespace {

const QString kProtocole = QStringLiteral("Protocole");
const QString kHote = QStringLiteral("Hote");
const QString kPort = QStringLiteral("Port");
const QString kChemin = QStringLiteral("Chemin");
const QString kUtilisateur = QStringLiteral("Utilisateur");
const QString kDelai = QStringLiteral("DelaiSecondes");
const QString kAutorite = QStringLiteral("Autorite");

bool EstCetteMachine(const QString &hote)
{
    if (hote.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adresse(hote);
    return !adresse.isNull() && adresse.isLoopback();
}

} // namespace

QString TReglagesServeurKelvoCloud::Adresse() const
{
    // The scheme is lowered, so a file holding "HTTPS" still gives an https address; the path is
    // always "/", and Chemin is not part of the address.
    QUrl url;
    url.setScheme(Protocole.toLower());
    url.setHost(Hote);
    url.setPort(Port);
    url.setPath(QStringLiteral("/"));
    return url.toString();
}

QString MessageServeurNonConfigure(const QString &cheminPreferences)
{
    // Defaut passes an empty path, so its message names only the file "PreferenceUtilisateur.dat";
    // a caller with a path gets it in native form.
    return QStringLiteral("Aucun serveur de devis n'est configuré sur ce poste : le devis n'a pas été demandé. "
                          "Indiquez l'adresse du serveur à la clé « %1 » de la section « %2 » du fichier « %3 », "
                          "puis recommencez.")
        .arg(kHote, kSectionServeurKelvoCloud,
             cheminPreferences.isEmpty() ? QStringLiteral("PreferenceUtilisateur.dat")
                                         : QDir::toNativeSeparators(cheminPreferences));
}

QString TReglagesServeurKelvoCloud::Defaut() const
{
    // An empty host is reported as "no server configured" before any other check, so a computer
    // without settings gets that message rather than a protocol error.
    if (!EstConfigure())
        return MessageServeurNonConfigure(QString());
    const QString protocole = Protocole.toLower();
    if (protocole != QLatin1String("https") && protocole != QLatin1String("http"))
        return QStringLiteral("Le protocole « %1 » du serveur de devis n'est pas accepté : seuls https et http le sont.")
            .arg(Protocole);
    if (Hote.trimmed().isEmpty() || !QUrl(Adresse(), QUrl::StrictMode).isValid())
        return QStringLiteral("L'adresse « %1 » du serveur de devis n'est pas valable.").arg(Hote);
    if (protocole == QLatin1String("http") && !EstCetteMachine(Hote))
        return QStringLiteral("Le serveur de devis « %1 » doit être joint en https : le mot de passe "
                              "ne peut pas circuler en clair sur le réseau.")
            .arg(Hote);
    return QString();
}

TReglagesServeurKelvoCloud LitReglagesServeurKelvoCloud(const QString &cheminPreferences)
{
    TReglagesServeurKelvoCloud r;
    // An empty path returns the defaults untouched: https, no host, port 443, 60 s, so
    // EstConfigure() is false.
    if (cheminPreferences.isEmpty())
        return r;
    const TFichierIni ini(cheminPreferences);
    const QString &s = kSectionServeurKelvoCloud;
    r.Protocole = ini.ReadString(s, kProtocole, r.Protocole);
    r.Hote = ini.ReadString(s, kHote, r.Hote);
    // The current value is the fallback, and a value read outside the range is dropped: port 0 or
    // 70000 leaves 443, and a time-out of 0 or 7200 leaves 60.
    const int port = ini.ReadInteger(s, kPort, r.Port);
    if (port >= 1 && port <= 65535)
        r.Port = port;
    r.Chemin = ini.ReadString(s, kChemin, r.Chemin);
    r.Utilisateur = ini.ReadString(s, kUtilisateur, r.Utilisateur);
    const int delai = ini.ReadInteger(s, kDelai, r.DelaiSecondes);
    if (delai >= 1 && delai <= 3600)
        r.DelaiSecondes = delai;
    r.Autorite = ini.ReadString(s, kAutorite, r.Autorite);
    return r;
}

bool EcritReglagesServeurKelvoCloud(const QString &cheminPreferences, const TReglagesServeurKelvoCloud &r)
{
    TFichierIni ini(cheminPreferences);
    ini.DiffereEcritures();
    const QString &s = kSectionServeurKelvoCloud;
    ini.WriteString(s, kProtocole, r.Protocole);
    ini.WriteString(s, kHote, r.Hote);
    ini.WriteInteger(s, kPort, r.Port);
    ini.WriteString(s, kChemin, r.Chemin);
    ini.WriteString(s, kUtilisateur, r.Utilisateur);
    ini.WriteInteger(s, kDelai, r.DelaiSecondes);
    ini.WriteString(s, kAutorite, r.Autorite);
    // The save's result is the function's result, so a file that cannot be written gives false.
    return ini.Enregistre();
}

std::optional<QString> LitMotDePasseServeur()
{
    std::optional<QString> mdp = Platform::lireSecret(kServiceSecretsProgramme, kSecretMotDePasseServeur);
    // An empty secret is treated as no secret, so callers get nothing whether none was stored or
    // an empty one came back.
    if (mdp && mdp->isEmpty())
        return std::nullopt;
    return mdp;
}

bool EnregistreMotDePasseServeur(const QString &motDePasse)
{
    return Platform::enregistrerSecret(kServiceSecretsProgramme, kSecretMotDePasseServeur, motDePasse);
}
