/*
 * Turns ventilation codes and percentages into display labels by reading numbered interface texts.
 * A code maps to its text number through a switch, an offset or a range per building family.
 */
#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"

#include "StudyModel/Engine/Shell/TextesInterface.h"

namespace {

// Interface text by number (empty until start-up fills the table).
QString texteInterface(int numero) { return TextesInterface()[numero]; }

// First and last interface text of the sub-families of each building family.
struct Plage { int premier, dernier; };
// Indexed by building family minus one, each range inclusive: family 1 yields three names (276 to
// 278), family 2 yields two (279, 280).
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
    // Family n reads text 162 + n, so family 1 reads text 163 and family 7 reads text 169.
    return typeBatiment >= 1 && typeBatiment <= 7 ? texteInterface(162 + typeBatiment) : QString();
}

QStringList ListeSousFamillesBatiment(int typeBatiment)
{
    QStringList liste;
    // Checked before indexing kSousFamilles, which holds exactly seven ranges, so 0 or 8 returns
    // an empty list instead of reading outside the array.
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
