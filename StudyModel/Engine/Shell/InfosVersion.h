#pragma once
// The version resource of an executable read into one record, and the texts
// the program keeps from its own resource (read once, on first use).
#include "Platform/Core/VersionExe.h"

#include <QString>

#include <cstdint>
#include <optional>

struct TVersion {
    // Fixed file flags, in this order.
    enum Drapeau : uint8_t { Debug = 1 << 0, InfoDeduite = 1 << 1, Corrige = 1 << 2, PreVersion = 1 << 3,
                             VersionPrivee = 1 << 4, VersionSpeciale = 1 << 5 };
    // Operating systems of the fixed file OS value.
    enum Systeme : uint16_t { Dos = 1 << 0, Os216 = 1 << 1, Os232 = 1 << 2, Nt = 1 << 3, Windows16 = 1 << 4,
                              Pm16 = 1 << 5, Pm32 = 1 << 6, Windows32 = 1 << 7 };
    // Parts that follow the major number in the file version text.
    enum Partie : uint8_t { PartieMineur = 1 << 0, PartieRevision = 1 << 1, PartieConstruction = 1 << 2 };

    QString NomSociete, DescriptionFichier, VersionFichierTexte, NomInterne, Copyright, MarquesDeposees,
        NomFichierOrigine, NomProduit, VersionProduit, Commentaires;
    QString NomLangue, NomLangue2; // system names of the translation's language and code page
    uint16_t Langue = 0, PageDeCode = 0;
    uint16_t Majeur = 0, Mineur = 0, Revision = 0, Construction = 0;
    uint8_t Drapeaux = 0;  // set of Drapeau
    uint16_t Systemes = 0; // set of Systeme
    uint8_t TypeFichier = 0;
    uint8_t SousTypeFichier = 0;
    uint8_t PartiesVersion = 0; // set of Partie
    bool MineurDeuxChiffres = false;
    QString NomFichier; // empty: the running executable
};

// Fills the record from the resource (none: every text and number cleared).
// The record's PartiesVersion, MineurDeuxChiffres and NomFichier are kept.
void LireInfosVersion(const std::optional<Platform::RessourceVersion> &ressource, TVersion &version);
// The record of a file: the running executable's resource when NomFichier is
// empty; other files carry no resource that this platform can read.
void LireInfosVersion(TVersion &version);
// System name of a language identifier (at most 80 characters).
QString NomLangueSysteme(uint16_t identifiant);

// Texts kept from the program's own resource.
struct TTextesVersion {
    QString Produit;        // product name, or the file description when that is empty
    QString VersionProduit; // product version
    QString VersionProduitAffichee;
    QString Copyright;
    QString Commentaires;
    QString NomInterne;
    QString VersionNumerotee = QStringLiteral("0.0.0.0"); // the four numbers joined by '.'
};

TTextesVersion TextesVersionDe(const TVersion &version);
// The program's texts, read on first use.
const TTextesVersion &TextesVersion();
