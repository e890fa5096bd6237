#pragma once
// Replacing every standard (Dujamir) shutter of a conduit by a Krabel
// shutter of a comparable size, from the data each floor stores: both ranges
// are searched for the floor, and the Krabel size is the smallest one when
// the floor's size was the smallest standard size, else the one of the
// largest pressure drop not above the floor's (the lowest when all exceed
// it). A one-leaf shutter may become a two-leaf Krabel, never the reverse.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QString>

#include <vector>

class TColonne;
class TEtage;

// Floors of nature 0 whose Dujamir shutter is placed.
int NombreDujamirs(const TColonne &colonne);

// "Pas de Dujamirs." and the confirmation question.
QString MessagePasDeDujamirs();
QString QuestionRemplacementKrabels();

struct TRemplacementKrabel {
    int NonTrouvees = 0;       // no standard size for the floor's own data
    int NonRemplacables = 0;   // no fitting Krabel size
    int UnVantailEnDeux = 0;   // one leaf replaced by two
    std::vector<int> EtagesSignales;   // floor numbers to paint light red
    // The closing warning; empty when every counter is 0.
    QString Avertissement() const;
};

TRemplacementKrabel RemplaceDujamirsParKrabels(TColonne &colonne, const TLstVolets &volets,
                                               TListesResultatsVolets &listes);

// Writes the Krabel size `indice` of the list into the floor (catalogue row
// `rang`, `battants` leaves), its free area and pressure drop rounded to
// whole numbers.
void AppliqueVoletKrabel(TEtage &etage, const TLstVolets &volets, int rang, const ListeResultatsVolets &liste,
                         int indice, uint8_t battants);
