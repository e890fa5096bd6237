// Operating points of a catalogue fan on its curves: pressure and power at a
// flow on one curve or at a motor speed, the motor speed that meets a
// pressure, the real maximum flow of a curve, the operating-range polygons and
// the point-in-polygon test, the crossing of a curve with the line through the
// origin and a duty point, and the smoke-extraction evaluations.
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr int kPointsParBord = 200;
} // namespace

double TBaseVentilateur::GetPression(int nocourbe, int vRPM, double debit, bool isPfs) const
{
    if (isMoteurRPM()) {
        if (Courbes.empty())
            return 0;
        const TCoefficients &a = Courbes[0].CourbeDebitPression.CoefCourbe;
        const double n1 = Courbes[0].TRMN;
        double p = GetPressionRPM(a.a3, a.a2, a.a1, a.a0, debit, n1, vRPM);
        if (PressionTaquetMax > 10) {
            const double limite = PressionTaquetMax - (isPfs ? GetPressionDynamique(debit) : 0);
            if (p > limite)
                p = limite + 0.001;
        }
        return p;
    }
    if (!courbeExiste(nocourbe))
        return 0;
    const TCourbe &c = Courbes[nocourbe].CourbeDebitPression;
    if (!c.CoefsDroite.empty())
        return TCourbe::GetPointCoefs(c.CoefsDroite, debit);
    if (debit <= c.DebitSeuil)
        return c.ValeurAvantSeuil;
    return ValeurPolynome(c.CoefCourbe, debit);
}

double TBaseVentilateur::GetConso(int nocourbe, int vRPM, double debit, bool) const
{
    double w = 0;
    if (isMoteurRPM()) {
        if (Courbes.empty())
            return 0;
        const TCourbe &c = Courbes[0].CourbeDebitConso;
        const TCoefficients &a = c.CoefCourbe;
        const TCoefficients &ka = c.CoefRendement;
        const int n1 = Courbes[0].TRMN;
        double n2 = vRPM;
        if (PressionTaquetMax > 10) {
            const double p0 = GetPression(0, n1, debit, false);
            if (EstQuasiNul(PressionTaquetMax - p0))
                n2 = GetTRMN(p0, debit);
        }
        w = GetConsoRPM(a.a3, a.a2, a.a1, a.a0, ka.a3, ka.a2, ka.a1, ka.a0, debit, n1, n2);
    } else {
        if (!courbeExiste(nocourbe))
            return 0;
        const TCourbe &c = Courbes[nocourbe].CourbeDebitConso;
        if (!c.CoefsDroite.empty()) {
            w = TCourbe::GetPointCoefs(c.CoefsDroite, debit);
        } else if (c.CoefsMontee.empty()) {
            const double v = ValeurPolynome(c.CoefMaxCourbe, debit);
            w = ValeurPolynome(c.CoefCourbe, debit);
            if (v > 1)
                w = std::min(v, w);
        } else {
            w = TCourbe::GetPointCoefs(c.CoefsMontee, debit);
        }
    }
    if (CoefPourCent >= 1)
        w += w * CoefPourCent / 100;
    return w;
}

