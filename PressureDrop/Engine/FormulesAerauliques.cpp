/*
 * Computes the pressure drop of each duct component from its flow and sizes. Most entries return 0
 * at once on a zero main argument, turn mm sizes into an m2 section, derive the velocity Q / (3600
 * S) and the dynamic pressure 1.2 V^2 / 2, apply a loss coefficient and round with Arrondi.
 * Straight runs share PerteLineaire, sudden expansions share PerteElargissement, and both
 * obstruction entries share PerteObstacle. Divisions go through the guarded Div and products
 * through Fini, so a bad step yields 0 rather than an infinity or a NaN. No state is kept between
 * calls.
 */
#include "PressureDrop/Engine/FormulesAerauliques.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAir.h"
#include "StudyModel/Engine/Utilitaires.h"

using namespace CalculGarde;

namespace {

constexpr long double kRho = 1.2L;             // kg/m3
constexpr long double kViscosite = 1.5e-5L;    // m2/s
constexpr long double kRugosite = 0.001L;      // m, absolute roughness of the ducts
// Only SectionCirculaire uses this; the round contraction writes its own 3.14 in double.
constexpr long double kPi = 3.14L;             // the formulas' own value of pi

// mm times mm gives m2: a 500 x 400 duct is 200000 / 1e6 = 0.2 m2.
long double SectionRectangulaire(long double a, long double b) { return a * b / 1.0e6L; }
// A 200 mm round duct gives 3.14 x 40000 / 4 / 1e6 = 0.0314 m2.
long double SectionCirculaire(long double D) { return kPi * D * D / 4.0L / 1.0e6L; }
// Hydraulic diameter in m.
long double DhRectangulaire(long double a, long double b) { return Div(2.0L * a * b, a + b) / 1000.0L; }
// Q in m3/h over S in m2 gives m/s: 3600 m3/h through 0.2 m2 is 5 m/s.
long double Vitesse(long double Q, long double S) { return Div(Q, 3600.0L * S); }
// For 5 m/s: 1.2 x 25 / 2 = 15 Pa.
long double PressionDynamique(long double V) { return kRho * Carre(V) / 2.0L; }

// Friction loss of a straight duct once its velocity and hydraulic diameter are known.
long double PerteLineaire(long double V, long double Dh, long double L)
{
    // Dh is in m, so Re has no unit: 5 m/s in a 500 x 400 duct (Dh 0.444 m) gives about 148000.
    const long double Re = Div(V * Dh, kViscosite);
    const long double k = Div(kRugosite, Dh);
    // With any of these at zero, 64 / Re or the Colebrook call would have no meaningful argument,
    // so the run loses nothing.
    if (V == 0.0L || Dh == 0.0L || Re == 0.0L || k == 0.0L)
        return 0.0L;
    // Above Re 2000 the turbulent Colebrook friction factor; otherwise the laminar 64 / Re.
    const long double lambda = Re > 2000.0L ? CoefficientFrottementColebrook(k, Re) : Div(64.0L, Re);
    // Darcy-Weisbach lambda (L / Dh) rho V^2 / 2, with L converted from mm to m.
    return Arrondi(2, Div(lambda * (L / 1000.0L) * kRho * Carre(V), 2.0L * Dh));
}

} // namespace

long double FacteurRugositeCoude(long double k)
{
    // The two upper branches meet at 0.001: 1 + 500 x 0.001 = 1.5.
    if (k >= 0.001L)
        return 1.5L;
    if (k > 0.0L)
        return 1.0L + 500.0L * k;
    if (k == 0.0L)
        return 1.0L;
    return 0.0L;
}

long double FacteurAngleCoude(long double angle)
{
    // Exact comparisons, so only 45 and 90 carry a factor; 89.9 gives 0.
    if (angle == 45.0L)
        return 0.17L * 1.87L;
    if (angle == 90.0L)
        return 0.99L * 1.2L;
    return 0.0L;
}

long double CoefficientJonctionLaterale(long double R)
{
    // Continuous at every joint: at 0.2, 1.5 - 0.5 = 1; at 0.3, 0.75; at 0.4, 0.85 - 0.1 = 0.75.
    if (R < 0.0L || R > 1.0L)
        return 0.0L;
    if (R <= 0.2L)
        return 1.0L;
    if (R < 0.3L)
        return 1.5L - 2.5L * R;
    if (R <= 0.4L)
        return 0.75L;
    return 0.85L - 0.25L * R;
}

