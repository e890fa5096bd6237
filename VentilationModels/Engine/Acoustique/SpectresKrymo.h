#pragma once
// Octave-band acoustics of one duct element: the attenuation the element
// applies to the sound power entering it and the noise its air flow
// regenerates. Free functions writing into spectra the caller owns.
//
// Flows in m3/h; sizes in metres, except the elbows (whole millimetres) and
// the bend radius of the branches (millimetres). A flow or a size that is
// zero or negative, for which a formula's logarithms or divisions are
// undefined, gives 0 in every band of the spectrum that formula writes,
// where the formula does not define that case itself (the lined-duct
// classes serve any diameter, a zero-length plain duct attenuates nothing).
#include "VentilationModels/Engine/Acoustique/BandesKrymo.h"

#include <QString>

// Band corrections of the regenerated-noise law (dB, 63 Hz first): the
// general one, and the elbows' (the first two values swapped).
inline constexpr std::array<double, 8> CorrectionsBandesStandard{1, -1, -2, -4, -5, -6, -10, -15};
inline constexpr std::array<double, 8> CorrectionsBandesCoudes{-1, 1, -2, -4, -5, -6, -10, -15};

// c0 + c1 x + c2 x^2 + c3 x^3, the square and the cube taken in single
// precision.
double PolynomeDegre3(int x, double c0, double c1, double c2, double c3);

// Regenerated noise of an element of section S (m2) carrying `debit`:
// 10 log10(S) + K + 55 log10(V) - 50 + C[i], at least 10 dB per band.
void LoiBruitRegenere(double section, int debit, double K, const std::array<double, 8> &corrections,
                      TBandeDeFrequencesKrymo &regeneration);

// Straight ducts: plain round and rectangular, and the lined kinds 3 to 5
// chosen by diameter class.
void SpectresLineaireCirculaire(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                                double diametre, double longueur);
void SpectresLineaireRectangulaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                   TBandeDeFrequencesKrymo &regeneration, double largeur, double hauteur,
                                   double longueur);
void SpectresLineaireType3(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                           double diametre, double longueur);
void SpectresLineaireType4(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                           double diametre, double longueur);
void SpectresLineaireType5(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                           double diametre, double longueur);

// Elbows (sizes in whole millimetres; the angle plays no part). The vanes-1
// elbow leaves the 63 Hz attenuation as the caller set it.
void SpectresCoudeCirculaire(int diametre, int debit, TBandeDeFrequencesKrymo &attenuation,
                             TBandeDeFrequencesKrymo &regeneration);
void SpectresCoudeRectangulaireAubes2(int largeur, int hauteur, int debit, TBandeDeFrequencesKrymo &attenuation,
                                      TBandeDeFrequencesKrymo &regeneration);
void SpectresCoudeRectangulaireAubes1(int largeur, int hauteur, int debit, TBandeDeFrequencesKrymo &attenuation,
                                      TBandeDeFrequencesKrymo &regeneration);

// Junction noise of a 90-degree takeoff (imperial-unit correlation).
void SpectresDerivationCirculaire(int rayon, int debitPrincipal, int debitBranche, double diametrePrincipal,
                                  double diametreBranche, TBandeDeFrequencesKrymo &attenuation,
                                  TBandeDeFrequencesKrymo &regeneration);
void SpectresDerivationRectangulaire(int rayon, int debitPrincipal, int debitBranche, double largeurPrincipale,
                                     double hauteurPrincipale, double largeurBranche, double hauteurBranche,
                                     TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration);

// Size changes and section-shape changes: no attenuation, the regenerated
// noise of the new section.
void SpectresReductionCirculaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                 TBandeDeFrequencesKrymo &regeneration, double nouveauDiametre);
void SpectresReductionRectangulaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                    TBandeDeFrequencesKrymo &regeneration, double nouvelleLargeur,
                                    double nouvelleHauteur);
void SpectresTransformationVersRectangulaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                             TBandeDeFrequencesKrymo &regeneration, double nouvelleLargeur,
                                             double nouvelleHauteur);
void SpectresTransformationVersCirculaire(int debit, TBandeDeFrequencesKrymo &attenuation,
                                          TBandeDeFrequencesKrymo &regeneration, double nouveauDiametre);

// Balancing dampers: no attenuation; the closing angle (read unsigned)
// chooses the law's constant, and an angle outside 0 to 90 degrees leaves the
// regeneration as the caller set it.
void SpectresRegistreCirculaire(int debit, int angleFermeture, TBandeDeFrequencesKrymo &attenuation,
                                double diametre, TBandeDeFrequencesKrymo &regeneration);
void SpectresRegistreRectangulaire(int debit, int angleFermeture, TBandeDeFrequencesKrymo &attenuation,
                                   double largeur, double hauteur, TBandeDeFrequencesKrymo &regeneration);

// Noise-rating curve NR n (20 to 90, interpolated between multiples of 5)
// into the bands 125 Hz to 8 kHz; any other n leaves the spectrum as it is.
void SpectreCourbeNR(int nr, TBandeDeFrequencesKrymo &spectre);

// Regenerated noise of the round silencers with baffles by flow.
void SpectreRegenerationPiege250(int debit, TBandeDeFrequencesKrymo &spectre);
void SpectreRegenerationPiege315(int debit, TBandeDeFrequencesKrymo &spectre);
void SpectreRegenerationPiege355(int debit, TBandeDeFrequencesKrymo &spectre);
void SpectreRegenerationPiege400(int debit, TBandeDeFrequencesKrymo &spectre);
void SpectreRegenerationPiege450(int debit, TBandeDeFrequencesKrymo &spectre);
void SpectreRegenerationPiege500(int debit, TBandeDeFrequencesKrymo &spectre);

// Round silencers by diameter (rounded to the millimetre). An unlisted
// diameter gives both spectra 0 and `message` "diametre"; otherwise the
// message is left as it is.
void SpectresPiegeASon(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                       double diametre, QString &message);
void SpectresPiegeASonSansBaffles(int debit, TBandeDeFrequencesKrymo &attenuation,
                                  TBandeDeFrequencesKrymo &regeneration, double diametre, QString &message);