int TBaseVentilateur::GetTRMN(double pression, double q) const
{
    if (!isMoteurRPM() || Courbes.size() < 2)
        return 0;
    const TCoefficients &a = Courbes[0].CourbeDebitPression.CoefCourbe;
    const int64_t n1 = Courbes[0].TRMN;
    if (n1 == 0)
        return 0;
    auto p = [&](int64_t n) {
        return GetPressionRPM(a.a3, a.a2, a.a1, a.a0, q, static_cast<double>(n1), static_cast<double>(n));
    };
    // The midpoint is computed in reals and truncated: with crossed bounds
    // (hi below lo) halving the integer difference would round the other way.
    auto milieu = [](int64_t bas, int64_t haut) {
        return static_cast<int64_t>(std::trunc((haut - bas) / 2.0 + bas));
    };
    int64_t lo = Courbes[1].TRMN;
    int64_t hi = n1;
    int64_t mid = milieu(lo, hi);
    do {
        const double pm = p(mid);
        if (pm > pression)
            hi = mid;
        else if (pm < pression)
            lo = mid;
        else
            break; // met exactly, or not a number: nothing better to find by halving
        mid = milieu(lo, hi);
    } while (hi - lo >= 4);
    if (hi < lo)
        return static_cast<int>(n1);
    int64_t meilleur = lo;
    double ecartMin = std::numeric_limits<double>::infinity();
    for (int64_t n = lo; n <= hi; ++n) {
        const double ecart = std::fabs(p(n) - pression);
        if (ecart < ecartMin) {
            ecartMin = ecart;
            meilleur = n;
        }
    }
    return static_cast<int>(meilleur);
}

int TBaseVentilateur::GetDebitMaxReel(int nocourbe, bool isPfs) const
{
    if (Courbes.empty() || !courbeExiste(nocourbe))
        return 0;
    const TCourbeDebitPressionConso &c = Courbes[nocourbe];
    int q = c.CourbeDebitPression.DebitMax;
    while (q > c.CourbeDebitPression.DebitMin && GetPression(nocourbe, c.TRMN, q, isPfs) <= 0)
        --q;
    return q;
}

void TBaseVentilateur::CreatePolygone(int idCourbe, bool isPfs, TArrayOfCoordonnees &polygone) const
{
    polygone.clear();
    if (!courbeExiste(idCourbe))
        return;
    const TCourbeDebitPressionConso &c = Courbes[idCourbe];
    const double dmin = c.CourbeDebitPression.DebitMin;
    const double dmax = c.CourbeDebitPression.DebitMax;
    auto p = [&](double q) { return GetPression(idCourbe, c.TRMN, q, isPfs); };
    const double pas = (dmax - dmin + 2) / kPointsParBord;
    polygone.reserve(2 * kPointsParBord + 2);
    double q = dmin - 1;
    for (int i = 0; i < kPointsParBord; ++i) {
        polygone.push_back({q, p(q)});
        q += pas;
    }
    if (polygone.back().X < dmax + 1)
        polygone.push_back({dmax + 1, p(dmax + 1)});
    q = dmax + 1;
    for (int i = 0; i < kPointsParBord; ++i) {
        polygone.push_back({q, 0});
        q -= pas;
    }
    if (polygone.back().X > dmin - 1)
        polygone.push_back({dmin - 1, 0});
}

void TBaseVentilateur::CreatePolygone(int idCourbe1, int idCourbe2, bool isPfs, TArrayOfCoordonnees &polygone) const
{
    polygone.clear();
    if (!courbeExiste(idCourbe1) || !courbeExiste(idCourbe2))
        return;
    const TCourbeDebitPressionConso &c1 = Courbes[idCourbe1];
    const TCourbeDebitPressionConso &c2 = Courbes[idCourbe2];
    auto p1 = [&](double q) { return GetPression(idCourbe1, c1.TRMN, q, isPfs); };
    auto p2 = [&](double q) { return GetPression(idCourbe2, c2.TRMN, q, isPfs); };
    polygone.reserve(2 * kPointsParBord + 3);

    // Upper edge along the upper curve, just above it.
    const double dmin2 = c2.CourbeDebitPression.DebitMin;
    const double dmax2 = c2.CourbeDebitPression.DebitMax;
    const double pas2 = (dmax2 - dmin2 + 2) / kPointsParBord;
    double q = dmin2 - 0.9;
    const double premierDebit = q;
    for (int i = 0; i < kPointsParBord; ++i) {
        polygone.push_back({q, p2(q) + 0.01});
        q += pas2;
    }
    if (dmax2 + 1 > polygone.back().X) {
        q = dmax2 + 1;
        polygone.push_back({q, p2(q) + 0.01});
    }
    polygone.push_back({q, p2(q) - 150});

    // Lower edge along the lower curve, back towards the low flows.
    const double decalage = isMOteurVitesseVariable() ? 0 : 150;
    const double dmin1 = c1.CourbeDebitPression.DebitMin;
    const double dmax1 = c1.CourbeDebitPression.DebitMax;
    const double pas1 = (dmax1 - dmin1 + 2) / kPointsParBord;
    q = dmax1 + 1;
    for (int i = 0; i < kPointsParBord; ++i) {
        polygone.push_back({q, p1(q) - decalage});
        q -= pas1;
    }
    polygone.push_back({premierDebit, p1(premierDebit) - decalage});
}

