/*
 * Counts a house's ventilation terminals from its room counts and picks the French ventilation
 * system code from the ventilation type, position and technique. The Belgian variant counts its
 * kitchens directly and gives a maximum flow for type 1.
 */
#include "CloudServices/Engine/Ws/VentilationFendrakolSh.h"

#include <algorithm>

namespace {
// Reads the table at index type - 1 for types 1 to 4. Any other type, including -1 when nothing is
// entered, gives 0 without touching the table.
int parType(const std::array<int, 4> &table, int typeVentil)
{
    return typeVentil >= 1 && typeVentil <= 4 ? table[static_cast<std::size_t>(typeVentil - 1)] : 0;
}
} // namespace

int TVentilationFendrakolShCommun::NombreBouchesSanitaire() const
{
    // Bathrooms with a WC count only for ventilation type 2. Example: 1 WC, 2 bathrooms, 1 utility
    // room and 1 bathroom with a WC give 4 for type 1 and 5 for type 2.
    return FNombreDeWCSepares + FNombreDeSdb + FNombreDeCelliers + (FTypeVentil == 2 ? FNombreDeSdbWc : 0);
}

int TVentilationFendrakolSh::NombreBouchesExtraction() const
{
    return NombreBouchesSanitaire() + parType(kBouchesCuisineParTypeVentil, FTypeVentil);
}

int TVentilationFendrakolSh::NombreBouchesSoufflage() const
{
    return FNombreDeChambres + parType(kBouchesSejourParTypeVentil, FTypeVentil);
}

// Branches on the type first, then on position and technique. The sanitary count picks between two
// codes at a threshold. Example: type 1, position 3, technique 3, with 2 bathrooms, 1 WC and 1
// utility room, gives a count of 4 and so 13; a count of 3 would give 11.
int TVentilationFendrakolSh::Systeme() const
{
    const int sanitaire = NombreBouchesSanitaire();
    const bool technique12 = FTechnique == 1 || FTechnique == 2;
    switch (FTypeVentil) {
    case 1:
        if (FPosition == 1 && technique12)
            return 2;
        if (FPosition == 3 && technique12)
            return 12;
        if (FPosition == 1 && FTechnique == 3) {
            if (FNombreDeNiveaux > 1)
                return sanitaire >= 6 ? 17 : 16;
            if (FConnecte)
                return 16;
            return FGrandeMaison || FTypeDEntreesDAir != 1 ? 16 : 18;
        }
        if (FPosition == 3 && FTechnique == 3)
            return sanitaire >= 4 ? 13 : 11;
        return -1;
    case 2:
        if (FPosition == 4) {
            if (technique12)
                return FGrandeMaison ? 18 : FBasseConsommation ? 19 : 20;
            if (FTechnique == 3)
                return 21;
            if (FTechnique == 7)
                return 17;
            return -1;
        }
        if (FPosition == 5) {
            if (technique12) {
                if (FGrandeMaison)
                    return sanitaire >= 5 ? 18 : 13;
                if (FBasseConsommation)
                    return sanitaire >= 7 ? 19 : sanitaire >= 5 ? 22 : 14;
                return sanitaire >= 5 ? 20 : 15;
            }
            if (FTechnique == 3)
                return sanitaire >= 5 ? 21 : 16;
            if (FTechnique == 7)
                return FPolluants == 2 ? (FConnecte ? 10 : 11) : FPolluants == 1 ? 12 : -1;
        }
        return -1;
    case 3:
        // Type 3 depends only on the technique, while type 4 gives the same code whatever the
        // other entries.
        return technique12 || FTechnique == 4 ? 1 : -1;
    case 4:
        return 1;
    default:
        return -1;
    }
}

int TVentilationFendrakolShBe::NombreBouchesExtraction() const
{
    return NombreBouchesSanitaire() + FNombreDeCuisines;
}

int TVentilationFendrakolShBe::debitMax() const
{
    if (FTypeVentil != 1)
        return 0;
    // Example: 2 bathrooms, 1 utility room, 1 WC and 4 bedrooms give 3 x 50 + 25 + 75 = 250
    // against 4 x 50 + 75 = 275, so 275.
    return std::max((FNombreDeSdb + FNombreDeCelliers) * 50 + FNombreDeWCSepares * 25 + 75, FNombreDeChambres * 50 + 75);
}
