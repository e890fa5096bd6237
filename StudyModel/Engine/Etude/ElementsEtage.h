#pragma once
// The element of each floor nature in the study file: "Volet" (smoke
// shutter), "Tourelle" (fan row), "Defaut" (conduit-defaults row), "Zobu"
// (tunnel shutter), "Ouvrant" (facade opening) and "HOVIMAT" (ceiling
// shutter). Their children come from the floor's field table; the fan row,
// tunnel and ceiling shutters also carry two networks, written first.
#include "StudyModel/Engine/Etude/ContexteLecture.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"

#include <vector>

struct TElementEtage {
    TElementEtageXml colonne;           // column of the field table
    const char *nom;                    // the element's name
    uint8_t nature;                     // the floor nature it carries
    TReseau TEtage::*reseau1;           // written first, read after the values (outcome unused)
    const char *nomReseau1;
    TReseau TEtage::*reseau2;           // read last; a missing or unreadable one fails the floor
    const char *nomReseau2;
};

// The six elements, in the order in which a floor reader recognises its
// nature: "Volet", "Zobu", "HOVIMAT", "Defaut", "Tourelle", "Ouvrant".
const std::vector<TElementEtage> &ElementsEtage();
// The element of a nature; nullptr for a nature outside 0 to 5.
const TElementEtage *ElementDeNature(uint8_t nature);
// Empties the tunnel and ceiling shutters' runs (ReseauConduitZobu,
// ReseauZobuGrille) of a floor whose nature's element does not keep them:
// once saved and opened again such a floor holds none, so a floor that stops
// being a tunnel or ceiling shutter drops them at once, and what is computed
// with it later (should it become one again) is what a reopened study
// computes.
void OublieReseauxNonEnregistres(TEtage &etage);
// The fields stored in one element, in their order of writing (fields that
// are only read come last).
const std::vector<const TDescripteurChamp *> &ChampsElement(TElementEtageXml colonne);

// Writes the value children of one column of the table into the element.
void SauveChampsEtage(TElementEcrit element, const TEtage &etage, TElementEtageXml colonne);
// Reads them, each when present, from the element's children.
bool ChargeChampsEtage(TEnfantsXml &enfants, TEtage &etage, TElementEtageXml colonne, TContexteLecture &ctx);

// Appends the nature's element to the floor element and writes it.
void SauveElementEtage(TElementEcrit etageXml, const TEtage &etage, const TElementEtage &element);
// Reads the nature's element, found among the floor element's children, into
// the floor.
bool ChargeElementEtage(TEnfantsXml &enfantsEtage, TEtage &etage, const TElementEtage &element, TContexteLecture &ctx);

// The writers and readers of each element by name. The conduit type argument
// of the readers is not used (the floor's TypeEtage is).
void SauveEtageVolet(TElementEcrit etageXml, const TEtage &etage);
void SauveEtageTourelle(TElementEcrit etageXml, const TEtage &etage);
void SauveEtageDefaut(TElementEcrit etageXml, const TEtage &etage);
void SauveEtageZobu(TElementEcrit etageXml, const TEtage &etage);
void SauveEtageOuvrant(TElementEcrit etageXml, const TEtage &etage);
void SauveEtageHovimat(TElementEcrit etageXml, const TEtage &etage);
bool ChargeEtageVolet(TElementXml etageXml, TEtage &etage, uint8_t typeColonne, TContexteLecture &ctx);
bool ChargeEtageTourelle(TElementXml etageXml, TEtage &etage, uint8_t typeColonne, TContexteLecture &ctx);
bool ChargeEtageDefaut(TElementXml etageXml, TEtage &etage, uint8_t typeColonne, TContexteLecture &ctx);
bool ChargeEtageZobu(TElementXml etageXml, TEtage &etage, uint8_t typeColonne, TContexteLecture &ctx);
bool ChargeEtageOuvrant(TElementXml etageXml, TEtage &etage, uint8_t typeColonne, TContexteLecture &ctx);
bool ChargeEtageHovimat(TElementXml etageXml, TEtage &etage, uint8_t typeColonne, TContexteLecture &ctx);
