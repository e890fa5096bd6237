#pragma once
// The secret store: passwords and tokens kept out of files, logs and
// messages. A secret is named by a service (the program or the remote service
// it opens) and a key within it. The store in use is process-wide; by default
// it is the desktop's secret service, with values sealed in the user folder
// when that service does not answer (CoffreSecretsDuPoste). Tests install an
// in-memory store instead.
//
// Every call is synchronous from the caller's view and thread-safe. The
// desktop service is reached from the application's thread: a call made on
// another thread waits for that thread, so it must not be made while the
// application's thread waits for the caller (read a secret before starting a
// worker and hand it over instead). The store in use must not be replaced
// while a call runs.
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace Platform {

// Outcome of one operation of a store.
enum class ResultatSecret {
    Ok,
    Absent,        // no secret under that name (reading, erasing)
    Indisponible,  // the store cannot answer now (no service, no folder ...)
    Erreur,        // the store answered with a failure
};

// One place where secrets are kept.
class CoffreSecrets {
public:
    virtual ~CoffreSecrets() = default;
    virtual ResultatSecret ecrire(const QString &service, const QString &cle, const QByteArray &valeur) = 0;
    virtual ResultatSecret lire(const QString &service, const QString &cle, QByteArray &valeur) = 0;
    virtual ResultatSecret effacer(const QString &service, const QString &cle) = 0;
};

// The process-wide store (created on first use with CoffreSecretsDuPoste on
// the program's user folder when none was installed).
CoffreSecrets &coffreSecrets();
// Replaces the process-wide store; returns the previous one (nullptr when
// none was made yet). Passing nullptr goes back to the default on next use.
std::unique_ptr<CoffreSecrets> installerCoffreSecrets(std::unique_ptr<CoffreSecrets> coffre);

// The desktop's secret service when it answers, otherwise values sealed in
// `dossier` (see CoffreScelle). `delaiMs` bounds each wait on the service.
std::unique_ptr<CoffreSecrets> coffreSecretsDuPoste(const QString &dossier, int delaiMs = 5000);

// The program's calls on the process-wide store. enregistrerSecret: true
// once the secret is kept; an empty value erases it. lireSecret: the secret,
// or nothing when there is none or the store cannot answer.
bool enregistrerSecret(const QString &service, const QString &cle, const QString &valeur);
std::optional<QString> lireSecret(const QString &service, const QString &cle);
bool effacerSecret(const QString &service, const QString &cle);

} // namespace Platform
