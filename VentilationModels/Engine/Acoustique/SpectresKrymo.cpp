/*
 * Computes, for each duct-component family, two eight-band spectra written into the caller's
 * arrays: the attenuation the component brings and the noise it regenerates. Plain straight ducts
 * attenuate in proportion to length times perimeter over section. Lined ducts take a row from a
 * diameter-class table, scaled by the log of the length. Elbows use log fits on their size, and
 * branches use a velocity-ratio correlation. Size changes, shape changes and dampers attenuate
 * nothing. All regenerated noise comes from LoiBruitRegenere, built from section, flow and a
 * family constant plus per-band corrections, with a floor of 10 dB. A non-positive size or flow
 * gives zero spectra instead of a failure. SpectreCourbeNR fills a noise-rating curve by
 * interpolating between tabulated rows.
 */
#include "VentilationModels/Engine/Acoustique/SpectresKrymo.h"

#include <cmath>
#include <numbers>

namespace {

using Bandes = std::array<double, 8>;
// Circular sections use the exact pi, unlike DiametreEquivalent below.
constexpr double kPi = std::numbers::pi;

// Constants of the regenerated-noise law.
constexpr double kConstanteLineaire = 38.0;   // straight ducts, size and shape changes
// The elbow constant of LoiBruitRegenere, used with CorrectionsBandesCoudes instead of the
// standard corrections.
constexpr double kConstanteCoude = 56.0;

// Attenuation per metre of the plain straight ducts: length x k^1.4 x 1.05 x P / S.
constexpr Bandes kCoefficientsLineaires{0.07, 0.1, 0.07, 0.04, 0.03, 0.02, 0.02, 0.02};

// Lined ducts: base row by diameter class, scaled by (ln(length) g + 1).
constexpr Bandes kPentesLongueur{0.3, 0.3, 0.55, 0.6, 0.5, 0.9, 0.45, 1.5};
// No lined-duct band is given more attenuation than this, however long the duct.
constexpr double kPlafondLineaireIsole = 50.0;

// One diameter class: up to `dMax` millimetres (from the previous class's
// bound + 1); the last row of a table serves every other diameter, zero and
// negative ones included.
struct ClasseDiametre {
    int dMax;
    Bandes base;
};

// The first row whose bound the diameter does not exceed is used. For example, 100 mm is above 90
// and within 113, so the second row applies. Every diameter above the second-last bound falls to
// the last row.
constexpr ClasseDiametre kClassesType3[] = {
    {90, {2, 3, 5, 10, 12, 12, 5, 3}},  {113, {1, 3, 4, 8, 12, 11, 3, 3}}, {138, {0, 2, 4, 6, 11, 10, 3, 2}},
    {155, {0, 2, 3, 5, 9, 8, 2, 2}},    {180, {0, 1, 3, 4, 7, 5, 2, 1}},   {225, {0, 1, 2, 3, 5, 4, 2, 1}},
    {283, {0, 1, 2, 2, 4, 4, 2, 0}},    {335, {0, 0, 1, 2, 4, 3, 1, 0}},   {355, {0, 0, 1, 1, 3, 3, 1, 0}},
};

constexpr ClasseDiametre kClassesType4[] = {
    {90, {4, 8, 12, 22, 24, 21, 13, 12}}, {113, {3, 8, 12, 21, 24, 20, 11, 10}}, {138, {2, 6, 10, 21, 23, 19, 10, 9}},
    {155, {2, 6, 10, 18, 22, 17, 10, 8}}, {180, {2, 6, 8, 18, 20, 17, 10, 8}},   {225, {2, 5, 6, 15, 18, 16, 10, 7}},
    {283, {2, 5, 6, 12, 13, 10, 9, 6}},   {335, {1, 4, 5, 10, 9, 8, 7, 5}},      {377, {1, 3, 3, 8, 8, 7, 6, 5}},
    {425, {0, 2, 3, 7, 7, 6, 6, 4}},      {475, {0, 1, 3, 6, 7, 5, 4, 3}},       {500, {0, 1, 2, 6, 6, 4, 3, 2}},
};

constexpr ClasseDiametre kClassesType5[] = {
    {113, {0, 0, 4, 9, 22, 22, 19, 12}}, {138, {0, 0, 3, 8, 21, 22, 18, 11}}, {155, {0, 0, 3, 8, 20, 22, 18, 11}},
    {180, {0, 0, 3, 7, 19, 22, 17, 10}}, {225, {0, 0, 2, 7, 18, 20, 16, 10}}, {283, {0, 0, 2, 7, 14, 16, 12, 8}},
    {335, {0, 0, 2, 6, 11, 12, 9, 7}},   {377, {0, 0, 1, 5, 8, 9, 6, 4}},     {425, {0, 0, 1, 5, 6, 7, 5, 3}},
    {475, {0, 0, 1, 4, 5, 4, 3, 3}},     {500, {0, 0, 1, 3, 4, 3, 2, 2}},
};

// Round elbow and vanes-2 rectangular elbow: c1 ln(x) + c0, x in mm.
constexpr Bandes kCoudePente{0.3054, 0.7485, 0.7485, 1.2125, 1.2199, 0.7768, 0.3129, 0.0313};
constexpr Bandes kCoudeOrigine{-1.7187, -4.1023, -4.1023, -6.417, -5.8638, -2.4802, 0.8345, 2.7835};

// Noise-rating rows NR 20, 25, ... 90 for the bands 125 Hz to 8 kHz.
constexpr std::array<double, 7> kCourbesNR[] = {
    {39.4, 30.6, 24.3, 20.0, 16.8, 14.4, 12.6},  {43.7, 35.2, 29.0, 25.0, 21.9, 19.5, 17.7},
    {48.1, 39.9, 34.0, 30.0, 26.9, 24.7, 22.9},  {52.4, 44.5, 38.9, 35.0, 32.0, 29.8, 28.0},
    {56.8, 49.2, 42.8, 40.0, 37.1, 34.9, 33.2},  {61.1, 53.6, 48.6, 45.0, 42.2, 40.0, 38.3},
    {65.5, 58.5, 53.5, 50.0, 47.2, 45.2, 43.5},  {69.8, 63.1, 58.4, 55.0, 52.3, 50.3, 48.6},
    {76.2, 67.8, 63.2, 60.0, 57.4, 55.4, 53.8},  {78.5, 72.4, 68.1, 65.0, 62.5, 60.5, 58.9},
    {82.9, 77.1, 73.0, 70.0, 67.5, 65.7, 64.1},  {87.2, 81.7, 77.9, 75.0, 72.6, 70.8, 69.2},
    {91.6, 86.4, 82.7, 80.0, 77.7, 75.9, 74.4},  {95.9, 91.0, 87.6, 85.0, 82.8, 81.0, 79.5},
    {100.3, 95.7, 92.5, 90.0, 87.8, 86.2, 84.7},
};

// The diameter and the section share one length unit, so a diameter in metres gives square metres.
double SectionCirculaire(double diametre) { return kPi * (diametre / 2.0) * (diametre / 2.0); }

// The default 1.0 values let callers test two or three values with the same helper.
bool Positifs(double a, double b = 1.0, double c = 1.0, double d = 1.0) { return a > 0 && b > 0 && c > 0 && d > 0; }

template <std::size_t N>
const Bandes &BaseDeClasse(const ClasseDiametre (&classes)[N], double diametre)
{
    // Rows are tried in order. The last row is left out of the loop, so it serves diameters above
    // the second-last bound and diameters below 1 after conversion.
    const int d = MetresEnMillimetres(diametre);
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (d >= 1 && d <= classes[i].dMax)
            return classes[i].base;
    return classes[N - 1].base;
}

template <std::size_t N>
void SpectresLineaireIsole(const ClasseDiametre (&classes)[N], int debit, TBandeDeFrequencesKrymo &attenuation,
                           TBandeDeFrequencesKrymo &regeneration, double diametre, double longueur)
{
    const Bandes &base = BaseDeClasse(classes, diametre);
    for (std::size_t i = 0; i < 8; ++i) {
        // ln(length) has no value at 0 and below: no attenuation there.
        const double valeur = longueur > 0 ? (std::log(longueur) * kPentesLongueur[i] + 1.0) * base[i] : 0.0;
        attenuation[i] = valeur >= kPlafondLineaireIsole ? kPlafondLineaireIsole : valeur;
    }
    // Regenerated noise uses the circular section of the nominal diameter, whatever the lining.
    LoiBruitRegenere(SectionCirculaire(diametre), debit, kConstanteLineaire, CorrectionsBandesStandard, regeneration);
}

void SpectresLineaire(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                      double perimetre, double section, double longueur)
{
    // A zero section stands for an invalid size here, and gives zero attenuation in every band.
    for (std::size_t i = 0; i < 8; ++i)
        attenuation[i] = section > 0 ? longueur * std::pow(kCoefficientsLineaires[i], 1.4) * 1.05 * perimetre / section
                                     : 0.0;
    LoiBruitRegenere(section, debit, kConstanteLineaire, CorrectionsBandesStandard, regeneration);
}

void AttenuationCoude(double x, TBandeDeFrequencesKrymo &attenuation)
{
    for (std::size_t i = 0; i < 8; ++i) {
        // Worked example at 8 kHz, with x = 200: 0.0313 × ln 200 + 2.7835 ≈ 2.95. Bands whose fit
        // comes out at zero or below give 0.
        const double valeur = x > 0 ? kCoudePente[i] * std::log(x) + kCoudeOrigine[i] : 0.0;
        attenuation[i] = valeur <= 0 ? 0.0 : valeur;
    }
}

double PositifOuZero(double x) { return x <= 0 ? 0.0 : x; }

// The branch correlation, with the sections and the diameters of both ducts.
struct GeometrieDerivation {
    double Sm, Sb, Dme, Db;
};

void SpectresDerivation(int rayon, int debitPrincipal, int debitBranche, const GeometrieDerivation &g,
                        TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration)
{
    // The callers leave the geometry all zero when any size is not positive, so this test also
    // catches bad sizes. Both spectra are then zeroed.
    if (!Positifs(g.Sm, g.Sb, g.Db) || !Positifs(debitPrincipal, debitBranche)) {
        SpectreNul(attenuation);
        SpectreNul(regeneration);
        return;
    }
    constexpr double kPied = 0.3048;
    const double Um = debitPrincipal / 3600.0 / g.Sm;
    const double Ub = debitBranche / 3600.0 / g.Sb;
    // m is the main-duct velocity over the branch velocity (each velocity is flow / 3600 /
    // section); T and every band term depend on it.
    const double m = Um / Ub;
    const double T = -1.667 + 1.8 * m - 0.133 * m * m;
    const double R = (rayon / 25.4) / (12.0 * g.Db);
    for (std::size_t i = 0; i < 8; ++i) {
        const double f = kFrequencesBandes[i];
        // The same in every band: the main duct's share of the total section. Equal sections give
        // 10·log10 2 ≈ 3 dB.
        attenuation[i] = -10.0 * std::log10(g.Sm / (g.Sm + g.Sb));
        // Lengths and velocities are converted to feet by kPied before the correlation's logs, and
        // the same log term feeds F and Dr.
        const double lst = std::log10(f * (g.Db / kPied) / (Ub / kPied));
        const double F = (12.388 * std::pow(m, 0.673) - 21.61) - 16.482 * std::pow(m, -0.303) * lst
            - 5.047 * std::pow(m, -0.254) * lst * lst;
        const double Dr = (1.0 - R / 0.15) * (6.6793 - 1.86 * lst);
        const double Lb = 10.0 * std::log10(f / 63.0) + F + 50.0 * std::log10(Ub / kPied)
            + 10.0 * std::log10(g.Sb / (kPied * kPied)) + 10.0 * std::log10(g.Db / kPied) + Dr + T;
        const double valeur = 20.0 * std::log10(g.Dme / g.Db) + Lb;
        // Like LoiBruitRegenere, regeneration never goes below 10 dB.
        regeneration[i] = valeur <= 10.0 ? 10.0 : valeur;
    }
}

// Equivalent diameter of the branch correlation (its own 3.14).
double DiametreEquivalent(double section) { return std::sqrt(4.0 * section / 3.14); }

void SpectresChangementSection(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                               double nouvelleSection)
{
    // A change of section attenuates nothing. Noise comes from the new section only, with the
    // straight-duct constant.
    SpectreNul(attenuation);
    LoiBruitRegenere(nouvelleSection, debit, kConstanteLineaire, CorrectionsBandesStandard, regeneration);
}

void SpectresRegistre(int debit, int angleFermeture, TBandeDeFrequencesKrymo &attenuation, double section,
                      TBandeDeFrequencesKrymo &regeneration)
{
    SpectreNul(attenuation);
    const unsigned angle = static_cast<unsigned>(angleFermeture);
    double K = 0.0;
    // Closure angles 0–14 give K = 44, 15–44 give 53 and 45–90 give 65. Above 90, or a negative
    // angle (a large value once cast to unsigned), returns with attenuation zeroed and
    // regeneration left as the caller passed it.
    if (angle <= 14)
        K = 44.0;
    else if (angle <= 44)
        K = 53.0;
    else if (angle <= 90)
        K = 65.0;
    else
        return;
    LoiBruitRegenere(section, debit, K, CorrectionsBandesStandard, regeneration);
}

} // namespace

