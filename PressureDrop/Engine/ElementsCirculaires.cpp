/*
 * Computes the pressure drop, in Pa, of one circular element of the column branch, chosen by the
 * row's element code. CalculPdcElementCirculaire first scales the flow by the leakage rate. It
 * then derives the velocity, Reynolds number and dynamic pressure in the diameter the engine
 * chose, and applies the code's law. Many of these laws pick their formula by the junction method
 * held in the engine context. The shared laws, the tables and the guarded division come from
 * ElementsCommuns, while the small tables and helpers here serve only this file.
 */
#include "PressureDrop/Engine/ElementsCirculaires.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/ElementsCommuns.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace ElementsCommuns;

namespace {

constexpr double kPi = std::numbers::pi;

// Reduction coefficient of code 10 by the area ratio y = (D / d2)^2.
double ZetaReduction(double y)
{
    // The coefficient steps with y. For example, y = 1.2 falls in (1.11, 1.25] and gives 0.14. A y
    // of 1 or less gives 0, and any y above 1.66 gives 0.32.
    if (y <= 1.0)
        return 0.0;
    if (y <= 1.11)
        return 0.065;
    if (y <= 1.25)
        return 0.14;
    if (y <= 1.43)
        return 0.2;
    if (y <= 1.66)
        return 0.26;
    return 0.32;
}

// Only the listed nominal diameters have a coefficient. Any other diameter gives 0, so code 23
// then returns 0 whatever the flow.
double CoefficientConduitFlexible(int D)
{
    switch (D) {
    case 100: case 125: case 160: case 200: case 250:
        return 0.64;
    case 315: case 355: case 400: case 450: case 500: case 560: case 630:
        return 0.615;
    case 710: case 800: case 900: case 1000: case 1120: case 1250:
        return 1.24;
    default:
        return 0.0;
    }
}

// These are (velocity ratio, coefficient) points read by code 127 under method 1. A ratio outside
// 0.4..2.0 takes the row's default w0.
constexpr Point kTe127[] = {{0.4, 1.8}, {0.6, 1.7}, {0.8, 1.7}, {1.0, 1.8}, {1.2, 1.9},
                            {1.4, 2.1}, {1.6, 2.3}, {1.8, 2.6}, {2.0, 3.0}};
// These points are read by code 126 under method 1, with 1.0 outside 0.4..1.0.
constexpr Point kTe126[] = {{0.4, 0.06}, {0.5, 0.01}, {0.6, -0.03}, {0.8, -0.06}, {1.0, -0.03}};
// This table is read at the element velocity u. Velocities outside 2.0..20.3 take w0.
constexpr Point kCode63[] = {{2.0, 0.05},   {3.1, 0.07},   {5.1, 0.105},  {7.1, 0.131},
                             {9.1, 0.152},  {10.2, 0.16},  {12.2, 0.177}, {14.2, 0.19},
                             {15.2, 0.195}, {17.3, 0.205}, {19.3, 0.214}, {20.3, 0.218}};

// The method-1 branch coefficient uses 0.45 r² + 0.95 for an area ratio of at least 0.5, otherwise
// r² + 1. Both are cut by a tenth once the velocity ratio r reaches 0.8. For example, r = 1 with a
// ratio of 0.6 gives (0.45 + 0.95) × 0.9 = 1.26.
double Branche(double r, double rapportSections)
{
    const double zeta = rapportSections >= 0.5 ? 0.45 * r * r + 0.95 : r * r + 1.0;
    return r >= 0.8 ? zeta * 0.9 : zeta;
}

} // namespace

// The list is fixed, and every other code, including 0, returns false.
bool Cote1EstSecondeTaille(int code)
{
    switch (code) {
    case 5: case 10: case 11: case 13: case 16: case 18: case 26: case 40: case 42: case 43: case 61: case 62:
    case 63: case 64: case 65: case 66: case 83: case 85: case 87: case 89: case 91: case 94:
        return true;
    default:
        return false;
    }
}

