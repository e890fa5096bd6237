#pragma once
// French regulatory air flows of tertiary buildings: for each destination of
// a building family and sub-family its flows per person, per m2 and per room,
// and for each room type the modulation coefficients of demand-controlled
// devices. Loaded once at start-up from "Debits_Tertiaire.csv" and
// "Type_Local.csv" of the resource folder, read-only afterwards.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

inline const QString kFichierDebitsTertiaire = QStringLiteral("Debits_Tertiaire.csv");
inline const QString kFichierTypeLocal = QStringLiteral("Type_Local.csv");

// One destination of the flow table.
struct TLigneDebitTertiaire
{
    bool isSortie = false;      // exit line: extraction only, no supply
    QString Local;              // destination name
    QString Index;              // family number, sub-family letter, line code ("1a3")
    double DebitParPersonne = 0.0;
    double DebitParM2 = 0.0;
    double DebitLocal = 0.0;
    bool isPriseEnCompteDebitLocal = false;
    QString TypeLocal;          // key into the modulation table
    int SeuilDeclenchement2Chx = 0;
    QString TypeLocalAlternatif;
};

// Modulation coefficients of one room type by control mode.
struct TModulationLocal
{
    QString nomlocal;
    double KTDaPresence = 0.0;
    double KWUvpresence = 0.0;
    double KVentilateurPresence = 0.0;
    double KWuvFumbe = 0.0;
    double KVentilateurFumbe = 0.0;
    double KWuvCo2 = 0.0;
    double KVentilateurCo2 = 0.0;
    double KHygroHotel = 0.0;
};

class TBaseDebitTertiaireFR
{
public:
    // Each appends the rows of its file (header line skipped). A missing file
    // returns at once and adds nothing; a row with fewer fields than the
    // format holds is skipped (the alternative room type, last field of the
    // flow file, may be left off). False when the file could not be read.
    bool LoadLignesFromCsv(const QString &pFileName);
    bool LoadModulationsFromCsv(const QString &pFileName);

    // "2c" for family 2, sub-family 3.
    static QString GetIndexFromFamilleSousFamille(int pNoFamille, int pNoSousFamille);
    // The last line of that family index whose destination equals sLocal
    // without regard to case; nullptr when none.
    const TLigneDebitTertiaire *GetLigne(int pNoFamille, int pNoSousFamille, const QString &sLocal) const;
    // Destinations of that family index in file order; exit lines left out
    // for supply (type 3).
    QStringList GetListeDestination(int pNoFamille, int pNoSousFamille, int pTypeVentilation) const;
    // Whether destination number pNoDestination (from 1) of the lines whose
    // index begins with pIndex may be supplied (is not an exit line).
    bool CanDestinationDoSoufflage(const QString &pIndex, int pNoDestination) const;
    // Coefficient of a room type for a modulation type: 1 none, 2 TDa
    // presence, 3 Wuv presence, 4 fan presence, 5 Wuv Fumbe, 6 fan Fumbe,
    // 7 Wuv CO2, 8 fan CO2. 1 when the room type is unknown or the type is
    // another; the last matching row wins.
    double GetCoefModulation(const QString &pNomLocal, int pTypeModulation) const;

    std::vector<std::unique_ptr<TLigneDebitTertiaire>> lignes;
    std::vector<std::unique_ptr<TModulationLocal>> modulations;
};

// A flow table loaded from the resource folder (ending with '/'): the flow
// file, then the room-type file. Missing files leave it empty, without delay.
std::unique_ptr<TBaseDebitTertiaireFR> ChargeBaseDebitTertiaireFR(const QString &pathRessource);

// The flow table of the run; nullptr before CreeBaseDebitTertiaireFR and
// after LibereBaseDebitTertiaireFR.
TBaseDebitTertiaireFR *BaseDebitTertiaireFR();
// Creates and loads the table of the run (replacing any previous one) from
// the resource folder (Sys()->PathRessource at start-up).
TBaseDebitTertiaireFR &CreeBaseDebitTertiaireFR(const QString &pathRessource);
void LibereBaseDebitTertiaireFR();
