#pragma once
// The material and quote line table: 15000 rows numbered from 1, filled by
// the material-list generators, read by the quote builders. Fixed size for
// the whole run; access outside 1..15000 is refused, never out of bounds.
#include "PressureDrop/Engine/ChaineCourte.h"
#include "PressureDrop/Engine/TableBornee.h"

#include <cstdint>

struct TEnr_Ligne_Materiel {
    int32_t LigneArticleOption = 0;          // article row of an option, or of a fan's accessory
    TChaineCourte<35> DesignationLigne;      // designation, comment or option value
    TChaineCourte<10> CodeLigne;             // article code, "COMM" or "OPTION"; empty: blank row
    TChaineCourte<10> QuantiteLigne;         // quantity as decimal text
    TChaineCourte<30> NomCaracLigne;         // characteristic of an option row
};

using TTableLignesMateriel = TTableBornee<TEnr_Ligne_Materiel, 15000>;

// The program's table, alive for the whole run.
TTableLignesMateriel &LignesMateriel();

// Blanks every row of the table.
void InitialiseListeMateriel(TTableLignesMateriel &table);
void InitialiseListeMateriel();
