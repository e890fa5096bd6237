// Sound figures of an axial smoke-fan configuration derived from its octave
// bands: the bands at half speed, the overall and A-weighted levels and
// the sound pressure at 3 m.
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// A level in dB truncated toward zero, kept within the integer range.
int niveauTronque(double niveau)
{
    if (!std::isfinite(niveau))
        return 0;
    const double t = std::trunc(niveau);
    return static_cast<int>(std::clamp(t, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
} // namespace

std::array<int, 8> TQuobrin::bandesPetiteVitesse() const
{
    // Sound power falls by 50 log10 of the speed ratio: -15.05 dB at half
    // speed, truncated toward zero. Without a speed there is no low speed.
    std::array<int, 8> r{};
    if (RPM == 0)
        return r;
    const double chute = 50.0 * std::log10((RPM / 2.0) / RPM);
    const std::array<int, 8> b = bandes();
    for (int i = 0; i < 8; ++i)
        r[i] = niveauTronque(b[i] + chute);
    return r;
}

double TQuobrin::niveauGlobal(const std::array<int, 8> &niveaux, const std::array<double, 8> &ponderations)
{
    double somme = 0.0;
    for (int i = 0; i < 8; ++i)
        somme += std::pow(10.0, (niveaux[i] + ponderations[i]) / 10.0);
    const double global = 10.0 * std::log10(somme);
    return std::isfinite(global) ? global : 0.0;
}

int TQuobrin::niveauGlobalA(const std::array<int, 8> &niveaux)
{
    // Centre frequencies of the octave bands 63 Hz to 8 kHz.
    static const std::array<double, 8> ponderations = [] {
        const double frequences[8] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
        std::array<double, 8> p{};
        for (int i = 0; i < 8; ++i)
            p[i] = ponderationA(frequences[i]);
        return p;
    }();
    return niveauTronque(niveauGlobal(niveaux, ponderations));
}

namespace {
// Sound power to sound pressure at 3 m over a reflecting plane:
// 10 log10(1 / (2 pi 3^2)) = -17.52 dB.
double correctionA3Metres() { return 10.0 * std::log10(1.0 / (2.0 * std::numbers::pi * 9.0)); }
} // namespace

double TQuobrin::pressionAcoustiqueA3Metres_dBA() const { return bruitGlobal_dBA() + correctionA3Metres(); }
double TQuobrin::pressionAcoustiqueA3Metres_pv_dBA() const { return bruitGlobal_pv_dBA() + correctionA3Metres(); }
