/*
 * Gives each duct-network family its sound-power and pressure-drop computation on top of the
 * shared base class. Most acoustic overrides run the same sequence: copy the entering spectrum,
 * stop through SansCalculSiNegatif when a flow or size is negative, zero the three spectra with
 * the base call, fill attenuation and regeneration from the family's spectrum formula chosen by
 * shape and kind, then Combine them into lw. Pressure drops reject negative values, turn sizes
 * into whole millimetres with Mm and dispatch to the Pdc formulas with the fixed altitude,
 * temperature and leak; a kind or shape no branch matches gives 0. Rectangular silencers are sized
 * through the outside service instead of a local formula.
 */
#include "VentilationModels/Engine/Acoustique/ComposantsKrymo.h"

#include "VentilationModels/Engine/Acoustique/Etrazu.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymo.h"
#include "VentilationModels/Engine/Acoustique/ServiceSilencieux.h"
#include "VentilationModels/Engine/Acoustique/SpectresKrymo.h"

#include <limits>
#include <numbers>

namespace {

// The network computes at sea level, 20 °C, without leaks and without the
// friction law.
constexpr int kAltitude = 0;
constexpr int kTemperature = 20;
// Zero leak rate, handed unchanged to each pressure-drop formula called below.
constexpr long double kFuite = 0.0L;

double SectionCirculaire(double diametre) { return std::numbers::pi * (diametre / 2.0) * (diametre / 2.0); }

} // namespace

// Base ----------------------------------------------------------------------

long double TComposantKrymo::setPdc(int) { return 0.0L; }

// Ignores the entering spectrum; the overrides that call it do so first, so a shape or kind their
// branches do not match leaves attenuation and regeneration at 0 before Combine.
void TComposantKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &)
{
    SpectreNul(attenuation);
    SpectreNul(regeneration);
    SpectreNul(lw);
}

int TComposantKrymo::getForme() const
{
    if (isCirculaire())
        return 1;
    return isRectangulaire() ? 2 : 0;
}

double TComposantKrymo::vitesse() const
{
    double section = 0.0;
    if (isCirculaire())
        section = SectionCirculaire(fDiametre);
    else if (isRectangulaire())
        section = fLargeur * fHauteur;
    // Flow in m3/h over 3600 gives m3/s, and over the area in m² gives m/s: 720 m3/h in a 0.2 m
    // round duct is 0.2 / 0.0314 ≈ 6.37 m/s.
    return section > 0 ? fDebit / 3600.0 / section : 0.0;
}

// Stores the values unchecked; a negative one is caught later by ValeurNegative, which stops both
// computations.
void TComposantKrymo::setDonnees(int pDebit, double pDiametre, double pLargeur, double pHauteur)
{
    fDebit = pDebit;
    fDiametre = pDiametre;
    fLargeur = pLargeur;
    fHauteur = pHauteur;
}

void TComposantKrymo::Combine(const TBandeDeFrequencesKrymo &entrant)
{
    // Reads attenuation and regeneration as they stand and overwrites lw, so each override calls
    // it last, after its formula has filled the two spectra.
    CombinerSpectres(attenuation, regeneration, entrant, lw);
}

// The int from MetresEnMillimetres widened, so the fraction of a millimetre is lost before any
// formula sees it: 0.0905 m arrives as 90.
long double TComposantKrymo::Mm(double metres) const { return MetresEnMillimetres(metres); }

// Only the four shared fields; families with further sizes or flows override this and OR their own
// fields onto it.
bool TComposantKrymo::ValeurNegative() const { return fDebit < 0 || fDiametre < 0 || fLargeur < 0 || fHauteur < 0; }

bool TComposantKrymo::SansCalculSiNegatif(const TBandeDeFrequencesKrymo &entrant)
{
    if (!ValeurNegative())
        return false;
    SpectreNul(attenuation);
    SpectreNul(regeneration);
    // Zero regeneration is 0 dB, not silence: it still adds 10^0 = 1 to each band's energy sum, so
    // 40 dB in gives 40.0004 dB out and 0 dB in gives about 3.0 dB. lw needs no clearing first,
    // Combine overwrites it.
    Combine(entrant);
    return true;
}

