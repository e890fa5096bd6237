/*
 * Computes the pressure drop of one rectangular element from its row, the leakage percent, the
 * flow and the sides a × b. The rectangular air state is built once and shared by every law. Fixed
 * losses and side-branch junctions go to the common laws, and floor elements go to
 * CalculPdcElementEtage. The other codes apply their own formula or a library function, and the
 * gradual transition uses the local diffuser law.
 */
#include "PressureDrop/Engine/ElementsRectangulaires.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/ElementsCommuns.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <cmath>
#include <numbers>

using namespace ElementsCommuns;

namespace {


// Idelchik's diffuser on the area ratio n (gradual transition, code 11).
double ZetaTransformationGraduelle(int alpha, int beta, double n, double Dh, double Re)
{
    // λ0 is the smooth-duct estimate on Re, and it feeds a single logarithmic step that gives λ.
    const double lambda0 = 0.1 * Pw(Div(100.0, Re), 0.25); // roughness 0: 1.46 k / Dh vanishes
    const double rl = CalculGarde::Racine(lambda0);
    const double lambda = static_cast<double>(
        CalculGarde::Div(1.0L, -2.0L * CalculGarde::Log10(CalculGarde::Div(2.51L, Re * rl))));
    (void)Dh;
    const double ouverture = 1.0 - n * n;
    const double sa = std::sin(alpha / 2.0 * std::numbers::pi / 180.0);
    const double sb = std::sin(beta / 2.0 * std::numbers::pi / 180.0);
    double frottement;
    // Equal angles need one friction term. Unequal angles add the β term twice over 16 sin(β/2).
    if (alpha == beta)
        frottement = Div(lambda * ouverture, 8.0 * sa);
    else
        frottement = Div(lambda * ouverture, 16.0 * sa) + 2.0 * Div(lambda * ouverture, 16.0 * sb);
    const double expansion = 4.0 * (1.0 - n) * (1.0 - n) * Pw(std::tan(alpha / 2.0 * std::numbers::pi / 180.0), 1.25);
    return frottement + expansion;
}

} // namespace

double CalculPdcElementRectangulaire(const TEnr_Element_Colonne &ligneSource, int32_t taux, int32_t Dc, double q,
                                     int32_t a, int32_t b, const TContexteMoteurColonne &contexte)
{
    const TEnr_Element_Colonne ligne = ligneSource; // private copy
    const int code = ligne.CodeElement;
    const double t = 1.0 + taux / 100.0;
    const double Q = q * t;
    // Codes 1 and 25 take no default coefficient. For every other code, a nonzero Valeur2 times
    // the leakage factor becomes w0.
    const double w0 = (code != 1 && code != 25 && ligne.Valeur2 != 0) ? ligne.Valeur2 * t : 0.0;
    const EcoulementRectangulaire e = EcoulementDansRectangle(a, b, Q);
    const Section &s = e.s;
    const double rho = e.rho, u = e.u, Dh = e.Dh, Re = e.Re, kRe = e.kRe, pd = e.pd;
    const int mode = contexte.ModeCalcul;

    if (EstPerteFixe(code))
        return PerteFixe(ligne);
    if (EstJonctionDerivation(code))
        return JonctionDerivation(ligne, mode, taux, Dc, q, s, rho);
    switch (code) {
    case 1:
        // Parametre is the length in metres, passed on in mm.
        return static_cast<double>(PDCLineaireRectangulaire(Q, a, b, ligne.Parametre * 1000.0));
    case 2:
        // The elbow is always computed at 90°, whatever the row's angle.
        return static_cast<double>(PDCCoudeRectangulaire(Q, 90, a, b));
    case 7:
    case 8: {
        const double Rm = (a + b) / 2.0;
        // An angle without a listed factor falls back to w0.
        const double A1 = FacteurAngleCourbe(ligne.Angle, w0);
        const double F = Dh == 0.0 ? 0.0 : 0.00035 * 90.0 * Rm / Dh;
        double B = Rm == 0.0 ? 0.0 : Pw(Div(Dh, Rm), 2.5);
        // Code 8 adds the aspect correction (b / a)^−0.36. A zero side a skips both factors.
        if (a != 0)
            B *= code == 7 ? 0.88 : 0.88 * Pw(Div(b, a), -0.36);
        B = B * 0.21 * 1.05 * kRe;
        const double zeta = (F + B) * 0.8 * A1 * (code == 7 ? 1.6 : 1.0);
        return zeta * pd;
    }
    case 10:
        return b != 0 ? 0.16 * pd : 0.0;
    case 11: {
        // The area ratio compares a x b with the row's own Cote1 x Cote2: the
        // same sides, so n = 1 and the transition loses nothing.
        const double n = Div(static_cast<double>(a) * b, static_cast<double>(ligne.Cote1) * ligne.Cote2);
        return ZetaTransformationGraduelle(ligne.Angle, ligne.Cote4, n, Dh, Re) * pd;
    }
    case 19: {
        if (mode != 1 && mode != 2)
            return 0.0;
        const double Qs = (q + ligne.Debit) * t;
        const double us = s.Vitesse(Qs);
        double X;
        if (mode == 1) {
            const double r = Div(us, u);
            const double m = u < 0.8 ? 1.0 : 0.9;
            X = r * m * u * u;
        } else {
            const double rq = Div(Q, Qs);
            // Method 2 combines the velocity ratio with the main-to-combined flow ratio rq.
            X = us * us * (1.0 + Div(u * u, us * us) - 2.0 * (1.0 - rq) * (1.0 - rq) - 1.41 * rq * rq);
        }
        return X * 1.3 / 2.0 * rho;
    }
    case 24:
    case 135:
    case 145:
    case 146:
    case 90:
    case 115:
    case 147:
    case 149:
        // The floor codes, including leakage inflows 90 and 115, are read from the context's
        // column.
        return CalculPdcElementEtage(ligne, taux, q, a, b, contexte);
    case 29:
        return ZetaRegistreParametre(ligne.Parametre, ligne.Angle, w0) * pd;
    case 60:
        return w0 * pd;
    case 63:
        // quartAngle4 is true here, so the second angle enters as sin(angle4 / 4). The panel ducts
        // pass false.
        return ZetaChangementBrusque(ligne, a, b, Re, true) * pd;
    case 126:
    case 127:
        return Te(ligne, mode, taux, q, s, rho, false);
    default:
        return 0.0; // 51, 140, 144, 148 and every code without a law
    }
}
