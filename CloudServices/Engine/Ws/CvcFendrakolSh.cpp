/*
 * Counts a central vacuum installation's outlets from its outlet counts and its duct type.
 */
#include "CloudServices/Engine/Ws/CvcFendrakolSh.h"

int TCvcFendrakolSh::nbTotalDePrises() const
{
    const int communes = fNbPrisesClassiques + fNbRamasseMiettes + fNbPriseDeSol;
    if (fTypeConduit == 1)
        return communes;
    if (fTypeConduit == 2)
        return fNbPrisesSurCloison + communes;
    return 0;
}
