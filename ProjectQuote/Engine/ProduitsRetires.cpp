/*
 * Finds placed floors whose product is withdrawn and builds the messages that name their conduits.
 * EtageRetire decides, per check, whether a floor holds such a product. The listing functions scan
 * the conduits of the matching type: extraction for check A, air supply for B and C.
 * ListeProduitsRetires joins one paragraph per check in kOrdreControlesRetires order. MessageRefus
 * and QuestionProduitsRetires wrap that paragraph text and return empty text when nothing is
 * found. ConduitsProduitsRetires and MessageProduitsRetires give the older per-check list of
 * names.
 */
#include "ProjectQuote/Engine/ProduitsRetires.h"

#include "StudyModel/Engine/Etude/Batiment.h"

namespace {

// A line feed followed by a carriage return. Only MessageProduitsRetires uses it; the other
// messages use "\n".
const QString kSaut = QStringLiteral("\n\r");

bool EtageRetire(const TEtage &etage, TControleRetire controle)
{
    // A floor whose component is not placed never counts, whatever its nature.
    if (!etage.ComposantPose)
        return false;
    switch (controle) {
    case TControleRetire::A:
        return etage.Nature == NatureZobu;
    case TControleRetire::B: {
        if (etage.Nature != NatureTourelle)
            return false;
        const QString libelle = etage.Libelle();
        // The label matches when it contains either reference anywhere.
        return libelle.contains(QLatin1String("LH 514")) || libelle.contains(QLatin1String("LT 514"));
    }
    case TControleRetire::C:
        return etage.Nature == NatureOuvrant && etage.FormatVentil == 5;
    }
    return false;
}

// "« VH2-P1 »", or "n° 12" for a floor without mark.
QString NomNiveau(const TEtage &etage)
{
    // A floor with a mark shows as "« VH2-P1 »"; one without shows as "n° 12".
    return etage.RepereVolet.isEmpty() ? QStringLiteral("n° %1").arg(static_cast<int>(etage.NumEtage))
                                       : QStringLiteral("« %1 »").arg(etage.RepereVolet);
}

// The lines "- <conduit> : niveau(x) …" of one check.
QStringList LignesConduitsRetires(const TBatimentTmx &etude, TControleRetire controle)
{
    QStringList lignes;
    // Check A looks at extraction conduits (type 0); checks B and C look at air-supply conduits
    // (type 1).
    const uint8_t type = controle == TControleRetire::A ? 0 : 1;
    for (const TColonne *colonne : etude) {
        if (colonne->TypeColonne != type)
            continue;
        QStringList niveaux;
        for (const TEtage *etage : *colonne)
            if (EtageRetire(*etage, controle))
                niveaux << NomNiveau(*etage);
        // A conduit appears once, with all its matching floors. Two floors give "- VH2 : niveaux «
        // A », « B »"; one floor uses "niveau".
        if (!niveaux.isEmpty())
            lignes << QStringLiteral("- %1 : %2 %3")
                          .arg(colonne->NomColonne,
                               niveaux.size() > 1 ? QStringLiteral("niveaux") : QStringLiteral("niveau"),
                               niveaux.join(QStringLiteral(", ")));
    }
    return lignes;
}

} // namespace

QString ListeProduitsRetires(const TBatimentTmx *etude)
{
    if (etude == nullptr)
        return QString();
    QStringList paragraphes;
    // The checks run in the page's order A, C, B, and a check that finds nothing adds no
    // paragraph.
    for (const TControleRetire controle : kOrdreControlesRetires) {
        const QStringList lignes = LignesConduitsRetires(*etude, controle);
        if (!lignes.isEmpty())
            paragraphes << TitreProduitsRetires(controle) + QLatin1Char('\n') + lignes.join(QLatin1Char('\n'));
    }
    // Paragraphs are separated by a blank line.
    return paragraphes.join(QStringLiteral("\n\n"));
}

namespace {

// What was not done and why, the list, then how to go on: "Pour <but>,
// remplacez ces produits : ... encore proposé."
QString MessageRefus(const TBatimentTmx *etude, const QString &refus, const QString &but)
{
    // An empty list also covers a null study, so etude is non-null wherever the message is built.
    const QString liste = ListeProduitsRetires(etude);
    if (liste.isEmpty())
        return QString();
    return QStringLiteral("L'étude « %1 » %2 : elle contient des produits qui ne sont plus proposés.\n\n%3\n\nPour "
                          "%4, remplacez ces produits : ouvrez chaque conduit cité (double-clic sur sa ligne) et "
                          "choisissez pour les niveaux cités un produit encore proposé.")
        .arg(etude->NomEtude, refus, liste, but);
}

} // namespace

QString MessageEnregistrementRefuse(const TBatimentTmx *etude)
{
    return MessageRefus(etude, QStringLiteral("n'a pas été enregistrée"), QStringLiteral("l'enregistrer"));
}

QString QuestionProduitsRetires(const TBatimentTmx *etude)
{
    const QString liste = ListeProduitsRetires(etude);
    if (liste.isEmpty())
        return QString();
    // The list comes first, then the reason and the question, separated by blank lines.
    return liste + QStringLiteral("\n\nCes produits ne sont plus proposés : le projet ne peut pas être enregistré "
                                  "tant qu'il les contient.\n\nVoulez-vous tout de même fermer ce projet sans "
                                  "sauvegarder ?");
}

QStringList ConduitsProduitsRetires(const TBatimentTmx *etude, TControleRetire controle)
{
    QStringList noms;
    if (etude == nullptr)
        return noms;
    // This uses the same type choice as LignesConduitsRetires.
    const uint8_t type = controle == TControleRetire::A ? 0 : 1;
    for (const TColonne *colonne : *etude) {
        if (colonne->TypeColonne != type)
            continue;
        for (const TEtage *etage : *colonne) {
            if (!EtageRetire(*etage, controle))
                continue;
            // For checks A and C the loop breaks after the first matching floor. For check B it
            // continues, so a conduit with two outlets is named twice.
            noms << colonne->NomColonne;
            // A conduit is named once, except by the roof-outlet check which
            // names it for every outlet.
            if (controle != TControleRetire::B)
                break;
        }
    }
    return noms;
}

QString TitreProduitsRetires(TControleRetire controle)
{
    switch (controle) {
    case TControleRetire::A:
        return QStringLiteral("Présence de Zobu dans les conduits suivants :");
    case TControleRetire::B:
        return QStringLiteral("Présence de LT 514 et LH 514 dans les conduits suivants :");
    case TControleRetire::C:
        return QStringLiteral("Présence de Brodimexa dans les conduits suivants :");
    }
    return QString();
}

QString MessageProduitsRetires(TControleRetire controle, const QStringList &conduits, bool question)
{
    // An empty conduit list still gives the title line.
    QString texte = TitreProduitsRetires(controle);
    for (const QString &nom : conduits)
        texte += kSaut + QStringLiteral("- ") + nom;
    // Two "\n\r" pairs leave a blank line before the question.
    if (question)
        texte += kSaut + kSaut + QStringLiteral("Voulez-vous tout de même fermer ce projet sans sauvegarder ?");
    return texte;
}
