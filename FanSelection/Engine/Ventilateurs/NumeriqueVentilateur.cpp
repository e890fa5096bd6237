#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr long double kPivotMin = 1e-7L;
using Matrice = std::vector<std::vector<long double>>;

// Input check: the last test that holds sets the code.
uint8_t prepareAjustement(int n, int m)
{
    uint8_t erreur = 0;
    if (n < 2)
        erreur = 1;
    if (m <= 0)
        erreur = 2;
    if (n < m)
        erreur = 3;
    return erreur;
}

// Scale and offset that bring the abscissae into [-1, 1]; false when they
// are all equal.
bool normaliseAbscisses(int n, const long double *x, long double &s, long double &o)
{
    const auto [pmin, pmax] = std::minmax_element(x, x + n);
    const long double etendue = *pmax - *pmin;
    if (etendue == 0 || !std::isfinite(etendue))
        return false;
    s = 2 / etendue;
    o = -(*pmin + *pmax) * s / 2;
    return true;
}

// T0..T(m-1) at every normalised abscissa.
Matrice calculeTchebychev(int n, const long double *x, long double s, long double o, int m)
{
    Matrice t(n, std::vector<long double>(m, 0));
    for (int i = 0; i < n; ++i) {
        const long double u = s * x[i] + o;
        t[i][0] = 1;
        if (m > 1)
            t[i][1] = u;
        for (int k = 2; k < m; ++k)
            t[i][k] = 2 * u * t[i][k - 1] - t[i][k - 2];
    }
    return t;
}

void calculeEquationsNormales(int n, const Matrice &t, const long double *y, int m, Matrice &a,
                              std::vector<long double> &b)
{
    a.assign(m, std::vector<long double>(m, 0));
    b.assign(m, 0);
    for (int j = 0; j < m; ++j) {
        for (int k = j; k < m; ++k) {
            long double somme = 0;
            for (int i = 0; i < n; ++i)
                somme += t[i][j] * t[i][k];
            a[j][k] = somme;
            a[k][j] = somme;
        }
        long double somme = 0;
        for (int i = 0; i < n; ++i)
            somme += t[i][j] * y[i];
        b[j] = somme;
    }
}

// Among rows i..N-1 the row with the largest |A[r][i]|, a later row winning
// only when strictly larger.
std::size_t choisitPivot(const Matrice &a, std::size_t i)
{
    std::size_t choix = i;
    for (std::size_t r = i + 1; r < a.size(); ++r)
        if (std::fabs(a[r][i]) > std::fabs(a[choix][i]))
            choix = r;
    return choix;
}

void echangeLignes(Matrice &a, std::vector<long double> &b, std::size_t i, std::size_t j)
{
    std::swap(a[i], a[j]);
    std::swap(b[i], b[j]);
}

void ajouteMultipleLigne(Matrice &a, std::size_t cible, std::size_t source, long double facteur)
{
    for (std::size_t c = 0; c < a.size(); ++c)
        a[cible][c] += facteur * a[source][c];
}

// Gaussian elimination with partial pivoting; 0 or 2 (singular).
uint8_t eliminationDeGauss(Matrice &a, std::vector<long double> &b)
{
    const std::size_t n = a.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t pivot = choisitPivot(a, i);
        if (pivot == i && std::fabs(a[i][i]) < kPivotMin)
            return 2;
        echangeLignes(a, b, i, pivot);
        for (std::size_t r = i + 1; r < n; ++r) {
            if (std::fabs(a[r][i]) > kPivotMin) {
                const long double facteur = -a[r][i] / a[i][i];
                ajouteMultipleLigne(a, r, i, facteur);
                b[r] += facteur * b[i];
            }
        }
    }
    return std::fabs(a[n - 1][n - 1]) < kPivotMin ? 2 : 0;
}

// Solves A·c = b on copies; 0, 1 (empty system) or 2 (singular).
uint8_t resoudSystemeLineaire(Matrice a, std::vector<long double> b, std::vector<long double> &c)
{
    const std::size_t n = a.size();
    c.assign(n, 0);
    if (n == 0)
        return 1;
    if (n == 1) {
        if (std::fabs(a[0][0]) < kPivotMin)
            return 2;
        c[0] = b[0] / a[0][0];
        return 0;
    }
    if (const uint8_t erreur = eliminationDeGauss(a, b))
        return erreur;
    for (std::size_t k = n; k-- > 0;) {
        long double somme = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            somme -= a[k][j] * c[j];
        c[k] = somme / a[k][k];
    }
    return 0;
}

