/*
 * Keeps each conduit in either the left list (IndexConduit) or the print order (OrdreConduit), and
 * moves conduits between them. A move clears the number in the source list and appends the conduit
 * at the end of the other list. The source list keeps its gap until OrganiseIndex or OrganiseOrdre
 * renumbers it 1..n. Lignes builds the rows of either list from these numbers. NormaliseConduits
 * restores the one-list rule and also renumbers NumColonne per type.
 */
#include "ProjectQuote/Engine/OrganisationConduits.h"

#include "StudyModel/Engine/Etude/Batiment.h"

#include <algorithm>

namespace {

using Numero = uint16_t TColonne::*;

// For the left list, a conduit that also has a print-order number is left out, so the print order
// wins. The print order takes every conduit with a non-zero OrdreConduit.
std::vector<TLigneOrganisation> Lignes(const TBatimentTmx &etude, Numero numero, Numero autre)
{
    std::vector<TLigneOrganisation> lignes;
    for (const TColonne *c : etude)
        if (c->*numero != 0 && (numero == &TColonne::OrdreConduit || c->*autre == 0))
            lignes.push_back({c->*numero, c->NomColonne, c->TypeColonne, c->ConduitInverse});
    return lignes;
}

// The sort is stable, so equal numbers keep study order.
void Trie(std::vector<TLigneOrganisation> &lignes)
{
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TLigneOrganisation &a, const TLigneOrganisation &b) { return a.numero < b.numero; });
}

// Returns 0 for an empty study or for a list with no members.
uint16_t PlusGrand(const TBatimentTmx &etude, Numero numero)
{
    uint16_t m = 0;
    for (const TColonne *c : etude)
        m = std::max(m, c->*numero);
    return m;
}

// The first conduit numbered n in `depuis` goes to the end of the other list.
void Deplace(TBatimentTmx &etude, uint16_t n, Numero depuis, Numero vers)
{
    // The destination end is read before the move. If print orders run 1..3, the moved conduit
    // gets 4.
    const uint16_t fin = PlusGrand(etude, vers);
    if (n == 0)
        return;
    for (TColonne *c : etude) {
        if (c->*depuis == n) {
            c->*depuis = 0;
            c->*vers = static_cast<uint16_t>(fin + 1);
            return;
        }
    }
}

void Organise(TBatimentTmx &etude, Numero numero)
{
    // Renumbering keeps the relative order. Numbers 2, 5, 5 become 1, 2, 3, and the two conduits
    // numbered 5 stay in study order.
    std::vector<TColonne *> liste;
    for (TColonne *c : etude)
        if (c->*numero != 0)
            liste.push_back(c);
    std::stable_sort(liste.begin(), liste.end(), [numero](const TColonne *a, const TColonne *b) {
        return a->*numero < b->*numero;
    });
    uint16_t n = 0;
    for (TColonne *c : liste)
        c->*numero = ++n;
}

} // namespace

std::vector<TLigneOrganisation> LignesIndex(TBatimentTmx &etude)
{
    std::vector<TLigneOrganisation> lignes = Lignes(etude, &TColonne::IndexConduit, &TColonne::OrdreConduit);
    // Each conduit with neither number gets the current row count plus one. Two such conduits
    // after 3 numbered rows get 4 and 5.
    for (TColonne *c : etude) {
        if (c->IndexConduit != 0 || c->OrdreConduit != 0)
            continue;
        c->IndexConduit = static_cast<uint16_t>(lignes.size() + 1);
        lignes.push_back({c->IndexConduit, c->NomColonne, c->TypeColonne, c->ConduitInverse});
    }
    Trie(lignes);
    return lignes;
}

std::vector<TLigneOrganisation> LignesOrdre(const TBatimentTmx &etude)
{
    std::vector<TLigneOrganisation> lignes = Lignes(etude, &TColonne::OrdreConduit, &TColonne::IndexConduit);
    Trie(lignes);
    return lignes;
}

