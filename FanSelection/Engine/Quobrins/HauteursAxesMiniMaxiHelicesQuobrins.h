#pragma once
// Shaft heights an impeller can be mounted on, per impeller code, diameter,
// blade type and hub ("ezno_hauteurAxeMiniMaxiHelice.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct THauteurAxeMiniMaxiHeliceQuobrin {
    static constexpr int kNbColonnes = 6;
    static THauteurAxeMiniMaxiHeliceQuobrin depuisChamps(const TLigneCsv &champs);

    QString code;
    int caseSize = 0;
    int minBore = 0;
    int maxBore = 0;
    QString moyeu;
    QString typePale;
};

class THauteursAxesMiniMaxiHelicesQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUneHauteurAxeMiniMaxiHelice(const THauteurAxeMiniMaxiHeliceQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<THauteurAxeMiniMaxiHeliceQuobrin> &listeHauteurAxeMiniMaxiHeliceQuobrin() const { return m_liste; }

    // The blade type must be exactly two words (blade type, hub). True when
    // the shaft height lies within the smallest minBore and the largest
    // maxBore of the matching rows, bounds included; false without a row.
    bool isHauteurDansLaPlageAxeMiniMaxiHelice(int hauteurAxe, int unitSize, const QString &code,
                                               const QString &bladeType) const;

private:
    std::vector<THauteurAxeMiniMaxiHeliceQuobrin> m_liste;
};
