#include "StudyModel/Engine/Shell/PreferencesMaj.h"

#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/Shell/FichierIni.h"

#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("MajTx");
} // namespace

void TPreferencesMaj::PreferenceParDefaut() { *this = TPreferencesMaj(); }

bool TPreferencesMaj::LecturePreferenceUtilisateur(const QString &cheminFichier)
{
    if (cheminFichier.isEmpty()) {
        PreferenceParDefaut();
        return MajAuto;
    }
    if (!QFileInfo::exists(cheminFichier)) {
        PreferenceParDefaut();
        EcriturePreferenceUtilisateur(cheminFichier);
    }
    const TFichierIni ini(cheminFichier);
    Proxy = ini.ReadBool(kSection, QStringLiteral("Proxy"), false);
    MajAuto = ini.ReadBool(kSection, QStringLiteral("MajAuto"), false);
    AdresseProxy = ini.ReadString(kSection, QStringLiteral("AdresseProxy"), QString());
    PortProxy = ini.ReadString(kSection, QStringLiteral("PortProxy"), QStringLiteral("0"));
    NomProxy = ini.ReadString(kSection, QStringLiteral("NomProxy"), QString());
    MdpProxy = ini.ReadString(kSection, QStringLiteral("MdpProxy"), QString());
    return MajAuto;
}

bool TPreferencesMaj::EcriturePreferenceUtilisateur(const QString &cheminFichier) const
{
    if (cheminFichier.isEmpty())
        return false;
    TFichierIni ini(cheminFichier);
    const bool ok = ini.WriteBool(kSection, QStringLiteral("Proxy"), Proxy)
                    && ini.WriteBool(kSection, QStringLiteral("MajAuto"), MajAuto)
                    && ini.WriteString(kSection, QStringLiteral("AdresseProxy"), AdresseProxy)
                    && ini.WriteString(kSection, QStringLiteral("PortProxy"), PortProxy)
                    && ini.WriteString(kSection, QStringLiteral("NomProxy"), NomProxy)
                    && ini.WriteString(kSection, QStringLiteral("MdpProxy"), MdpProxy);
    if (!ok)
        Platform::afficherErreur(QStringLiteral("Impossible d'enregistrer les préférences dans le fichier :\n")
                                 + cheminFichier);
    return ok;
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
