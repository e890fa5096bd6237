// Fans whose operating point lies between two of their curves rather than on
// one: variable pulley, low-consumption motors read by the straight-line
// ratio or by the speeds tagged on their curve points, the five-point rising
// duty curve, and the rising and falling power branches.
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <cmath>

namespace {
// Smallest pressure gap between two curves that still gives a ratio; below it the ratio is taken
// as 0.
constexpr double kEcartCourbesMin = 0.001;
// Number of candidate pressures tried at one flow between the lower and the upper curve.
constexpr int kCandidatsPression = 100;

// Position of q along the segment (p1, p2), from 0 to 1; the segment's end
// when both points share one flow.
double fraction(const TCoefDroite &p1, const TCoefDroite &p2, double q)
{
    const double dx = p2.X - p1.X;
    // Worked case: p1.X = 1000, p2.X = 2000 and q = 1500 give 0.5. A q outside the segment gives a
    // value outside 0..1, so callers extrapolate rather than clamp.
    return dx == 0 ? 1 : (q - p1.X) / dx;
}
} // namespace

// Returns -1 when the fan works from motor RPM, the curve index is not valid or the curve has no
// points. Otherwise the RPM is read from the speeds stored on the curve's points at this flow.
int TBaseVentilateur::GetRPMPoulieVariable(int nocourbe, double debit) const
{
    if (isMoteurRPM() || !courbeExiste(nocourbe))
        return -1;
    const TCourbe &c = Courbes[nocourbe].CourbeDebitPression;
    if (c.CoefsDroite.empty())
        return -1;
    return TCourbe::GetPointCoefRPMs(c.CoefsDroite, debit);
}

// Each curve's point comes from GetQSelonDroiteAx at the duty point and from the pressure read
// there. The ratio is the distance from the duty point to the lower-curve point over the distance
// between the two curve points. Worked case: lower (1000, 200), upper (1000, 400) and duty (1000,
// 300) give 100 / 200 = 0.5. The result goes out both as the return value and through ratio, and
// is 0 whenever trouve is set false.
double TBaseVentilateur::CalculeRatioPOulieVariable(double debit, double pression, int noCourbeInf, int noCourbeSup,
                                                    bool isPfs, double &ratio, bool *trouve) const
{
    bool trouveInf = false, trouveSup = false;
    const double qi = GetQSelonDroiteAx(debit, pression, noCourbeInf, isPfs, &trouveInf);
    const double qs = GetQSelonDroiteAx(debit, pression, noCourbeSup, isPfs, &trouveSup);
    const double pi = GetPression(noCourbeInf, -1, qi, isPfs);
    const double ps = GetPression(noCourbeSup, -1, qs, isPfs);
    const double ecart = distance2D(qs, ps, qi, pi);
    // Without both crossings, or with the two curves at one point, there is
    // no ratio to give.
    const bool ratioTrouve = trouveInf && trouveSup && ecart > 0;
    ratio = ratioTrouve ? distance2D(debit, pression, qi, pi) / ecart : 0;
    if (trouve)
        *trouve = ratioTrouve;
    return ratio;
}

