/*
 * Turns the shutter mode's list indices and radio choices into the numeric grille, law and
 * mounting codes that the size searches take, and computes the height and width limits of each
 * product. Each function depends only on its arguments. Unknown indices fall to a neutral code: 0
 * for grilles, 5 for mountings.
 */
#include "DesignDialogs/Engine/ModeVolet/CodesModeVolet.h"

#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"

#include <algorithm>

uint8_t CodeGrilleDujamir(int indice)
{
    switch (indice) {
    case 0: return 4;
    case 1: return 1;
    case 2: return 3;
    default: return 0;
    }
}

uint8_t CodeGrilleKrabel(int grille, int modeleQwe)
{
    switch (grille) {
    case GrilleKrabelFusion: return 18;
    case GrilleKrabelQWA: return 4;
    case GrilleKrabelAcier: return 19;
    case GrilleKrabelQWE: return modeleQwe >= 4 ? 21 : 20;
    default: return 0;
    }
}

uint8_t CodeGrilleOuvrant(int indice, int ouvrant)
{
    if (indice == 0)
        return 4;
    if (indice == 1)
        return ouvrant == OuvrantSepluk ? 0 : 1;
    return 0;
}

uint8_t CodeGrilleKN(int indice)
{
    switch (indice) {
    case 0: return 6;
    case 1: return 7;
    default: return 0;
    }
}

int TypeGrilleCatalogueKrabel(uint8_t codeGrille)
{
    if (codeGrille == 18)
        return 1;
    if (codeGrille == 19)
        return 2;
    return 0;
}

void CodesLoiDujamir(int rb_mot, int rb_cf, uint8_t &codeUnVantail, uint8_t &codeDeuxVantaux)
{
    // The rb_mot values 1 and 2 both count as motorised; the rating index is passed on unchanged.
    CodesClapetVolet(rb_mot == 1 || rb_mot == 2, rb_cf, codeUnVantail, codeDeuxVantaux);
}

void CodesLoiKrabel(int degre, uint8_t &codeUnVantail, uint8_t &codeDeuxVantaux)
{
    // The one-hour Krabel shutter (supply air only) has its own one-leaf law
    // and shares the two-leaf law of the 1h30 rating.
    if (degre == DegreKrabel1h) {
        codeUnVantail = 5;
        codeDeuxVantaux = 2;
        return;
    }
    // Only the 1h30 and 2h ratings pass as a rating; any other degree becomes -1, the no-rating
    // case.
    CodesClapetVolet(false, degre == DegreKrabel1h30 || degre == DegreKrabel2h ? degre : -1, codeUnVantail,
                     codeDeuxVantaux);
}

uint8_t CodeMontageModeVolet(int montage)
{
    // Only 0 to 2 are looked up; -1 or any larger value gives 5.
    return montage >= 0 && montage <= 2 ? CodeMontageVolet(montage) : 5;
}

uint8_t CodeMontageZobu(int montageZobu)
{
    switch (montageZobu) {
    case 0: return 4;
    case 1: return 2;
    default: return 5;
    }
}

int32_t HauteurDisponibleVolet(bool amenee, int32_t H, int32_t decalage, bool horsCirculation)
{
    // In extraction a negative offset counts as 0 before the unsigned conversion.
    if (!amenee)
        return HauteurMaxVolet(H, static_cast<uint32_t>(std::max(0, decalage)));
    // Supply air: an offset of 200 gives 1000 - 200 = 800, or H - 200 when out of circulation.
    return (horsCirculation ? H : 1000) - decalage;
}

int32_t HauteurOuvrantPlafonnee(int ouvrant, int32_t hauteur, bool horsCirculation)
{
    if (horsCirculation)
        return hauteur;
    // Fenlurk gives 1000, the Fenlurk panel 1052, and any other opening 1038.
    const int32_t plafond = ouvrant == OuvrantFenlurk ? 1000 : (ouvrant == OuvrantFenlurkPanneau ? 1052 : 1038);
    return std::min(hauteur, plafond);
}

TLimitesZobu LimitesZobu(uint8_t codeMontage, int piquage, int32_t W, int32_t D, int32_t F, int32_t e, bool plafond)
{
    TLimitesZobu l;
    if (codeMontage == 4) {
        l.largeur = W;
        l.hauteur = D;
    } else if (codeMontage == 2) {
        // A branch other than 0 or 1 leaves the width at 0.
        if (piquage == 0) {
            l.largeur = D;
        } else if (piquage == 1) {
            l.largeur = W;
            l.brancheLargeur = true;
        }
        // Tunnel example: F = 500 and e = 20 give 500 - 80 - 40 = 380. Ceiling: max(40, 100) =
        // 100, so 400.
        l.hauteur = plafond ? F - std::max(2 * e, 100) : F - 4 * e - 40;
    }
    return l;
}
