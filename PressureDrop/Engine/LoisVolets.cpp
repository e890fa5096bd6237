/*
 * Pressure-drop laws of the shutter ranges, worked in double precision. PdcVoletStandard builds a
 * passage section and a free section, then for column type 0 fills a grille term and an overspeed
 * term and returns a joining-flow law weighted by the section ratio; for supply it returns a
 * polynomial in the two velocities. The Brodimexa, Fenlurk, Sepluk and panel laws each stand alone
 * and report negative results as 0, and the Krabel secondary losses are a square of the velocity.
 * The local Div and Fini wrap the guarded helpers, so a zero divisor or a non-finite value yields
 * 0.
 */
#include "PressureDrop/Engine/LoisVolets.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Narrows CalculGarde's guarded division to double for the laws below.
double Div(double a, double b) { return static_cast<double>(CalculGarde::Div(a, b)); }
double Fini(double x) { return std::isfinite(x) ? x : 0.0; }
double Positif(double x) { return x < 0.0 ? 0.0 : x; }

// A size truncated to whole millimetres, kept within the 32-bit range (a
// value that is not a number gives 0) so the conversion is always defined.
int32_t MillimetresEntiers(double x)
{
    if (!std::isfinite(x))
        return 0;
    // trunc comes before the clamp: 1234.9 gives 1234, and -0.5 gives 0.
    return static_cast<int32_t>(std::clamp(std::trunc(x), static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Frame term of the interior grilles of the facade ranges: QWA Alu (kind 1)
// and QWA 007 (kind 4) on the section S (m2); other kinds 0.
double TermeCadre(uint8_t typeGrille, double Q, double S)
{
    if (typeGrille == 1) {
        const double v = Div(Q, 0.957 * S);
        // Q 360 and S 0.1 give v = 360 / 0.0957 = 3761.8 and a term of about 0.97.
        return Fini(v * v * 6.8362073506e-8);
    }
    if (typeGrille == 4) {
        const double v = Div(Q, 0.952 * S);
        return Fini(v * v * 7.547169676e-8);
    }
    return 0.0;
}

// Frame law of the second shutter family, less the frame allowance.
double SectionSecondeFamille(uint8_t codeClapet, double largeur, double hauteur)
{
    // Codes outside 0 to 4 keep cadre at 0, so the result is -0.014147 alone.
    double cadre = 0.0;
    switch (codeClapet) {
    case 0:
    case 1:
    case 4:
        // A 500 x 400 shutter gives 443 x 343 / 1e6 = 0.151949 m2 before the allowance.
        cadre = (largeur - 57.0) * (hauteur - 57.0) / 1.0e6;
        break;
    case 2:
    case 3:
        cadre = (largeur - 76.5) * (hauteur - 57.0) / 1.0e6;
        break;
    default:
        break;
    }
    return cadre - 0.014147;
}

// One coefficient set of the Brodimexa power law.
struct CoefficientsBrodimexa {
    // The law is Q^2 k1 k2 L^e1 k3 H^e2; both exponents are negative, so the loss falls as the
    // shutter grows.
    double k1, k2, e1, k3, e2;
};
constexpr CoefficientsBrodimexa kBrodimexaA{176178876.0, 2.75913111834068e-7, -2.8404, 9400.0, -1.3636};
constexpr CoefficientsBrodimexa kBrodimexaB{54700402.0, 3.59664943332091e-7, -2.6654, 6498.0, -1.3085};
constexpr CoefficientsBrodimexa kBrodimexaC{81657239.0, 1.47375547390912e-6, -2.7254, 7062.0, -1.3209};
constexpr CoefficientsBrodimexa kBrodimexaD{15292538.0, 1.57883613993939e-6, -2.4748, 14501.0, -1.4282};

double LoiBrodimexa(const CoefficientsBrodimexa &c, double Q, double H, double L)
{
    // Puissance gives 0 for a size that is not positive, which makes the whole loss 0.
    const double pL = static_cast<double>(Puissance(L, c.e1));
    const double pH = static_cast<double>(Puissance(H, c.e2));
    return Fini(Q * Q * (pL * c.k1 * c.k2) * (pH * c.k3));
}

} // namespace

double SectionPassageVolet(double largeurConduit, double profondeurConduit, double epaisseurManchon,
                           double epaisseurVolet, double epaisseurConduit, uint8_t codeMontage)
{
    switch (codeMontage) {
    case 0:
        return largeurConduit * profondeurConduit / 1.0e6;
    case 1:
    case 3:
        // The depth grows by the duct wall and the sleeve and shrinks by the shutter: 500 x (200 +
        // 10 + 5 - 40) gives 0.0875 m2.
        return largeurConduit * (profondeurConduit + epaisseurConduit + epaisseurManchon - epaisseurVolet) / 1.0e6;
    default:
        return 0.0;
    }
}

double SectionAvecJeux(double X, double Y, double largeur, double hauteur)
{
    // Shutter size plus the two allowances: 400 x 200 with 20 and 30 gives 420 x 230 = 0.0966 m2.
    return (X + largeur) * (Y + hauteur) / 1.0e6;
}

double PdcGrilleVolet(uint8_t codeMontage, uint8_t codeClapet, double Q, double S)
{
    // Mounting code 2 has no grille term.
    if (codeMontage == 2)
        return 0.0;
    const double v = Div(Q / 3600.0, S);
    if (v == 0.0 && S == 0.0)
        return 0.0; // failed division
    switch (codeClapet) {
    case 0:
    case 1:
    case 4:
        // A quadratic in the velocity: code 0 at 2 m/s gives 3.745 - 0.080 = 3.67.
        return 0.936337 * v * v - 0.0795052;
    case 2:
    case 3:
        return 1.081903 * v * v - 2.8147645;
    default:
        return 0.0;
    }
}

double PdcSurvitesseVolet(double Q, double S)
{
    const double v = Div(Q / 3600.0, S);
    // Counts from 3 m/s, where it is 1.875; 4 m/s gives 22.5 - 15 = 7.5.
    return v >= 3.0 ? 5.625 * v - 15.0 : 0.0;
}

double CoefficientRapportSections(double sectionPassage, double sectionLibre)
{
    if (sectionPassage == 0.0)
        return 0.0;
    const double r = Div(sectionLibre, sectionPassage);
    // r is free over passage: above 1 a straight line; up to 1 a cubic, with r = 1 giving 1.016.
    if (r > 1.0)
        return 0.550775 * r + 0.33;
    return 0.0027 * r * r * r - 0.0343 * r * r + 0.0583 * r + 0.9893;
}

double CoefficientTypeGrille(uint8_t typeGrille)
{
    switch (typeGrille) {
    case 2:
        return 1.365;
    case 3:
        return 1.41;
    case 1:
    case 4:
    case 18:
    case 19:
        return 1.5;
    default:
        return 1.0;
    }
}

double PdcVoletStandard(double X, double Y, double largeurConduit, double largeur, double hauteur, double Q,
                        double profondeurConduit, double epaisseurManchon, double epaisseurVolet,
                        double epaisseurConduit, uint8_t codeMontage, uint8_t codeClapet, uint8_t typeColonne,
                        bool secondeFamille, double &termeGrille, double &termeSurvitesse)
{
    const double Sp = SectionPassageVolet(largeurConduit, profondeurConduit, epaisseurManchon, epaisseurVolet,
                                          epaisseurConduit, codeMontage);
    double Sl = SectionAvecJeux(X, Y, largeur, hauteur);
    // The second family replaces the allowance section with its own frame law.
    if (secondeFamille)
        Sl = SectionSecondeFamille(codeClapet, largeur, hauteur);

    if (typeColonne == 0) {
        // Both output terms are set before the zero-section exit, so callers receive them even
        // when the main term is 0.
        termeGrille = PdcGrilleVolet(codeMontage, codeClapet, Q, Sl);
        const double c = CoefficientRapportSections(Sp, Sl);
        termeSurvitesse = (codeClapet == 2 || codeClapet == 3) ? PdcSurvitesseVolet(Q, Sp) : 0.0;
        // A failure anywhere in the shutter term (a zero section) gives 0.
        if (Sp == 0.0 || Sl == 0.0)
            return 0.0;
        const double q = Q / 3600.0;
        // Guards x and vitesse against q = -0.08, that is Q = -288 m3/h.
        if (q + 0.08 == 0.0)
            return 0.0;
        const double x = q / (q + 0.08);
        const double rapport = x * Sp / Sl;
        const double vitesse = (q + 0.08) / Sp;
        // The joining-flow form 1 + rapport^2 - 2 (1 - x), times 0.6 vitesse^2 and the
        // section-ratio coefficient c.
        return Fini((1.0 + rapport * rapport - 2.0 * (1.0 - x)) * 0.6 * vitesse * vitesse * c);
    }

    // Air supply.
    termeGrille = 1.0;
    termeSurvitesse = 0.0;
    // Velocities through the passage and free sections; a zero section gives 0 through Div.
    const double vp = Div(Q / 3600.0, Sp);
    const double vl = Div(Q / 3600.0, Sl);
    switch (codeClapet) {
    case 0:
    case 1:
    case 4:
        return 0.1432 * vp * vp + 0.3673 * vp + 0.4141 * vl * vl + 5.5156 * vl - 8.353;
    case 2:
    case 3:
        return -0.0968 * vp * vp + 0.3673 * vp + 10.786 * vl - 26.358;
    default:
        return 0.0;
    }
}

double PdcSecondaireKrabel20(int32_t a, int32_t b, bool soufflage, double Q, double /*vitesse*/)
{
    // The velocity in m/s over a x b, with the last argument unused: 500 x 200 at 1800 m3/h gives
    // 5 m/s and, without supply, 25 x 1.7625 = 44.06.
    const double v = Div(Q, a / 1000.0 * 3600.0 * b / 1000.0);
    return v * v * (soufflage ? 0.4203125 : 1.7625);
}

double PdcSecondaireKrabel21(int32_t a, int32_t b, bool soufflage, double Q, double /*vitesse*/)
{
    const double v = Div(Q, a / 1000.0 * 3600.0 * b / 1000.0);
    return v * v * (soufflage ? 0.535714286 : 1.796875);
}

double PdcVoletBrodimexa(uint8_t typeGrille, uint8_t modele, double /*vitesse*/, double Q, double hauteur,
                         double largeur)
{
    // Any grille kind other than 0 counts as having a grille.
    const bool avecGrille = typeGrille != 0;
    double p = 0.0;
    // Model 0 takes set A or B, models 10 and 11 combine A and B, and every other model takes C or
    // D.
    if (modele == 0) {
        p = LoiBrodimexa(avecGrille ? kBrodimexaB : kBrodimexaA, Q, hauteur, largeur);
    } else if (modele == 10 || modele == 11) {
        const double pA = LoiBrodimexa(kBrodimexaA, Q, hauteur, largeur);
        const double pB = LoiBrodimexa(kBrodimexaB, Q, hauteur, largeur);
        p = avecGrille ? pB - pA + pB : pB - pA + pA;
    } else {
        p = LoiBrodimexa(avecGrille ? kBrodimexaD : kBrodimexaC, Q, hauteur, largeur);
    }
    return Positif(p);
}

double PdcVoletFenlurk(uint8_t typeGrille, bool optionIsolation, bool contreCadre, double Q,
                       double sectionLibreDm2, double hauteur, double largeur)
{
    // The drawing sizes give the frame section S, while the slat velocity uses the free section,
    // given in dm2 and divided by 100 to get m2.
    const double X = CoteXFenlurk(MillimetresEntiers(largeur), contreCadre);
    const double Y = CoteYFenlurk(MillimetresEntiers(hauteur), contreCadre);
    const double S = X / 1000.0 * Y / 1000.0;
    const double v = Div(Q / 3600.0, sectionLibreDm2 / 100.0);
    double lames = 1.58 * v * v;
    // The insulation option doubles the slat term only.
    if (optionIsolation)
        lames *= 2.0;
    return Positif(Fini(lames + TermeCadre(typeGrille, Q, S)));
}

double PdcVoletSepluk(uint8_t typeGrille, double Q, double vitesse, double hauteur, double largeur)
{
    const double L = largeur;
    // A quartic in the width alone; the height enters only through the frame term.
    const double p = -5.2130909091e-12 * L * L * L * L + 1.9224307071e-8 * L * L * L - 2.5983476364e-5 * L * L
        + 0.01565656157 * L - 2.5684053437;
    double cadre = 0.0;
    // Only kind 4 adds a frame term, on the size plus 50 mm each way.
    if (typeGrille == 4)
        cadre = TermeCadre(4, Q, (largeur + 50.0) / 1000.0 * (hauteur + 50.0) / 1000.0);
    return Positif(Fini(p * vitesse * vitesse + cadre));
}

double PdcVoletFenlurkPanneau(uint8_t typeGrille, double Q, double hauteur, double largeur)
{
    // Frame term only, on the bare width x height in m2; kinds other than 1 and 4 give 0.
    const double S = largeur / 1000.0 * hauteur / 1000.0;
    return Positif(TermeCadre(typeGrille, Q, S));
}
