/*
 * An exterior grille drop finds the free area AK by exact name, height and width, turns the flow
 * into a velocity through it and squares it. That square is multiplied by a coefficient chosen by
 * grille name and column type. A roof outlet drop takes K by exact diameter from a fixed table and
 * passes it with the flow to PDCCoefficientK. An unknown name, size or column type gives a
 * coefficient of 0.
 */
#include "PressureDrop/Engine/SortiesExterieures.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <array>

namespace {

struct CoefficientSortie {
    int32_t diametre;
    long double extraction;
    long double soufflage;
};

// Diameters match exactly, with no interpolation: a 300 mm outlet finds no row and keeps K at 0.
constexpr std::array<CoefficientSortie, 9> kSortiesDeToit{{
    {160, 2e-5L, 3e-5L},
    {200, 2e-5L, 3e-5L},
    {250, 1.4e-5L, 1.6e-5L},
    {315, 5e-6L, 1e-5L},
    {355, 5e-6L, 1e-5L},
    {400, 2e-6L, 2.5e-6L},
    {450, 2e-6L, 2.5e-6L},
    {500, 7.5e-7L, 1.2e-6L},
    {630, 2.8e-7L, 5.5e-7L},
}};

long double CoefficientGrille(const QString &nom, uint8_t typeColonne)
{
    if (nom == QLatin1String("KH 514 Standard") || nom == QLatin1String("KM 512 Standard")) {
        if (typeColonne == 0)
            return 3.25L;
        if (typeColonne == 1)
            return 2.515L;
        // A column type other than 0 or 1 gives a coefficient of 0, so the drop comes out as 0.
        return 0.0L;
    }
    if (nom == QLatin1String("KVK 387 Standard") && (typeColonne == 0 || typeColonne == 1))
        return 1.9992L;
    return 0.0L;
}

} // namespace

long double PDCGrilleExterieure(const TLstGrilles &grilles, const QString &nom, uint32_t hauteur, uint32_t largeur,
                                uint32_t Q, uint8_t typeColonne)
{
    long double AK = 0.0L;
    for (const TGrilleExterieure &grille : grilles) {
        if (grille.Designation != nom)
            continue;
        for (const TDimensionsGrille &dim : grille.Dimensions) {
            if (dim.Hauteur != hauteur)
                continue;
            const std::size_t n = std::min(dim.Largeur.size(), dim.AK.size());
            for (std::size_t i = 0; i < n; ++i)
                if (dim.Largeur[i] == largeur)
                    AK = dim.AK[i];
        }
    }
    // Covers both a size not found and an AK of 0 in the catalogue, and returns before any
    // division by it.
    if (AK == 0.0L)
        return 0.0L;
    // Example: Q 3600 and AK 0.5 give v = 3600 / 0.5 / 3600 = 2. For "KH 514 Standard" on an
    // extraction column, that is 3.25 x 4 = 13.00.
    const long double v = CalculGarde::Div(static_cast<long double>(Q), AK) / 3600.0L;
    return Arrondi(2, CoefficientGrille(nom, typeColonne) * v * v);
}

long double PDCGrilleExterieure(const QString &nom, uint32_t hauteur, uint32_t largeur, uint32_t Q,
                                uint8_t typeColonne)
{
    return PDCGrilleExterieure(Lst_Grilles(), nom, hauteur, largeur, Q, typeColonne);
}

long double PDCSortieDeToit(const QString &nom, int32_t diametre, uint32_t Q, uint8_t typeColonne)
{
    if (nom != QLatin1String("Sortie de Toit Standard Ardoise") && nom != QLatin1String("Sortie de Toit Standard Tuile"))
        return 0.0L;
    long double K = 0.0L;
    for (const CoefficientSortie &c : kSortiesDeToit) {
        if (c.diametre != diametre)
            continue;
        // Any other column type leaves K at 0 even when the diameter is listed.
        if (typeColonne == 0)
            K = c.extraction;
        else if (typeColonne == 1)
            K = c.soufflage;
    }
    return PDCCoefficientK(Q, K);
}