double PolynomeDegre3(int x, double c0, double c1, double c2, double c3)
{
    const double xd = x;
    // The square and the cube are rounded to float precision before they are multiplied by their
    // coefficients. c0 and c1·x stay in double.
    const float carre = static_cast<float>(xd * xd);
    const float cube = static_cast<float>(xd * xd * xd);
    return c0 + c1 * xd + c2 * static_cast<double>(carre) + c3 * static_cast<double>(cube);
}

void LoiBruitRegenere(double section, int debit, double K, const std::array<double, 8> &corrections,
                      TBandeDeFrequencesKrymo &regeneration)
{
    // A non-positive section or flow gives an all-zero spectrum, not the 10 dB floor.
    if (!Positifs(section, debit)) {
        SpectreNul(regeneration);
        return;
    }
    const double V = debit / 3600.0 / section;
    // Worked example: section 0.1, flow 3600 and K 38 give V = 10, so the level is −10 + 38 + 55 −
    // 50 = 33, before the per-band corrections and the 10 dB floor.
    const double niveau = 10.0 * std::log10(section) + K + 55.0 * std::log10(V) - 50.0;
    // If the level is not finite, the spectrum is all zero rather than a spectrum of non-finite
    // values.
    if (!std::isfinite(niveau)) {
        SpectreNul(regeneration);
        return;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        const double valeur = niveau + corrections[i];
        regeneration[i] = valeur <= 10.0 ? 10.0 : valeur;
    }
}

