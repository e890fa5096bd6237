/*
 * Computes a Jirmotak unit's minimum and maximum extract flows in l/s from the rooms served and
 * the floor area, then converts both to m3/h.
 */
#include "StudyModel/Engine/Ventilation/AssistantJirmotak.h"

#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

void TAssistantJirmotak::CalculeDebits()
{
    const double pieces = (isBain ? 15.0 : 0.0) + (isBuanderie ? 10.0 : 0.0) + (isWc1 ? 10.0 : 0.0)
                          + (isWc2 ? 10.0 : 0.0);
    const double base = (isCuisine ? 20.0 : 0.0) + pieces;
    const double parSurface = 0.3 * Surface;
    // Example: kitchen and bath give a base of 35 l/s, and 150 m2 gives 45, so the minimum is 45
    // l/s and the maximum is 47 + 15 = 62 l/s.
    DebitMinLs = parSurface > base ? parSurface : base;
    DebitMaxLs = (isCuisine ? 47.0 : 0.0) + pieces;
    DebitMinM3h = ConversionLsEnM3h(DebitMinLs);
    DebitMaxM3h = ConversionLsEnM3h(DebitMaxLs);
}
