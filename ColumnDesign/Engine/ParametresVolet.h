#pragma once
// The catalogue parameters of a floor's shutter for the shutter
// pressure-drop routines: grille, mounting and damper codes, its catalogue
// row and the overall size of its frame.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <cstdint>

class TEtage;

struct TParametresVolet {
    uint8_t CodeGrille = 0;
    uint8_t CodeMontage = 5;
    uint8_t CodeType = 5;          // damper code of the standard law
    int IndiceCatalogue = -1;      // row of the shutter catalogue; -1 none
    int32_t ExtraX = 0;            // overall width of the frame, mm
    int32_t ExtraY = 0;            // overall height, mm

    const TVolet *Volet(const TLstVolets &volets) const;
};

// Tunnel and ceiling shutters: the one-leaf catalogue row of their kind for
// the floor's fire rating (motorised, no family, no grille); standard and
// Krabel shutters: the one- or two-leaf row of the conduit type, fire
// rating, grille kind, family and motorisation, with the frame allowances
// (counter-frame ones when a counter-frame is fitted). Other floors keep the
// defaults.
TParametresVolet ParametresVoletSpecial(const TEtage &etage, uint8_t typeColonne, const TLstVolets &volets);
