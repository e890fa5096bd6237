/*
 * Loads the motor powers of the axial smoke-fan range, each row with one cross column per motor
 * kind. For a fan type, speed count and pole it picks the first listed power that is offered and
 * covers the absorbed power. A pointer to a bool member selects which column to test, so one loop
 * serves all eight motor kinds.
 */
#include "FanSelection/Engine/Quobrins/PuissancesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

const QString TPuissancesQuobrins::kNomFichier = QStringLiteral("ezno_puissancesMoteurs.csv");

TPuissanceQuobrin TPuissanceQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    TPuissanceQuobrin l;
    l.puissance = nombre(c, 0);
    // Column 0 is the power in kW. Columns 1 to 8 are the motor kinds, read through croix as
    // flags.
    l.nonClasse1V = croix(c, 1);
    l.nonClasse2V = croix(c, 2);
    l.f2001V = croix(c, 3);
    l.f2002V = croix(c, 4);
    l.f4001V_2P = croix(c, 5);
    l.f4001V_4P = croix(c, 6);
    l.f4002V_2_4P = croix(c, 7);
    l.f4002V_4_8P = croix(c, 8);
    return l;
}

void TPuissancesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

namespace {
using Drapeau = bool TPuissanceQuobrin::*;

// The column that says whether a motor kind is offered; null for a
// combination the range does not have.
Drapeau drapeauDuMoteur(const QString &typeAD, bool deuxVitesses, const QString &pole)
{
    // One-speed F400 accepts poles "2" and "4", and two-speed F400 accepts "2/4" and "4/8". Types
    // A and F200 ignore the pole.
    if (!deuxVitesses) {
        if (typeAD == QLatin1String("A"))
            return &TPuissanceQuobrin::nonClasse1V;
        if (typeAD == QLatin1String("F200"))
            return &TPuissanceQuobrin::f2001V;
        if (typeAD == QLatin1String("F400") && pole == QLatin1String("2"))
            return &TPuissanceQuobrin::f4001V_2P;
        if (typeAD == QLatin1String("F400") && pole == QLatin1String("4"))
            return &TPuissanceQuobrin::f4001V_4P;
        // Any other type, or an F400 pole outside its pair, gives no column, and the caller
        // returns 0.
        return nullptr;
    }
    if (typeAD == QLatin1String("A"))
        return &TPuissanceQuobrin::nonClasse2V;
    if (typeAD == QLatin1String("F200"))
        return &TPuissanceQuobrin::f2002V;
    if (typeAD == QLatin1String("F400") && pole == QLatin1String("2/4"))
        return &TPuissanceQuobrin::f4002V_2_4P;
    if (typeAD == QLatin1String("F400") && pole == QLatin1String("4/8"))
        return &TPuissanceQuobrin::f4002V_4_8P;
    return nullptr;
}
} // namespace

double TPuissancesQuobrins::getVraiPuissanceMoteurDeLQuobrin(const QString &typeAD, bool deuxVitesses,
                                                             const QString &pole, double puissanceAbsorbee) const
{
    // With one speed, 10 kW absorbed looks for a motor of at least 9 kW; with two speeds it looks
    // for at least 10 kW.
    const double x = deuxVitesses ? puissanceAbsorbee : 0.9 * puissanceAbsorbee;
    const Drapeau drapeau = drapeauDuMoteur(typeAD, deuxVitesses, pole);
    if (!drapeau)
        return 0.0;
    // Rows are not sorted here. The first offered row at or above x is returned, so the result is
    // the smallest motor only if the file lists powers in rising order.
    for (const TPuissanceQuobrin &l : m_liste) {
        if (l.*drapeau && l.puissance >= x)
            return l.puissance;
    }
    return 0.0;
}
