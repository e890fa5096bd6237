// libFuzzer target over the binary quote file reader, its check of a whole
// file and the XML quote writer: any input must be checked and read without a
// fault and give a well-formed ISO-8859-1 document.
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
    const QByteArray octets(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer controle;
    controle.setData(octets);
    const bool entier = DefautFichierDevis(controle, QStringLiteral("Q.DEV")).isEmpty();
    // A whole file is whole records after the headers.
    if (entier && (size < 768 || size % 256 != 0))
        std::abort();
    QBuffer source;
    source.setData(octets);
    if (!LitDevis(source, table))
        return 0;
    const QByteArray xml = DocumentDevisXml(table, QStringLiteral("Chantier d'été – 🏠"), QDate(2025, 3, 5));
    QDomDocument document;
    if (!document.setContent(xml))
        std::abort();
    return 0;
}
