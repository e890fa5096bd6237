#pragma once
// Impeller weights per impeller code, blade type/hub and diameter
// ("ezno_poidsHelice.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TPoidsHeliceQuobrin {
    static constexpr int kNbColonnes = 4;
    static TPoidsHeliceQuobrin depuisChamps(const TLigneCsv &champs);

    QString code;       // upper-cased when loaded
    QString bladeType;  // blade type "/" hub, upper-cased when loaded
    int caseSize = 0;
    double weight = 0.0;
};

class TPoidsHelicesQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUnPoidsHelice(const TPoidsHeliceQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TPoidsHeliceQuobrin> &listeTPoidsHeliceQuobrin() const { return m_liste; }

    // Weight of the first row of this code, blade type (its blanks written
    // "/") and diameter; 0 when none or for an empty blade type. The
    // arguments are compared as given.
    double getPoidsHelice(const QString &code, const QString &bladeType, int diametre) const;

private:
    std::vector<TPoidsHeliceQuobrin> m_liste;
};
