/*
 * Holds the process-wide secret store behind one mutex and builds it on first use: the desktop
 * keyring first, with a sealed store in the program's data folder as the fallback. The
 * string-based helpers store values as UTF-8 and turn store results into plain booleans or
 * optionals.
 */
#include "Platform/Core/Secrets.h"

#include "Platform/Core/CoffreScelle.h"
#include "Platform/Core/CoffreTrousseau.h"
#include "Platform/Core/CoffresSimples.h"
#include "Platform/Core/Dossiers.h"

#include <QCoreApplication>

#include <mutex>

namespace Platform {
namespace {

std::mutex &verrouGlobal()
{
    static std::mutex verrou;
    return verrou;
}

std::unique_ptr<CoffreSecrets> &coffreInstalle()
{
    static std::unique_ptr<CoffreSecrets> coffre;
    return coffre;
}

} // namespace

std::unique_ptr<CoffreSecrets> coffreSecretsDuPoste(const QString &dossier, int delaiMs)
{
    // CoffreAvecSecours gets the keyring first and the sealed store second.
    return std::make_unique<CoffreAvecSecours>(std::make_unique<CoffreTrousseau>(delaiMs),
                                               std::make_unique<CoffreScelle>(dossier));
}

CoffreSecrets &coffreSecrets()
{
    // The mutex only guards creating or swapping the store. The reference that is returned is used
    // after the lock is released.
    const std::lock_guard verrou(verrouGlobal());
    std::unique_ptr<CoffreSecrets> &coffre = coffreInstalle();
    if (!coffre) {
        // The program's own folder in the user's data folder, where its
        // preferences live as well.
        QString nom = QCoreApplication::applicationName();
        if (nom.isEmpty())
            nom = QStringLiteral("Tromalyxe");
        const QString donnees = dossierDonneesApplication();
        // When the data folder is unknown, an empty folder is passed on.
        coffre = coffreSecretsDuPoste(donnees.isEmpty() ? QString() : donnees + nom);
    }
    return *coffre;
}

std::unique_ptr<CoffreSecrets> installerCoffreSecrets(std::unique_ptr<CoffreSecrets> coffre)
{
    const std::lock_guard verrou(verrouGlobal());
    // Returns whatever store was installed before, which is null if none was made yet. Installing
    // null therefore brings back the default on the next use.
    std::swap(coffreInstalle(), coffre);
    return coffre;
}

bool enregistrerSecret(const QString &service, const QString &cle, const QString &valeur)
{
    // An empty value is stored by erasing the secret, so reading it back gives nothing.
    if (valeur.isEmpty())
        return effacerSecret(service, cle);
    return coffreSecrets().ecrire(service, cle, valeur.toUtf8()) == ResultatSecret::Ok;
}

std::optional<QString> lireSecret(const QString &service, const QString &cle)
{
    QByteArray valeur;
    if (coffreSecrets().lire(service, cle, valeur) != ResultatSecret::Ok)
        return std::nullopt;
    return QString::fromUtf8(valeur);
}

bool effacerSecret(const QString &service, const QString &cle)
{
    const ResultatSecret r = coffreSecrets().effacer(service, cle);
    // Erasing a secret that is already absent still counts as success.
    return r == ResultatSecret::Ok || r == ResultatSecret::Absent;
}

} // namespace Platform
