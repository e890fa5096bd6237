/*
 * Holds the laws and tables shared by the element calculations of each section shape. They cover
 * guarded division and power, linear lookup, Altshul friction, damper and bend coefficients,
 * changes of section, and the tee and junction laws of both methods. Sizes are given in mm and
 * turned into m² by Section, and flows are in m3/h, with the leakage applied inside each law as 1
 * + taux/100. Inputs off a table fall back to a default the caller passes, or to 0, rather than
 * failing.
 */
#include "PressureDrop/Engine/ElementsCommuns.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <array>
#include <cmath>
#include <numbers>

namespace ElementsCommuns {

namespace {

constexpr double kPi = std::numbers::pi;

// Method-2 tee curves, one row per section-ratio interval (s <= 0.1, <= 0.2,
// <= 0.4, larger), given at the flow ratios 0.1 to 0.5.
constexpr std::array<double, 5> kRapportsDebit{0.1, 0.2, 0.3, 0.4, 0.5};
// ZetaTeMethode2 picks the row by section ratio and the column by flow ratio.
constexpr double kCourbes126[4][5] = {
    {0.1, -0.1, -0.8, -2.6, -6.6}, {0.1, 0.2, 0.0, -0.6, -2.1}, {0.2, 0.3, 0.3, 0.2, -0.2}, {0.2, 0.3, 0.4, 0.4, 0.3}};
constexpr double kCourbes127[4][5] = {
    {0.8, 1.3, 1.4, 1.4, 1.4}, {-1.4, 0.9, 1.3, 1.4, 1.4}, {-10.0, 0.2, 0.9, 1.2, 1.3}, {-21.0, -2.5, 0.3, 1.0, 1.2}};

// Method-1 tee tables by velocity ratio.
constexpr Point kTe126Methode1[] = {{0.4, 0.06}, {0.5, 0.01}, {0.6, -0.03}, {0.8, -0.06}, {1.0, -0.03}};
constexpr Point kTe127Methode1[] = {{0.4, 1.8}, {0.6, 1.7}, {0.8, 1.7}, {1.0, 1.8}, {1.2, 1.9},
                                    {1.4, 2.1}, {1.6, 2.3}, {1.8, 2.6}, {2.0, 3.0}};

// The index is angle / 10 into nine values, so only 0, 10, ..., 80 are read; for example, 30 reads
// valeurs[3]. Anything else returns defaut.
double ZetaDeTable(const std::array<double, 9> &valeurs, int angle, double defaut)
{
    if (angle < 0 || angle > 80 || angle % 10 != 0)
        return defaut;
    return valeurs[static_cast<std::size_t>(angle / 10)];
}

double SinDegres(double angle) { return std::sin(angle * kPi / 180.0); }

} // namespace

// Both functions narrow CalculGarde's extended-precision results to double.
double Div(double a, double b) { return static_cast<double>(CalculGarde::Div(a, b)); }
double Pw(double x, double y) { return static_cast<double>(Puissance(x, y)); }

double FacteurAngleCourbe(int angle, double defaut)
{
    switch (angle) {
    case 30:
        return 0.45;
    case 45:
        return 0.6;
    case 60:
        return 0.78;
    case 90:
        return 1.0;
    default:
        return defaut;
    }
}

bool EstPerteFixe(int code) { return code == 25 || code == 124 || (code >= 128 && code <= 133); }

bool EstJonctionDerivation(int code)
{
    return code == 40 || code == 91 || code == 116 || code == 120 || code == 122;
}

double Interpole(std::span<const Point> points, double x, double horsTable)
{
    if (points.empty() || x < points.front().x || x > points.back().x)
        return horsTable;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point &p0 = points[i];
        const Point &p1 = points[i + 1];
        if (x >= p0.x && x <= p1.x)
            return p0.y + (p1.y - p0.y) * Div(x - p0.x, p1.x - p0.x);
    }
    return points.back().y;
}

// For example, Re = 90000 gives 1.32, and from 150000 on the factor is 1.15.
double CorrectionReynolds(double Re)
{
    if (Re < 60000)
        return 1.5;
    if (Re < 80000)
        return 1.4;
    if (Re < 100000)
        return 1.32;
    if (Re < 150000)
        return 1.23;
    return 1.15;
}

double MasseVolumique() { return static_cast<double>(MasseVolumiqueAir(0, 0)); }

