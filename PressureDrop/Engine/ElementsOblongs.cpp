/*
 * Computes pressure drops of oblong-section elements and looks up their bend radii in the
 * context's size table. The hydraulic diameter, density, velocity, Reynolds number and dynamic
 * pressure are derived once from the large side L and the small side s. Fixed losses and
 * side-branch junctions go to the shared laws. Each remaining code then applies its own law, and
 * the bends read their radius entry through EntreeOblong.
 */
#include "PressureDrop/Engine/ElementsOblongs.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/ElementsCommuns.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace ElementsCommuns;

namespace {

constexpr double kPi = std::numbers::pi;

// Pairs of velocity (m/s) and coefficient for the sudden change, in ascending velocity, read by
// Interpole.
constexpr Point kZetaChangement[] = {{2.0, 0.018},  {3.1, 0.026},  {5.1, 0.039},  {7.1, 0.048},
                                     {9.1, 0.056},  {10.2, 0.06},  {12.2, 0.067}, {14.2, 0.069},
                                     {15.2, 0.071}, {17.3, 0.073}, {19.3, 0.077}, {20.3, 0.08}};

} // namespace

// Returns the first entry whose two sides match. A zero size (0, 0) never matches, even if the
// table holds one.
const TEntreeOblong *EntreeOblong(const TContexteMoteurColonne &contexte, int32_t L, int32_t s)
{
    for (const TEntreeOblong &e : contexte.TableOblongs)
        if (e.GrandCote == L && e.PetitCote == s && (L != 0 || s != 0))
            return &e;
    return nullptr;
}

