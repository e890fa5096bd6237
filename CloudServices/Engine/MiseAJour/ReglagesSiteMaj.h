#pragma once
// Where the software site is and how its list is trusted. The settings are
// kept in "MiseAJour.ini", section "SiteMiseAJour": the program's data
// folder ships one, and a copy in the user folder, when there is one, takes
// its place (another site, a private authority).
//
//   Adresse      https address of the folder holding "live.xml" and the installers
//   ClePublique  Ed25519 public key (Base64) of the list's detached signature
//                "live.xml.sig"; without it the list is taken as fetched over HTTPS
//   Autorite     PEM file of certificate authorities trusted besides the
//                system's, relative to the settings file's folder
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

inline const QString kNomReglagesSiteMaj = QStringLiteral("MiseAJour.ini");

struct TReglagesSiteMaj {
    QUrl dossier;                     // https, ending with '/'
    QByteArray clePublique;           // 32 bytes, or empty
    QList<QSslCertificate> autorites; // besides the system's
    // French reason when the settings cannot be used (no file, no https
    // address, a key or authority file that cannot be read); empty when usable.
    QString erreur;

    bool valides() const { return erreur.isEmpty(); }
    QUrl urlListe() const;
    QUrl urlSignature() const;
};

TReglagesSiteMaj ReglagesSiteMajDepuisFichier(const QString &chemin);
// The user folder's file when it exists, else the data folder's.
TReglagesSiteMaj LireReglagesSiteMaj(const QString &dossierDonnees, const QString &dossierUtilisateur);
