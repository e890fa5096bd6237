#pragma once
// The conduit pressure-drop engine: walks the element table of one branch
// (the path of the air from the floor in fire to the fan), computes each
// element by the law of its section shape and writes back its pressure drop,
// velocity, shape names and label; returns the branch total.
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"

#include <QString>

#include <cstdint>

// Column state set by the column page before a calculation.
struct TEtatColonne {
    int32_t Debit = 0; // the column flow (Debit of row 1)
    int32_t Cote1 = 0; // first side of the column duct, mm
    int32_t Cote2 = 0; // second side, mm
};

// Name of a section shape ("Circulaire", "Oblong", "Brovend", "Brovend Alu",
// "Rectangulaire", "Circ. non Kelvo"); empty for another value.
QString NomForme(uint8_t forme);

// Air velocity (m/s) of Q (m3/h) in the section a x b (mm) of the shape.
double VitesseAirElement(uint8_t forme, double Q, double a, double b);

// One element: computes the row's Pdc (circular elements truncated to whole
// pascals) and updates the carried diameter. debit, cote1 and cote2 receive
// the flow and sizes that give the row's velocity.
void CalculPdcElement(TEnr_Element_Colonne &ligne, int32_t &DiametreReporte, int32_t &debit, int32_t &cote1,
                      int32_t &cote2, uint8_t formeSuivante, int32_t taux, const TContexteMoteurColonne &contexte);

// The whole branch: the carried diameter, the three column values and the
// total are set on entry (0, the column state, 0); the total is the sum of
// the rows' pressure drops (a code 140 row receives the running total and is
// not added). Always True.
bool CalculPdcColonne(TTableElementsColonne &table, const TContexteMoteurColonne &contexte,
                      const TEtatColonne &etat, int32_t &DiametreReporte, int32_t &debitColonne, int32_t &cote1,
                      int32_t &cote2, double &total);

// The program's engine state, alive for the whole run: the junction method
// (0 until the column page sets it), the labels (ListeLibellesComposants)
// and the column state the column page sets before each calculation.
TContexteMoteurColonne &ContexteMoteurEnCours();
TEtatColonne &EtatColonneEnCours();
// The same calculation on the program's element table and engine state, for
// the current column of the current study.
bool CalculPdcColonne(int32_t &DiametreReporte, int32_t &debitColonne, int32_t &cote1, int32_t &cote2,
                      double &total);