// Expands Σ c_k·T_k(s·x + o) into powers of x, in place.
void convertitEnPolynome(std::vector<long double> &c, long double s, long double o)
{
    const std::size_t m = c.size();
    Matrice t(m, std::vector<long double>(m, 0)); // t[k][p]: coefficient of x^p in T_k
    t[0][0] = 1;
    if (m > 1) {
        t[1][0] = o;
        t[1][1] = s;
    }
    for (std::size_t k = 2; k < m; ++k)
        for (std::size_t p = 0; p <= k; ++p)
            t[k][p] = (p > 0 ? 2 * s * t[k - 1][p - 1] : 0) + 2 * o * t[k - 1][p] - t[k - 2][p];
    std::vector<long double> a(m, 0);
    for (std::size_t p = 0; p < m; ++p)
        for (std::size_t k = p; k < m; ++k)
            a[p] += c[k] * t[k][p];
    c = a;
}
} // namespace

void ajustePolynomeTchebychev(int n, const long double *x, const long double *y, uint8_t &error,
                              std::vector<long double> &coefficients, int degre)
{
    coefficients.assign(std::max(degre, 0), 0);
    error = prepareAjustement(n, degre);
    if (error != 0)
        return;
    long double s = 0, o = 0;
    if (!normaliseAbscisses(n, x, s, o)) {
        error = 4;
        return;
    }
    const Matrice t = calculeTchebychev(n, x, s, o, degre);
    Matrice a;
    std::vector<long double> b;
    calculeEquationsNormales(n, t, y, degre, a, b);
    std::vector<long double> c;
    if (resoudSystemeLineaire(a, b, c) != 0) {
        error = 4;
        return;
    }
    convertitEnPolynome(c, s, o);
    coefficients = c;
}

bool ajusteParMoindresCarres(const long double *x, const long double *y, int n, long double &a0, long double &a1,
                             long double &a2, long double &a3, long double &a4)
{
    if (n > kPointsAjustementMax || n < 0)
        return false;
    std::array<long double, kPointsAjustementMax> xs{}, ys{};
    std::copy(x, x + n, xs.begin());
    std::copy(y, y + n, ys.begin());
    uint8_t erreur = 0;
    std::vector<long double> c;
    ajustePolynomeTchebychev(n, xs.data(), ys.data(), erreur, c, 5);
    if (erreur != 0)
        return false;
    a0 = c[0];
    a1 = c[1];
    a2 = c[2];
    a3 = c[3];
    a4 = c[4];
    const long double kBas = n < 10 ? 0.82L : 0.9L;
    const long double kHaut = n < 10 ? 1.18L : 1.1L;
    for (int i = 0; i < n; ++i) {
        const long double f = evaluePolynome4(xs[i], a4, a3, a2, a1, a0);
        // The band around a negative ordinate runs the other way round.
        const long double bas = std::min(kBas * ys[i], ys[i] * kHaut);
        const long double haut = std::max(kBas * ys[i], ys[i] * kHaut);
        if (bas != 0 && haut != 0 && (f < bas || f > haut || !std::isfinite(f)))
            return false;
    }
    return true;
}

long double puissanceReelle(long double e, long double x)
{
    if (x <= 1e-10L)
        return 0;
    return std::exp(e * std::log(x));
}

long double evaluePolynome4(long double x, long double a4, long double a3, long double a2, long double a1,
                            long double a0)
{
    return a0 + a1 * x + a2 * puissanceReelle(2, x) + a3 * puissanceReelle(3, x) + a4 * puissanceReelle(4, x);
}

double distance2D(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

namespace {
bool dansIntervalle(double v, double a, double b, double marge = 0)
{
    return v >= std::min(a, b) - marge && v <= std::max(a, b) + marge;
}

bool intervallesSeRecouvrent(double a1, double a2, double b1, double b2)
{
    return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2));
}
} // namespace

bool intersectionSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double &ix, double &iy)
{
    if (!intervallesSeRecouvrent(x1, x2, x3, x4) || !intervallesSeRecouvrent(y1, y2, y3, y4))
        return false;
    const double d = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    if (d > -1e-20 && d < 1e-20)
        return false;
    const double t = ((x3 - x1) * (y4 - y3) - (x4 - x3) * (y3 - y1)) / d;
    ix = x1 + (x2 - x1) * t;
    iy = y1 + (y2 - y1) * t;
    return dansIntervalle(ix, x1, x2, 0.001) && dansIntervalle(iy, y1, y2, 0.001) && dansIntervalle(ix, x1, x2)
        && dansIntervalle(ix, x3, x4);
}

