/*
 * Holds the process-wide shutter catalogue as a function-local static, and finds a shutter row by
 * leaf count, kind, fire code, motor code and family. All four public lookups go through
 * premierVolet; they differ only in the leaf count (1 or 2) and in whether they search a given
 * list or the process-wide one.
 */
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

TLstVolets &Lst_Volets()
{
    static TLstVolets catalogue;
    return catalogue;
}

namespace {

int premierVolet(const TLstVolets &volets, uint8_t vantaux, int pType_Trappe, int pTenu_Feu,
                 int pMotorisation, int pFamilleVolet, int pTypeGrille)
{
    for (size_t i = 0; i < volets.size(); ++i) {
        const TVolet &v = volets[i];
        if (v.Nombre_Vantail != vantaux || v.Type_Trappe != pType_Trappe || v.Tenue_Feu != pTenu_Feu
            || v.Motorisation != pMotorisation || v.FamilleVolet != pFamilleVolet)
            continue;
        // GrilleInclue counts only in family 1. In any other family, pTypeGrille is ignored, so
        // every grille argument finds the same row.
        if (pFamilleVolet == 1 && v.GrilleInclue != pTypeGrille)
            continue;
        // The first match in catalogue order wins; a later row with the same keys is never
        // returned.
        return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int Get_Code_Article_1V(const TLstVolets &volets, int pType_Trappe, int pTenu_Feu, int pMotorisation,
                        int pFamilleVolet, int pTypeGrille)
{
    return premierVolet(volets, 1, pType_Trappe, pTenu_Feu, pMotorisation, pFamilleVolet, pTypeGrille);
}

int Get_Code_Article_2V(const TLstVolets &volets, int pType_Trappe, int pTenu_Feu, int pMotorisation,
                        int pFamilleVolet, int pTypeGrille)
{
    return premierVolet(volets, 2, pType_Trappe, pTenu_Feu, pMotorisation, pFamilleVolet, pTypeGrille);
}

int Get_Code_Article_1V(int pType_Trappe, int pTenu_Feu, int pMotorisation, int pFamilleVolet, int pTypeGrille)
{
    return Get_Code_Article_1V(Lst_Volets(), pType_Trappe, pTenu_Feu, pMotorisation, pFamilleVolet, pTypeGrille);
}

int Get_Code_Article_2V(int pType_Trappe, int pTenu_Feu, int pMotorisation, int pFamilleVolet, int pTypeGrille)
{
    return Get_Code_Article_2V(Lst_Volets(), pType_Trappe, pTenu_Feu, pMotorisation, pFamilleVolet, pTypeGrille);
}