// Inverse of CalculeRatioPOulieVariable: finds the pressure at qRecherche whose ratio between the
// two curves is closest to the given ratio. It then interpolates power and RPM at that point by
// the same ratio. All three outputs are zeroed first, so they read 0 whenever false is returned.
bool TBaseVentilateur::GetPressionConsoPoulieVariableFromRatio2(int noCourbeInf, int noCourbeSup, double ratio,
                                                                double qRecherche, bool isPfs, double &pression,
                                                                double &conso, int &rpm) const
{
    pression = 0;
    conso = 0;
    rpm = 0;
    const double ps = GetPression(noCourbeSup, -1, qRecherche, isPfs);
    const double pi = GetPression(noCourbeInf, -1, qRecherche, isPfs);
    // Both curves must give more than 0.2 of pressure at this flow, or there is no band to search.
    if (ps <= 0.2 || pi <= 0.2)
        return false;
    // A candidate whose ratio error is 10 or more is never kept.
    double erreurMin = 10;
    bool trouve = false;
    double qsRetenu = 0, qiRetenu = 0;
    for (int r = 1; r <= kCandidatsPression; ++r) {
        // Candidates run from pi in steps of (ps - pi) / 100 and stop one step short of ps. Worked
        // case: pi = 200 and ps = 400 give 200, 202, …, 398.
        const double t = pi + (r - 1) * (ps - pi) / kCandidatsPression;
        bool trouveInf = false, trouveSup = false;
        const double qi = GetQSelonDroiteAx(qRecherche, t, noCourbeInf, isPfs, &trouveInf);
        const double qs = GetQSelonDroiteAx(qRecherche, t, noCourbeSup, isPfs, &trouveSup);
        if (!trouveInf || !trouveSup)
            continue;
        const double piq = GetPression(noCourbeInf, -1, qi, isPfs);
        const double psq = GetPression(noCourbeSup, -1, qs, isPfs);
        const double ecartCourbes = distance2D(qs, psq, qi, piq);
        if (!(ecartCourbes > 0))
            continue;
        const double erreur = std::fabs(distance2D(qRecherche, t, qi, piq) / ecartCourbes - ratio);
        // The strict comparison keeps the lowest candidate pressure when errors tie.
        if (erreur < erreurMin) {
            erreurMin = erreur;
            trouve = true;
            pression = t;
            qsRetenu = qs;
            qiRetenu = qi;
        }
    }
    // No candidate pressure matched the ratio: nothing was found.
    if (!trouve)
        return false;
    const double wi = GetConso(noCourbeInf, -1, qiRetenu);
    const double ws = GetConso(noCourbeSup, -1, qsRetenu);
    // Power and RPM are each mixed by the requested ratio, using the flows at which the retained
    // pressure crossed each curve.
    conso = wi + (ws - wi) * ratio;
    const int rpmInf = GetRPMPoulieVariable(noCourbeInf, qiRetenu);
    const int rpmSup = GetRPMPoulieVariable(noCourbeSup, qsRetenu);
    rpm = ArrondiEntier(ratio * (rpmSup - rpmInf) + rpmInf);
    return true;
}

// Walks adjacent curve pairs from the last index down, and stops at the first pair whose band
// holds the point. Curve k is the lower one and k - 1 the upper one. If either crossing fails on
// that pair, 0 is returned without trying other pairs. The output indices and ratio are left
// untouched whenever 0 comes back early or no band matches.
double TBaseVentilateur::GetConsoPoulieVariable(double debit, double pression, bool isPfs, int &noCourbeInf,
                                                int &noCourbeSup, double &ratio) const
{
    for (int k = static_cast<int>(Courbes.size()) - 1; k >= 1; --k) {
        if (!pointDansBande(k, isPfs, debit, pression))
            continue;
        bool trouveK = false, trouveK1 = false;
        const double qk = GetQSelonDroiteAx(debit, pression, k, isPfs, &trouveK);
        const double qk1 = GetQSelonDroiteAx(debit, pression, k - 1, isPfs, &trouveK1);
        if (!trouveK || !trouveK1)
            return 0;
        const double pk = GetPression(k, -1, qk, isPfs);
        const double pk1 = GetPression(k - 1, -1, qk1, isPfs);
        // Pressure fraction measured from the lower curve. Worked case: pk = 200, pk1 = 400 and
        // pression = 250 give 0.25, so power is wk + 0.25 (wk1 - wk). Curves closer than 0.001
        // give ratio 0, that is curve k's power.
        ratio = std::fabs(pk1 - pk) > kEcartCourbesMin ? (pression - pk) / (pk1 - pk) : 0;
        const double wk = GetConso(k, -1, qk);
        const double wk1 = GetConso(k - 1, -1, qk1);
        noCourbeSup = k - 1;
        noCourbeInf = k;
        return wk + (wk1 - wk) * ratio;
    }
    return 0;
}