long double CoefficientElargissement(long double Re, long double rapportSections)
{
    // From Re 8 upward the Borda-Carnot (1 - A1/A2)^2, e.g. a ratio of 0.5 gives 0.25; between 1
    // and 8 the laminar 26 / Re; 1 or below 0.
    if (Re >= 8.0L)
        return Carre(1.0L - rapportSections);
    if (Re > 1.0L)
        return Div(26.0L, Re);
    return 0.0L;
}

namespace {

long double PerteElargissement(long double Q, long double A1, long double A2, long double Dh1)
{
    // The velocity and the Reynolds number both come from the upstream section; Dh1 is already in
    // m.
    const long double V1 = Vitesse(Q, A1);
    const long double Re = Div(V1 * Dh1, kViscosite);
    const long double zeta = CoefficientElargissement(Re, Div(A1, A2));
    return Arrondi(2, kRho * zeta * Carre(V1) / 2.0L);
}

// Obstacle law: 1.2324 phi / (1 - 1.5 phi)^3 (p / D)^(1/3) V^2.
// Engineering decision: the law holds while the obstacle leaves more than a
// third of the section (phi < 2/3). At phi = 2/3 its denominator vanishes and
// beyond it turns negative, which would lower the branch total; such an
// obstruction is outside the law and contributes 0, as a failed guarded step.
long double PerteObstacle(long double phi, long double saillie, long double D, long double V)
{
    const long double base = 1.0L - 1.5L * phi;
    // The negated test also sends a NaN phi to 0.
    if (!(base > 0.0L))
        return 0.0L;
    const long double terme = Div(1.2324L * phi, base * base * base);
    // A phi of 0.5 gives base 0.25 and term 0.6162 / 0.015625 = 39.44; the guarded Puissance turns
    // a non-positive ratio into 0.
    return Arrondi(2, Fini(terme * Puissance(Div(saillie, D), 1.0L / 3.0L) * Carre(V)));
}

} // namespace

long double PDCLineaireRectangulaire(long double Q, long double a, long double b, long double L)
{
    // The early exit keeps zero sizes out of the section and the hydraulic diameter.
    if (Q == 0.0L || a == 0.0L || b == 0.0L || L == 0.0L)
        return 0.0L;
    return PerteLineaire(Vitesse(Q, SectionRectangulaire(a, b)), DhRectangulaire(a, b), L);
}

long double PDCLineaireCirculaire(long double Q, long double D, long double L)
{
    if (Q == 0.0L || D == 0.0L || L == 0.0L)
        return 0.0L;
    // For a round duct the hydraulic diameter is D itself, given here in m.
    return PerteLineaire(Vitesse(Q, SectionCirculaire(D)), D / 1000.0L, L);
}

long double PDCCoudeRectangulaire(long double Q, long double angle, long double a, long double b)
{
    if (Q == 0.0L || a == 0.0L || b == 0.0L)
        return 0.0L;
    const long double r = Div(a, b);
    // A quadratic in the aspect ratio a / b: r = 1 gives 0.0086 - 0.1194 + 1.1193 = 1.0085.
    const long double C = 0.0086L * r * r - 0.1194L * r + 1.1193L;
    const long double V = Vitesse(Q, SectionRectangulaire(a, b));
    // Relative roughness over the hydraulic diameter: a 500 x 400 duct gives 0.001 / 0.444 =
    // 0.00225, so the factor 1.5.
    const long double kr = FacteurRugositeCoude(Div(kRugosite, DhRectangulaire(a, b)));
    return Arrondi(2, FacteurAngleCoude(angle) * kr * C * PressionDynamique(V));
}

long double PDCCoudeCirculaire(long double Q, long double angle, long double D)
{
    if (Q == 0.0L || D == 0.0L)
        return 0.0L;
    const long double V = Vitesse(Q, SectionCirculaire(D));
    // D / 1000 puts the diameter in m: a 200 mm duct gives k = 0.005 and the factor 1.5.
    const long double kr = FacteurRugositeCoude(Div(kRugosite, D / 1000.0L));
    return Arrondi(2, FacteurAngleCoude(angle) * kr * PressionDynamique(V));
}

