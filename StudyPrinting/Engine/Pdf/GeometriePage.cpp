/*
 * Turns fixed centimetre positions into page points by scaling against the page size in
 * centimetres, so one set of constants serves both portrait and landscape. Every box of the page
 * decoration is derived from the page width and height through BoiteCm.
 */
#include "StudyPrinting/Engine/Pdf/GeometriePage.h"

#include <algorithm>

namespace {
// Foot of the page: the body ends 3.55 cm above the bottom edge; the caption
// rows start 0.7 cm below that, each 0.4 cm high.
constexpr double kPiedCorpsCm = 3.55;
constexpr double kRangCm = 0.4;
constexpr double kLogoCm = 2.3;
constexpr double kBordCm = 0.5;
// Caption columns stand at the same places in both orientations.
constexpr double kColonnesLegendeCm[] = {4.5, 9.0, 14.5, 19.0};
} // namespace

float PixelsEnPoints(int x) { return float(x) * 72.0f / 96.0f; }

TGeometriePage TGeometriePage::A4(int orientation)
{
    return orientation == kOrientationPaysage ? TGeometriePage(29.7, 21.0) : TGeometriePage(21.0, 29.7);
}

double TGeometriePage::ConvertirCmLargeur(double xCm) const
{
    // Example, A4 portrait: 21 cm is about 595.3 points, so 1 cm gives about 28.35 points.
    return m_largeurCm > 0 ? xCm / m_largeurCm * LargeurPoints() : 0.0;
}

double TGeometriePage::ConvertirCmHauteur(double yCm) const
{
    return m_hauteurCm > 0 ? yCm / m_hauteurCm * HauteurPoints() : 0.0;
}

QRectF TGeometriePage::BoiteCm(double gaucheCm, double hautCm, double droiteCm, double basCm) const
{
    const double g = ConvertirCmLargeur(gaucheCm), h = ConvertirCmHauteur(hautCm);
    return QRectF(g, h, ConvertirCmLargeur(droiteCm) - g, ConvertirCmHauteur(basCm) - h);
}

QRectF TGeometriePage::ZoneCorps() const
{
    return BoiteCm(kBordCm, 4.0, m_largeurCm - kBordCm, m_hauteurCm - kPiedCorpsCm);
}

QRectF TGeometriePage::ImageTitre() const { return BoiteCm(kBordCm, 1.0, m_largeurCm - kBordCm, 2.5); }

QRectF TGeometriePage::MotTitre() const { return BoiteCm(kBordCm, 2.5, m_largeurCm - kBordCm, 3.5); }

QRectF TGeometriePage::Logo() const
{
    return BoiteCm(m_largeurCm - kBordCm - kLogoCm, m_hauteurCm - kBordCm - kLogoCm, m_largeurCm - kBordCm,
                   m_hauteurCm - kBordCm);
}

QRectF TGeometriePage::CaseLegende(int colonne, int ligne) const
{
    // Clamping to 0..2 keeps colonne + 1 inside the four column edges; the row is not clamped.
    colonne = std::clamp(colonne, 0, 2);
    // Portrait example: row 0 spans 26.85 to 27.25 cm from the top, and row 1 spans 27.25 to 27.65
    // cm.
    const double y0 = m_hauteurCm - kPiedCorpsCm + 0.7 + ligne * kRangCm;
    return BoiteCm(kColonnesLegendeCm[colonne], y0, kColonnesLegendeCm[colonne + 1], y0 + kRangCm);
}

QRectF TGeometriePage::LigneSociete() const
{
    // Two caption rows down: with a 29.7 cm height this is 27.65 cm, and the line itself spans
    // 27.93 to 28.21 cm.
    const double y0 = m_hauteurCm - kPiedCorpsCm + 0.7 + 2 * kRangCm;
    // Left of the logo, with a tenth of its side between them.
    return BoiteCm(kColonnesLegendeCm[0], y0 + 0.7 * kRangCm, m_largeurCm - kBordCm - 1.1 * kLogoCm,
                   y0 + 1.4 * kRangCm);
}

QRectF TGeometriePage::MentionLegale() const
{
    const QRectF societe = LigneSociete();
    // The notice begins a third of a row below the company line, shares its left edge and width,
    // and is three rows tall.
    const double haut = societe.bottom() + ConvertirCmHauteur(kRangCm / 3);
    return QRectF(societe.left(), haut, societe.width(), ConvertirCmHauteur(3 * kRangCm));
}

double TGeometriePage::YSeparateur() const { return ConvertirCmHauteur(m_hauteurCm - kPiedCorpsCm + 0.5); }

QRectF AjusteDansBoite(const QSizeF &taille, const QRectF &boite, bool agrandir)
{
    // A degenerate size or box would divide by zero, so an empty box at the centre is returned
    // instead.
    if (taille.isEmpty() || boite.isEmpty())
        return QRectF(boite.center(), QSizeF(0, 0));
    // Example: a 200 by 100 picture in a 100 by 100 box scales by 0.5 to 100 by 50, centred with
    // 25 above and below. Without agrandir, a 50 by 25 picture stays at scale 1.
    double echelle = std::min(boite.width() / taille.width(), boite.height() / taille.height());
    if (!agrandir)
        echelle = std::min(echelle, 1.0);
    const QSizeF ajustee = taille * echelle;
    return QRectF(boite.center().x() - ajustee.width() / 2, boite.center().y() - ajustee.height() / 2,
                  ajustee.width(), ajustee.height());
}
