/*
 * Builds and paints a fan's pressure-versus-flow chart. ModeleCourbeVentilateur turns a fan record
 * into a drawing model of curves (six coefficients each), point marks and texts, without painting
 * anything. DessineCourbeVentilateur then draws that model into a rectangle, with axes scaled to
 * the model's maximum flow and pressure. Curves are evaluated through one file-level current-curve
 * slot, so DefinitCourbeCourante must be called before PolynomeCourbeCourante for each curve.
 */
#include "FanSelection/Engine/Catalogues/CourbeVentilateurToiture.h"

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// The curve PolynomeCourbeCourante evaluates: value-initialised, then as last set by
// DefinitCourbeCourante.
TCoefficientsCourbe g_courante{};

// Passes the six coefficients in index order to ValeurPolynome5 and narrows the result to float.
float valeurPolynome(const TCoefficientsCourbe &c, double x)
{
    return static_cast<float>(ValeurPolynome5(c[0], c[1], c[2], c[3], c[4], c[5], x));
}

TCoefficientsCourbe coefficientsA(const TEnr_Vent_Selec &v) { return {v.a0, v.a1, v.a2, v.a3, v.a4, v.a5}; }

// A fan whose a-coefficients are all exactly zero has no curve, and ModeleCourbeVentilateur
// returns its model still marked vide.
bool estNul(const TCoefficientsCourbe &c)
{
    return std::all_of(c.begin(), c.end(), [](double v) { return v == 0.0; });
}

const QColor kRouge(255, 0, 0);
const QColor kBleuMarine(0, 0, 128);
const QColor kBleu(0, 0, 255);
const QColor kNoir(0, 0, 0);
const QColor kGris(128, 128, 128);
const QColor kRoseMinimum(255, 236, 236);
const QColor kOrangeSecondaire(245, 174, 10);

// Only these two types get the minimum curve and the opening label.
bool estWistorelagReglable(const QString &type)
{
    return type == QStringLiteral("WistoreLAGR") || type == QStringLiteral("WistoreLAGEL");
}

} // namespace

void DefinitCourbeCourante(const TCoefficientsCourbe &c) { g_courante = c; }

float PolynomeCourbeCourante(float x) { return valeurPolynome(g_courante, x); }

// Samples the curve at every integer flow from a tenth of deb_max up to deb_max and returns the
// largest value plus 2 % headroom for the pressure axis. Example: deb_max 5000 evaluates x = 500
// to 5000, 4501 points; a peak of 300 Pa gives 306. Since maxi starts at 0, a curve that is
// negative throughout gives 0.
double PressionMaxCourbe(const TEnr_Vent_Selec &ventilateur, const TCoefficientsCourbe &c)
{
    // A flow range beyond any fan is a calculation error (and would take
    // billions of evaluations).
    if (ventilateur.deb_max > 10000000u)
        return 0.0;
    double maxi = 0.0;
    for (uint32_t x = ventilateur.deb_max / 10; x <= ventilateur.deb_max; ++x)
        maxi = std::max(maxi, static_cast<double>(valeurPolynome(c, x)));
    return 1.02 * maxi;
}

