/*
 * Maps values onto a logarithmic chart axis and builds its graduation. CalculeGraduationsLog
 * widens the range to round bounds and lists the powers of ten inside it as major marks, largest
 * first. It then fills the minor marks through mineuresEntreDecades, adds the upper end as a mark
 * and trims marks beyond the range asked for. Every list is capped at kMaxGraduationsLog through
 * ajoute.
 */
#include "StudyModel/Engine/Ventilation/AxeLogarithmique.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

bool ValeurVersPixelLog(bool inverse, double &pixel, double pixelDebut, double pixelFin, double Min, double Max,
                        double valeur)
{
    pixel = pixelDebut;
    // These tests keep log10 away from zero or negative ratios and keep k from dividing by
    // log10(1) = 0.
    if (Min <= 1e-22 || Max / Min <= 1e-22 || Max == Min)
        return false;
    // k is pixels per decade. Example: Min 10, Max 1000 on 0..200 px gives k = 100, so the value
    // 100 lands at 0 + log10(10) × 100 = 100.
    const double k = (pixelFin - pixelDebut) / std::log10(Max / Min);
    // A value below Min uses ratio 1, whose logarithm is 0, so it lands on the Min end.
    const double q = valeur < Min ? 1.0 : valeur / Min;
    pixel = inverse ? pixelFin - std::log10(q) * k : pixelDebut + std::log10(q) * k;
    if (pixel > pixelFin)
        pixel = pixelFin;
    if (pixel < pixelDebut)
        pixel = pixelDebut;
    return true;
}

namespace {

// Appends while there is room; false once the list is full.
bool ajoute(std::vector<double> &marques, double v)
{
    if (int(marques.size()) >= kMaxGraduationsLog)
        return false;
    marques.push_back(v);
    return true;
}

// The number of majors picks the step set: 18 half steps with no decade, nine whole steps for one
// to three decades, five sparse steps beyond.
const std::vector<double> &pasMineurs(std::size_t nbMajeures)
{
    static const std::vector<double> sansMajeure = {1,   1.5, 2,   2.5, 3,   3.5, 4,   4.5, 5,
                                                    5.5, 6,   6.5, 7,   7.5, 8,   8.5, 9,   9.5};
    static const std::vector<double> peuDeMajeures = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    static const std::vector<double> nombreuses = {1, 2, 4, 6, 9};
    if (nbMajeures == 0)
        return sansMajeure;
    return nbMajeures <= 3 ? peuDeMajeures : nombreuses;
}

// Minor marks go into mineures in generation order. Marks above the top decade come first, rising,
// then the marks below each decade, falling. Generation stops at the range ends or when the list
// is full.
void mineuresEntreDecades(const std::vector<double> &majeures, double lo, double hi, std::vector<double> &mineures)
{
    const std::vector<double> &pas = pasMineurs(majeures.size());
    if (majeures.empty()) {
        // With no decade in range, marks step down from hi by the power of ten at or below it.
        // Example: hi 80, lo 20 give 70, 65, 60, … down to 20.
        const double p = std::pow(10.0, std::floor(std::log10(hi)));
        for (double s : pas) {
            const double v = hi - p * s;
            if (v < lo || !ajoute(mineures, v))
                break;
        }
        return;
    }
    const double d0 = majeures.front();
    for (std::size_t i = 0; i + 1 < pas.size(); ++i) {
        // Above the top decade d0 the marks are d0·(1 + step). Example: d0 = 100 gives 200, 300, …
        // until one passes hi.
        const double v = d0 + d0 * pas[i];
        if (v > hi || !ajoute(mineures, v))
            break;
    }
    for (double d : majeures)
        for (double s : pas) {
            // Below each decade d the marks are d − step·d/10. Example: d = 100 gives 90, 80, …
            // 10.
            const double v = d - (d / 10.0) * s;
            if (v < lo || !ajoute(mineures, v))
                return;
        }
}

} // namespace