const TPuissanceMinimale *cherchePuissanceMinimale(const TListePuissancesMinimales *liste, const QString &nom)
{
    if (!liste)
        return nullptr;
    for (const TPuissanceMinimale &p : *liste)
        if (p.nom == nom)
            return &p;
    return nullptr;
}

double appliquePuissanceMinimale(const TListePuissancesMinimales *liste, const QString &nom, double puissance)
{
    const TPuissanceMinimale *p = cherchePuissanceMinimale(liste, nom);
    if (p && p->puissanceMinimale > 0 && puissance < p->puissanceMinimale)
        return p->puissanceMinimale;
    return puissance;
}

double ponderationA(double f)
{
    const double f2 = f * f;
    const double numerateur = 12194.0 * 12194.0 * f2 * f2;
    const double denominateur = (f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9))
        * (f2 + 12194.0 * 12194.0);
    if (!(denominateur > 0) || !(numerateur > 0))
        return 0;
    const double a = 20 * std::log10(numerateur / denominateur) + 2.00;
    return std::isfinite(a) ? a : 0;
}

namespace {
int borne(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}
} // namespace

int TronqueEntier(double x)
{
    return borne(std::trunc(x));
}

int ArrondiEntier(double x)
{
    return borne(std::nearbyint(x));
}

namespace {
// The number of additions of `pas`, from x, that each add exactly `increment`
// (at most `limite`); 0 when none can be proved to.
//
// Within one binade [2^(e-1), 2^e) of positive doubles the representable
// values are the multiples of one spacing u. When x is one of them and
// x + pas lands in the same binade, rounding to nearest gives x plus pas
// rounded to a multiple of u: the same increment whatever x, unless pas lies
// exactly halfway between two multiples (a tie, settled by the parity of the
// result). Along the run the sums are then x + j·increment, each computed
// exactly, being a multiple of u inside the binade. The run is counted two
// steps short of the binade's edge, which covers the rounding of that count;
// the steps at the edges are made one by one.
int pasEgaux(double x, double pas, int limite, double &increment)
{
    if (!(x > 0) || !std::isfinite(x) || !std::isfinite(pas) || pas == 0 || limite <= 0)
        return 0;
    const uint64_t exposant = std::bit_cast<uint64_t>(x) >> 52; // biased; the sign bit is 0
    if (exposant <= 53)
        return 0; // the spacing would not be a normal double
    const double bas = std::bit_cast<double>(exposant << 52);
    const double haut = 2 * bas;
    if (!std::isfinite(haut))
        return 0; // the last binade: its sums may overflow
    const double u = std::bit_cast<double>((exposant - 52) << 52);
    // Room left in the binade in the direction of the steps: exact, both ends
    // being multiples of u less than 2^(e-1) apart.
    const double place = pas > 0 ? haut - x : x - bas;
    const double franchi = std::fabs(pas); // each step's exact sum must stay inside
    if (!(franchi <= place))
        return 0;
    // pas = k·u + reste with |reste| < u, all exact since |pas / u| < 2^52.
    const double k = static_cast<double>(static_cast<int64_t>(pas / u));
    const double reste = pas - k * u;
    const double demi = u / 2;
    if (std::fabs(reste) == demi)
        return 0;
    increment = k * u;
    if (std::fabs(reste) > demi)
        increment += std::copysign(u, pas);
    if (increment == 0) // x never moves: every step stays while pas fits
        return (pas > 0 ? franchi < place : franchi <= place) ? limite : 0;
    const double possibles =
        static_cast<double>(static_cast<int64_t>((place - franchi) / std::fabs(increment))) - 1;
    if (!(possibles >= 1))
        return 0;
    return possibles < limite ? static_cast<int>(possibles) : limite;
}
} // namespace

TPasRepetes::Troncon TPasRepetes::suivant(int limite)
{
    double increment = 0;
    const int pas = pasEgaux(m_x, m_pas, limite - 1, increment);
    const Troncon t{m_indice, pas + 1, m_x, increment};
    m_indice += t.nombre;
    m_x = t.dernier() + m_pas;
    return t;
}
