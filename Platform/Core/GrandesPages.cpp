#include "Platform/Core/GrandesPages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace Platform {

void conseilleGrandesPages(void *debut, std::size_t taille)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kGrandePage = 2 * 1024 * 1024;
    if (debut == nullptr || taille < 2 * kGrandePage)
        return;
    // The hint applies to whole pages inside the buffer.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t premier = (adresse + page - 1) & ~(page - 1);
    const std::uintptr_t fin = (adresse + taille) & ~(page - 1);
    if (fin > premier)
        madvise(reinterpret_cast<void *>(premier), fin - premier, MADV_HUGEPAGE);
#else
    (void)debut;
    (void)taille;
#endif
}

} // namespace Platform
