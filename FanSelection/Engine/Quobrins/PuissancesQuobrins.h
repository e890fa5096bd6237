#pragma once
// Motor powers of the axial smoke-fan range and, per power, the motor kinds
// that offer it ("ezno_puissancesMoteurs.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TPuissanceQuobrin {
    static constexpr int kNbColonnes = 9;
    static TPuissanceQuobrin depuisChamps(const TLigneCsv &champs);

    double puissance = 0.0;  // kW
    bool nonClasse1V = false, nonClasse2V = false;
    bool f2001V = false, f2002V = false;
    bool f4001V_2P = false, f4001V_4P = false;
    bool f4002V_2_4P = false, f4002V_4_8P = false;
};

class TPuissancesQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUnePuissance(const TPuissanceQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TPuissanceQuobrin> &listePuissancesQuobrins() const { return m_liste; }

    // Smallest listed motor (first row in file order) offered for the type,
    // speeds and poles whose power covers the absorbed power (kW), taken at
    // 90 % with one speed; 0 when none.
    double getVraiPuissanceMoteurDeLQuobrin(const QString &typeAD, bool deuxVitesses, const QString &pole,
                                            double puissanceAbsorbee) const;

private:
    std::vector<TPuissanceQuobrin> m_liste;
};
