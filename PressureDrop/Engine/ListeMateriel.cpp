#include "PressureDrop/Engine/ListeMateriel.h"

TTableLignesMateriel::TTableLignesMateriel()
    : m_lignes(std::make_unique<TEnr_Ligne_Materiel[]>(NombreLignes))
{
}

TEnr_Ligne_Materiel *TTableLignesMateriel::Ligne(int i)
{
    if (i < 1 || i > NombreLignes)
        return nullptr;
    return &m_lignes[static_cast<std::size_t>(i - 1)];
}

const TEnr_Ligne_Materiel *TTableLignesMateriel::Ligne(int i) const
{
    if (i < 1 || i > NombreLignes)
        return nullptr;
    return &m_lignes[static_cast<std::size_t>(i - 1)];
}

bool TTableLignesMateriel::Ecrit(int i, const TEnr_Ligne_Materiel &ligne)
{
    TEnr_Ligne_Materiel *cible = Ligne(i);
    if (!cible)
        return false;
    *cible = ligne;
    return true;
}

void TTableLignesMateriel::Initialise()
{
    for (int i = 0; i < NombreLignes; ++i)
        m_lignes[static_cast<std::size_t>(i)] = TEnr_Ligne_Materiel{};
}

TTableLignesMateriel &LignesMateriel()
{
    static TTableLignesMateriel table;
    return table;
}

void InitialiseListeMateriel(TTableLignesMateriel &table) { table.Initialise(); }

void InitialiseListeMateriel() { LignesMateriel().Initialise(); }
