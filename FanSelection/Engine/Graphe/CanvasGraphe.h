#pragma once
// The drawing surface of the charts: a QPainter on any paint device (a
// QImage for bitmaps, a printer or PDF page for prints) seen as a canvas with
// a current pen, fill and font, whose coordinates are pixels computed as
// doubles and taken to the nearest whole pixel (halves to even) when a
// primitive is drawn.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;
class QFontMetricsF;

class TCanvasGraphe {
public:
    explicit TCanvasGraphe(QPainter &peintre);

    // Current pen, fill and font, as the next primitives use them.
    QColor couleurCrayon = Qt::black;
    int epaisseurCrayon = 1;
    Qt::PenStyle styleCrayon = Qt::SolidLine;
    QColor couleurFond = Qt::white;
    bool fondPlein = true;  // the fill is solid (else closed shapes are only outlined)
    QFont police;
    QColor couleurPolice = Qt::black;

    QFontMetricsF metriques() const;
    // Height of a line of text in the current font (the same for any text,
    // as a canvas measures it) and advance width of a text.
    double hauteurTexte(const QString &texte) const;
    double largeurTexte(const QString &texte) const;

    // Whole pixel of a coordinate (halves to even; not a number gives 0).
    static int Pixel(double v);

    void Ligne(double x1, double y1, double x2, double y2);
    // Smooth line through the points in order: a curve is drawn antialiased
    // at its exact coordinates rather than on whole pixels.
    void Polyligne(const std::vector<QPointF> &points);
    void Polygone(const std::vector<QPointF> &points);
    // Ellipse in the box from (x, y) with the given width and height.
    void Ellipse(double x, double y, double largeur, double hauteur);
    void RemplitTout(double largeur, double hauteur);
    // Writes the text with its top-left corner at (x, y), in the current font
    // and font colour, with a transparent background, clipped to the box.
    void TexteDansBoite(double gauche, double haut, double droite, double bas, double x, double y,
                        const QString &texte);
    // Writes the text from (x, y) turned clockwise by angleDegres.
    void TexteTourne(const QString &texte, double x, double y, int angleDegres);

private:
    void AppliqueCrayon(bool lisse);
    QPainter &m_peintre;
};
