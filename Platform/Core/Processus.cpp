#include "Platform/Core/Processus.h"

#include <QFileInfo>
#include <QProcess>

namespace Platform {

bool lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments)
{
    return lancerProgrammeEtAttendre(programme, arguments, -1);
}

bool lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments, int delaiMs)
{
    QProcess process;
    process.setProgram(programme);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(programme).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    if (process.waitForFinished(delaiMs) || delaiMs < 0)
        return true;
    process.kill();
    process.waitForFinished(5000);
    return false;
}

} // namespace Platform