// Vertical ratio at one flow, not clamped, so a pressure above the upper curve gives more than 1.
// Worked case: pi = 200, ps = 400 and p = 300 give 0.5. With one curve the ratio is measured from
// zero pressure, so p / ps.
double TBaseVentilateur::CalculeRatioDroit(double q, double p, int noCourbeInf, int noCourbeSup, bool isPfs,
                                           double &ratio) const
{
    ratio = 0;
    const double ps = GetPression(noCourbeSup, -1, q, isPfs);
    if (noCourbeInf == noCourbeSup) {
        if (ps > kEcartCourbesMin)
            ratio = p / ps;
        return ratio;
    }
    const double pi = GetPression(noCourbeInf, -1, q, isPfs);
    const double d = ps - pi;
    if (d > kEcartCourbesMin)
        ratio = (p - pi) / d;
    return ratio;
}

// Uses the same mixing as CalculeRatioDroit, applied to power. With a single curve the power is
// scaled by the ratio.
double TBaseVentilateur::GetConsoFromRatioDroit(double q, int noCourbeInf, int noCourbeSup, bool,
                                                double ratio) const
{
    const double ws = GetConso(noCourbeSup, -1, q);
    if (noCourbeInf == noCourbeSup)
        return ratio * ws;
    const double wi = GetConso(noCourbeInf, -1, q);
    return wi + (ws - wi) * ratio;
}

// For two distinct curves this turns a CalculeRatioDroit ratio back into a pressure. The ratio
// argument is only read.
double TBaseVentilateur::GetPressionFromRatioDroit(double q, int noCourbeInf, int noCourbeSup, bool isPfs,
                                                   double &ratio) const
{
    const double pi = GetPression(noCourbeInf, -1, q, isPfs);
    return pi + (GetPression(noCourbeSup, -1, q, isPfs) - pi) * ratio;
}

// Returns the first pair of consecutive points whose flow range holds q, so a q equal to a shared
// point's flow takes the earlier segment. The pointers refer into the curve's own point list. They
// stay valid only while that list is unchanged. Both pointers are null when false comes back: bad
// index, fewer than two points, or q outside the points.
bool TBaseVentilateur::GetSegmentSurCourbePression(double q, int noCourbe, const TCoefDroite *&pt1,
                                                   const TCoefDroite *&pt2) const
{
    pt1 = pt2 = nullptr;
    if (!courbeExiste(noCourbe))
        return false;
    const TListeCoefDroite &points = Courbes[noCourbe].CourbeDebitPression.CoefsDroite;
    for (std::size_t k = 1; k < points.size(); ++k)
        if (points[k - 1].X <= q && q <= points[k].X) {
            pt1 = &points[k - 1];
            pt2 = &points[k];
            return true;
        }
    return false;
}

// The power segment is taken at the same indices as the pressure segment found for q. It fails
// when the power list is shorter than that index.
bool TBaseVentilateur::GetSegmentSurCourbeConso(double q, int noCourbe, const TCoefDroite *&pt1,
                                                const TCoefDroite *&pt2) const
{
    pt1 = pt2 = nullptr;
    const TCoefDroite *p1 = nullptr, *p2 = nullptr;
    if (!GetSegmentSurCourbePression(q, noCourbe, p1, p2))
        return false;
    // The power points at the same two indices as the pressure points.
    const TListeCoefDroite &pressions = Courbes[noCourbe].CourbeDebitPression.CoefsDroite;
    const TListeCoefDroite &consos = Courbes[noCourbe].CourbeDebitConso.CoefsDroite;
    // Index of pt2 within the pressure points, so at least 1, which makes k - 1 valid.
    const std::size_t k = static_cast<std::size_t>(p2 - pressions.data());
    if (k >= consos.size())
        return false;
    pt1 = &consos[k - 1];
    pt2 = &consos[k];
    return true;
}

// Same downward pair walk as GetConsoPoulieVariable. Here a pair is skipped when q lies outside
// the union of the two curves' flow ranges. The outputs are untouched on false.
bool TBaseVentilateur::GetCourbeSupInf_ZV_RPM(double q, double pression, int &noCourbeSup, int &noCourbeInf,
                                              bool isPfs) const
{
    for (int k = static_cast<int>(Courbes.size()) - 1; k >= 1; --k) {
        const TCourbe &a = Courbes[k].CourbeDebitPression;
        const TCourbe &b = Courbes[k - 1].CourbeDebitPression;
        if (q < std::min(a.DebitMin, b.DebitMin) || q > std::max(a.DebitMax, b.DebitMax))
            continue;
        if (pointDansBande(k, isPfs, q, pression)) {
            noCourbeSup = k - 1;
            noCourbeInf = k;
            return true;
        }
    }
    return false;
}

