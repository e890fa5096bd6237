/*
 * Turns caller points into chart marks and computes the data range of the series, either all of
 * them or those of one scale. It can widen that range with the marks, and it inserts linearly
 * interpolated points into coordinate arrays. The range queries overwrite their outputs.
 * UpdateMinMaxWithMarks only widens, so its outputs must already hold a range, as set by one of
 * the Get…MinMax calls.
 */
#include "FanSelection/Engine/Graphe/GrapheData.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Widens the running range with a series's own extremes. A series starts from
// fixed extremes (minima 100 000, maximum X 0, maximum Y -1000), which a point
// replaces only when strictly beyond them.
void EtendAvecSerie(const TGrapheSerie &serie, double &Xmin, double &Xmax, double &Ymin, double &Ymax)
{
    // A series with no points still counts: its 100 000 minima lower a range started at 1 000 000
    // to 100 000, and its maximum X of 0 raises a -1000 start to 0.
    double sXmin = 100000.0, sXmax = 0.0, sYmin = 100000.0, sYmax = -1000.0;
    for (const TGrapheSeriePoint &p : serie.points) {
        if (p.X < sXmin)
            sXmin = p.X;
        if (p.X > sXmax)
            sXmax = p.X;
        if (p.Y < sYmin)
            sYmin = p.Y;
        if (p.Y > sYmax)
            sYmax = p.Y;
    }
    if (sXmin < Xmin)
        Xmin = sXmin;
    if (sXmax > Xmax)
        Xmax = sXmax;
    if (sYmin < Ymin)
        Ymin = sYmin;
    if (sYmax > Ymax)
        Ymax = sYmax;
}

void MinMaxSeries(const std::vector<std::unique_ptr<TGrapheSerie>> &series,
                  const std::function<bool(const TGrapheSerie &)> &retenue, double &Xmin, double &Xmax, double &Ymin,
                  double &Ymax)
{
    // With no retained series the outputs stay at these starting values, so each minimum exceeds
    // its maximum.
    Xmin = Ymin = 1000000.0;
    Xmax = Ymax = -1000.0;
    for (const auto &serie : series)
        if (retenue(*serie))
            EtendAvecSerie(*serie, Xmin, Xmax, Ymin, Ymax);
}

} // namespace

// Each mark sits behind a unique_ptr, so the returned reference stays valid when Marks grows
// later.
TGrapheMark &TGrapheData::AddPersonalMark(double pX, double pY)
{
    auto mark = std::make_unique<TGrapheMark>();
    mark->X = pX;
    mark->Y = pY;
    mark->position = TGrapheMark::kSansEtiquette;
    Marks.push_back(std::move(mark));
    return *Marks.back();
}

namespace {

// A point the fan does not reach: a ring instead of a dot; points past the
// curve are close together, so each warning is written once, beside the
// first of its points.
void SignaleHorsCourbe(TGrapheMark &mark, const QString &texte, QStringList &ecrits)
{
    mark.horsCourbe = true;
    if (ecrits.contains(texte))
        return;
    ecrits << texte;
    // Only the first point with a given text gets a label, shown above it. Later points with the
    // same text keep the ring but stay unlabelled.
    mark.liste = {texte};
    mark.position = TGrapheMark::kEtiquetteDessus;
}

} // namespace

void TGrapheData::AddPersonnalMarksPression(const std::vector<TGraphePersonalMark> &pPersonalMarks)
{
    // The written texts are tracked per call only, so a text written in an earlier call is written
    // again.
    QStringList ecrits;
    for (const TGraphePersonalMark &m : pPersonalMarks) {
        TGrapheMark &mark = AddPersonalMark(m.Q, m.Pression);
        if (!m.Avertissement.isEmpty())
            SignaleHorsCourbe(mark, m.Avertissement, ecrits);
    }
}

void TGrapheData::AddPersonnalMarksConso(const std::vector<TGraphePersonalMark> &pPersonalMarks)
{
    // Power points get no ring and no warning: each is a plain unlabelled dot at (Q, Conso).
    for (const TGraphePersonalMark &m : pPersonalMarks)
        AddPersonalMark(m.Q, m.Conso);
}

void TGrapheData::GetSeriesMinMax(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const
{
    MinMaxSeries(Series, [](const TGrapheSerie &) { return true; }, Xmin, Xmax, Ymin, Ymax);
}

void TGrapheData::GetSeriesGaucheMinMax(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const
{
    // Echelle 1 is counted here and 2 in the right-scale query. Series left at 0, or at any other
    // value, are counted only by GetSeriesMinMax.
    MinMaxSeries(Series, [](const TGrapheSerie &s) { return s.Echelle == 1; }, Xmin, Xmax, Ymin, Ymax);
}

void TGrapheData::GetSeriesDroiteMinMax(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const
{
    MinMaxSeries(Series, [](const TGrapheSerie &s) { return s.Echelle == 2; }, Xmin, Xmax, Ymin, Ymax);
}

void TGrapheData::UpdateMinMaxWithMarks(double &Xmin, double &Xmax, double &Ymin, double &Ymax) const
{
    // Marks widen the range whether or not they are visible.
    for (const auto &mark : Marks) {
        if (mark->X < Xmin)
            Xmin = mark->X;
        if (mark->X > Xmax)
            Xmax = mark->X;
        if (mark->Y < Ymin)
            Ymin = mark->Y;
        if (mark->Y > Ymax)
            Ymax = mark->Y;
    }
}

bool TGrapheData::Interpoler(std::vector<double> &tabX, std::vector<double> &TabY, int &nbpoint, int nbintermediaire)
{
    // A negative count, or arrays shorter than nbpoint, fail before anything is changed.
    if (nbpoint < 0 || std::size_t(nbpoint) > tabX.size() || std::size_t(nbpoint) > TabY.size())
        return false;
    // Fewer than two points, or no intermediates, succeed with the arrays untouched, including any
    // values past nbpoint.
    if (nbpoint < 2 || nbintermediaire <= 0)
        return true;
    // Example: 4 points with 2 intermediates give 3 segments of 3 points, plus the last point, for
    // 10. The product is taken in long long so that large inputs cannot overflow before the check
    // against 500.
    const long long total = (long long)(nbpoint - 1) * (nbintermediaire + 1) + 1;
    if (total > kPointsInterpolesMax)
        return false;

    std::vector<double> x, y;
    x.reserve(std::size_t(total));
    y.reserve(std::size_t(total));
    for (int i = 0; i + 1 < nbpoint; ++i) {
        const double x0 = tabX[std::size_t(i)], y0 = TabY[std::size_t(i)];
        // Each segment is cut into nbintermediaire + 1 equal steps. Step k = 0 is the segment's
        // own start, so only the final endpoint has to be added after the loop.
        const double dx = (tabX[std::size_t(i) + 1] - x0) / (nbintermediaire + 1);
        const double dy = (TabY[std::size_t(i) + 1] - y0) / (nbintermediaire + 1);
        for (int k = 0; k <= nbintermediaire; ++k) {
            x.push_back(x0 + k * dx);
            y.push_back(y0 + k * dy);
        }
    }
    x.push_back(tabX[std::size_t(nbpoint) - 1]);
    y.push_back(TabY[std::size_t(nbpoint) - 1]);
    // The new arrays replace the old ones, so values past nbpoint in the originals are dropped.
    tabX = std::move(x);
    TabY = std::move(y);
    nbpoint = int(total);
    return true;
}
