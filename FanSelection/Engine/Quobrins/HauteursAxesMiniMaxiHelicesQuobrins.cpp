/*
 * Loads the impeller shaft-height table and checks a shaft height against the span covered by all
 * rows of one impeller code, diameter, blade type and hub.
 */
#include "FanSelection/Engine/Quobrins/HauteursAxesMiniMaxiHelicesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include <algorithm>

const QString THauteursAxesMiniMaxiHelicesQuobrins::kNomFichier = QStringLiteral("ezno_hauteurAxeMiniMaxiHelice.csv");

THauteurAxeMiniMaxiHeliceQuobrin THauteurAxeMiniMaxiHeliceQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    // The aggregate follows the field order, so column 4 is the hub and column 5 the blade type.
    return {texte(c, 0), entier(c, 1), entier(c, 2), entier(c, 3), texte(c, 4), texte(c, 5)};
}

void THauteursAxesMiniMaxiHelicesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

bool THauteursAxesMiniMaxiHelicesQuobrins::isHauteurDansLaPlageAxeMiniMaxiHelice(int hauteurAxe, int unitSize,
                                                                               const QString &code,
                                                                               const QString &bladeType) const
{
    // The split is on single blanks: "P M" gives two words, while a doubled or trailing blank
    // gives three and the check fails.
    const QStringList mots = bladeType.split(QLatin1Char(' '));
    if (mots.size() != 2)
        return false;
    bool trouve = false;
    int mini = 0, maxi = 0;
    for (const THauteurAxeMiniMaxiHeliceQuobrin &l : m_liste) {
        if (l.caseSize != unitSize || l.code != code || l.typePale != mots[0] || l.moyeu != mots[1])
            continue;
        // The first matching row sets mini and maxi, and later rows widen them. Rows 80–100 and
        // 120–140 give 80–140, so a height of 110 passes although no single row holds it.
        mini = trouve ? std::min(mini, l.minBore) : l.minBore;
        maxi = trouve ? std::max(maxi, l.maxBore) : l.maxBore;
        trouve = true;
    }
    return trouve && mini <= hauteurAxe && hauteurAxe <= maxi;
}
