/*
 * Wraps a QPainter in a canvas whose pen, fill and font fields are read again by each primitive.
 * Line and shape primitives set the painter's pen through AppliqueCrayon and round coordinates
 * with Pixel; Polyligne is the exception and keeps its doubles. Text primitives set the font and
 * its colour inside save/restore. Fills reset the brush afterwards, so no fill or clip carries
 * over to the next call.
 */
#include "FanSelection/Engine/Graphe/CanvasGraphe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QPoint PointPixel(const QPointF &p) { return QPoint(TCanvasGraphe::Pixel(p.x()), TCanvasGraphe::Pixel(p.y())); }

QPolygon PolygonePixels(const std::vector<QPointF> &points)
{
    QPolygon polygone;
    polygone.reserve(qsizetype(points.size()));
    for (const QPointF &p : points)
        polygone.append(PointPixel(p));
    return polygone;
}

} // namespace

TCanvasGraphe::TCanvasGraphe(QPainter &peintre) : m_peintre(peintre) {}

QFontMetricsF TCanvasGraphe::metriques() const { return QFontMetricsF(police, m_peintre.device()); }

// The text is not used: the line height of the font is the same for every text.
double TCanvasGraphe::hauteurTexte(const QString &) const { return metriques().height(); }

double TCanvasGraphe::largeurTexte(const QString &texte) const { return metriques().horizontalAdvance(texte); }

int TCanvasGraphe::Pixel(double v)
{
    // Non-finite values give 0, so the conversion to int stays defined.
    if (!std::isfinite(v))
        return 0;
    // Clamping keeps the value well inside int range. nearbyint rounds halves to even under the
    // default rounding mode, for example 2.5 to 2 and 3.5 to 4.
    constexpr double limite = 1.0e7;
    return int(std::nearbyint(std::clamp(v, -limite, limite)));
}

void TCanvasGraphe::AppliqueCrayon(bool lisse)
{
    // The width is at least 1. Smooth drawing gets round caps and joins with antialiasing;
    // otherwise square caps and miter joins keep lines on whole pixels.
    QPen crayon(couleurCrayon, std::max(1, epaisseurCrayon), styleCrayon, lisse ? Qt::RoundCap : Qt::SquareCap,
                lisse ? Qt::RoundJoin : Qt::MiterJoin);
    m_peintre.setPen(crayon);
    m_peintre.setRenderHint(QPainter::Antialiasing, lisse);
}

void TCanvasGraphe::Ligne(double x1, double y1, double x2, double y2)
{
    AppliqueCrayon(false);
    m_peintre.drawLine(QPoint(Pixel(x1), Pixel(y1)), QPoint(Pixel(x2), Pixel(y2)));
}

void TCanvasGraphe::Polyligne(const std::vector<QPointF> &points)
{
    if (points.empty())
        return;
    std::vector<QPointF> traces;
    traces.reserve(points.size());
    // Non-finite points are dropped and the rest clamped, but not rounded, so the curve keeps its
    // exact positions.
    constexpr double limite = 1.0e7;
    for (const QPointF &p : points)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            traces.emplace_back(std::clamp(p.x(), -limite, limite), std::clamp(p.y(), -limite, limite));
    if (traces.empty())
        return;
    AppliqueCrayon(true);
    // drawPolyline takes an int count, so the count is capped at INT_MAX.
    m_peintre.drawPolyline(traces.data(), int(std::min<std::size_t>(traces.size(), INT_MAX)));
}

void TCanvasGraphe::Polygone(const std::vector<QPointF> &points)
{
    if (points.empty())
        return;
    AppliqueCrayon(false);
    // The brush is reset after drawing so that later primitives are not filled.
    m_peintre.setBrush(fondPlein ? QBrush(couleurFond) : QBrush(Qt::NoBrush));
    m_peintre.drawPolygon(PolygonePixels(points));
    m_peintre.setBrush(Qt::NoBrush);
}

void TCanvasGraphe::Ellipse(double x, double y, double largeur, double hauteur)
{
    // Whole-pixel box, as for every primitive.
    const int gauche = Pixel(x), haut = Pixel(y);
    AppliqueCrayon(true);
    m_peintre.setBrush(fondPlein ? QBrush(couleurFond) : QBrush(Qt::NoBrush));
    // The size comes from the rounded far edge minus the rounded near edge, so touching boxes
    // share an edge. For x = 0.4 and width 2.2, left is 0 and right is Pixel(2.6) = 3, giving
    // width 3.
    m_peintre.drawEllipse(QRect(gauche, haut, Pixel(x + largeur) - gauche, Pixel(y + hauteur) - haut));
    m_peintre.setBrush(Qt::NoBrush);
}

void TCanvasGraphe::RemplitTout(double largeur, double hauteur)
{
    m_peintre.fillRect(QRect(0, 0, Pixel(largeur), Pixel(hauteur)), couleurFond);
}

void TCanvasGraphe::TexteDansBoite(double gauche, double haut, double droite, double bas, double x, double y,
                                   const QString &texte)
{
    // A QRect made from two points includes both corners, so subtracting 1 leaves the right and
    // bottom edges out. For left 0 and right 10 the width is 10.
    const QRect boite(QPoint(Pixel(gauche), Pixel(haut)), QPoint(Pixel(droite) - 1, Pixel(bas) - 1));
    if (boite.isEmpty() || texte.isEmpty())
        return;
    // save and restore undo the clip, font and pen set here.
    m_peintre.save();
    m_peintre.setClipRect(boite, Qt::IntersectClip);
    m_peintre.setFont(police);
    m_peintre.setPen(couleurPolice);
    // drawText places the baseline at the given point, so adding the ascent puts the text's top at
    // y.
    m_peintre.drawText(QPointF(Pixel(x), Pixel(y) + metriques().ascent()), texte);
    m_peintre.restore();
}

void TCanvasGraphe::TexteTourne(const QString &texte, double x, double y, int angleDegres)
{
    if (texte.isEmpty())
        return;
    m_peintre.save();
    // The rotation turns about (x, y). In Qt's y-down coordinates, a positive angle turns
    // clockwise on screen.
    m_peintre.translate(Pixel(x), Pixel(y));
    m_peintre.rotate(angleDegres);
    m_peintre.setFont(police);
    m_peintre.setPen(couleurPolice);
    m_peintre.drawText(QPointF(0.0, metriques().ascent()), texte);
    m_peintre.restore();
}
