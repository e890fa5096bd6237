/*
 * Pure numeric helpers: fan pressure and power scaled from one speed to another by the ratio R2 /
 * R1, a clamped linear interpolation, the specific fan power, binomial coefficients, flow-range
 * sums and a text-to-number key. Near-zero tests go through EstQuasiNul before each division.
 */
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

#include <algorithm>
#include <cmath>
#include <limits>

double CalculPressionRPM(double A3, double A2, double A1, double A0, double Q, double R1, double R2)
{
    if (EstQuasiNul(R1))
        return 0.0;
    const double r = R2 / R1;
    // With only A0 = 100 and R2 / R1 = 0.5 the pressure is 100 × 0.25 = 25.
    double p = A2 * Q * Q + A1 * Q * r + A0 * r * r;
    if (!EstQuasiNul(A3)) {
        if (EstQuasiNul(r))
            return 0.0;
        p += A3 * Q * Q * Q / r;
    }
    return p;
}

double CalculConsoRPM(double A3, double A2, double A1, double A0, double Ka3, double Ka2, double Ka1, double Ka0,
                      double Q, double R1, double R2)
{
    if (EstQuasiNul(R1))
        return 0.0;
    const double r = R2 / R1;
    double w = A2 * Q * Q * r + A1 * Q * r * r + A0 * r * r * r;
    if (!EstQuasiNul(A3))
        w += A3 * Q * Q * Q;
    const double k = Ka0 + Ka1 * R2 + Ka2 * R2 * R2 + Ka3 * R2 * R2 * R2;
    return w * k;
}

double InterpolationLineaireBornee(double x1, double x2, double y1, double y2, double x)
{
    if (EstQuasiNul(x1) || EstQuasiNul(x2) || EstQuasiNul(x2 - x1))
        return y2;
    if (x > x2)
        x = x2;
    else if (x < x1)
        x = x1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double ConversionMmEnM(int millimetres) { return millimetres / 1000.0; }

int CalculSFP(double puissance, double debit)
{
    const double q = debit / 3600.0;
    if (EstQuasiNul(q))
        return 0;
    // A power of 50 W at 360 m3/h gives q = 0.1 and an SFP of 500.
    const double sfp = std::trunc(puissance / q);
    if (!std::isfinite(sfp) || sfp > std::numeric_limits<int>::max() || sfp < std::numeric_limits<int>::min())
        return 0;
    return int(sfp);
}

double CoefficientBinomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0.0;
    if (k == 0 || k == n)
        return 1.0;
    if (k == 1 || n == k + 1)
        return n;
    k = std::min(k, n - k);
    double c = n;
    for (int b = 2; b <= k; ++b)
        c = double(n - b + 1) / b * c;
    return std::floor(c + 0.5);
}

void InitMinmax(TMinmax &minmax) { minmax = TMinmax{}; }

void AjouteMinmax(const TMinmax &a, const TMinmax &b, TMinmax &resultat)
{
    resultat = TMinmax{a.min + b.min, a.max + b.max};
}

int GetTypeVentilationCourant(int currentTypeVentilateur)
{
    switch (currentTypeVentilateur) {
    case 1: return 2;
    case 2: return 3;
    default: return -1;
    }
}

uint64_t CodeNumeriqueTexte(const QString &texte)
{
    uint64_t somme = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // The shifts cycle through 0, 8, 16 and 24, so "AB" gives 65 + (66 << 8) = 16961.
        const unsigned decalage = unsigned((8 * (i % 4)) % 32);
        somme += uint32_t(uint32_t(texte[i].unicode()) << decalage);
    }
    return somme;
}
