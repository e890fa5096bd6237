/*
 * Implements the spectrum helpers: clearing, the energy sum of the passing and regenerated sound,
 * overall levels with or without A-weighting, and metres to whole millimetres.
 */
#include "VentilationModels/Engine/Acoustique/BandesKrymo.h"

#include <cmath>

TBandeDeFrequencesKrymo &SpectreNul(TBandeDeFrequencesKrymo &spectre)
{
    spectre.fill(0.0);
    return spectre;
}

void CombinerSpectres(const TBandeDeFrequencesKrymo &attenuation, const TBandeDeFrequencesKrymo &regeneration,
                      const TBandeDeFrequencesKrymo &entrant, TBandeDeFrequencesKrymo &resultat)
{
    const TBandeDeFrequencesKrymo a = attenuation, r = regeneration, e = entrant;
    // For example, regeneration 40 dB, entering 50 dB and attenuation 10 dB give 10^4 + 10^4, so
    // 10 log10(2 × 10^4) ≈ 43.0 dB.
    for (std::size_t i = 0; i < 8; ++i)
        resultat[i] = 10.0 * std::log10(std::pow(10.0, r[i] / 10.0) + std::pow(10.0, (e[i] - a[i]) / 10.0));
}

namespace {

double SommeEnergetique(const TBandeDeFrequencesKrymo &spectre, bool ponderationA)
{
    double somme = 0.0;
    for (std::size_t i = 0; i < 8; ++i)
        somme += std::pow(10.0, (spectre[i] + (ponderationA ? kPonderationA[i] : 0.0)) / 10.0);
    return 10.0 * std::log10(somme);
}

} // namespace

double NiveauGlobal_dB(const TBandeDeFrequencesKrymo &spectre) { return SommeEnergetique(spectre, false); }

double NiveauGlobal_dBA(const TBandeDeFrequencesKrymo &spectre) { return SommeEnergetique(spectre, true); }

int MetresEnMillimetres(double metres)
{
    // The negated test is also false for NaN, so NaN gets 0; the bound keeps at most 1.0e12
    // micrometres within long long and 1.0e9 millimetres within int.
    if (!(std::fabs(metres) < 1.0e6))
        return 0;
    const long long micrometres = std::llround(metres * 1.0e6);
    return static_cast<int>(micrometres / 1000);
}
