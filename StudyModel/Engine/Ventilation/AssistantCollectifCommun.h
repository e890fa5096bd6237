#pragma once
// Counts of a collective-housing assistant, shared by the selection entry's
// assistant and its web-service form: both hold an owning list Logements of
// dwelling records (Nombre, NbBain, NbWC, NbBainWC, NbSde, IsValide,
// TypeLogement).
#include <QString>

template <class Assistant>
class TAssistantCollectifCommun
{
public:
    int GetNbLogements() const
    {
        int n = 0;
        for (const auto &l : moi().Logements)
            n += l->Nombre;
        return n;
    }
    // One kitchen terminal per dwelling plus one per wet room.
    int GetNbBouches() const { return nbBouches(false); }
    int GetNbBouchesValides() const { return nbBouches(true); }
    bool IsLogementsOptimises() const
    {
        for (const auto &l : moi().Logements)
            if (l->TypeLogement.contains(QLatin1String("opt")))
                return true;
        return false;
    }

private:
    const Assistant &moi() const { return static_cast<const Assistant &>(*this); }
    int nbBouches(bool validesSeulement) const
    {
        int n = 0;
        for (const auto &l : moi().Logements)
            if (!validesSeulement || l->IsValide)
                n += (l->NbBain + l->NbWC + l->NbSde + l->NbBainWC + 1) * l->Nombre;
        return n;
    }
};
