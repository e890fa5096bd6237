#pragma once
// Numeric routines under the fan engine: the least-squares fit of a degree-4
// polynomial on a Chebyshev basis with its acceptance test, the evaluation of
// that polynomial, distances and segment intersections of the curve-crossing
// search, the minimum-power list, the A-weighting of a frequency, and bounded
// conversions of doubles to integers.
#include <QString>

#include <cstdint>
#include <vector>

constexpr int kPointsAjustementMax = 100;

// Fits a0..a4 through the n points (at most 100) and accepts the fit when it
// stays within ±18 % (fewer than 10 points) or ±10 % of every non-zero
// ordinate. False when no fit can be made (coefficients untouched) or when it
// is rejected (coefficients written).
bool ajusteParMoindresCarres(const long double *x, const long double *y, int n, long double &a0, long double &a1,
                             long double &a2, long double &a3, long double &a4);

// Chebyshev least squares of `degre` coefficients; the ordinary polynomial
// coefficients in x land in `coefficients` (resized to `degre`). error: 0 ok,
// 1 fewer than 2 points, 2 no coefficient, 3 fewer points than coefficients,
// 4 singular system (also all abscissae equal).
void ajustePolynomeTchebychev(int n, const long double *x, const long double *y, uint8_t &error,
                              std::vector<long double> &coefficients, int degre);

long double evaluePolynome4(long double x, long double a4, long double a3, long double a2, long double a1,
                            long double a0);
// x^e as exp(e·ln x); 0 when x ≤ 1e-10.
long double puissanceReelle(long double e, long double x);

double distance2D(double x1, double y1, double x2, double y2);
// True when the segments (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) meet; the
// crossing of their lines is written to (ix, iy) whenever it is computed.
bool intersectionSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double &ix, double &iy);

struct TPuissanceMinimale {
    QString nom;
    double puissanceMinimale = 0;
};
using TListePuissancesMinimales = std::vector<TPuissanceMinimale>;

const TPuissanceMinimale *cherchePuissanceMinimale(const TListePuissancesMinimales *liste, const QString &nom);
double appliquePuissanceMinimale(const TListePuissancesMinimales *liste, const QString &nom, double puissance);

// A-weighting correction in dB at a frequency in Hz; 0 when it cannot be
// computed.
double ponderationA(double frequence);

// Conversions of a double to an int that never overflow: not a number gives
// 0, values beyond the int range give its bound.
int TronqueEntier(double x);   // toward zero
int ArrondiEntier(double x);   // nearest, halves to even

// The flows depart, depart + pas, (depart + pas) + pas, ... bit for bit as
// the additions made one after the other give them, delivered by runs of
// equal increments, so that a long run is crossed in a few operations
// instead of a chain of dependent additions.
class TPasRepetes {
public:
    // Flows debut to debut + nombre - 1: valeur(j) is the flow debut + j.
    struct Troncon {
        int debut;
        int nombre;
        double x;
        double increment;
        double valeur(int j) const { return j == 0 ? x : x + j * increment; }
        double dernier() const { return valeur(nombre - 1); }
    };

    TPasRepetes(double depart, double pas) : m_x(depart), m_pas(pas) {}
    // The next run, of one to `limite` flows (limite >= 1).
    Troncon suivant(int limite);
    // The flow the next run starts with.
    double prochain() const { return m_x; }

private:
    int m_indice = 0;
    double m_x;
    double m_pas;
};
