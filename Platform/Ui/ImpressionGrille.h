#pragma once
// A grid's own print: its header and cells drawn as a table over as many
// pages as it needs, for Platform::imprimer and the PDF writer.
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QTableWidget;

namespace Platform {

// The title on the first page, then the grid's column headers (repeated at
// the top of every page) and its rows, columns in the grid's proportions over
// the page's width, right-aligned where the grid aligns right; texts too long
// for their cell are cut with an ellipsis. Page numbers at the foot.
void dessinerGrille(QPagedPaintDevice &device, const QTableWidget &grille, const QString &titre);

// Rows of given heights laid on pages of height `hauteurPage`, the first page
// starting lower by `hauteurTitre`: each page takes the following rows while
// they fit, and at least one. The rows of each page, in order.
std::vector<std::vector<int>> repartirLignes(const std::vector<double> &hauteurs, double hauteurPage,
                                             double hauteurTitre);

// Every row of the grid drawn as the screen draws it (its pictures and rich
// texts, through the grid's own delegate, the texts kept as texts) but never
// as selected, and never what is laid over the grid on screen, the first
// `colonnes` columns scaled together to the page's width, as many rows a page
// as fit; the title lines centred on top of the first page, "Page n / N" at
// the foot of each. The rows of each page, as laid.
std::vector<std::vector<int>> dessinerLignesGrille(QPagedPaintDevice &device, const QTableWidget &grille,
                                                   const QStringList &titre, int colonnes);

} // namespace Platform
