/*
 * Builds table paths and reads each table's lines after its header through ParcourtFichierCsv,
 * dropping lines too short for their table. It also provides the typed cell readers over one
 * line's fields.
 */
#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QDir>

namespace LectureQuobrins {

QString cheminFichier(const QString &dossierRessource, const QString &nomFichier)
{
    // filePath joins with '/', giving for example <resource folder>/quobrins/ezno_poidsHelice.csv.
    return QDir(dossierRessource).filePath(QStringLiteral("quobrins/") + nomFichier);
}

int lireFichier(const QString &chemin, int nbLignesEntete, int nbChamps,
                const std::function<void(const Champs &)> &ajouter)
{
    int lues = 0;
    ParcourtFichierCsv(chemin, nbLignesEntete, true, [&](const Champs &champs) {
        // The first test drops an empty line even when nbChamps is 0 or 1. The second keeps
        // depuisChamps, which reads up to column kNbColonnes−1, inside the line.
        if (champs.taille() <= 1 || champs.taille() < nbChamps)
            return;
        ajouter(champs);
        ++lues;
    });
    return lues;
}

QString texte(const Champs &champs, int colonne) { return champs.texte(colonne); }
QString majuscules(const Champs &champs, int colonne) { return champs.vue(colonne).toString().toUpper(); }
double nombre(const Champs &champs, int colonne) { return evalueNombre(champs.vue(colonne)); }
int entier(const Champs &champs, int colonne) { return evalueEntier(champs.vue(colonne)); }
// The match is exact and case-sensitive: "x" or " X" reads as unset.
bool croix(const Champs &champs, int colonne) { return champs.vue(colonne) == u"X"; }

} // namespace LectureQuobrins
