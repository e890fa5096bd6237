#include "StudyModel/Engine/Etude/MemoireXml.h"

#include "Platform/Core/GrandesPages.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <mutex>
#include <vector>

#include <sys/mman.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TMX_ADRESSES_VERIFIEES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TMX_ADRESSES_VERIFIEES 1
#endif

namespace {

#ifndef TMX_ADRESSES_VERIFIEES

// Reserved, not touched: pages are only given when first used.
constexpr std::size_t kTailleBloc = std::size_t{64} << 20;
constexpr std::size_t kAlignement = 16;

struct TBloc {
    char *debut;
    std::size_t taille;
    std::size_t utilise;
    std::size_t vivants;   // allocations not yet freed
};

// Never destroyed: a document may outlive every other static object.
struct TBlocs {
    std::mutex verrou;
    std::vector<TBloc> blocs;
    std::size_t courant = SIZE_MAX;   // the block being filled
};
TBlocs &Blocs()
{
    static auto *blocs = new TBlocs;
    return *blocs;
}

char *Reserve(std::size_t taille)
{
    void *p = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    Platform::conseilleGrandesPages(p, taille);
    return static_cast<char *>(p);
}

void *Alloue(std::size_t taille)
{
    taille = (taille + kAlignement - 1) & ~(kAlignement - 1);
    TBlocs &b = Blocs();
    const std::lock_guard<std::mutex> verrou(b.verrou);
    if (taille > kTailleBloc / 4) {
        // A large text: a block of its own, never filled by others.
        char *p = Reserve(taille);
        if (p == nullptr)
            return nullptr;
        b.blocs.push_back({p, taille, taille, 1});
        return p;
    }
    if (b.courant == SIZE_MAX || b.blocs[b.courant].utilise + taille > b.blocs[b.courant].taille) {
        char *p = Reserve(kTailleBloc);
        if (p == nullptr)
            return nullptr;
        b.blocs.push_back({p, kTailleBloc, 0, 0});
        b.courant = b.blocs.size() - 1;
    }
    TBloc &bloc = b.blocs[b.courant];
    char *p = bloc.debut + bloc.utilise;
    bloc.utilise += taille;
    ++bloc.vivants;
    return p;
}

void Libere(void *p)
{
    if (p == nullptr)
        return;
    TBlocs &b = Blocs();
    const std::lock_guard<std::mutex> verrou(b.verrou);
    const char *c = static_cast<const char *>(p);
    for (std::size_t i = 0; i < b.blocs.size(); ++i) {
        TBloc &bloc = b.blocs[i];
        if (c < bloc.debut || c >= bloc.debut + bloc.taille)
            continue;
        if (--bloc.vivants == 0) {
            munmap(bloc.debut, bloc.taille);
            b.blocs.erase(b.blocs.begin() + static_cast<std::ptrdiff_t>(i));
            if (b.courant == i)
                b.courant = SIZE_MAX;
            else if (b.courant != SIZE_MAX && b.courant > i)
                --b.courant;
        }
        return;
    }
    // Taken before the installation, from the general allocator.
    std::free(p);
}

#endif

} // namespace

void InstalleMemoireXml()
{
#ifndef TMX_ADRESSES_VERIFIEES
    static std::once_flag fait;
    std::call_once(fait, [] { pugi::set_memory_management_functions(&Alloue, &Libere); });
#endif
}
