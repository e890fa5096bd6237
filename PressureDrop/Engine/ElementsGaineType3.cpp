/*
 * Computes the pressure drop of one panel-duct element. The flow is first scaled by the leakage
 * percent. The rectangular air state is then built once. Fixed losses and side-branch junctions go
 * to the shared laws before the switch on the element code. The panel material is picked from the
 * row's shape, and it sets the friction factor of the straight duct and the factor of the bends.
 */
#include "PressureDrop/Engine/ElementsGaineType3.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/ElementsCommuns.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <cstdlib>

using namespace ElementsCommuns;

double CalculPdcElementGaineType3(const TEnr_Element_Colonne &ligneSource, int32_t taux, int32_t Dc, double q,
                                  int32_t a, int32_t b, const TContexteMoteurColonne &contexte)
{
    // The row is copied, so nothing below can write into the caller's row.
    const TEnr_Element_Colonne ligne = ligneSource;
    const int code = ligne.CodeElement;
    const double t = 1.0 + taux / 100.0;
    const double Q = q * t;
    // These codes take no default coefficient. For every other code, a nonzero Valeur2 scaled by
    // the leakage factor becomes w0, and w0 is 0 otherwise.
    const bool sansDefaut = code == 1 || code == 2 || code == 8 || code == 23 || code == 25 || code == 107 || code == 133;
    const double w0 = (!sansDefaut && ligne.Valeur2 != 0) ? ligne.Valeur2 * t : 0.0;
    const EcoulementRectangulaire e = EcoulementDansRectangle(a, b, Q);
    const Section &s = e.s;
    const double rho = e.rho, u = e.u, Dh = e.Dh, Re = e.Re, kRe = e.kRe, pd = e.pd;
    const int mode = contexte.ModeCalcul;
    // Engineering decision: the panel material follows the element's shape:
    // "Brovend Alu" (4) is the smooth aluminium panel (friction 0.017), the
    // plain "Brovend" (3) the standard panel whose bends take the factor 2.0.
    const int materiau = ligne.Forme == 4 ? 4 : 3;

    if (EstPerteFixe(code))
        return PerteFixe(ligne);
    if (EstJonctionDerivation(code))
        return JonctionDerivation(ligne, mode, taux, Dc, q, s, rho);
    switch (code) {
    case 1: {
        // Engineering decision: a straight panel duct carries its length in
        // Parametre (m), as the straight ducts of every other shape do; its
        // first side is a cross-section size, not a length.
        const double lambda = materiau == 4 ? 0.017 : 0.023;
        // Parametre 2 m, Dh 400 mm and the standard panel give 0.023 × 2000 / 400 = 0.115 times
        // pd.
        return Dh == 0.0 ? 0.0 : lambda * (ligne.Parametre * 1000.0 / Dh) * pd;
    }
    case 2: {
        double A = 0.0;
        // Any angle outside the four listed keeps A at 0, so the elbow then loses nothing.
        switch (ligne.Angle) {
        case 30: A = 0.2331; break;
        case 45: A = 0.47685; break;
        case 60: A = 0.8325; break;
        case 90: A = 1.782; break;
        default: break;
        }
        const double r = Div(a, b);
        return A * (1.1 - 0.1 * r + 0.006 * r * r) * pd;
    }
    case 8: {
        const double Rm = (a + b) / 2.0;
        const double F = materiau == 3 ? 2.0 : (Dh != 0.0 ? Dh + 1.2 : 2.0);
        double B = 0.88 * F;
        // Without a mean side, B stays at 0.88 F and gets no ratio or Reynolds correction.
        if (Rm != 0.0)
            B = Pw(Div(Dh, Rm), 2.5) * 0.21 * 0.88 * F * kRe;
        return (B + (Dh == 0.0 ? 0.0 : 0.00035 * 90.0 * Rm / Dh)) * 1.6 * pd;
    }
    case 10:
        return ligne.Cote2 != 0 ? 0.16 * pd : 0.0;
    case 11: {
        const double r = Div(ligne.Cote2, b);
        double zeta = 0.0;
        // Ratios of 0 or below, and above 6, leave zeta at 0.
        if (r > 0 && r <= 2)
            zeta = 0.2;
        else if (r > 2 && r <= 4)
            zeta = 0.3;
        else if (r > 4 && r <= 6)
            zeta = 0.45;
        return zeta * pd;
    }
    case 19: {
        // Velocity of the main flow plus the row's flow. Modes other than 1 and 2 keep the default
        // w0 as X.
        const double us = s.Vitesse((q + ligne.Debit) * t);
        double X = w0;
        if (mode == 1)
            X = Div(us, u) * (u < 0.8 ? 1.0 : 0.9) * u * u;
        else if (mode == 2)
            X = static_cast<double>(a) * b * us * us;
        return X * 1.3 / 2.0 * rho;
    }
    case 29: {
        double zeta = w0;
        // zeta starts at w0 and is handed to ZetaRegistreAngle by reference.
        ZetaRegistreAngle(ligne.Angle, zeta);
        return zeta * pd;
    }
    case 38:
    case 90:
    case 115: {
        // Mode 1 uses the velocity ratio after the inflow is removed. Every other mode uses the
        // share x of the inflow in the combined flow, and x is 0 when Q is 0.
        if (mode == 1) {
            const double r = Div(s.Vitesse(Q - std::abs(ligne.Debit) * t), u);
            return 0.4 * (1.0 - r) * (1.0 - r) * pd;
        }
        const double x = Q != 0.0 ? Div(std::abs(ligne.Debit), q + std::abs(ligne.Debit)) : 0.0;
        return (1.55 * x - x * x) * pd;
    }
    case 63:
        return ZetaChangementBrusque(ligne, a, b, Re, false) * pd;
    case 126:
        return Te(ligne, mode, taux, q, s, rho, true);
    case 127: {
        if (mode != 2)
            return Te(ligne, mode, taux, q, s, rho, true);
        // The side flow's share y and the ratio of the branch section Cote3 × Cote4 to a² select
        // the method-2 curve, with no steps.
        const double y = Div(ligne.Debit * t, Q);
        const double sr = Div(static_cast<double>(ligne.Cote3) * ligne.Cote4, static_cast<double>(a) * a);
        return ZetaTeMethode2(127, sr, y, true, false) * pd;
    }
    default:
        return 0.0; // 51, 140 and every code without a law
    }
}
