#pragma once
// Replacement of the placed shutters of the older Dujamir range by Krabel
// shutters sized for the same duty: the floor's duty is searched again in the
// standard range (to tell whether the placed shutter is the smallest that
// fits) and in the Krabel range, and the Krabel size is chosen either as the
// smallest one or as the one whose pressure drop comes closest to the placed
// shutter's without exceeding it. The searches are those of the column page;
// their result lists are passed in, emptied before each floor.
#include "ColumnDesign/Engine/RemplacementVoletsEtage.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBatimentTmx;
class TEtage;

// Placed shutters of the Dujamir range in the study (Nature 0, placed, family 0).
int NombreVoletsDujamir(const TBatimentTmx &etude);

// Writes into the floor the smallest size of the results (by width, then
// height), with the catalogue row `indiceVolet` and nombreVantaux leaves.
void AppliquerPlusPetitVolet(const Lst_Resultats_Volets_1V &resultats, const TLstVolets &volets, int indiceVolet,
                             uint8_t nombreVantaux, TEtage &etage);
// Writes the size of the highest pressure drop not above pdcMaxi (by pressure
// drop, then width ascending, then height descending, the last such row), or
// the lowest pressure drop when every size is above it.
void AppliquerVoletSelonPdc(const Lst_Resultats_Volets_1V &resultats, const TLstVolets &volets, int indiceVolet,
                            uint8_t nombreVantaux, TEtage &etage, double pdcMaxi);

// A conduit holding a floor that could not be replaced.
struct TConduitSignale {
    uint8_t type = 0;
    int8_t numero = 0;
};

struct TBilanRemplacement {
    int nonTrouves = 0;     // no standard size fits the floor's duty
    int nonCompatibles = 0; // no Krabel size fits it
    int remplaces = 0;
    std::vector<TConduitSignale> conduitsSignales; // one entry per floor counted
};

// Replaces every placed Dujamir shutter of the study; floors without a
// fitting size are left as they are and counted.
TBilanRemplacement RemplaceDujamirsParKrabels(TBatimentTmx &etude, const TLstVolets &volets,
                                              TListesResultatsVolets &resultats,
                                              TCodesVoletsRecherche *codes = nullptr);

// The warning after a run that left floors unreplaced (empty when none was):
// both counts in double quotes, lines separated by "\n\r".
QString MessageBilanRemplacement(const TBilanRemplacement &bilan);

inline const QString kMessagePasDeDujamirs = QStringLiteral("Pas de Dujamirs.");
inline const QString kQuestionRemplacementDujamirs =
    QStringLiteral("Remplacer automatiquement toutes les Dujamirs par des Krabels ?");
