#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef TMX_SOURCE_DIR
#define TMX_SOURCE_DIR "."
#endif

namespace TestSupport {

QString dataPath(const QString &relative)
{
    const QString base = QStringLiteral(TMX_TEST_DATA_DIR);
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

QString sourcePath(const QString &relative)
{
    // tests/data/.. is the repository root.
    const QString base = QDir::cleanPath(QStringLiteral(TMX_TEST_DATA_DIR) + QStringLiteral("/../.."));
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

} // namespace TestSupport
