/*
 * Tunnel and ceiling searches share one loop over every height of the catalogue row and every
 * width paired with a section. Sizes within the height, width and velocity limits get their
 * pressure drop from the tunnel or ceiling formula and are appended to the list. The two networks
 * are copied first, and in mode 2 the copies are updated for each kept size. The copies are
 * written back once, after the loop. A refused append stops both loops, and that outcome is
 * returned.
 */
#include "PressureDrop/Engine/RecherchesVoletsZobu.h"

#include "PressureDrop/Engine/RecherchesVolets.h"

#include <algorithm>

namespace {

TResultatRecherche Recherche(const TVolet &volet, const TParametresRechercheZobu &p, TReseau &reseauConduit,
                             TReseau &reseauGrille, Lst_Resultats_Volets_1V &liste, const TContexteReseau &contexte,
                             bool plafond)
{
    // The pressure-drop calls read these copies, so in mode 2 each calculation sees the size being
    // tried, set just before it.
    TReseau conduit, grille;
    conduit.Assign(&reseauConduit);
    grille.Assign(&reseauGrille);
    // Whether any size was kept; this alone decides the write-back at the end.
    bool garde = false;
    TResultatRecherche resultat = TResultatRecherche::Ok;
    LstXMLSousComposant brouillon;
    for (const TPassage_Libre &pl : volet.Passage_Libre) {
        // A height above the limit skips every width of that row; a height equal to the limit is
        // kept.
        if (!(static_cast<int64_t>(pl.Hauteur) <= p.HauteurMax))
            continue;
        // Only indices present in both vectors are tried: 5 widths with 4 sections tries 4 sizes.
        const std::size_t n = std::min(pl.Largeur.size(), pl.Section.size());
        // The condition on resultat ends this loop at the first append a full list refuses.
        for (std::size_t i = 0; i < n && resultat == TResultatRecherche::Ok; ++i) {
            const double V = VitesseSectionLibre(p.Q, pl.Section[i]);
            // Rejects a zero or negative velocity as well as one above the maximum.
            if (!(V > 0.0 && V <= p.VitesseMax))
                continue;
            // With LargeurIllimitee every width passes, whatever LargeurMax holds.
            if (!(static_cast<int64_t>(pl.Largeur[i]) <= p.LargeurMax || p.LargeurIllimitee))
                continue;
            // The flow is clamped at 0, so a negative Q gives the grille network a flow of 0.
            if (p.Mode == 2) {
                grille.Debit = static_cast<uint32_t>(std::max(0, p.Q));
                grille.Depart.Famille = 0;
                grille.Arrivee.Famille = 0;
                grille.Depart.Largeur = pl.Largeur[i];
                grille.Depart.Hauteur = pl.Hauteur;
                conduit.Depart.Largeur = pl.Largeur[i];
                conduit.Depart.Hauteur = pl.Hauteur;
            }
            TResultats_Volets_1V ligne;
            ligne.Hauteur = static_cast<int32_t>(pl.Hauteur);
            ligne.Largeur = static_cast<int32_t>(pl.Largeur[i]);
            ligne.Section = pl.Section[i];
            ligne.Vitesse = V;
            // Both formulas share the draft list brouillon across the whole search. Only the
            // ceiling formula also takes the shutter itself.
            ligne.PDC = plafond
                ? CalculPDCVoletPlafond(volet, volet.XReel, volet.YReel, p.Mode, brouillon, p.Cote, false, grille,
                                        conduit, p.ProfondeurConduit, p.LargeurConduit, p.TypeGrille, V, p.Q,
                                        pl.Hauteur, pl.Largeur[i], contexte)
                : CalculPDCVoletTunnel(volet.XReel, volet.YReel, p.Mode, brouillon, p.Cote, false, grille, conduit,
                                       p.ProfondeurConduit, p.LargeurConduit, p.TypeGrille, V, p.Q, pl.Hauteur,
                                       pl.Largeur[i], contexte);
            // This is set before the append, so a size refused by a full list still leads to the
            // write-back.
            garde = true;
            if (!liste.Ajoute(ligne))
                resultat = TResultatRecherche::ListePleine;
        }
        // Leaves the outer loop too, so no later height is tried after a refusal.
        if (resultat != TResultatRecherche::Ok)
            break;
    }
    // In mode 2 the networks then hold the flow and size of the last size reached.
    if (garde && p.Mode == 2) {
        reseauConduit.Assign(&conduit);
        reseauGrille.Assign(&grille);
    }
    return resultat;
}

} // namespace

TResultatRecherche RechercheDimensionsVoletTunnel(const TVolet &volet, const TParametresRechercheZobu &p,
                                                  TReseau &reseauConduit, TReseau &reseauGrille,
                                                  Lst_Resultats_Volets_1V &liste, const TContexteReseau &contexte)
{
    return Recherche(volet, p, reseauConduit, reseauGrille, liste, contexte, false);
}

TResultatRecherche RechercheDimensionsVoletPlafond(const TVolet &volet, const TParametresRechercheZobu &p,
                                                   TReseau &reseauConduit, TReseau &reseauGrille,
                                                   Lst_Resultats_Volets_1V &liste, const TContexteReseau &contexte)
{
    return Recherche(volet, p, reseauConduit, reseauGrille, liste, contexte, true);
}
