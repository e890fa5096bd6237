// Branches of the acoustic network: loss of the element's own flow where a
// branch joins (converging flow) or leaves (diverging flow).
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymo.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymoCommun.h"

#include <algorithm>
#include <cmath>

using namespace PdcKrymoCommun;

namespace {

// Plain quotient: a zero divisor leaves an infinite or undefined value that
// makes the whole loss 0 at the end.
long double Rapport(long double a, long double b) { return a / b; }

// Aucun marks a code that is neither direction; it makes every branch formula return 0.
enum class Sens { Convergent, Divergent, Aucun };

Sens SensDe(int code)
{
    if (code == 0 || code == 2)
        return Sens::Convergent;
    if (code == 1 || code == 3)
        return Sens::Divergent;
    return Sens::Aucun;
}

// The flows (raised by the leak rate) and sections of one branch.
struct Branche {
    // Q and Qb are stored without the leak rate and k = 1 + leak / 100 is applied only to
    // velocities, so ratios such as X are the same with or without leak; Sb is 0 where a formula
    // never uses the branch section.
    long double rho, k, Q, Qb, S, Sb;

    // V is the element's own flow in S, Vb the branch flow in Sb, and Vc the combined flow in the
    // main section S.
    long double V() const { return Vitesse(k * Q, S); }
    long double Vb() const { return Vitesse(k * Qb, Sb); }
    long double Vc() const { return Vitesse(k * (Q + Qb), S); }
    // Branch share of the combined flow: Q = 600 and Qb = 400 give X = 0.4.
    long double X() const { return Rapport(Qb, Q + Qb); }
    // Infinite when Sb is 0; only formulas that pass a branch section read it.
    long double A() const { return Rapport(S, Sb); }
    long double Perte(long double zeta, long double U) const { return PerteDynamique(rho, zeta, U); }
    // Dynamic-pressure shortcut of some converging formulas: 62500 (Qt / D^2)^2
    // stands for V^2 / 2 (Qt in m3/h, D in mm).
    long double Perte62500(long double zeta, long double debitTotal, long double D) const
    {
        // V = 4e6 Q / (3600 pi D^2), about 353.7 Q / D^2, so V^2 / 2 is about 62546 (Q / D^2)^2;
        // the flow is raised by k before squaring.
        return FiniOuZero(rho * zeta * 62500.0L * Carre(Rapport(k * debitTotal, D * D)));
    }
};

Branche Prepare(int altitude, int temperature, long double Q, long double Qb, long double fuite, long double S,
                long double Sb)
{
    // Density is taken only here, so it is evaluated only for a valid direction code.
    return {Rho(altitude, temperature), 1.0L + fuite / 100.0L, Q, Qb, S, Sb};
}

// The loss of a branch by `perte(sens, branche)`; 0 for a code that is no
// direction.
template <class F>
long double Derivation(int code, int altitude, int temperature, long double Q, long double Qb, long double fuite,
                       long double S, long double Sb, F &&perte)
{
    const Sens s = SensDe(code);
    // A code that is no direction returns before the formula runs.
    return s == Sens::Aucun ? 0.0L : perte(s, Prepare(altitude, temperature, Q, Qb, fuite, S, Sb));
}

// Diverging coefficient of the nature-2 takeoffs: factor 1 up to a velocity
// ratio of 0.8, 0.9 above.
long double FacteurRapport(long double r) { return r <= 0.8L ? 1.0L : 0.9L; }

// Diverging: 0.4 (Qb / Q)^2 on the element velocity; converging: 1.55 X - X^2 on the combined
// velocity, for example X = 0.4 gives 0.62 - 0.16 = 0.46.
long double Nature1(Sens sens, const Branche &b)
{
    if (sens == Sens::Divergent)
        return b.Perte(0.4L * Carre(Rapport(b.Qb, b.Q)), b.V());
    const long double X = b.X();
    return b.Perte(1.55L * X - X * X, b.Vc());
}

long double Nature2a90(Sens sens, const Branche &b)
{
    if (sens == Sens::Divergent) {
        // Velocity ratio r = Vb / V: r = 1 gives 0.9 x (1 + 0.34) = 1.206.
        const long double r = Rapport(b.Vb(), b.V());
        return b.Perte(FacteurRapport(r) * (r * r + 0.34L), b.V());
    }
    // Q / (Q + Qb) is 1 - X; the bracket is scaled by the lateral-junction coefficient of the
    // section ratio Sb / S.
    const long double zeta = CoefficientJonctionLaterale(Rapport(b.Sb, b.S))
        * (Carre(Rapport(b.Vb(), b.Vc())) + 1.0L - 2.0L * Carre(Rapport(b.Q, b.Q + b.Qb)));
    return b.Perte(zeta, b.Vc());
}

} // namespace

