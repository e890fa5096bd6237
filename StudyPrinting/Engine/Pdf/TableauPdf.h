#pragma once
// Layout and drawing of a print table on a PDF page: column widths and line
// heights from the measured texts and the pictures, the span rules of the
// tables that come from the catalogue's HTML (a spanning cell covers its
// neighbours, which are then hidden), the grid and the cell contents. The
// sizing works over a text-measuring interface, so it is the same for the
// drawing, for the page-break test and for tests with fixed measures.
#include <vector>

class IMesureTexte;
class TDocumentPdf;
class TTableau;

struct TCellSize {
    double width = 0.0;
    double height = 0.0;
    bool notDraw = false; // covered by another cell's span
};
using TLineCellsSize = std::vector<TCellSize>;
using TTableCellsSize = std::vector<TLineCellsSize>;

// A picture size unit in page units; an unset picture counts 2 units.
inline constexpr double kUniteImage = 100.0 / 2.57;

// Drawing size in points of a table font given in screen sizes: the whole
// number nearest to size * 72 / 96, halves to even (8 gives 6, 10 gives 8).
double TaillePoliceTableau(int fontSize);

// Fills the grid (lines x the longest line's cells; a shorter line counts as
// padded with empty cells) at the font size given in points. With spans on,
// column and row spans are applied in line order.
void CalculerTaillesCellules(IMesureTexte &mesure, const TTableau &tableau, bool spans, double taillePoints,
                             TTableCellsSize &grille);
// The spanning cell at (ligne, colonne) takes the width of the columns it
// covers (the widest sum over the lines below, never more than span times its
// own width; in the last line, the sum in its own line) and hides them.
void LargeurColonnesFusionnees(int ligne, int colonne, int colSpan, TTableCellsSize &grille);
// The same for a row span, with the heights of the lines it covers (measured
// in the columns to its right; in the last column, its own column's lines).
void HauteurLignesFusionnees(int ligne, int colonne, int rowSpan, TTableCellsSize &grille,
                             const std::vector<double> &hauteursLignes);

// Height of the table as it is drawn (drawing font, wrapping) within that
// width (0: no limit).
double HauteurTableau(IMesureTexte &mesure, const TTableau &tableau, bool spans, double largeurMax = 0);
// Draws the table with its top-left corner at (x, y); y ends at its bottom.
// A table wider than the room left to the page's right margin has its widest
// columns narrowed to fit, their texts wrapped.
void DessinerTableau(TDocumentPdf &pdf, const TTableau &tableau, double x, double &y, bool spans);
