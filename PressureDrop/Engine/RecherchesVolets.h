#pragma once
// Size searches over the free-passage table of one shutter catalogue row:
// the standard wall shutters and the Krabel range. Every size that fits the
// floor and keeps 0 < V <= Vmax in its free section is appended, in table
// order, with its pressure drop; the lists are never emptied here.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <cstdint>

// What a standard or Krabel search reads of the floor.
struct TParametresRechercheVolet {
    int32_t HauteurMax = 0;        // a size is kept only below it (strict)
    int32_t Q = 0;                 // m3/h
    double VitesseMax = 0.0;       // m/s
    uint8_t TypeGrille = 0;
    uint8_t CodeClapet = 0;
    uint8_t CodeMontage = 0;
    uint32_t ProfondeurConduit = 0;
    uint32_t LargeurConduit = 0;
    uint32_t EpaisseurConduit = 0;
    uint32_t EpaisseurVolet = 0;
    uint32_t EpaisseurManchon = 0;
    bool ContreCadre = false;      // counter-frame fitted: Cote_A allowances, else Cote_C
    uint8_t TypeEtage = 0;         // 0 extraction, 1 supply
    uint32_t ELV = 0;              // side margin taken off the duct width on each side
    bool SansReduction = false;    // false: a size with a grille uses 0.9134 of its section
    bool OptionMoteur = false;     // Krabel: keep only sizes that can carry the motor
};

// The codes the callers derive from the floor: the mounting code from its
// TypeMontage (0 -> 0, 1 -> 1, 2 -> 3, 3 -> 2, any other -> 5), and the
// damper codes of the one-leaf and two-leaf searches from its motorisation
// and fire rating (motorised: 4 and 5; rating 0: 0 and 2; ratings 1 to 3:
// 1 and 3; any other: 5 and 5).
uint8_t CodeMontageVolet(int32_t typeMontage);
void CodesClapetVolet(bool motorise, int32_t degreCoupeFeu, uint8_t &codeUnVantail, uint8_t &codeDeuxVantaux);

// Velocity (m/s) of Q (m3/h) through a free section in dm2; 0 for a zero section.
double VitesseSectionLibre(double Q, double sectionDm2);

// Appends the fitting sizes of the row to the one-leaf or two-leaf list by
// the row's number of leaves (another number of leaves appends nothing).
TResultatRecherche RechercheDimensionsVolet(const TVolet &volet, const TParametresRechercheVolet &p,
                                            Lst_Resultats_Volets_1V &liste1V, Lst_Resultats_Volets_2V &liste2V);
TResultatRecherche RechercheDimensionsVoletKrabel(const TVolet &volet, const TParametresRechercheVolet &p,
                                                  Lst_Resultats_Volets_1V &liste1V, Lst_Resultats_Volets_2V &liste2V);
