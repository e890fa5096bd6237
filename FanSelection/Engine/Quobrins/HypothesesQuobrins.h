#pragma once
// The duty of an axial smoke-fan selection: the wanted flow and pressure, the
// fire-resistance type, poles, speeds and diameter, the accessories that add
// their pressure drop, the flow tolerance and the casing kind.
#include <QString>

class THypothesesQuobrins
{
public:
    QString nbPoles = QStringLiteral("2|4");  // admitted pole numbers, "|"-separated
    bool deuxVitesses = false;
    QString typeQuobrin = QStringLiteral("F200");  // "A", "F200" or "F400"
    int debit = 0;               // m3/h
    int debitPetiteVitesse = 0;  // m3/h
    int pression = 0;            // Pa
    bool grilleCoteHelice = false;
    bool grilleCoteMoteur = false;
    bool pavillonDAspiration = false;
    bool clapetAntiRetour = false;
    int tolerance = 0;   // % between the duty flow and the crossing flow
    int typeVirole = 1;  // 2 short casing, any other value long

    int diametre() const { return m_diametre; }
    // 0 admits every diameter.
    void setDiametre(int diametre);
    bool fTousLesDiametres() const { return m_tousLesDiametres; }

    // The duty pressure plus the pressure drops of the chosen accessories at
    // the duty flow through a fan of this diameter (mm); a diameter of 0 or
    // less gives no accessory drop.
    double PressionAvecAccessoires(int diametreMm) const;

    bool isPoleInNbPoles(const QString &pole) const;

private:
    int m_diametre = 0;
    bool m_tousLesDiametres = false;
};
