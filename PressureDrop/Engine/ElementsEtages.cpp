// The floor elements of a rectangular branch: they find their floor in the
// column given by the engine context.
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/ElementsCommuns.h"
#include "PressureDrop/Engine/ElementsRectangulaires.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <cmath>
#include <cstdlib>

namespace {

TEtage *EtageDeNumero(TColonne *colonne, int numero)
{
    if (!colonne)
        return nullptr;
    for (TEtage *etage : *colonne)
        if (etage->NumEtage == numero)
            return etage;
    return nullptr;
}

} // namespace

double CalculPdcElementEtage(const TEnr_Element_Colonne &ligne, int32_t taux, double q, int32_t a, int32_t b,
                             const TContexteMoteurColonne &contexte)
{
    const int code = ligne.CodeElement;
    const double t = 1.0 + taux / 100.0;
    const double Q = q * t;
    if (code == 146 || code == 90 || code == 115) {
        // Leakage inflow at a closed shutter, by the type of the column.
        if (!contexte.Colonne)
            return 0.0;
        const double i = std::abs(ligne.Debit);
        const ElementsCommuns::Section s{false, static_cast<double>(a), static_cast<double>(b)};
        const double u = s.Vitesse(Q);
        const double pd = ElementsCommuns::MasseVolumique() * u * u / 2.0;
        if (contexte.Colonne->TypeColonne == 0) {
            const double x = Q != 0.0 ? i / (q + i) : 0.0;
            return (1.55 * x - x * x) * pd;
        }
        if (contexte.Colonne->TypeColonne == 1) {
            const double ur = s.Vitesse(Q - i * t);
            const double r = u == 0.0 ? 0.0 : ur / u;
            return 0.4 * (1.0 - r) * (1.0 - r) * pd;
        }
        return 0.0;
    }
    TEtage *etage = EtageDeNumero(contexte.Colonne, ligne.NumEtage);
    if (!etage)
        return 0.0;
    switch (code) {
    case 24:
    case 135:
    case 149:
        return etage->Pdc;
    case 145:
        return static_cast<double>(PDCObstructionVolet(etage->TypeMontage, etage->EpaisseurVolet,
                                                       etage->EpaisseurConduit, etage->EpaisseurManchon,
                                                       etage->DimensionX, etage->LargeurConduit,
                                                       etage->ProfondeurConduit, static_cast<int32_t>(etage->Debit)));
    case 147: {
        // The offset network takes the element's flow and keeps it.
        etage->ReseauDevoiement.Debit = static_cast<uint32_t>(std::max(0.0, std::trunc(Q)));
        LstXMLSousComposant brouillon;
        const TContexteReseau reseau{contexte.Colonne->TypeColonne, &Lst_Grilles()};
        return static_cast<double>(CalculPDCReseauRaccordement(etage->ReseauDevoiement, false, -1, -1, brouillon, reseau));
    }
    default:
        return 0.0;
    }
}
