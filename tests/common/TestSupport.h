#pragma once
// Small helpers for tests: paths of the test data and scratch folders.
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {
// Folder of the hand-made fixtures (tests/data/...).
QString dataPath(const QString &relative = QString());
// Folder of the repository (for the shipped sample data under Ressource/, Donnees/...).
QString sourcePath(const QString &relative = QString());
// Writes bytes to a file, creating its folders; returns the full path.
QString writeFile(const QString &path, const QByteArray &bytes);
// Compares a picture with its reference file, or writes the reference when
// TMX_ECRIT_REFERENCES is set. Text smoothing may differ slightly from one
// font renderer to another: a small share of pixels may differ (by more than
// 64 in a channel), and only a little on average. A failure is recorded and
// the drawn picture saved in the temporary folder under the reference's name.
void compareAvecReference(const QImage &image, const QString &reference, double partMax = 0.005,
                          double ecartMoyenMax = 1.5);

// Pixels of a strong red (red above 150, green and blue below 80): the
// warnings of a drawing.
int pixelsRouges(const QImage &image);

// The text of a PDF file (pdftotext, in the order the pages draw it, every
// run of blanks and line ends made one space, ligatures as their letters); the pages from `premiere` to
// `derniere` (0: to the end). An empty text when the tool fails.
QString texteDuPdf(const QString &fichier, int premiere = 1, int derniere = 0);

// A time limit in milliseconds for a build without sanitizers; an
// AddressSanitizer build runs the same work some three times slower, so its
// limit is four times as long.
constexpr qint64 limiteMs(qint64 ms)
{
#if defined(__SANITIZE_ADDRESS__)
    return ms * 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return ms * 4;
#else
    return ms;
#endif
#else
    return ms;
#endif
}
}
