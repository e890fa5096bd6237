#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"

#include <map>

namespace {

// Interface texts by number, as the program's table of interface texts holds
// them after start-up.
QString texteInterface(int numero)
{
    static const std::map<int, QString> textes = {
        {19, QStringLiteral("Ouverture")},
        {20, QStringLiteral("Hors du domaine réglable")},
        {57, QStringLiteral("Double flux")},
        {64, QStringLiteral("Soufflage")},
        {65, QStringLiteral("Extraction")},
        {66, QStringLiteral("Extraction et soufflage")},
        {163, QStringLiteral("Enseignement - Formation - Recherche")},
        {164, QStringLiteral("Bureaux")},
        {165, QStringLiteral("Restauration - Hôtels")},
        {166, QStringLiteral("Commerces")},
        {167, QStringLiteral("Culture - Loisirs")},
        {168, QStringLiteral("Santé - Hygiène - Action sociale")},
        {169, QStringLiteral("Justice - Police - Sécurité civile et militaire")},
        {276, QStringLiteral("Ecoles maternelles")},
        {277, QStringLiteral("Etablissements d'enseignement élémentaire et secondaire")},
        {278, QStringLiteral("Internat des établissements d'enseignement")},
        {279, QStringLiteral("Bureaux sans accueil du public")},
        {280, QStringLiteral("Bureaux avec accueil du public")},
        {281, QStringLiteral("Débits de boissons")},
        {282, QStringLiteral("Etablissements de restauration")},
        {283, QStringLiteral("Etablissements d'hébergement")},
        {284, QStringLiteral("Magasins de vente de produits alimentaires(détail)")},
        {285, QStringLiteral("Magasins de vente de produits non alimentaires(détail)")},
        {286, QStringLiteral("Grandes surfaces")},
        {287, QStringLiteral("Etablissements de spectacle")},
        {288, QStringLiteral("Etablissements de conservation")},
        {289, QStringLiteral("Etablissements sportifs")},
        {290, QStringLiteral("Salles polyvalentes")},
        {291, QStringLiteral("Hébergement des établissements hospitaliers")},
        {292, QStringLiteral("Cabinet médicaux")},
        {293, QStringLiteral("Funerarium")},
        {294, QStringLiteral("Etablissements sanitaires et sociaux")},
        {295, QStringLiteral("Etablissements de garde d'enfants")},
        {296, QStringLiteral("Etablissements d'arrêts")},
        {297, QStringLiteral("Etablissements policiers")},
        {298, QStringLiteral("Etablissements militaires")},
        {354, QStringLiteral("Autre")},
    };
    const auto it = textes.find(numero);
    return it == textes.end() ? QString() : it->second;
}

// First and last interface text of the sub-families of each building family.
struct Plage { int premier, dernier; };
constexpr Plage kSousFamilles[] = {{276, 278}, {279, 280}, {281, 283}, {284, 286},
                                   {287, 290}, {291, 295}, {296, 298}};

} // namespace

QString GetLibelleTypeVentilation(int typeVentilation)
{
    switch (typeVentilation) {
    case 2: return texteInterface(65);
    case 3: return texteInterface(64);
    case 4: return texteInterface(57);
    case 5: return texteInterface(66);
    default: return QString();
    }
}

QString NomTypeBatiment(int typeBatiment)
{
    return typeBatiment >= 1 && typeBatiment <= 7 ? texteInterface(162 + typeBatiment) : QString();
}

QStringList ListeSousFamillesBatiment(int typeBatiment)
{
    QStringList liste;
    if (typeBatiment < 1 || typeBatiment > 7)
        return liste;
    const Plage p = kSousFamilles[typeBatiment - 1];
    for (int n = p.premier; n <= p.dernier; ++n)
        liste << texteInterface(n);
    return liste;
}

QString TexteOuDefaut(const QString &texte) { return texte.isEmpty() ? texteInterface(354) : texte; }

QString TextePourcentageOuverture(int pourcentage)
{
    if (pourcentage < 0 || pourcentage > 100)
        return texteInterface(20);
    return QString::number(pourcentage) + QStringLiteral(" %");
}

QString TexteReglageOuverture(int pourcentage)
{
    return texteInterface(19) + QStringLiteral(" = ") + TextePourcentageOuverture(pourcentage);
}
