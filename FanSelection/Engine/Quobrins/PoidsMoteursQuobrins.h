#pragma once
// Motor weights per motor kind, poles, frame size and power
// ("ezno_poidsMoteur.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TPoidsMoteurQuobrin {
    static constexpr int kNbColonnes = 6;
    static TPoidsMoteurQuobrin depuisChamps(const TLigneCsv &champs);

    QString typeQuobrin;  // "F200 1 V", "ND 2 V"... (upper-cased when loaded)
    QString pole;         // pole digits without "/" (upper-cased when loaded)
    int frameSize = 0;
    double KW1 = 0.0;
    double KW2 = 0.0;
    double weight = 0.0;
};

class TPoidsMoteursQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUnPoidsMoteur(const TPoidsMoteurQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<TPoidsMoteurQuobrin> &listePoidsMoteurQuobrin() const { return m_liste; }

    // Key of a motor kind: the type word ("A" is written "ND"), the speed
    // count and "V": a two-speed F400 motor is "F400 2 V".
    static QString cleTypeMoteur(const QString &typeAD, bool deuxVitesses);

    // Weight of the first row of this key, poles, frame size and power; 0 when none.
    double getPoidsMoteur(const QString &typeAD, bool deuxVitesses, double puissanceMoteur, int frameSize,
                          const QString &pole) const;

private:
    std::vector<TPoidsMoteurQuobrin> m_liste;
};
