#include "ColumnDesign/Engine/EditionEtages.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"

#include <memory>

namespace {

bool EstLigneEtage(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureOuvrant
        || e.Nature == NatureHovimat;
}

void FormatDepuisDefauts(TEtage &e, const TEtage &defauts)
{
    if (e.Nature != NatureOuvrant)
        return;
    if (const int format = FormatOuvrantDeFamille(defauts.FamilleOuvrant); format >= 0)
        e.FormatVentil = static_cast<uint8_t>(format);
}

} // namespace

int FormatOuvrantDeFamille(int familleOuvrant)
{
    switch (familleOuvrant) {
    case 0: return 6;
    case 1: return 10;
    case 2: return 13;
    default: return -1;
    }
}

TEtage *LigneDefauts(const TColonne &colonne)
{
    TEtage *defauts = nullptr;
    for (TEtage *e : colonne)
        if (e->Nature == NatureDefaut)
            defauts = e;
    return defauts;
}

bool SupprimeEtage(TColonne &colonne, int n)
{
    for (int i = 0; i < colonne.Count(); ++i) {
        const TEtage &e = *colonne.GetItem(i);
        if (e.NumEtage != n || !EstLigneEtage(e))
            continue;
        colonne.Delete(i);
        if (colonne.NombreEtage > 0)
            --colonne.NombreEtage;
        for (TEtage *autre : colonne)
            if (EstLigneEtage(*autre) && autre->NumEtage > n)
                --autre->NumEtage;
        return true;
    }
    return false;
}

bool InsereEtage(TColonne &colonne, int n)
{
    const TEtage *defauts = LigneDefauts(colonne);
    if (!defauts)
        return false;
    bool insere = false;
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        const TEtage &e = *colonne.GetItem(i);
        if (e.NumEtage != n || !EstLigneEtage(e))
            continue;
        auto nouveau = std::make_unique<TEtage>(static_cast<int8_t>(-1), e.Nature, colonne.TypeColonne);
        CopieEtage(*defauts, *nouveau);
        FormatDepuisDefauts(*nouveau, *defauts);
        colonne.Insert(i, std::move(nouveau));
        ++colonne.NombreEtage;
        insere = true;
    }
    if (!insere)
        return true;
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        TEtage &e = *colonne.GetItem(i);
        if (!EstLigneEtage(e))
            continue;
        if (e.NumEtage >= n)
            ++e.NumEtage;
        else if (e.NumEtage == -1)
            e.NumEtage = static_cast<int8_t>(n);
    }
    return true;
}

TEtage *AjouteEtage(TColonne &colonne, int numero)
{
    const TEtage *defauts = LigneDefauts(colonne);
    if (!defauts)
        return nullptr;
    bool facade = false;
    for (const TEtage *e : colonne)
        if (e->Nature == NatureOuvrant)
            facade = true;
    auto nouveau = std::make_unique<TEtage>(static_cast<int8_t>(numero), facade ? NatureOuvrant : NatureVolet,
                                            colonne.TypeColonne);
    CopieEtage(*defauts, *nouveau);
    FormatDepuisDefauts(*nouveau, *defauts);
    TEtage *etage = nouveau.get();
    colonne.Add(std::move(nouveau));
    ++colonne.NombreEtage;
    return etage;
}

TReinitialisation ReinitialiseEtage(TColonne &colonne, int n)
{
    TReinitialisation r;
    const TEtage *defauts = LigneDefauts(colonne);
    if (!defauts)
        return r;
    r.Fait = true;
    for (TEtage *e : colonne) {
        if (e->NumEtage != n)
            continue;
        if (EstLigneEtage(*e)) {
            e->ComposantPose = false;
            CopieEtage(*defauts, *e);
            e->ComposantPose = false;
            if (e->Nature == NatureOuvrant) {
                FormatDepuisDefauts(*e, *defauts);
                r.FacadeReselectionnee = true;
            }
        } else if (e->Nature == NatureTourelle) {
            e->ComposantPose = false;
            r.TourelleVidee = true;
            if (e->FormatVentil < 1 || e->FormatVentil > 3)
                e->AutoChange = 0;
        }
    }
    return r;
}