long double PdcDerivation90CirculaireNature1(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre)
{
    // Nature 1 reads only S and the flows, so the branch section is passed as 0.
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L, Nature1);
}

long double PdcDerivation90RectangulaireNature1(int sens, int altitude, int temperature, long double Q,
                                                long double Qb, long double fuite, long double largeur,
                                                long double hauteur)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionRectangulaire(largeur, hauteur), 0.0L,
                      Nature1);
}

long double PdcDerivation90CirculaireNature2(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre, long double diametreBranche)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre),
                      SectionCirculaire(diametreBranche), Nature2a90);
}

long double PdcDerivation90RectangulaireNature2(int sens, int altitude, int temperature, long double Q,
                                                long double Qb, long double fuite, long double largeur,
                                                long double hauteur, long double largeurBranche,
                                                long double hauteurBranche)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionRectangulaire(largeur, hauteur),
                      SectionRectangulaire(largeurBranche, hauteurBranche), Nature2a90);
}

long double PdcDerivation45CirculaireNature1(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre, long double diametreBranche)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre),
                      SectionCirculaire(diametreBranche), [&](Sens s, const Branche &b) {
        if (s == Sens::Divergent)
            return b.Perte(0.4L * Carre(Rapport(b.Qb, b.Q)), b.V());
        const long double X = b.X();
        // A^2 = (S / Sb)^2, so a branch narrower than the main duct raises the X^2 term.
        return b.Perte(2.0L * X - X * X * (1.0L + 1.41L * Carre(b.A())), b.Vc());
    });
}

long double PdcDerivation45CirculaireNature2(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre, long double diametreBranche)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre),
                      SectionCirculaire(diametreBranche), [&](Sens s, const Branche &b) {
        if (s == Sens::Divergent) {
            const long double r = Rapport(b.Vb(), b.V());
            // cos 45 degrees is computed on each call of the diverging case.
            const long double cos45 = std::cos(kPi / 4.0L);
            return b.Perte(FacteurRapport(r) * (1.0L + r * r - 2.0L * r * cos45), b.V());
        }
        const long double X = b.X();
        const long double A2 = Carre(b.A());
        // A2 - 1.41 A2 is -0.41 A2; zeta is held within [-5, 10] before use, and a negative zeta
        // is kept, so the loss can be negative.
        const long double zeta = std::clamp(1.0L + 4.0L * X + X * X * (A2 - 1.41L * A2 - 2.0L), -5.0L, 10.0L);
        return b.Perte(zeta, b.Vc());
    });
}

long double PdcDerivationType2Circulaire90(int sens, int altitude, int temperature, long double Q, long double Qb,
                                           long double fuite, long double diametre)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L,
                      [&](Sens s, const Branche &b) {
        if (s == Sens::Divergent)
            return b.Perte(0.7L, b.V());
        // Converging uses the leak-free ratio Q / (Q + Qb) and the 62500 shortcut on the combined
        // flow in the main diameter; diverging is a fixed 0.7 on V.
        return b.Perte62500(3.75L * Rapport(Q, Q + Qb) - 1.3L, Q + Qb, diametre);
    });
}

long double PdcDerivationType2Rectangulaire90(int sens, int altitude, int temperature, long double Q, long double Qb,
                                              long double fuite, long double largeur, long double hauteur)
{
    // Only diverging codes give a loss; converging codes and non-direction codes give 0.
    if (SensDe(sens) != Sens::Divergent)
        return 0.0L;
    const Branche b = Prepare(altitude, temperature, Q, Qb, fuite, 0.0L, 0.0L);
    // The velocity is taken in the oblong section of the given width and height, with Q raised by
    // k.
    return b.Perte(0.7L, Vitesse(b.k * Q, SectionOblongue(largeur, hauteur)));
}

