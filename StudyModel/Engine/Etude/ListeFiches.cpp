/*
 * Walks the study's conduits in order and, within each, its floors by index, keeping an entry for
 * every floor that EtageAvecFiche accepts. Each entry records the conduit as a signed 8-bit index
 * and the floor as an unsigned 16-bit index.
 */
#include "StudyModel/Engine/Etude/ListeFiches.h"

#include "StudyModel/Engine/Etude/Batiment.h"

#include <algorithm>

bool EtageAvecFiche(const TEtage &etage)
{
    return etage.ComposantPose
        && (etage.Nature == NatureVolet || etage.Nature == NatureZobu || etage.Nature == NatureOuvrant
            || etage.Nature == NatureHovimat);
}

std::vector<TEtageStock> EtagesPourFiches(const TBatimentTmx &etude, int indiceColonne)
{
    std::vector<TEtageStock> liste;
    // The entry's indexes are 8 and 16 bits wide: conduits and floors beyond
    // them cannot be handed over.
    const int nbColonnes = std::min(etude.Count(), 128);
    for (int c = 0; c < nbColonnes; ++c) {
        // A non-negative indiceColonne keeps only that conduit. An index of 128 or more matches
        // nothing, because the loop stops at 128, so it gives an empty list.
        if (indiceColonne >= 0 && c != indiceColonne)
            continue;
        const TColonne &colonne = *etude.GetItem(c);
        const int nbEtages = std::min(colonne.Count(), 65536);
        for (int e = 0; e < nbEtages; ++e)
            if (EtageAvecFiche(*colonne.GetItem(e))) {
                TEtageStock entree;
                entree.FColonne = static_cast<int8_t>(c);
                entree.FEtage = static_cast<uint16_t>(e);
                liste.push_back(entree);
            }
    }
    return liste;
}
