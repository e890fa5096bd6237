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

// The pressure of one curve at any flow (GetPression), with what depends on
// the curve alone looked up once: the operating-range polygons evaluate the
// same curve hundreds of times.
class TBaseVentilateur::PressionSurCourbe {
public:
    PressionSurCourbe(const TBaseVentilateur &v, int nocourbe, int vRPM, bool isPfs)
        : m_v(v), m_vRPM(vRPM), m_isPfs(isPfs)
    {
        if (v.isMoteurRPM()) {
            if (v.Courbes.empty())
                return;
            m_forme = Forme::Vitesse;
            m_courbe = &v.Courbes[0].CourbeDebitPression;
            m_n1 = v.Courbes[0].TRMN;
            return;
        }
        if (!v.courbeExiste(nocourbe))
            return;
        m_courbe = &v.Courbes[nocourbe].CourbeDebitPression;
        m_forme = m_courbe->CoefsDroite.empty() ? Forme::Polynome : Forme::Points;
    }

    // Whether every pressure at flows of size up to qmax is a finite number
    // below 1e299 in size. For a polynomial, each partial sum of the
    // evaluation stays below the sum of the sizes of its terms.
    bool bornee(double qmax) const
    {
        switch (m_forme) {
        case Forme::Nulle:
            return true;
        case Forme::Polynome: {
            const TCoefficients &a = m_courbe->CoefCourbe;
            const double q = std::max(1.0, qmax);
            double borne = 0;
            double puissance = 1;
            for (const double c : {a.a0, a.a1, a.a2, a.a3, a.a4, a.a5}) {
                borne += std::fabs(c) * puissance;
                puissance *= q;
            }
            return borne < 1e299;
        }
        case Forme::Vitesse:
        case Forme::Points:
            break;
        }
        return false;
    }

    double operator()(double debit) const
    {
        switch (m_forme) {
        case Forme::Nulle:
            break;
        case Forme::Vitesse: {
            const TCoefficients &a = m_courbe->CoefCourbe;
            double p = GetPressionRPM(a.a3, a.a2, a.a1, a.a0, debit, m_n1, m_vRPM);
            if (m_v.PressionTaquetMax > 10) {
                const double limite = m_v.PressionTaquetMax - (m_isPfs ? m_v.GetPressionDynamique(debit) : 0);
                if (p > limite)
                    p = limite + 0.001;
            }
            return p;
        }
        case Forme::Points:
            return TCourbe::GetPointCoefs(m_courbe->CoefsDroite, debit);
        case Forme::Polynome:
            if (debit <= m_courbe->DebitSeuil)
                return m_courbe->ValeurAvantSeuil;
            return ValeurPolynome(m_courbe->CoefCourbe, debit);
        }
        return 0;
    }

private:
    enum class Forme { Nulle, Vitesse, Points, Polynome };
    const TBaseVentilateur &m_v;
    Forme m_forme = Forme::Nulle;
    const TCourbe *m_courbe = nullptr;
    double m_n1 = 0; // speed of the reference curve of the speed laws
    int m_vRPM;
    bool m_isPfs;
};

