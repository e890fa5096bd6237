#pragma once
// Reading of the axial smoke-fan table files ("quobrins/" under the resource
// folder): ';'-separated lines after a fixed number of header lines, and the
// cell readers every table uses.
#include "StudyModel/Engine/DecoupageCsv.h"

#include <QString>

#include <functional>
#include <vector>

namespace LectureQuobrins {

// Full path of a table file: <resource folder>/quobrins/<file name>.
QString cheminFichier(const QString &dossierRessource, const QString &nomFichier);

// The fields of one line, as views into the file's text.
using Champs = TLigneCsv;

// Reads the file (missing file: nothing happens), skips its header lines and
// hands every further line, split on ';', to ajouter. A line of at most one
// field (an empty line) is skipped, and so is a line shorter than the
// nbChamps columns its table reads: a short row never reads past its end.
// Returns the number of lines handed over.
int lireFichier(const QString &chemin, int nbLignesEntete, int nbChamps,
                const std::function<void(const Champs &)> &ajouter);

// Appends to the list one row per usable line of the file; the row type
// gives its column count (kNbColonnes) and its reader (depuisChamps).
template <class Ligne>
int chargerLignes(const QString &dossierRessource, const QString &nomFichier, int nbLignesEntete,
                  std::vector<Ligne> &liste)
{
    return lireFichier(cheminFichier(dossierRessource, nomFichier), nbLignesEntete, Ligne::kNbColonnes,
                       [&liste](const Champs &champs) { liste.push_back(Ligne::depuisChamps(champs)); });
}

// Cell readers: texts as they stand, numbers with ',' or '.' (0 when not a
// number), integers truncated toward zero.
QString texte(const Champs &champs, int colonne);
QString majuscules(const Champs &champs, int colonne);
double nombre(const Champs &champs, int colonne);
int entier(const Champs &champs, int colonne);
// A flag cell is set when it holds exactly "X".
bool croix(const Champs &champs, int colonne);

} // namespace LectureQuobrins
