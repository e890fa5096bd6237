#pragma once
// Small helpers for tests: paths of the test data and scratch folders.
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {
// Folder of the hand-made fixtures (tests/data/...).
QString dataPath(const QString &relative = QString());
// Folder of the repository (for the shipped sample data under Ressource/, Donnees/...).
QString sourcePath(const QString &relative = QString());
// Writes bytes to a file, creating its folders; returns the full path.
QString writeFile(const QString &path, const QByteArray &bytes);
}
