/*
 * Fixed French texts of the column page: help topics by number, messages and captions (some filled
 * from a conduit and its floors), and the floor counts a screen height allows. Each function only
 * builds and returns a value, with no shared state.
 */
#include "ColumnDesign/Engine/TextesPageColonne.h"

#include "ColumnDesign/Engine/RenduEtage.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Utilitaires.h"

TAide AideColonne(int sujet)
{
    // Topics run from 1 to 5; any other number gives an empty help.
    switch (sujet) {
    case 1:
        return {QStringLiteral("Débit  de fuite tolérable"),
                QStringLiteral("Les ventilateurs de soufflage et d'extraction doivent être dimensionnés en fonction des "
                               "caractéristiques du réseau desservi et pour un débit égal eu débit nominal augmenté du "
                               "débit de fuite tolérable (de l'ordre de 20%).\r\n\r\nLa mesure des débits définis dans "
                               "la présente instruction technique se fait à la température ambiante. Les ventilateurs "
                               "doivent être commandés par un coffret de relayage conforme à la norme NF S 61.937.")};
    case 2:
        return {QStringLiteral("Pdc réseau vertical"),
                QStringLiteral("Correspond à la perte de charge la plus élevée parmi les différents volets du "
                               "conduit.\r\n\r\nLa perte de charge est calculée pour le débit nominal du volet auquel on "
                               "ajoute 5% de fuite de ce débit, pour chaque autre volet fermé.")};
    case 3:
        return {QStringLiteral("Pdc supp"),
                QStringLiteral("Saisir ici la perte de charge du réseau d'amenée d'air naturelle (80 Pa maximum selon "
                               "IT 246 §6.2).\r\n\r\nSaisir 0 Pa si l'amenée d'air est mécanique.")};
    case 4:
        return {QStringLiteral("Pas de test sur PDC"),
                QStringLiteral("Activer cette coche permet de sélectionner les ventilateurs uniquement sur le "
                               "paramètre \"Débit\".")};
    case 5:
        return {QStringLiteral("P.courbe et P.sélect"),
                QStringLiteral("P.courbe correspond à la pression du ventilateur pour le débit de "
                               "présélection.\r\n\r\nP.sélect correspond à la Pdc du réseau vertical + Pdc supp "
                               "(visualisée par le point bleu).\r\n\r\nConcernant les filtres sur les résultats des "
                               "caissons : \r\n[R] -> Caisson court\r\n[EL] -> Caisson long\r\n[TA] -> Caisson avec "
                               "roue à action\r\n[TR] -> Caisson avec roue à réaction")};
    default: return {};
    }
}

QStringList ChoixEtagesAEcran(int hauteurEcran)
{
    // Three floors are always offered, whatever the screen height.
    QStringList choix{QStringLiteral("3")};
    // The product is truncated toward zero: a 1080 px screen gives a limit of 1015.
    const long long limite = static_cast<long long>(hauteurEcran * 0.94);
    // Each count i needs i x 650 / 3 to stay below the limit. At 1015, 4 (about 867) passes and 5
    // (about 1083) fails, giving 3 and 4. The loop still runs to 10, but the needed height only
    // grows, so the list stays contiguous.
    for (int i = 4; i <= 10; ++i)
        if (static_cast<long long>(Arrondi(0, i * 650.0L / 3.0L)) < limite)
            choix.append(QString::number(i));
    return choix;
}

QString MessageAvertissementDujamir()
{
    return QStringLiteral("Dujamir : Ancienne gamme NON CE : uniquement pour étude rénovation !");
}

QString MessageTailleSansFamille()
{
    return QStringLiteral("Cette dimension n'a pas été enregistrée : l'étage n'a pas encore de gamme de volet. "
                          "Choisissez la gamme (Dujamir ou Krabel) avec « Options du volet pour cet étage », puis "
                          "choisissez à nouveau la dimension.");
}

QString MessageCaracTourellesAbsent(const QString &detail)
{
    // The detail text fills %1, before the line break.
    return QStringLiteral("Les caractéristiques des tourelles (« tourelle_carac.csv ») n'ont pas pu être chargées : "
                          "%1\nLes options des tourelles ne seront pas proposées.")
        .arg(detail);
}

QString MessageConduitAbsent()
{
    return QStringLiteral("Le conduit demandé n'existe plus dans l'étude : revenez à la gestion de projet et "
                          "ouvrez-le à nouveau.");
}

QString AideDimensionsChangees()
{
    return QStringLiteral("Les dimensions du volet saisie ont changé.\r\nVeuillez valider les nouvelles dimensions ou "
                          "en choisir de nouvelles");
}

QString MessageTailleNonProposee(const TColonne &colonne, const TEtage &etage)
{
    // The sizes fill %1 and %2; the two-string arg then fills %3 with the floor's mark and %4 with
    // the conduit's name.
    return QStringLiteral("La taille %1x%2 du volet « %3 » du conduit « %4 » n'est plus proposée par la recherche. "
                          "Le volet reste en place, signalé par le symbole d'avertissement sur sa ligne : choisissez "
                          "une autre taille ou modifiez les options du volet.")
        .arg(etage.DimensionX)
        .arg(etage.DimensionY)
        .arg(RepereEtage(colonne, etage), colonne.NomColonne);
}

QString AideSoucheNonConforme()
{
    return QStringLiteral("Conduit d'amenée d'air naturel non conforme au § 3.4.1 de l'IT246");
}

QString MessageExigencesSouche()
{
    return QStringLiteral("Les conduits doivent répondre aux dispositions suivantes :\r\n- leur section doit être au "
                          "moins égale à la surface libre des bouches qu'ils desservent par niveau;\r\n- le rapport de "
                          "la plus grande à la plus petite dimension de leur section doit être inférieur ou égal à 2.");
}

QString MessageReseauSansCaisson()
{
    return QStringLiteral("Veuillez sélectionner un caisson pour la saisie d'un réseau de raccordement");
}

QString MessageCourbeCopiee() { return QStringLiteral("Courbe copiée dans le presse-papier"); }

QString TitrePageColonne(bool amenee, const QString &nomConduit)
{
    // The prefix depends only on the mode; the conduit name is appended as given.
    return (amenee ? QStringLiteral("Mode Conduit d'amenée d'air : ") : QStringLiteral("Mode Conduit d'extraction : "))
        + nomConduit;
}

QString RaisonControleInactif(TControleColonne id)
{
    // Only the two-speed box control has a reason of its own; every other control gets the generic
    // text.
    switch (id) {
    case TControleColonne::cb2VitessesCaissons:
        return QStringLiteral("Un caisson 2 vitesses ne se choisit que lorsque les étages du conduit portent "
                              "exactement deux débits nominaux différents.");
    default:
        return QStringLiteral("Cette option ne s'applique pas au produit ou aux choix en cours.");
    }
}