double CalculPdcElementOblong(const TEnr_Element_Colonne &ligneSource, int32_t taux, int32_t Dc, double q,
                              int32_t L, int32_t s, const TContexteMoteurColonne &contexte)
{
    const TEnr_Element_Colonne ligne = ligneSource;
    const int code = ligne.CodeElement;
    const double t = 1.0 + taux / 100.0;
    const double Q = q * t;
    const Section sec{true, static_cast<double>(L), static_cast<double>(s)};
    // 4 × area over perimeter, in mm. The area is the two half circles plus the flat part s(L −
    // s), and the perimeter is πs + 2(L − s). For L 400 and s 200: 285664 / 1028.3 ≈ 277.8 mm.
    const double num = kPi * s * s + 4.0 * s * (static_cast<double>(L) - s);
    const double den = 2.0 * (static_cast<double>(L) - s) + kPi * s;
    const double Dh = den == 0.0 ? num : num / den;
    const double rho = MasseVolumique();
    const double u = sec.Vitesse(Q);
    const double Re = static_cast<double>(NombreDeReynolds(0, u, Dh, rho));
    const double kRe = CorrectionReynolds(Re);
    const double pd = rho * u * u / 2.0;
    const int mode = contexte.ModeCalcul;
    const double debitAbs = std::abs(ligne.Debit) * t;

    if (EstPerteFixe(code))
        return PerteFixe(ligne);
    if (EstJonctionDerivation(code))
        return JonctionDerivation(ligne, mode, taux, Dc, q, sec, rho);
    switch (code) {
    case 1: {
        if (s == 0 || Re == 0.0)
            return 0.0;
        // A λ below 0.018 is lowered toward the smooth range. For example, 0.016 becomes 0.85 ×
        // 0.016 + 0.0028 = 0.0164.
        double lambda = 0.11 * Pw(Div(0.12, Dh) + Div(68.0, Re), 0.25);
        if (lambda < 0.018)
            lambda = 0.85 * lambda + 0.0028;
        return lambda * Div(ligne.Parametre * 1000.0, Dh) * pd;
    }
    case 2: {
        const TEntreeOblong *e = EntreeOblong(contexte, L, s);
        if (s == 0 || !e)
            return 0.0;
        const double A1 = FacteurAngleCourbe(ligne.Angle, 0.0);
        // The correction is taken on 66.4 u Dh, not on the Re computed above.
        const double k = CorrectionReynolds(66.4 * u * Dh);
        const double R0 = e->RayonMoyen;
        double B = k * CalculGarde::Racine(Div(Dh, R0)) * 0.21 * 1.05;
        // The exponent of s / L depends on whether the mean radius exceeds 1.5 hydraulic
        // diameters.
        B *= Div(R0, Dh) > 1.5 ? Pw(Div(s, L), -0.36) * 1.1 : Pw(Div(s, L), -0.16) * 1.04;
        return rho * A1 * (ligne.Angle * Div(R0, Dh) * 0.00035 + B) * 1.3 * u * u / 2.0;
    }
    case 7:
    case 8: {
        const TEntreeOblong *e = EntreeOblong(contexte, L, s);
        if (!e)
            return 0.0;
        const double A1 = FacteurAngleCourbe(ligne.Angle, 0.0);
        double R = 0;
        // Angles other than 30, 45, 60 and 90 leave R at 0, and F is then 0.
        if (ligne.Angle == 30)
            R = e->Rayon30;
        else if (ligne.Angle == 45 || ligne.Angle == 60)
            R = e->Rayon45_60;
        else if (ligne.Angle == 90)
            R = e->Rayon90;
        const double F = Div(R, Dh) * ligne.Angle * 0.00035
            + (R == 0.0 ? 0.0 : Pw(Div(Dh, R), 2.5) * 0.21 * 1.05 * 0.88 * kRe);
        return rho * A1 * (code == 7 ? 1.6 * F : F) * 0.8 / 2.0 * u * u;
    }
    case 10:
    case 63: {
        // A row carrying both sides takes the fixed 0.16.
        if (ligne.Cote1 != 0 && ligne.Cote2 != 0)
            return 0.16 * pd;
        // Velocity in the circle of diameter s. At 4.1 m/s the value lies halfway between 3.1 and
        // 5.1, giving 0.026 + 0.5 × 0.013 = 0.0325. Outside 2 to 20.3 it is held at the end
        // values.
        const double ud = s == 0 ? Q / (900.0 * kPi) : VitesseDiametre(Q, s);
        double zeta = Interpole(kZetaChangement, ud, 0.0);
        if (ud < 2.0)
            zeta = 0.018;
        else if (ud > 20.3)
            zeta = 0.08;
        return rho * zeta * ud * ud / 2.0;
    }
    case 19:
    case 34: {
        // Only method 1 has a law. With u1 / u2 = 0.5, zeta = 1 − 0.705 + 0.25 = 0.545, applied to
        // the velocity of the combined flow.
        if (mode != 1)
            return 0.0;
        const double u1 = u;
        const double u2 = sec.Vitesse(Q + ligne.Debit * t);
        double zeta = 1.0;
        if (u2 != 0.0) {
            const double r = u1 / u2;
            zeta = (r < 0.8 ? 1.0 : 0.9) * (1.0 - 1.41 * r + r * r);
        }
        return zeta * 1.3 * rho / 2.0 * u2 * u2;
    }
    case 29: {
        if (s == 0)
            return 0.0;
        static constexpr double k[] = {0, 0.5, 1.4, 3.6, 9.5, 27, 80, 370};
        const int a = ligne.Angle;
        // Only multiples of 10 from 10 to 70 are read. For example, 30 gives 3.6, and any other
        // angle gives 0.
        const double zeta = (a >= 10 && a <= 70 && a % 10 == 0) ? k[a / 10] : 0.0;
        return zeta * pd;
    }
    case 38:
    case 90:
    case 115:
    case 119:
    case 121: {
        if (mode == 1) {
            const double ur = sec.Vitesse(Q - debitAbs);
            const double rr = 1.0 - Div(ur, u);
            return u == 0.0 ? 0.0 : 0.4 * rr * rr * pd;
        }
        if (mode != 2)
            return 0.0;
        // qx adds the row's flow scaled by the percent and the absolute row flow to q.
        const double qx = q + taux * ligne.Debit / 100.0 + std::abs(ligne.Debit);
        if (code == 90 || code == 121) {
            const double y = Div(qx, Q);
            // Sides are turned into metres. Ab and Am are the oblong areas of the branch and the
            // main section, and their ratio weighs the y² term.
            const double c3 = ligne.Cote3 / 1000.0, c4 = ligne.Cote4 / 1000.0;
            const double l = L / 1000.0, e = s / 1000.0;
            const double Ab = c4 * (c3 - c4) + kPi * c4 * c4 / 2.0;
            const double Am = e * (l - e) + kPi * e * e / 2.0;
            const double zeta = Q == 0.0 ? 1.0 - (1.0 - y) * (1.0 - y)
                                         : 1.0 - (1.0 - y) * (1.0 - y) - 1.41 * Div(Ab, Am) * y * y;
            return zeta * pd;
        }
        // The other codes use the inflow's share of qx, on the velocity of the combined flow.
        const double x = Div(std::abs(ligne.Debit), qx);
        const double v = sec.Vitesse(Q + debitAbs);
        return (1.55 * x - x * x) * rho * v * v / 2.0;
    }
    case 126:
    case 127: {
        if (mode != 2)
            return 0.0;
        // Engineering decision: the tee reads its curves at the side flow's
        // share y = Qd / (Q + Qd) and at the ratio of the side branch's oblong
        // section (Cote3 x Cote4) to the element's, in steps, on the velocity
        // of the combined flow.
        const double Qd = ligne.Debit * t;
        const double y = Div(Qd, Q + Qd);
        const Section branche{true, static_cast<double>(ligne.Cote3), static_cast<double>(ligne.Cote4)};
        const double sr = Div(branche.Aire(), sec.Aire());
        const double v = sec.Vitesse(Q + Qd);
        return ZetaTeMethode2(code, sr, y, true, true) * rho * v * v / 2.0;
    }
    default:
        return 0.0; // 51, 140 and every code without a law
    }
}
