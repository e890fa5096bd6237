#pragma once
// Small numeric routines of the fan catalogue and of the ventilation models:
// the fan affinity laws, a bounded interpolation, the specific fan power, the
// binomial coefficient, flow ranges and the current pass of a catalogue fan.
// None of them keeps state.
#include <QString>

#include <cstdint>

// A flow range (or any pair of bounds).
struct TMinmax
{
    double min = 0.0;
    double max = 0.0;
};

// Pressure at speed R2 of a fan whose pressure curve at speed R1 is
// A0 + A1 Q + A2 Q^2 + A3 Q^3. 0 when R1 is zero, or when R2 is zero while the
// cubic term divides by the speed ratio.
double CalculPressionRPM(double A3, double A2, double A1, double A0, double Q, double R1, double R2);
// Power at speed R2 of a fan whose power curve at speed R1 is
// A0 + A1 Q + A2 Q^2 + A3 Q^3, times the speed correction polynomial
// Ka0 + Ka1 R2 + Ka2 R2^2 + Ka3 R2^3. 0 when R1 is zero.
double CalculConsoRPM(double A3, double A2, double A1, double A0, double Ka3, double Ka2, double Ka1, double Ka0,
                      double Q, double R1, double R2);

// y on the line (x1, y1)-(x2, y2) with x clamped into [x1, x2]; y2 when x1 or
// x2 is zero (or both are equal, where no line exists).
double InterpolationLineaireBornee(double x1, double x2, double y1, double y2, double x);
double ConversionMmEnM(int millimetres);
// Specific fan power P / (Q / 3600), truncated toward zero; 0 for a zero flow
// or a value outside the integer range.
int CalculSFP(double puissance, double debit);
// C(n, k) as the original multiplicative loop computes it; 0 for k < 0 or
// k > n.
double CoefficientBinomial(int n, int k);

void InitMinmax(TMinmax &minmax);
void AjouteMinmax(const TMinmax &a, const TMinmax &b, TMinmax &resultat);

// 2 (extraction) for a fan computed on its extraction pass (1), 3 (supply)
// for its supply pass (2), else -1.
int GetTypeVentilationCourant(int currentTypeVentilateur);
// The same for any catalogue fan carrying CurrentTypeVentilateur.
template <class Ventilateur>
int GetTypeVentilationCourant(const Ventilateur &ventilateur)
{
    return GetTypeVentilationCourant(int(ventilateur.CurrentTypeVentilateur));
}

// Numeric key of a text: the sum over its UTF-16 units at positions i of
// (unit << (8 i mod 32)) kept to 32 bits.
uint64_t CodeNumeriqueTexte(const QString &texte);
