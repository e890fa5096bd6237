/*
 * Loads the casing shaft-height table and checks a shaft height against the span of all rows of
 * one diameter.
 */
#include "FanSelection/Engine/Quobrins/HauteursAxesMiniMaxiVirolesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include <algorithm>

const QString THauteursAxesMiniMaxiVirolesQuobrins::kNomFichier = QStringLiteral("ezno_hauteurAxeMiniMaxiVirole.csv");

THauteurAxeMiniMaxiViroleQuobrin THauteurAxeMiniMaxiViroleQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    // Columns 0 to 2 hold the diameter, the smallest shaft height and the largest.
    return {entier(c, 0), entier(c, 1), entier(c, 2)};
}

void THauteursAxesMiniMaxiVirolesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

bool THauteursAxesMiniMaxiVirolesQuobrins::isHauteurDansLaPlageAxeMiniMaxiVirole(int hauteurAxe, int unitSize) const
{
    bool trouve = false;
    int mini = 0, maxi = 0;
    for (const THauteurAxeMiniMaxiViroleQuobrin &l : m_liste) {
        if (l.diam != unitSize)
            continue;
        // Same widening as the impeller check: rows 71–90 and 100–112 span 71–112, so a height in
        // the gap between them is admitted.
        mini = trouve ? std::min(mini, l.hAMini) : l.hAMini;
        maxi = trouve ? std::max(maxi, l.hAMaxi) : l.hAMaxi;
        trouve = true;
    }
    return trouve && mini <= hauteurAxe && hauteurAxe <= maxi;
}