long double PDCCoudeRectangulaireAubes(long double Q, long double a, long double b)
{
    if (Q == 0.0L || a == 0.0L || b == 0.0L)
        return 0.0L;
    const long double V = Vitesse(Q, SectionRectangulaire(a, b));
    // A fixed 0.708 on V^2 / 2: 5 m/s gives 0.708 x 12.5 = 8.85 Pa.
    return Arrondi(2, 0.708L * Carre(V) / 2.0L);
}

long double PDCJonctionLaterale(long double Qd, long double largeurConduit, long double profondeurConduit,
                                long double Qi, long double largeurEntree, long double hauteurEntree)
{
    // Qd is not checked: with Qd 0 the combined flow Qc equals Qs.
    if (largeurConduit == 0.0L || profondeurConduit == 0.0L || Qi == 0.0L || largeurEntree == 0.0L
        || hauteurEntree == 0.0L)
        return 0.0L;
    const long double Fc = SectionRectangulaire(largeurConduit, profondeurConduit);
    const long double Fi = SectionRectangulaire(largeurEntree, hauteurEntree);
    const long double R = Div(Fi, Fc);
    // Flows in m3/s; Qc is the combined flow downstream of the inlet.
    const long double Qc = (Qd + Qi) / 3600.0L;
    const long double Qs = Qi / 3600.0L;
    // With Qd 0, Qs / Qc = 1 and the last term drops out, leaving A (1 + (Fc / Fi)^2).
    const long double zeta = CoefficientJonctionLaterale(R)
        * (1.0L + Carre(Div(Qs * Fc, Qc * Fi)) - 2.0L * Carre(1.0L - Div(Qs, Qc)));
    const long double V = Vitesse(Qd + Qi, Fc);
    return Arrondi(2, zeta * PressionDynamique(V));
}

long double PDCConfluenceBranche(long double Qd, long double largeurConduit, long double profondeurConduit,
                                 long double Qv, long double Y, long double X)
{
    // Y and X are only checked for zero; the loss itself uses the column section.
    if (largeurConduit == 0.0L || profondeurConduit == 0.0L || Y == 0.0L || X == 0.0L || Qv == 0.0L)
        return 0.0L;
    // x is the share of the joining flow: Qd 300 and Qv 100 give 0.25 and zeta 0.3875 - 0.0625 =
    // 0.325.
    const long double x = Div(Qv, Qd + Qv);
    const long double zeta = 1.55L * x - x * x;
    const long double V = Vitesse(Qd + Qv, SectionRectangulaire(largeurConduit, profondeurConduit));
    return Arrondi(2, zeta * PressionDynamique(V));
}

long double PDCConfluencePassage(long double Qd, long double largeurConduit, long double profondeurConduit,
                                 long double Qv, long double Y, long double X)
{
    if (largeurConduit == 0.0L || profondeurConduit == 0.0L || Y == 0.0L || X == 0.0L || Qv == 0.0L)
        return 0.0L;
    // Engineering decision: with no flow in the column below the floor there
    // is no passing stream, so the passage loses nothing (0 Pa), rather than
    // the unbounded 0.4 (Qv / Qd)^2.
    if (Qd == 0.0L)
        return 0.0L;
    // 1 - (Qd - Qv) / Qd is Qv / Qd: Qd 300 and Qv 100 give 0.4 / 9 = 0.044.
    const long double zeta = 0.4L * Carre(1.0L - Div(Qd - Qv, Qd));
    const long double V = Vitesse(Qd + Qv, SectionRectangulaire(largeurConduit, profondeurConduit));
    return Arrondi(2, zeta * PressionDynamique(V));
}

long double PDCRetrecissementCirculaire(long double D, long double Q)
{
    if (D == 0.0L || Q == 0.0L)
        return 0.0L;
    // These two keep their intermediate values in double precision.
    const double S = 3.14 * static_cast<double>(D) * static_cast<double>(D) / 4.0 / 1.0e6;
    // Div still guards the division; its result is narrowed to double before squaring.
    const double V = static_cast<double>(Div(Q, 3600.0L * S));
    return Arrondi(2, 0.528 * V * V / 2.0);
}

