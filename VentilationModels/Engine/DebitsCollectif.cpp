#include "VentilationModels/Engine/DebitsCollectif.h"

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

bool UpdateDebitsCollectif(TSaisie &saisie, const TRT2005 &rt2005, const TBaseBouche &baseBouche, int noAT)
{
    return DebitsCollectif::Calcule(saisie, rt2005, baseBouche, noAT, true);
}

bool UpdateDebitsCollectif(TSaisie &saisie)
{
    if (!RT2005() || !Sys())
        return UpdateDebitsCollectif(saisie, TRT2005(), TBaseBouche(), 1);
    const TBaseBouche &base = ObtientBaseBouche(Sys()->PathRessource, Sys()->CurrentCountry);
    return UpdateDebitsCollectif(saisie, *RT2005(), base, Sys()->noAT);
}
