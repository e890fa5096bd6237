#pragma once
// Polynomial of degree 5 in the flow: the form of every catalogue fan curve
// (pressure, absorbed power, speed correction, filter pressure loss).

struct TCoefficients {
    double a0 = 0;
    double a1 = 0;
    double a2 = 0;
    double a3 = 0;
    double a4 = 0;
    double a5 = 0;
};

// All six coefficients to 0; returns the record.
TCoefficients RazCoefficients(TCoefficients &c);
void CopieCoefficients(TCoefficients &destination, const TCoefficients &source);
// Each coefficient of the target minus (plus) the same coefficient of c.
void SoustraitCoefficients(TCoefficients &cible, const TCoefficients &c);
void AjouteCoefficients(TCoefficients &cible, const TCoefficients &c);

// a0 + a1·q + a2·q² + a3·q³ + a4·q⁴ + a5·q⁵. Inline: the operating-range
// tests evaluate curves hundreds of times per fan.
inline double ValeurPolynome(const TCoefficients &c, double q)
{
    return c.a0 + q * (c.a1 + q * (c.a2 + q * (c.a3 + q * (c.a4 + q * c.a5))));
}