// Straight duct ---------------------------------------------------------------

TLineaireKrymo::TLineaireKrymo(int pTypeLineaire, double pLongueur, int pNombreDeCoude)
    : TComposantKrymo(kFamilleLineaire), fTypeLineaire(pTypeLineaire), fLongueur(pLongueur),
      fNombreDeCoudes(pNombreDeCoude)
{
}

// Adds the duct length to the shared checks.
bool TLineaireKrymo::ValeurNegative() const { return TComposantKrymo::ValeurNegative() || fLongueur < 0; }

void TLineaireKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    // The copy is taken before the base call zeroes lw, so the entering power survives even when
    // pLw refers to this element's own lw; the same copy opens every acoustic override below.
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    // Kind 1 chooses its formula by shape and does nothing for a piece with neither; kinds 2 to 5
    // take the diameter whatever the shape; any other kind keeps the zero spectra, so the entering
    // power passes on.
    switch (fTypeLineaire) {
    case 1:
        if (isCirculaire())
            SpectresLineaireCirculaire(fDebit, attenuation, regeneration, fDiametre, fLongueur);
        else if (isRectangulaire())
            SpectresLineaireRectangulaire(fDebit, attenuation, regeneration, fLargeur, fHauteur, fLongueur);
        break;
    case 2: SpectresLineaireCirculaire(fDebit, attenuation, regeneration, fDiametre, fLongueur); break;
    case 3: SpectresLineaireType3(fDebit, attenuation, regeneration, fDiametre, fLongueur); break;
    case 4: SpectresLineaireType4(fDebit, attenuation, regeneration, fDiametre, fLongueur); break;
    case 5: SpectresLineaireType5(fDebit, attenuation, regeneration, fDiametre, fLongueur); break;
    default: break;
    }
    Combine(entrant);
}

// The direction code is ignored; the result does not depend on it.
long double TLineaireKrymo::setPdc(int)
{
    if (ValeurNegative())
        return 0.0L;
    // Kind 1 uses the friction formula of its shape with sizes and length in millimetres; kinds 2
    // to 5 share the formula that counts the elbows and reads only the diameter, even for a
    // rectangular piece.
    if (fTypeLineaire == 1) {
        if (isCirculaire())
            return PdcComposantLineaireCirculaire(false, kAltitude, kTemperature, fDebit, kFuite, Mm(fDiametre),
                                                  Mm(fLongueur));
        if (isRectangulaire())
            return PdcComposantLineaireRectangulaire(false, false, kAltitude, fDebit, kFuite, Mm(fLargeur),
                                                     Mm(fHauteur), Mm(fLongueur), kTemperature);
        return 0.0L;
    }
    if (fTypeLineaire >= 2 && fTypeLineaire <= 5)
        return PdcComposantLineaireAvecCoudes(fNombreDeCoudes, fDebit, kFuite, Mm(fDiametre), Mm(fLongueur));
    return 0.0L;
}

// Elbow -----------------------------------------------------------------------

TCoudeKrymo::TCoudeKrymo(int pAngle, int pAubes) : TComposantKrymo(kFamilleCoude), fAngle(pAngle), fAubes(pAubes) {}

void TCoudeKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    // The elbow spectrum formulas take whole millimetres, unlike the straight duct's, which get
    // metres: 0.315 m becomes 315. All three are converted whatever the shape.
    const int d = MetresEnMillimetres(fDiametre);
    const int l = MetresEnMillimetres(fLargeur);
    const int h = MetresEnMillimetres(fHauteur);
    // Round is tested first; a rectangular elbow gets spectra only for vane kinds 1 and 2, and any
    // other vane value or shape leaves the zero spectra.
    if (isCirculaire())
        SpectresCoudeCirculaire(d, fDebit, attenuation, regeneration);
    else if (isRectangulaire() && fAubes == 1)
        SpectresCoudeRectangulaireAubes1(l, h, fDebit, attenuation, regeneration);
    else if (isRectangulaire() && fAubes == 2)
        SpectresCoudeRectangulaireAubes2(l, h, fDebit, attenuation, regeneration);
    Combine(entrant);
}

