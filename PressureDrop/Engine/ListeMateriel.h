#pragma once
// The material and quote line table: 15000 rows numbered from 1, filled by
// the material-list generators, read by the quote builders. Fixed size for
// the whole run; access outside 1..15000 is refused, never out of bounds.
#include "PressureDrop/Engine/ChaineCourte.h"

#include <cstdint>
#include <memory>

struct TEnr_Ligne_Materiel {
    int32_t LigneArticleOption = 0;          // article row of an option, or of a fan's accessory
    TChaineCourte<35> DesignationLigne;      // designation, comment or option value
    TChaineCourte<10> CodeLigne;             // article code, "COMM" or "OPTION"; empty: blank row
    TChaineCourte<10> QuantiteLigne;         // quantity as decimal text
    TChaineCourte<30> NomCaracLigne;         // characteristic of an option row
};

class TTableLignesMateriel {
public:
    static constexpr int NombreLignes = 15000;

    TTableLignesMateriel();
    // Row i (1..15000); nullptr outside the table.
    TEnr_Ligne_Materiel *Ligne(int i);
    const TEnr_Ligne_Materiel *Ligne(int i) const;
    // Writes row i; False (nothing written) outside 1..15000.
    [[nodiscard]] bool Ecrit(int i, const TEnr_Ligne_Materiel &ligne);
    // Every row blank: strings empty, numbers 0.
    void Initialise();

private:
    std::unique_ptr<TEnr_Ligne_Materiel[]> m_lignes;
};

// The program's table, alive for the whole run.
TTableLignesMateriel &LignesMateriel();

// Blanks every row of the table.
void InitialiseListeMateriel(TTableLignesMateriel &table);
void InitialiseListeMateriel();
