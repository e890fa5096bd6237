/*
 * Prints a table widget onto a paged device in two ways. dessinerGrille draws plain cell texts
 * itself, with a header row on every page, rows of one fixed height and a page number at each
 * foot. dessinerLignesGrille first measures each row through the grid's delegates, hands those
 * heights to repartirLignes to split them into pages, then paints each cell with the same
 * delegate, scaled from screen pixels to the page width, and returns that split. Both open a
 * single QPainter on the device, call newPage between pages, and draw nothing when the painter
 * cannot start on it.
 */
#include "Platform/Ui/ImpressionGrille.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>

namespace Platform {

void dessinerGrille(QPagedPaintDevice &device, const QTableWidget &grille, const QString &titre)
{
    QPainter p(&device);
    if (!p.isActive())
        return;
    const QRectF page(0, 0, device.width(), device.height());
    // For example, at 1200 dpi pt is about 16.7, so the 10-point gap below the title is about 167
    // device pixels.
    const qreal pt = device.logicalDpiY() / 72.0;   // device pixels per point
    const qreal marge = 10 * pt;

    QFont police = grille.font();
    police.setPointSizeF(9);
    QFont gras = police;
    gras.setBold(true);
    QFont titrePolice = police;
    titrePolice.setPointSizeF(12);
    titrePolice.setBold(true);
    p.setFont(police);
    // Every row, header included, gets the same height, 1.4 times the 9-point font's line,
    // whatever its text.
    const qreal hauteurLigne = QFontMetricsF(police, &device).height() * 1.4;

    // Columns in the grid's proportions over the page width.
    const int colonnes = grille.columnCount();
    // Each column counts as at least 1 unit, so a zero-width column still gets a sliver. For
    // example, widths 100, 0 and 300 sum to 401, and the first column takes 100/401 of the page.
    qreal largeurGrille = 0;
    for (int c = 0; c < colonnes; ++c)
        largeurGrille += std::max(1, grille.columnWidth(c));
    std::vector<qreal> largeurs;
    for (int c = 0; c < colonnes; ++c)
        largeurs.push_back(largeurGrille > 0 ? page.width() * std::max(1, grille.columnWidth(c)) / largeurGrille : 0);

    int numeroPage = 1;
    qreal y = 0;
    // The footer fills the page's last line height. The page-break test below keeps every row
    // above it.
    const auto pied = [&] {
        p.setFont(police);
        p.drawText(QRectF(0, page.height() - hauteurLigne, page.width(), hauteurLigne), Qt::AlignCenter,
                   QStringLiteral("Page %1").arg(numeroPage));
    };
    // One row of cells; rangee -1 is the header row.
    const auto ligne = [&](int rangee, const QFont &f) {
        p.setFont(f);
        const QFontMetricsF mesure(f, &device);
        qreal x = 0;
        for (int c = 0; c < colonnes; ++c) {
            const QRectF cellule(x, y, largeurs[static_cast<std::size_t>(c)], hauteurLigne);
            const QTableWidgetItem *it = rangee < 0 ? grille.horizontalHeaderItem(c) : grille.item(rangee, c);
            if (rangee < 0)
                p.fillRect(cellule, QColor(230, 230, 230));
            p.drawRect(cellule);
            const QRectF zone = cellule.adjusted(2 * pt, 0, -2 * pt, 0);
            // Body cells keep the item's horizontal alignment. Header cells, and items with no
            // horizontal bit, are drawn left-aligned.
            const Qt::Alignment horizontal =
                it && rangee >= 0 ? Qt::Alignment(it->textAlignment()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
            const QString texte = mesure.elidedText(it ? it->text() : QString(), Qt::ElideRight, zone.width());
            p.drawText(zone, Qt::AlignVCenter | (horizontal ? horizontal : Qt::AlignLeft), texte);
            x += cellule.width();
        }
        y += hauteurLigne;
    };
    // Resets y for a new page. The title appears on the first page only, then the header row
    // follows on every page.
    const auto debutPage = [&](bool premiere) {
        y = 0;
        if (premiere && !titre.isEmpty()) {
            p.setFont(titrePolice);
            const qreal h = QFontMetricsF(titrePolice, &device).height() * 1.5;
            p.drawText(QRectF(0, 0, page.width(), h), Qt::AlignLeft | Qt::AlignVCenter, titre);
            y = h + marge / 2;
        }
        ligne(-1, gras);
    };

    debutPage(true);
    for (int r = 0; r < grille.rowCount(); ++r) {
        // A row is drawn only if it and the footer line still fit. With a 1000-pixel page and
        // 50-pixel lines, a row at y=900 is drawn, ending at 950. At y=950 a new page starts.
        if (y + 2 * hauteurLigne > page.height()) {
            pied();
            device.newPage();
            ++numeroPage;
            debutPage(false);
        }
        ligne(r, police);
    }
    // The last page's footer. With no rows, that page holds only the title and the header.
    pied();
}

// The first row always opens page 1, starting at hauteurTitre. A row that overflows opens a new
// page at 0 and is placed there even if it is taller than the page. Heights 40, 40, 40 with a 100
// page and a 30 title give {0}, {1, 2}. No heights give no pages.
std::vector<std::vector<int>> repartirLignes(const std::vector<double> &hauteurs, double hauteurPage,
                                             double hauteurTitre)
{
    std::vector<std::vector<int>> pages;
    double y = 0;
    for (int r = 0; r < static_cast<int>(hauteurs.size()); ++r) {
        const double h = hauteurs[static_cast<std::size_t>(r)];
        if (pages.empty()) {
            pages.emplace_back();
            y = hauteurTitre;
        } else if (y + h > hauteurPage) {
            pages.emplace_back();
            y = 0;
        }
        pages.back().push_back(r);
        y += h;
    }
    return pages;
}

std::vector<std::vector<int>> dessinerLignesGrille(QPagedPaintDevice &device, const QTableWidget &grille,
                                                   const QStringList &titre, int colonnes)
{
    QPainter p(&device);
    if (!p.isActive())
        return {};
    const QRectF page(0, 0, device.width(), device.height());
    const qreal pt = device.logicalDpiY() / 72.0;   // device pixels per point
    // Only the first `colonnes` columns are printed; the value is kept between 0 and the grid's
    // column count.
    colonnes = std::clamp(colonnes, 0, grille.columnCount());

    QFont police = grille.font();
    police.setPointSizeF(9);
    // The room kept at each page's foot for "Page n / N".
    const qreal hauteurPied = QFontMetricsF(police, &device).height() * 1.6;

    // The title lines, laid out once to know the room they take.
    QTextDocument entete;
    // Makes the title's layout measure in device pixels, the same units as the page rectangle.
    entete.documentLayout()->setPaintDevice(&device);   // laid out in the device's own units
    QFont policeTitre = police;
    policeTitre.setPointSizeF(8);
    entete.setDefaultFont(policeTitre);
    entete.setTextWidth(page.width());
    QString html;
    // The first title line is bold at 11 points. The others use the 8-point default font with no
    // paragraph margin. Every line is HTML-escaped.
    for (int i = 0; i < titre.size(); ++i)
        html += (i == 0 ? QStringLiteral("<p align=\"center\"><b style=\"font-size:11pt\">%1</b></p>")
                        : QStringLiteral("<p align=\"center\" style=\"margin:0\">%1</p>"))
                    .arg(titre[i].toHtmlEscaped());
    entete.setHtml(html);
    // Adds a 6-point gap below the title lines; an empty title takes no room.
    const qreal hauteurTitre = titre.isEmpty() ? 0 : entete.size().height() + 6 * pt;

    // The screen's pixels scaled to the page's width.
    int largeurEcran = 0;
    for (int c = 0; c < colonnes; ++c)
        largeurEcran += grille.columnWidth(c);
    // Screen columns of 200 and 300 on a 4000-pixel-wide page give a scale of 8. A total width of
    // 0 keeps a scale of 1.
    const qreal echelle = largeurEcran > 0 ? page.width() / largeurEcran : 1.0;

    // A cell's drawing options, as the table view gives them to its
    // delegate, never selected nor focused.
    const auto optionCellule = [&grille](const QRect &cellule) {
        QStyleOptionViewItem option;
        option.initFrom(&grille);
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.state |= QStyle::State_Enabled;
        option.rect = cellule;
        option.widget = &grille;
        option.showDecorationSelected = true;
        option.decorationSize = grille.iconSize().isValid() ? grille.iconSize() : QSize(16, 16);
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.decorationAlignment = Qt::AlignCenter;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.textElideMode = grille.textElideMode();
        option.features = grille.wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
        return option;
    };
    // A row takes on paper the height its texts and pictures need, never
    // more than on screen: the room the screen shares out between its rows
    // would leave most of each page blank.
    std::vector<int> hauteursEcran;
    std::vector<double> hauteurs;
    for (int r = 0; r < grille.rowCount(); ++r) {
        // The tallest size hint among the row's delegates; cells with no delegate add nothing.
        int contenu = 0;
        for (int c = 0; c < colonnes; ++c) {
            const QModelIndex index = grille.model()->index(r, c);
            if (const QAbstractItemDelegate *delegue = grille.itemDelegateForIndex(index))
                contenu = std::max(contenu, delegue->sizeHint(optionCellule(QRect(0, 0, grille.columnWidth(c),
                                                                                           grille.rowHeight(r))),
                                                              index)
                                                .height());
        }
        // 8 pixels of padding over the content, capped at the screen height. A 30-pixel row with a
        // hint of 14 prints at 22; with a hint of 40 it prints at 30.
        hauteursEcran.push_back(std::min(grille.rowHeight(r), contenu + 8));
        hauteurs.push_back(hauteursEcran.back() * echelle);
    }
    // The footer's room is taken off every page before rows are laid on it.
    const std::vector<std::vector<int>> pages = repartirLignes(hauteurs, page.height() - hauteurPied, hauteurTitre);

    // Each row drawn cell by cell through the grid's own delegate, in the
    // screen's pixels scaled to the page: the texts stay texts (sharp at any
    // resolution, searchable in a PDF), and nothing laid over the grid on
    // screen (a panel, an editor) nor its scrolling or selection reaches the
    // paper.
    const QColor couleurLignes = static_cast<QRgb>(
        grille.style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, &grille));
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        qreal y = 0;
        // The title is drawn on the first page only, and the rows start below it.
        if (n == 0 && hauteurTitre > 0) {
            p.save();
            entete.drawContents(&p);
            p.restore();
            y = hauteurTitre;
        }
        for (const int r : pages[n]) {
            p.save();
            // The delegate paints in screen pixels at the row's origin. The clip keeps an
            // overflowing cell out of the next row.
            p.translate(0, y);
            p.scale(echelle, echelle);
            const int hauteur = hauteursEcran[static_cast<std::size_t>(r)];
            p.setClipRect(QRectF(0, 0, largeurEcran, hauteur));
            int x = 0;
            for (int c = 0; c < colonnes; ++c) {
                const QModelIndex index = grille.model()->index(r, c);
                if (QAbstractItemDelegate *delegue = grille.itemDelegateForIndex(index))
                    delegue->paint(&p, optionCellule(QRect(x, 0, grille.columnWidth(c), hauteur)), index);
                x += grille.columnWidth(c);
            }
            if (grille.showGrid()) {
                // A width-0 (cosmetic) pen stays one device pixel thin whatever the scale. The
                // lines drawn are the row's bottom edge and the borders between columns, not the
                // outer edges.
                QPen trait(couleurLignes, 0);
                p.setPen(trait);
                p.drawLine(QPointF(0, hauteur - 0.5), QPointF(largeurEcran, hauteur - 0.5));
                int bord = 0;
                for (int c = 0; c + 1 < colonnes; ++c) {
                    bord += grille.columnWidth(c);
                    p.drawLine(QPointF(bord - 0.5, 0), QPointF(bord - 0.5, hauteur));
                }
            }
            p.restore();
            // Advances by the same scaled height repartirLignes used, so the rows land where the
            // split assumed.
            y += hauteurs[static_cast<std::size_t>(r)];
        }
        p.setFont(police);
        p.setPen(Qt::black);
        // N is the page count from repartirLignes.
        p.drawText(QRectF(0, page.height() - hauteurPied, page.width(), hauteurPied), Qt::AlignCenter,
                   QStringLiteral("Page %1 / %2").arg(n + 1).arg(pages.size()));
    }
    // A grid with no rows yields no pages, so nothing is drawn, not even the title.
    return pages;
}

} // namespace Platform