long double TCoudeKrymo::setPdc(int)
{
    if (ValeurNegative())
        return 0.0L;
    if (isCirculaire())
        return PdcComposantCoudeCirculaire(kAltitude, kTemperature, fDebit, kFuite, Mm(fDiametre), fAngle);
    // Only vane kind 2 sets the flag, so kind 1 and any other value take the same rectangular
    // formula.
    if (isRectangulaire())
        return PdcComposantCoudeRectangulaire(fAubes == 2, kAltitude, kTemperature, fDebit, kFuite, Mm(fLargeur),
                                              Mm(fHauteur), fAngle);
    return 0.0L;
}

// Branch ----------------------------------------------------------------------

TDerivationKrymo::TDerivationKrymo(int pTypeDerivation, int pAngle, int pNature, double pDiametreBranche,
                                   double pLargeurBranche, double pHauteurBranche, int pDebitTotalBranche,
                                   int pDebitTotalBranche2)
    : TComposantKrymo(kFamilleDerivation), fTypeDerivation(pTypeDerivation), fAngle(pAngle), fNature(pNature),
      fDiametreBranche(pDiametreBranche), fLargeurBranche(pLargeurBranche), fHauteurBranche(pHauteurBranche),
      fDebitTotalBranche(pDebitTotalBranche), fDebitTotalBranche2(pDebitTotalBranche2)
{
}

// Adds the branch's three sizes and both branch flows to the shared checks.
bool TDerivationKrymo::ValeurNegative() const
{
    return TComposantKrymo::ValeurNegative() || fDiametreBranche < 0 || fLargeurBranche < 0 || fHauteurBranche < 0
        || fDebitTotalBranche < 0 || fDebitTotalBranche2 < 0;
}

void TDerivationKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    // Only a kind-1 branch at 90 degrees of nature 1 or 2 has spectrum formulas; every other
    // branch keeps the zero spectra and passes the entering power on.
    if (fTypeDerivation == 1 && fAngle == 90 && (fNature == 1 || fNature == 2)) {
        // Nature 1: the element's duct is the main one; nature 2: the
        // running network is the main duct and the element joins it.
        const bool nature1 = fNature == 1;
        // Flows beyond the integer range are no flows (the formula then gives nothing).
        const long long somme = static_cast<long long>(fDebit) + fDebitTotalBranche;
        // Two ints summed in long long cannot overflow, so this range test is exact.
        const bool horsPlage = somme > std::numeric_limits<int>::max() || somme < std::numeric_limits<int>::min();
        // Nature 1 with fDebit 1000 and fDebitTotalBranche 300 gives a main flow of 1300 and a
        // branch flow of 300, the element's sizes being the main duct; nature 2 gives a main flow
        // of 300 and a branch flow of 1000, and the two sets of sizes swap.
        const int debitPrincipal = !nature1 ? fDebitTotalBranche : (horsPlage ? 0 : static_cast<int>(somme));
        const int debitBranche = nature1 ? fDebitTotalBranche : fDebit;
        // The element's own shape picks the formula, and the branch is read in the same shape: its
        // diameter for a round element, its width and height for a rectangular one.
        if (isCirculaire())
            SpectresDerivationCirculaire(0, debitPrincipal, debitBranche, nature1 ? fDiametre : fDiametreBranche,
                                         nature1 ? fDiametreBranche : fDiametre, attenuation, regeneration);
        else if (isRectangulaire())
            SpectresDerivationRectangulaire(0, debitPrincipal, debitBranche, nature1 ? fLargeur : fLargeurBranche,
                                            nature1 ? fHauteur : fHauteurBranche, nature1 ? fLargeurBranche : fLargeur,
                                            nature1 ? fHauteurBranche : fHauteur, attenuation, regeneration);
    }
    Combine(entrant);
}

