/*
 * Checks detached Ed25519 signatures with libsodium, starting the library once.
 */
#include "Platform/Core/Signature.h"

#include <sodium.h>

namespace Platform {

bool signatureValide(const QByteArray &message, const QByteArray &signature, const QByteArray &clePublique)
{
    // Sizes are checked before anything else, so wrong input fails before libsodium is started.
    if (signature.size() != crypto_sign_BYTES || clePublique.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    // Initialised once: a function-local static is set up once even when several threads call at
    // the same time.
    static const bool pret = sodium_init() >= 0;
    if (!pret)
        return false;
    // libsodium returns 0 only for a valid signature.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char *>(clePublique.constData()))
           == 0;
}

} // namespace Platform
