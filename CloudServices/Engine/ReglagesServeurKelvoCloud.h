#pragma once
// Where the application server is and who calls it: scheme, host, port, URL
// path, user name and time-out in section "ServeurKelvoCloud" of the
// preferences file; the password in the secret store, never in the file.
// An extra certificate authority (a PEM file) may be named for a server whose
// certificate a private authority signed; the system's authorities are
// trusted as well, and the server's certificate is always verified.
#include <QString>

#include <optional>

inline const QString kSectionServeurKelvoCloud = QStringLiteral("ServeurKelvoCloud");
// Where the password is kept in the secret store (service of the program).
inline const QString kSecretMotDePasseServeur = QStringLiteral("ServeurKelvoCloud/MotDePasse");

struct TReglagesServeurKelvoCloud {
    QString Protocole = QStringLiteral("https");                 // "https" or "http"
    QString Hote;                                                // empty: no server configured on this computer
    int Port = 443;
    QString Chemin = QStringLiteral("ws.int.v17/wsKelvoCloud.dll");
    QString Utilisateur = QStringLiteral("UserWsChiffrageZelbor");
    int DelaiSecondes = 60;                                      // each call's time-out
    QString Autorite;                                            // PEM file of an extra authority; empty: none

    // "https://host:port/" — where the calls go.
    QString Adresse() const;
    bool EstConfigure() const { return !Hote.trimmed().isEmpty(); }
    // Why these settings cannot be used, in French; empty when they can.
    // Only http and https are accepted, and plain http only towards this
    // machine: the password travels with every call.
    QString Defaut() const;
};

// "No server configured", saying where to set one: the key "Hote" of the
// section in that preferences file.
QString MessageServeurNonConfigure(const QString &cheminPreferences);

// Section "ServeurKelvoCloud" of the file; the defaults for every key that is
// missing or unreadable (a port outside 1..65535, a time-out outside 1..3600 s).
TReglagesServeurKelvoCloud LitReglagesServeurKelvoCloud(const QString &cheminPreferences);
// Writes the section. False when the file cannot be written.
bool EcritReglagesServeurKelvoCloud(const QString &cheminPreferences, const TReglagesServeurKelvoCloud &reglages);

// The password of the secret store; nothing when none is kept. Call it on the
// application's thread.
std::optional<QString> LitMotDePasseServeur();
// Keeps the password in the secret store (an empty one erases it). True once kept.
bool EnregistreMotDePasseServeur(const QString &motDePasse);
