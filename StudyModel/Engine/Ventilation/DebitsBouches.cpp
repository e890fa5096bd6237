/*
 * Turns the data of one extract terminal into the flows used for diversity and for single houses,
 * with one routine per kind of terminal. The humidity-controlled routines read the terminal's flow
 * at 35 % and 60 % humidity through points, which clamps the humidity into the terminal's range.
 * The timed routines bring in the boost flow, and the humidity-controlled single-house maxima are
 * raised to kDebitMaxMiPlancher.
 */
#include "StudyModel/Engine/Ventilation/DebitsBouches.h"

#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"

#include <algorithm>

namespace {
// Flows at 35 % and at 60 % relative humidity.
struct Points { double y35, y60; };
// Both points come from the same clamped line, so with Qmin 5, Qmax 45 and a range of 30 to 70 %
// they are 10 (at 35 %) and 35 (at 60 %).
Points points(double Qmin, double Qmax, double PourHRMin, double PourHRMax)
{
    return {DebitBoucheAHumidite(Qmin, Qmax, PourHRMin, PourHRMax, 35.0),
            DebitBoucheAHumidite(Qmin, Qmax, PourHRMin, PourHRMax, 60.0)};
}
} // namespace

double DebitBoucheAHumidite(double Qmin, double Qmax, double PourHRMin, double PourHRMax, double h)
{
    return InterpolationLineaireBornee(PourHRMin, PourHRMax, Qmin, Qmax, h);
}

void DebitsFBoucheHygroTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                                  double &QminF, double &QmaxF, double &QFoisonneMin)
{
    const Points p = points(Qmin, Qmax, PourHRMin, PourHRMax);
    QminF = p.y60;
    // With those numbers and a boost of 75, QmaxF is 75 and QFoisonneMin is max(5, 10) = 10, while
    // QminF stays the 60 % flow.
    QmaxF = p.y60 > QMaxTempo ? p.y60 : QMaxTempo;
    QFoisonneMin = Qmin > p.y35 ? Qmin : p.y35;
}

void DebitsMiBoucheHygroTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin, double PourHRMax,
                                   double &QminMi, double &QmaxMi, double &QTempoMi, double &QminPourRejetMi,
                                   double &QmaxPourRejetMi)
{
    const Points p = points(Qmin, Qmax, PourHRMin, PourHRMax);
    QminMi = p.y35;
    QTempoMi = QMaxTempo;
    QmaxMi = QMaxTempo > p.y60 ? QMaxTempo : p.y60;
    QminPourRejetMi = QminMi;
    // The discharge keeps the unfloored maximum: a 60 % flow of 30 with a boost of 20 gives 30 for
    // the discharge but 35 for QmaxMi.
    QmaxPourRejetMi = QmaxMi;   // before the floor
    QmaxMi = std::max(QmaxMi, kDebitMaxMiPlancher);
}

// The humidity range and Qmax are ignored; both flows come straight from Qmin and the boost.
void DebitsFBoucheWCTemporisee(double Qmin, double, double QMaxTempo, double, double, double &QminF, double &QmaxF)
{
    QminF = Qmin;
    QmaxF = QMaxTempo;
}

void DebitsMiBoucheWCTemporisee(double Qmin, double, double QMaxTempo, double, double, double &QminMi,
                                double &QmaxMi, double &QTempoMi, double &QminPourRejetMi, double &QmaxPourRejetMi)
{
    QminMi = Qmin;
    QmaxMi = QMaxTempo;
    QTempoMi = QMaxTempo;
    QminPourRejetMi = QminMi;
    QmaxPourRejetMi = QmaxMi;
}

void DebitsFBoucheHygroNonTemporisee(double Qmin, double Qmax, double, double PourHRMin, double PourHRMax,
                                     double &QminF, double &QmaxF, double &QFoisonneMin)
{
    const Points p = points(Qmin, Qmax, PourHRMin, PourHRMax);
    QminF = p.y60;
    QmaxF = p.y60;
    QFoisonneMin = Qmin > p.y35 ? Qmin : p.y35;
}

void DebitsMiBoucheHygroNonTemporisee(double Qmin, double Qmax, double QMaxTempo, double PourHRMin,
                                      double PourHRMax, double &QminMi, double &QmaxMi, double &QTempoMi,
                                      double &QminPourRejetMi, double &QmaxPourRejetMi)
{
    const Points p = points(Qmin, Qmax, PourHRMin, PourHRMax);
    // The discharge range here is the 35 % and 60 % flows with no boost in it, and the floor
    // applies only to QmaxMi.
    QminPourRejetMi = p.y35;
    QmaxPourRejetMi = p.y60;
    QminMi = p.y35;
    QmaxMi = std::max(p.y60, kDebitMaxMiPlancher);
    QTempoMi = QMaxTempo;
}

void DebitsFBoucheAutoCommande(double Qmin, double Qmax, double, double, double, double &QminF, double &QmaxF)
{
    QminF = Qmin;
    QmaxF = Qmax;
}