void SpectresLineaireCirculaire(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                                double diametre, double longueur)
{
    // The perimeter is passed even for a non-positive diameter. The zero section then zeroes the
    // attenuation and the regeneration.
    SpectresLineaire(debit, attenuation, regeneration, kPi * diametre, diametre > 0 ? SectionCirculaire(diametre) : 0.0,
                     longueur);
}

void SpectresLineaireRectangulaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                   TBandeDeFrequencesKrymo &regeneration, double largeur, double hauteur,
                                   double longueur)
{
    SpectresLineaire(debit, attenuation, regeneration, 2.0 * (largeur + hauteur),
                     Positifs(largeur, hauteur) ? largeur * hauteur : 0.0, longueur);
}

void SpectresLineaireType3(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                           double diametre, double longueur)
{
    SpectresLineaireIsole(kClassesType3, debit, attenuation, regeneration, diametre, longueur);
}

void SpectresLineaireType4(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                           double diametre, double longueur)
{
    SpectresLineaireIsole(kClassesType4, debit, attenuation, regeneration, diametre, longueur);
}

void SpectresLineaireType5(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                           double diametre, double longueur)
{
    SpectresLineaireIsole(kClassesType5, debit, attenuation, regeneration, diametre, longueur);
}

void SpectresCoudeCirculaire(int diametre, int debit, TBandeDeFrequencesKrymo &attenuation,
                             TBandeDeFrequencesKrymo &regeneration)
{
    // The attenuation fit takes the diameter in millimetres as given, while the section is built
    // from the diameter divided by 1000.
    AttenuationCoude(diametre, attenuation);
    const double d = diametre > 0 ? diametre / 1000.0 : 0.0;
    LoiBruitRegenere(SectionCirculaire(d), debit, kConstanteCoude, CorrectionsBandesCoudes, regeneration);
}

