#pragma once
// Guarded arithmetic of the pressure-drop formulas. A step that would divide
// by zero, take the root or the logarithm of a negative number, or overflow
// gives 0 instead; the zero tests that follow a failed step then give 0 too.
// Every test is made before the operation, so no formula relies on
// floating-point exceptions or on an infinite intermediate value.
#include <cmath>

namespace CalculGarde {

// a / b, 0 when b is 0 or when the quotient is not a finite number.
inline long double Div(long double a, long double b)
{
    if (b == 0.0L || !std::isfinite(a) || !std::isfinite(b))
        return 0.0L;
    const long double q = a / b;
    return std::isfinite(q) ? q : 0.0L;
}

// Square root, 0 for a negative (or non-finite) argument.
inline long double Racine(long double x)
{
    return (x >= 0.0L && std::isfinite(x)) ? std::sqrt(x) : 0.0L;
}

// Decimal logarithm, 0 for an argument that is not positive.
inline long double Log10(long double x)
{
    return (x > 0.0L && std::isfinite(x)) ? std::log10(x) : 0.0L;
}

// x itself when finite, else 0 (an overflow counts as a failed step).
inline long double Fini(long double x)
{
    return std::isfinite(x) ? x : 0.0L;
}

inline long double Carre(long double x) { return Fini(x * x); }

} // namespace CalculGarde
