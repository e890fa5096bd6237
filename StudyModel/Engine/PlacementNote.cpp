#include "StudyModel/Engine/PlacementNote.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The room between two rectangles, across and down (0 when they touch or meet).
int Eloignement(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

bool Libre(const QRect &r, const TDemandePlacementNote &d)
{
    const QRect avecEcart = r.adjusted(-d.Ecart, -d.Ecart, d.Ecart, d.Ecart);
    if (avecEcart.intersects(d.Champ))
        return false;
    return std::none_of(d.Obstacles.begin(), d.Obstacles.end(),
                        [&avecEcart](const QRect &o) { return avecEcart.intersects(o); });
}

// The positions worth trying along one axis for a note of length `longueur`:
// against the field, against each obstacle, against the zone's edges. The
// nearest free place always lies against one of them.
std::vector<int> Positions(int debut, int fin, int longueur, int ecart, int champDebut, int champFin,
                           const std::vector<std::pair<int, int>> &obstacles)
{
    std::vector<int> p{champDebut, champFin - longueur + 1, champFin + ecart + 1, champDebut - ecart - longueur,
                       (champDebut + champFin) / 2 - longueur / 2, debut, fin - longueur + 1};
    for (const auto &[oDebut, oFin] : obstacles) {
        p.push_back(oFin + ecart + 1);
        p.push_back(oDebut - ecart - longueur);
    }
    p.erase(std::remove_if(p.begin(), p.end(), [&](int v) { return v < debut || v + longueur - 1 > fin; }), p.end());
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    return p;
}

} // namespace

std::optional<QRect> PlaceNote(const TDemandePlacementNote &d)
{
    const QRect &c = d.Champ;
    std::vector<std::pair<int, int>> enLargeur, enHauteur;
    for (const QRect &o : d.Obstacles) {
        enLargeur.emplace_back(o.left(), o.right());
        enHauteur.emplace_back(o.top(), o.bottom());
    }
    struct TCandidat {
        long long cout;
        QRect place;
    };
    std::vector<TCandidat> candidats;
    for (std::size_t i = 0; i < d.Tailles.size(); ++i) {
        const QSize t = d.Tailles[i];
        if (t.isEmpty())
            continue;
        const std::vector<int> xs = Positions(d.Zone.left(), d.Zone.right(), t.width(), d.Ecart, c.left(), c.right(), enLargeur);
        const std::vector<int> ys = Positions(d.Zone.top(), d.Zone.bottom(), t.height(), d.Ecart, c.top(), c.bottom(), enHauteur);
        for (int x : xs)
            for (int y : ys) {
                const QRect r(QPoint(x, y), t);
                // Near the field first; then the preferred size; then just
                // under the field, from its left edge.
                const long long decalage = std::abs(x - c.left()) + std::abs(y - (c.bottom() + d.Ecart + 1));
                candidats.push_back({16LL * Eloignement(r, c) + 24LL * static_cast<long long>(i) + decalage, r});
            }
    }
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const TCandidat &a, const TCandidat &b) { return a.cout < b.cout; });
    for (const TCandidat &candidat : candidats)
        if (Libre(candidat.place, d))
            return candidat.place;
    return std::nullopt;
}
