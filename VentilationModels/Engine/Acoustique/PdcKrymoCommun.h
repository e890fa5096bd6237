#pragma once
// Quantities shared by the pressure-drop formulas of the acoustic network
// (internal to them). Sizes in mm, sections in m2, velocities in m/s.
//
// The formulas compute in plain arithmetic: a division by zero, an invalid
// operation or an overflow anywhere leaves an infinite or undefined value,
// which PerteDynamique (or the formula's own final test) turns into 0, as a
// calculation that fails counts no pressure drop. Ratios that choose a table
// row are tested before use, since an infinite ratio would still pick a row.
#include "PressureDrop/Engine/FormulesAir.h"

#include <cmath>
#include <numbers>

namespace PdcKrymoCommun {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

// Flow raised by the leak rate (percent).
inline long double AvecFuite(long double debit, long double fuite) { return debit * (1.0L + fuite / 100.0L); }

inline long double Carre(long double x) { return x * x; }
inline bool Fini(long double x) { return std::isfinite(x); }
inline long double FiniOuZero(long double x) { return std::isfinite(x) ? x : 0.0L; }

inline long double SectionCirculaire(long double D) { return kPi * Carre(D / 2000.0L); }
inline long double SectionRectangulaire(long double largeur, long double hauteur)
{
    return (hauteur / 1000.0L) * (largeur / 1000.0L);
}
// Oblong of height a between two half-discs: a (b - a) + pi a^2 / 4.
inline long double SectionOblongue(long double largeur, long double hauteur)
{
    const long double a = hauteur / 1000.0L, b = largeur / 1000.0L;
    return a * (b - a) + kPi * a * a / 4.0L;
}
// Hydraulic diameters (m).
inline long double DhRectangulaire(long double largeur, long double hauteur)
{
    return 0.001L * 2.0L * hauteur * largeur / (hauteur + largeur);
}
inline long double DhOblong(long double largeur, long double hauteur)
{
    const long double a = hauteur / 1000.0L, b = largeur / 1000.0L;
    return (4.0L * a * (b - a) + kPi * a * a) / (2.0L * (b - a) + kPi * a);
}

inline long double Vitesse(long double debit, long double section) { return debit / 3600.0L / section; }
// Velocity in a round duct of D mm.
inline long double VitesseCirculaire(long double debit, long double D) { return Vitesse(debit, SectionCirculaire(D)); }

// rho zeta V^2 / 2; 0 when any step before failed.
inline long double PerteDynamique(long double rho, long double zeta, long double V)
{
    return FiniOuZero(rho * zeta * Carre(V) / 2.0L);
}

inline long double Rho(int altitude, int temperature) { return MasseVolumiqueAir(altitude, temperature); }

// Index of the class of x in classes given by decreasing lower bounds: the
// first bound x reaches; bornes.size() when below them all.
template <std::size_t N>
std::size_t Classe(long double x, const long double (&bornes)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (x >= bornes[i])
            return i;
    return N;
}

// Angle classes of the transitions: from 45, 30, 22.5, 15 degrees, below.
inline constexpr long double kAnglesTransition[] = {45.0L, 30.0L, 22.5L, 15.0L};

} // namespace PdcKrymoCommun
