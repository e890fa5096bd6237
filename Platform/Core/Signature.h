#pragma once
// Detached Ed25519 signatures: a file published with its signature, checked
// with the publisher's public key before the file is trusted.
#include <QByteArray>

namespace Platform {

// True when `signature` (64 bytes) is the signature of `message` by the
// holder of `clePublique` (32 bytes). False for any other size.
bool signatureValide(const QByteArray &message, const QByteArray &signature, const QByteArray &clePublique);

} // namespace Platform
