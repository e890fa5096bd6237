/*
 * Implements the memory store as a hash keyed by a combined service-and-key name, and the fallback
 * store as two owned stores consulted in order. Every method of both takes the object's mutex for
 * its whole length, so the fallback store's calls into its two stores run as one step with respect
 * to other callers.
 */
#include "Platform/Core/CoffresSimples.h"

namespace Platform {
namespace {
// The 0x1F separator keeps pairs such as ("a", "bc") and ("ab", "c") apart in the hash.
QString nomComplet(const QString &service, const QString &cle) { return service + QChar(0x1F) + cle; }
} // namespace

ResultatSecret CoffreMemoire::ecrire(const QString &service, const QString &cle, const QByteArray &valeur)
{
    const std::lock_guard verrou(m_verrou);
    m_valeurs.insert(nomComplet(service, cle), valeur);
    return ResultatSecret::Ok;
}

ResultatSecret CoffreMemoire::lire(const QString &service, const QString &cle, QByteArray &valeur)
{
    const std::lock_guard verrou(m_verrou);
    const auto it = m_valeurs.constFind(nomComplet(service, cle));
    if (it == m_valeurs.constEnd())
        return ResultatSecret::Absent;
    valeur = *it;
    return ResultatSecret::Ok;
}

ResultatSecret CoffreMemoire::effacer(const QString &service, const QString &cle)
{
    const std::lock_guard verrou(m_verrou);
    return m_valeurs.remove(nomComplet(service, cle)) ? ResultatSecret::Ok : ResultatSecret::Absent;
}

int CoffreMemoire::nombre() const
{
    const std::lock_guard verrou(m_verrou);
    return static_cast<int>(m_valeurs.size());
}

CoffreAvecSecours::CoffreAvecSecours(std::unique_ptr<CoffreSecrets> principal, std::unique_ptr<CoffreSecrets> secours)
    : m_principal(std::move(principal)), m_secours(std::move(secours))
{
}

ResultatSecret CoffreAvecSecours::ecrire(const QString &service, const QString &cle, const QByteArray &valeur)
{
    const std::lock_guard verrou(m_verrou);
    // Any result other than Ok from the first store, Absent and Erreur included, sends the value
    // to the second store.
    if (m_principal && m_principal->ecrire(service, cle, valeur) == ResultatSecret::Ok) {
        // A copy sealed while the first store did not answer must not
        // outlive the new value.
        if (m_secours)
            m_secours->effacer(service, cle);
        return ResultatSecret::Ok;
    }
    return m_secours ? m_secours->ecrire(service, cle, valeur) : ResultatSecret::Indisponible;
}

ResultatSecret CoffreAvecSecours::lire(const QString &service, const QString &cle, QByteArray &valeur)
{
    const std::lock_guard verrou(m_verrou);
    const ResultatSecret premier = m_principal ? m_principal->lire(service, cle, valeur) : ResultatSecret::Indisponible;
    if (premier == ResultatSecret::Ok)
        return premier;
    const ResultatSecret second = m_secours ? m_secours->lire(service, cle, valeur) : ResultatSecret::Indisponible;
    // A first store that said Absent outweighs a second that could not answer: first Absent with
    // second Indisponible gives Absent, first Indisponible with second Absent gives Absent through
    // second, and first Erreur with second Indisponible gives Indisponible.
    if (second == ResultatSecret::Ok || premier == ResultatSecret::Absent)
        return second == ResultatSecret::Ok ? second : ResultatSecret::Absent;
    return second;
}

ResultatSecret CoffreAvecSecours::effacer(const QString &service, const QString &cle)
{
    const std::lock_guard verrou(m_verrou);
    // Both stores are always asked; the results rank Ok over Erreur over Absent over Indisponible,
    // so one store erasing the value is enough for Ok.
    const ResultatSecret premier = m_principal ? m_principal->effacer(service, cle) : ResultatSecret::Indisponible;
    const ResultatSecret second = m_secours ? m_secours->effacer(service, cle) : ResultatSecret::Indisponible;
    if (premier == ResultatSecret::Ok || second == ResultatSecret::Ok)
        return ResultatSecret::Ok;
    if (premier == ResultatSecret::Erreur || second == ResultatSecret::Erreur)
        return ResultatSecret::Erreur;
    if (premier == ResultatSecret::Absent || second == ResultatSecret::Absent)
        return ResultatSecret::Absent;
    return ResultatSecret::Indisponible;
}

} // namespace Platform
