#pragma once
// Fixed-size table numbered from 1 to N, as the fan tables are. An index
// outside 1..N is refused: Ligne gives nullptr and at() throws
// std::out_of_range, so nothing is ever read or written past the table.
#include <array>
#include <cstddef>
#include <stdexcept>

template <class T, int N>
class TTableIndexee {
public:
    static constexpr int Premier = 1;
    static constexpr int Dernier = N;

    T *Ligne(int i) { return Valide(i) ? &FLignes[static_cast<std::size_t>(i - 1)] : nullptr; }
    const T *Ligne(int i) const { return Valide(i) ? &FLignes[static_cast<std::size_t>(i - 1)] : nullptr; }

    T &at(int i)
    {
        if (!Valide(i))
            throw std::out_of_range("index hors de la table");
        return FLignes[static_cast<std::size_t>(i - 1)];
    }
    const T &at(int i) const
    {
        if (!Valide(i))
            throw std::out_of_range("index hors de la table");
        return FLignes[static_cast<std::size_t>(i - 1)];
    }
    T &operator[](int i) { return at(i); }
    const T &operator[](int i) const { return at(i); }

    // Every row back to a default-constructed record.
    void Vide() { FLignes.fill(T{}); }

    static constexpr bool Valide(int i) { return i >= 1 && i <= N; }
    auto begin() { return FLignes.begin(); }
    auto end() { return FLignes.end(); }
    auto begin() const { return FLignes.begin(); }
    auto end() const { return FLignes.end(); }

private:
    std::array<T, static_cast<std::size_t>(N)> FLignes{};
};
