#pragma once
// Merging of PDF files into one, for the project's report that gathers the
// data sheets of several fans. Pages keep their order and orientation.
#include <QString>
#include <QStringList>

// Writes the pages of the parts, in list order, into the target file,
// written whole (a failure leaves no target and an earlier file of that name
// untouched). Empty on success; otherwise the French reason, naming the part
// that could not be read. The parts are never changed or removed: the caller
// deletes them when it no longer needs them. The merged document carries the
// title given (its Info dictionary), none when it is empty.
QString FusionnePdf(const QStringList &parties, const QString &cible, const QString &titre = QString());
