#pragma once
// The parts of the study file above the floor elements: the header
// "Entete", the building "Batiment", the conduit elements "Extraction" and
// "Amenee", and the floor element "Etage" with its common children.
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/ContexteLecture.h"
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"

#include <QString>

#include <cstddef>
#include <optional>

// Name of the root element (the product's name).
inline constexpr const char *kRacineEtude = "TROMALYXE";

// True when the file's version (a.b.c.d) is newer than the program's; False
// when either is "0.0.0.0".
bool VersionEtudePlusRecente(const QString &versionFichier, const QString &versionProgramme);

// Number of elements the writer makes for the study (to size the document).
std::size_t NombreElementsXml(const TBatimentTmx &etude);

// Header. The writer records the program's version and the range flag ("OK"
// or "NOK"); the reader sets optionKrabels on "OK"/"NOK" and leaves it empty
// for any other text or a missing element.
void SauveEntete(TElementEcrit racine, const TBatimentTmx &etude, const QString &versionProgramme,
                 bool optionKrabelsUniquement);
enum class TLectureEntete { Lue, VersionPlusRecente, Endommagee };
TLectureEntete ChargeEntete(TElementXml entete, TBatimentTmx &etude, const QString &versionProgramme,
                            std::optional<bool> &optionKrabelsUniquement, TContexteLecture &ctx);

// Building: its number and one element per conduit of type 0 or 1.
void SauveBatiment(TElementEcrit racine, const TBatimentTmx &etude);
bool ChargeBatiment(TElementXml batiment, TBatimentTmx &etude, TContexteLecture &ctx);

// Conduit: its twelve fields, then its floors. The reader creates the
// conduit (type from the element's name) and appends it to the study.
void SauveColonne(TElementEcrit batiment, const TColonne &colonne);
bool ChargeColonne(TElementXml element, TBatimentTmx &etude, uint8_t typeColonne, TContexteLecture &ctx);

// Floor: its common children, its offset network and its nature's element.
// The reader creates the floor and appends it to the conduit.
void SauveEtage(TElementEcrit colonneXml, const TEtage &etage);
bool ChargeEtage(TElementXml element, TColonne &colonne, uint8_t typeColonne, TContexteLecture &ctx);
