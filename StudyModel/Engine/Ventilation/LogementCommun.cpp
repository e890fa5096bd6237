/*
 * Resets dwelling flows and picks the regulatory minimum flow. That flow is either the
 * minimum-consumption flow or a reference flow chosen by fan category and motor type, and it is
 * corrected on humidity-controlled systems.
 */
#include "StudyModel/Engine/Ventilation/LogementCommun.h"

#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

void TLogementCommun::InitDebits()
{
    Qmin = Qmax = QExtConsoMin = QSoufConsoMin = QConsoMax = Smea = 0.0;
    QvRep = QvRepStd = QvRepZv = QvRepZvPlus = 0.0;
}

double TLogementCommun::GetQvRepSpecifiqueVentilateur(int cat, int typecdep, bool isWuxen) const
{
    double q = 0.0;
    switch (cat) {
    case 4: q = QvRepStd; break;
    case 2: q = QvRepZv; break;
    case 3: q = isWuxen ? QvRepZv : QvRepZvPlus; break;
    default: break;
    }
    // The motor type is applied second, so it overrides the category: cat 4 with typecdep 2
    // returns QvRepZv, not QvRepStd.
    switch (typecdep) {
    case 1: q = QvRepStd; break;
    case 2: q = QvRepZv; break;
    case 3: q = QvRepZvPlus; break;
    default: break;
    }
    return q;
}

double TLogementCommun::GetQminRT(int pnoAT, int cat, int typecdep, int pTypeHulvo, bool isWuxen, bool isHygro,
                                  bool pisHygroB) const
{
    double q = 0.0;
    if (pnoAT == 0)
        q = QExtConsoMin;
    else if (pnoAT == 1)
        q = GetQvRepSpecifiqueVentilateur(cat, typecdep, isWuxen);
    return isHygro ? DebitCorrige(pTypeHulvo, pisHygroB, pnoAT, q) : q;
}