void SpectresCoudeRectangulaireAubes2(int largeur, int hauteur, int debit, TBandeDeFrequencesKrymo &attenuation,
                                      TBandeDeFrequencesKrymo &regeneration)
{
    // Only the width enters the attenuation fit; the height counts only in the section.
    AttenuationCoude(largeur, attenuation);
    const double section = Positifs(largeur, hauteur) ? (largeur / 1000.0) * (hauteur / 1000.0) : 0.0;
    LoiBruitRegenere(section, debit, kConstanteCoude, CorrectionsBandesCoudes, regeneration);
}

void SpectresCoudeRectangulaireAubes1(int largeur, int hauteur, int debit, TBandeDeFrequencesKrymo &attenuation,
                                      TBandeDeFrequencesKrymo &regeneration)
{
    // Band 0 is never written, so it keeps the caller's value. At 1 kHz, a fit of 10 or more is
    // replaced by 3. The three top bands are not clamped at zero.
    if (largeur > 0) {
        const double a = largeur;
        const double ln = std::log(a);
        attenuation[1] = PositifOuZero(1.3784 * ln - 7.2819);
        attenuation[2] = PositifOuZero(3.1963 * ln - 16.205);
        attenuation[3] = PositifOuZero(0.0142 * a - 0.000006 * a * a - 0.4954);
        const double milleHz = 0.00000002 * a * a * a - 0.00005 * a * a + 0.0329 * a + 0.2817;
        attenuation[4] = milleHz >= 10.0 ? 3.0 : milleHz;
        attenuation[5] = 16.249 - 1.8907 * ln;
        attenuation[6] = 9.2063 - 0.922 * ln;
        attenuation[7] = 4.2171 - 0.1841 * ln;
    } else {
        for (std::size_t i = 1; i < 8; ++i)
            attenuation[i] = 0.0;
    }
    const double section = Positifs(largeur, hauteur) ? (largeur / 1000.0) * (hauteur / 1000.0) : 0.0;
    LoiBruitRegenere(section, debit, kConstanteCoude, CorrectionsBandesCoudes, regeneration);
}

