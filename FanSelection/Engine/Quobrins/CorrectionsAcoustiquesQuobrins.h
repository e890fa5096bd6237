#pragma once
// Corrections of the octave-band sound powers per range and blade/hub
// ("ezno_correctionAcoustique_NC.csv" for the not-rated range, then
// "ezno_correctionAcoustique_DES.csv" for the smoke ranges, 4 header lines each).
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TLigneCsv;

class TQuobrin;

struct TCorrectionAcoustiqueQuobrin {
    static constexpr int kNbColonnes = 14;
    static TCorrectionAcoustiqueQuobrin depuisChamps(const TLigneCsv &champs);

    QString famille, gamme, code, moyeu, typePale;
    int hz63 = 0, hz125 = 0, hz250 = 0, hz500 = 0, hz1k = 0, hz2k = 0, hz4k = 0, hz8k = 0;  // dB

    std::array<int, 8> bandes() const { return {hz63, hz125, hz250, hz500, hz1k, hz2k, hz4k, hz8k}; }
};

class TCorrectionsAcoustiquesQuobrins
{
public:
    static const QString kNomFichierNC;
    static const QString kNomFichierDES;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUneCorrectionAcoustique(const TCorrectionAcoustiqueQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TCorrectionAcoustiqueQuobrin> &listeCorrectionsAcoustiquesQuobrins() const { return m_liste; }

    // Adds to the configuration's bands those of the first row of its range
    // whose blade type and hub make its BladeType; bands unchanged without one.
    void setCorrectionsAcoustiques(TQuobrin &quobrin) const;

private:
    std::vector<TCorrectionAcoustiqueQuobrin> m_liste;
};