bool CalculeGraduationsLog(double &Min, double &Max, std::vector<double> &majeures, int &nbMajeures,
                           std::vector<double> &mineures, int &nbMineures)
{
    majeures.clear();
    mineures.clear();
    nbMajeures = 0;
    nbMineures = 0;
    // A non-positive Max would make log10 undefined.
    if (!(Max > 0.0) || Max < Min)
        return false;
    if (Min == Max) {
        majeures.push_back(Min);
        nbMajeures = 1;
        return true;
    }
    const double m0 = Min;
    const double M0 = Max;

    double vmin = Min;
    // A Min at or near zero is replaced by Max divided by 10^6, six decades lower.
    if (vmin <= 1e-20)
        vmin = std::pow(10.0, std::log10(Max) - 6.0);
    const double l = std::log10(Max - vmin);
    double e = std::floor(l);
    // e sets the rounding step one order below the span, or two when |l| − |e| is below 0.01.
    // Example: span 990 gives l = 2.996, e = 1; span 1010 gives l = 3.004, e = 1 too.
    e -= std::fabs(l) - std::fabs(e) < 0.01 ? 2.0 : 1.0;
    const double pasE = std::pow(10.0, e);
    // lo and hi are rounded outward to multiples of pasE. A lo that rounds to 0 falls back to vmin
    // because a logarithmic axis needs a positive bound.
    double lo = pasE * std::floor(vmin / pasE);
    const double hi = pasE * std::ceil(Max / pasE);
    if (lo <= 0.0)
        lo = vmin;

    // Decades start at the power of ten at or below Max and go down while they stay at or above
    // lo, so the list is descending.
    for (double d = std::pow(10.0, std::floor(std::log10(Max))); d >= lo; d /= 10.0)
        if (!ajoute(majeures, d))
            break;

    // Minors are built from the decades alone, before hi is added as a major.
    mineuresEntreDecades(majeures, lo, hi, mineures);

    if (majeures.empty()) {
        // No decade inside the range: its two ends are the marks, highest
        // first like every other list here, so the axis is not inverted.
        majeures = {hi, lo};
    } else if (hi / majeures.front() > 1.25) {
        // Room is made at the back so that hi can still go in front of a full list.
        if (int(majeures.size()) >= kMaxGraduationsLog)
            majeures.pop_back();
        majeures.insert(majeures.begin(), hi);
    } else {
        // Example: Max 1200 gives hi 1200 and top decade 1000; 1.2 is not above 1.25, so 1200
        // replaces 1000. Min 20, Max 5000 instead give 5000/1000 = 5, so 5000 is inserted in
        // front.
        majeures.front() = hi;
    }
    Min = lo;
    Max = hi;

    // At most one major mark beyond each end of the range asked for.
    int dessous = 0;
    int dessus = 0;
    for (double d : majeures) {
        dessous += d < m0;
        dessus += d > M0;
    }
    // Majors are descending, so the ones above M0 lead and the ones below m0 trail. All but the
    // nearest one on each side is erased.
    if (dessus > 1)
        majeures.erase(majeures.begin(), majeures.begin() + (dessus - 1));
    if (dessous - 1 > 0)
        majeures.erase(majeures.end() - std::min<std::ptrdiff_t>(dessous - 1, std::ssize(majeures)), majeures.end());
    nbMajeures = int(majeures.size());
    if (majeures.empty()) {
        nbMineures = int(mineures.size());
        return false;
    }
    // Example: Min 10, Max 1000 keep majors {1000, 100, 10}, so the range comes back unchanged.
    Min = majeures.back();
    Max = majeures.front();

    int auDessus = 0;
    for (double v : mineures)
        auDessus += v > Max;
    // The count of minors above Max is erased from the front and the count below Min from the
    // back, up to the list's size.
    mineures.erase(mineures.begin(), mineures.begin() + std::min<std::ptrdiff_t>(auDessus, std::ssize(mineures)));
    int auDessous = 0;
    for (double v : mineures)
        auDessous += v < Min;
    mineures.erase(mineures.end() - std::min<std::ptrdiff_t>(auDessous, std::ssize(mineures)), mineures.end());
    nbMineures = int(mineures.size());
    return true;
}
