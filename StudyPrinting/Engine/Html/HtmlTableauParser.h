#pragma once
// Parser of the HTML tables that the product catalogue stores as field
// texts: rows and cells are found by two PCRE patterns, each cell is placed
// on a grid honouring colspan and rowspan, its text decoded, the holes of the
// grid filled with empty cells, and the result converted into the print-table
// model that the PDF and HTML writers draw.
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class TTableau;

class THtmlTableCell {
public:
    int Row = 0;
    int Col = 0;
    QString Content; // decoded text; inner markup other than references stays
    int ColSpan = 1;
    int RowSpan = 1;
    bool Entete = false; // a th cell: printed bold
};

// Raised when a table cannot be parsed; the message is French.
class EHtmlTableau : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class THtmlTableauParser {
public:
    // Parses one table (the whole table element or only its rows) and
    // appends its cells; True when it completes. Raises EHtmlTableau when the
    // pattern engine fails on the text (the cells found so far stay). One
    // parser serves one table: earlier results are not cleared.
    bool ParseHTMLTable(const QString &html);
    // Appends an empty cell at every grid position that no cell starts at.
    void CreateSpanCellsIfNotExists();

    std::vector<std::unique_ptr<THtmlTableCell>> fParsedTable; // found order, placeholders last
    int fRowsCount = 0; // 1 + the greatest row index of a parsed cell
    int fColsCount = 0; // 1 + the greatest column index of a parsed cell
};

// A new print table of rowCount lines of colCount centred cells (the first
// line bold), each parsed cell's text (split at line breaks), spans and
// header flag set at its place. Raises EHtmlTableau ("[ConvertParsedTab2UF] : "
// and the reason) for a cell outside the grid.
std::unique_ptr<TTableau> ConvertParsedTab2UF(const std::vector<std::unique_ptr<THtmlTableCell>> &cells, int rowCount,
                                              int colCount);
