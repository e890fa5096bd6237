/*
 * Whole-record helpers for the degree-5 coefficients: clearing and copying by assignment, and a
 * term-by-term sum or difference through one shared template.
 */
#include "FanSelection/Engine/Ventilateurs/Coefficients.h"

// Returns a copy of the cleared record, not a reference to it.
TCoefficients RazCoefficients(TCoefficients &c)
{
    c = TCoefficients{};
    return c;
}

void CopieCoefficients(TCoefficients &destination, const TCoefficients &source)
{
    destination = source;
}

namespace {
// Applies op to each pair of same-degree terms, the target's term first, and stores the result in
// the target.
template <typename Op>
void combine(TCoefficients &cible, const TCoefficients &c, Op op)
{
    cible.a0 = op(cible.a0, c.a0);
    cible.a1 = op(cible.a1, c.a1);
    cible.a2 = op(cible.a2, c.a2);
    cible.a3 = op(cible.a3, c.a3);
    cible.a4 = op(cible.a4, c.a4);
    cible.a5 = op(cible.a5, c.a5);
}
} // namespace

void SoustraitCoefficients(TCoefficients &cible, const TCoefficients &c)
{
    combine(cible, c, [](double a, double b) { return a - b; });
}

void AjouteCoefficients(TCoefficients &cible, const TCoefficients &c)
{
    combine(cible, c, [](double a, double b) { return a + b; });
}
