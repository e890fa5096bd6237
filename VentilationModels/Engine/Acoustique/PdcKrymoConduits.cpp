// Straight ducts and elbows of the acoustic network.
#include "PressureDrop/Engine/Colebrook.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymo.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymoCommun.h"

#include <cmath>

using namespace PdcKrymoCommun;

namespace {

// One row of the standard oblong sizes: width and height in mm, and the equivalent round diameter
// De (mm) returned when both match exactly.
struct Oblong {
    int largeur, hauteur, De;
};

// Equivalent diameters of the standard oblong ducts, tried in this order.
constexpr Oblong kOblongs[] = {
    {40, 100, 80},    {60, 200, 125},   {360, 80, 160},   {350, 100, 200},  {450, 100, 225},  {325, 130, 200},
    {425, 130, 225},  {490, 130, 250},  {410, 165, 250},  {475, 165, 275},  {545, 165, 300},  {700, 165, 355},
    {515, 215, 355},  {675, 215, 375},  {880, 215, 450},  {645, 265, 425},  {850, 265, 475},  {975, 265, 500},
    {620, 320, 450},  {820, 320, 500},  {950, 320, 560},  {765, 415, 600},  {895, 415, 630},  {1030, 415, 690},
    {835, 515, 670},  {975, 515, 750},  {1130, 515, 800},
};

// Bend radius (mm) of the round elbows by diameter, at 90, 45, 30 and 60 degrees.
struct RayonsCoude {
    // Rows are matched by exact diameter; a zero radius (80 and 100 mm at 30 and 60 degrees) makes
    // R / D equal 0, below every class of kRayonsRelatifs, so that elbow gets no loss.
    int diametre;
    int a90, a45, a30, a60;
};

// Radii can differ from the diameter: 355 mm at 90 degrees gives R = 329, so R / D = 0.927, which
// falls in the 0.7 class rather than the 1 class.
constexpr RayonsCoude kRayonsCourbureCoudes[] = {
    {80, 80, 80, 0, 0},           {100, 100, 110, 0, 0},        {125, 125, 125, 130, 130},
    {150, 150, 150, 130, 130},    {160, 160, 160, 130, 130},    {200, 200, 200, 280, 200},
    {250, 250, 250, 280, 280},    {315, 315, 315, 315, 315},    {355, 329, 355, 355, 355},
    {400, 428, 400, 400, 400},    {450, 489, 450, 450, 450},    {500, 500, 500, 500, 500},
    {560, 448, 448, 448, 448},    {630, 504, 504, 504, 504},    {710, 568, 568, 568, 568},
    {800, 640, 640, 640, 640},    {900, 720, 720, 720, 720},    {1000, 800, 800, 800, 800},
    {1120, 896, 896, 896, 896},   {1250, 1000, 1000, 1000, 1000},
};

// Round elbow zeta by relative radius R / D (from 1, 0.7, 0.5) and angle
// (30, 45, 60, 90 degrees).
constexpr long double kRayonsRelatifs[] = {1.0L, 0.7L, 0.5L};
// Rows follow kRayonsRelatifs and columns the angles 30, 45, 60, 90: a 160 mm elbow at 90 degrees
// has R / D = 1, row 0, column 3, so zeta = 0.29.
constexpr long double kZetaCoudesCirculaires[3][4] = {
    {0.12L, 0.17L, 0.22L, 0.29L},
    {0.25L, 0.33L, 0.43L, 0.57L},
    {0.54L, 0.73L, 0.95L, 1.22L},
};

// Vaned rectangular elbows use this one coefficient whatever their size or angle.
constexpr long double kZetaCoudeAubes = 0.59L;
// The 0.1 mm roughness gives both the relative roughness of the Darcy law and the elbow roughness
// factor.
constexpr long double kRugosite = 0.0001L;     // m
constexpr long double kViscosite = 0.000015L;  // m2/s

// Truncates toward zero (45.9 becomes 45); magnitudes from 1e6 upward and NaN, for which the
// comparison is false, give 0, so the conversion stays within int range.
int AngleEntier(long double angle) { return std::fabs(angle) < 1.0e6L ? static_cast<int>(std::trunc(angle)) : 0; }

// Duct-sizing law: coefficient x (kQ)^1.9 x length factor / D^5.
long double LoiDimensionnement(long double coefficient, long double q, long double facteurLongueur, long double D)
{
    // Example: q = 1000 m3/h, D = 200 mm, 1 m: 3e6 x 1000^1.9 / 200^5 is about 4.7 Pa; an overflow
    // or undefined result gives 0.
    return FiniOuZero(coefficient * Puissance(q, 1.9L) / Puissance(D, 5.0L) * facteurLongueur);
}

// Darcy law in a duct of hydraulic diameter Dh (m), length in mm.
long double PerteFrottement(long double rho, long double V, long double Dh, long double longueur)
{
    // Non-positive or infinite velocity or diameter give 0 before Re and r divide by them.
    if (!(V > 0.0L && Dh > 0.0L && Fini(V) && Fini(Dh)))
        return 0.0L;
    const long double Re = V * Dh / kViscosite;
    const long double r = kRugosite / Dh;
    if (!(Re > 0.0L && r > 0.0L && Fini(Re)))
        return 0.0L;
    // Laminar 64 / Re holds up to Re 2000 inclusive; for example V = 5 m/s in Dh = 0.2 m gives Re
    // of about 66700, which takes the Colebrook factor.
    const long double lambda = Re <= 2000.0L ? 64.0L / Re : CoefficientFrottementColebrook(r, Re, Dh);
    if (lambda == 0.0L)
        return 0.0L;
    // Length arrives in mm, so 0.001 turns it into metres for lambda L / Dh x rho V^2 / 2.
    return FiniOuZero(rho * (0.001L * longueur * lambda) * Carre(V) / (2.0L * Dh));
}

} // namespace

