// Speed laws of the speed-controlled fans and the dynamic pressure at the
// fan's inlet.
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"

#include <numbers>

double TBaseVentilateur::GetPressionRPM(double a3, double a2, double a1, double a0, double q, double r1, double r2)
{
    return CalculPressionRPM(a3, a2, a1, a0, q, r1, r2);
}

double TBaseVentilateur::GetConsoRPM(double a3, double a2, double a1, double a0, double ka3, double ka2, double ka1,
                                     double ka0, double q, double r1, double r2)
{
    return CalculConsoRPM(a3, a2, a1, a0, ka3, ka2, ka1, ka0, q, r1, r2);
}

double TBaseVentilateur::GetPressionDynamique(double q) const
{
    const double d = ConversionMmEnM(D_reprise_mm);
    if (EstQuasiNul(d))
        return 0;
    // The flow over twice the inlet section.
    const double v = q / 3600 / (2 * std::numbers::pi * d * d / 4);
    return 1.2 * v * v / 2;
}
