#pragma once
// Price parts of an axial smoke fan: the diameter, the blade type and the
// motor ("ezno_prix_unitSize.csv", "ezno_prix_bladeType.csv",
// "ezno_prix_moteur.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct TPrixParDiametre {
    static constexpr int kNbColonnes = 2;
    static TPrixParDiametre depuisChamps(const TLigneCsv &champs);

    int unitSize = 0;
    double prix = 0.0;
};

struct TPrixParBladeType {
    static constexpr int kNbColonnes = 2;
    static TPrixParBladeType depuisChamps(const TLigneCsv &champs);

    QString bladeType;
    double prix = 0.0;
};

struct TPrixParMoteur {
    static constexpr int kNbColonnes = 5;
    static TPrixParMoteur depuisChamps(const TLigneCsv &champs);

    QString carac;
    QString typeAD;
    QString vitesse;        // "1V" or "2V"
    double moteur = 0.0;    // kW
    double prix = 0.0;
};

class TPrixQuobrins
{
public:
    static const QString kNomFichierDiametres;
    static const QString kNomFichierBladeTypes;
    static const QString kNomFichierMoteurs;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUnPrixParDiametres(const TPrixParDiametre &ligne) { m_diametres.push_back(ligne); }
    void ajouterUnPrixParBladeTypes(const TPrixParBladeType &ligne) { m_bladeTypes.push_back(ligne); }
    void ajouterUnPrixParMoteurs(const TPrixParMoteur &ligne) { m_moteurs.push_back(ligne); }
    const std::vector<TPrixParDiametre> &listePrixParDiametres() const { return m_diametres; }
    const std::vector<TPrixParBladeType> &listePrixParBladeTypes() const { return m_bladeTypes; }
    const std::vector<TPrixParMoteur> &listePrixParMoteurs() const { return m_moteurs; }

    // Sum of the three parts when all are found and above 0; otherwise the
    // largest finite double, so that an incomplete price sorts last.
    double getPrixFromQuobrin(int unitSize, const QString &bladeType, bool deuxVitesses, double puissanceMoteur,
                              const QString &typeAD) const;

private:
    std::vector<TPrixParDiametre> m_diametres;
    std::vector<TPrixParBladeType> m_bladeTypes;
    std::vector<TPrixParMoteur> m_moteurs;
};
