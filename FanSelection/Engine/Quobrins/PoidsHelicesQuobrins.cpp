/*
 * Loads the impeller weight table and returns the weight of the first row matching an impeller
 * code, blade type/hub and diameter.
 */
#include "FanSelection/Engine/Quobrins/PoidsHelicesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

const QString TPoidsHelicesQuobrins::kNomFichier = QStringLiteral("ezno_poidsHelice.csv");

TPoidsHeliceQuobrin TPoidsHeliceQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    // Code and blade type are upper-cased when loaded, but the arguments are not, so a lower-case
    // code finds no row.
    return {majuscules(c, 0), majuscules(c, 1), entier(c, 2), nombre(c, 3)};
}

void TPoidsHelicesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

double TPoidsHelicesQuobrins::getPoidsHelice(const QString &code, const QString &bladeType, int diametre) const
{
    // "P M" becomes "P/M", the form stored in the file; only blanks are replaced.
    const QString cle = QString(bladeType).replace(QLatin1Char(' '), QLatin1Char('/'));
    if (cle.isEmpty())
        return 0.0;
    for (const TPoidsHeliceQuobrin &l : m_liste) {
        if (l.code == code && l.bladeType == cle && l.caseSize == diametre)
            return l.weight;
    }
    return 0.0;
}
