#pragma once
// An air-conditioning project as the quick-quote service takes it: its
// rooms, the heat losses and powers found for them, and the indoor and
// outdoor unit models chosen. The unit models come from the service's
// catalogue: a project and its copies share them (shared_ptr), a room owns
// its list of unit pairs.
#include <QString>

#include <array>
#include <memory>
#include <vector>

class TModeleNorvalen {
public:
    QString fTypeUi, fModele, fLbModele, fImgModele, fDesc1, fDesc2, fDesc3;
    void Assign(const TModeleNorvalen &pSource) { *this = pSource; }
};

// An indoor and outdoor unit pair.
class TModeleNorvalenUiUe {
public:
    QString fModele;
    double fTaille_KW = 0;
    QString fCodeKelvoUI, fCodeNorvalenUI, fCodeKelvoUE, fCodeNorvalenUE;
    QString fPageCatalogue, fPageTechnique, fPagePub, fPageCatalogueUE, fPageTechniqueUE, fCodeMiseEnService;
    int fQuantite = 0;
    int fPuissanceFroid = 0;
    int fPuissanceChaud = 0;
    void Assign(const TModeleNorvalenUiUe &pSource) { *this = pSource; }
};

// The performance of an outdoor unit in one mode (cooling or heating).
struct TModeNorvalenUe {
    std::array<int, 5> P{};
    int NOM = 0, MIN = 0, MAX = 0;
    int NOM_powerInput = 0, MIN_powerInput = 0, MAX_powerInput = 0;
    double Int_A = 0;
    double EER_WW = 0;
    int Pdc_W = 0;
    double SEER = 0;
    QString Classe;
    int Qce = 0;
};

// An outdoor unit. Its wire fields are named by mode (fPFroid1 ... fQceFroid,
// fPChaud1 ... fQceChaud).
class TModeleNorvalenUe {
public:
    QString fCodeNorvalen, fCodeKelvo;
    int fNbRacc = 0; // connections
    double fPWMax = 0;
    std::array<double, 5> fPos{};
    TModeNorvalenUe froid;
    TModeNorvalenUe chaud;
    QString fPagePub, fPageCatalogueUE, fPageTechniqueUE, fCodeMiseEnService;
    void Assign(const TModeleNorvalenUe &pSource) { *this = pSource; }
};

// One room.
class TClimPieceFendrakolSh {
public:
    QString fTitre = QStringLiteral("Piece #1");
    int fTypePiece = 1;
    int fNbPersonnes = 3;
    double fLongueur_m = 5;
    double fLargeur_m = 3;
    double fHsp_m = 2.7; // height under ceiling
    QString fTypeUnite = QStringLiteral("MURALE");
    QString fModeleUnite = QStringLiteral("AIRVIVO_PRO");
    int fNbFenetres_Zone1 = 0;
    int fExpositionFenetres_Zone1 = 5;
    int fNbFenetres_Zone2 = 0;
    int fExpositionFenetres_Zone2 = 5;
    int fNbPorteFenetres_Zone1 = 1;
    int fExpositionPorteFenetres_Zone1 = 5;
    int fNbPorteFenetres_Zone2 = 0;
    int fExpositionPorteFenetres_Zone2 = 5;
    // Results.
    double fDeperditionsHiver = 0;
    double fDeperditionsEte = 0;
    double fPuissanceHiver = 0;
    double fPuissanceEte = 0;
    int fIndexGroupe = 0;
    // Unit models found.
    std::shared_ptr<TModeleNorvalen> fModeleNorvalen;
    std::vector<std::unique_ptr<TModeleNorvalenUiUe>> fModelesNorvalenUiUe;
    std::shared_ptr<TModeleNorvalenUe> fModeleUeMono;

    void InitPiece();
    // The entries only: title, room type, persons, the three dimensions,
    // unit type and model, the eight window counts and exposures.
    void Assign(const TClimPieceFendrakolSh &pSource);
};

class TClimFendrakolSh {
public:
    QString fNomDuProjet;
    QString fNomDuClient;
    int fTypeIsolation = 1;
    QString fModele = QStringLiteral("MULTI");
    int fDimensionnement = 1;
    QString fDepartement;
    double fTempExtMiniHiver = 0; // °C
    double fTempExtMaxiEte = 30;
    double fTempIntMiniHiver = 19;
    double fTempIntMaxiEte = 24;
    std::vector<std::unique_ptr<TClimPieceFendrakolSh>> fPieces;
    std::shared_ptr<TModeleNorvalenUe> fModeleUe;                // chosen
    std::shared_ptr<TModeleNorvalenUe> fModeleUeSousDimensionne; // undersized
    int fCodeErreur = 0;

    void InitClim();
    // Appends the room; the project takes it over.
    void ajouterPiece(std::unique_ptr<TClimPieceFendrakolSh> pPiece);
    // Names, insulation, model, sizing, department, the four temperatures,
    // a copy of each room (its entries) and the source's two outdoor units,
    // shared; the error code is not copied.
    void Assign(const TClimFendrakolSh &pSource);
    // Clears the results before a new calculation: no outdoor unit, and in
    // every room the results and group 0, no single model, no pair.
    void InitCalculs();
};

// The 687 texts of the air-conditioning service. Nothing in the program
// fills them.
std::array<QString, 687> &TextesClimFendrakolSh();
