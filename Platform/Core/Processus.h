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
// The same with a limit: a program still running after delaiMs milliseconds
// is stopped. True when it started and ended within the limit.
bool lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments, int delaiMs);

} // namespace Platform
