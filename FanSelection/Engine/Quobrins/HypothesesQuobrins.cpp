#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"

#include <QStringList>

#include <numbers>

void THypothesesQuobrins::setDiametre(int diametre)
{
    m_diametre = diametre;
    m_tousLesDiametres = diametre == 0;
}

double THypothesesQuobrins::PressionAvecAccessoires(int diametreMm) const
{
    // Velocity through the fan's section, then the accessory coefficients
    // (the inlet cone recovers pressure) on the dynamic pressure 0.602 v^2.
    double v = 0.0;
    if (diametreMm > 0) {
        const double d = diametreMm / 1000.0;
        v = debit / 3600.0 / (std::numbers::pi * d * d / 4.0);
    }
    double p = pression;
    if (grilleCoteHelice)
        p += 0.602 * v * v * 0.37;
    if (grilleCoteMoteur)
        p += 0.602 * v * v * 0.187;
    if (pavillonDAspiration)
        p += 0.602 * v * v * -0.37;
    if (clapetAntiRetour)
        p += 0.602 * v * v * 0.4;
    return p;
}

bool THypothesesQuobrins::isPoleInNbPoles(const QString &pole) const
{
    return nbPoles.split(QLatin1Char('|')).contains(pole);
}
