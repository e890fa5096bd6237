#pragma once
// Electrical data of the fans' motors, keyed by the fan's short name (its
// abbreviation in the fan catalogue), read from
// "DonneesElec/donneesElec.csv" of the resource folder. Loaded once at
// start-up, read by the fan technical sheet.
#include <QString>

#include <memory>
#include <vector>

// One motor; every field is the file's text as it stands.
class TDonneeElectriques {
public:
    QString fAbrege;              // fan short name (the key)
    QString fLdLn;                // starting to nominal current ratio
    QString fIntensiteMax_A;      // maximum current, A
    QString fIntensiteNominale_A; // nominal current, A
    QString fTension_V;           // voltage, V
    QString fNombreDePoles;
    QString fTypeDeMoteur;
};

class TDonneesElectriques {
public:
    // The rows in file order.
    std::vector<TDonneeElectriques> fListeDonneesElectriques;

    void ajouterUneDonneeElectrique(TDonneeElectriques donnee);
    // Appends the rows of dossierRessource + "DonneesElec/donneesElec.csv":
    // the first line is a header; each other line gives one row from its
    // first seven ';'-separated fields. A line with fewer than seven fields
    // is skipped. A missing file adds nothing.
    void chargementDesDonnees(const QString &dossierRessource);
    // The last row whose short name equals the name exactly; nullptr when
    // none. The pointer is valid until the table changes.
    const TDonneeElectriques *getDonneesElectriquesFromAbrege(const QString &abrege) const;
};

inline const QString kFichierDonneesElectriques = QStringLiteral("DonneesElec/donneesElec.csv");

// The table of the run (nullptr before creerDonneesElectriques and after
// libererDonneesElectriques) and the folder it loads from (the resource
// folder, set by the start-up loader).
TDonneesElectriques *DonneesElectriques();
QString &DossierDonneesElectriques();
void creerDonneesElectriques();
// Loads the table of the run from DossierDonneesElectriques (creating the
// table when needed).
void chargerDonneesElectriques();
void libererDonneesElectriques();
