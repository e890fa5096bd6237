/*
 * Builds one row of the project page's conduit grid from a conduit's floors.
 * EtatVentilateursColonne walks the floors three times: placed fans, then the largest flow, then
 * placed shutters. LigneConduit fills the name and the floor count. Each fan row, and on a type 1
 * conduit each opening, then overwrites the fan, flow and picture columns, so the last such floor
 * decides what they show.
 */
#include "ProjectQuote/Engine/LignesConduits.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <algorithm>

int EtatVentilateursColonne(const TColonne &colonne)
{
    // Only a placed fan other than the three roof-outlet formats has real
    // flows to report; the two-speed flag is the last placed fan's.
    bool aEvaluer = false;
    bool deuxVitesses = false;
    for (const TEtage *etage : colonne) {
        if (etage->Nature != NatureTourelle || !etage->ComposantPose)
            continue;
        if (etage->FormatVentil < 1 || etage->FormatVentil > 3)
            aEvaluer = true;
        deuxVitesses = etage->CBVentilo2Vitesses;
    }
    if (!aEvaluer)
        return EtatVentilateursNonCalcule;

    // The largest flow of any floor that is neither a fan row nor NatureDefaut. At low speed,
    // every shutter whose flow equals it is excused from the check below, even when several share
    // it.
    uint32_t debitMaxi = 0;
    for (const TEtage *etage : colonne)
        if (etage->Nature != NatureTourelle && etage->Nature != NatureDefaut)
            debitMaxi = std::max(debitMaxi, etage->Debit);

    bool tousCalcules = true;
    bool probleme = false;
    for (const TEtage *etage : colonne) {
        const bool volet = etage->Nature == NatureVolet || etage->Nature == NatureZobu || etage->Nature == NatureHovimat;
        if (!volet || !etage->ComposantPose)
            continue;
        // A zero optimised flow means the flow is not computed yet. A problem still outranks it,
        // because the problem test returns first.
        if (etage->DebitOptimise == 0)
            tousCalcules = false;
        if (etage->ErreurDebitOptimise < 0)
            probleme = true;
        // At low speed, a shutter other than the one of the largest flow must
        // still get its own flow.
        if (deuxVitesses && etage->DebitOptimisePetiteVitesse < etage->Debit && etage->Debit != debitMaxi)
            probleme = true;
    }
    if (probleme)
        return EtatVentilateursProbleme;
    return tousCalcules ? EtatVentilateursCalcule : EtatVentilateursNonCalcule;
}

TLigneConduit LigneConduit(const TColonne &colonne)
{
    TLigneConduit ligne;
    ligne.nom = colonne.NomColonne;
    ligne.nombreEtage = QString::number(colonne.NombreEtage);
    const int etat = EtatVentilateursColonne(colonne);
    // Each fan row, then (air supply) each opening, overwrites columns 2 to 4.
    for (const TEtage *etage : colonne) {
        if (etage->Nature != NatureTourelle)
            continue;
        ligne.ventilateurConnu = true;
        if (etage->ComposantPose) {
            ligne.ventilateur = etage->Libelle();
            ligne.debit = QString::number(etage->Debit) + QStringLiteral(" m3/h");
            ligne.sansVentilateur = false;
            // The status computed above is shown only for a placed fan; an unplaced fan always
            // shows no picture.
            ligne.image = etat;
        } else {
            ligne.ventilateur = QStringLiteral("Pas de Ventilateur");
            ligne.debit.clear();
            ligne.sansVentilateur = true;
            ligne.image = EtatVentilateursNonCalcule;
        }
    }
    // Openings are walked after the fan rows, so on a type 1 conduit that has both, the openings'
    // texts are what the row shows.
    if (colonne.TypeColonne == 1) {
        for (const TEtage *etage : colonne) {
            if (etage->Nature != NatureOuvrant)
                continue;
            ligne.ventilateurConnu = true;
            ligne.ventilateur = QStringLiteral("Ouvrants de désenfumage");
            ligne.debit.clear();
            ligne.sansVentilateur = false;
            ligne.image = EtatVentilateursNonCalcule;
        }
    }
    return ligne;
}
