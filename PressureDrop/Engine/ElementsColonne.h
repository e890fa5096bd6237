#pragma once
// The element table of the conduit engine: a header followed by rows 1 to
// 200, one element of the branch of the floor in fire per row. The column
// page writes the branch; the engine writes back each row's velocity,
// pressure drop and names. Access outside 1..200 is refused.
#include "PressureDrop/Engine/ChaineCourte.h"
#include "PressureDrop/Engine/TableBornee.h"

#include <cstdint>

struct TEnr_Entete_Branche {
    TChaineCourte<255> Reference;   // "1" as the column page writes it
    TChaineCourte<255> Designation; // "desenf"
    int32_t TauxFuiteBranche = 0;   // leakage percent added to every element flow
    int32_t Valeur1 = 0;
    int32_t Valeur2 = 0;
    uint8_t Forme = 0;              // 5: rectangular column duct
    int32_t Cote1 = 0;              // first side of the column duct, mm
    int32_t Cote2 = 0;              // second side, mm
};

struct TEnr_Element_Colonne {
    uint8_t Forme = 0;          // section shape 1..6
    uint8_t Forme2 = 0;         // shape of the following section (0: none)
    uint8_t CodeElement = 0;    // 0: empty row
    int32_t Cote1 = 0;          // mm
    int32_t Cote2 = 0;
    int32_t Cote3 = 0;
    int32_t Cote4 = 0;
    int32_t Debit = 0;          // the element's own flow, m3/h
    int32_t Valeur2 = 0;        // default coefficient of some elements
    double Parametre = 0.0;     // length (m), angle or coefficient, by element
    double Coefficient = 0.0;   // 1.0 on shutter rows
    uint8_t Angle = 0;          // degrees
    TChaineCourte<255> Repere;  // "CF" on shutter rows
    uint8_t NumEtage = 0;
    TChaineCourte<25> LibelleForme;
    TChaineCourte<25> Libelle;
    TChaineCourte<25> LibelleForme2;
    int32_t DebitCumule = 0;    // flow through the element, m3/h
    double Vitesse = 0.0;       // m/s, written by the engine
    double Pdc = 0.0;           // Pa, written by the engine
};

// Header and rows 1 to 200 (blank rows: every field 0 or empty).
class TTableElementsColonne : public TTableBornee<TEnr_Element_Colonne, 200> {
public:
    TEnr_Entete_Branche Entete;
};

// The program's element table, alive for the whole run.
TTableElementsColonne &ElementsColonne();