// Interpolates pressure and point-tagged RPM on each curve's segment at q. The pressure fraction
// between the curves then mixes the RPMs. Worked case: (200 Pa, 1000 rpm) and (400 Pa, 1400 rpm)
// at 300 Pa give ratio 0.5 and 1200. It returns 0 with ratio 0 when q is off either curve.
int TBaseVentilateur::GetTRMN_ZV_RPM(double pression, double q, int noCourbeSup, int noCourbeInf,
                                     double &ratio) const
{
    ratio = 0;
    const TCoefDroite *s1 = nullptr, *s2 = nullptr, *i1 = nullptr, *i2 = nullptr;
    if (!GetSegmentSurCourbePression(q, noCourbeSup, s1, s2) || !GetSegmentSurCourbePression(q, noCourbeInf, i1, i2))
        return 0;
    const double hs = fraction(*s1, *s2, q);
    const double hi = fraction(*i1, *i2, q);
    const double pSup = s1->Y + (s2->Y - s1->Y) * hs;
    const double rpmSup = s1->RPM + (s2->RPM - s1->RPM) * hs;
    const double pInf = i1->Y + (i2->Y - i1->Y) * hi;
    const double rpmInf = i1->RPM + (i2->RPM - i1->RPM) * hi;
    // Coincident curves have no fraction, so the lower curve's speed is used with ratio 1.
    if (EstQuasiNul(pSup - pInf)) {
        ratio = 1;
        return TronqueEntier(rpmInf);
    }
    const double o = (pression - pInf) / (pSup - pInf);
    ratio = o;
    return TronqueEntier(rpmInf + (rpmSup - rpmInf) * o);
}

// Expects the ratio produced by GetTRMN_ZV_RPM at the same q and curves. It mixes the two curves'
// power at q by that ratio, and gives 0 when either power segment is missing.
double TBaseVentilateur::GetConso_ZV_RPM(double q, int noCourbeSup, int noCourbeInf, double ratio) const
{
    const TCoefDroite *s1 = nullptr, *s2 = nullptr, *i1 = nullptr, *i2 = nullptr;
    if (!GetSegmentSurCourbeConso(q, noCourbeSup, s1, s2) || !GetSegmentSurCourbeConso(q, noCourbeInf, i1, i2))
        return 0;
    const double wSup = s1->Y + (s2->Y - s1->Y) * fraction(*s1, *s2, q);
    const double wInf = i1->Y + (i2->Y - i1->Y) * fraction(*i1, *i2, q);
    return wInf + ratio * (wSup - wInf);
}

// Does nothing unless the fan has a rising curve. The five points sit at 0, 25, 50, 75 and 100 %
// of the flow span, with pressure at 0, 37, 75, 87 and 100 % of the rise. Worked case: 1000–2000
// and 100–300 give (1000, 100), (1250, 174), (1500, 250), (1750, 274) and (2000, 300).
void TBaseVentilateur::SetPointsCourbeMontante(double qmin, double pmin, double qmax, double pmax)
{
    if (!IsCourbeMontante())
        return;
    const double dq = qmax - qmin;
    const double dp = pmax - pmin;
    CourbeMontante.Points = {{{qmin, pmin},
                              {qmin + 0.25 * dq, pmin + 0.37 * dp},
                              {qmin + 0.5 * dq, pmin + 0.75 * dp},
                              {qmin + 0.75 * dq, pmin + 0.87 * dp},
                              {qmax, pmax}}};
}

// Expects Points to be non-empty. A curve whose ends share one flow returns its last pressure.
// Otherwise the pressure is linearly interpolated, with 0 outside the flow range.
double TBaseVentilateur::GetPressionSurCourbeMontante(double debit) const
{
    const auto &p = CourbeMontante.Points;
    if (EstQuasiNul(p.front().X - p.back().X))
        return p.back().Y;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i - 1].X <= debit && debit <= p[i].X) {
            const double dx = p[i].X - p[i - 1].X;
            if (dx == 0)
                return p[i].Y;
            return p[i - 1].Y + (p[i].Y - p[i - 1].Y) * (debit - p[i - 1].X) / dx;
        }
    return 0;
}

