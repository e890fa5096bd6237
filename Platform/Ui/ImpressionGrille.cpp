#include "Platform/Ui/ImpressionGrille.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTableWidget>

namespace Platform {

void dessinerGrille(QPagedPaintDevice &device, const QTableWidget &grille, const QString &titre)
{
    QPainter p(&device);
    if (!p.isActive())
        return;
    const QRectF page(0, 0, device.width(), device.height());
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
    const qreal hauteurLigne = QFontMetricsF(police, &device).height() * 1.4;

    // Columns in the grid's proportions over the page width.
    const int colonnes = grille.columnCount();
    qreal largeurGrille = 0;
    for (int c = 0; c < colonnes; ++c)
        largeurGrille += std::max(1, grille.columnWidth(c));
    std::vector<qreal> largeurs;
    for (int c = 0; c < colonnes; ++c)
        largeurs.push_back(largeurGrille > 0 ? page.width() * std::max(1, grille.columnWidth(c)) / largeurGrille : 0);

    int numeroPage = 1;
    qreal y = 0;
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
            const Qt::Alignment horizontal =
                it && rangee >= 0 ? Qt::Alignment(it->textAlignment()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
            const QString texte = mesure.elidedText(it ? it->text() : QString(), Qt::ElideRight, zone.width());
            p.drawText(zone, Qt::AlignVCenter | (horizontal ? horizontal : Qt::AlignLeft), texte);
            x += cellule.width();
        }
        y += hauteurLigne;
    };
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
        if (y + 2 * hauteurLigne > page.height()) {
            pied();
            device.newPage();
            ++numeroPage;
            debutPage(false);
        }
        ligne(r, police);
    }
    pied();
}

} // namespace Platform
