/*
 * Runs the collective duty-flow computation on a selection entry, always correcting the
 * fan-specific reference flows for the heat pump.
 */
#include "VentilationModels/Engine/DebitsCollectif.h"

#include "StudyModel/Engine/Ventilation/Saisie.h"

bool UpdateDebitsCollectif(TSaisie &saisie, const TRT2005 &rt2005, const TBaseBouche &baseBouche, int noAT)
{
    return DebitsCollectif::Calcule(saisie, rt2005, baseBouche, noAT, true);
}

bool UpdateDebitsCollectif(TSaisie &saisie) { return DebitsCollectif::CalculeAvecLeProgramme(saisie, true); }