// lambda = 0.11 (k/d + 68/Re)^0.25, with values under 0.018 lifted to 0.85 lambda + 0.0028. For
// example, k = 0.12, d = 200 and Re = 1e5 give a term of 0.00128 and lambda ≈ 0.0208, which is
// kept as is.
double FrottementAltshul(double k, double d, double Re)
{
    const double terme = Div(k, d) + Div(68.0, Re);
    double lambda = 0.11 * Pw(terme, 0.25);
    if (lambda < 0.018)
        lambda = 0.85 * lambda + 0.0028;
    return lambda;
}

// The tables apply only when Parametre is exactly 100 or 165. Any other Parametre, or an angle off
// the grid, gives w0.
double ZetaRegistreParametre(double parametre, int angle, double w0)
{
    static constexpr std::array<double, 9> k100{0.38, 0.72, 2.3, 7.3, 17, 50, 150, 700, 1300};
    static constexpr std::array<double, 9> k165{0.18, 0.35, 1.2, 4, 11, 30, 80, 300, 1500};
    if (parametre == 100.0)
        return ZetaDeTable(k100, angle, w0);
    if (parametre == 165.0)
        return ZetaDeTable(k165, angle, w0);
    return w0;
}

// On an angle off the grid it returns false and leaves zeta untouched, so callers set zeta
// beforehand.
bool ZetaRegistreAngle(int angle, double &zeta)
{
    static constexpr std::array<double, 9> k{0.15, 0.52, 1.54, 3.91, 10.8, 32.6, 118, 600, 3000};
    if (angle < 0 || angle > 80 || angle % 10 != 0)
        return false;
    zeta = k[static_cast<std::size_t>(angle / 10)];
    return true;
}

// The row's stored Pdc counts as the loss only when Parametre is 0.
double PerteFixe(const TEnr_Element_Colonne &ligne)
{
    return (ligne.Parametre == 0.0 && ligne.Pdc != 0.0) ? ligne.Pdc : 0.0;
}

// Dh = 2ab / (a + b) in mm, or 0 when a + b is 0. Re is computed from Dh, kRe is its step
// correction, and pd is the pressure of the mean velocity.
EcoulementRectangulaire EcoulementDansRectangle(int32_t a, int32_t b, double Q)
{
    EcoulementRectangulaire e;
    e.s = Section{false, static_cast<double>(a), static_cast<double>(b)};
    e.rho = MasseVolumique();
    e.u = e.s.Vitesse(Q);
    e.Dh = (a + b) != 0 ? Div(2.0 * a * b, static_cast<double>(a) + b) : 0.0;
    e.Re = static_cast<double>(NombreDeReynolds(0, e.u, e.Dh, e.rho));
    e.kRe = CorrectionReynolds(e.Re);
    e.pd = e.rho * e.u * e.u / 2.0;
    return e;
}

// The oblong area is a straight part (a - b) wide plus two half-discs of diameter b, so a = b
// gives a circle.
double Section::Aire() const
{
    const double l = a / 1000.0, e = b / 1000.0;
    if (oblong)
        return e * (l - e) + kPi * e * e / 4.0;
    return l * e;
}

// A rectangle with a zero side gives a velocity of 0, and the result is in m/s from m3/h.
double Section::Vitesse(double Qx) const
{
    if (!oblong && (a == 0 || b == 0))
        return 0.0;
    return Div(Qx / 3600.0, Aire());
}

