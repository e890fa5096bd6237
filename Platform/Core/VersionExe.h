#pragma once
// The executable's file version: four numbers from the project version.
#include <QString>

namespace Platform {

struct VersionFichier {
    int majeur = 0, mineur = 0, revision = 0, construction = 0;
};

// False when the executable carries no version (never for this build).
bool aVersionFichier();
VersionFichier versionFichier();

} // namespace Platform