bool TBaseVentilateur::PointInPolygon(const TArrayOfCoordonnees &polygone, int nombreDePoints, double debit,
                                      double pression)
{
    const int n = std::min<int>(nombreDePoints, static_cast<int>(polygone.size()));
    bool dedans = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const TCoordonnees &pi = polygone[i];
        const TCoordonnees &pj = polygone[j];
        if ((pi.Y <= pression && pression < pj.Y) || (pj.Y <= pression && pression < pi.Y)) {
            const double x = pi.X + (pj.X - pi.X) * (pression - pi.Y) / (pj.Y - pi.Y);
            if (x > debit)
                dedans = !dedans;
        }
    }
    return dedans;
}

double TBaseVentilateur::GetQSelonDroiteAx(double q, double p, int noCourbe, bool isPfs, bool *trouve) const
{
    if (trouve)
        *trouve = false;
    if (!courbeExiste(noCourbe))
        return 0;
    const TCourbe &c = Courbes[noCourbe].CourbeDebitPression;
    const double a = q >= 1 ? p / q : 0;
    const double x2 = EstQuasiNul(a) ? 0 : 10.0 * c.DebitMax;
    const double y2 = EstQuasiNul(a) ? 10 * p : a * 10.0 * c.DebitMax;
    auto pression = [&](double debit) { return GetPression(noCourbe, -1, debit, isPfs); };
    double lo = c.DebitMin - 0.001;
    double hi = c.DebitMax + 0.001;
    bool rencontre = false;
    // Each step halves the interval: the search ends whatever the curve.
    while (hi - lo > 1) {
        const double mid = lo + (hi - lo) / 2;
        double ix = 0, iy = 0;
        if (intersectionSegments(lo, pression(lo), mid, pression(mid), 0, 0, x2, y2, ix, iy)) {
            hi = mid;
            rencontre = true;
        } else {
            lo = mid;
        }
    }
    if (trouve)
        *trouve = rencontre;
    return lo + (hi - lo) / 2;
}

void TBaseVentilateur::GetConsoEtPressionDesenfumageSurCourbe(int noCourbe, double debit, double &pression,
                                                              double &conso) const
{
    pression = GetPression(noCourbe, -1, debit, false);
    conso = GetConso(noCourbe, -1, debit);
}

bool TBaseVentilateur::GetPressionConsoDesenfumageVoletReglable(int noCourbeGV, int noCourbeZero,
                                                                int noCourbeCinquante, double debit,
                                                                double pression, double &conso,
                                                                double &pourcentageOuverture) const
{
    conso = GetConso(noCourbeGV, -1, debit);
    const double pGV = GetPression(noCourbeGV, -1, debit, false);
    auto dansPlage = [&](int k) {
        return courbeExiste(k) && Courbes[k].CourbeDebitPression.DebitMin <= debit
            && debit <= Courbes[k].CourbeDebitPression.DebitMax;
    };
    auto fraction = [](double p, double bas, double haut) {
        return EstQuasiNul(haut - bas) ? 1.0 : (p - bas) / (haut - bas);
    };
    bool cinquanteEvaluee = false;
    double p50 = 0;
    if (dansPlage(noCourbeCinquante)) {
        cinquanteEvaluee = true;
        p50 = GetPression(noCourbeCinquante, -1, debit, false);
        if (pression >= p50) {
            pourcentageOuverture = 50 + 50 * fraction(pression, p50, pGV);
            return true;
        }
    }
    if (cinquanteEvaluee && p50 > 0 && dansPlage(noCourbeZero)) {
        const double p0 = GetPression(noCourbeZero, -1, debit, false);
        if (pression >= p0) {
            pourcentageOuverture = 50 * fraction(pression, p0, p50);
            return true;
        }
    }
    return false;
}

