/*
 * Gives large buffers memory aligned on 2 MB large pages and asks the kernel to back them with
 * large pages before they are touched; smaller buffers use the general allocator.
 */
#include "Platform/Core/GrandesPages.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace Platform {

namespace {
constexpr std::size_t kGrandePage = 2 * 1024 * 1024;
}

void conseilleGrandesPages(void *debut, std::size_t taille)
{
#ifdef MADV_HUGEPAGE
    // Buffers under 4 MB (two large pages) are left alone.
    if (debut == nullptr || taille < 2 * kGrandePage)
        return;
    // The hint applies to whole pages inside the buffer.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    // Rounds the start up and the end down to the system page. With pages of 4096, adresse 5000
    // and taille 4194304, premier is 8192 and fin is 4198400.
    const std::uintptr_t premier = (adresse + page - 1) & ~(page - 1);
    const std::uintptr_t fin = (adresse + taille) & ~(page - 1);
    if (fin > premier)
        madvise(reinterpret_cast<void *>(premier), fin - premier, MADV_HUGEPAGE);
#else
    (void)debut;
    (void)taille;
#endif
}

void *alloueGrandBloc(std::size_t taille)
{
    if (taille < 2 * kGrandePage)
        return std::malloc(taille == 0 ? 1 : taille);
    // Rounds up to whole 2 MB pages, so the block ends on a large page as well.
    const std::size_t arrondie = (taille + kGrandePage - 1) & ~(kGrandePage - 1);
    void *bloc = std::aligned_alloc(kGrandePage, arrondie);
    conseilleGrandesPages(bloc, arrondie);
    return bloc;
}

void libereGrandBloc(void *bloc) noexcept { std::free(bloc); }

} // namespace Platform
