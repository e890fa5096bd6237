#pragma once
// Keeps the program to one running instance: a lock file named after the
// product in the user's runtime folder, released when the object dies (or by
// the system when the process ends, even by a crash).
#include <QLockFile>
#include <QString>

#include <memory>

namespace Platform {

class InstanceUnique {
public:
    // nom: the product name ("Tromalyxe"); dossier: where the lock lives
    // (empty: the user's runtime folder, else the temporary folder).
    explicit InstanceUnique(const QString &nom, const QString &dossier = QString());
    ~InstanceUnique();
    InstanceUnique(const InstanceUnique &) = delete;
    InstanceUnique &operator=(const InstanceUnique &) = delete;

    // True when this process holds the lock; False when another instance runs
    // or the lock could not be taken.
    bool estPremiere() const { return m_premiere; }
    QString cheminVerrou() const { return m_chemin; }

private:
    QString m_chemin;
    std::unique_ptr<QLockFile> m_verrou;
    bool m_premiere = false;
};

} // namespace Platform
