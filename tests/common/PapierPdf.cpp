#include "common/PapierPdf.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <exception>

namespace PapierPdf {
namespace {

constexpr double kMmParPouce = 25.4;

QImage RenduPage(const QString &fichier, int page, int dpi)
{
    QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("page"));
    QProcess outil;
    outil.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                 fichier, base});
    if (!outil.waitForFinished(60000) || outil.exitStatus() != QProcess::NormalExit || outil.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm " << fichier.toStdString() << ": " << outil.readAllStandardError().toStdString();
        return {};
    }
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::vector<PageEncre> EncreDesPages(const QString &fichier, int dpi)
{
    std::vector<PageEncre> pages;
    std::vector<QPDFObjectHandle::Rectangle> papiers;
    try {
        QPDF pdf;
        pdf.processFile(fichier.toLocal8Bit().constData());
        for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(pdf).getAllPages())
            papiers.push_back(page.getMediaBox().getArrayAsRectangle());
    } catch (const std::exception &e) {
        ADD_FAILURE() << fichier.toStdString() << ": " << e.what();
        return {};
    }
    const double mmParPixel = kMmParPouce / dpi;
    for (std::size_t n = 0; n < papiers.size(); ++n) {
        PageEncre page;
        page.largeurMm = (papiers[n].urx - papiers[n].llx) * kMmParPouce / 72.0;
        page.hauteurMm = (papiers[n].ury - papiers[n].lly) * kMmParPouce / 72.0;
        const QImage image = RenduPage(fichier, static_cast<int>(n) + 1, dpi);
        // Ink: any pixel that is not the paper's white.
        int gauche = image.width(), droite = -1, haut = image.height(), bas = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = ligne[x];
                if (qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250)
                    continue;
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
        if (droite >= 0) {
            page.vierge = false;
            page.gauche = gauche * mmParPixel;
            page.haut = haut * mmParPixel;
            page.droite = page.largeurMm - (droite + 1) * mmParPixel;
            page.bas = page.hauteurMm - (bas + 1) * mmParPixel;
        }
        pages.push_back(page);
    }
    return pages;
}

} // namespace PapierPdf