// The only family here that passes the direction code on, to every one of its formulas.
long double TDerivationKrymo::setPdc(int pSens)
{
    if (ValeurNegative())
        return 0.0L;
    // Qb2 is read only by kind 3, and Db only by the round formulas that take a branch diameter.
    const long double Q = fDebit, Qb = fDebitTotalBranche, Qb2 = fDebitTotalBranche2;
    const long double D = Mm(fDiametre), Db = Mm(fDiametreBranche);
    const long double L = Mm(fLargeur), H = Mm(fHauteur);
    const bool rond = isCirculaire();
    // A piece with both a diameter and a rectangle counts as round only, so at most one of the two
    // flags holds.
    const bool rectangle = !rond && isRectangulaire();
    const int a = kAltitude, t = kTemperature;
    // Each kind accepts a fixed list of angle, shape and nature combinations; anything else, such
    // as a rectangular kind-1 branch at 45 degrees or a rectangular kind 2 at 180, gives 0. Kind 2
    // ignores the nature.
    switch (fTypeDerivation) {
    case 1:
        if (fAngle == 90 && rond && fNature == 1)
            return PdcDerivation90CirculaireNature1(pSens, a, t, Q, Qb, kFuite, D);
        if (fAngle == 90 && rond && fNature == 2)
            return PdcDerivation90CirculaireNature2(pSens, a, t, Q, Qb, kFuite, D, Db);
        if (fAngle == 90 && rectangle && fNature == 1)
            return PdcDerivation90RectangulaireNature1(pSens, a, t, Q, Qb, kFuite, L, H);
        if (fAngle == 90 && rectangle && fNature == 2)
            return PdcDerivation90RectangulaireNature2(pSens, a, t, Q, Qb, kFuite, L, H, Mm(fLargeurBranche),
                                                      Mm(fHauteurBranche));
        if (fAngle == 45 && rond && fNature == 1)
            return PdcDerivation45CirculaireNature1(pSens, a, t, Q, Qb, kFuite, D, Db);
        if (fAngle == 45 && rond && fNature == 2)
            return PdcDerivation45CirculaireNature2(pSens, a, t, Q, Qb, kFuite, D, Db);
        return 0.0L;
    case 2:
        if (fAngle == 90 && rond)
            return PdcDerivationType2Circulaire90(pSens, a, t, Q, Qb, kFuite, D);
        if (fAngle == 90 && rectangle)
            return PdcDerivationType2Rectangulaire90(pSens, a, t, Q, Qb, kFuite, L, H);
        if (fAngle == 180 && rond)
            return PdcDerivationType2Circulaire180(pSens, a, t, Q, Qb, kFuite, D);
        return 0.0L;
    case 3:
        // Kind 3 has formulas for round pieces only.
        if (!rond)
            return 0.0L;
        if (fAngle == 90 && fNature == 1)
            return PdcDerivationType3Circulaire90Nature1(pSens, a, t, Q, Qb, kFuite, D);
        if (fAngle == 90 && fNature == 2)
            return PdcDerivationType3Circulaire90Nature2(pSens, a, t, Q, Qb, Qb2, kFuite, D);
        if (fAngle == 45 && fNature == 1)
            return PdcDerivationType3Circulaire45Nature1(pSens, a, t, Q, Qb, Qb2, kFuite, D);
        if (fAngle == 45 && fNature == 2)
            return PdcDerivationType3Circulaire45Nature2(pSens, a, t, Q, Qb, Qb2, kFuite, D);
        return 0.0L;
    default: return 0.0L;
    }
}

// Size change -----------------------------------------------------------------