void TBaseVentilateur::CalculePointsPressionPourDesenfumage(const THypotheses &h, double debitMin,
                                                            double pressionMinUser, double debitMax,
                                                            double pressionMaxUser, double &pointPressionUser_AQmin,
                                                            double &pointPressionUser_AQmax,
                                                            double &pointPressionSurCourbePv_AQmin,
                                                            double &pointPressionSurCourbeGv_AQmax) const
{
    pointPressionUser_AQmin = pressionMinUser;
    pointPressionUser_AQmax = pressionMaxUser;
    pointPressionSurCourbePv_AQmin = 0;
    pointPressionSurCourbeGv_AQmax = 0;
    if (!h.IsDesenfumageExtraction && !h.IsDesenfumageSoufflage)
        return;
    pointPressionSurCourbeGv_AQmax = GetPression(0, -1, debitMax, false);
    if (isMoteurDesenfumage2V())
        pointPressionSurCourbePv_AQmin = GetPression(courbeBasseVitesse(), -1, debitMin, false);
}

// Maxima and graduation, kept with the evaluations they summarise ---------------

double TBaseVentilateur::GetDebitMax() const
{
    double debitMax = 0;
    for (const TCourbeDebitPressionConso &c : Courbes)
        debitMax = std::max<double>(debitMax, c.CourbeDebitPression.DebitMax);
    return debitMax;
}

namespace {
// Largest value of curve 0 over the integer flows of a range, truncated.
template <typename Valeur>
int maximumSurPlage(const TCourbe &plage, Valeur valeur)
{
    double maxi = 0;
    for (int64_t q = plage.DebitMin; q <= plage.DebitMax; ++q)
        maxi = std::max(maxi, valeur(static_cast<double>(q)));
    return TronqueEntier(maxi);
}
} // namespace

int TBaseVentilateur::GetPressionMax(bool isPfs) const
{
    if (Courbes.empty())
        return 0;
    return maximumSurPlage(Courbes[0].CourbeDebitPression,
                           [&](double q) { return GetPression(0, Courbes[0].TRMN, q, isPfs); });
}

int TBaseVentilateur::GetConsoMax(bool isPfs) const
{
    if (Courbes.empty())
        return 0;
    return maximumSurPlage(Courbes[0].CourbeDebitConso,
                           [&](double q) { return GetConso(0, Courbes[0].TRMN, q, isPfs); });
}

int TBaseVentilateur::GetIterationFromMaxValeur(int &maxValeur)
{
    static constexpr std::array<int, 10> kPas{0, 1, 5, 10, 25, 50, 100, 250, 500, 1000};
    int a = maxValeur / 10;
    // Snap to the nearer of the two listed values around a (the upper on a tie).
    if (a >= kPas.back()) {
        a = kPas.back();
    } else {
        for (std::size_t i = 1; i < kPas.size(); ++i)
            if (a <= kPas[i]) {
                a = (a - kPas[i - 1] < kPas[i] - a) ? kPas[i - 1] : kPas[i];
                break;
            }
    }
    if (a <= 0) {
        maxValeur = 0;
        return 10;
    }
    const int64_t n = ((static_cast<int64_t>(maxValeur) + a - 1) / a) * a;
    if (n - maxValeur > a / 2.0) {
        maxValeur = static_cast<int>(n);
        return static_cast<int>(n / a);
    }
    maxValeur = static_cast<int>(n + a);
    return static_cast<int>(n / a + 1);
}
