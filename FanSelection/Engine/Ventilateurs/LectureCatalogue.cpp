#include "FanSelection/Engine/Ventilateurs/LectureCatalogue.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

namespace LectureCatalogue {

QStringList litLignes(const QString &chemin)
{
    QStringList lignes;
    if (!chargeFichierAvecAttente(chemin, lignes))
        lignes.clear();
    return lignes;
}

QStringList decoupe(const QString &ligne)
{
    return DecoupeLigneCsvHtml(ligne);
}

QString Champs::texte(int i) const
{
    return i >= 0 && i < m_champs.size() ? m_champs.at(i) : QString();
}

double Champs::nombre(int i) const
{
    return evalueNombre(texte(i));
}

int Champs::entier(int i) const
{
    return evalueEntier(texte(i));
}

bool Champs::drapeauPositif(int i) const
{
    return EvalueBooleen(texte(i));
}

} // namespace LectureCatalogue
