/*
 * Turns a floor's stored shutter choices into the catalogue codes, the catalogue row and the frame
 * size. Zobu and Hovimat floors take a short path and return early with damper code 5. Standard
 * shutters of family 0 or 1 map their grille by family, look up a one- or two-leaf row, and add
 * frame allowances only when that row exists. Their damper code comes from CodesClapetVolet. Every
 * other floor returns the struct's defaults.
 */
#include "ColumnDesign/Engine/ParametresVolet.h"

#include "PressureDrop/Engine/RecherchesVolets.h"
#include "StudyModel/Engine/Etude/Etage.h"

const TVolet *TParametresVolet::Volet(const TLstVolets &volets) const
{
    // A negative or past-the-end index gives null, so the default -1 means there is no row.
    if (IndiceCatalogue < 0 || IndiceCatalogue >= static_cast<int>(volets.size()))
        return nullptr;
    return &volets[static_cast<std::size_t>(IndiceCatalogue)];
}

TParametresVolet ParametresVoletSpecial(const TEtage &e, uint8_t typeColonne, const TLstVolets &volets)
{
    TParametresVolet p;
    if (e.Nature == NatureZobu || e.Nature == NatureHovimat) {
        // GrilleKN 0 gives 6, 1 gives 7, and any other value gives 0.
        p.CodeGrille = e.GrilleKN == 0 ? 6 : e.GrilleKN == 1 ? 7 : 0;
        p.IndiceCatalogue = Get_Code_Article_1V(volets, e.Nature, e.DegreCoupeFeu, 2, -1, 0);
        // TypeMontage 3 gives 2, 4 gives 4, and anything else gives 5.
        p.CodeMontage = e.TypeMontage == 3 ? 2 : e.TypeMontage == 4 ? 4 : 5;
        p.CodeType = 5;
        return p;
    }
    // Other natures and families keep the defaults: grille 0, mounting 5, type 5 and index -1.
    if (e.Nature != NatureVolet || (e.FamilleVolet != 0 && e.FamilleVolet != 1))
        return p;
    // The same Grille gives different codes by family: Grille 1 is code 1 in family 0 but 18 in
    // family 1.
    if (e.FamilleVolet == 0) {
        switch (e.Grille) {
        case 1: p.CodeGrille = 1; break;
        case 0: p.CodeGrille = 4; break;
        case 2: p.CodeGrille = 3; break;
        default: p.CodeGrille = 0; break;
        }
    } else {
        switch (e.Grille) {
        case 0: p.CodeGrille = 4; break;
        case 1: p.CodeGrille = 18; break;
        case 2: p.CodeGrille = 19; break;
        case 3: p.CodeGrille = 20; break;
        case 4: p.CodeGrille = 21; break;
        default: p.CodeGrille = 0; break;
        }
    }
    p.CodeMontage = CodeMontageVolet(e.TypeMontage);
    // The grille kind is read back from the code: 18 gives 1 and 19 gives 2. So family 1 with
    // Grille 2 gives code 19 and kind 2, while every family-0 code gives kind 0.
    const int typeGrille = p.CodeGrille == 18 ? 1 : p.CodeGrille == 19 ? 2 : 0;
    const bool deuxVantaux = e.NombreVantail == 2;
    p.IndiceCatalogue = deuxVantaux
        ? Get_Code_Article_2V(volets, typeColonne, e.DegreCoupeFeu, e.Motorisation, e.FamilleVolet, typeGrille)
        : Get_Code_Article_1V(volets, typeColonne, e.DegreCoupeFeu, e.Motorisation, e.FamilleVolet, typeGrille);
    // With no catalogue row found, ExtraX and ExtraY stay at 0.
    if (const TVolet *v = p.Volet(volets)) {
        // A counter-frame is fitted when ContreCadre is 0 ("Avec").
        const bool contreCadre = e.ContreCadre == 0;
        // For example, DimensionX 600 with a Cote_C_X of 40 gives 640 when a counter-frame is
        // fitted.
        p.ExtraX = static_cast<int32_t>(e.DimensionX) + (contreCadre ? v->Cote_C_X : static_cast<int32_t>(v->Cote_A_X));
        p.ExtraY = static_cast<int32_t>(e.DimensionY) + (contreCadre ? v->Cote_C_Y : v->Cote_A_Y);
    }
    // Both start at 5, the struct's default damper code.
    uint8_t un = 5, deux = 5;
    CodesClapetVolet(e.Motorisation == 1 || e.Motorisation == 2, e.DegreCoupeFeu, un, deux);
    p.CodeType = deuxVantaux ? deux : un;
    return p;
}