TReductionKrymo::TReductionKrymo(int pTypeReduction, double pNouveauDiametre, double pNouvelleLargeur,
                                 double pNouvelleHauteur, int pAngleTransition)
    : TComposantKrymo(kFamilleReduction), fTypeReduction(pTypeReduction), fNouveauDiametre(pNouveauDiametre),
      fNouvelleLargeur(pNouvelleLargeur), fNouvelleHauteur(pNouvelleHauteur), fAngleTransition(pAngleTransition)
{
}

// Adds the three new sizes to the shared checks.
bool TReductionKrymo::ValeurNegative() const
{
    return TComposantKrymo::ValeurNegative() || fNouveauDiametre < 0 || fNouvelleLargeur < 0 || fNouvelleHauteur < 0;
}

void TReductionKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    // Only the progressive kind has spectrum formulas; an abrupt change passes the entering power
    // on with zero attenuation and regeneration.
    if (fTypeReduction == 3) {
        if (isCirculaire())
            SpectresReductionCirculaire(fDebit, attenuation, regeneration, fNouveauDiametre);
        else if (isRectangulaire())
            SpectresReductionRectangulaire(fDebit, attenuation, regeneration, fNouvelleLargeur, fNouvelleHauteur);
    }
    Combine(entrant);
}

long double TReductionKrymo::setPdc(int)
{
    if (ValeurNegative())
        return 0.0L;
    // Any kind but abrupt and progressive has no pressure drop here.
    if (fTypeReduction != 1 && fTypeReduction != 3)
        return 0.0L;
    const bool brusque = fTypeReduction == 1;
    const int a = kAltitude, t = kTemperature;
    const long double Q = fDebit;
    if (isCirculaire()) {
        const long double D = Mm(fDiametre), Dn = Mm(fNouveauDiametre);
        // Compared in metres before rounding; equal diameters count as a narrowing. An abrupt
        // narrowing reads only the new diameter: 0.25 m to 0.2 m passes Dn = 200.
        if (fNouveauDiametre <= fDiametre)
            return brusque ? PdcRetrecissementBrusqueCirculaire(a, t, Q, kFuite, Dn)
                           : PdcRetrecissementProgressifCirculaire(a, t, Q, kFuite, D, Dn);
        return brusque ? PdcElargissementBrusqueCirculaire(a, t, Q, kFuite, D, Dn)
                       : PdcElargissementProgressifCirculaire(a, t, Q, kFuite, D, Dn);
    }
    if (isRectangulaire()) {
        const long double L = Mm(fLargeur), H = Mm(fHauteur);
        const long double Ln = Mm(fNouvelleLargeur), Hn = Mm(fNouvelleHauteur);
        // Areas in m² decide: 0.4 × 0.2 = 0.08 to 0.3 × 0.3 = 0.09 is a widening, and equal areas
        // take the narrowing formulas. The progressive formulas also take the transition angle.
        if (fNouvelleLargeur * fNouvelleHauteur > fLargeur * fHauteur)
            return brusque ? PdcElargissementBrusqueRectangulaire(a, t, Q, kFuite, L, H, Ln, Hn)
                           : PdcElargissementProgressifRectangulaire(a, t, Q, kFuite, L, H, Ln, Hn, fAngleTransition);
        return brusque ? PdcRetrecissementBrusqueRectangulaire(a, t, Q, kFuite, Ln, Hn)
                       : PdcRetrecissementProgressifRectangulaire(a, t, Q, kFuite, L, H, Ln, Hn, fAngleTransition);
    }
    return 0.0L;
}

// Section-shape change --------------------------------------------------------

TTransformationKrymo::TTransformationKrymo(double pNouveauDiametre, double pNouvelleLargeur, double pNouvelleHauteur,
                                           int pAngleTransition)
    : TComposantKrymo(kFamilleTransformation), fNouveauDiametre(pNouveauDiametre), fNouvelleLargeur(pNouvelleLargeur),
      fNouvelleHauteur(pNouvelleHauteur), fAngleTransition(pAngleTransition)
{
}

