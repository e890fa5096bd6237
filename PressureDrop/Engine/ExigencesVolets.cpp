/*
 * Sizing rules for shutters, their grilles and their drawn dimensions. Every result is worked out
 * on 64 bits and brought back into the int32 range by Borne. Upward rounding to a step goes
 * through MultipleSuperieur. The height and width limits subtract fixed allowances or the
 * overhangs stored in a TVolet. Predicates report motorisation limits and sizes that are flagged.
 */
#include "PressureDrop/Engine/ExigencesVolets.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <limits>

namespace {

// Results are computed on 64 bits and brought back into the 32-bit range.
int32_t Borne(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Smallest multiple of step not below v, for signed values too (a grille
// rule may subtract more than a small size holds).
int64_t MultipleSuperieur(int64_t v, int64_t pas)
{
    // The remainder carries the sign of v. For 7 and 5: r = 2, giving 10. For −7: r = −2, giving
    // −5.
    const int64_t r = v % pas;
    return r == 0 ? v : (r > 0 ? v + pas - r : v - r);
}

} // namespace

int32_t HauteurMaxVolet(int32_t H, uint32_t d)
{
    // Depths above 1800 give no admissible height.
    if (d > 1800)
        return 0;
    const int64_t h = H;
    const int64_t t = h >= static_cast<int64_t>(d)
        ? static_cast<int64_t>(Arrondir(0, 2.0L / 3.0L * static_cast<long double>(h - static_cast<int64_t>(d))))
        : 0;
    // H 3000 and d 600 give t = 1600 and max(1600, 2400) = 2400, so the result is 600. When H < d,
    // t is 0 and the deduction is d + 1800.
    return static_cast<int32_t>(h - std::max<int64_t>(t, static_cast<int64_t>(d) + 1800));
}

namespace {

// Overhang of the interior grille that takes height from the shutter:
// extraction floors lose the upper overhang with the mechanism at position 0,
// supply floors the lower one.
double DebordGrille(const TVolet &v, uint8_t typeGrille, bool haut)
{
    // Unlisted grille kinds have no overhang.
    switch (typeGrille) {
    case 1:
    case 2:
        return haut ? v.QWA_Haute : v.QWA_Basse;
    case 3:
        return haut ? v.QZH_Haute : v.QZH_Basse;
    case 4:
    case 19:
        return haut ? v.QWA_007_Haute : v.QWA_007_Basse;
    case 20:
        return haut ? v.QWE_CadreApparent_DebordVoletHaut : v.QWE_CadreApparent_DebordVoletBas;
    case 21:
        return haut ? v.QWE_Lisere_DebordVoletHaut : v.QWE_Lisere_DebordVoletBas;
    default:
        return 0.0;
    }
}

bool GrilleConnue(uint8_t typeGrille)
{
    switch (typeGrille) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 18: case 19: case 20: case 21:
        return true;
    default:
        return false;
    }
}

} // namespace

int32_t HauteurVoletSelonGrille(int32_t H, uint8_t position, uint8_t typeGrille, const TVolet &volet,
                                uint8_t typeEtage, bool option50)
{
    double f = H;
    // Height is only deducted for positions 0 and 1, floor types 0 and 1 and a known grille.
    // Otherwise H is only rounded.
    if ((position == 0 || position == 1) && (typeEtage == 0 || typeEtage == 1) && GrilleConnue(typeGrille)) {
        const double C = position == 0 ? volet.Const_Y_Bas : volet.Const_Y_Haut;
        // Floor type 0 deducts Cote_E_Y less C. Type 1 deducts YReel and C.
        if (typeEtage == 0)
            f = H - (static_cast<double>(volet.Cote_E_Y) - C);
        else
            f = H - static_cast<double>(volet.YReel) - C;
        // Extraction: position 0 loses the upper overhang; supply: the lower one.
        const bool haut = (typeEtage == 0) == (position == 0);
        f -= DebordGrille(volet, typeGrille, haut);
        if ((typeGrille == 4 || typeGrille == 19) && option50)
            f -= 25.0;
    }
    // The value is rounded, clamped to int32 and then moved up to a multiple of 5.
    const double arrondi = Arrondir(0, f);
    return ArrondiMultiple5(Borne(static_cast<int64_t>(
        std::clamp(arrondi, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())))));
}

namespace {
// Width limit of a facade range: the row's XReel without grille, a fixed
// allowance for the QWA Alu (kind 1) and QWA 007 (kind 4) grilles.
int32_t LargeurMax(int32_t largeur, uint8_t typeGrille, int64_t xReel, int64_t qwa, int64_t qwa007)
{
    // Kind 0 subtracts XReel, kinds 1 and 4 subtract their allowance, and every other kind keeps
    // the full width.
    switch (typeGrille) {
    case 0:
        return Borne(int64_t{largeur} - xReel);
    case 1:
        return Borne(int64_t{largeur} - qwa);
    case 4:
        return Borne(int64_t{largeur} - qwa007);
    default:
        return largeur;
    }
}
} // namespace

int32_t LargeurMaxVoletBrodimexa(int32_t largeur, uint8_t typeGrille, const TVolet &volet)
{
    return LargeurMax(largeur, typeGrille, volet.XReel, 211, volet.Cote_C_X);
}

