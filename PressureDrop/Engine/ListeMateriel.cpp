/*
 * Holds the program's material line table as a function-local static, built on first use; both
 * initialisers blank it.
 */
#include "PressureDrop/Engine/ListeMateriel.h"

TTableLignesMateriel &LignesMateriel()
{
    static TTableLignesMateriel table;
    return table;
}

void InitialiseListeMateriel(TTableLignesMateriel &table) { table.VideLignes(); }

void InitialiseListeMateriel() { LignesMateriel().VideLignes(); }
