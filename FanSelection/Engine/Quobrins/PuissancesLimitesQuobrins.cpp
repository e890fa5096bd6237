/*
 * Loads the motor-power limits of the axial smoke-fan range and answers, for a fan type, diameter
 * and pole, the largest motor power allowed.
 */
#include "FanSelection/Engine/Quobrins/PuissancesLimitesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

const QString TPuissancesLimitesQuobrins::kNomFichier = QStringLiteral("ezno_puissanceLimiteMoteur.csv");

TPuissanceLimiteQuobrin TPuissanceLimiteQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    TPuissanceLimiteQuobrin l;
    l.typeAD = texte(c, 0);
    l.unitSize = entier(c, 1);
    l.hauteurAxeMaxi = entier(c, 2);
    l.puissanceMaxi = nombre(c, 3);
    l.typeMoteur = texte(c, 4);
    l.pole = texte(c, 5);
    return l;
}

void TPuissancesLimitesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 4, m_liste);
}

double TPuissancesLimitesQuobrins::getPuissanceMaxiMoteurDeLQuobrin(const QString &typeAD, int unitSize,
                                                                   const QString &pole) const
{
    // A result of 0 when nothing matches cannot be told apart from a row whose limit is 0 kW.
    double maxi = 0.0;
    // There is no break, so each match overwrites maxi. hauteurAxeMaxi and typeMoteur play no part
    // in the match.
    for (const TPuissanceLimiteQuobrin &l : m_liste) {
        if (l.typeAD == typeAD && l.unitSize == unitSize && l.pole == pole)
            maxi = l.puissanceMaxi;
    }
    return maxi;
}
