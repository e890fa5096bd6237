#include "PressureDrop/Engine/Colebrook.h"

#include "PressureDrop/Engine/CalculGarde.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace CalculGarde;

namespace {

// What this thread's searches have cost so far (see EvaluationsColebrook).
thread_local TEvaluationsColebrook g_evaluations;

// Colebrook residual: positive below the friction factor, negative above.
// A failed root or logarithm makes the whole residual 0 (not positive), which
// ends the grid search, rather than leaving 1 / sqrt(x) alone and positive.
long double Residu(long double x, long double t, long double Re)
{
    ++g_evaluations.residus;
    const long double rx = Racine(x);
    if (rx == 0.0L)
        return 0.0L;
    const long double argument = t + Div(2.51L, Re * rx);
    if (!(argument > 0.0L) || !std::isfinite(argument))
        return 0.0L;
    return 1.0L / rx + 2.0L * Log10(argument);
}

// The grid. The coarse search moves by decades at most 30 times from 1e-6,
// so the step exponent p stays within [kPasMin, kPasMax].
constexpr int kDecadesMax = 30;
constexpr int kPasMin = 7 - kDecadesMax + 1;
constexpr int kPasMax = 10;

// The steps 0.1^p, computed once by the very call the search makes, so that
// every step has the bits it always had.
long double Pas(int p)
{
    static const auto table = [] {
        std::array<long double, kPasMax - kPasMin + 1> t{};
        for (int q = kPasMin; q <= kPasMax; ++q)
            t[static_cast<std::size_t>(q - kPasMin)] = std::pow(0.1L, static_cast<long double>(q));
        return t;
    }();
    return table[static_cast<std::size_t>(p - kPasMin)];
}

// The first refinement level's grid values. After n decades found positive
// (1 <= n <= 7) the coarse search keeps g = 1e-6 times ten n - 1 times and
// refines with steps of g / 10, Pas(8 - n): adding that step j times to g
// gives the j-th value of row n, for j up to 90 (the root lies below 10 g).
// Computed once by the very additions the search makes.
constexpr int kDecadesRapides = 7;
constexpr int kValeursPremierNiveau = 91;
const std::array<std::array<long double, kValeursPremierNiveau>, kDecadesRapides + 1> &PremierNiveau()
{
    static const auto table = [] {
        std::array<std::array<long double, kValeursPremierNiveau>, kDecadesRapides + 1> t{};
        long double g = 1.0e-6L;
        for (int n = 1; n <= kDecadesRapides; ++n) {
            if (n > 1)
                g *= 10.0L;
            long double x = g;
            for (int j = 0; j < kValeursPremierNiveau; ++j) {
                t[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = x;
                x += Pas(8 - n);
            }
        }
        return t;
    }();
    return table;
}

// 10^p for the steps of the refinement (1 <= p <= 9), exact.
long double Dix(int p)
{
    static constexpr long double kPuissances[] = {1.0L, 1.0e1L, 1.0e2L, 1.0e3L, 1.0e4L,
                                                  1.0e5L, 1.0e6L, 1.0e7L, 1.0e8L, 1.0e9L};
    return kPuissances[p];
}

// The coarse search of the grid: from 1e-6 by decades while F is positive.
// Gives the last value found positive (`garde`, 1e-6 when none was), the
// step exponent p of the refinement that follows, and whether any value was
// found positive. The bound only guards against a residual that would never
// stop being positive.
struct TDecades {
    long double garde = 1.0e-6L;
    int p = 7;
    bool positif = false;
};

template <class Positif>
TDecades RechercheDecades(Positif positif)
{
    TDecades d;
    long double x = d.garde;
    for (int n = 0; n < kDecadesMax && positif(x); ++n) {
        d.garde = x;
        d.positif = true;
        x *= 10.0L;
        --d.p;
    }
    ++d.p;
    return d;
}

// The grid search, told by `positif` whether F is positive at a grid value.
// Every grid value it visits and every addition are those of the definition;
// only how the sign is known differs between callers.
template <class Positif>
long double RechercheGrille(Positif positif)
{
    const TDecades d = RechercheDecades(positif);
    long double garde = d.garde;
    int p = d.p;
    // Whether the residual at `garde` is known positive. The search comes
    // back to `garde` after each overshoot and would only find the same sign
    // again.
    bool gardePositif = d.positif;
    long double x = garde;
    // Refinement: each overshoot goes back and divides the step by ten, down
    // to steps of 1e-9; the bound only guards against a residual without root.
    long double pas = Pas(p);
    for (int n = 0; n < 1000 && p < 10; ++n) {
        if ((gardePositif && x == garde) || positif(x)) {
            garde = x;
            gardePositif = true;
            x += pas;
        } else {
            x = garde;
            ++p;
            pas = Pas(p);
        }
    }
    return x;
}

// The root of F in double precision, by Halley's method on y = 1 / sqrt(x):
// G(y) = y + 2 log10(t + b y), b = 2.51 / Re, rises and is concave, with
// G' >= 1 and b / (t + b y) <= 1 / y, so that each step leaves a relative
// error below half the cube of the one before (y >= 1). A step below 2e-5
// of y thus leaves less than 1e-14: far inside the margin of the check
// that follows. From a first value within some per cent, two steps. 0 when
// the iteration leaves the domain or does not settle.
double RacineHalley(double t, double Re)
{
    constexpr double kDeuxSurLn10 = 0.86858896380650365530;
    const double b = 2.51 / Re;
    // A first value by one step of the fixed-point form y = -2 log10(t + b y)
    // from a friction factor of about 0.016.
    double y = -2.0 * std::log10(t + 8.0 * b);
    for (int n = 0; n < 40; ++n) {
        if (!(y > 0.0 && std::isfinite(y)))
            return 0.0;
        ++g_evaluations.residusDouble;
        const double s = t + b * y;
        const double q = b / s;
        const double G = y + 2.0 * std::log10(s);
        const double G1 = 1.0 + kDeuxSurLn10 * q;
        const double G2 = -kDeuxSurLn10 * q * q;
        const double dy = 2.0 * G * G1 / (2.0 * G1 * G1 - G * G2);
        y -= dy;
        if (std::fabs(dy) <= 2.0e-5 * y)
            return y > 0.0 && std::isfinite(y) ? 1.0 / (y * y) : 0.0;
    }
    return 0.0;
}

// F in double precision, for inputs the check admits (x, t and Re positive
// and finite).
double ResiduDouble(double x, double t, double Re)
{
    ++g_evaluations.residusDouble;
    const double rx = std::sqrt(x);
    return 1.0 / rx + 2.0 * std::log10(t + 2.51 / (Re * rx));
}

// The grid search knowing the root. F falls as x grows: it is positive at
// every x up to a point a a little below the root and negative from a point
// b a little above it. The margin between them and the root (2^-33 of it,
// about 1.2e-10) is two orders below the grid's last step and some ten
// thousand times the error of the root found; over it F changes by at least 5e-11 y
// (y = 1 / sqrt(x), and y >= 1 here), while F's rounding error is some
// 1e-15 (1 + y) in double precision (inputs rounded to double included) and
// 1e-18 (1 + y) in the extended precision of the search. F checked in double
// at a and b with a threshold of 1e-13 (1 + y) then proves the sign the
// search's own F has at every grid value up to a and from b. Grid values
// between a and b, seldom more than one, get the search's own F. False when
// the inputs or the check do not allow this (the caller then runs the
// step-by-step search).
bool RechercheRapide(long double t, long double Re, long double &resultat)
{
    if (!(t >= 0.0L && t < 1.0L && Re > 0.0L && Re <= 1.0e300L))
        return false;
    const double td = static_cast<double>(t);
    const double Red = static_cast<double>(Re);
    const double r = RacineHalley(td, Red);
    if (!(r >= 2.0e-6 && r <= 1.0))
        return false;
    const double ecart = r * 0x1p-33;
    const double a = r - ecart;
    const double b = r + ecart;
    const double seuil = 1.0e-13 * (1.0 + 1.0 / std::sqrt(a));
    if (!(ResiduDouble(a, td, Red) > seuil && ResiduDouble(b, td, Red) < -seuil))
        return false;
    const long double aL = a;
    const long double bL = b;
    auto positif = [&](long double x) {
        if (x <= aL)
            return true;
        if (x >= bL)
            return false;
        return Residu(x, t, Re) > 0.0L;
    };
    // The coarse search as the definition has it: from 1e-6 (below a, since
    // r >= 2e-6, so found positive) by decades, at most seven of them (r <= 1).
    const TDecades d = RechercheDecades(positif);
    long double garde = d.garde;
    // Each refinement level starts from the last positive value and adds its
    // step while F stays positive. The values the additions reach below
    // a - pas are positive for sure: they are added without a look, in the
    // search's order; the last few before the root are looked at one by one.
    for (int p = d.p; p < 10; ++p) {
        const long double pas = Pas(p);
        long double x = garde;
        // (Through double: an extended-precision conversion to an integer
        // changes the processor's rounding mode twice.)
        const double libres = static_cast<double>((aL - x) * Dix(p));
        const int sansRegard = libres >= 2.0 ? static_cast<int>(libres) - 1 : 0;
        if (p == d.p) // the first level: its values are known
            x = PremierNiveau()[static_cast<std::size_t>(8 - p)][static_cast<std::size_t>(
                std::min(sansRegard, kValeursPremierNiveau - 1))];
        else
            for (int n = sansRegard; n > 0; --n)
                x += pas;
        for (long double suivant = x + pas; positif(suivant); suivant = x + pas)
            x = suivant;
        garde = x;
    }
    resultat = garde;
    return true;
}

// The inputs of one search as their bytes: identical bytes give the
// identical result, whatever the value (zero signs and NaNs included).
constexpr std::size_t kOctetsValeur = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
struct CleColebrook {
    std::array<unsigned char, 2 * kOctetsValeur> octets{};
    CleColebrook() = default;
    CleColebrook(long double k, long double Re)
    {
        std::memcpy(octets.data(), &k, kOctetsValeur);
        std::memcpy(octets.data() + kOctetsValeur, &Re, kOctetsValeur);
    }
    bool operator==(const CleColebrook &) const = default;
    std::size_t empreinte() const
    {
        // The significands of both values, multiplied and folded: enough
        // spread for a table of a few hundred places.
        uint64_t a = 0, b = 0;
        std::memcpy(&a, octets.data(), sizeof a);
        std::memcpy(&b, octets.data() + kOctetsValeur, sizeof b);
        const uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(h >> 54);
    }
};

// Results of the recent searches, per thread (no sharing, no lock), in a
// fixed number of places, one per key: a recompute of a conduit asks many
// times for the same sections and flows (each floor's duct comes back in
// every scenario above it). A key replaces whatever held its place.
class MemoireColebrook {
public:
    const long double *cherche(const CleColebrook &cle) const
    {
        const Place &p = m_places[cle.empreinte()];
        return p.occupee && p.cle == cle ? &p.resultat : nullptr;
    }
    void retient(const CleColebrook &cle, long double resultat) { m_places[cle.empreinte()] = {cle, resultat, true}; }

private:
    struct Place {
        CleColebrook cle;
        long double resultat = 0.0L;
        bool occupee = false;
    };
    std::array<Place, 1024> m_places{};
};

// Set while a TColebrookPasAPas lives on this thread.
thread_local int g_pasAPas = 0;

} // namespace

TColebrookPasAPas::TColebrookPasAPas() { ++g_pasAPas; }
TColebrookPasAPas::~TColebrookPasAPas() { --g_pasAPas; }

TEvaluationsColebrook EvaluationsColebrook() { return g_evaluations; }

long double FrottementColebrookPasAPas(long double t, long double Re)
{
    ++g_evaluations.recherches;
    return RechercheGrille([&](long double x) { return Residu(x, t, Re) > 0.0L; });
}

long double FrottementColebrookTerme(long double t, long double Re)
{
    long double resultat = 0.0L;
    if (RechercheRapide(t, Re, resultat)) {
        ++g_evaluations.recherches;
        return resultat;
    }
    return FrottementColebrookPasAPas(t, Re);
}

long double CoefficientFrottementColebrook(long double k, long double Re)
{
    thread_local MemoireColebrook memoire;
    ++g_evaluations.appels;
    const CleColebrook cle(k, Re);
    if (const long double *connu = memoire.cherche(cle))
        return *connu;
    const long double resultat
        = g_pasAPas ? FrottementColebrookPasAPas(k / 3.71L, Re) : FrottementColebrookTerme(k / 3.71L, Re);
    memoire.retient(cle, resultat);
    return resultat;
}
