#include "PressureDrop/Engine/FormulesAir.h"

#include "PressureDrop/Engine/CalculGarde.h"

#include <cmath>
#include <numbers>

using namespace CalculGarde;

long double Puissance(long double x, long double y)
{
    if (!(x > 0.0L) || !std::isfinite(x) || !std::isfinite(y))
        return 0.0L;
    const long double e = y * std::log(x);
    // exp overflows beyond about 11356 in extended precision: a failed step.
    if (!std::isfinite(e) || e > 11000.0L)
        return 0.0L;
    return std::exp(e);
}

long double MasseVolumiqueAir(int z, int T)
{
    // At sea level the altitude factor is 1 exactly (1^5.25 = exp(5.25 * 0)):
    // the same value without its logarithm and exponential.
    const long double facteur = z == 0 ? 1.0L : Puissance(1.0L - 2.2e-5L * static_cast<long double>(z), 5.25L);
    return Div(facteur * 101325.0L / 287.0L, static_cast<long double>(T) + 273.0L);
}

long double VitesseDansConduit(long double Q, long double D)
{
    if (D == 0.0L)
        return 0.0L;
    const long double d = D / 1000.0L;
    return Div(Q / 900.0L, std::numbers::pi_v<long double> * d * d);
}

long double NombreDeReynolds(int T, long double V, long double D, long double rho)
{
    if (T == 20)
        return Fini(66.4L * V * D);
    return Div(V * (D / 1000.0L), Div(1.79e-5L, rho));
}
