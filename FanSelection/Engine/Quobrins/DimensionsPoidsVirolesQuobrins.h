#pragma once
// Casing dimensions and weights per casing kind (long or short), diameter
// and shaft-height range ("ezno_dimensionsPoidsVirole.csv").
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TDimensionPoidsViroleQuobrin {
    static constexpr int kNbColonnes = 14;
    static TDimensionPoidsViroleQuobrin depuisChamps(const TLigneCsv &champs);

    QString typeVirole;  // "LONGUE" or "COURTE" (upper-cased when loaded)
    int diametre = 0;
    int hauteurAxeMoteurMini = 0;
    int hauteurAxeMoteurMaxi = 0;
    TDimensionsQuobrin dimensions;  // A to K, columns 4 to 12
    double poidsVirole = 0.0;
};

class TDimensionsPoidsVirolesQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUneDimensionPoidsVirole(const TDimensionPoidsViroleQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TDimensionPoidsViroleQuobrin> &listeDimensionPoidViroleQuobrin() const { return m_liste; }

    // Casing kind 2 is the short casing, any other value the long one.
    static QString nomTypeVirole(int typeVirole);

    // Dimensions (and, in poidsVirole, the weight) of the first row of this
    // casing kind and diameter whose shaft-height range holds the shaft
    // height; all zero when none.
    TDimensionsQuobrin getDimensionPoidsVirole(int typeVirole, int diametre, int hauteurAxe, double &poidsVirole) const;

private:
    std::vector<TDimensionPoidsViroleQuobrin> m_liste;
};
