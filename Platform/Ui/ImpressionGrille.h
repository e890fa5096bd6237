#pragma once
// A grid's own print: its header and cells drawn as a table over as many
// pages as it needs, for Platform::imprimer and the PDF writer.
#include <QString>

class QPagedPaintDevice;
class QTableWidget;

namespace Platform {

// The title on the first page, then the grid's column headers (repeated at
// the top of every page) and its rows, columns in the grid's proportions over
// the page's width, right-aligned where the grid aligns right; texts too long
// for their cell are cut with an ellipsis. Page numbers at the foot.
void dessinerGrille(QPagedPaintDevice &device, const QTableWidget &grille, const QString &titre);

} // namespace Platform
