#pragma once
// The order that the exchange sort gives, computed in O(n log n).
//
// The exchange sort of the fan lists visits each place i and each later
// place j and exchanges the two items when the key at j is strictly smaller.
// Place i thus ends with the first item of the smallest key among places
// i..n-1, and the items it met on the way move on: each item that was the
// smallest so far takes the place of the next smaller one. Keys come out in
// increasing order; equal keys come out in an order of their own, which is
// part of what the user sees (the first fan offered) and is kept exactly.
//
// Equal keys. Take the items of one key v, and call "smaller" the items of a
// key below v. While smaller items remain, each turn of place i removes the
// first place still held by a smaller item (whatever their order among
// themselves): the turns meet the places of the smaller items of the
// original list one by one, in increasing order. At each such place s, the
// first item of key v moves to s when it stands before s (it was the
// smallest so far on the way), and stays otherwise. Sweeping the original
// places in increasing order with the queue of the v items already passed
// (in place order): an item of key v joins the back of the queue, and a
// smaller item's place moves the front of the queue (when it is not empty)
// to its back. When no smaller item remains the v items keep their order.
// So the order of key v is a queue of pushes and rotations, whose rotation
// counts are the numbers of smaller items between consecutive v items: a
// Fenwick tree of the places of the smaller keys gives them, and the queue
// is rebuilt from its insertion points in O(r log r) for r items.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <type_traits>
#include <vector>

namespace OrdreTriEchanges {

// Counts of marked places, with the k-th unmarked search used below.
class Fenwick {
public:
    explicit Fenwick(std::size_t n) : m_arbre(n + 1, 0) {}
    void ajoute(std::size_t place, int valeur)
    {
        for (std::size_t i = place + 1; i < m_arbre.size(); i += i & (~i + 1))
            m_arbre[i] += valeur;
    }
    // Marked places below `fin`.
    int avant(std::size_t fin) const
    {
        int s = 0;
        for (std::size_t i = fin; i > 0; i -= i & (~i + 1))
            s += m_arbre[i];
        return s;
    }
    int entre(std::size_t debut, std::size_t fin) const { return debut >= fin ? 0 : avant(fin) - avant(debut); }
    // The place holding the k-th (from 0) value 1, all values being 0 or 1.
    std::size_t kieme(int k) const
    {
        std::size_t place = 0;
        std::size_t pas = 1;
        while (pas * 2 < m_arbre.size())
            pas *= 2;
        for (; pas > 0; pas /= 2)
            if (place + pas < m_arbre.size() && m_arbre[place + pas] <= k) {
                place += pas;
                k -= m_arbre[place];
            }
        return place;
    }

private:
    std::vector<int> m_arbre;
};

// The queue of one key: its items in place order and, after item j, the
// number of rotations (front to back) that the smaller items between item j
// and item j + 1 (or the end) make. Gives the items in their final order.
template <typename Element>
std::vector<Element> FileApresRotations(const std::vector<Element> &elements, const std::vector<std::size_t> &rotations)
{
    const std::size_t r = elements.size();
    // The queue as a circle read from a fixed start, with the place of its
    // front: a push goes just before the front, a rotation moves the front.
    std::vector<std::size_t> insertion(r, 0);
    std::size_t tete = 0;
    for (std::size_t j = 0; j < r; ++j) {
        const std::size_t taille = j; // before the push
        if (taille == 0) {
            insertion[j] = 0;
        } else if (tete == 0) {
            insertion[j] = taille; // just before the front: at the end of the circle
        } else {
            insertion[j] = tete;
            ++tete;
        }
        tete = (tete + rotations[j]) % (taille + 1);
    }
    // Insertion points to final places: the last insertion takes its point
    // among all places; each earlier one its point among the places left.
    Fenwick libres(r);
    for (std::size_t i = 0; i < r; ++i)
        libres.ajoute(i, 1);
    std::vector<Element> cercle(r);
    for (std::size_t j = r; j-- > 0;) {
        const std::size_t place = libres.kieme(static_cast<int>(insertion[j]));
        cercle[place] = elements[j];
        libres.ajoute(place, -1);
    }
    std::rotate(cercle.begin(), cercle.begin() + static_cast<std::ptrdiff_t>(tete), cercle.end());
    return cercle;
}

// The exchange sort itself, for keys without a total order (a NaN compares
// false with everything).
template <typename Cle>
std::vector<std::size_t> ParEchanges(const std::vector<Cle> &cles)
{
    std::vector<std::size_t> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    for (std::size_t i = 0; i < ordre.size(); ++i)
        for (std::size_t j = i + 1; j < ordre.size(); ++j)
            if (cles[ordre[j]] < cles[ordre[i]])
                std::swap(ordre[i], ordre[j]);
    return ordre;
}

// The original places of the items in the order the exchange sort leaves
// them: item k of the sorted list is item ordre[k] of the original one.
template <typename Cle>
std::vector<std::size_t> Ordre(const std::vector<Cle> &cles)
{
    const std::size_t n = cles.size();
    if constexpr (std::is_floating_point_v<Cle>) {
        if (std::any_of(cles.begin(), cles.end(), [](Cle c) { return std::isnan(c); }))
            return ParEchanges(cles);
    }
    std::vector<std::size_t> parCle(n);
    std::iota(parCle.begin(), parCle.end(), std::size_t{0});
    std::stable_sort(parCle.begin(), parCle.end(), [&](std::size_t a, std::size_t b) { return cles[a] < cles[b]; });

    std::vector<std::size_t> ordre;
    ordre.reserve(n);
    Fenwick plusPetites(n);
    std::vector<std::size_t> groupe, rotations;
    for (std::size_t debut = 0; debut < n;) {
        std::size_t fin = debut + 1;
        while (fin < n && !(cles[parCle[debut]] < cles[parCle[fin]]))
            ++fin;
        groupe.assign(parCle.begin() + static_cast<std::ptrdiff_t>(debut),
                      parCle.begin() + static_cast<std::ptrdiff_t>(fin));
        if (groupe.size() == 1) {
            ordre.push_back(groupe[0]);
        } else {
            rotations.resize(groupe.size());
            for (std::size_t j = 0; j < groupe.size(); ++j) {
                const std::size_t suivante = j + 1 < groupe.size() ? groupe[j + 1] : n;
                rotations[j] = static_cast<std::size_t>(plusPetites.entre(groupe[j] + 1, suivante));
            }
            const std::vector<std::size_t> file = FileApresRotations(groupe, rotations);
            ordre.insert(ordre.end(), file.begin(), file.end());
        }
        for (std::size_t place : groupe)
            plusPetites.ajoute(place, 1);
        debut = fin;
    }
    return ordre;
}

} // namespace OrdreTriEchanges
