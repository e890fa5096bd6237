#pragma once
// The executable's version resource: the four numbers of its file version
// (from the project version) and its string information.
#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

namespace Platform {

struct VersionFichier {
    int majeur = 0, mineur = 0, revision = 0, construction = 0;
};

struct RessourceVersion {
    VersionFichier fixe;
    uint32_t drapeaux = 0;        // fixed file flags (1 debug, 2 pre-release, 4 patched, ...)
    uint32_t systeme = 0x40004;   // fixed file OS (VOS_NT_WINDOWS32)
    uint32_t type = 1;            // fixed file type (1 application)
    uint32_t sousType = 0;        // fixed file subtype
    uint16_t langue = 0x040C;     // first translation: language identifier (French)
    uint16_t pageDeCode = 1252;   // and code page
    QMap<QString, QString> chaines; // "CompanyName", "FileDescription", "ProductName", ...
};

// The resource of the running executable; none when it carries none.
std::optional<RessourceVersion> ressourceVersion();
// False when the executable carries no version (never for this build).
bool aVersionFichier();
VersionFichier versionFichier();

// For tests: the executable is seen with this resource (none: an executable
// without version) until retablitRessourceVersion.
void simuleRessourceVersion(std::optional<RessourceVersion> ressource);
void retablitRessourceVersion();

} // namespace Platform
