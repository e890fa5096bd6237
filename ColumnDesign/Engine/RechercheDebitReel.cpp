/*
 * Implements the real-flow search of one fire scenario: the first trial and step, the
 * closed-shutter path coefficient and pressure difference, the leak such a shutter lets through,
 * and the stepped walk itself. Fini turns every non-finite intermediate into 0, so NaN or infinity
 * never reaches a caller.
 */
#include "ColumnDesign/Engine/RechercheDebitReel.h"

#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>

namespace {

double Fini(double v) { return std::isfinite(v) ? v : 0.0; }

} // namespace

TDebutRechercheDebit DebutRechercheDebit(double debitFeu, bool petiteVitesse)
{
    TDebutRechercheDebit d;
    d.Debut = petiteVitesse ? 0.0 : 0.9 * debitFeu;
    // Example: debitFeu 5000 at high speed gives Debut 4500 and step nearbyint(45) = 45; at low
    // speed the step is nearbyint(50) = 50. With debitFeu 50 at low speed, 0.5 rounds to 0 and the
    // step becomes 1.
    d.Pas = std::max(1.0, std::nearbyint(0.01 * (petiteVitesse ? debitFeu : d.Debut)));
    return d;
}

double CoefficientCheminVoletFerme(double T, double D, double Dc)
{
    // Example: T = 100, D = 200, Dc = 1000 gives 300 / 1 000 000 = 0.0003.
    return Dc != 0.0 ? Fini((T + D) / (Dc * Dc)) : 0.0;
}

double DifferencePressionVoletFerme(double Pf, double Q, double Kv)
{
    // Example: Pf = 400, Q = 1000, Kv = 0.0003 gives 400 − 300 = 100 Pa; at Q = 1200 the result
    // 400 − 432 is clamped to 0.
    return std::max(0.0, Fini(Pf - Q * Q * Kv));
}

double FuiteVoletFermeAuDebit(const TEtage &etage, uint8_t typeColonne, double Pf, double Q, double Kv,
                              double inchange)
{
    const double Y = DifferencePressionVoletFerme(Pf, Q, Kv);
    return Fini(DebitDeFuiteVoletFerme(etage, typeColonne, Y, inchange));
}

TResultatRechercheDebit RechercheDebitReel(double debut, double pas,
                                           const std::function<TEssaiDebitReel(double Q)> &essai)
{
    TResultatRechercheDebit r;
    if (!(pas >= 1.0))
        pas = 1.0; // a walk that does not move would never end
    auto lance = [&](double Q) {
        ++r.Essais;
        return essai(Q);
    };
    auto depasse = [](const TEssaiDebitReel &e) { return e.Besoin > e.PressionVentilateur; };

    double Q = debut;
    TEssaiDebitReel e = lance(Q);
    uint32_t precedent = 0; // the flow of the trial before, 0 before the first
    // A walk starting at 0 (low speed) never goes down, so its first failing trial leaves
    // precedent at 0 and the result is half that trial's flow.
    if (depasse(e) && Q > 0.0) {
        // The fan does not carry even the first trial: down to the first it
        // carries, then on up from there as usual.
        do {
            Q -= pas;
            if (Q <= 0.0) {
                r.Fin = TFinRechercheDebit::AucunDebit;
                return r;
            }
            e = lance(Q);
        } while (depasse(e));
    }
    while (!depasse(e)) {
        precedent = e.Debit;
        Q += pas;
        // precedent is the flow of the last trial the fan carried.
        if (Q > kDebitMaxRechercheReel) {
            r.Fin = TFinRechercheDebit::Plafond;
            r.Debit = precedent;
            return r;
        }
        e = lance(Q);
    }
    // Example: a carried trial at 1180 m3/h followed by a failing one at 1200 gives a mean of
    // 1190.
    r.Debit = DebitReseau(Arrondi(2, (static_cast<double>(e.Debit) + precedent) / 2.0));
    return r;
}
