// The motor of an axial smoke-fan configuration: the motor row of its power,
// checked against the shaft heights its impeller and casing accept.
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"

bool TQuobrin::passeLeFiltreDesHauteursDAxes(bool deuxVitesses, const TTablesQuobrins &tables)
{
    classeMoteur.clear();
    rendementPleineCharge = 0.0;
    intensiteNominaleMoteur_gv = intensiteNominaleMoteur_pv = 0.0;
    intensiteDeDemarrageOuIdIn_gv = intensiteDeDemarrageOuIdIn_pv = 0.0;
    tensionMoteur = frequenceMoteur = frameSize = 0;

    const THauteurAxeMoteurQuobrin *moteur =
        tables.HauteursAxesMoteursQuobrins.getHauteurAxeMoteurDeLQuobrin(TypeAD, Pole, deuxVitesses, puissanceMoteur);
    if (!moteur || moteur->frameSize <= 0)
        return false;
    if (!tables.HauteursAxesMiniMaxiHelicesQuobrins.isHauteurDansLaPlageAxeMiniMaxiHelice(moteur->frameSize, UnitSize,
                                                                                        Code, BladeType)
        || !tables.HauteursAxesMiniMaxiVirolesQuobrins.isHauteurDansLaPlageAxeMiniMaxiVirole(moteur->frameSize, UnitSize))
        return false;

    classeMoteur = moteur->classeMoteur;
    rendementPleineCharge = moteur->rendementPleineCharge;
    intensiteNominaleMoteur_gv = moteur->intensiteNominaleMoteur_gv;
    intensiteNominaleMoteur_pv = moteur->intensiteNominaleMoteur_pv;
    // The file gives the starting current as a ratio of the nominal one.
    intensiteDeDemarrageOuIdIn_gv = moteur->intensiteDeDemarrageOuIdIn_gv * moteur->intensiteNominaleMoteur_gv;
    intensiteDeDemarrageOuIdIn_pv = moteur->intensiteDeDemarrageOuIdIn_pv * moteur->intensiteNominaleMoteur_pv;
    tensionMoteur = moteur->voltage;
    frequenceMoteur = moteur->hz;
    frameSize = moteur->frameSize;
    return true;
}
