#include "ColumnDesign/Engine/EssaisParDebit.h"

#include <algorithm>
#include <utility>

namespace {

// The memory of the values stays with the thread from one pass to the next
// (fresh memory would be paid again in page faults at every pass): a table
// takes it while it lives and gives it back.
std::vector<double> &Arene()
{
    thread_local std::vector<double> arene;
    return arene;
}

} // namespace

TEssaisParDebit::TEssaisParDebit(std::size_t fermes)
    : FLargeur(1 + 2 * fermes)
    , FCapacite(std::max<std::size_t>(kDoublesMax / FLargeur, 16))
    , FValeurs(std::move(Arene()))
    , FHorsTable(FLargeur)
{
    Dimensionne(256);
}

TEssaisParDebit::~TEssaisParDebit() { Arene() = std::move(FValeurs); }

std::size_t TEssaisParDebit::Place(uint64_t cle) const
{
    // The high bits of the product: they depend on every bit of the flow,
    // whose low bits are mostly zero.
    const std::size_t masque = FCles.size() - 1;
    std::size_t i = static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15ull) >> 40) & masque;
    while (FCles[i] != kLibre && FCles[i] != cle)
        i = (i + 1) & masque;
    return i;
}

void TEssaisParDebit::Dimensionne(std::size_t places)
{
    std::vector<uint64_t> cles(places, kLibre);
    std::vector<uint32_t> indices(places, 0);
    std::swap(cles, FCles);
    std::swap(indices, FIndices);
    for (std::size_t k = 0; k < cles.size(); ++k)
        if (cles[k] != kLibre) {
            const std::size_t i = Place(cles[k]);
            FCles[i] = cles[k];
            FIndices[i] = indices[k];
        }
}

void TEssaisParDebit::Agrandit(std::size_t besoin)
{
    FValeurs.resize(std::min(std::max({besoin, 2 * FValeurs.size(), 64 * FLargeur}), FCapacite * FLargeur));
}
