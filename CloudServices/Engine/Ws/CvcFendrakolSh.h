#pragma once
// A central vacuum installation as the quick-quote service takes it.
#include <QString>

class TCvcFendrakolSh {
public:
    int fNbPrisesSurCloison = 3;   // partition outlets
    int fTypePriseCloison = 1;
    int fNbPrisesClassiques = 0;   // classic outlets
    int fTypePriseClassique = 1;
    int fNbPrisesAvecFlexible = 0;
    int fTypePriseFlexible = 1;
    int fNbRamasseMiettes = 1;     // crumb catchers
    int fTypeRamasseMiettes = 1;
    int fNbPriseDeService = 0;
    int fNbPriseDeSol = 0;         // floor outlets
    int fDdistanceMaxi = 10;
    int fNbCoudesMaxi = 1;
    int fTypeConnexion = 1;
    int fTypeConduit = 1;
    bool fOptionSac = false;
    int fTypeRefoulement = 1;
    int fSystemeChoisi = 0;
    QString fImgCentrale;
    QString fImgConduit;
    QString fImgPrise;

    void InitVentilation() { *this = TCvcFendrakolSh(); }
    void Assign(const TCvcFendrakolSh &pSource) { *this = pSource; }
    // Duct type 1: classic outlets + crumb catchers + floor outlets; type 2:
    // the same + partition outlets; 0 for another type.
    int nbTotalDePrises() const;
};
