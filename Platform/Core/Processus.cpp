#include "Platform/Core/Processus.h"

#include <QFileInfo>
#include <QProcess>

namespace Platform {

bool lancerProgrammeEtAttendre(const QString &programme, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(programme);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(programme).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    process.waitForFinished(-1);
    return true;
}

} // namespace Platform
