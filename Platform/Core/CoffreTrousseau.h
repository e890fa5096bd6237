#pragma once
// The desktop's secret service (the keyring of the session) through
// QtKeychain. Its jobs answer through the event loop: each call runs a local
// loop until the answer comes or the delay runs out. A service that is absent
// (no session bus, no keyring) or that does not answer in time is taken as
// unavailable for the rest of the run, so later calls do not wait again.
#include "Platform/Core/Secrets.h"

#include <atomic>

namespace Platform {

class CoffreTrousseau : public CoffreSecrets {
public:
    explicit CoffreTrousseau(int delaiMs = 5000);

    ResultatSecret ecrire(const QString &service, const QString &cle, const QByteArray &valeur) override;
    ResultatSecret lire(const QString &service, const QString &cle, QByteArray &valeur) override;
    ResultatSecret effacer(const QString &service, const QString &cle) override;

    // False once the service was found absent or silent.
    bool disponible() const;

private:
    int m_delaiMs;
    std::atomic<bool> m_absent{false};
};

} // namespace Platform