// A nonzero Dc selects a circular upstream section of that diameter, otherwise s is used. Only
// methods 1 and 2 have a law, and any other method gives 0.
double JonctionDerivation(const TEnr_Element_Colonne &ligne, int mode, int taux, int Dc, double q, const Section &s,
                          double rho)
{
    const int code = ligne.CodeElement;
    const double t = 1.0 + taux / 100.0;
    const double Q = q * t;
    const double a = s.a / 1000.0, b = s.b / 1000.0, dc = Dc / 1000.0;
    if (mode == 1) {
        if (s.b == 0 && Dc == 0)
            return 0.0;
        const double A1 = Dc != 0 ? kPi * dc * dc / 4.0 : (a - b) * b + kPi * b * b / 2.0;
        const double A2 = s.a != 0 ? (b - a) * a + kPi * a * a / 2.0 : kPi * b * b / 4.0;
        const double u = Dc != 0 ? Div(Q, 2827.43 * dc * dc) : s.Vitesse(Q);
        double ub = 0.0;
        if (s.a != 0 && s.b != 0)
            ub = Div(q * t / 3600.0, (a - b) * b + kPi * b * b / 2.0);
        else if (s.a == 0)
            ub = Div(q / 3600.0, kPi * b * b);
        // Code 40 takes the branch form chosen by the area ratio A2/A1. Other codes take (r² +
        // 0.95) m - 1.41 r, both on the pressure of u.
        const double r = Div(ub, u);
        const double m = r < 0.8 ? 1.0 : 0.9;
        double zeta;
        if (code == 40)
            zeta = Div(A2, A1) >= 0.5 ? (0.45 * r * r + 0.95) * m : (r * r + 1.0) * m;
        else
            zeta = (r * r + 0.95) * m - 1.41 * r;
        return zeta * rho * u * u / 2.0;
    }
    if (mode == 2) {
        const double A1 = Dc != 0 ? kPi * dc * dc / 4.0 : (a - b) * b + kPi * b * b / 4.0;
        const double A2 = (s.a != 0 || s.b != 0) ? (b - a) * a + kPi * a * a / 4.0 : A1;
        const double u = s.Vitesse(Q);
        const double Qd = ligne.Debit * t;
        // us is the velocity of the combined flow Q + Debit in s. ru compares it with the element
        // velocity u.
        const double us = s.Vitesse(Qd + Q);
        const double ru = Div(u, us);
        if (code == 40) {
            const double rA = Div(A1, A2);
            // Code 40 steps m by A1/A2 and uses y, the element's share of the combined flow.
            const double m = rA < 0.2 ? 1.0 : ((rA > 0.2 && rA < 0.4) ? 0.75 : 0.65);
            const double y = Div(Q, Q + Qd);
            return m * (ru * ru + 1.0 - 2.0 * (1.0 - y) * (1.0 - y)) * rho * us * us / 2.0;
        }
        // Engineering decision: the passage laws take as branch share f the
        // side flow over the combined flow, Qd / (Q + Qd), the share that the
        // 1.41 f^2 and 2 (1 - f)^2 terms of this law family are written for.
        const double f = Div(Qd, Q + Qd);
        return (ru * ru + 1.0 - 1.41 * f * f - 2.0 * (1.0 - f) * (1.0 - f)) * rho * us * us / 2.0;
    }
    return 0.0;
}

// When S is not larger than A2, the contraction 0.5 - 0.5 S/A2 applies. Otherwise lambda = C/Re,
// the opening term is (1 - A2/S)², P1 is friction over the half angle, and P2 comes from the gap
// g, which parametre rescales when set.
double ZetaChangementBrusque(const TChangementBrusque &c, double Re, bool quartAngle4)
{
    if (!(c.S > c.A2))
        return 0.5 - 0.5 * Div(c.S, c.A2);
    // C is stepped by side ratio, so 0.35 gives 69.7, and ratios of 0.9 and above keep 57.
    double C = 57;
    if (c.rapportCotes < 0.1)
        C = 96;
    else if (c.rapportCotes < 0.2)
        C = 85.8;
    else if (c.rapportCotes < 0.3)
        C = 76.8;
    else if (c.rapportCotes < 0.4)
        C = 69.7;
    else if (c.rapportCotes < 0.5)
        C = 62.7;
    else if (c.rapportCotes < 0.6)
        C = 60.2;
    else if (c.rapportCotes < 0.7)
        C = 58.9;
    else if (c.rapportCotes < 0.9)
        C = 57.6;
    const double lambda = Div(C, Re);
    const double ouverture = (1.0 - Div(c.A2, c.S)) * (1.0 - Div(c.A2, c.S));
    const double P1 = c.angle == 0 ? 0.0 : Div(lambda * ouverture, 8.0 * SinDegres(c.angle / 2.0));
    double g = std::fabs(c.bMetres - c.S / kPi);
    if (c.parametre != 0.0)
        g = Div(std::sqrt(g), 2.0 * c.parametre);
    const double P2 = 4.0 * Pw(g, 1.25) * ouverture;
    // Equal angles return P1 + P2, and a zero second angle returns 0. Otherwise a second friction
    // term over a quarter or half of angle4 is added to half P1 and to P2.
    if (c.angle == c.angle4)
        return P2 + P1;
    if (c.angle4 == 0)
        return 0.0;
    const double a4 = quartAngle4 ? c.angle4 / 4.0 : c.angle4 / 2.0;
    return Div(lambda * ouverture, 16.0 * SinDegres(a4)) + P1 / 2.0 + P2;
}

