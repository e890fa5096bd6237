/*
 * Locates test fixtures under a folder fixed at build time, writes scratch files, and checks
 * rendered output. It counts strong-red pixels in a picture, extracts a PDF's text with the
 * external pdftotext tool, and compares a drawn picture with a stored reference. The comparison
 * can first write the reference when an environment variable is set. Mismatches are reported
 * through GoogleTest's ADD_FAILURE, so the calling test keeps running.
 */
#include "common/TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#ifndef TMX_SOURCE_DIR
#define TMX_SOURCE_DIR "."
#endif

namespace TestSupport {

QString dataPath(const QString &relative)
{
    const QString base = QStringLiteral(TMX_TEST_DATA_DIR);
    // An empty relative path returns the base folder itself, with no trailing slash.
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

QString sourcePath(const QString &relative)
{
    // tests/data/.. is the repository root.
    const QString base = QDir::cleanPath(QStringLiteral(TMX_TEST_DATA_DIR) + QStringLiteral("/../.."));
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

int pixelsRouges(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Bounds are strict: (200, 50, 50) counts, but (150, 50, 50) does not.
            n += c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    return n;
}

QString texteDuPdf(const QString &fichier, int premiere, int derniere)
{
    QStringList arguments{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                          QStringLiteral("-f"), QString::number(premiere)};
    // Zero or a negative value leaves out -l, so pdftotext reads to the last page.
    if (derniere > 0)
        arguments << QStringLiteral("-l") << QString::number(derniere);
    arguments << fichier << QStringLiteral("-");
    QProcess outil;
    outil.start(QStringLiteral("pdftotext"), arguments);
    // A timeout, a failure to start or a non-zero exit all give an empty string, which reads the
    // same as a PDF with no text.
    if (!outil.waitForFinished(60000) || outil.exitCode() != 0)
        return {};
    // The typographic ligatures a font draws (ff, fi...) read as their letters.
    QString texte = QString::fromUtf8(outil.readAllStandardOutput());
    // Walks backwards because NFKC turns one ligature into two or three letters (U+FB01 becomes
    // "fi"), which would shift the indices still ahead.
    for (qsizetype i = texte.size() - 1; i >= 0; --i)
        if (texte[i].unicode() >= 0xFB00 && texte[i].unicode() <= 0xFB06)
            texte.replace(i, 1, texte.mid(i, 1).normalized(QString::NormalizationForm_KC));
    return texte.simplified();
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // If the file cannot be opened, nothing is written but the path is still returned.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

void compareAvecReference(const QImage &dessinee, const QString &reference, double partMax, double ecartMoyenMax)
{
    const QImage image = dessinee.convertToFormat(QImage::Format_RGB32);
    const QString nom = QFileInfo(reference).fileName();
    // The file is read back just below, so a freshly written reference passes unless saving
    // failed.
    if (qEnvironmentVariableIsSet("TMX_ECRIT_REFERENCES")) {
        QDir().mkpath(QFileInfo(reference).path());
        if (!image.save(reference))
            ADD_FAILURE() << "cannot write " << reference.toStdString();
    }
    const QImage attendue = QImage(reference).convertToFormat(QImage::Format_RGB32);
    if (attendue.isNull() || image.size() != attendue.size()) {
        image.save(QDir::temp().filePath(nom));
        ADD_FAILURE() << reference.toStdString() << ": missing or of another size; drawn picture saved as "
                      << QDir::temp().filePath(nom).toStdString();
        return;
    }
    long long ecartTotal = 0;
    long long pixelsDifferents = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = attendue.pixel(x, y);
            // A pixel's gap is its largest channel difference: (100,100,100) against (100,180,90)
            // gives 80, which counts as differing.
            const int ecart = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
            ecartTotal += ecart;
            pixelsDifferents += ecart > 64;
        }
    // Equal sizes and a non-null reference ensure the area is above zero. With 100×100 pixels and
    // 40 differing, the share is 0.004, under the default 0.005.
    const double surface = double(image.width()) * image.height();
    const double part = double(pixelsDifferents) / surface;
    const double ecartMoyen = double(ecartTotal) / surface;
    if (part > partMax || ecartMoyen > ecartMoyenMax) {
        const QString produite = QDir::temp().filePath(nom);
        image.save(produite);
        ADD_FAILURE() << nom.toStdString() << " differs from its reference: " << part * 100 << " % of pixels, mean "
                      << ecartMoyen << "; drawn picture saved as " << produite.toStdString();
    }
}

} // namespace TestSupport
