/*
 * Draws table cells whose text Qt judges to be rich as HTML laid out by a QTextDocument, and gives
 * the table widget a cell access that takes the column first. paint and sizeHint set up their
 * document through the same prepareDocument, so a cell is measured with the font and margin it is
 * drawn with. Text that is not judged rich falls back to the base delegate. setCellule grows the
 * table as needed, and ajusteLigneMessage sizes a spanning first row to its wrapped text.
 */
#include "Platform/Ui/Grille.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTextDocument>

namespace Platform {
namespace {
bool estTexteRiche(const QString &texte) { return Qt::mightBeRichText(texte); }

void prepareDocument(QTextDocument &doc, const QStyleOptionViewItem &option, const QString &texte)
{
    doc.setDefaultFont(option.font);
    doc.setDocumentMargin(2);
    doc.setHtml(texte);
}
} // namespace

void DelegueTexteRiche::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!estTexteRiche(opt.text)) {
        // The untouched option is passed on, since the base paint initialises its own copy.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QTextDocument doc;
    prepareDocument(doc, opt, opt.text);
    // The cell's background, selection and focus, without its text.
    const QString texte = opt.text;
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect zone = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    QAbstractTextDocumentLayout::PaintContext contexte;
    const bool selectionnee = opt.state & QStyle::State_Selected;
    contexte.palette.setColor(QPalette::Text, opt.palette.color(selectionnee ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    const qreal hauteur = doc.size().height();
    // Only vertically centred cells are offset: a zone 30 high holding a document 18 high gives
    // (30 − 18) / 2 = 6. A document taller than its zone gets 0 and is cut by the clip below.
    const qreal decalage = (opt.displayAlignment & Qt::AlignVCenter) ? std::max<qreal>(0, (zone.height() - hauteur) / 2) : 0;
    painter->translate(zone.left(), zone.top() + decalage);
    painter->setClipRect(QRectF(0, 0, zone.width(), zone.height()));
    doc.documentLayout()->draw(painter, contexte);
    painter->restore();
}

QSize DelegueTexteRiche::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!estTexteRiche(opt.text))
        return QStyledItemDelegate::sizeHint(option, index);
    QTextDocument doc;
    prepareDocument(doc, opt, opt.text);
    // Both sizes are rounded up so the cell is never a pixel short of its laid-out text, with 4
    // pixels added to the width.
    return QSize(static_cast<int>(std::ceil(doc.idealWidth())) + 4, static_cast<int>(std::ceil(doc.size().height())));
}

Grille::Grille(QWidget *parent)
    : QTableWidget(parent)
{
    setItemDelegate(new DelegueTexteRiche(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    // Tab and Shift+Tab go along the window, never from cell to cell.
    setTabKeyNavigation(false);
}

QString Grille::cellule(int colonne, int ligne) const
{
    const QTableWidgetItem *it = item(ligne, colonne);
    return it ? it->text() : QString();
}

void Grille::setCellule(int colonne, int ligne, const QString &texte)
{
    if (colonne < 0 || ligne < 0)
        return;
    // For example, setCellule(3, 5, …) on a 2 × 2 grid first makes it 6 rows by 4 columns, then
    // creates the item.
    if (ligne >= rowCount())
        setRowCount(ligne + 1);
    if (colonne >= columnCount())
        setColumnCount(colonne + 1);
    QTableWidgetItem *it = item(ligne, colonne);
    if (it)
        it->setText(texte);
    else
        setItem(ligne, colonne, new QTableWidgetItem(texte));
}

void Grille::ajusteLigneMessage()
{
    if (rowCount() < 1)
        return;
    int hauteur = verticalHeader()->defaultSectionSize();
    if (columnSpan(0, 0) > 1) {
        // The text is measured wrapped in the spanning cell's width less 8, at least 40, inside a
        // box tall enough never to cut it. Ten pixels are added, and the row never goes below the
        // default height: three lines of 15 pixels give 55.
        const int largeur = std::max(40, visualRect(model()->index(0, 0)).width() - 8);
        const QRect texte = fontMetrics().boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, cellule(0, 0));
        hauteur = std::max(hauteur, texte.height() + 10);
    }
    // The height is set only when it differs, so an unchanged row causes no new layout.
    if (rowHeight(0) != hauteur)
        setRowHeight(0, hauteur);
}

} // namespace Platform
