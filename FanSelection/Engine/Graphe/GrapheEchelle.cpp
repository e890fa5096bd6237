#include "FanSelection/Engine/Graphe/GrapheEchelle.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/AxeLogarithmique.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// Round steps of a scale: the large table for maxima above 10, the small one
// for the others.
constexpr std::array<double, 15> kPasGrandeEchelle{0, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 1500, 2000, 3000, 5000, 10000};
constexpr std::array<double, 14> kPasPetiteEchelle{0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 30, 50, 100};

// Room kept for the marks of a logarithmic scale.
constexpr int kGraduationsLogMax = 99;

// Snaps the step to the nearer value of each pair of the table that brackets
// it, pair after pair (a tie goes to the larger value). A step outside the
// table is kept.
double AjustePasSurTable(double pas, std::span<const double> table)
{
    for (std::size_t k = 0; k + 1 < table.size(); ++k) {
        const double bas = table[k];
        const double haut = table[k + 1];
        if (bas <= pas && pas <= haut)
            pas = (pas - bas < haut - pas) ? bas : haut;
    }
    return pas;
}

} // namespace

void TGrapheEchelle::SetMinMax(double SeriesMin, double SeriesMax, bool pForceAbscisseMinAZero)
{
    const bool grandeEchelle = SeriesMax > 10.0;
    const std::span<const double> table = grandeEchelle ? std::span<const double>(kPasGrandeEchelle)
                                                        : std::span<const double>(kPasPetiteEchelle);
    const double diviseur = grandeEchelle ? 10.0 : 1.5;
    const double reserve = grandeEchelle ? 0.5 : 0.3;
    GraduationsLog.clear();

    if (TypeGraduation == kLogarithmique) {
        Min = SeriesMin / 10.0;
        Max = SeriesMax;
        std::vector<double> majeures, mineures;
        int nbMajeures = 0, nbMineures = 0;
        CalculeGraduationsLog(Min, Max, majeures, nbMajeures, mineures, nbMineures);
        GraduationsLog = majeures;
        GraduationsLog.insert(GraduationsLog.end(), mineures.begin(), mineures.end());
        std::sort(GraduationsLog.begin(), GraduationsLog.end());
        if (int(GraduationsLog.size()) > kGraduationsLogMax)
            GraduationsLog.resize(kGraduationsLogMax);
        NombreGraduation = int(GraduationsLog.size());
        return;
    }

    Min = pForceAbscisseMinAZero ? 0.0 : SeriesMin;
    Max = SeriesMax;
    NombreGraduation = 10;

    const double maximum = std::isfinite(SeriesMax) ? SeriesMax : 0.0;
    double pas = AjustePasSurTable(std::trunc(maximum / diviseur), table);
    // A maximum below 1.5, zero or negative gives no whole step of its own:
    // the scale then counts in units, so that it always ends above 0.
    if (!(pas >= 1.0))
        pas = 1.0;

    double haut = 0.0;
    int pasComptes = 0;
    while (haut < maximum) {
        haut += pas;
        ++pasComptes;
    }
    // Headroom above the data; and at least one step, so that Max > 0.
    if (haut - maximum <= reserve * pas || pasComptes == 0) {
        haut += pas;
        ++pasComptes;
    }
    Max = haut;
    NombreGraduation = pasComptes + 1;
}

std::vector<double> TGrapheEchelle::ValeursGraduations() const
{
    if (TypeGraduation == kLogarithmique)
        return GraduationsLog;
    std::vector<double> valeurs;
    if (NombreGraduation <= 0)
        return valeurs;
    valeurs.reserve(std::size_t(NombreGraduation));
    const double pas = NombreGraduation > 1 ? (Max - Min) / (NombreGraduation - 1) : 0.0;
    double v = Min;
    for (int i = 0; i < NombreGraduation; ++i) {
        valeurs.push_back(v);
        v += pas;
    }
    return valeurs;
}

double TGrapheEchelle::GetMaxWidthGraduation(const QFontMetricsF &metriques) const
{
    double largeur = 0.0;
    for (double v : ValeursGraduations())
        largeur = std::max(largeur, metriques.horizontalAdvance(FormateNombre(0, v)));
    return largeur;
}

double TGrapheEchelle::GetMaxHeightGraduation(const QFontMetricsF &metriques)
{
    return metriques.height();
}

double TGrapheEchelle::PixelSurZone(double v, double pixelMin, double pixelMax) const
{
    if (TypeGraduation == kLogarithmique) {
        double pixel = 0.0;
        const bool inverse = pixelMax < pixelMin;
        return ValeurVersPixelLog(inverse, pixel, std::min(pixelMin, pixelMax), std::max(pixelMin, pixelMax), Min, Max,
                                  v)
                   ? pixel
                   : 0.0;
    }
    if (Max == Min)
        return pixelMin;
    return pixelMin + (pixelMax - pixelMin) * (v - Min) / (Max - Min);
}

double TGrapheEchelle::PixelHorizontal(double v) const { return PixelSurZone(v, bound.Left, bound.Right); }

double TGrapheEchelle::PixelVertical(double v) const { return PixelSurZone(v, bound.Bottom, bound.Top); }
