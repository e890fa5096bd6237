/*
 * Runs another program synchronously with QProcess. Its output goes to this process's own streams,
 * it runs in the program's folder, and the calls wait until it ends or the time limit passes.
 */
#include "Platform/Core/Processus.h"

#include <QFileInfo>
#include <QProcess>

namespace Platform {

bool lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments)
{
    // A limit of -1 waits without end, so the result is only whether the program started.
    return lancerProgrammeEtAttendre(programme, arguments, -1) != FinProgramme::NonLance;
}

FinProgramme lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments, int delaiMs)
{
    QProcess process;
    process.setProgram(programme);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(programme).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return FinProgramme::NonLance;
    // With a negative limit the wait has no end, so its outcome counts as Termine.
    if (process.waitForFinished(delaiMs) || delaiMs < 0)
        return FinProgramme::Termine;
    process.kill();
    // Waits up to five seconds for the killed process to go.
    process.waitForFinished(5000);
    return FinProgramme::Arrete;
}

} // namespace Platform
