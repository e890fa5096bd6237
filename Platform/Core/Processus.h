#pragma once
// Starting another program and waiting for its end.
#include <QString>
#include <QStringList>

namespace Platform {

// Starts the program with the arguments as given (each one reaches the program
// unchanged, spaces and quotes included), in the program's folder, without a
// window of its own, and waits for its end without time limit.
// True when the program could be started; its exit code is not judged.
bool lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments);

// How a program waited for with a limit ended.
enum class FinProgramme {
    NonLance, // it could not be started
    Termine,  // it ended within the limit (whatever its exit code)
    Arrete,   // still running at the limit: it was stopped
};
// The same with a limit: a program still running after delaiMs milliseconds
// is stopped.
FinProgramme lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments, int delaiMs);

} // namespace Platform