int32_t LargeurMaxVoletFenlurk(int32_t largeur, uint8_t typeGrille, const TVolet &volet)
{
    return LargeurMax(largeur, typeGrille, volet.XReel, 135, 190);
}

bool MotorisationPossible(uint32_t X, uint32_t Y, int32_t nombreVantaux)
{
    // A zero dimension is not checked and is reported as possible.
    if (X == 0 || Y == 0)
        return true;
    if (Y <= 350)
        return false;
    if (nombreVantaux == 1) {
        if (X == 250)
            return false;
        if (X == 300 && Y >= 400 && Y < 550)
            return false;
        return true;
    }
    // With two leaves, X 500 and Y 500 fail, while X 600 passes at any Y above 350. Leaf counts
    // other than 1 and 2 always pass.
    if (nombreVantaux == 2) {
        if (X <= 450)
            return false;
        return X > 550 || Y > 550;
    }
    return true;
}

double Arrondir(int n, long double x) { return Arrondi(n, x); }

// Values within 4 of the largest integer give the largest multiple of 5 of the range.
int32_t ArrondiMultiple5(int32_t v)
{
    // 2147483647 rounds up to 2147483650, which exceeds the range, so 2147483645 is returned.
    const int64_t m = MultipleSuperieur(v, 5);
    return m > std::numeric_limits<int32_t>::max() ? Borne(m - 5) : Borne(m);
}

// Each range deducts d and its own fixed allowance, clamped to int32.
int32_t HauteurMaxVoletBrodimexa(int32_t h, int32_t d) { return Borne(int64_t{h} - d - 68); }
int32_t HauteurMaxVoletFenlurk(int32_t h, int32_t d) { return Borne(int64_t{h} - d - 40); }
int32_t HauteurMaxVoletSepluk(int32_t h, int32_t d) { return Borne(int64_t{h} - d - 80); }
int32_t HauteurMaxVoletFenlurkPanneau(int32_t h, int32_t d) { return Borne(int64_t{h} - d - 10); }

namespace {
// 50 with a counter-frame, 5 without.
int32_t CoteDessin(int32_t v, bool contreCadre) { return Borne(int64_t{v} + (contreCadre ? 50 : 5)); }
} // namespace

int32_t CoteYFenlurk(int32_t v, bool contreCadre) { return CoteDessin(v, contreCadre); }
int32_t CoteYSepluk(int32_t v, bool contreCadre) { return CoteDessin(v, contreCadre); }
int32_t CoteXFenlurk(int32_t v, bool contreCadre) { return CoteDessin(v, contreCadre); }
int32_t CoteXFenlurkPanneau(int32_t v) { return v; }

int32_t HauteurGrilleFenlurk(int32_t v, bool contreCadre)
{
    // Without a counter-frame, 600 becomes 555 and then rounds up to 575. With one, 600 stays 600.
    return Borne(contreCadre ? MultipleSuperieur(v, 25) : MultipleSuperieur(int64_t{v} - 45, 25));
}
int32_t LargeurGrilleFenlurk(int32_t v, bool contreCadre) { return HauteurGrilleFenlurk(v, contreCadre); }

int32_t HauteurGrilleSepluk(int32_t v, bool contreCadre)
{
    // With a counter-frame, 600 gives 650 − 50 = 600. Without, it gives 625 − 50 = 575.
    return Borne((contreCadre ? MultipleSuperieur(int64_t{v} + 50, 25) : MultipleSuperieur(int64_t{v} + 5, 25)) - 50);
}
int32_t LargeurGrilleSepluk(int32_t v, bool contreCadre) { return HauteurGrilleSepluk(v, contreCadre); }

int32_t HauteurGrilleFenlurkPanneau(int32_t v) { return Borne(MultipleSuperieur(v, 25) - 50); }
int32_t LargeurGrilleFenlurkPanneau(int32_t v) { return HauteurGrilleFenlurkPanneau(v); }

// The +1 sends exact multiples to the next one: 600 gives 605.
int32_t HauteurGrilleQZH(int32_t v) { return Borne(MultipleSuperieur(int64_t{v} + 1, 5)); }
int32_t LargeurGrilleQZH(int32_t v) { return HauteurGrilleQZH(v); }

bool DimensionSignaleeBrodimexa(int32_t X, int32_t Y)
{
    static constexpr int32_t kTailles[][2] = {{500, 520}, {600, 420}, {550, 520}, {600, 620}, {750, 520},
                                             {650, 620}, {700, 720}, {800, 620}, {750, 720}};
    // Pairs are matched in order (X, Y), so a swapped size is not flagged.
    for (const auto &t : kTailles)
        if (t[0] == X && t[1] == Y)
            return true;
    return false;
}

bool DimensionSignaleeSepluk(int32_t X, int32_t Y)
{
    // Both sides must lie on the 125 mm grid from 475 to 1350: 475, 600, …, 1350.
    auto surLaTrame = [](int32_t v) { return v >= 475 && v <= 1350 && (v - 475) % 125 == 0; };
    return surLaTrame(X) && surLaTrame(Y);
}
