#pragma once
// A list with the value semantics of std::vector whose copies share one
// storage until one of them is changed, which then gets a storage of its own
// (copy on write). Catalogue data that every copy of a fan carries unchanged
// (curves, envelopes, sound spectra) is held this way, so that copying a fan
// into a search's results, or resetting its working curves from the loaded
// ones, costs a reference count instead of a deep copy.
//
// Reading through a const list never copies. Any access through a non-const
// list (indexing, iterating, front/back) gives a storage of its own first:
// code that only reads should read through a const reference. A reference or
// iterator taken from one list stays tied to the storage it came from: do not
// keep one across a copy of the list and write through it afterwards.
#include "FanSelection/Engine/Ventilateurs/ValeurPartagee.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class TListePartagee {
public:
    using value_type = T;
    using Vecteur = std::vector<T>;
    using size_type = std::size_t;
    using iterator = typename Vecteur::iterator;
    using const_iterator = typename Vecteur::const_iterator;

    TListePartagee() = default;
    TListePartagee(std::initializer_list<T> elements) : m_elements(Vecteur(elements)) {}
    TListePartagee(Vecteur elements) : m_elements(std::move(elements)) {}

    size_type size() const { return m_elements->size(); }
    bool empty() const { return size() == 0; }
    const T &operator[](size_type i) const { return (*m_elements)[i]; }
    const T &at(size_type i) const { return m_elements->at(i); }
    const T &front() const { return m_elements->front(); }
    const T &back() const { return m_elements->back(); }
    const_iterator begin() const { return m_elements->begin(); }
    const_iterator end() const { return m_elements->end(); }
    operator const Vecteur &() const { return *m_elements; }

    T &operator[](size_type i) { return ecriture()[i]; }
    T &at(size_type i) { return ecriture().at(i); }
    T &front() { return ecriture().front(); }
    T &back() { return ecriture().back(); }
    iterator begin() { return ecriture().begin(); }
    iterator end() { return ecriture().end(); }
    void push_back(const T &element) { ecriture().push_back(element); }
    void push_back(T &&element) { ecriture().push_back(std::move(element)); }
    template <typename... Args>
    T &emplace_back(Args &&...args)
    {
        return ecriture().emplace_back(std::forward<Args>(args)...);
    }
    void reserve(size_type n) { ecriture().reserve(n); }
    void resize(size_type n) { ecriture().resize(n); }
    void clear() { m_elements.efface(); }
    void swap(TListePartagee &autre) noexcept { m_elements.swap(autre.m_elements); }

    void prechargeEnCache() const { m_elements.prechargeEnCache(); }
    // True when both lists use the same storage.
    bool partageAvec(const TListePartagee &autre) const { return m_elements.partageAvec(autre.m_elements); }
    // Gives this list a storage of its own now (a copy made by T's copy
    // constructor), as any change would.
    void detache() { ecriture(); }

private:
    Vecteur &ecriture() { return m_elements.modifie(); }
    TValeurPartagee<Vecteur> m_elements;
};
