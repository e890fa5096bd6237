#pragma once
// The duty of a fan search: flows and pressures of the extraction and supply
// sides, the filters on the fan's catalogue attributes, and the pass being
// computed with its results. One process-wide instance is reset with Init
// before every search.
#include <QString>

// Double-flow components chosen: labels, and the short names found from them.
class THypothesesHRV {
public:
    QString LibelleEchangeur;
    QString LibelleFiltreExtraction;
    QString LibelleBatterieExtraction;
    QString LibelleFiltreSoufflage;
    QString LibelleBatterieSoufflage;
    QString abregeEchangeur;
    QString AbregeFiltreExtraction;
    QString AbregeBatterieExtraction;
    QString AbregeFiltreSoufflage;
    QString AbregeBatterieSoufflage;
};

// The pass being computed (one air side).
struct THypothesesInput {
    double PminUser = 0;
    double PmaxUser = 0;
    double Qmin = 0;
    double Qmax = 0;
    double QconsoMin = 0;
    double PMinImposee = 0;
};

// Results of the pass.
struct THypothesesOuput {
    int noCourbeSup = -1;
    int noCourbeInf = -1;
    double Pmin = 0;
    double PAQconso = 0;
    double Pmax = 0;
    double consoAQmin = 0;
    double ConsoAQconso = 0;
    double ConsoAQmax = 0;
    int RPMaQmin = 0;
    int RPMaQConso = 0;
    int RPMaQmax = 0;
    double Puissance = 0;
    double PointPressionSurCourbePv_AQmin = 0;
    double PointPressionSurCourbeGv_AQmax = 0;
    double PointPressionUser_AQmin = 0;
    double PointPressionUser_AQmax = 0;
    double Ratio = 0;
};

class THypotheses {
public:
    double QExtMin = 0, QExtMax = 0;
    double QExtConsoMin = 0, QExtConsoMax = 0;
    double PressionExtMin = 0, PressionExtMax = 0;
    double QSoufMin = 0, QsoufMax = 0, QSoufConsoMin = 0, QSoufConsoMax = 0, PressionSoufMin = 0,
           PressionSoufMax = 0;
    double QExtMinWithoutFuite = 0, QExtMaxWithoutFuite = 0, QExtConsoMinWithoutFuite = 0;
    int TypeVentilation = 1; // 1 extraction, 2 supply, 3 double flow
    int Technique = 1;
    int ModeleExt = 2, ModeleSouf = 2, ModeleDf = 2;          // 1 any, else a casing code
    int TypeLocalExt = 5, TypeLocalSouf = 5, TypeLocalDf = 5; // 5 any
    int TailleBoitier = 0;
    int TypeEntrainement = 0;
    QString Filtre;
    QString Batterie, Pas;
    int C4 = 0;
    int Erp = 0;
    int Categorie = 1;
    int ECS = 2;
    int Position = 4;
    int Alimentation = 0;
    bool TestDebitMax = true;
    int Pays = 0;
    int Marche = 2;
    bool PuissanceMustBeDiff0 = true;
    bool CanCourbeMontante = true;
    bool TravailleSurCourbeMontante = false;
    double PressionExtMinImposee = 0, PressionSoufMinImposee = 0;
    int NbPiquageRepriseNeeded = 0, NbPiquageSoufflageNeeded = 0, NbPiquageApportNeeded = 0,
        NbPiquageRejetNeeded = 0;
    bool isPfs = false;
    bool isAT2018 = false;
    bool prendreEnComptePressionDynamiqueSurZV = false;
    bool isHrv = false;
    THypothesesHRV Hrv;
    int TypeMoteurDesenfumage = 0;
    bool IsDesenfumageExtraction = false, IsDesenfumageSoufflage = false;
    bool isRefoulementRaccorde = false;
    int classementFeu = 1; // 0 "A", 1 "F200", 2 "F400"
    int diametreVirole = 315;
    QString nombreDePoles = QStringLiteral("4");
    bool isCoteHelice = false, isCoteMoteur = false, isPavillon = false, isClapetAntiRetour = false;
    int tolerance = 10;
    double SommeQDebitBranchesFuite = 0;
    THypothesesInput Input;
    THypothesesOuput Output;

    // Every duty value back to its default; Input, Output and the five Hrv
    // labels are kept.
    void Init();
    void Assign(const THypotheses &source);
    bool IsSystemeHygro() const { return Technique == 2 || Technique == 3 || Technique == 4; }
};
