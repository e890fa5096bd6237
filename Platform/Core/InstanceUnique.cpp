#include "Platform/Core/InstanceUnique.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {

InstanceUnique::InstanceUnique(const QString &nom, const QString &dossier)
{
    QString base = dossier;
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    QDir().mkpath(base);
    m_chemin = QDir(base).filePath(nom + QStringLiteral(".lock"));
    m_verrou = std::make_unique<QLockFile>(m_chemin);
    // A lock left by a crashed instance is stale (its process is gone) and is
    // taken over by tryLock.
    m_verrou->setStaleLockTime(0);
    m_premiere = m_verrou->tryLock(0);
}

InstanceUnique::~InstanceUnique()
{
    if (m_premiere)
        m_verrou->unlock();
}

} // namespace Platform
