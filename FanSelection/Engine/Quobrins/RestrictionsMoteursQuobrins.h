#pragma once
// The two-pole motors allowed on each diameter ("ezno_restrictionMoteur.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TRestrictionMoteurQuobrin {
    static constexpr int kNbColonnes = 3;
    static TRestrictionMoteurQuobrin depuisChamps(const TLigneCsv &champs);

    double puissance = 0.0;  // kW
    QString nbPoles;
    int diametre = 0;        // mm
};

class TRestrictionsMoteursQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUneRestrictionMoteur(const TRestrictionMoteurQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TRestrictionMoteurQuobrin> &listeRestrictionsMoteursQuobrins() const { return m_liste; }

    // Any pole text but "2" and "2/4" passes; those need a row of exactly
    // this power, poles and diameter.
    bool isPuissanceMoteurDeLQuobrinValide(const QString &pole, int diametre, double puissanceMoteur) const;

private:
    std::vector<TRestrictionMoteurQuobrin> m_liste;
};
