#include "Platform/Core/VersionExe.h"

#include "Platform/VersionInfo.h"

namespace Platform {

bool aVersionFichier() { return kHasVersionResource; }

VersionFichier versionFichier()
{
    return {kVersionMajor, kVersionMinor, kVersionPatch, kVersionTweak};
}

} // namespace Platform