TModeleCourbeToiture ModeleCourbeVentilateur(const TEnr_Vent_Selec &v, const LstXMLScenario *scenarios,
                                             const QString &titre, double pdcSysteme, double debit,
                                             bool raccordement1, bool raccordement2,
                                             const TContexteCourbeToiture &contexte)
{
    TModeleCourbeToiture m;
    if (estNul(coefficientsA(v)))
        return m;
    m.vide = false;
    // The connection losses of an extraction fan come off its curves.
    const bool corrige = contexte.TypeColonneEnCours == 0 && raccordement1 && raccordement2;
    auto corrigee = [&](TCoefficientsCourbe c) {
        if (corrige)
            c[2] = c[2] - v.d2 + v.e2;
        return c;
    };
    const TCoefficientsCourbe pression = corrigee(coefficientsA(v));
    m.debitMax = v.deb_max;
    // Taken from the corrected curve, so the pressure axis fits the curve actually drawn.
    m.pressionMax = PressionMaxCourbe(v, pression);

    if (estWistorelagReglable(v.FType)) {
        m.courbes.push_back({corrigee({v.minA0, v.minA1, v.minA2, v.minA3, v.minA4, v.minA5}), kRoseMinimum, 2});
        // A RatioWistorelag of -1 marks an opening outside the adjustable range; any other value
        // is shown with no decimals and a percent sign.
        const QString ouverture = v.RatioWistorelag == -1.0
                                      ? QStringLiteral("Hors du domaine réglable")
                                      : FormatNombre().fixe(0, v.RatioWistorelag) + QLatin1Char('%');
        m.textes.push_back({QStringLiteral("Ouverture = ") + ouverture, QPointF(), true});
        if (contexte.ZoomAffiche)
            m.courbes.push_back({corrigee({v.b0, v.b1, v.b2, v.b3, v.b4, v.b5}), kOrangeSecondaire, 2});
    }
    // Pushed after the other curves so it is painted last, over them.
    m.courbes.push_back({pression, kRouge, 3});

    // With scenarios, one navy mark per scenario at its total flow and total loss; the duty point,
    // its label and the system mark are then left out.
    if (scenarios) {
        for (const TXMLScenario &s : *scenarios)
            m.marques.push_back({QPointF(StrToIntSansErreur(s.DebitTotal), StrToIntSansErreur(s.PDCTotale)),
                                 kBleuMarine, 5});
    } else {
        const double p = valeurPolynome(pression, debit);
        // The label rounds to the nearest 10 Pa: 347 shows as 350, and 345 as 340 under the
        // default round-half-to-even mode; the black mark keeps the exact pressure.
        const double pArrondie = 10.0 * std::nearbyint(p / 10.0);
        m.marques.push_back({QPointF(debit, p), kNoir, 5});
        m.textes.push_back({QStringLiteral("Débit : %1 m³/h, Pression : %2 Pa")
                                .arg(FormatNombre().fixe(0, debit), FormatNombre().fixe(0, pArrondie)),
                            QPointF(debit + 10.0, pArrondie + 10.0), false});
        // Blue mark: system loss plus the fan's connection loss at the same flow, to set against
        // the curve's pressure there.
        m.marques.push_back({QPointF(debit, pdcSysteme + static_cast<double>(v.PDCRaccordement)), kBleu, 5});
    }
    m.titre = titre;
    return m;
}

// Moves a text's baseline origin so the text stays inside zone with a 2-pixel margin: left when it
// would pass the right edge (never past the left margin), down when its ascent would cross the
// top. Example: zone 0 to 200, x 180, width 50 gives x = 148.
QPointF PlaceLibelleDansZone(const QPointF &origine, double largeur, double ascent, const QRectF &zone)
{
    constexpr double kMarge = 2.0;
    QPointF p = origine;
    if (p.x() + largeur > zone.right() - kMarge)
        p.setX(std::max(zone.left() + kMarge, zone.right() - kMarge - largeur));
    if (p.y() - ascent < zone.top() + kMarge)
        p.setY(zone.top() + kMarge + ascent);
    return p;
}