void SelectionOrdreConduit(TBatimentTmx &etude, uint16_t index)
{
    Deplace(etude, index, &TColonne::IndexConduit, &TColonne::OrdreConduit);
}

void SelectionIndexConduit(TBatimentTmx &etude, uint16_t ordre)
{
    Deplace(etude, ordre, &TColonne::OrdreConduit, &TColonne::IndexConduit);
}

void OrganiseIndex(TBatimentTmx &etude) { Organise(etude, &TColonne::IndexConduit); }

void OrganiseOrdre(TBatimentTmx &etude) { Organise(etude, &TColonne::OrdreConduit); }

void AjouteConduitsOrdre(TBatimentTmx &etude, const std::vector<uint16_t> &index)
{
    // Every move uses the index numbers as they stood before the call, because the left list is
    // renumbered only once at the end. The conduits join the print order in the order of the given
    // numbers.
    for (const uint16_t n : index)
        SelectionOrdreConduit(etude, n);
    OrganiseIndex(etude);
}

void EnleveConduitsOrdre(TBatimentTmx &etude, const std::vector<uint16_t> &ordres)
{
    for (const uint16_t n : ordres)
        SelectionIndexConduit(etude, n);
    OrganiseOrdre(etude);
}

void ToutAjouterOrdre(TBatimentTmx &etude)
{
    // The rows are taken in index order, so the conduits join the print order in that order. No
    // renumbering is needed because the left list ends up empty.
    for (const TLigneOrganisation &ligne : LignesIndex(etude))
        SelectionOrdreConduit(etude, ligne.numero);
}

void ToutEnleverOrdre(TBatimentTmx &etude)
{
    for (const TLigneOrganisation &ligne : LignesOrdre(etude))
        SelectionIndexConduit(etude, ligne.numero);
}

bool DefinitConduitInverse(TBatimentTmx &etude, uint16_t ordre, bool inverse)
{
    // Order 0 means "not in the print order", so no conduit is looked up for it.
    if (ordre == 0)
        return false;
    for (TColonne *c : etude) {
        if (c->OrdreConduit == ordre) {
            c->ConduitInverse = inverse;
            return true;
        }
    }
    return false;
}

bool NormaliseConduits(TBatimentTmx &etude)
{
    struct Avant {
        int8_t num;
        uint16_t index, ordre;
    };
    std::vector<Avant> avant;
    for (const TColonne *c : etude)
        avant.push_back({c->NumColonne, c->IndexConduit, c->OrdreConduit});

    // Extraction (0) and air-supply (1) conduits are numbered separately. The counter stops at
    // 127, the largest int8_t, so every later conduit of that type also gets 127. Conduits of
    // other types keep their number.
    int8_t suivant[2] = {0, 0};
    for (TColonne *c : etude) {
        if (c->TypeColonne <= 1) {
            int8_t &n = suivant[c->TypeColonne];
            if (n < 127)
                ++n;
            c->NumColonne = n;
        }
        // A conduit holding both numbers keeps only its print-order number.
        if (c->OrdreConduit != 0)
            c->IndexConduit = 0;
    }
    OrganiseOrdre(etude);
    // A conduit in neither list joins the end of the left one, in study order.
    uint16_t fin = PlusGrand(etude, &TColonne::IndexConduit);
    for (TColonne *c : etude)
        if (c->IndexConduit == 0 && c->OrdreConduit == 0)
            c->IndexConduit = ++fin;
    OrganiseIndex(etude);

    // The snapshot is compared by position, which relies on the study's conduit order not changing
    // during the call.
    for (int i = 0; i < etude.Count(); ++i) {
        const TColonne *c = etude.GetItem(i);
        if (c->NumColonne != avant[i].num || c->IndexConduit != avant[i].index || c->OrdreConduit != avant[i].ordre)
            return true;
    }
    return false;
}
