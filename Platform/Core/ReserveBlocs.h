#pragma once
// Blocks of one size for objects made by the thousand together and freed
// together (the floors of a study). Taken one after the other from large
// areas instead of one allocation each: the memory of a whole study comes
// from the system in a few large pages rather than page after page, and
// nothing is touched before it is used. A freed block is reused first; the
// areas go back to the system once every block is free again.
#include <cstddef>
#include <mutex>
#include <vector>

namespace Platform {

class TReserveBlocs {
public:
    // Blocks of `taille` bytes aligned on `alignement` (a power of two).
    TReserveBlocs(std::size_t taille, std::size_t alignement);
    TReserveBlocs(const TReserveBlocs &) = delete;
    TReserveBlocs &operator=(const TReserveBlocs &) = delete;
    ~TReserveBlocs();

    // A block of the reserve's size; throws std::bad_alloc when the system
    // has no memory left.
    void *alloue();
    // Gives back a block of this reserve (nullptr does nothing).
    void libere(void *bloc) noexcept;

    // Blocks given and not yet freed.
    std::size_t enUsage() const;

private:
    void nouvelleZone();
    void libereZones() noexcept;

    mutable std::mutex m_verrou;
    std::size_t m_taille;
    std::size_t m_alignement;
    void *m_libres = nullptr;      // chain of freed blocks
    char *m_suivant = nullptr;     // next never-used block of the last area
    std::size_t m_restants = 0;    // never-used blocks left in the last area
    std::size_t m_enUsage = 0;
    std::vector<void *> m_zones;
};

} // namespace Platform
