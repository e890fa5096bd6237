#pragma once
// Start-up work that can run beside the main thread: the pictures of the
// first windows decoded, and the system's font configuration read, on
// threads of their own while the main thread makes its windows.
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

// Starts decoding the pictures of these files, each as lireImage() decodes
// it, in this order on a thread of their own. lireImage() of one of them
// then takes the picture decoded there (waiting for it if need be) instead
// of decoding it again; each is taken once.
void prechargeImages(const QStringList &chemins);

// The picture decoded for that file by prechargeImages, waited for, and
// taken out; nothing when none was asked for it or it is already taken.
std::optional<QImage> imagePrechargee(const QString &chemin);

// Starts reading the system's font configuration on a thread of its own,
// as the first text drawn would read it: the main thread's first text then
// finds it read, or waits only for what is left.
void prechargePolices();

// Waits for whatever prechargeImages and prechargePolices started and drops
// the pictures nobody took: before the application object goes.
void termineePrechargements();

// Calls termineePrechargements when it goes (made after the application
// object, it goes before it).
class TFinPrechargements {
public:
    TFinPrechargements() = default;
    ~TFinPrechargements() { termineePrechargements(); }
    TFinPrechargements(const TFinPrechargements &) = delete;
    TFinPrechargements &operator=(const TFinPrechargements &) = delete;
};

} // namespace Platform
