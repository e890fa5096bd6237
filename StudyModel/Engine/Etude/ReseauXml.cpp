/*
 * Writes and reads a duct network as XML. One table of six component fields drives both
 * SauveComposant and ChargeComposant, so element names stay in step between save and load.
 * ChargeReseau appends the components it reads to whatever the network already holds.
 */
#include "StudyModel/Engine/Etude/ReseauXml.h"

#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"

#include <memory>

namespace {

// Children are written in this order. Reading looks each one up by name, and a missing child
// leaves its field unchanged.
const TChampXml<TComposant> kChampsComposant[] = {
    {"Nature", &TComposant::Nature},
    {"Famille", &TComposant::Famille},
    {"Diametre", &TComposant::Diametre},
    {"Hauteur", &TComposant::Hauteur},
    {"Largeur", &TComposant::Largeur},
    {"Caracteristique", &TComposant::Caracteristique},
};

void SauveComposant(TElementEcrit element, const TComposant &composant)
{
    EcritChamps(element, composant, kChampsComposant);
}

bool ChargeComposant(TElementXml element, TComposant &composant, TContexteLecture &ctx)
{
    return LitChamps(element, composant, kChampsComposant, ctx);
}

} // namespace

void SauveReseau(TElementEcrit parent, const TReseau &reseau, QByteArrayView nom)
{
    if (parent.EstNul() || nom.isEmpty())
        return;
    const TElementEcrit e = parent.AjouteEnfant(nom);
    EcritValeur(e.AjouteEnfant("Debit"), reseau.Debit);
    SauveComposant(e.AjouteEnfant("Depart"), reseau.Depart);
    SauveComposant(e.AjouteEnfant("Arrivee"), reseau.Arrivee);
    const TElementEcrit liste = e.AjouteEnfant("ListeComposants");
    for (const TComposant *composant : reseau.Liste)
        SauveComposant(liste.AjouteEnfant("ComposantReseau"), *composant);
}

bool ChargeReseau(TElementXml element, TReseau &reseau, TContexteLecture &ctx)
{
    TEnfantsXml enfants(element);
    const TElementXml debit = enfants.Enfant("Debit");
    // A missing Debit keeps the network's current flow; only a Debit that is present but
    // unreadable fails the load.
    if (!debit.EstNul() && !LitValeur(debit, reseau.Debit, ctx))
        return false;
    const TElementXml depart = enfants.Enfant("Depart");
    if (depart.EstNul())
        return false;
    if (!ChargeComposant(depart, reseau.Depart, ctx) || !ChargeComposant(enfants.Enfant("Arrivee"), reseau.Arrivee, ctx))
        return false;
    // Every child of the list is a component, whatever its name.
    for (TElementXml e = enfants.Enfant("ListeComposants").PremierEnfant(); !e.EstNul(); e = e.Suivant()) {
        auto composant = std::make_unique<TComposant>();
        // A failing component stops the load. The components read so far stay in the list, and the
        // one that failed is destroyed with its unique_ptr.
        if (!ChargeComposant(e, *composant, ctx))
            return false;
        reseau.Liste.Add(std::move(composant));
    }
    return true;
}
