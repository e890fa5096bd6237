/*
 * Reads a catalogue file into line views, and reads fields either from a split line or from a
 * ready-made list.
 */
#include "FanSelection/Engine/Ventilateurs/LectureCatalogue.h"

#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

namespace LectureCatalogue {

Lignes litLignes(const QString &chemin)
{
    Lignes l;
    QByteArray octets;
    const EtatLecture etat = LitOctetsFichier(chemin, octets, true);
    // Any state other than Lu returns no lines.
    if (etat != EtatLecture::Lu)
        return l;
    // The decoded text is stored in the result before the lines are collected, so the line views
    // point into text that the result keeps.
    l.m_texte = DecodeTexteFichier(octets);
    ParcourtLignes(l.m_texte, [&](QStringView ligne) { l.m_lignes.push_back(ligne); });
    return l;
}

Champs::Champs(const QStringList &champs)
    : m_champs(champs)
    , m_liste(true)
{
}

QStringView Champs::vue(int i) const
{
    if (!m_liste)
        return m_ligne.vue(i);
    // An index outside the list reads as an empty view, like a field past the end of a split line.
    return i >= 0 && i < m_champs.size() ? QStringView(m_champs.at(i)) : QStringView();
}

double Champs::nombre(int i) const { return evalueNombre(vue(i)); }

int Champs::entier(int i) const { return evalueEntier(vue(i)); }

bool Champs::drapeauPositif(int i) const { return EvalueBooleen(vue(i)); }

} // namespace LectureCatalogue
