#pragma once
// Largest motor power a fire-rated axial smoke fan may carry, per type,
// diameter and poles ("ezno_puissanceLimiteMoteur.csv", 4 header lines).
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TPuissanceLimiteQuobrin {
    static constexpr int kNbColonnes = 6;
    static TPuissanceLimiteQuobrin depuisChamps(const TLigneCsv &champs);

    QString typeAD;
    int unitSize = 0;        // mm
    int hauteurAxeMaxi = 0;  // mm
    double puissanceMaxi = 0.0;  // kW
    QString typeMoteur;
    QString pole;
};

class TPuissancesLimitesQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUnePuissanceLimites(const TPuissanceLimiteQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TPuissanceLimiteQuobrin> &listePuissancesLimitesQuobrins() const { return m_liste; }

    // puissanceMaxi of the last matching row in file order; 0 when none.
    double getPuissanceMaxiMoteurDeLQuobrin(const QString &typeAD, int unitSize, const QString &pole) const;

private:
    std::vector<TPuissanceLimiteQuobrin> m_liste;
};
