#pragma once
// Whether the duty points of a scenario chart lie on the fan's curves as the
// picture draws them: drawn at the report's size (289 x 200, report mode),
// each point not flagged as one the fan does not reach must touch the line of
// a titled curve (within the dot's radius and the line's half width).
#include "FanSelection/Engine/Graphe/GrapheVcl.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PointsSurCourbes {

struct TBilan {
    int points = 0;
    int signales = 0;        // drawn as points the fan does not reach
    QStringList ecartes;     // "Q = ..., P = ...: d px" of the others off every curve
};

// Distance in pixels from a drawn mark to the line of a series as drawn.
inline double Distance(const TGrapheVcl &g, const TGrapheSerie &serie, const TGrapheMark &m)
{
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < serie.points.size(); ++i) {
        const double ax = g.EchelleBas.UserToPIxel(serie.points[i - 1].X);
        const double ay = g.EchelleGauche.UserToPIxel(serie.points[i - 1].Y);
        const double bx = g.EchelleBas.UserToPIxel(serie.points[i].X);
        const double by = g.EchelleGauche.UserToPIxel(serie.points[i].Y);
        const double lx = bx - ax, ly = by - ay, l2 = lx * lx + ly * ly;
        const double t = l2 > 0.0 ? std::clamp(((m.px - ax) * lx + (m.py - ay) * ly) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(m.px - (ax + t * lx), m.py - (ay + t * ly)));
    }
    return d;
}

inline TBilan Verifie(TGrapheVcl &graphe)
{
    constexpr int largeur = 289, hauteur = 200;
    graphe.Draw(largeur, hauteur, 3);
    const double tolerance = 0.008 * largeur + 1.0;
    TBilan bilan;
    for (const auto &marque : graphe.Marks) {
        ++bilan.points;
        if (marque->horsCourbe) {
            ++bilan.signales;
            continue;
        }
        double ecart = std::numeric_limits<double>::infinity();
        for (const auto &serie : graphe.Series)
            if (!serie->Titre.isEmpty())
                ecart = std::min(ecart, Distance(graphe, *serie, *marque));
        if (ecart > tolerance)
            bilan.ecartes << QStringLiteral("Q = %1, P = %2: %3 px").arg(marque->X).arg(marque->Y).arg(ecart);
    }
    return bilan;
}

} // namespace PointsSurCourbes
