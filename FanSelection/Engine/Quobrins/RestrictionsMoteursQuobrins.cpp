/*
 * Reads the motor-restriction rows and says whether a motor power may be fitted on a given
 * diameter for its pole setting.
 */
#include "FanSelection/Engine/Quobrins/RestrictionsMoteursQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include <algorithm>

const QString TRestrictionsMoteursQuobrins::kNomFichier = QStringLiteral("ezno_restrictionMoteur.csv");

// The pole column stays text, so a row matches "2/4" only by exact string equality.
TRestrictionMoteurQuobrin TRestrictionMoteurQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    TRestrictionMoteurQuobrin l;
    l.puissance = nombre(c, 0);
    l.nbPoles = texte(c, 1);
    l.diametre = entier(c, 2);
    return l;
}

void TRestrictionsMoteursQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

bool TRestrictionsMoteursQuobrins::isPuissanceMoteurDeLQuobrinValide(const QString &pole, int diametre,
                                                                    double puissanceMoteur) const
{
    // Other pole settings, an empty text included, have no rows to consult.
    if (pole != QLatin1String("2") && pole != QLatin1String("2/4"))
        return true;
    return std::any_of(m_liste.begin(), m_liste.end(), [&](const TRestrictionMoteurQuobrin &l) {
        // Power is compared with ==, so only the exact value read from the table matches; for
        // example, 5.5 with "2" and 630 needs a row holding those three values. With an empty
        // list, every "2" or "2/4" motor fails.
        return l.puissance == puissanceMoteur && l.nbPoles == pole && l.diametre == diametre;
    });
}
