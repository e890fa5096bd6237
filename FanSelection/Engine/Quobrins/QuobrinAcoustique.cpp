// Sound figures of an axial smoke-fan configuration derived from its octave
// bands: the bands at half speed.
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (RPM <= 0)
        return r;
    const double chute = 50.0 * std::log10((RPM / 2.0) / RPM);
    const std::array<int, 8> b = bandes();
    for (int i = 0; i < 8; ++i)
        r[i] = niveauTronque(b[i] + chute);
    return r;
}
