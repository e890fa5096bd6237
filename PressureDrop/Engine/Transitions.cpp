#include "PressureDrop/Engine/Transitions.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAir.h"

#include <array>
#include <numbers>

using namespace CalculGarde;

namespace {

// A class holds its lower bound and everything up to the next one; the
// classes are listed from the highest bound down, the last value standing for
// everything below the lowest bound.
template <std::size_t N>
int Classe(long double x, const std::array<long double, N> &bornesDecroissantes)
{
    for (std::size_t i = 0; i < N; ++i)
        if (x >= bornesDecroissantes[i])
            return static_cast<int>(i);
    return static_cast<int>(N);
}

// Angle classes of the one-sided transitions: from 45, 30, 22.5, 15, below.
constexpr std::array<long double, 4> kAnglesUnCote{45.0L, 30.0L, 22.5L, 15.0L};
// Angle classes of the two-sided convergent: from 30, 20, 15, 10, 5, below.
constexpr std::array<long double, 5> kAnglesDeuxCotes{30.0L, 20.0L, 15.0L, 10.0L, 5.0L};

// One-sided convergent, by area ratio (rows) and angle class (columns).
constexpr std::array<long double, 5> kRapportsConvergentUnCote{1.0L, 0.5L, 0.25L, 0.1L, 0.06L};
constexpr long double kConvergentUnCote[6][5] = {
    {0, 0, 0, 0, 0},                  // 1 and above
    {0.38L, 0.37L, 0.35L, 0.24L, 0},  // 0.5 to 1
    {0.69L, 0.68L, 0.60L, 0.42L, 0},  // 0.25 to 0.5
    {0.93L, 0.82L, 0.69L, 0.53L, 0},  // 0.1 to 0.25
    {1.00L, 0.86L, 0.71L, 0.56L, 0},  // 0.06 to 0.1
    {0, 0, 0, 0, 0},                  // below 0.06
};

// Two-sided convergent.
constexpr std::array<long double, 10> kRapportsConvergentDeuxCotes{0.6L, 0.5L, 0.4L, 0.3L, 0.25L,
                                                                   0.2L, 0.15L, 0.1L, 0.05L, 0.0L};
// Engineering decision: the cell "ratio 0.05 to 0.1, from 30 degrees" is
// not settled by the coefficient sources. Its column neighbours are 0.90
// (ratio 0.1 to 0.15) and 1.10 (below 0.05), and the next column rises by
// 0.10 per row at the same place (0.85, 0.95, 1.05): 1.00 keeps both the
// column and the row monotonic.
constexpr long double kConvergentDeuxCotes[11][6] = {
    {0.18L, 0.17L, 0.14L, 0.08L, 0, 0},
    {0.27L, 0.26L, 0.20L, 0.12L, 0.05L, 0},
    {0.40L, 0.38L, 0.30L, 0.16L, 0.07L, 0},
    {0.54L, 0.52L, 0.40L, 0.23L, 0.10L, 0},
    {0.63L, 0.58L, 0.47L, 0.26L, 0.12L, 0},
    {0.70L, 0.67L, 0.53L, 0.30L, 0.13L, 0},
    {0.80L, 0.76L, 0.60L, 0.33L, 0.14L, 0},
    {0.90L, 0.85L, 0.67L, 0.37L, 0.16L, 0},
    {1.00L, 0.95L, 0.75L, 0.40L, 0.18L, 0},
    {1.10L, 1.05L, 0.80L, 0.45L, 0.20L, 0},
    {0, 0, 0, 0, 0, 0},               // below 0
};

// One-sided divergent (arrival over departure).
constexpr std::array<long double, 4> kRapportsDivergentUnCote{10.0L, 6.0L, 4.0L, 2.0L};
constexpr long double kDivergentUnCote[5][5] = {
    {19.1L, 8.02L, 6.5L, 5.0L, 0},
    {6.56L, 2.53L, 1.98L, 1.44L, 0},
    {2.78L, 1.12L, 0.88L, 0.64L, 0},
    {0.54L, 0.28L, 0.24L, 0.20L, 0},
    {0, 0, 0, 0, 0},                  // below 2
};

// Two-sided divergent (departure over arrival), no angle dependence.
constexpr std::array<long double, 4> kRapportsDivergentDeuxCotes{0.8L, 0.6L, 0.4L, 0.2L};
constexpr long double kDivergentDeuxCotes[5] = {0.02L, 0.06L, 0.08L, 0.08L, 0};

bool UnSeulCote(long double a2, long double b2, long double a1, long double b1)
{
    return (a2 == a1 && b2 != b1) || (a2 != a1 && b2 == b1);
}

struct Etat {
    long double V1 = 0, V2 = 0, rho = 0;
    bool valide = false;
};

Etat Prepare(long double Q, long double tauxFuite, long double a2, long double b2, long double a1,
             long double b1)
{
    Etat e;
    const long double q = Q * (1.0L + tauxFuite / 100.0L);
    if (a1 * b1 == 0.0L || a2 * b2 == 0.0L)
        return e; // a zero section: the area ratio or a velocity fails
    e.V2 = VitesseDansSection(false, q, a2, b2);
    e.V1 = VitesseDansSection(false, q, a1, b1);
    e.rho = MasseVolumiqueAir(0, 20);
    e.valide = true;
    return e;
}

} // namespace

long double VitesseDansSection(bool oblong, long double Q, long double b, long double a)
{
    const long double A = a / 1000.0L;
    const long double B = b / 1000.0L;
    const long double section = oblong ? A * (B - A) + std::numbers::pi_v<long double> * A * A / 4.0L : A * B;
    return Div(Q / 3600.0L, section);
}

long double PDCConvergent(long double Q, long double tauxFuite, long double a2, long double b2,
                          long double a1, long double b1, long double angle)
{
    const Etat e = Prepare(Q, tauxFuite, a2, b2, a1, b1);
    if (!e.valide)
        return 0.0L;
    const long double R = Div(a2 * b2, a1 * b1);
    if (UnSeulCote(a2, b2, a1, b1)) {
        const long double K = kConvergentUnCote[Classe(R, kRapportsConvergentUnCote)][Classe(angle, kAnglesUnCote)];
        return Fini(K * e.rho * e.V2 * e.V2 / 2.0L);
    }
    const long double K =
        kConvergentDeuxCotes[Classe(R, kRapportsConvergentDeuxCotes)][Classe(angle, kAnglesDeuxCotes)];
    const long double Vm = (e.V1 + e.V2) / 2.0L;
    return Fini(K * e.rho * Vm * Vm / 2.0L);
}

long double PDCDivergent(long double Q, long double tauxFuite, long double a2, long double b2,
                         long double a1, long double b1, long double angle)
{
    const Etat e = Prepare(Q, tauxFuite, a2, b2, a1, b1);
    if (!e.valide)
        return 0.0L;
    if (UnSeulCote(a2, b2, a1, b1)) {
        const long double R = Div(a2 * b2, a1 * b1);
        const long double K = kDivergentUnCote[Classe(R, kRapportsDivergentUnCote)][Classe(angle, kAnglesUnCote)];
        return Fini(K * e.rho * e.V2 * e.V2 / 2.0L);
    }
    const long double Rp = Div(a1 * b1, a2 * b2);
    const long double K = kDivergentDeuxCotes[Classe(Rp, kRapportsDivergentDeuxCotes)];
    return Fini(K * e.rho * e.V1 * e.V1 / 2.0L);
}
