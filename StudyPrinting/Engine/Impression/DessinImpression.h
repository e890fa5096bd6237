#pragma once
// Drawing the study prints on a page device (printer, PDF writer, preview):
// the detailed sheet's band mapped onto an A4 landscape page, and the pages
// of the study table. Both take the page layout they are drawn for, so the
// caller prepares its device with it; "Arial" is drawn with the program's
// shipped font.
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
struct TElementFeuille;
class TFeuilleImpression;
class TTableauEtude;

// A4 landscape with 10 mm margins: the sheets and the study table.
QPageLayout MiseEnPageImpressions();

// Draws the printable items of the sheet, the band scaled (aspect kept) and
// centred into `cible` (painter units). A picture that cannot be read leaves
// its frame empty.
void DessineFeuille(QPainter &painter, const TFeuilleImpression &feuille, const QRectF &cible);

// Where a label's text lies on the band (band pixels), as drawn.
QRectF EmpriseLibelle(const TElementFeuille &libelle);
// The box its letters cover (band pixels): what a drawing under the label
// must leave clear. A label wrapped in its frame gives the whole frame.
QRectF EncreLibelle(const TElementFeuille &libelle);

// Prints sheets, one per page, while `suivante` fills the next one (false:
// no sheet left); the page number is written on each. The number of pages.
int ImprimeFeuilles(QPagedPaintDevice &device, const std::function<bool(TFeuilleImpression &)> &suivante);

// Pages of the table on that page layout: one per block of 16 columns by 8
// rows, down the rows first, then across; a block whose rows need more than
// a page at the text's designed size goes on over the next one.
int NombrePagesTableauEtude(const TTableauEtude &tableau, const QPageLayout &miseEnPage = MiseEnPageImpressions());
// Prints the table on the device, its title at the top of each page and
// "Page n/N" at the bottom right.
void ImprimeTableauEtude(QPagedPaintDevice &device, const TTableauEtude &tableau);
