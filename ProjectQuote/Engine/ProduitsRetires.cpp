#include "ProjectQuote/Engine/ProduitsRetires.h"

#include "StudyModel/Engine/Etude/Batiment.h"

namespace {

const QString kSaut = QStringLiteral("\n\r");

bool EtageRetire(const TEtage &etage, TControleRetire controle)
{
    if (!etage.ComposantPose)
        return false;
    switch (controle) {
    case TControleRetire::A:
        return etage.Nature == NatureZobu;
    case TControleRetire::B: {
        if (etage.Nature != NatureTourelle)
            return false;
        const QString libelle = etage.Libelle();
        return libelle.contains(QLatin1String("LH 514")) || libelle.contains(QLatin1String("LT 514"));
    }
    case TControleRetire::C:
        return etage.Nature == NatureOuvrant && etage.FormatVentil == 5;
    }
    return false;
}

} // namespace

QStringList ConduitsProduitsRetires(const TBatimentTmx *etude, TControleRetire controle)
{
    QStringList noms;
    if (etude == nullptr)
        return noms;
    const uint8_t type = controle == TControleRetire::A ? 0 : 1;
    for (const TColonne *colonne : *etude) {
        if (colonne->TypeColonne != type)
            continue;
        for (const TEtage *etage : *colonne) {
            if (!EtageRetire(*etage, controle))
                continue;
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
    QString texte = TitreProduitsRetires(controle);
    for (const QString &nom : conduits)
        texte += kSaut + QStringLiteral("- ") + nom;
    if (question)
        texte += kSaut + kSaut + QStringLiteral("Voulez-vous tout de même fermer ce projet sans sauvegarder ?");
    return texte;
}