namespace {
// Flow at which a reference duct curve through (q, p) reaches 80 Pa; 0 for a
// curve without pressure.
double debitA80Pa(double q, double p)
{
    // A curve with pressure proportional to flow squared gives q·√(80/p). Worked case: q = 1000
    // and p = 320 give 500.
    return p > 0 ? q * std::sqrt(80 / p) : 0;
}
} // namespace

// Chooses between curve 0's falling and rising power coefficients. qmini is compared with b and e,
// the 80 Pa flows of the two reference points; q is compared with Q2D1, Q1M3 and Q2D2. Worked
// case: Q2D1 = 1000 and P2D1 = 320 give b = 500, so qmini = 600 takes the middle branch, where a q
// below 1000 reads the falling curve at 1000.
double TBaseVentilateur::CalculePuissanceCourbeMonteeDescente(double qmini, double q) const
{
    if (Courbes.empty())
        return 0;
    const TCourbe &c = Courbes[0].CourbeDebitConso;
    auto descente = [&](double debit) { return TCourbe::GetPointCoefs(c.CoefsDescente, debit); };
    auto montee = [&](double debit) { return TCourbe::GetPointCoefs(c.CoefsMontee, debit); };
    const double b = debitA80Pa(Q2D1, P2D1);
    const double e = debitA80Pa(Q2D2, P2D2);
    if (qmini >= e)
        return descente(std::max(q, Q2D2));
    if (qmini >= b) {
        if (q < Q2D1)
            return descente(Q2D1);
        return (Q1M3 <= q && q < Q2D2) ? montee(q) : descente(q);
    }
    return (q >= Q2D1 && (q < Q1M3 || q >= Q2D2)) ? descente(q) : montee(q);
}

// Single-threshold variant: q at or above Q2D1 always reads the falling curve. Below it, the
// rising curve is read at Q2D1 when qmini reaches b, and at q otherwise.
double TBaseVentilateur::CalculePuissanceCourbeMonteeDescenteOld(double qmini, double q) const
{
    if (Courbes.empty())
        return 0;
    const TCourbe &c = Courbes[0].CourbeDebitConso;
    const double b = debitA80Pa(Q2D1, P2D1);
    if (qmini >= b)
        return q >= Q2D1 ? TCourbe::GetPointCoefs(c.CoefsDescente, q) : TCourbe::GetPointCoefs(c.CoefsMontee, Q2D1);
    return q >= Q2D1 ? TCourbe::GetPointCoefs(c.CoefsDescente, q) : TCourbe::GetPointCoefs(c.CoefsMontee, q);
}

// Scans pairs (n, n - 1) upward for the pair whose pressures at q bracket p, and interpolates
// power by pressure. Worked case: 200 Pa at 1 kW and 400 Pa at 2 kW give 1.25 at 250 Pa.
double TBaseVentilateur::GetPointConsoSurZv(double q, double p, bool isPfs) const
{
    const int nb = static_cast<int>(Courbes.size());
    auto pr = [&](int k) { return GetPression(k, -1, q, isPfs); };
    auto w = [&](int k) { return GetConso(k, -1, q); };
    for (int n = 1; n < nb; ++n) {
        const double pn = pr(n), pn1 = pr(n - 1);
        if (pn <= p && p <= pn1)
            return EstQuasiNul(pn1 - pn) ? w(n) : w(n) + (w(n - 1) - w(n)) * (p - pn) / (pn1 - pn);
    }
    // No pair bracketed p: a single curve gives its own power, no curve gives 0, and otherwise the
    // last two curves are extrapolated.
    if (nb < 2)
        return nb == 1 ? w(0) : 0;
    const double pa = pr(nb - 2), pb = pr(nb - 1);
    if (EstQuasiNul(pa - pb))
        return w(nb - 1);
    // Worked case: pa = 400 at 2 kW, pb = 200 at 1 kW and p = 100 give 2 - 1 × 300 / 200 = 0.5.
    return w(nb - 2) - (w(nb - 2) - w(nb - 1)) * (pa - p) / (pa - pb);
}
