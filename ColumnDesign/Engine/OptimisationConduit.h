#pragma once
// Smallest conduit section (width and depth, mm, multiples of 10) into which
// every fitted shutter of the conduit goes with its mounting; without any
// such shutter, the square section that carries the largest shutter flow at
// 8 m/s.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <QString>

#include <cstdint>

class TColonne;

struct TPropositionConduit {
    bool Proposee = false;     // both sizes found: the user is asked
    uint32_t Largeur = 0;      // mm
    uint32_t Profondeur = 0;   // mm
    // The confirmation question (Yes / No) when proposed.
    QString Question() const;
};

TPropositionConduit PropositionSectionConduit(const TColonne &colonne, const TLstVolets &volets);

// The accepted section into the conduit's defaults rows.
void AppliqueSectionConduit(TColonne &colonne, uint32_t largeur, uint32_t profondeur);
