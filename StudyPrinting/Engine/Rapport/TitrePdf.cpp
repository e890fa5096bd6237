#include "StudyPrinting/Engine/Rapport/TitrePdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

// Sets the Title entry of a PDF's Info dictionary by loading the bytes in memory with qpdf and
// writing the whole document back to a memory buffer; any exception thrown by qpdf gives back the
// input bytes unchanged.
QByteArray AvecTitrePdf(const QByteArray &pdf, const QString &titre)
{
    if (titre.isEmpty() || pdf.isEmpty())
        return pdf;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("rapport", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle trailer = document.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        // A PDF without an Info dictionary gets a new indirect one, linked from the trailer.
        if (!info.isDictionary()) {
            info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        // toStdString gives UTF-8, which newUnicodeString takes and encodes for the PDF.
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(titre.toStdString()));
        QPDFWriter ecrivain(document);
        ecrivain.setOutputMemory();
        ecrivain.write();
        const auto tampon = ecrivain.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(tampon->getBuffer()), qsizetype(tampon->getSize()));
    } catch (const std::exception &) {
        return pdf;
    }
}

