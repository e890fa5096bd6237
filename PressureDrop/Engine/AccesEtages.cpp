/*
 * Reads one floor of a column by its number and copies its fields into the caller's outputs. Each
 * getter writes only after Etage has found the floor. ColonneEnCours resolves the current column
 * of the current building from the study's globals.
 */
#include "PressureDrop/Engine/AccesEtages.h"

#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

namespace {

// Gives the first floor of the column, in list order, with that number. With tourelleSeulement
// only a floor of Nature 1 matches, so a floor of another nature with the same number is skipped.
// A null column or no match gives nullptr.
const TEtage *Etage(const TColonne *colonne, int32_t numEtage, bool tourelleSeulement)
{
    if (!colonne)
        return nullptr;
    for (const TEtage *etage : *colonne)
        if (etage->NumEtage == numEtage && (!tourelleSeulement || etage->Nature == 1))
            return etage;
    return nullptr;
}

} // namespace

TColonne *ColonneEnCours()
{
    // An index of 255 is taken as no column, and so is a missing current building. The column
    // number is narrowed to int8_t before the lookup.
    const uint8_t indice = IndiceColonne(static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours);
    if (!BatimentEnCours || indice == 255)
        return nullptr;
    return BatimentEnCours->GetItem(indice);
}

bool GetDonneesConduitEtage(const TColonne *colonne, int32_t numEtage, int32_t &numero, int32_t &largeurConduit,
                            int32_t &profondeurConduit, int32_t &hauteurSousPlafond)
{
    const TEtage *e = Etage(colonne, numEtage, false);
    if (!e)
        return false;
    // numero is the matched floor's own number, so it equals numEtage. The duct sizes are narrowed
    // to int32_t.
    numero = e->NumEtage;
    largeurConduit = static_cast<int32_t>(e->LargeurConduit);
    profondeurConduit = static_cast<int32_t>(e->ProfondeurConduit);
    hauteurSousPlafond = e->HauteurSousPlafond;
    return true;
}

bool GetDonneesVoletEtage(const TColonne *colonne, int32_t numEtage, TDonneesVoletEtage &d)
{
    const TEtage *e = Etage(colonne, numEtage, false);
    if (!e)
        return false;
    // Grille is spread over three flags, at most one of them 1. A Grille other than 0, 1 or 2
    // leaves all three at 0.
    d.SansGrille = e->Grille == 0 ? 1 : 0;
    d.GrilleQWA = e->Grille == 1 ? 1 : 0;
    d.GrilleQZH = e->Grille == 2 ? 1 : 0;
    d.TypeMontage = e->TypeMontage;
    d.NombreVantail = e->NombreVantail;
    d.CBDCU = e->CBDCU;
    d.CBFCU = e->CBFCU;
    d.CBDCB = e->CBDCB;
    d.CBFCB = e->CBFCB;
    d.CodeArticle = e->CodeArticle;
    // These two codes are set to an empty string, not left as the caller had them, when the grille
    // is not QWA or when ContreCadre is not 0.
    d.CodeArticleQWA = e->Grille == 1 ? e->CodeArticleQWA : QString();
    d.CodeArticleCC = e->ContreCadre == 0 ? e->CodeArticleCC : QString();
    d.IIDeclancheur = e->IIDeclancheur;
    d.CBAdaptateur = e->CBAdaptateur;
    d.IIAdaptateur = e->IIAdaptateur;
    d.CBSerrureCarree = e->CBSerrureCarree;
    d.IISerrureCarree = e->IISerrureCarree;
    d.IIQWAModeDeFixation = e->IIQWAModeDeFixation;
    d.IIQWAKitCharniere = e->IIQWAKitCharniere;
    d.CBQWARalGroupe1 = e->CBQWARalGroupe1;
    d.IIQWARalGroupe1 = e->IIQWARalGroupe1;
    d.CBQWARalGroupe2 = e->CBQWARalGroupe2;
    d.IIQWARalGroupe2 = e->IIQWARalGroupe2;
    d.CBQWARalGroupe3 = e->CBQWARalGroupe3;
    d.IIQWARalGroupe3 = e->IIQWARalGroupe3;
    d.IIQZHNoyauDemontable = e->IIQZHNoyauDemontable;
    d.IIQZHRalGroupe1 = e->IIQZHRalGroupe1;
    d.IIQZHRalGroupe2 = e->IIQZHRalGroupe2;
    d.IIQZHRalGroupe3 = e->IIQZHRalGroupe3;
    d.Motorisation = e->Motorisation;
    d.NombreDeCoude = static_cast<int32_t>(e->NombreDeCoude);
    d.Longeur = static_cast<int32_t>(e->Longeur);
    return true;
}

bool GetDonneesTourelleEtage(const TColonne *colonne, int32_t numEtage, TDonneesTourelleEtage &d)
{
    // Unlike the duct and shutter getters, only a floor of Nature 1 is read here. A number whose
    // only floor has another nature gives false.
    const TEtage *e = Etage(colonne, numEtage, true);
    if (!e)
        return false;
    d.CBInterrupteur = e->CBInterrupteur;
    d.IIInterrupteur = e->IIInterrupteur;
    d.CBPressostat = e->CBPressostat;
    d.IIPressostat = e->IIPressostat;
    d.CBToutEnUn = e->CBToutEnUn;
    d.IIToutEnUn = e->IIToutEnUn;
    d.CBSecondPressostat = e->CBSecondPressostat;
    d.IISecondPressostat = e->IISecondPressostat;
    d.CBKitVertical = e->CBKitVertical;
    d.SKitVertical = e->SKitVertical;
    d.CBCadreASceller = e->CBCadreASceller;
    d.SCadreASceller = e->SCadreASceller;
    d.CBAxePivot = e->CBAxePivot;
    d.SAxePivot = e->SAxePivot;
    d.CBClapetAntiRetour = e->CBClapetAntiRetour;
    d.SClapetAntiRetour = e->SClapetAntiRetour;
    d.CBSoucheTerrasse = e->CBSoucheTerrasse;
    d.SSoucheTerrasse = e->SSoucheTerrasse;
    d.CBSoucheToiture = e->CBSoucheToiture;
    d.SSoucheToiture = e->SSoucheToiture;
    d.EditSoucheToiture = e->EditSoucheToiture;
    d.CodeArticle = e->CodeArticle;
    // Libelle is computed by the floor itself, not copied from a field.
    d.Libelle = e->Libelle();
    return true;
}