long double PDCRetrecissementRectangulaire(long double a, long double b, long double Q)
{
    if (a == 0.0L || b == 0.0L || Q == 0.0L)
        return 0.0L;
    // The same law as the round contraction, on the section a x b.
    const double S = static_cast<double>(a) * static_cast<double>(b) / 1.0e6;
    const double V = static_cast<double>(Div(Q, 3600.0L * S));
    return Arrondi(2, 0.528 * V * V / 2.0);
}

long double PDCElargissementCirculaire(long double Q, long double D1, long double D2)
{
    if (Q == 0.0L || D1 == 0.0L || D2 == 0.0L)
        return 0.0L;
    return PerteElargissement(Q, SectionCirculaire(D1), SectionCirculaire(D2), D1 / 1000.0L);
}

long double PDCElargissementRectangulaire(long double Q, long double a1, long double b1,
                                          long double a2, long double b2)
{
    if (Q == 0.0L || a1 == 0.0L || b1 == 0.0L || a2 == 0.0L || b2 == 0.0L)
        return 0.0L;
    // The upstream hydraulic diameter comes from a1 x b1; the downstream sizes enter only the area
    // ratio.
    return PerteElargissement(Q, SectionRectangulaire(a1, b1), SectionRectangulaire(a2, b2),
                              DhRectangulaire(a1, b1));
}

long double PDCCoefficientK(long double Q, long double K)
{
    if (Q == 0.0L || K == 0.0L)
        return 0.0L;
    // Fini turns an overflowing K Q^2 into 0 before rounding.
    return Arrondi(2, Fini(K * Q * Q));
}

long double PDCObstructionVolet(uint8_t TypeMontage, uint32_t EpaisseurVolet, uint32_t EpaisseurConduit,
                                uint32_t EpaisseurManchon, uint32_t DimensionX, uint32_t largeurConduit,
                                uint32_t profondeurConduit, int32_t Q)
{
    if (TypeMontage != 1 && TypeMontage != 2)
        return 0.0L;
    // Signed 64-bit subtraction of the unsigned thicknesses, so a thin shutter gives a negative
    // protrusion instead of wrapping round.
    const long long saillie = static_cast<long long>(EpaisseurVolet) - static_cast<long long>(EpaisseurConduit)
        - static_cast<long long>(EpaisseurManchon);
    if (saillie <= 0)
        return 0.0L;
    const long double W = largeurConduit;
    const long double D = profondeurConduit;
    // phi is the obstructed share of the section: 20 mm x 500 over 500 x 400 gives 0.05.
    const long double phi = Div(static_cast<long double>(saillie) * DimensionX, W * D);
    const long double V = Vitesse(Q, SectionRectangulaire(W, D));
    return PerteObstacle(phi, static_cast<long double>(saillie), D, V);
}

long double PDCObstructionFixe(long double largeurConduit, long double profondeurConduit, long double Q)
{
    // In a 500 x 400 duct phi = 5400 / 200000 = 0.027; a zero size gives phi 0 and so a loss of 0.
    const long double phi = Div(90.0L * 60.0L, largeurConduit * profondeurConduit);
    const long double V = Vitesse(Q, SectionRectangulaire(largeurConduit, profondeurConduit));
    return PerteObstacle(phi, 90.0L, profondeurConduit, V);
}

long double PDCEntreeVentilateur(bool TransfoPlenum, long double Q, long double S, long double D)
{
    // D^4 with the diameter in mm; Fini turns an overflow into 0.
    const long double D4 = Fini(D * D * D * D);
    if (TransfoPlenum) {
        if (S == 0.0L || D == 0.0L)
            return 0.0L;
        // Coefficient 1.4 up to a 0.3 m2 section, 2 above; the loss is 90000 Q^2 / (k D^4).
        const long double k = S <= 0.3L ? 1.4L : 2.0L;
        return Div(1.2L * 75000.0L * Q * Q, k * D4);
    }
    if (D == 0.0L)
        return 0.0L;
    // Coefficient 2.2 up to a 500 mm diameter, 2.7 above.
    const long double c = D > 500.0L ? 2.7L : 2.2L;
    return Div(c * 75000.0L * Q * Q, D4);
}
