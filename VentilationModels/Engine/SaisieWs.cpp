/*
 * Builds the server's study form with its default codes, forwards both collective flow updates to
 * DebitsCollectif with false as the last argument, and sets the leakage rate from the trade code.
 */
#include "VentilationModels/Engine/SaisieWs.h"

#include "VentilationModels/Engine/DebitsCollectif.h"

TSaisieWsKelvoCloud::TSaisieWsKelvoCloud()
{
    InitCodesParDefaut();
    TypeDeMiseEnOeuvre = -1;
}

bool TSaisieWsKelvoCloud::UpdateDebitsCollectif(const TRT2005 &rt2005, const TBaseBouche &baseBouche, int noAT)
{
    return DebitsCollectif::Calcule(*this, rt2005, baseBouche, noAT, false);
}

bool TSaisieWsKelvoCloud::UpdateDebitsCollectif() { return DebitsCollectif::CalculeAvecLeProgramme(*this, false); }

void TSaisieWsKelvoCloud::InitTauxFuite(int)
{
    switch (Metier) {
    case 1:
    case 3: TauxFuite = 10; break;
    case 2: TauxFuite = 12; break;
    case 5: TauxFuite = -1; break;
    default: break;
    }
}
