#pragma once
// Replacement of the placed shutters of the older Dujamir range by Krabel
// shutters sized for the same duty: the floor's duty is searched again in the
// standard range (to tell whether the placed shutter is the smallest that
// fits) and in the Krabel range, and the Krabel size is chosen either as the
// smallest one or as the one whose pressure drop comes closest to the placed
// shutter's without exceeding it. The searches are those of the column page;
// their result lists are passed in, emptied before each floor.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBatimentTmx;
class TEtage;

// The shutter article codes of the last standard search (article, grille and
// counter-frame code of the one-leaf and of the two-leaf shutter), as the
// column page keeps them for its own searches.
struct TCodesVoletsRecherche {
    QString CodeArticle1V, CodeArticleQWA1V, CodeArticleCC1V;
    QString CodeArticle2V, CodeArticleQWA2V, CodeArticleCC2V;
};

// Placed shutters of the Dujamir range in the study (Nature 0, placed, family 0).
int NombreVoletsDujamir(const TBatimentTmx &etude);

// The floor's duty searched in the standard range (1-leaf and 2-leaf rows of
// its type, fire rating and motor) into the standard lists. codes, when
// given, receives the article codes of the rows found (emptied first).
void ChercherVoletsRemplacementStandard(const TEtage &etage, const TLstVolets &volets,
                                        TListesResultatsVolets &resultats, TCodesVoletsRecherche *codes = nullptr);
// The same in the Krabel range into the Krabel lists; K1 and K2 receive the
// catalogue rows searched (-1 when none).
void ChercherVoletsRemplacementKrabel(const TEtage &etage, const TLstVolets &volets,
                                      TListesResultatsVolets &resultats, int &K1, int &K2);

// True when X and Y are both set and are the smallest size of the results
// (by width, then height).
bool PlusPetitVoletDeDimensions(const Lst_Resultats_Volets_1V &resultats, uint32_t X, uint32_t Y);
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