long double CoefficientFrottementColebrook(long double r, long double Re, long double D)
{
    // The roughness term is divided by 3.71 D here and passed with Re to the Colebrook helper.
    return FrottementColebrookTerme(r / (3.71L * D), Re);
}

long double DiametreEquivalentOblong(long double largeur, long double hauteur)
{
    // Linear scan with exact comparison and no swapping of the sides: 40 x 100 gives 80 mm, 100 x
    // 40 gives 0.
    for (const Oblong &o : kOblongs)
        if (largeur == o.largeur && hauteur == o.hauteur)
            return o.De;
    return 0.0L;
}

long double DiametreEquivalentRectangulaire(long double a, long double b)
{
    // Example: a = b = 200 mm gives 1.3 x 752 / 4.47, about 218.6 mm.
    return FiniOuZero(1.3L * Puissance(a * b, 0.625L) / Puissance(a + b, 0.25L));
}

long double RayonCourbureCoude(long double diametre, int angle)
{
    // The first row with an equal diameter decides; any angle other than the four columns gives 0.
    for (const RayonsCoude &r : kRayonsCourbureCoudes) {
        if (diametre != r.diametre)
            continue;
        switch (angle) {
        case 90: return r.a90;
        case 45: return r.a45;
        case 30: return r.a30;
        case 60: return r.a60;
        default: return 0.0L;
        }
    }
    return 0.0L;
}

long double PdcComposantLineaireCirculaire(bool frottement, int altitude, int temperature, long double debit,
                                           long double fuite, long double diametre, long double longueur)
{
    // Zero or negative flow or diameter, or a zero length, count no loss.
    if (!(debit > 0.0L && diametre > 0.0L) || longueur == 0.0L)
        return 0.0L;
    const long double q = AvecFuite(debit, fuite);
    if (!frottement)
        return LoiDimensionnement(3000000.0L, q, 0.001L * longueur, diametre);
    // The section is in m2 because the diameter in mm is squared and scaled by 1e-6.
    const long double V = q / 3600.0L / (0.000001L * kPi * diametre * diametre / 4.0L);
    return PerteFrottement(Rho(altitude, temperature), V, 0.001L * diametre, longueur);
}