void SpectresDerivationCirculaire(int rayon, int debitPrincipal, int debitBranche, double diametrePrincipal,
                                  double diametreBranche, TBandeDeFrequencesKrymo &attenuation,
                                  TBandeDeFrequencesKrymo &regeneration)
{
    GeometrieDerivation g{};
    if (Positifs(diametrePrincipal, diametreBranche)) {
        g.Sm = SectionCirculaire(diametrePrincipal);
        g.Sb = SectionCirculaire(diametreBranche);
        // Dme comes from the section through the 3.14 formula, so it is close to, but not exactly,
        // the given main diameter. Db is the real branch diameter.
        g.Dme = DiametreEquivalent(g.Sm);
        g.Db = diametreBranche;
    }
    SpectresDerivation(rayon, debitPrincipal, debitBranche, g, attenuation, regeneration);
}

void SpectresDerivationRectangulaire(int rayon, int debitPrincipal, int debitBranche, double largeurPrincipale,
                                     double hauteurPrincipale, double largeurBranche, double hauteurBranche,
                                     TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration)
{
    GeometrieDerivation g{};
    if (Positifs(largeurPrincipale, hauteurPrincipale, largeurBranche, hauteurBranche)) {
        g.Sm = largeurPrincipale * hauteurPrincipale;
        g.Sb = largeurBranche * hauteurBranche;
        g.Dme = DiametreEquivalent(g.Sm);
        // A rectangular branch uses equivalent diameters for both ducts.
        g.Db = DiametreEquivalent(g.Sb);
    }
    SpectresDerivation(rayon, debitPrincipal, debitBranche, g, attenuation, regeneration);
}

void SpectresReductionCirculaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                 TBandeDeFrequencesKrymo &regeneration, double nouveauDiametre)
{
    SpectresChangementSection(debit, attenuation, regeneration,
                              nouveauDiametre > 0 ? SectionCirculaire(nouveauDiametre) : 0.0);
}

void SpectresReductionRectangulaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                    TBandeDeFrequencesKrymo &regeneration, double nouvelleLargeur,
                                    double nouvelleHauteur)
{
    SpectresChangementSection(debit, attenuation, regeneration,
                              Positifs(nouvelleLargeur, nouvelleHauteur) ? nouvelleLargeur * nouvelleHauteur : 0.0);
}

void SpectresTransformationVersRectangulaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                             TBandeDeFrequencesKrymo &regeneration, double nouvelleLargeur,
                                             double nouvelleHauteur)
{
    // A change to a rectangular shape is treated as a reduction to the new width and height: no
    // attenuation, and noise from the new section.
    SpectresReductionRectangulaire(debit, attenuation, regeneration, nouvelleLargeur, nouvelleHauteur);
}

void SpectresTransformationVersCirculaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                          TBandeDeFrequencesKrymo &regeneration, double nouveauDiametre)
{
    SpectresReductionCirculaire(debit, attenuation, regeneration, nouveauDiametre);
}

void SpectresRegistreCirculaire(int debit, int angleFermeture, TBandeDeFrequencesKrymo &attenuation,
                                double diametre, TBandeDeFrequencesKrymo &regeneration)
{
    SpectresRegistre(debit, angleFermeture, attenuation, diametre > 0 ? SectionCirculaire(diametre) : 0.0,
                     regeneration);
}

void SpectresRegistreRectangulaire(int debit, int angleFermeture, TBandeDeFrequencesKrymo &attenuation,
                                   double largeur, double hauteur, TBandeDeFrequencesKrymo &regeneration)
{
    SpectresRegistre(debit, angleFermeture, attenuation, Positifs(largeur, hauteur) ? largeur * hauteur : 0.0,
                     regeneration);
}

void SpectreCourbeNR(int nr, TBandeDeFrequencesKrymo &spectre)
{
    // NR 90 is the last row and has no row above it to interpolate with, so it is copied directly.
    // Band 0 is never written.
    if (nr == 90) {
        for (std::size_t i = 0; i < 7; ++i)
            spectre[i + 1] = kCourbesNR[14][i];
        return;
    }
    // Outside 20–90 the spectrum is left untouched.
    if (nr < 20 || nr >= 90)
        return;
    // Worked example, NR 27: the lower row is NR 25 (index 1) and the upper row is NR 30. Each
    // band is A + (B − A) / 5 × 2, two fifths of the way from A to B.
    const int bas = nr - nr % 5;
    const auto &A = kCourbesNR[(bas - 20) / 5];
    const auto &B = kCourbesNR[(bas - 20) / 5 + 1];
    for (std::size_t i = 0; i < 7; ++i)
        spectre[i + 1] = A[i] + (B[i] - A[i]) / 5.0 * (nr - bas);
}
