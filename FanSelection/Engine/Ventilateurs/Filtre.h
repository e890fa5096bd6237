#pragma once
// A filter a fan can carry, with its pressure-loss polynomial of the flow.
#include "FanSelection/Engine/Ventilateurs/Coefficients.h"

#include <QString>

class TBaseVentilateurFiltre {
public:
    QString AbregeFiltre;
    TCoefficients Coefs;

    void Assign(const TBaseVentilateurFiltre &source) { *this = source; }
    void Init()
    {
        AbregeFiltre.clear();
        RazCoefficients(Coefs);
    }
};
