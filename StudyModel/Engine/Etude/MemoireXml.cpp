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

// The thread is parsing a large document.
thread_local bool tGrandDocument = false;

#ifndef TMX_ADRESSES_VERIFIEES

// Reserved, not touched: pages are only given when first used. A large
// document's blocks are hinted for large pages and go back to the system once
// empty; the small documents' block is kept for the next one, already touched.
constexpr std::size_t kTailleBlocGrand = std::size_t{64} << 20;
constexpr std::size_t kTailleBlocPetit = std::size_t{4} << 20;
constexpr std::size_t kAlignement = 16;

struct TBloc {
    char *debut;
    std::size_t taille;
    std::size_t utilise;
    std::size_t vivants;   // allocations not yet freed
    bool grand;
};

// Never destroyed: a document may outlive every other static object.
struct TBlocs {
    std::mutex verrou;
    std::vector<TBloc> blocs;
    std::size_t courant[2] = {SIZE_MAX, SIZE_MAX};   // the block being filled, small and large
};
TBlocs &Blocs()
{
    static auto *blocs = new TBlocs;
    return *blocs;
}

char *Reserve(std::size_t taille, bool grand)
{
    void *p = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    if (grand)
        Platform::conseilleGrandesPages(p, taille);
    return static_cast<char *>(p);
}

void *Alloue(std::size_t taille)
{
    const bool grand = tGrandDocument;
    const std::size_t tailleBloc = grand ? kTailleBlocGrand : kTailleBlocPetit;
    taille = (taille + kAlignement - 1) & ~(kAlignement - 1);
    TBlocs &b = Blocs();
    const std::lock_guard<std::mutex> verrou(b.verrou);
    if (taille > tailleBloc / 4) {
        // A large text: a block of its own, never filled by others.
        char *p = Reserve(taille, grand);
        if (p == nullptr)
            return nullptr;
        b.blocs.push_back({p, taille, taille, 1, true});
        return p;
    }
    std::size_t &courant = b.courant[grand ? 1 : 0];
    if (courant == SIZE_MAX || b.blocs[courant].utilise + taille > b.blocs[courant].taille) {
        char *p = Reserve(tailleBloc, grand);
        if (p == nullptr)
            return nullptr;
        b.blocs.push_back({p, tailleBloc, 0, 0, grand});
        courant = b.blocs.size() - 1;
    }
    TBloc &bloc = b.blocs[courant];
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
        if (--bloc.vivants > 0)
            return;
        if (i == b.courant[0]) {
            bloc.utilise = 0;
            return;
        }
        munmap(bloc.debut, bloc.taille);
        b.blocs.erase(b.blocs.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::size_t &courant : b.courant) {
            if (courant == i)
                courant = SIZE_MAX;
            else if (courant != SIZE_MAX && courant > i)
                --courant;
        }
        return;
    }
    // Taken before the installation, from the general allocator.
    std::free(p);
}

#endif

} // namespace

TMemoireGrandDocument::TMemoireGrandDocument(bool grand) : FAvant(tGrandDocument)
{
#ifndef TMX_ADRESSES_VERIFIEES
    static std::once_flag fait;
    std::call_once(fait, [] { pugi::set_memory_management_functions(&Alloue, &Libere); });
#endif
    tGrandDocument = grand;
}

TMemoireGrandDocument::~TMemoireGrandDocument() { tGrandDocument = FAvant; }
