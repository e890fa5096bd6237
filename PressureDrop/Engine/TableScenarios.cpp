/*
 * One table lasts the whole run. Entry n is written for scenario n, with its total drop passed
 * through a text round trip before storing. The whole table is reset before a new calculation of
 * all scenarios.
 */
#include "PressureDrop/Engine/TableScenarios.h"

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <cmath>
#include <limits>

TTableScenarios &TableScenarios()
{
    static TTableScenarios table;
    return table;
}

double PdcScenarioStockee(double pdc)
{
    // A NaN or infinite total is stored as 0 rather than formatted.
    if (!std::isfinite(pdc))
        return 0.0;
    // The total is formatted and parsed back, so the stored value matches the displayed one:
    // 123.456 is stored as 123.46.
    return StrToFloatSansErreur(FormatNombre().fixeSignificatif(2, 6, pdc));
}

bool EnregistreScenario(TTableScenarios &table, int32_t n, int32_t numEtage, int32_t code1, int32_t code2,
                        int32_t code3, int32_t coteX, int32_t coteY, int32_t numEtageBranche, double debitBranche,
                        double debitColonne, double pdcTotale)
{
    TEnr_Scenario *e = table.Ligne(n);
    if (!e)
        return false;
    e->NumScenario = n;
    e->NumEtage = numEtage;
    e->Code1 = code1;
    e->Code2 = code2;
    e->Code3 = code3;
    e->CoteX = coteX;
    e->CoteY = coteY;
    e->DebitBranche = debitBranche;
    e->DebitColonne = debitColonne;
    e->PdcTotale = PdcScenarioStockee(pdcTotale);
    e->NumEtageBranche = numEtageBranche;
    // Rounds to the nearest integer under the current rounding mode, which by default sends 1234.5
    // to 1234. A value that is not finite or lies outside int32 is stored as 0.
    const double arrondi = std::nearbyint(debitBranche);
    e->DebitBrancheArrondi = (std::isfinite(arrondi) && std::fabs(arrondi) <= std::numeric_limits<int32_t>::max())
        ? static_cast<int32_t>(arrondi)
        : 0;
    return true;
}

// Every row is reset to its default, so an unwritten entry reads NumScenario 0.
void DebuteCalculScenarios(TTableScenarios &table) { table.VideLignes(); }
