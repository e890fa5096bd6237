/*
 * Copies, builds and compares duct networks. Assign and ReseauxIdentiques both work field by field
 * through TComposant's own CopieChamps and ChampsIdentiques.
 */
#include "StudyModel/Engine/Etude/Reseau.h"

#include <memory>

void TReseau::Assign(const TReseau *pReseau)
{
    if (pReseau == nullptr || pReseau == this)
        return;
    Debit = pReseau->Debit;
    Depart.CopieChamps(pReseau->Depart);
    Arrivee.CopieChamps(pReseau->Arrivee);
    // Assign replaces the components rather than appending to them. Each copy is a new component
    // owned by this list, so the two networks never share one.
    Liste.Clear();
    for (const TComposant *source : pReseau->Liste) {
        auto copie = std::make_unique<TComposant>();
        copie->CopieChamps(*source);
        Liste.Add(std::move(copie));
    }
}

TComposant *TReseau::AjouteComposant(int32_t nature, int32_t famille, const QString &caracteristique)
{
    auto composant = std::make_unique<TComposant>();
    composant->Nature = nature;
    composant->Famille = famille;
    composant->Caracteristique = caracteristique;
    // The pointer is taken before the move, since composant is empty afterwards; from here on the
    // list owns the component.
    TComposant *resultat = composant.get();
    Liste.Add(std::move(composant));
    return resultat;
}

bool ReseauxIdentiques(const TReseau &a, const TReseau &b)
{
    if (a.Debit != b.Debit || !a.Depart.ChampsIdentiques(b.Depart)
        || !a.Arrivee.ChampsIdentiques(b.Arrivee) || a.Liste.Count() != b.Liste.Count())
        return false;
    for (int i = 0; i < a.Liste.Count(); ++i)
        if (!a.Liste.GetItem(i)->ChampsIdentiques(*b.Liste.GetItem(i)))
            return false;
    return true;
}
