/*
 * Loads the motor table (one header line) and finds the row for a fire-resistance type, speed
 * count, pole string and motor power. The type and speed count give a motor letter, and the pole
 * string is cut down to its digits. All four must match, and the last matching row in file order
 * is the one returned.
 */
#include "FanSelection/Engine/Quobrins/HauteursAxesMoteursQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"
#include "StudyModel/Engine/Utilitaires.h"

const QString THauteursAxesMoteursQuobrins::kNomFichier = QStringLiteral("ezno_hauteurAxeMoteur.csv");

THauteurAxeMoteurQuobrin THauteurAxeMoteurQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    THauteurAxeMoteurQuobrin l;
    l.upto = nombre(c, 0);
    l.kW = nombre(c, 1);
    l.nomType = texte(c, 2);
    l.pole = entier(c, 3);
    // Column 4 is never read.
    l.hz = entier(c, 5);
    l.voltage = entier(c, 6);
    l.frameSize = entier(c, 7);
    l.shaftSize = entier(c, 8);
    // Read with nombre because code is a double field.
    l.code = nombre(c, 9);
    l.rpm = entier(c, 10);
    l.kW2 = nombre(c, 11);
    l.rpm2 = entier(c, 12);
    l.sousGammeCorrespondante = texte(c, 13);
    l.classeMoteur = texte(c, 14);
    l.rendementPleineCharge = nombre(c, 15);
    l.intensiteNominaleMoteur_gv = nombre(c, 16);
    l.intensiteNominaleMoteur_pv = nombre(c, 17);
    l.intensiteDeDemarrageOuIdIn_gv = nombre(c, 18);
    l.intensiteDeDemarrageOuIdIn_pv = nombre(c, 19);
    return l;
}

void THauteursAxesMoteursQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

QString THauteursAxesMoteursQuobrins::lettreTypeMoteur(const QString &typeAD, bool deuxVitesses)
{
    if (typeAD == QLatin1String("F200"))
        return deuxVitesses ? QStringLiteral("X") : QStringLiteral("Y");
    if (typeAD == QLatin1String("F400"))
        return deuxVitesses ? QStringLiteral("P") : QStringLiteral("O");
    if (typeAD == QLatin1String("A"))
        return deuxVitesses ? QStringLiteral("Z") : QStringLiteral("S");
    return QString();
}

const THauteurAxeMoteurQuobrin *THauteursAxesMoteursQuobrins::getHauteurAxeMoteurDeLQuobrin(
    const QString &typeAD, const QString &pole, bool deuxVitesses, double puissanceMoteur) const
{
    // "4" gives 4, "2/4" gives 24, "4/8" gives 48.
    const int nbPoles = StrToIntSansErreur(QString(pole).remove(QLatin1Char('/')));
    // An unknown type gives an empty letter, so such a type can match only rows whose nomType is
    // empty.
    const QString lettre = lettreTypeMoteur(typeAD, deuxVitesses);
    const THauteurAxeMoteurQuobrin *trouve = nullptr;
    for (const THauteurAxeMoteurQuobrin &l : m_liste) {
        // The power is compared as an exact double: "5,5" read from the file equals 5.5, but a
        // computed power that differs in its last bit finds nothing.
        if (l.sousGammeCorrespondante == typeAD && l.kW == puissanceMoteur && l.nomType == lettre && l.pole == nbPoles)
            trouve = &l;
    }
    return trouve;
}
