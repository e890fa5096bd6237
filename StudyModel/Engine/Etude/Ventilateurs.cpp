/*
 * Holds the fan table, the fans kept by a search and the chosen fan as globals, and resets a
 * record to an empty fan. DebitMaxPressionPositive walks a record's flow range one m3/h at a time,
 * evaluating its b coefficients through ValeurPolynome5.
 */
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <cmath>
#include <limits>

TTableVentilateurs TableVentilateurs;
TVentilateursSelectionnes VentilateursSelectionnes;
TEnr_Vent_Selec VentilateurSelectionne;

void InitVentilateurSelectionne() { InitVentilateurSelectionne(VentilateurSelectionne); }

void InitVentilateurSelectionne(TEnr_Vent_Selec &v)
{
    v.FType.clear();
    v.FAlim.clear();
    v.FModele.clear();
    v.FDesignation.clear();
    v.pres_min = v.pres_max = v.press_dyn = v.correction = 0;
    v.deb_min = v.deb_max = 0;
    v.a0 = v.a1 = v.a2 = v.a3 = v.a4 = v.a5 = 0;
    v.b0 = v.b1 = v.b2 = v.b3 = v.b4 = v.b5 = 0;
    v.d0 = v.d1 = v.d2 = v.d3 = 0;
    v.e0 = v.e1 = v.e2 = v.e3 = 0;
    v.PDCRaccordement = v.PDCRefoulement = 0;
    v.DiametreEntree = v.DiametreSortie = 0;
    v.FIndiceTableauGeneral = -1;
}

double ValeurPolynome5(double a0, double a1, double a2, double a3, double a4, double a5, double x)
{
    const long double lx = x;
    const long double somme = a0 + a1 * std::pow(lx, 1.0L) + a2 * std::pow(lx, 2.0L) + a3 * std::pow(lx, 3.0L)
                              + a4 * std::pow(lx, 4.0L) + a5 * std::pow(lx, 5.0L);
    // An overflowing or NaN sum gives 0, which the flow scan does not count as negative.
    if (!std::isfinite(somme) || std::fabs(somme) > std::numeric_limits<float>::max())
        return 0.0;
    return static_cast<double>(static_cast<float>(somme));
}

uint32_t DebitMaxPressionPositive(const TEnr_Vent_Selec &v)
{
    // A 64-bit counter lets q pass deb_max = UINT32_MAX without wrapping. On a 100 to 500 range
    // where b first turns negative at 320, the result is 319.
    for (uint64_t q = v.deb_min; q <= v.deb_max; ++q)
        if (ValeurPolynome5(v.b0, v.b1, v.b2, v.b3, v.b4, v.b5, static_cast<double>(q)) < 0)
            return static_cast<uint32_t>(q == 0 ? 0 : q - 1);
    return v.deb_max;
}
