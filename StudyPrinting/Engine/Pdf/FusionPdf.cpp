/*
 * Merges PDF files with the qpdf library. Each part is parsed and its pages are appended to an
 * empty document, which is then serialised to memory and passed with the title through
 * AvecTitrePdf. Only after that are the bytes written to the target through QSaveFile. Every
 * failure returns a French message before the target is touched.
 */
#include "StudyPrinting/Engine/Pdf/FusionPdf.h"

#include "Platform/Core/ErreursFichier.h"
#include "StudyPrinting/Engine/Rapport/TitrePdf.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace {
QString endommage(const QString &partie, const QString &raison)
{
    return QStringLiteral("Le fichier « %1 » est endommagé ou n'est pas un document PDF (%2) : la fusion n'a pas été faite.")
        .arg(QFileInfo(partie).fileName(), raison);
}
} // namespace

QString FusionnePdf(const QStringList &parties, const QString &cible, const QString &titre)
{
    if (parties.isEmpty())
        return QStringLiteral("Aucun document à fusionner.");
    // The sources stay open until the merged document is written: its pages
    // refer to their objects.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF fusion;
    QByteArray octets;
    try {
        fusion.emptyPDF();
        QPDFPageDocumentHelper pages(fusion);
        for (const QString &partie : parties) {
            if (!QFileInfo(partie).isFile())
                return QStringLiteral("Le fichier « %1 » est introuvable : la fusion n'a pas été faite.").arg(partie);
            auto source = std::make_unique<QPDF>();
            // Warnings are silenced while reading but checked afterwards: any warning makes the
            // part count as damaged, reported with the detail of the first warning.
            source->setSuppressWarnings(true);
            try {
                source->processFile(QFile::encodeName(partie).constData());
                const auto pagesSource = QPDFPageDocumentHelper(*source).getAllPages();
                if (source->anyWarnings())
                    return endommage(partie, QString::fromStdString(source->getWarnings().front().getMessageDetail()));
                // With false, each page is appended after those already added, so parts and their
                // pages keep list order.
                for (const QPDFPageObjectHelper &page : pagesSource)
                    pages.addPage(page, false);
            } catch (const std::exception &e) {
                return endommage(partie, QString::fromUtf8(e.what()));
            }
            sources.push_back(std::move(source));
        }
        QPDFWriter ecrivain(fusion);
        ecrivain.setOutputMemory();
        ecrivain.write();
        const auto tampon = ecrivain.getBufferSharedPointer();
        octets = AvecTitrePdf(
            QByteArray(reinterpret_cast<const char *>(tampon->getBuffer()), qsizetype(tampon->getSize())), titre);
    } catch (const std::exception &e) {
        return QStringLiteral("La fusion des documents PDF a échoué : %1").arg(QString::fromUtf8(e.what()));
    }
    QSaveFile fichier(cible);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any earlier file as it was.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit())
        return Platform::messageEchecFichier(cible, Platform::OperationFichier::Enregistrement, fichier.error());
    return QString();
}
