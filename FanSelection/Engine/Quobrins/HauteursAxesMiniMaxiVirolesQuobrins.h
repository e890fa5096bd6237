#pragma once
// Shaft heights a casing can take, per diameter
// ("ezno_hauteurAxeMiniMaxiVirole.csv").
#include <QStringList>

#include <vector>

class TLigneCsv;

struct THauteurAxeMiniMaxiViroleQuobrin {
    static constexpr int kNbColonnes = 3;
    static THauteurAxeMiniMaxiViroleQuobrin depuisChamps(const TLigneCsv &champs);

    int diam = 0;
    int hAMini = 0;
    int hAMaxi = 0;
};

class THauteursAxesMiniMaxiVirolesQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUneHauteurAxeMiniMaxiVirole(const THauteurAxeMiniMaxiViroleQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<THauteurAxeMiniMaxiViroleQuobrin> &listeHauteurAxeMiniMaxiViroleQuobrin() const { return m_liste; }

    // True when the shaft height lies within the smallest hAMini and the
    // largest hAMaxi of the diameter's rows, bounds included; false without a row.
    bool isHauteurDansLaPlageAxeMiniMaxiVirole(int hauteurAxe, int unitSize) const;

private:
    std::vector<THauteurAxeMiniMaxiViroleQuobrin> m_liste;
};