long double PdcComposantLineaireRectangulaire(bool oblong, bool frottement, int altitude, long double debit,
                                              long double fuite, long double largeur, long double hauteur,
                                              long double longueur, int temperature)
{
    if (!(debit > 0.0L && hauteur > 0.0L && largeur > 0.0L) || longueur == 0.0L)
        return 0.0L;
    const long double q = AvecFuite(debit, fuite);
    if (!frottement) {
        // Oblong ducts outside the table get De = 0 and so no loss; rectangular ones always get
        // the 1.3 formula.
        const long double De =
            oblong ? DiametreEquivalentOblong(largeur, hauteur) : DiametreEquivalentRectangulaire(largeur, hauteur);
        return De == 0.0L ? 0.0L : LoiDimensionnement(3000000.0L, q, 0.001L * longueur, De);
    }
    // The friction path uses the true section and hydraulic diameter of the shape, not the
    // equivalent diameter.
    const long double S = oblong ? SectionOblongue(largeur, hauteur) : SectionRectangulaire(largeur, hauteur);
    const long double Dh = oblong ? DhOblong(largeur, hauteur) : DhRectangulaire(largeur, hauteur);
    return PerteFrottement(Rho(altitude, temperature), Vitesse(q, S), Dh, longueur);
}

long double PdcComposantLineaireAvecCoudes(int nombreDeCoudes, long double debit, long double fuite,
                                           long double diametre, long double longueur)
{
    if (!(debit > 0.0L && diametre > 0.0L))
        return 0.0L;
    // Coefficient 9e6 and no zero-length test: 3000 mm with 2 elbows gives a length factor of 3 +
    // 4 = 7.
    return LoiDimensionnement(9000000.0L, AvecFuite(debit, fuite), longueur / 1000.0L + 2.0L * nombreDeCoudes,
                              diametre);
}

long double PdcComposantCoudeCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                        long double diametre, long double angle)
{
    // There is no input guard; a zero diameter finds no bend radius and makes x = 0 / 0, which
    // Classe places below every class, so the result is 0.
    const long double V = VitesseCirculaire(AvecFuite(debit, fuite), diametre);
    // The truncated angle chooses both the bend-radius column and the zeta column, so 45.5 degrees
    // is treated as 45.
    const int a = AngleEntier(angle);
    const long double x = RayonCourbureCoude(diametre, a) / diametre;
    const std::size_t ligne = Classe(x, kRayonsRelatifs);
    std::size_t colonne = 0;
    switch (a) {
    case 30: colonne = 0; break;
    case 45: colonne = 1; break;
    case 60: colonne = 2; break;
    case 90: colonne = 3; break;
    default: return 0.0L;
    }
    // A relative radius below 0.5, or an undefined one, lies outside the table and gives 0.
    if (ligne >= 3)
        return 0.0L;
    return PerteDynamique(Rho(altitude, temperature), kZetaCoudesCirculaires[ligne][colonne], V);
}

long double PdcComposantCoudeRectangulaire(bool aubes, int altitude, int temperature, long double debit,
                                           long double fuite, long double largeur, long double hauteur,
                                           long double angle)
{
    // Height times width in mm2, times 1e-6, gives the section in m2.
    const long double V = AvecFuite(debit, fuite) / 3600.0L / (0.000001L * hauteur * largeur);
    long double zeta = kZetaCoudeAubes;
    if (!aubes) {
        // For h / w = 1 the quadratic is 0.0086 - 0.1194 + 1.1193 = 1.0085, then scaled by the
        // roughness factor of 0.0001 / Dh and the angle factor.
        const long double r = hauteur / largeur;
        const long double F = FacteurRugositeCoude(kRugosite / DhRectangulaire(largeur, hauteur));
        zeta = (0.0086L * r * r - 0.1194L * r + 1.1193L) * F * FacteurAngleCoude(angle);
    }
    return PerteDynamique(Rho(altitude, temperature), zeta, V);
}
