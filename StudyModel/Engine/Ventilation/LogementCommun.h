#pragma once
// What every dwelling record of a collective-housing assistant computes the
// same way, whatever class carries it (the selection entry's dwelling and its
// web-service form): the dwelling-type tests and the reference flows by fan
// category. The record provides TypeLogement, QExtConsoMin and the four
// reference flows QvRep, QvRepStd, QvRepZv, QvRepZvPlus.
#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

#include <QString>

template <class Logement>
class TLogementCommun
{
public:
    // The type name contains "T1" (resp. "T2", "T3") anywhere, case-sensitive:
    // "T1opt" and "T10" are T1 too.
    bool isT1() const { return contient("T1"); }
    bool isT2() const { return contient("T2"); }
    bool isT3() const { return contient("T3"); }
    bool isT1ouT2() const { return isT1() || isT2(); }

    // Reference flow for a fan category: 4 standard, 2 Zv, 3 Zv plus (Zv for
    // the Wuxen water heater), other 0; a motor type typecdep 1, 2 or 3 then
    // chooses standard, Zv or Zv plus whatever the category.
    double GetQvRepSpecifiqueVentilateur(int cat, int typecdep, bool isWuxen) const
    {
        const Logement &l = moi();
        double q = 0.0;
        switch (cat) {
        case 4: q = l.QvRepStd; break;
        case 2: q = l.QvRepZv; break;
        case 3: q = isWuxen ? l.QvRepZv : l.QvRepZvPlus; break;
        default: break;
        }
        switch (typecdep) {
        case 1: q = l.QvRepStd; break;
        case 2: q = l.QvRepZv; break;
        case 3: q = l.QvRepZvPlus; break;
        default: break;
        }
        return q;
    }

    // Regulatory minimum flow: the minimum-consumption flow with the RT2005
    // rule set (0), the fan's reference flow with the AT2018 set (1), 0
    // otherwise; corrected for the heat pump on a humidity-controlled system.
    double GetQminRT(int pnoAT, int cat, int typecdep, int pTypeHulvo, bool isWuxen, bool isHygro,
                     bool pisHygroB) const
    {
        double q = 0.0;
        if (pnoAT == 0)
            q = moi().QExtConsoMin;
        else if (pnoAT == 1)
            q = GetQvRepSpecifiqueVentilateur(cat, typecdep, isWuxen);
        return isHygro ? DebitCorrige(pTypeHulvo, pisHygroB, pnoAT, q) : q;
    }

private:
    const Logement &moi() const { return static_cast<const Logement &>(*this); }
    bool contient(const char *type) const { return moi().TypeLogement.contains(QLatin1String(type)); }
};
