#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QDir>

namespace LectureQuobrins {

QString cheminFichier(const QString &dossierRessource, const QString &nomFichier)
{
    return QDir(dossierRessource).filePath(QStringLiteral("quobrins/") + nomFichier);
}

int lireFichier(const QString &chemin, int nbLignesEntete, int nbChamps,
                const std::function<void(const QStringList &)> &ajouter)
{
    QStringList lignes;
    if (!chargeFichierAvecAttente(chemin, lignes))
        return 0;
    return lireLignes(lignes, nbLignesEntete, nbChamps, ajouter);
}

int lireLignes(const QStringList &lignes, int nbLignesEntete, int nbChamps,
               const std::function<void(const QStringList &)> &ajouter)
{
    int lues = 0;
    for (qsizetype i = std::max(0, nbLignesEntete); i < lignes.size(); ++i) {
        const QStringList champs = decoupeLigneCsv(lignes.at(i));
        if (champs.size() <= 1 || champs.size() < nbChamps)
            continue;
        ajouter(champs);
        ++lues;
    }
    return lues;
}

QString texte(const QStringList &champs, int colonne) { return champs.value(colonne); }
QString majuscules(const QStringList &champs, int colonne) { return champs.value(colonne).toUpper(); }
double nombre(const QStringList &champs, int colonne) { return evalueNombre(champs.value(colonne)); }
int entier(const QStringList &champs, int colonne) { return evalueEntier(champs.value(colonne)); }
bool croix(const QStringList &champs, int colonne) { return champs.value(colonne) == QLatin1String("X"); }

} // namespace LectureQuobrins