double TBaseVentilateur::GetPression(int nocourbe, int vRPM, double debit, bool isPfs) const
{
    return PressionSurCourbe(*this, nocourbe, vRPM, isPfs)(debit);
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

namespace {
// Whether the edge from pj to pi crosses the horizontal through the duty
// pressure to the right of the duty flow (one step of the ray cast).
inline bool coupeADroite(const TCoordonnees &pi, const TCoordonnees &pj, double debit, double pression)
{
    if ((pi.Y <= pression && pression < pj.Y) || (pj.Y <= pression && pression < pi.Y)) {
        const double x = pi.X + (pj.X - pi.X) * (pression - pi.Y) / (pj.Y - pi.Y);
        return x > debit;
    }
    return false;
}

// The flow of the last vertex along a curve, and the flow one step beyond it.
struct DebitsLeLong {
    double dernier;
    double suivant;
};

// The ray cast of PointInPolygon fed one vertex at a time: the operating-range
// tests run it as the polygon is traced, without storing its vertices. Each
// edge is tested with the same operands as PointInPolygon, the closing edge
// (from the last vertex to the first) included, so the answer is the same.
//
// Along a curve traced towards growing flows from the polygon's first vertex
// (suit), most edges need no pressure at all. The ray goes right from the
// duty point, and the crossing coupeADroite computes for an edge stays within
// a few roundings (some 1e-16ths of the flows) of the edge's flows, far inside
// the 1e-9th margin kept here. So:
// - an edge wholly left of the duty flow never counts: its vertices are passed
//   over (the edge then joining the vertices kept on either side lies left as
//   well);
// - along a chain of edges wholly right of it, an edge counts exactly when
//   its ends lie on either side of the duty pressure, so the chain counts an
//   odd number of times exactly when its two ends do. That holds while every
//   pressure is a finite number (a NaN or an infinity makes coupeADroite
//   answer otherwise): the tracer says whether its curve guarantees it.
// Only the edges near the duty flow are tested one by one. The flows come by
// runs of equal steps (TPasRepetes), so a run is classified in a few
// operations, without walking its vertices.
class RayonDansPolygone {
public:
    RayonDansPolygone(double debit, double pression) : m_debit(debit), m_pression(pression) {}
    void operator()(double x, double y)
    {
        const TCoordonnees v{x, y};
        if (m_sommets++ == 0)
            m_premier = v;
        else if (coupeADroite(v, m_precedent, m_debit, m_pression))
            m_dedans = !m_dedans;
        m_precedent = v;
    }
    // Whether suit can take a curve of this step: one traced from the
    // polygon's first vertex towards growing flows.
    bool suitParTroncons(double pas) const { return m_sommets == 0 && pas > 0; }
    // The n vertices (q, pression(q)) for the flows from `q` by steps of
    // `pas`, as sommetsUnParUn gives them, when suitParTroncons(pas).
    // `bornee`: every pressure of the curve over these flows is finite and
    // below 1e300 in size.
    template <typename Pression>
    DebitsLeLong suit(double q, double pas, int n, const Pression &pression, bool bornee)
    {
        if (n <= 0)
            return {q, q};
        Parcours<Pression> parcours(*this, pression, bornee && std::fabs(m_pression) < 1e300);
        TPasRepetes debits(q, pas);
        double dernier = q;
        for (int restants = n; restants > 0;) {
            const TPasRepetes::Troncon t = debits.suivant(restants);
            restants -= t.nombre;
            parcours.troncon(t);
            dernier = t.dernier();
        }
        parcours.termine();
        return {dernier, debits.prochain()};
    }
    bool dedans() const
    {
        return m_sommets > 0 && (coupeADroite(m_premier, m_precedent, m_debit, m_pression) != m_dedans);
    }

private:
    // The walk along one curve of growing flows: the last vertex passed
    // (its pressure computed only when an edge needs it) and the chain of
    // edges wholly right of the duty flow under way, if any.
    template <typename Pression>
    class Parcours {
    public:
        Parcours(RayonDansPolygone &rayon, const Pression &pression, bool bornee)
            : m_rayon(rayon), m_pression(pression), m_bornee(bornee)
        {
        }
        void troncon(const TPasRepetes::Troncon &t)
        {
            arete(t.x);
            if (t.nombre == 1)
                return;
            // The edges inside the run, j - 1 to j for j = 1 .. nombre - 1,
            // against thresholds whose margin covers every flow of the run.
            const double grandeur = std::max({std::fabs(t.x), std::fabs(t.dernier()), std::fabs(m_x)});
            const double marge = 1e-9 * (2 * grandeur + 1);
            const double debit = m_rayon.m_debit;
            // Edges 1 .. gauche lie left: their end flows are below debit - marge.
            const int gauche = compteSous(t, debit - marge) - 1;
            // Edges from droite on lie right: their start flows are above debit + marge.
            const int droite = m_bornee ? compteAuPlus(t, debit + marge) + 1 : t.nombre;
            int j = 1;
            if (gauche >= 1) {
                fermeDroite();
                passe(t.valeur(gauche));
                j = gauche + 1;
            }
            for (; j < t.nombre && j < droite; ++j)
                exacte(t.valeur(j));
            if (j < t.nombre) {
                ouvreDroite();
                passe(t.dernier());
            }
        }
        void termine()
        {
            fermeDroite();
            m_rayon.m_precedent = {m_x, y()};
        }

    private:
        // The number of the run's first flows below `seuil`, or at most
        // `seuil`: the flows of a run grow (or all stay equal).
        static int compteSous(const TPasRepetes::Troncon &t, double seuil)
        {
            return compte(t, [seuil](double x) { return x < seuil; });
        }
        static int compteAuPlus(const TPasRepetes::Troncon &t, double seuil)
        {
            return compte(t, [seuil](double x) { return x <= seuil; });
        }
        template <typename Avant>
        static int compte(const TPasRepetes::Troncon &t, Avant avant)
        {
            if (avant(t.x) && avant(t.dernier()))
                return t.nombre;
            if (!avant(t.x))
                return 0;
            // avant(valeur(0)) and not avant(valeur(nombre - 1)): halve.
            int bas = 0, haut = t.nombre - 1;
            while (haut - bas > 1) {
                const int milieu = bas + (haut - bas) / 2;
                (avant(t.valeur(milieu)) ? bas : haut) = milieu;
            }
            return haut;
        }

        double y()
        {
            if (!m_yConnu) {
                m_y = m_pression(m_x);
                m_yConnu = true;
            }
            return m_y;
        }
        // Moves to the vertex at flow x without computing its pressure.
        void passe(double x)
        {
            m_x = x;
            m_yConnu = false;
        }
        // The edge from the last vertex to the vertex at flow x.
        void arete(double x)
        {
            if (m_rayon.m_sommets == 0) { // the polygon's first vertex
                m_rayon(x, m_pression(x));
                m_x = x;
                m_y = m_rayon.m_premier.Y;
                m_yConnu = true;
                return;
            }
            const double marge = 1e-9 * (std::fabs(m_x) + std::fabs(x) + 1);
            if (std::max(m_x, x) + marge < m_rayon.m_debit) {
                fermeDroite();
                passe(x);
            } else if (m_bornee && std::min(m_x, x) - marge > m_rayon.m_debit) {
                ouvreDroite();
                passe(x);
            } else {
                exacte(x);
            }
        }
        void exacte(double x)
        {
            fermeDroite();
            const TCoordonnees precedent{m_x, y()};
            const TCoordonnees v{x, m_pression(x)};
            if (coupeADroite(v, precedent, m_rayon.m_debit, m_rayon.m_pression))
                m_rayon.m_dedans = !m_rayon.m_dedans;
            m_x = v.X;
            m_y = v.Y;
            m_yConnu = true;
        }
        void ouvreDroite()
        {
            if (!m_droite) {
                m_droite = true;
                m_dessusDebutDroite = y() > m_rayon.m_pression;
            }
        }
        void fermeDroite()
        {
            if (m_droite) {
                m_droite = false;
                if ((y() > m_rayon.m_pression) != m_dessusDebutDroite)
                    m_rayon.m_dedans = !m_rayon.m_dedans;
            }
        }

        RayonDansPolygone &m_rayon;
        const Pression &m_pression;
        const bool m_bornee;
        double m_x = 0, m_y = 0;
        bool m_yConnu = false;
        bool m_droite = false, m_dessusDebutDroite = false;
    };

    double m_debit, m_pression;
    int m_sommets = 0;
    bool m_dedans = false;
    TCoordonnees m_premier, m_precedent;
};

// The n vertices along a curve from the flow `q` by steps of `pas` (each flow
// the previous one plus `pas`), each with pression(q), one after the other.
template <typename Sommet, typename Pression>
DebitsLeLong sommetsUnParUn(Sommet &sommet, double q, double pas, int n, const Pression &pression)
{
    double dernier = q;
    for (int i = 0; i < n; ++i) {
        sommet(q, pression(q));
        dernier = q;
        q += pas;
    }
    return {dernier, q};
}

// The same vertices for any tracer; the ray cast takes them by runs where it
// can. `bornee`: see RayonDansPolygone::suit.
template <typename Sommet, typename Pression>
DebitsLeLong sommetsLeLong(Sommet &sommet, double q, double pas, int n, const Pression &pression, bool)
{
    return sommetsUnParUn(sommet, q, pas, n, pression);
}
template <typename Pression>
DebitsLeLong sommetsLeLong(RayonDansPolygone &rayon, double q, double pas, int n, const Pression &pression,
                           bool bornee)
{
    if (!rayon.suitParTroncons(pas))
        return sommetsUnParUn(rayon, q, pas, n, pression);
    return rayon.suit(q, pas, n, pression, bornee);
}

// A size that no flow traced along a curve of range [dmin, dmax] exceeds:
// the flows go from just below dmin to one step (a 200th of the range) past
// dmax + 1.
double debitsAuPlus(double dmin, double dmax)
{
    return 2 * std::max(std::fabs(dmin), std::fabs(dmax)) + 4;
}

// The bottom edge of the polygon under a curve: back along the flow axis from
// just above the maximum flow, by the same step, to just below the minimum.
template <typename Sommet>
void traceFond(Sommet &sommet, double dmin, double dmax, double pas)
{
    double q = dmax + 1;
    double dernier = q;
    for (int i = 0; i < kPointsParBord; ++i) {
        sommet(q, 0.0);
        dernier = q;
        q -= pas;
    }
    if (dernier > dmin - 1)
        sommet(dmin - 1, 0.0);
}

// The same bottom edge for the ray cast. An edge between two vertices of
// zero pressure never crosses a horizontal, so only the first and the last
// vertices of the edge count. The last is the point just below the minimum
// flow whenever the stepping stays above it; it does (its nominal last step
// lands a whole step above it) unless the rounding of the 200 steps could eat
// that step, which takes a range below a 1e-9th of the flows' size: then the
// steps are made to find it as the polygon does.
void traceFond(RayonDansPolygone &rayon, double dmin, double dmax, double pas)
{
    const double debut = dmax + 1;
    rayon(debut, 0.0);
    const double largeur = dmax - dmin + 2;
    if (largeur > 0 && largeur > (std::fabs(debut) + kPointsParBord * std::fabs(pas)) * 1e-9) {
        rayon(dmin - 1, 0.0);
        return;
    }
    double q = debut;
    double dernier = q;
    for (int i = 0; i < kPointsParBord; ++i) {
        dernier = q;
        q -= pas;
    }
    rayon(dernier, 0.0);
    if (dernier > dmin - 1)
        rayon(dmin - 1, 0.0);
}
} // namespace

// The polygon under one curve: the curve from just below its minimum flow to
// just above its maximum, then back along the flow axis. Vertices go to
// `sommet` in order.
template <typename Sommet>
void TBaseVentilateur::tracePolygone(int idCourbe, bool isPfs, Sommet &&sommet) const
{
    if (!courbeExiste(idCourbe))
        return;
    const TCourbeDebitPressionConso &c = Courbes[idCourbe];
    const double dmin = c.CourbeDebitPression.DebitMin;
    const double dmax = c.CourbeDebitPression.DebitMax;
    const PressionSurCourbe p(*this, idCourbe, c.TRMN, isPfs);
    const double pas = (dmax - dmin + 2) / kPointsParBord;
    const double dernier =
        sommetsLeLong(sommet, dmin - 1, pas, kPointsParBord, p, p.bornee(debitsAuPlus(dmin, dmax))).dernier;
    if (dernier < dmax + 1)
        sommet(dmax + 1, p(dmax + 1));
    traceFond(sommet, dmin, dmax, pas);
}

// The band between two curves: just above the upper curve (idCourbe2), then
// back along the lower one (idCourbe1), lowered by 150 Pa for fixed speeds.
template <typename Sommet>
void TBaseVentilateur::traceBande(int idCourbe1, int idCourbe2, bool isPfs, Sommet &&sommet) const
{
    if (!courbeExiste(idCourbe1) || !courbeExiste(idCourbe2))
        return;
    const TCourbeDebitPressionConso &c1 = Courbes[idCourbe1];
    const TCourbeDebitPressionConso &c2 = Courbes[idCourbe2];
    const PressionSurCourbe p1(*this, idCourbe1, c1.TRMN, isPfs);
    const PressionSurCourbe p2(*this, idCourbe2, c2.TRMN, isPfs);

    // Upper edge along the upper curve, just above it.
    const double dmin2 = c2.CourbeDebitPression.DebitMin;
    const double dmax2 = c2.CourbeDebitPression.DebitMax;
    const double pas2 = (dmax2 - dmin2 + 2) / kPointsParBord;
    const double premierDebit = dmin2 - 0.9;
    const auto [dernier, suivant] =
        sommetsLeLong(sommet, premierDebit, pas2, kPointsParBord, [&p2](double x) { return p2(x) + 0.01; },
                      p2.bornee(debitsAuPlus(dmin2, dmax2)));
    double q = suivant;
    if (dmax2 + 1 > dernier) {
        q = dmax2 + 1;
        sommet(q, p2(q) + 0.01);
    }
    sommet(q, p2(q) - 150);

    // Lower edge along the lower curve, back towards the low flows.
    const double decalage = isMOteurVitesseVariable() ? 0 : 150;
    const double dmin1 = c1.CourbeDebitPression.DebitMin;
    const double dmax1 = c1.CourbeDebitPression.DebitMax;
    const double pas1 = (dmax1 - dmin1 + 2) / kPointsParBord;
    q = dmax1 + 1;
    for (int i = 0; i < kPointsParBord; ++i) {
        sommet(q, p1(q) - decalage);
        q -= pas1;
    }
    sommet(premierDebit, p1(premierDebit) - decalage);
}

void TBaseVentilateur::CreatePolygone(int idCourbe, bool isPfs, TArrayOfCoordonnees &polygone) const
{
    polygone.clear();
    polygone.reserve(2 * kPointsParBord + 2);
    tracePolygone(idCourbe, isPfs, [&](double x, double y) { polygone.push_back({x, y}); });
}

void TBaseVentilateur::CreatePolygone(int idCourbe1, int idCourbe2, bool isPfs, TArrayOfCoordonnees &polygone) const
{
    polygone.clear();
    polygone.reserve(2 * kPointsParBord + 3);
    traceBande(idCourbe1, idCourbe2, isPfs, [&](double x, double y) { polygone.push_back({x, y}); });
}

bool TBaseVentilateur::PointInPolygon(const TArrayOfCoordonnees &polygone, int nombreDePoints, double debit,
                                      double pression)
{
    const int n = std::min<int>(nombreDePoints, static_cast<int>(polygone.size()));
    bool dedans = false;
    for (int i = 0, j = n - 1; i < n; j = i++)
        if (coupeADroite(polygone[i], polygone[j], debit, pression))
            dedans = !dedans;
    return dedans;
}

bool TBaseVentilateur::pointDansBande(int k, bool isPfs, double q, double p) const
{
    RayonDansPolygone rayon(q, p);
    traceBande(k, k - 1, isPfs, rayon);
    return rayon.dedans();
}

bool TBaseVentilateur::pointSousCourbe(int k, bool isPfs, double q, double p) const
{
    RayonDansPolygone rayon(q, p);
    tracePolygone(k, isPfs, rayon);
    return rayon.dedans();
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
    // Each curve is read at its own speed: a fan whose curves follow the speed
    // laws would otherwise be read at no speed at all.
    const auto surCourbe = [this](int k, double q) {
        return courbeExiste(k) ? GetPression(k, Courbes[k].TRMN, q, false) : 0.0;
    };
    pointPressionSurCourbeGv_AQmax = surCourbe(0, debitMax);
    if (isMoteurDesenfumage2V())
        pointPressionSurCourbePv_AQmin = surCourbe(courbeBasseVitesse(), debitMin);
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
