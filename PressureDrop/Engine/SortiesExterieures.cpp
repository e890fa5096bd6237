#include "PressureDrop/Engine/SortiesExterieures.h"

#include "PressureDrop/Engine/FormulesAerauliques.h"

#include <array>

namespace {

struct CoefficientSortie {
    int32_t diametre;
    long double extraction;
    long double soufflage;
};

constexpr std::array<CoefficientSortie, 9> kSortiesDeToit{{
    {160, 2e-5L, 3e-5L},
    {200, 2e-5L, 3e-5L},
    {250, 1.4e-5L, 1.6e-5L},
    {315, 5e-6L, 1e-5L},
    {355, 5e-6L, 1e-5L},
    {400, 2e-6L, 2.5e-6L},
    {450, 2e-6L, 2.5e-6L},
    {500, 7.5e-7L, 1.2e-6L},
    {630, 2.8e-7L, 5.5e-7L},
}};

} // namespace

long double PDCSortieDeToit(const QString &nom, int32_t diametre, uint32_t Q, uint8_t typeColonne)
{
    if (nom != QLatin1String("Sortie de Toit Standard Ardoise") && nom != QLatin1String("Sortie de Toit Standard Tuile"))
        return 0.0L;
    long double K = 0.0L;
    for (const CoefficientSortie &c : kSortiesDeToit) {
        if (c.diametre != diametre)
            continue;
        if (typeColonne == 0)
            K = c.extraction;
        else if (typeColonne == 1)
            K = c.soufflage;
    }
    return PDCCoefficientK(Q, K);
}
