#include "StudyModel/Engine/PlacementNote.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The room between two rectangles, across and down (0 when they touch or meet).
int Eloignement(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

bool Couvre(const QRect &r, const std::vector<QRect> &zones)
{
    return std::any_of(zones.begin(), zones.end(), [&r](const QRect &z) { return r.intersects(z); });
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
    for (const std::vector<QRect> *zones : {&d.Obstacles, &d.Images})
        for (const QRect &o : *zones) {
            enLargeur.emplace_back(o.left(), o.right());
            enHauteur.emplace_back(o.top(), o.bottom());
        }
    struct TCandidat {
        long long cout;
        int eloignement;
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
                const int eloignement = Eloignement(r, c);
                const long long decalage = std::abs(x - c.left()) + std::abs(y - (c.bottom() + d.Ecart + 1));
                candidats.push_back({16LL * eloignement + 24LL * static_cast<long long>(i) + decalage, eloignement, r});
            }
    }
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const TCandidat &a, const TCandidat &b) { return a.cout < b.cout; });
    // The first place, nearest first, that covers neither the field nor an
    // obstacle (nor a picture, unless `images` allows), with the gap kept.
    const auto premiere = [&](bool images, int eloignementMax) -> std::optional<QRect> {
        for (const TCandidat &candidat : candidats) {
            if (candidat.eloignement > eloignementMax)
                continue;
            const QRect avecEcart = candidat.place.adjusted(-d.Ecart, -d.Ecart, d.Ecart, d.Ecart);
            if (!avecEcart.intersects(c) && !Couvre(avecEcart, d.Obstacles) && (images || !Couvre(avecEcart, d.Images)))
                return candidat.place;
        }
        return std::nullopt;
    };
    if (const std::optional<QRect> place = premiere(false, d.Proche))
        return place;
    if (const std::optional<QRect> place = premiere(true, d.Proche))
        return place;
    return premiere(false, std::numeric_limits<int>::max());
}