bool TTransformationKrymo::ValeurNegative() const
{
    return TComposantKrymo::ValeurNegative() || fNouveauDiametre < 0 || fNouvelleLargeur < 0 || fNouvelleHauteur < 0;
}

void TTransformationKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    // A round piece turns rectangular and reads the new width and height; a rectangular one turns
    // round and reads the new diameter. Round is tested first.
    if (isCirculaire())
        SpectresTransformationVersRectangulaire(fDebit, attenuation, regeneration, fNouvelleLargeur, fNouvelleHauteur);
    else if (isRectangulaire())
        SpectresTransformationVersCirculaire(fDebit, attenuation, regeneration, fNouveauDiametre);
    Combine(entrant);
}

long double TTransformationKrymo::setPdc(int)
{
    if (ValeurNegative())
        return 0.0L;
    const int a = kAltitude, t = kTemperature;
    const long double Q = fDebit;
    if (isCirculaire()) {
        const long double D = Mm(fDiametre), Ln = Mm(fNouvelleLargeur), Hn = Mm(fNouvelleHauteur);
        // Areas in m² decide: a 0.2 m round duct (0.0314 m²) into 0.2 × 0.2 m (0.04 m²) widens; an
        // equal area narrows.
        if (fNouvelleLargeur * fNouvelleHauteur > SectionCirculaire(fDiametre))
            return PdcTransformationCirculaireRectangulaireElargissement(a, t, Q, kFuite, D, Ln, Hn, fAngleTransition);
        return PdcTransformationCirculaireRectangulaireRetrecissement(a, t, Q, kFuite, D, Ln, Hn, fAngleTransition);
    }
    if (isRectangulaire()) {
        const long double L = Mm(fLargeur), H = Mm(fHauteur), Dn = Mm(fNouveauDiametre);
        // The same area test the other way: the new round section against the old rectangle.
        if (SectionCirculaire(fNouveauDiametre) > fLargeur * fHauteur)
            return PdcTransformationRectangulaireCirculaireElargissement(a, t, Q, kFuite, L, H, Dn, fAngleTransition);
        return PdcTransformationRectangulaireCirculaireRetrecissement(a, t, Q, kFuite, L, H, Dn, fAngleTransition);
    }
    return 0.0L;
}

// Damper ----------------------------------------------------------------------

TRegistreKrymo::TRegistreKrymo(int pAngleFermeture) : TComposantKrymo(kFamilleRegistre), fAngleFermeture(pAngleFermeture)
{
}

void TRegistreKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    // The closing angle goes on in degrees, and the sizes stay in metres here, unlike in the
    // pressure drop.
    if (isCirculaire())
        SpectresRegistreCirculaire(fDebit, fAngleFermeture, attenuation, fDiametre, regeneration);
    else if (isRectangulaire())
        SpectresRegistreRectangulaire(fDebit, fAngleFermeture, attenuation, fLargeur, fHauteur, regeneration);
    Combine(entrant);
}

long double TRegistreKrymo::setPdc(int)
{
    if (ValeurNegative())
        return 0.0L;
    if (isCirculaire())
        return PdcRegistreCirculaire(kAltitude, kTemperature, fDebit, kFuite, Mm(fDiametre), fAngleFermeture);
    if (isRectangulaire())
        return PdcRegistreRectangulaire(false, kAltitude, kTemperature, fDebit, kFuite, Mm(fLargeur), Mm(fHauteur),
                                        fAngleFermeture);
    return 0.0L;
}

// Fire-compartment piece ------------------------------------------------------

TCompartimentageKrymo::TCompartimentageKrymo(int pTypeCompartimentage)
    : TComposantKrymo(kFamilleCompartimentage), fTypeCompartimentage(pTypeCompartimentage)
{
}

// No spectrum formula for this piece: past the negative check, attenuation and regeneration are
// zero and lw is the entering power plus the 0 dB regeneration term.
void TCompartimentageKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    TComposantKrymo::setAttenuationEtRegeneration(entrant);
    Combine(entrant);
}

