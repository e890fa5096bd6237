/*
 * Loads and saves the update and proxy preferences in section "MajTx" of an INI file through
 * TFichierIni, keeping the proxy password in the platform's secret store instead of the file.
 * Reading moves any clear-text password found in the file into the store. Writing first stores a
 * changed password, then writes the file. m_mdpEnregistre holds the last value known to be in the
 * store; reading and writing share it, so an unchanged password skips the store. PreferencesMaj()
 * and CodeLogicielMaj() each hand out one function-local object for the whole run.
 */
#include "StudyModel/Engine/Shell/PreferencesMaj.h"

#include "Platform/Core/Messages.h"
#include "Platform/Core/Secrets.h"
#include "StudyModel/Engine/Shell/FichierIni.h"

#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("MajTx");
const QString kCleMdp = QStringLiteral("MdpProxy");
} // namespace

// Assigning a fresh object also resets m_mdpEnregistre to no value, so the next write asks the
// store again.
void TPreferencesMaj::PreferenceParDefaut() { *this = TPreferencesMaj(); }

bool TPreferencesMaj::LecturePreferenceUtilisateur(const QString &cheminFichier)
{
    if (cheminFichier.isEmpty()) {
        PreferenceParDefaut();
        return MajAuto;
    }
    // A missing file is first written with the defaults and an empty MdpProxy key, then read back
    // below like any other file.
    if (!QFileInfo::exists(cheminFichier)) {
        PreferenceParDefaut();
        EcritFichier(cheminFichier, true);
    }
    TFichierIni ini(cheminFichier);
    Proxy = ini.ReadBool(kSection, QStringLiteral("Proxy"), false);
    MajAuto = ini.ReadBool(kSection, QStringLiteral("MajAuto"), false);
    AdresseProxy = ini.ReadString(kSection, QStringLiteral("AdresseProxy"), QString());
    PortProxy = ini.ReadString(kSection, QStringLiteral("PortProxy"), QStringLiteral("0"));
    NomProxy = ini.ReadString(kSection, QStringLiteral("NomProxy"), QString());
    const QString enClair = ini.ReadString(kSection, kCleMdp, QString());
    // The store's value, or an empty password when it holds none, becomes the known stored value,
    // so writing it back unchanged does not call the store.
    if (enClair.isEmpty()) {
        MdpProxy = Platform::lireSecret(kServiceSecretsProgramme, kSecretMdpProxy).value_or(QString());
        m_mdpEnregistre = MdpProxy;
    } else {
        // Once only: into the store, then out of the file.
        MdpProxy = enClair;
        // The file is blanked only after the store has accepted the password. When the store
        // refuses, the clear text stays in the file and the move is tried again on the next read.
        if (Platform::enregistrerSecret(kServiceSecretsProgramme, kSecretMdpProxy, enClair)) {
            m_mdpEnregistre = enClair;
            ini.WriteString(kSection, kCleMdp, QString());
        }
    }
    return MajAuto;
}

bool TPreferencesMaj::EcritFichier(const QString &cheminFichier, bool avecMotDePasse) const
{
    if (cheminFichier.isEmpty())
        return false;
    TFichierIni ini(cheminFichier);
    // The && chain stops at the first failed write; the password key is written, empty, only when
    // avecMotDePasse is true.
    const bool ok = ini.WriteBool(kSection, QStringLiteral("Proxy"), Proxy)
                    && ini.WriteBool(kSection, QStringLiteral("MajAuto"), MajAuto)
                    && ini.WriteString(kSection, QStringLiteral("AdresseProxy"), AdresseProxy)
                    && ini.WriteString(kSection, QStringLiteral("PortProxy"), PortProxy)
                    && ini.WriteString(kSection, QStringLiteral("NomProxy"), NomProxy)
                    && (!avecMotDePasse || ini.WriteString(kSection, kCleMdp, QString()));
    if (!ok)
        Platform::afficherErreur(QStringLiteral("Impossible d'enregistrer les préférences dans le fichier :\n")
                                 + cheminFichier);
    return ok;
}

bool TPreferencesMaj::EcriturePreferenceUtilisateur(const QString &cheminFichier) const
{
    if (cheminFichier.isEmpty())
        return false;
    // An empty optional never equals a QString, so after PreferenceParDefaut the first write
    // always calls the store, even for an empty password.
    bool secretGarde = m_mdpEnregistre == MdpProxy;
    if (!secretGarde) {
        secretGarde = Platform::enregistrerSecret(kServiceSecretsProgramme, kSecretMdpProxy, MdpProxy);
        if (secretGarde)
            m_mdpEnregistre = MdpProxy;
    }
    // A new file always gets its empty "MdpProxy"; an existing one is blanked
    // only once the password is safe in the store.
    const bool ok = EcritFichier(cheminFichier, secretGarde || !QFileInfo::exists(cheminFichier));
    // The store error is shown even when the file itself was written; the result is then still
    // false.
    if (!secretGarde)
        Platform::afficherErreur(QStringLiteral("Impossible de conserver le mot de passe du proxy dans le coffre de "
                                                "secrets de l'utilisateur."));
    return ok && secretGarde;
}

TPreferencesMaj &PreferencesMaj()
{
    static TPreferencesMaj preferences;
    return preferences;
}

QString &CodeLogicielMaj()
{
    static QString code = QStringLiteral("TROMALYXE");
    return code;
}
