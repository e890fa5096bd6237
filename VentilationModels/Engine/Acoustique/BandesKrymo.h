#pragma once
// Octave-band spectra of the acoustic duct-network model and the helpers
// every acoustic formula shares: the spectrum type, the band centres, the
// A-weighting, the energy sum of two sources and the metre-to-millimetre
// conversion of sizes.
#include <array>

// Sound levels in dB for the octave bands 63, 125, 250, 500, 1000, 2000,
// 4000 and 8000 Hz (index 0 is 63 Hz).
using TBandeDeFrequencesKrymo = std::array<double, 8>;

// Centre frequencies of the eight bands (Hz).
inline constexpr std::array<double, 8> kFrequencesBandes{63, 125, 250, 500, 1000, 2000, 4000, 8000};

// Octave-band A-weighting (dB), 63 Hz first.
inline constexpr std::array<double, 8> kPonderationA{-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

// Every band set to 0; returns the same spectrum.
TBandeDeFrequencesKrymo &SpectreNul(TBandeDeFrequencesKrymo &spectre);

// Per band: 10 log10(10^(regeneration / 10) + 10^((entrant - attenuation) / 10)).
// The three inputs are copied first, so the result may be one of them.
void CombinerSpectres(const TBandeDeFrequencesKrymo &attenuation, const TBandeDeFrequencesKrymo &regeneration,
                      const TBandeDeFrequencesKrymo &entrant, TBandeDeFrequencesKrymo &resultat);

// Overall level: 10 log10 of the sum of 10^(L / 10) over the bands; the
// A-weighted level adds each band's weighting first.
double NiveauGlobal_dB(const TBandeDeFrequencesKrymo &spectre);
double NiveauGlobal_dBA(const TBandeDeFrequencesKrymo &spectre);

// A size in metres as whole millimetres: rounded to the micrometre first,
// then truncated toward zero, so 1.001 m gives 1001 and 0.0905 m gives 90
// although neither product with 1000 is exact in binary. 0 for a value that
// is not a number or beyond a thousand kilometres.
int MetresEnMillimetres(double metres);