long double TCompartimentageKrymo::setPdc(int)
{
    if (ValeurNegative())
        return 0.0L;
    // Round only; kinds 1 to 3 become the formula's index 0 to 2, so kind 2 passes 1.
    if (!isCirculaire() || fTypeCompartimentage < 1 || fTypeCompartimentage > 3)
        return 0.0L;
    return PdcCompartimentage(fTypeCompartimentage - 1, fDebit, kFuite, Mm(fDiametre));
}

// Other element and grille ----------------------------------------------------

TAutreKrymo::TAutreKrymo(const QString &pLibelle, int pIsoNr)
    : TComposantKrymo(kFamilleAutre), fLibelle(pLibelle), fIsoNr(pIsoNr)
{
}

// Neither checks for negative values nor zeroes attenuation and regeneration, so the spectra the
// element already holds are combined as they are.
void TAutreKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    // Clearing lw after the copy lets a pLw that refers to this lw be read intact; Combine then
    // rewrites lw anyway.
    SpectreNul(lw);
    // An NR number of 0 or less leaves the held regeneration untouched; a positive one overwrites
    // it with the curve.
    if (fIsoNr > 0)
        SpectreCourbeNR(fIsoNr, regeneration);
    Combine(entrant);
}

TGrilleKrymo::TGrilleKrymo(double pAk) : TComposantKrymo(kFamilleGrille), fAk(pAk) {}

// Only attenuation is cleared; the held regeneration is combined as it stands, and no negative
// check runs.
void TGrilleKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    SpectreNul(attenuation);
    Combine(entrant);
}

// Silencer --------------------------------------------------------------------

TPiegeASonKrymo::TPiegeASonKrymo() : TComposantKrymo(kFamillePiegeASon) {}

// Does not call the base, so spectra the chosen branch does not write keep their earlier values; a
// rectangular silencer marked fUbraAuto, or a piece of neither shape, only combines what it holds.
void TPiegeASonKrymo::setAttenuationEtRegeneration(const TBandeDeFrequencesKrymo &pLw)
{
    const TBandeDeFrequencesKrymo entrant = pLw;
    if (SansCalculSiNegatif(entrant))
        return;
    if (isCirculaire()) {
        // Round ones use the with-baffles table when any baffle is counted, else the table
        // without; fMessageErreur is passed to both.
        if (fNbBaffles > 0)
            SpectresPiegeASon(fDebit, attenuation, regeneration, fDiametre, fMessageErreur);
        else
            SpectresPiegeASonSansBaffles(fDebit, attenuation, regeneration, fDiametre, fMessageErreur);
    } else if (isRectangulaire() && !fUbraAuto) {
        const TBandeDeFrequencesKrymo cible{};
        // With no attached service, one is created for this call alone.
        if (service) {
            CalculerSilencieuxServiceDistant(*this, cible, *service);
        } else {
            const auto parDefaut = CreeServiceSilencieuxDuProgramme();
            CalculerSilencieuxServiceDistant(*this, cible, *parDefaut);
        }
    }
    Combine(entrant);
}

long double TPiegeASonKrymo::setPdc(int)
{
    // Round silencers report 0; a rectangular one returns the stored fPdc as it stands, or 0 when
    // any value is negative.
    return isCirculaire() || ValeurNegative() ? 0.0L : static_cast<long double>(fPdc);
}

QString TPiegeASonKrymo::refProduitKelvo() const
{
    return fRefProduit == QLatin1String("TRAZU BS") ? QStringLiteral("UBRA") : fRefProduit;
}

QString TPiegeASonKrymo::imgProduit() const
{
    // Both counts must be positive: 3 baffles with an edge thickness of 0 still give the plain
    // image.
    const bool enRives = fNbBaffles > 0 && fEpaisseurRives > 0;
    return QStringLiteral("KrymoBaffle") + (enRives ? QStringLiteral("EnRives") : QString()) + QStringLiteral(".jpg");
}
