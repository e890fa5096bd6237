#pragma once
// One value shared by copies of its holder until one of them changes it
// (copy on write): catalogue data that most copies of a fan carry unchanged,
// or that most fans do not have at all, costs a pointer in each copy instead
// of its whole size. Without a value of its own, a holder reads T's default.
//
// Reading (`*`, `->`) never copies, even through a non-const holder; a
// change goes through `modifie()`, which first gives the holder a value of
// its own when it shares one or has none.
#include <cstdint>
#include <memory>
#include <utility>

template <typename T>
class TValeurPartagee {
public:
    TValeurPartagee() = default;
    explicit TValeurPartagee(T valeur) : m_valeur(std::make_shared<T>(std::move(valeur))) {}

    const T &operator*() const { return lecture(); }
    const T *operator->() const { return &lecture(); }
    T &modifie()
    {
        if (!m_valeur)
            m_valeur = std::make_shared<T>();
        else if (m_valeur.use_count() > 1)
            m_valeur = std::make_shared<T>(*m_valeur);
        return *m_valeur;
    }
    // Back to no value of its own.
    void efface() { m_valeur.reset(); }
    void swap(TValeurPartagee &autre) noexcept { m_valeur.swap(autre.m_valeur); }
    // True when both holders read one same value of their own.
    bool partageAvec(const TValeurPartagee &autre) const { return m_valeur && m_valeur == autre.m_valeur; }
    // Asks the processor for the value and its reference count ahead of a
    // change of the count (a copy or the end of a copy of the holder). The
    // count is kept just before the value (one allocation made by
    // make_shared), hence the line before it too. A hint only.
    void prechargeEnCache() const
    {
        if (m_valeur) {
            const auto adresse = reinterpret_cast<std::uintptr_t>(m_valeur.get());
            __builtin_prefetch(reinterpret_cast<const void *>(adresse), 1);
            __builtin_prefetch(reinterpret_cast<const void *>(adresse - sizeof(void *) * 2), 1);
        }
    }

private:
    const T &lecture() const
    {
        static const T defaut{};
        return m_valeur ? *m_valeur : defaut;
    }
    std::shared_ptr<T> m_valeur;
};
