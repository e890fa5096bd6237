#pragma once
// Secrets sealed with a key of the user's own, for machines without a
// desktop secret service. The key (32 random bytes) lives in the file
// "Secrets.cle" of the folder, readable and writable by its owner only and
// created in one step (a second process that races to create it ends up with
// the same key). The sealed values live in "Secrets.dat" beside it: for each
// service and key, a random nonce and the value sealed with XSalsa20-Poly1305
// (libsodium's secretbox), bound to its name so that a value moved under
// another name does not open. Nothing is ever written in clear.
#include "Platform/Core/Secrets.h"

#include <QString>

#include <mutex>

namespace Platform {

class CoffreScelle : public CoffreSecrets {
public:
    static inline const QString kFichierCle = QStringLiteral("Secrets.cle");
    static inline const QString kFichierValeurs = QStringLiteral("Secrets.dat");

    // `dossier`: the user's own folder (created when missing).
    explicit CoffreScelle(const QString &dossier);

    ResultatSecret ecrire(const QString &service, const QString &cle, const QByteArray &valeur) override;
    ResultatSecret lire(const QString &service, const QString &cle, QByteArray &valeur) override;
    ResultatSecret effacer(const QString &service, const QString &cle) override;

    QString cheminCle() const;
    QString cheminValeurs() const;

private:
    std::mutex m_verrou;
    QString m_dossier;
};

} // namespace Platform
