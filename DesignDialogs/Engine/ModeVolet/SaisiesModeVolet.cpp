/*
 * Keeps the shutter mode's spin values within their bounds, supplies the item lists of the mode's
 * own choices, and derives the free area from a flow and a velocity.
 */
#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

// With maxi below mini the range collapses to mini, which keeps std::clamp's precondition.
void TSpinModeVolet::Definit(int v) { valeur = std::clamp(v, mini, std::max(mini, maxi)); }

void TSpinModeVolet::DefinitBornes(int mi, int ma)
{
    mini = mi;
    maxi = ma;
    Definit(valeur);
}

const QStringList &ItemsGrilleDujamir()
{
    static const QStringList items{QStringLiteral("QWA 007"), QStringLiteral("QWA Alu"), QStringLiteral("QZH"),
                                   QStringLiteral("Sans")};
    return items;
}

const QStringList &ItemsTypeDesenfumage()
{
    static const QStringList items{QStringLiteral("Mécanique double-flux"), QStringLiteral("Mécanique panaché"),
                                   QStringLiteral("Naturel")};
    return items;
}

double CalculPassageLibre(int debit, int vitesse)
{
    if (vitesse == 0)
        return 0.0;
    // Example: 3600 m3/h at 8 m/s gives 3600 / 3600 / 8 × 100 = 12.5.
    return Arrondi(1, static_cast<long double>(debit) / 3600.0L / vitesse * 100.0L);
}

QString TextePassageLibre(const QString &debit, int vitesse)
{
    return ArrondiEnTexte(1, CalculPassageLibre(StrToIntSansErreur(debit), vitesse));
}
