#include "Platform/Core/ReserveBlocs.h"

#include "Platform/Core/GrandesPages.h"

#include <cstdint>
#include <new>

namespace Platform {

namespace {
// The first area is small (a study of a few conduits never asks for more);
// the next ones are large enough for the system to give them in large pages.
constexpr std::size_t kPremiereZone = 32;
constexpr std::size_t kGrandeZone = 4 * 1024 * 1024;
} // namespace

TReserveBlocs::TReserveBlocs(std::size_t taille, std::size_t alignement)
    : m_taille(taille < sizeof(void *) ? sizeof(void *) : taille)
    , m_alignement(alignement < alignof(void *) ? alignof(void *) : alignement)
{
    // Each block starts on the alignment and can hold the chain's link.
    m_taille = (m_taille + m_alignement - 1) & ~(m_alignement - 1);
}

TReserveBlocs::~TReserveBlocs() { libereZones(); }

void TReserveBlocs::nouvelleZone()
{
    // An area holds whole blocks after its start is moved to the alignment.
    std::size_t octets = m_zones.empty() ? kPremiereZone * m_taille + m_alignement : kGrandeZone;
    if (octets < m_taille + m_alignement)
        octets = m_taille + m_alignement;
    const std::size_t blocs = (octets - m_alignement) / m_taille;
    void *zone = alloueGrandBloc(octets);
    if (zone == nullptr)
        throw std::bad_alloc();
    m_zones.push_back(zone);
    auto adresse = reinterpret_cast<std::uintptr_t>(zone);
    adresse = (adresse + m_alignement - 1) & ~static_cast<std::uintptr_t>(m_alignement - 1);
    m_suivant = reinterpret_cast<char *>(adresse);
    m_restants = blocs;
}

void *TReserveBlocs::alloue()
{
    const std::lock_guard<std::mutex> verrou(m_verrou);
    void *bloc = nullptr;
    if (m_libres != nullptr) {
        bloc = m_libres;
        m_libres = *static_cast<void **>(bloc);
    } else {
        if (m_restants == 0)
            nouvelleZone();
        bloc = m_suivant;
        m_suivant += m_taille;
        --m_restants;
    }
    ++m_enUsage;
    return bloc;
}

void TReserveBlocs::libere(void *bloc) noexcept
{
    if (bloc == nullptr)
        return;
    const std::lock_guard<std::mutex> verrou(m_verrou);
    *static_cast<void **>(bloc) = m_libres;
    m_libres = bloc;
    if (--m_enUsage == 0)
        libereZones();
}

void TReserveBlocs::libereZones() noexcept
{
    for (void *zone : m_zones)
        libereGrandBloc(zone);
    m_zones.clear();
    m_libres = nullptr;
    m_suivant = nullptr;
    m_restants = 0;
}

std::size_t TReserveBlocs::enUsage() const
{
    const std::lock_guard<std::mutex> verrou(m_verrou);
    return m_enUsage;
}

} // namespace Platform
