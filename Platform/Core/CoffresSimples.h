#pragma once
// Two small stores: one held in memory (tests, and a process that must leave
// no trace), and one that asks a first store and falls back to a second when
// the first cannot answer.
#include "Platform/Core/Secrets.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace Platform {

class CoffreMemoire : public CoffreSecrets {
public:
    ResultatSecret ecrire(const QString &service, const QString &cle, const QByteArray &valeur) override;
    ResultatSecret lire(const QString &service, const QString &cle, QByteArray &valeur) override;
    ResultatSecret effacer(const QString &service, const QString &cle) override;
    int nombre() const;

private:
    mutable std::mutex m_verrou;
    QHash<QString, QByteArray> m_valeurs;
};

// Writes go to the first store when it takes them (and any older copy in the
// second is then erased), else to the second. Reads take the first store's
// value, else the second's. Erasing erases in both.
class CoffreAvecSecours : public CoffreSecrets {
public:
    CoffreAvecSecours(std::unique_ptr<CoffreSecrets> principal, std::unique_ptr<CoffreSecrets> secours);
    ResultatSecret ecrire(const QString &service, const QString &cle, const QByteArray &valeur) override;
    ResultatSecret lire(const QString &service, const QString &cle, QByteArray &valeur) override;
    ResultatSecret effacer(const QString &service, const QString &cle) override;

private:
    std::mutex m_verrou;
    std::unique_ptr<CoffreSecrets> m_principal;
    std::unique_ptr<CoffreSecrets> m_secours;
};

} // namespace Platform
