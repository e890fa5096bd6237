/*
 * Keeps the one registered print form in a file-local pointer; each registration replaces the
 * previous one.
 */
#include "DesignDialogs/Engine/ModeVolet/ImpressionModeVolet.h"

namespace {
IImpressionFicheVolet *g_impression = nullptr;
}

void DefinitImpressionFicheVolet(IImpressionFicheVolet *impression) { g_impression = impression; }

IImpressionFicheVolet *ImpressionFicheVolet() { return g_impression; }
