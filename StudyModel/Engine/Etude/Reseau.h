#pragma once
// A duct network: a departure and an arrival component and the components in
// between, in order of flow, with the flow through it. Each floor owns five.
#include "StudyModel/Engine/Etude/Composant.h"

#include <cstdint>

class TReseau {
public:
    TComposant Depart;        // where the network starts
    TComposant Arrivee;       // where it ends
    TListeComposants Liste;   // the components in order of flow
    uint32_t Debit = 0;       // m3/h

    // Deep copy of another network into this one: flow, departure and
    // arrival fields, and a new component for each of pReseau's. Nothing
    // happens for nullptr or for the network itself.
    void Assign(const TReseau *pReseau);
    // Appends a new component with the given fields and returns it.
    TComposant *AjouteComposant(int32_t nature, int32_t famille, const QString &caracteristique);
};

// True when the flows, the departures, the arrivals and every component at
// the same position are equal on their fields.
bool ReseauxIdentiques(const TReseau &a, const TReseau &b);
