/*
 * Stateless helpers that adjust ventilation flows (a leakage percentage, a correction coefficient
 * picked by heat-pump type and rule set, litres per second to cubic metres per hour) and that set
 * the four default duty pressures of a selection entry from its trade, country, hot-water option
 * and humidity control.
 */
#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

double DebitAvecFuite(double Q, double taux)
{
    // With Q = 100 and taux = 5 the result is 105; a negative taux lowers the flow instead.
    return double((static_cast<long double>(taux) + 100.0L) / 100.0L * static_cast<long double>(Q));
}

double CoefficientCorrectionDebit(int typeHulvo, bool hygroB, int noAT)
{
    if (typeHulvo != 2 && typeHulvo != 3)
        return 1.0;
    switch (noAT) {
    case 0: return typeHulvo == 2 ? 1.03 : 1.05;
    case 1: return hygroB ? 1.05 : 1.06;
    default: return 1.0;
    }
}

double DebitCorrige(int typeHulvo, bool hygroB, int noAT, double Q)
{
    return Q * CoefficientCorrectionDebit(typeHulvo, hygroB, noAT);
}

// Dividing by 0.277778 is close to multiplying by 3.6: 10 l/s gives about 35.99997 m3/h, not
// exactly 36.
double ConversionLsEnM3h(double debitLs) { return debitLs / 0.277778; }

void InitPressionsParDefaut(int pays, int noAT, int metier, int ecs, bool hygro, double &PMinExt, double &PMaxExt,
                            double &PMinSouf, double &PMaxSouf)
{
    struct Pressions { double minExt, maxExt, minSouf, maxSouf; };
    Pressions p{};
    switch (metier) {
    case 1:
        p = {0, hygro ? 115.0 : 90.0, 0, 0};
        break;
    case 2:
        if (ecs == 1)
            p = {hygro && noAT != 0 ? 135.0 : 115.0, 150, 0, 0};
        else
            p = {hygro ? (noAT == 0 ? 84.0 : 95.0) : 54.0, 120, 0, 0};
        break;
    case 3:
        p = IsPaysBenelux(pays) ? Pressions{100, 300, 100, 300} : Pressions{54, 180, 54, 180};
        break;
    case 5:
        p = {-1, -1, -1, -1};
        break;
    default:
        return;
    }
    PMinExt = p.minExt;
    PMaxExt = p.maxExt;
    PMinSouf = p.minSouf;
    PMaxSouf = p.maxSouf;
}
