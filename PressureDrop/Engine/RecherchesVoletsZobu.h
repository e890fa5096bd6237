#pragma once
// Size searches of the tunnel and ceiling shutters: every size of the
// catalogue row within the maximum height (inclusive) and width (unless the
// width is unbounded), with 0 < V <= Vmax, appended with the pressure drop of
// the shutter and, in mode 2, of its two networks.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/ResultatsVolets.h"
#include "StudyModel/Engine/Etude/Reseau.h"

#include <cstdint>

struct TParametresRechercheZobu {
    int32_t LargeurMax = 0;
    int32_t HauteurMax = 0;       // inclusive
    int32_t Q = 0;                // m3/h
    double VitesseMax = 0.0;      // m/s
    uint8_t Mode = 0;             // 2: the networks take each kept size
    uint8_t TypeGrille = 0;       // grille code of the pressure drop (6, 7)
    int32_t LargeurConduit = 0;
    int32_t ProfondeurConduit = 0;
    bool LargeurIllimitee = false;
    uint8_t Cote = 0;             // duct side of the width limit, 0 or 1
};

// With mode 2, the floor's networks end holding the flow and the size of
// the last kept size. The search works on copies and writes them back only
// when a size was kept, so a search that finds nothing leaves them as they
// were.
TResultatRecherche RechercheDimensionsVoletTunnel(const TVolet &volet, const TParametresRechercheZobu &p,
                                                  TReseau &reseauConduit, TReseau &reseauGrille,
                                                  Lst_Resultats_Volets_1V &liste, const TContexteReseau &contexte);
TResultatRecherche RechercheDimensionsVoletPlafond(const TVolet &volet, const TParametresRechercheZobu &p,
                                                   TReseau &reseauConduit, TReseau &reseauGrille,
                                                   Lst_Resultats_Volets_1V &liste, const TContexteReseau &contexte);
