/*
 * Loads the casing table (one header line). For a casing kind, diameter and shaft height, it
 * returns the dimensions and weight of the first row that fits. chargementDesDonnees appends, so a
 * second call doubles the rows, but the lookup still returns the earlier copy.
 */
#include "FanSelection/Engine/Quobrins/DimensionsPoidsVirolesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

const QString TDimensionsPoidsVirolesQuobrins::kNomFichier = QStringLiteral("ezno_dimensionsPoidsVirole.csv");

TDimensionPoidsViroleQuobrin TDimensionPoidsViroleQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    TDimensionPoidsViroleQuobrin l;
    // Upper-cased so that the comparison with nomTypeVirole's "LONGUE" or "COURTE" does not depend
    // on the case used in the file.
    l.typeVirole = majuscules(c, 0);
    l.diametre = entier(c, 1);
    l.hauteurAxeMoteurMini = entier(c, 2);
    l.hauteurAxeMoteurMaxi = entier(c, 3);
    TDimensionsQuobrin &d = l.dimensions;
    // The nine letters skip E and I; they take columns 4 to 12 in this order, and the weight comes
    // from column 13.
    int *cotes[9] = {&d.A, &d.B, &d.C, &d.D, &d.F, &d.G, &d.H, &d.J, &d.K};
    for (int i = 0; i < 9; ++i)
        *cotes[i] = entier(c, 4 + i);
    l.poidsVirole = nombre(c, 13);
    return l;
}

void TDimensionsPoidsVirolesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_liste);
}

QString TDimensionsPoidsVirolesQuobrins::nomTypeVirole(int typeVirole)
{
    // Every value other than 2, including 0 and negatives, reads as the long casing.
    return typeVirole == 2 ? QStringLiteral("COURTE") : QStringLiteral("LONGUE");
}

TDimensionsQuobrin TDimensionsPoidsVirolesQuobrins::getDimensionPoidsVirole(int typeVirole, int diametre,
                                                                          int hauteurAxe, double &poidsVirole) const
{
    const QString nom = nomTypeVirole(typeVirole);
    for (const TDimensionPoidsViroleQuobrin &l : m_liste) {
        // Both bounds are included: with a range of 100 to 160, heights 100 and 160 match and 161
        // does not.
        if (l.typeVirole == nom && l.diametre == diametre && l.hauteurAxeMoteurMini <= hauteurAxe
            && hauteurAxe <= l.hauteurAxeMoteurMaxi) {
            poidsVirole = l.poidsVirole;
            return l.dimensions;
        }
    }
    // The weight is reset so that the caller never keeps a stale value when no row fits.
    poidsVirole = 0.0;
    return {};
}
