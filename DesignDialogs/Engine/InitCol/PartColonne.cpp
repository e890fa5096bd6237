/*
 * Holds the registered column page in a file-local pointer, and forwards the result-grid clearing
 * to it only while it shows results.
 */
#include "DesignDialogs/Engine/InitCol/PartColonne.h"

#include "DesignDialogs/Engine/CaracCol/CaracCol.h"

namespace {
TPartColonneInitCol *g_part = nullptr;
}

void EnregistrePartColonne(TPartColonneInitCol *part) { g_part = part; }

TPartColonneInitCol *PartColonne() { return g_part; }

void ViderGrillesResultatsColonne()
{
    if (!g_part || !g_part->ResultatsAffiches())
        return;
    ViderTableauDimensions();
    g_part->ViderGrillesResultats();
}
