#pragma once
// Update and proxy preferences: six values held for the whole run and kept in
// section "MajTx" of the preferences file. The start page reads them each
// time it is shown and writes them each time it is left; the update check and
// the proxy dialog use them in between.
#include <QString>

class TPreferencesMaj {
public:
    bool Proxy = false;   // manual proxy configuration on
    bool MajAuto = false; // check for updates automatically at start-up
    QString AdresseProxy;
    QString PortProxy = QStringLiteral("0");
    QString NomProxy;
    // Kept as the file has always held it (plain text); the file is created
    // readable by its owner only.
    QString MdpProxy;

    // The six defaults, in memory only.
    void PreferenceParDefaut();
    // Reads section "MajTx" of the file into the six values and returns
    // MajAuto. A missing file is first created with the defaults; a file
    // without the section gives the defaults and is not written. An empty
    // path reads nothing and gives the defaults.
    bool LecturePreferenceUtilisateur(const QString &cheminFichier);
    // Writes the six keys of "MajTx". False, after an error message, when the
    // file cannot be written.
    bool EcriturePreferenceUtilisateur(const QString &cheminFichier) const;
};

// The values of the run.
TPreferencesMaj &PreferencesMaj();
// This program's entry name in the update list ("TROMALYXE"); the start page
// sets it each time it is shown.
QString &CodeLogicielMaj();
