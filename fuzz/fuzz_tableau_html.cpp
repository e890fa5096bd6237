// libFuzzer target over the parser of the catalogue's HTML tables: any text
// must parse, or be refused with a reason, without a fault; every cell of a
// parsed table lies in its grid, and the conversion into a print table
// accepts what the parser gives.
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Html/HtmlTableauParser.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    THtmlTableauParser parser;
    try {
        parser.ParseHTMLTable(html);
    } catch (const EHtmlTableau &) {
        return 0;
    }
    for (const auto &c : parser.fParsedTable)
        if (c->Row < 0 || c->Col < 0 || c->Row >= parser.fRowsCount || c->Col >= parser.fColsCount)
            std::abort();
    if (parser.fParsedTable.size() < size_t(parser.fRowsCount) * size_t(parser.fColsCount))
        std::abort(); // a hole of the grid without its placeholder
    const auto tableau = ConvertParsedTab2UF(parser.fParsedTable, parser.fRowsCount, parser.fColsCount);
    if (tableau->GetNbLig() != parser.fRowsCount)
        std::abort();
    return 0;
}
