#pragma once
// The document title of a written PDF (its Info dictionary), which viewers
// show in their title bar and indexes list, in place of the file name.
#include <QByteArray>
#include <QString>

// The PDF with its title set; the bytes unchanged when they cannot be read
// as a PDF or the title is empty.
QByteArray AvecTitrePdf(const QByteArray &pdf, const QString &titre);

