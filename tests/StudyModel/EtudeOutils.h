/*
 * Builds, for two studies, a readable list of every value that differs, each entry prefixed with
 * its conduit and floor positions. DifferencesEtudes compares header fields and then walks the
 * conduits pairwise by position through DifferencesColonnes, which in turn walks the floors
 * through DifferencesEtages. Floors are compared field by field through the descriptor table, and
 * their five networks are compared as text. At each level a count mismatch is reported and ends
 * that level, since position pairing would no longer hold. Values are compared as their text, so
 * two values that print alike count as equal.
 */
#pragma once
// Test helpers of the study file: field-by-field comparison of two studies
// (through the floor's field table), so that a round trip names every field
// that did not come back.
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"

#include <QStringList>

namespace EtudeOutils {

inline QString Composant(const TComposant &c)
{
    // Six fields joined by '/', in a fixed order, so a value that moved to another field still
    // shows up as a difference.
    return QStringLiteral("%1/%2/%3/%4/%5/%6").arg(c.Nature).arg(c.Famille).arg(c.Diametre).arg(c.Hauteur).arg(c.Largeur).arg(c.Caracteristique);
}

inline QString Reseau(const TReseau &r)
{
    // Flow rate, start and end components, then every listed component, all joined by '|'.
    QStringList parts{QString::number(r.Debit), Composant(r.Depart), Composant(r.Arrivee)};
    for (const TComposant *c : r.Liste)
        parts << Composant(*c);
    return parts.join(QLatin1Char('|'));
}

// Every field that differs between the two floors, as "field: a != b".
inline QStringList DifferencesEtages(const TEtage &a, const TEtage &b)
{
    QStringList d;
    for (const TDescripteurChamp &champ : DescripteursEtage())
        if (!ChampsEgaux(a, b, champ))
            d << QStringLiteral("%1: %2 != %3").arg(QLatin1String(champ.nom), ValeurChampEnTexte(a, champ), ValeurChampEnTexte(b, champ));
    // The networks lie outside the descriptor table; pointers to members let one loop compare all
    // five and name each one.
    const std::pair<const char *, TReseau TEtage::*> reseaux[] = {
        {"ReseauDevoiement", &TEtage::ReseauDevoiement}, {"ReseauConduitZobu", &TEtage::ReseauConduitZobu},
        {"ReseauZobuGrille", &TEtage::ReseauZobuGrille}, {"ReseauRaccordement", &TEtage::ReseauRaccordement},
        {"ReseauRefoulement", &TEtage::ReseauRefoulement}};
    for (const auto &[nom, membre] : reseaux)
        if (Reseau(a.*membre) != Reseau(b.*membre))
            d << QStringLiteral("%1: %2 != %3").arg(QLatin1String(nom), Reseau(a.*membre), Reseau(b.*membre));
    return d;
}

// Every value that differs between the two conduits, their floors included.
inline QStringList DifferencesColonnes(const TColonne &ca, const TColonne &cb)
{
    QStringList d;
    const auto champs = [](const TColonne &c) {
        return QStringList{QString::number(c.NumColonne), QString::number(c.TypeColonne), c.NomColonne,
                           QString::number(c.NombreEtage), QString::number(c.Materiau), QString::number(c.HauteurSousPlafond),
                           QString::number(c.LargeurConduit), QString::number(c.ProfondeurConduit),
                           QString::number(c.IndexConduit), QString::number(c.OrdreConduit),
                           QString::number(c.ConduitInverse), QString::number(c.DebitDeFuiteTolerable)};
    };
    // The twelve conduit values are compared as one list, and the message shows both lists whole
    // rather than the single field that differs.
    if (champs(ca) != champs(cb))
        d << QStringLiteral("%1 != %2").arg(champs(ca).join('|'), champs(cb).join('|'));
    // When the floor counts differ, the function returns at once and no floor is compared.
    if (ca.Count() != cb.Count())
        return d << QStringLiteral("%1 != %2 étages").arg(ca.Count()).arg(cb.Count());
    for (int j = 0; j < ca.Count(); ++j)
        for (const QString &diff : DifferencesEtages(*ca.GetItem(j), *cb.GetItem(j)))
            d << QStringLiteral("étage %1 %2").arg(j).arg(diff);
    return d;
}

inline QStringList DifferencesEtudes(const TBatimentTmx &a, const TBatimentTmx &b)
{
    QStringList d;
    const auto entete = [](const TBatimentTmx &e) {
        // The date is compared as stored text, and numbers as their decimal text.
        return QStringList{QString::number(e.NumBatiment), e.NomEtude, e.Commentaire, e.Date, e.Emetteur, e.Destinataire,
                           e.NomSauvegarde, e.RepSauvegarde, e.RepSauvegardeDevis, QString::number(e.TauxDeFuite),
                           QString::number(e.DevisCreePourLeProjet), QString::number(e.TransfoPlenum),
                           QString::number(e.IndexProjetQuote), e.IndexReferenceQuote, e.telephoneExp, e.societeDest,
                           e.adresseDest, e.codePostalDest, e.villeDest, e.paysDest, e.emailDest, e.telephoneDest};
    };
    if (entete(a) != entete(b))
        d << QStringLiteral("en-tête: %1 != %2").arg(entete(a).join('|'), entete(b).join('|'));
    // With a different conduit count only the header and the counts are reported.
    if (a.Count() != b.Count())
        return d << QStringLiteral("conduits: %1 != %2").arg(a.Count()).arg(b.Count());
    for (int i = 0; i < a.Count(); ++i)
        for (const QString &diff : DifferencesColonnes(*a.GetItem(i), *b.GetItem(i)))
            d << QStringLiteral("conduit %1: %2").arg(i).arg(diff);
    return d;
}

} // namespace EtudeOutils
