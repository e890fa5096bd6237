#pragma once
// Why a shutter or opening search offered no size, for the "Pas de
// résultats" line of its grid: no product for the choices, a flow or a
// velocity of 0, a flow that even the largest free area of the product
// passes only faster than the velocity limit, or sizes that pass the flow
// but fit neither the conduit nor the room the options leave. The column
// page and the shutter selection mode give the same reasons from their own
// inputs.
#include <QString>

#include <cstdint>

struct TVolet;

struct TRechercheSansTaille {
    const TVolet *volet = nullptr; // the catalogue row the search found; null: none
    int debit = 0;                 // m3/h, as read from its field
    int vitesse = 0;               // the velocity limit, m/s
    // Where the sizes must fit: the room of an opening (as typed), or the
    // conduit with the height under the ceiling (when known).
    bool ouvrant = false;
    QString largeurDisponible, hauteurDisponible;
    bool conduitConnu = false;
    int32_t largeurConduit = 0, profondeurConduit = 0, hauteurSousPlafond = 0;
};

// The reason, without "Pas de résultats : "; empty when the inputs say
// nothing more than "no size".
QString MotifRechercheSansTaille(const TRechercheSansTaille &r);
