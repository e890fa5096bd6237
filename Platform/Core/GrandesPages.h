#pragma once
// Large buffers filled once (a file read whole, a document being parsed or
// written) spend most of their first use in the system giving them memory a
// page at a time. Asking for large pages on such a buffer, before it is
// touched, lets the system give it in far fewer steps. Only a hint: where
// large pages are not available nothing changes.
#include <cstddef>
#include <new>

namespace Platform {

// Hint for the pages of [debut, debut + taille) not yet touched. Buffers under
// a few megabytes are left alone. Only the large pages wholly inside the
// buffer can be given at once: the rest of it is given a page at a time.
void conseilleGrandesPages(void *debut, std::size_t taille);

// A buffer of a few megabytes or more aligned on large pages and hinted, so
// that all of it can be given in large pages; a smaller one from the general
// allocator. Freed by libereGrandBloc.
void *alloueGrandBloc(std::size_t taille);
void libereGrandBloc(void *bloc) noexcept;

// Allocator of standard containers for large arrays filled once.
template <class T>
struct AllocateurGrandesPages {
    using value_type = T;
    AllocateurGrandesPages() = default;
    template <class U>
    AllocateurGrandesPages(const AllocateurGrandesPages<U> &) noexcept {}
    T *allocate(std::size_t n)
    {
        void *p = alloueGrandBloc(n * sizeof(T));
        if (p == nullptr)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, std::size_t) noexcept { libereGrandBloc(p); }
    template <class U>
    bool operator==(const AllocateurGrandesPages<U> &) const noexcept { return true; }
};

} // namespace Platform
