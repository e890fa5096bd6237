#pragma once
// A grid of text cells addressed by column and row, whose cells may hold rich
// text (HTML: bold, colours, line breaks, sub- and superscripts), drawn
// through QTextDocument.
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace Platform {

// Draws an item's text as rich text when it looks like HTML, as plain text
// otherwise.
class DelegueTexteRiche : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class Grille : public QTableWidget {
    Q_OBJECT
public:
    explicit Grille(QWidget *parent = nullptr);

    // Text of a cell (column first, as the grid's cells are addressed); empty
    // outside the grid.
    QString cellule(int colonne, int ligne) const;
    // Writes a cell, growing the grid when the cell lies outside it; a
    // negative column or row writes nothing.
    void setCellule(int colonne, int ligne, const QString &texte);
    // A message in place of the rows (row 0's first cell spanning the
    // columns, such as a "no result" reason): its row as high as the text
    // needs, wrapped within the cell's width. Any other first row gets the
    // grid's default height.
    void ajusteLigneMessage();
};

} // namespace Platform
