#pragma once
// Geometry of the report pages, without drawing: A4 in both orientations,
// centimetres to page units (points, 72 per inch, origin at the top-left
// corner, y downwards), and the fixed places of the page decoration (title
// block, caption block, company line, legal notice, separator, logo) and of
// the body zone between them. Boxes are QRectF(left, top, width, height).
#include <QRectF>
#include <QSizeF>

// Screen pixels (96 per inch) to points: x * 72 / 96.
float PixelsEnPoints(int x);

// Page units per centimetre.
inline constexpr double kPointsParCm = 72.0 / 2.54;

inline constexpr int kOrientationPaysage = 2;

class TGeometriePage {
public:
    // No page yet: both dimensions 0, and every conversion gives 0.
    TGeometriePage() = default;
    // A4: landscape when orientation is 2, portrait for any other value.
    static TGeometriePage A4(int orientation);

    double LargeurCm() const { return m_largeurCm; }
    double HauteurCm() const { return m_hauteurCm; }
    bool EstPaysage() const { return m_largeurCm > m_hauteurCm; }
    // Page size in page units.
    double LargeurPoints() const { return m_largeurCm * kPointsParCm; }
    double HauteurPoints() const { return m_hauteurCm * kPointsParCm; }

    // x / page width in cm * page width in units (0 without a page).
    double ConvertirCmLargeur(double xCm) const;
    double ConvertirCmHauteur(double yCm) const;
    // A box given in centimetres.
    QRectF BoiteCm(double gaucheCm, double hautCm, double droiteCm, double basCm) const;

    // Body zone: 0.5 cm from the sides, from 4 cm to 3.55 cm above the foot.
    QRectF ZoneCorps() const;
    // Title block: the title picture and the word under it.
    QRectF ImageTitre() const;
    QRectF MotTitre() const;
    // Foot: logo square, caption cell (column 0..2, row 0..1), company line,
    // legal notice, separator height (the line runs across the body width).
    QRectF Logo() const;
    QRectF CaseLegende(int colonne, int ligne) const;
    QRectF LigneSociete() const;
    QRectF MentionLegale() const;
    double YSeparateur() const;

private:
    TGeometriePage(double largeurCm, double hauteurCm) : m_largeurCm(largeurCm), m_hauteurCm(hauteurCm) {}
    double m_largeurCm = 0.0;
    double m_hauteurCm = 0.0;
};

// The box a picture of that size takes when fitted into the box with its
// proportions kept and centred; never larger than the picture itself unless
// agrandir is set. An empty size gives an empty box at the box's centre.
QRectF AjusteDansBoite(const QSizeF &taille, const QRectF &boite, bool agrandir);