double CalculPdcElementCirculaire(const TEnr_Element_Colonne &ligneSource, int32_t Dint, uint8_t formeSuivante,
                                  double q, double taux, const TContexteMoteurColonne &contexte)
{
    const TEnr_Element_Colonne ligne = ligneSource;
    const int code = ligne.CodeElement;
    // t is the leakage factor, so taux = 10 gives 1.1. It scales the element flow q, the row's
    // side flow Debit and the default Valeur2 alike.
    const double t = 1.0 + taux / 100.0;
    const double D = Dint;
    const double Q = q * t;
    const double Qd = ligne.Debit != 0 ? ligne.Debit * t : 0.0;
    // The codes in this list never take Valeur2 as a default coefficient. For every other code, a
    // nonzero Valeur2 becomes w0, scaled by t.
    const bool sansDefaut = code == 1 || code == 2 || code == 8 || code == 14 || code == 23 || code == 25
        || code == 27 || code == 28 || code == 107 || code == 133;
    const double w0 = (!sansDefaut && ligne.Valeur2 != 0) ? ligne.Valeur2 * t : 0.0;
    const double rho = MasseVolumique();
    // u is in m/s, taken from Q in m3/h and D in mm. pd = rho u²/2 is the dynamic pressure that
    // most laws below multiply.
    const double u = VitesseDiametre(Q, D);
    const double Re = static_cast<double>(NombreDeReynolds(0, u, D, rho));
    const double pd = rho * u * u / 2.0;
    const int mode = contexte.ModeCalcul;
    const double c1 = ligne.Cote1;
    // Rounded dynamic pressure of a flow Qx in the diameter d.
    auto pd62500 = [&](double Qx, double d) { return rho * 62500.0 * Div(Qx, d * d) * Div(Qx, d * d); };

    // Each case returns directly. A zero diameter or side that a law would divide by is turned
    // into a 0 result first.
    switch (code) {
    case 1:
    case 14:
    case 105: {
        if (D == 0)
            return 0.0;
        // The roughness k is in mm and chosen by code: 0.12 for 1, 5.5 for 14 and 1.4 for 105.
        // Parametre is the length in m, so 1000 × L / D counts diameters. For example, L = 2 with
        // D = 200 gives 10.
        const double k = code == 1 ? 0.12 : (code == 14 ? 5.5 : 1.4);
        return FrottementAltshul(k, D, Re) * 1000.0 * ligne.Parametre / D * pd;
    }
    case 2: {
        if (D == 0)
            return 0.0;
        // The angle is truncated to an int, and only 30, 45, 60 and 90 have a coefficient. At 90
        // degrees, diameters from 125 to 250 take 0.6 instead of 0.5.
        const int angle = static_cast<int>(std::trunc(ligne.Parametre));
        double zeta = 0.0;
        if (angle == 30) zeta = 0.2;
        else if (angle == 45) zeta = 0.3;
        else if (angle == 60) zeta = 0.4;
        else if (angle == 90) zeta = (D < 125 || D > 250) ? 0.5 : 0.6;
        return zeta * pd;
    }
    case 8: {
        // Code 8 is defined only for 80 to 250 mm, and only at 45 or 90 degrees; other angles give
        // 0.
        if (D < 80 || D > 250)
            return 0.0;
        const int angle = static_cast<int>(std::trunc(ligne.Parametre));
        return (angle == 45 ? 0.17 : (angle == 90 ? 0.4 : 0.0)) * pd;
    }
    case 10: {
        if (D == 0 || c1 == 0)
            return 0.0;
        // y is the area ratio. When Cote1 is wider, the expansion (1 - y)² applies on the
        // element's pd; for example, D = 200 and c1 = 400 give y = 0.25 and 0.5625 pd. Otherwise
        // the reduction step applies on the pressure in Cote1.
        const double y = (D / c1) * (D / c1);
        if (D < c1)
            return (1.0 - y) * (1.0 - y) * pd;
        const double u2 = VitesseDiametre(Q, c1);
        return ZetaReduction(y) * rho * u2 * u2 / 2.0;
    }
    case 11: {
        if (D == 0 || c1 == 0)
            return 0.0;
        // Code 11 uses the velocity in Cote1 on both sides of the comparison.
        const double u2 = VitesseDiametre(Q, c1);
        if (D < c1) {
            const double e = 1.0 - (D / c1) * (D / c1);
            return e * e * 1.12 * rho * u2 * u2 / 2.0;
        }
        return 0.03 * rho * u2 * u2;
    }
    case 21:
        // This is a constant-coefficient law on D, and it gives 0 while Cote1 is 0.
        return c1 != 0 ? rho * 72500.0 * Div(Q, D * D) * Div(Q, D * D) : 0.0;
    case 23:
        return D == 0 ? 0.0 : FrottementAltshul(0.0, D, Re) * CoefficientConduitFlexible(Dint) * 1000.0 / D * pd;
    case 25:
    case 128:
    case 129:
    case 130:
    case 131:
    case 132:
    case 133:
        // A nonzero Parametre is a coefficient on the dynamic pressure of Q in D. A zero Parametre
        // falls back to the fixed loss stored in the row's Pdc.
        if (ligne.Parametre != 0.0)
            return D == 0 ? 0.0 : ligne.Parametre * pd62500(Q, D);
        return PerteFixe(ligne);
    case 27:
    case 28: {
        double zeta = 0.0;
        // Code 27 has no value at 90 degrees below 125 mm. Code 28 only counts for 80..250 mm, at
        // 45 or 90 degrees.
        if (code == 27) {
            switch (ligne.Angle) {
            case 30: zeta = 0.5; break;
            case 45: zeta = 0.75; break;
            case 60: zeta = 1.0; break;
            case 90: zeta = D < 125 ? 0.0 : (D <= 250 ? 1.5 : 1.25); break;
            default: break;
            }
        }
        if (code == 28 && D >= 80 && D <= 250)
            zeta = ligne.Angle == 45 ? 0.75 : (ligne.Angle == 90 ? 1.0 : 0.0);
        return zeta * pd;
    }
    case 29: {
        double zeta = 0.0;
        // For an angle that is not a multiple of 10 in 0..80, zeta stays at 0.
        ZetaRegistreAngle(static_cast<int>(std::trunc(ligne.Parametre)), zeta);
        return zeta * pd;
    }
    case 31:
        // This is a coefficient of 2, since rho u² is twice pd.
        return rho * u * u;
    case 60:
    case 61:
    case 62: {
        // The rectangle Cote1 × Cote2 and the circle of D are both taken in m². When the rectangle
        // is not larger, the contraction 0.5 (1 - ratio) applies, so equal areas give 0.
        const double rect = ligne.Cote2 / 1000.0 * c1 / 1000.0;
        const double cercle = kPi * (D / 1000.0) * (D / 1000.0) / 4.0;
        if (!(rect > cercle))
            return (0.5 - 0.5 * Div(rect, cercle)) * pd;
        // Otherwise the gradual-change law applies. Its angle comes from Parametre and its second
        // angle from Cote4, which is quartered when the two angles differ.
        TChangementBrusque c;
        c.S = rect;
        c.A2 = cercle;
        c.rapportCotes = Div(c1, ligne.Cote2);
        c.bMetres = D / 1000.0;
        c.angle = ligne.Parametre;
        c.angle4 = ligne.Cote4;
        return ZetaChangementBrusque(c, Re, true) * pd;
    }
    case 63:
        // Engineering decision: the table is read at the element velocity,
        // as its oblong twin reads it.
        return Interpole(kCode63, u, w0) * pd;
    case 107: {
        // Only 250..560 mm count, and a diameter missing from the list keeps coefficient 0 and
        // gives 0. A listed following size adds the expansion into it. For example, 250 to 315
        // gives (1 - 0.397) × 1.12 ≈ 0.68 on that size's pressure.
        if (D < 250 || D > 560)
            return 0.0;
        double coefficient = 0.0, suivant = 0.0;
        switch (Dint) {
        case 250: coefficient = 2.7; suivant = 315; break;
        case 315: coefficient = 1.07; suivant = 400; break;
        case 355: coefficient = 1.07; suivant = 400; break;
        case 400: coefficient = 1.07; break;
        case 450: coefficient = 0.67; suivant = 500; break;
        case 500: coefficient = 0.67; break;
        case 560: coefficient = 0.43; suivant = 630; break;
        default: break;
        }
        double p = coefficient * pd;
        if (suivant != 0.0) {
            const double v = VitesseDiametre(Q, suivant);
            p += (1.0 - Pw(D / suivant, 4.0)) * 1.12 * rho * v * v / 2.0;
            p += ZetaReduction((D / suivant) * (D / suivant)) * pd;
        }
        return p;
    }
    case 127: {
        // This applies under method 1 only. The table's x is the side flow's velocity in D over
        // the element velocity.
        if (mode != 1)
            return 0.0;
        return Interpole(kTe127, Div(VitesseDiametre(Qd, D), u), w0) * pd;
    }
    case 5:
    case 40:
    case 120: {
        // For code 5, Parametre 2 marks an exit, 1 a branch, and any other value gives 0. Codes 40
        // and 120 always take the branch path.
        if (code == 5 && ligne.Parametre == 2.0) { // an exit
            if (mode == 1)
                return 1.3 * pd;
            return c1 != 0 ? (Pw(D / c1, 4.0) + 1.0) * pd : 0.0;
        }
        if (code == 5 && ligne.Parametre != 1.0)
            return 0.0;
        double ub = 0.0;
        if (c1 != 0) {
            // ub is the velocity in the following section. Shape 2 is oblong, with a straight part
            // Cote1 - Cote2 and round ends of Cote2, and shape 5 is rectangular. Other shapes keep
            // Q as it stands, and a zero Cote1 leaves ub at 0.
            if (formeSuivante == 2)
                ub = Div(Q / 3600.0, (ligne.Cote2 * (c1 - ligne.Cote2) + kPi * ligne.Cote2 * ligne.Cote2 / 4.0) / 1e6);
            else if (formeSuivante == 5)
                ub = Div(Q / 3600.0, c1 * ligne.Cote2 / 1e6);
            else
                ub = Q;
        }
        if (mode == 1)
            return Branche(Div(ub, u), Div(c1, D) * Div(c1, D)) * pd;
        // Any method other than 1 steps m by the ratio of the circle of D to the oblong area:
        // below 0.2 gives 1, below 0.4 gives 0.75, and otherwise 0.65. The result is taken on the
        // pressure of ub.
        const double oblong = (ligne.Cote2 * (c1 - ligne.Cote2) + kPi * ligne.Cote2 * ligne.Cote2 / 4.0) / 1e6;
        const double rs = Div(kPi * (D / 1000.0) * (D / 1000.0) / 4.0, oblong);
        const double m = rs < 0.2 ? 1.0 : (rs < 0.4 ? 0.75 : 0.65);
        return m * (1.0 + Div(u, ub) * Div(u, ub)) * rho * ub * ub / 2.0;
    }
    case 12: {
        // Methods other than 2 give a flat 0.1 pd. Method 2 uses z, the element's share of Q + Qd.
        // For example, equal flows give z = 0.5 and 0.25 + 1 - 0.375 / 0.766 ≈ 0.76 pd.
        if (mode != 2)
            return 0.1 * pd;
        if (Q + Qd == 0.0 || D == 0)
            return 0.0;
        const double z = Q / (Q + Qd);
        return (z * z + 1.0 - Div(z * z * (z + 1.0), (0.25 * z + 0.75) * (0.25 * z + 0.75))) * pd;
    }
    case 13: {
        // Here w0 is added to the flows rather than used as a coefficient.
        const double total = Q + Qd + w0;
        if (mode == 2) {
            if (c1 == 0)
                return 0.0;
            // Engineering decision: the two-side-flow tee is read as a
            // converging tee of Idelchik's form, zeta = 1 + (Cote1 / D)^4 Y^2
            // - 8 Y^2 / 4, Y being the share (Q + w0) / (Q + Qd + w0), on the
            // dynamic pressure of the combined flow in Cote1.
            const double Y = Div(Q + w0, total);
            const double zeta = 1.0 + Pw(Div(c1, D), 4.0) * Y * Y - 8.0 * Y * Y / 4.0;
            return zeta * pd62500(total, c1);
        }
        // Methods other than 2 take Branche at the side flow's velocity in Cote1 over u.
        return Branche(Div(VitesseDiametre(Qd, c1), u), Div(c1, D) * Div(c1, D)) * pd;
    }
    case 17: {
        if (mode != 2)
            return 0.1 * pd;
        if (Q == 0 || Qd == 0 || D == 0 || Q + Qd == 0)
            return 0.0;
        // b is w0 over the side flow, Y is the combined flow including w0, and z is the element's
        // share of Y. When Cote3 is set, it scales c by (D / Cote3)².
        const double b = w0 / Qd;
        const double Y = Q + Qd + w0;
        double c = Div(b * b + 1.0, (b + 1.0) * (b + 1.0)) * (Y / Q - 1.0) * (Y / Q - 1.0);
        if (ligne.Cote3 != 0)
            c *= (D / ligne.Cote3) * (D / ligne.Cote3);
        const double z = Q / Y;
        return (z * z + 1.0 - Div(z * z * (z + 1.0), (0.25 * z + 0.75) * (0.25 * z + 0.75)) - 1.42 * z * z * c)
            * pd62500(Y, D);
    }
    case 18: {
        if (mode != 2) {
            // Outside method 2 the velocity ratio is fixed at 2, since v = u/2. This gives (4 +
            // 0.95 - 2.82) × 0.9 = 1.917 on v's pressure.
            if (u == 0.0)
                return 0.0;
            const double v = u / 2.0;
            return ((u / v) * (u / v) + 0.95 - 1.41 * u / v) * 0.9 * rho * v * v / 2.0;
        }
        const double total = Q + Qd + w0;
        if (Q == 0 || D == 0 || c1 == 0 || total == 0)
            return 0.0;
        // c is the area ratio (Cote1 / D)², Y is the element's share of total, and e is w0 over Q.
        // The whole coefficient is taken on the pressure of total in Cote1.
        const double c = (c1 / D) * (c1 / D);
        const double Y = Q / total;
        const double e = w0 / Q;
        const double g = e + 1.0;
        return ((Y * c) * (Y * c) + 1.0 - Div((total / Q - g) * (total / Q - g), 4.0 - g * Y) * 8.0 * Y * Y
                - 1.42 * (e * e + 1.0) * c * Y * Y)
            * pd62500(total, c1);
    }
    case 15:
    case 38:
    case 90:
    case 119: {
        // The side flow is Debit, plus Valeur2 for code 119. Method 1 takes absolute values, so
        // the upstream flow q + apport is never below q.
        double apport = ligne.Debit + (code == 119 ? ligne.Valeur2 : 0);
        if (mode == 1)
            apport = std::abs(ligne.Debit) + (code == 119 ? std::abs(ligne.Valeur2) : 0);
        const double u1 = VitesseDiametre((q + apport) * t, D);
        // Method 1 gives 0.4 (1 - u/u1)² on the upstream pressure. Any other method gives a flat
        // 0.55 pd for code 38, and the l-law for the other codes.
        if (mode == 1) {
            const double r = Div(u, u1);
            return 0.4 * (1.0 - r) * (1.0 - r) * rho * u1 * u1 / 2.0;
        }
        if (code == 38)
            return 0.55 * pd;
        if (Q == 0)
            return 0.0;
        // l is the side flow's share of Q, and rc is Cote1 over Cote3.
        const double l = std::abs(ligne.Debit) * t / Q;
        const double rc = Div(c1, ligne.Cote3);
        return (1.0 - 1.41 * rc * rc * l * l - (1.0 - l) * (1.0 - l)) * pd;
    }
    case 16:
    case 91: {
        double Qx = Q;
        // Code 16 carries q minus the side flow under method 1, and q plus Debit otherwise; code
        // 91 keeps Q. ut is that flow's velocity in Cote1.
        if (code == 16)
            Qx = mode == 1 ? (q - std::abs(ligne.Debit)) * t : (q + ligne.Debit) * t;
        const double ut = VitesseDiametre(Qx, c1);
        if (mode == 1) {
            const double r = Div(ut, u);
            // For example, r = 0.5 gives (0.25 + 0.95 - 0.705) × 1 = 0.495 pd.
            return (r * r + 0.95 - 1.41 * r) * (r < 0.8 ? 1.0 : 0.9) * pd;
        }
        if (Q == 0)
            return 0.0;
        const double rq = Qx / Q;
        const double zeta = Div(u, ut) * Div(u, ut) + 1.0 - 1.41 * Div(c1, D) * Div(c1, D) * rq * rq
            - 2.0 * (1.0 - rq * rq);
        return zeta * rho * ut * ut / 2.0;
    }
    case 19:
    case 20: {
        if (D == 0)
            return 0.0;
        if (mode == 2) {
            // y is the element's share of Q + Qd. Code 19 is linear, and code 20 has three pieces,
            // so y = 0.6 gives 0.25.
            const double y = Div(Q, Q + Qd);
            if (code == 19)
                return (3.75 * y - 1.3) * pd62500(Q + Qd, D);
            const double k = y < 0.5 ? y / 3.0 - 0.1333 : (y <= 0.8 ? 0.25 : y / 3.0 - 0.25);
            return k * pd62500(Q + Qd, D);
        }
        // The combined flow's velocity in D over u gives r, with the 0.9 cut from 0.8 on and a
        // factor of 1.3.
        const double r = Div(VitesseDiametre(Q + Qd, D), u);
        return (r < 0.8 ? 1.0 : 0.9) * (r * r - 1.41 * r + 1.0) * 1.3 * pd;
    }
    case 126: {
        if (mode == 1) {
            // Engineering decision: read at the velocity ratio of the side
            // flow to the element flow in D, as the rectangular tee does.
            const double v = VitesseDiametre((q + ligne.Debit) * t, D);
            return Interpole(kTe126, Div(VitesseDiametre(Qd, D), u), 1.0) * rho * v * v / 2.0;
        }
        // Any method other than 1 takes the combined flow through the oblong branch. The curves
        // are read at stepped side-flow shares.
        const double oblong = (ligne.Cote2 * (c1 - ligne.Cote2) + kPi * ligne.Cote2 * ligne.Cote2 / 4.0) / 1e6;
        const double ub = Div((Q + Qd) / 3600.0, oblong);
        // Engineering decision: the curve is chosen by the ratio of the
        // oblong branch section to the circle of D.
        const double sr = Div(oblong, kPi * (D / 1000.0) * (D / 1000.0) / 4.0);
        return ZetaTeMethode2(126, sr, Div(Qd, Q + Qd), true, true) * rho * ub * ub / 2.0;
    }
    default:
        return 0.0; // 51, 139, 140, 141 and every code without a law
    }
}
