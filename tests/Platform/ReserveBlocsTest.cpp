// Blocks of one size taken from large areas: aligned, never overlapping,
// reused once freed, across the small first area and the large ones.
#include <gtest/gtest.h>

#include "Platform/Core/ReserveBlocs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Platform::TReserveBlocs;

// Enough blocks of a floor's size to fill the first area and two large ones:
// each is aligned, filled with its own byte and still holds it once all are
// given (no two blocks overlap).
TEST(ReserveBlocs, BlocsAlignesDistinctsSurPlusieursZones)
{
    const struct {
        std::size_t taille;
        std::size_t alignement;
    } cas[] = {{2696, 8}, {1, 1}, {24, 16}, {5000, 64}};
    for (const auto &c : cas) {
        TReserveBlocs reserve(c.taille, c.alignement);
        const std::size_t nombre = 2 * (4 * 1024 * 1024 / std::max<std::size_t>(c.taille, 8)) + 40;
        std::vector<unsigned char *> blocs;
        for (std::size_t i = 0; i < nombre; ++i) {
            auto *b = static_cast<unsigned char *>(reserve.alloue());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % c.alignement, 0u) << c.taille;
            std::memset(b, static_cast<int>(i % 251), c.taille);
            blocs.push_back(b);
        }
        EXPECT_EQ(reserve.enUsage(), nombre);
        for (std::size_t i = 0; i < nombre; ++i)
            ASSERT_TRUE(std::all_of(blocs[i], blocs[i] + c.taille, [&](unsigned char o) { return o == i % 251; }))
                << c.taille << " bloc " << i;
        for (unsigned char *b : blocs)
            reserve.libere(b);
        EXPECT_EQ(reserve.enUsage(), 0u);
    }
}

// A freed block is given again before any new one; once every block is free
// the reserve starts afresh and still gives usable blocks.
TEST(ReserveBlocs, ReutiliseLesBlocsLiberes)
{
    TReserveBlocs reserve(100, 8);
    void *a = reserve.alloue();
    void *b = reserve.alloue();
    void *c = reserve.alloue();
    reserve.libere(b);
    EXPECT_EQ(reserve.alloue(), b);
    reserve.libere(nullptr);
    EXPECT_EQ(reserve.enUsage(), 3u);
    for (void *p : {a, b, c})
        reserve.libere(p);
    EXPECT_EQ(reserve.enUsage(), 0u);
    void *d = reserve.alloue();
    ASSERT_NE(d, nullptr);
    std::memset(d, 0x5a, 100);
    reserve.libere(d);
}

} // namespace
