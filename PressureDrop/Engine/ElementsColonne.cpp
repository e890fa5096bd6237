/*
 * Returns the single element table, which is a function-local static built on the first call.
 */
#include "PressureDrop/Engine/ElementsColonne.h"

TTableElementsColonne &ElementsColonne()
{
    static TTableElementsColonne table;
    return table;
}
