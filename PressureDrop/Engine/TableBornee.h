#pragma once
// A fixed table of N rows numbered from 1, allocated once. Access outside
// 1..N is refused (nullptr, or False for a write), never out of bounds.
#include <memory>

template <typename T, int N>
class TTableBornee {
    static_assert(N > 0, "a table holds at least one row");

public:
    static constexpr int NombreLignes = N;

    TTableBornee() : m_lignes(std::make_unique<T[]>(N)) {}

    T *Ligne(int i) { return (i < 1 || i > N) ? nullptr : &m_lignes[static_cast<std::size_t>(i - 1)]; }
    const T *Ligne(int i) const { return (i < 1 || i > N) ? nullptr : &m_lignes[static_cast<std::size_t>(i - 1)]; }
    [[nodiscard]] bool Ecrit(int i, const T &ligne)
    {
        T *cible = Ligne(i);
        if (!cible)
            return false;
        *cible = ligne;
        return true;
    }
    // Every row back to its blank value.
    void VideLignes()
    {
        for (int i = 0; i < N; ++i)
            m_lignes[static_cast<std::size_t>(i)] = T{};
    }

private:
    std::unique_ptr<T[]> m_lignes;
};
