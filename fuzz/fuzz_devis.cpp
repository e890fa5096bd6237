// libFuzzer target over the binary quote file reader and the XML quote writer:
// any input must read without a fault and give a well-formed ISO-8859-1 document.
#include "QuoteConverter/Engine/LectureDevis.h"
#include "QuoteConverter/Engine/u_DevToDostramekin.h"

#include <QBuffer>
#include <QDate>
#include <QDomDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static tabdevis table;
    QBuffer source;
    source.setData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!LitDevis(source, table))
        return 0;
    const QByteArray xml = DocumentDevisXml(table, QStringLiteral("Chantier d'été – 🏠"), QDate(2025, 3, 5));
    QDomDocument document;
    if (!document.setContent(xml))
        std::abort();
    return 0;
}