void DessineCourbeVentilateur(QPainter &painter, const QRect &zone, const TEnr_Vent_Selec &ventilateur,
                              const LstXMLScenario *scenarios, const QString &titre, double pdcSysteme,
                              double debit, bool raccordement1, bool raccordement2,
                              const TContexteCourbeToiture &contexte)
{
    const TModeleCourbeToiture m = ModeleCourbeVentilateur(ventilateur, scenarios, titre, pdcSysteme, debit,
                                                           raccordement1, raccordement2, contexte);
    if (m.vide)
        return;
    painter.save();
    painter.fillRect(zone, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont police = painter.font();
    police.setPointSize(8);
    painter.setFont(police);
    const QFontMetrics fm(police);
    const int h = fm.height();
    const int largeurNombre = fm.horizontalAdvance(QStringLiteral("000000"));
    // Margins leave room for six-digit tick labels and the rotated y title on the left, the title
    // above, and the x ticks and title below.
    const QRect trace = zone.adjusted(largeurNombre + h + 8, 2 * h + 6, -(largeurNombre / 2 + 4), -(2 * h + 8));
    // A zone this small gets only the white background; the restore balances the save above.
    if (trace.width() <= 10 || trace.height() <= 10) {
        painter.restore();
        return;
    }
    // A zero maximum would divide by zero in versPixel; 1 keeps the scale finite.
    const double xMax = m.debitMax > 0 ? m.debitMax : 1.0;
    const double yMax = m.pressionMax > 0 ? m.pressionMax : 1.0;
    // Flow runs from the left edge to the right, pressure from the bottom up. Example: trace 100
    // px wide starting at 60, xMax 5000: flow 2500 maps to x = 110.
    auto versPixel = [&](double x, double y) {
        return QPointF(trace.left() + x / xMax * trace.width(), trace.bottom() - y / yMax * trace.height());
    };

    // Axes, graduations and their titles.
    painter.setPen(QPen(kNoir, 1));
    painter.drawLine(trace.bottomLeft(), trace.bottomRight());
    painter.drawLine(trace.bottomLeft(), trace.topLeft());
    // Six ticks per axis at fifths of the maximum; x labels centred under their tick, y labels
    // right-aligned left of theirs.
    for (int i = 0; i <= 5; ++i) {
        const double fx = xMax * i / 5.0, fy = yMax * i / 5.0;
        const QPointF px = versPixel(fx, 0), py = versPixel(0, fy);
        painter.drawLine(px, px + QPointF(0, 4));
        painter.drawLine(py, py - QPointF(4, 0));
        const QString tx = FormatNombre().fixe(0, fx), ty = FormatNombre().fixe(0, fy);
        painter.drawText(QPointF(px.x() - fm.horizontalAdvance(tx) / 2.0, px.y() + 4 + fm.ascent()), tx);
        painter.drawText(QPointF(py.x() - 6 - fm.horizontalAdvance(ty), py.y() + fm.ascent() / 2.0), ty);
    }
    const QString titreX = QStringLiteral("Débit (m³/h)");
    painter.drawText(QPointF(trace.center().x() - fm.horizontalAdvance(titreX) / 2.0, zone.bottom() - 2), titreX);
    painter.save();
    // Origin moved to the left edge at the plot's middle height and turned a quarter
    // counter-clockwise, so the title reads upward, centred on the plot.
    painter.translate(zone.left() + fm.ascent(), trace.center().y());
    painter.rotate(-90);
    const QString titreY = QStringLiteral("Pression (Pa)");
    painter.drawText(QPointF(-fm.horizontalAdvance(titreY) / 2.0, 0), titreY);
    painter.restore();

    // Curves, clipped to the plot area.
    painter.save();
    painter.setClipRect(trace);
    for (const TCourbeGraphe &c : m.courbes) {
        // Each curve is sampled once per pixel column from flow 0 to xMax; points above yMax fall
        // outside the clip.
        DefinitCourbeCourante(c.coefficients);
        QPainterPath chemin;
        for (int px = 0; px <= trace.width(); ++px) {
            const double x = xMax * px / trace.width();
            const QPointF p = versPixel(x, PolynomeCourbeCourante(static_cast<float>(x)));
            if (px == 0)
                chemin.moveTo(p);
            else
                chemin.lineTo(p);
        }
        painter.setPen(QPen(c.couleur, c.epaisseur));
        painter.drawPath(chemin);
    }
    for (const TMarqueGraphe &mq : m.marques) {
        painter.setPen(QPen(mq.couleur, 1));
        painter.setBrush(mq.couleur);
        // A filled dot of diameter taille pixels centred on the mark's data point.
        painter.drawEllipse(versPixel(mq.point.x(), mq.point.y()), mq.taille / 2.0, mq.taille / 2.0);
    }
    painter.restore();

    // Texts: the duty label in the chart, the opening label top right, the title.
    for (const TTexteGraphe &t : m.textes) {
        // The opening label is drawn bold at 7 points near the top right, then the 8-point font is
        // set back for the texts after it.
        if (t.enHautADroite) {
            QFont gras = police;
            gras.setPointSize(7);
            gras.setBold(true);
            painter.setFont(gras);
            const QFontMetrics fg(gras);
            painter.setPen(kNoir);
            painter.drawText(QPointF(zone.right() - 5 - fg.horizontalAdvance(t.texte), zone.top() + fg.height() + fg.ascent()),
                             t.texte);
            painter.setFont(police);
        } else {
            painter.setPen(kNoir);
            // Placed at its data point, then pulled back inside the zone.
            painter.drawText(PlaceLibelleDansZone(versPixel(t.point.x(), t.point.y()), fm.horizontalAdvance(t.texte),
                                                  fm.ascent(), QRectF(zone)),
                             t.texte);
        }
    }
    painter.setPen(kGris);
    // Title centred at the top, in grey.
    painter.drawText(QPointF(zone.center().x() - fm.horizontalAdvance(m.titre) / 2.0, zone.top() + fm.ascent() + 2), m.titre);
    painter.restore();
}
