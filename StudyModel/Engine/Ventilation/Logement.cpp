/*
 * Resets a dwelling's flows, base class first, then the discharge flow and Cdep coefficients.
 */
#include "StudyModel/Engine/Ventilation/Logement.h"

void TLogementZelbor::InitDebits()
{
    TLogementCommun::InitDebits();
    QmaxExtPourRejetMi = Cdep = Cdep1 = Cdep2 = 0.0;
}