// The change is built from a rectangle a × b in mm and the circle of diameter b, taking its angles
// and parametre from the row.
double ZetaChangementBrusque(const TEnr_Element_Colonne &ligne, double a, double b, double Re, bool quartAngle4)
{
    TChangementBrusque c;
    c.S = a / 1000.0 * b / 1000.0;
    c.A2 = kPi * (b / 1000.0) * (b / 1000.0) / 4.0;
    c.rapportCotes = Div(a, b);
    c.bMetres = b / 1000.0;
    c.angle = ligne.Angle;
    c.angle4 = ligne.Cote4;
    c.parametre = ligne.Parametre;
    return ZetaChangementBrusque(c, Re, quartAngle4);
}

// For example, Qx = 3600 m3/h with d = 1000 mm gives 3600 / (900π) ≈ 1.27 m/s, and d = 0 gives 0.
double VitesseDiametre(double Qx, double d)
{
    if (d == 0.0)
        return 0.0;
    return Div(Qx, 900.0 * kPi * (d / 1000.0) * (d / 1000.0));
}

// The curve is chosen by s at the 0.1, 0.2 and 0.4 limits; a larger s takes the last curve, or
// returns 1.0 when toutesCourbes is false. With paliers, y steps down to the grid value below it,
// so 0.35 reads the 0.3 column, and y outside 0.1..0.5 gives 0. Otherwise y is interpolated, with
// 1.0 outside.
double ZetaTeMethode2(int code, double s, double y, bool toutesCourbes, bool paliers)
{
    int courbe = 3;
    if (s <= 0.1)
        courbe = 0;
    else if (s <= 0.2)
        courbe = 1;
    else if (s <= 0.4)
        courbe = 2;
    else if (!toutesCourbes)
        return 1.0;
    const double(&valeurs)[5] = code == 126 ? kCourbes126[courbe] : kCourbes127[courbe];
    if (paliers) {
        if (y < 0.1 || y > 0.5)
            return 0.0;
        std::size_t i = 0;
        while (i + 1 < kRapportsDebit.size() && y >= kRapportsDebit[i + 1])
            ++i;
        return valeurs[i];
    }
    std::array<Point, 5> points{};
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {kRapportsDebit[i], valeurs[i]};
    return Interpole(points, y, 1.0);
}

double Te(const TEnr_Element_Colonne &ligne, int mode, int taux, double q, const Section &s, double rho,
          bool toutesCourbes127)
{
    const int code = ligne.CodeElement;
    const double t = 1.0 + taux / 100.0;
    const double Q = q * t;
    const double u = s.Vitesse(Q);
    const double Qb = ligne.Debit * t;
    // Method 1 reads the ratio of the branch velocity in Cote3 × Cote4 to u in the method-1
    // tables, with 1.0 off the table.
    if (mode == 1) {
        const double ub = Div(Qb / 3600.0, ligne.Cote3 / 1000.0 * ligne.Cote4 / 1000.0);
        const double r = Div(ub, u);
        const double zeta = code == 126 ? Interpole(kTe126Methode1, r, 1.0) : Interpole(kTe127Methode1, r, 1.0);
        return zeta * rho * u * u / 2.0;
    }
    if (mode == 2) {
        if (code == 126) {
            // Code 126 takes the branch area over a², reads the interpolated curve at Qb/Q, and
            // applies it to the pressure of u.
            const double sr = Div(static_cast<double>(ligne.Cote3) * ligne.Cote4, s.a * s.a);
            return ZetaTeMethode2(126, sr, Div(Qb, Q), true, false) * rho * u * u / 2.0;
        }
        // Engineering decision: the passage tee reads its curves at the
        // branch share of the combined flow, Qb / (Q + Qb). The coefficient
        // applies to the velocity of q + Q in the section (the element's flow
        // added to itself with its leakage), as the law is written.
        const double sr = Div(static_cast<double>(ligne.Cote3) * ligne.Cote4, s.a * s.b);
        const double ut = s.Vitesse(q + Q);
        return ZetaTeMethode2(127, sr, Div(Qb, Q + Qb), toutesCourbes127, false) * rho * ut * ut / 2.0;
    }
    return 0.0;
}

} // namespace ElementsCommuns
