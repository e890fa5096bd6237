/*
 * Holds the process-wide exterior-grille catalogue as a function-local static, and finds a grille
 * by exact designation.
 */
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"

TLstGrilles &Lst_Grilles()
{
    static TLstGrilles catalogue;
    return catalogue;
}

int IndiceGrilleExterieure(const TLstGrilles &grilles, const QString &designation)
{
    for (size_t i = 0; i < grilles.size(); ++i)
        if (grilles[i].Designation == designation)
            return static_cast<int>(i);
    return -1;
}