long double PdcDerivationType2Circulaire180(int sens, int altitude, int temperature, long double Q, long double Qb,
                                            long double fuite, long double diametre)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L,
                      [&](Sens s, const Branche &b) {
        if (s == Sens::Divergent) {
            // For positive flows m = (Q + Qb) / Q is at least 1, so the 0.9 factor applies.
            const long double m = Rapport(Q + Qb, Q);
            return b.Perte((m < 0.8L ? 1.0L : 0.9L) * (m * m - 1.41L * m + 1.0L) * 1.3L, b.V());
        }
        const long double y = Rapport(Q, Q + Qb);
        // y = 0.9 gives 0.3 - 0.25 = 0.05; y = 0.6 gives the flat 0.25.
        const long double zeta = y < 0.5L ? y / 3.0L - 0.1333L : (y <= 0.8L ? 0.25L : y / 3.0L - 0.25L);
        return b.Perte62500(zeta, Q + Qb, diametre);
    });
}

long double PdcDerivationType3Circulaire90Nature1(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double fuite, long double diametre)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L,
                      [&](Sens s, const Branche &b) {
        // Diverging is a fixed 0.1; converging is referred to the element velocity V, not the
        // combined one.
        if (s == Sens::Divergent)
            return b.Perte(0.1L, b.V());
        const long double y = Rapport(Q, Q + Qb);
        // With no branch flow y = 1 and zeta = 1 + 1 - 2 x 1 = 0.
        return b.Perte(y * y + 1.0L - Rapport(y + 1.0L, Carre(0.25L * y + 0.75L)) * y * y, b.V());
    });
}

long double PdcDerivationType3Circulaire90Nature2(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double Qb2, long double fuite,
                                                  long double diametre)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L,
                      [&](Sens s, const Branche &b) {
        // Qt adds the second branch flow, which Branche does not store and is captured from the
        // arguments.
        const long double Qt = Q + Qb + Qb2;
        if (s == Sens::Divergent) {
            // The coefficient is referred to the total velocity Vt in the main section, with t = V
            // / Vt.
            const long double Vt = Vitesse(b.k * Qt, b.S);
            const long double t = Rapport(b.V(), Vt);
            return b.Perte((0.45L * t * t + 0.95L) * (t < 0.8L ? 1.0L : 0.9L), Vt);
        }
        const long double p = Rapport(Q, Qt);
        const long double u = Rapport(Qb, Q) + 1.0L;
        // With no branch flows, p = u = 1 and Qt / Q - u = 0, so zeta = 2.
        const long double zeta = p * p + 1.0L - Rapport(Carre(Rapport(Qt, Q) - u), 4.0L - p * u) * 8.0L * p * p;
        return b.Perte62500(zeta, Qt, diametre);
    });
}

long double PdcDerivationType3Circulaire45Nature1(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double Qb2, long double fuite,
                                                  long double diametre)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L,
                      [&](Sens s, const Branche &b) {
        if (s == Sens::Divergent)
            return b.Perte(0.1L, b.V());
        const long double Qt = Q + Qb + Qb2;
        const long double o = Rapport(Q, Qt);
        // With Qb = 0, f is infinite or undefined, which makes zeta undefined and the loss 0
        // through Perte62500.
        const long double f = Rapport(Qb2, Qb);
        const long double zeta = o * o + 1.0L - Rapport(o + 1.0L, Carre(0.25L * o + 0.75L)) * o * o
            - 1.42L * o * o * Rapport(f * f + 1.0L, Carre(f + 1.0L)) * Carre(Rapport(Qt, Q) - 1.0L);
        return b.Perte62500(zeta, Qt, diametre);
    });
}

long double PdcDerivationType3Circulaire45Nature2(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double Qb2, long double fuite,
                                                  long double diametre)
{
    return Derivation(sens, altitude, temperature, Q, Qb, fuite, SectionCirculaire(diametre), 0.0L,
                      [&](Sens s, const Branche &b) {
        // The fixed zeta is 0.9 x 2.13 = 1.917, applied to half the element velocity, so it counts
        // a quarter of its dynamic pressure.
        if (s == Sens::Divergent)
            return b.Perte(0.9L * (4.0L + 0.95L - 2.0L * 1.41L), b.V() / 2.0L);
        const long double Qt = Q + Qb + Qb2;
        const long double p = Rapport(Q, Qt);
        const long double u = Rapport(Qb2, Q);
        // Qt / Q - (u + 1) reduces to Qb / Q, so the middle term vanishes when the first branch
        // carries no flow.
        const long double zeta = p * p + 1.0L - Rapport(Carre(Rapport(Qt, Q) - (u + 1.0L)), 4.0L - (u + 1.0L) * p) * 8.0L * p * p
            - 1.42L * p * p * (u * u + 1.0L);
        return b.Perte62500(zeta, Qt, diametre);
    });
}
