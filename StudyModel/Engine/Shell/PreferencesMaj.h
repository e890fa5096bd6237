#pragma once
// Update and proxy preferences: six values held for the whole run and kept in
// section "MajTx" of the preferences file. The start page reads them each
// time it is shown and writes them each time it is left; the update check and
// the proxy dialog use them in between.
#include <QString>

#include <optional>

// Where the proxy password is kept in the secret store (Platform/Core/Secrets.h).
inline const QString kServiceSecretsProgramme = QStringLiteral("Tromalyxe");
inline const QString kSecretMdpProxy = QStringLiteral("MajTx/MdpProxy");

class TPreferencesMaj {
public:
    bool Proxy = false;   // manual proxy configuration on
    bool MajAuto = false; // check for updates automatically at start-up
    QString AdresseProxy;
    QString PortProxy = QStringLiteral("0");
    QString NomProxy;
    // The proxy password, in memory only: it is kept in the secret store, and
    // the file's key "MdpProxy" stays empty (other readers of the file rely on
    // the key being there).
    QString MdpProxy;

    // The six defaults, in memory only.
    void PreferenceParDefaut();
    // Reads section "MajTx" of the file into the six values and returns
    // MajAuto; the password comes from the secret store. A password found in
    // clear in the file (written by an older version) is moved into the store
    // and blanked in the file; when the store cannot take it, it stays where
    // it is. A missing file is first created with the defaults; a file
    // without the section gives the defaults and is not written. An empty
    // path reads nothing and gives the defaults.
    bool LecturePreferenceUtilisateur(const QString &cheminFichier);
    // Writes the six keys of "MajTx", "MdpProxy" empty, and the password into
    // the secret store. False, after an error message, when the file cannot be
    // written or the store cannot keep the password (the file's "MdpProxy" is
    // then left as it was).
    bool EcriturePreferenceUtilisateur(const QString &cheminFichier) const;

private:
    bool EcritFichier(const QString &cheminFichier, bool avecMotDePasse) const;
    // The password the store is known to hold, so that leaving the start page
    // does not ask the store again for an unchanged value.
    mutable std::optional<QString> m_mdpEnregistre;
};

// The values of the run.
TPreferencesMaj &PreferencesMaj();
// This program's entry name in the update list ("TROMALYXE"); the start page
// sets it each time it is shown.
QString &CodeLogicielMaj();
