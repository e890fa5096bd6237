/*
 * Loads the motor weight table and returns the first weight whose row matches a key built from
 * fire-resistance type and speed count, plus the pole digits, frame size and power.
 */
#include "FanSelection/Engine/Quobrins/PoidsMoteursQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

const QString TPoidsMoteursQuobrins::kNomFichier = QStringLiteral("ezno_poidsMoteur.csv");

TPoidsMoteurQuobrin TPoidsMoteurQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    return {majuscules(c, 0), majuscules(c, 1), entier(c, 2), nombre(c, 3), nombre(c, 4), nombre(c, 5)};
}

void TPoidsMoteursQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

QString TPoidsMoteursQuobrins::cleTypeMoteur(const QString &typeAD, bool deuxVitesses)
{
    QString mot;
    if (typeAD == QLatin1String("F200") || typeAD == QLatin1String("F400"))
        mot = typeAD;
    else if (typeAD == QLatin1String("A"))
        mot = QStringLiteral("ND");
    // An unknown type leaves the word empty: a one-speed type "B" gives " 1 V", with a leading
    // blank, which matches only such a row.
    return QStringLiteral("%1 %2 V").arg(mot, deuxVitesses ? QStringLiteral("2") : QStringLiteral("1"));
}

double TPoidsMoteursQuobrins::getPoidsMoteur(const QString &typeAD, bool deuxVitesses, double puissanceMoteur,
                                             int frameSize, const QString &pole) const
{
    const QString cle = cleTypeMoteur(typeAD, deuxVitesses);
    // "2/4" becomes "24", the form of the table's pole column.
    const QString poles = QString(pole).remove(QLatin1Char('/'));
    for (const TPoidsMoteurQuobrin &l : m_liste) {
        // KW1 is compared with the power as an exact double, and KW2 is never consulted.
        if (l.typeQuobrin == cle && l.pole == poles && l.frameSize == frameSize && l.KW1 == puissanceMoteur)
            return l.weight;
    }
    return 0.0;
}
