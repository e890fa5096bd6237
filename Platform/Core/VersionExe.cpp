/*
 * Builds the running executable's version resource from the compiled-in version constants, or
 * hands back one set by tests instead. ressourceVersion looks at a function-local static
 * simulation first: while it is active, its stored resource is returned as is, even when none is
 * stored. Otherwise a resource exists only when kHasVersionResource is set. aVersionFichier and
 * versionFichier both go through ressourceVersion, and versionFichier gives all zeros when there
 * is no resource.
 */
#include "Platform/Core/VersionExe.h"

#include "Platform/VersionInfo.h"

namespace Platform {
namespace {
RessourceVersion ressourceDuProgramme()
{
    RessourceVersion r;
    r.fixe = {kVersionMajor, kVersionMinor, kVersionPatch, kVersionTweak};
    const QString version = QString::fromUtf8(kVersionText);
    // FileVersion and ProductVersion carry the same text.
    r.chaines = {
        {QStringLiteral("CompanyName"), QString::fromUtf8(kCompanyName)},
        {QStringLiteral("FileDescription"), QString::fromUtf8(kFileDescription)},
        {QStringLiteral("FileVersion"), version},
        {QStringLiteral("InternalName"), QString::fromUtf8(kInternalName)},
        {QStringLiteral("LegalCopyright"), QString::fromUtf8(kLegalCopyright)},
        {QStringLiteral("OriginalFileName"), QString::fromUtf8(kOriginalFileName)},
        {QStringLiteral("ProductName"), QString::fromUtf8(kProductName)},
        {QStringLiteral("ProductVersion"), version},
    };
    return r;
}

struct Simulation {
    bool active = false;
    std::optional<RessourceVersion> ressource;
};

Simulation &simulation()
{
    static Simulation s;
    return s;
}
} // namespace

std::optional<RessourceVersion> ressourceVersion()
{
    if (simulation().active)
        return simulation().ressource;
    if (!kHasVersionResource)
        return std::nullopt;
    return ressourceDuProgramme();
}

bool aVersionFichier() { return ressourceVersion().has_value(); }

VersionFichier versionFichier()
{
    const std::optional<RessourceVersion> r = ressourceVersion();
    return r ? r->fixe : VersionFichier{};
}

void simuleRessourceVersion(std::optional<RessourceVersion> ressource)
{
    simulation() = {true, std::move(ressource)};
}

// Resets the simulation to inactive, so the compiled-in constants apply again.
void retablitRessourceVersion() { simulation() = {}; }

} // namespace Platform
