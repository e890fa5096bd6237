#pragma once
// One fan of the maker's catalogue: identity, kind and calculation method,
// geometry, article and motor data, availability by country and market, its
// operating curves (flow to pressure and flow to absorbed power, one pair per
// speed or setting), acoustic and efficiency data, and the result fields that
// its last validation against a duty left in it.
//
// Methods are spread over several files by theme: creation, copy, predicates
// and curve preparation (BaseVentilateur.cpp), operating points
// (BaseVentilateurPoints.cpp), variable-speed variants
// (BaseVentilateurVitesseVariable.cpp) and validation against a duty
// (BaseVentilateurValidation.cpp).
#include "FanSelection/Engine/Quobrins/Quobrins.h"
#include "FanSelection/Engine/Ventilateurs/Acoustique.h"
#include "FanSelection/Engine/Ventilateurs/Courbe.h"
#include "FanSelection/Engine/Ventilateurs/Disponibilite.h"
#include "FanSelection/Engine/Ventilateurs/Efficacite.h"
#include "FanSelection/Engine/Ventilateurs/EnveloppeDesenfumage.h"
#include "FanSelection/Engine/Ventilateurs/Filtre.h"
#include "FanSelection/Engine/Ventilateurs/UnitesConfigurables.h"
#include "FanSelection/Engine/Ventilateurs/ValeurPartagee.h"

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <cstdint>
#include <vector>

class THypotheses;

class TBaseVentilateur {
public:
    TBaseVentilateur() = default;
    TBaseVentilateur(TBaseVentilateur &&) = default;
    TBaseVentilateur &operator=(TBaseVentilateur &&) = default;

    // Fans are created and destroyed by thousands in each search (the copies
    // of the valid fans): their memory blocks are recycled from one search to
    // the next (see BaseVentilateur.cpp).
    static void *operator new(std::size_t taille);
    static void operator delete(void *bloc, std::size_t taille) noexcept;

    // Identity and kind ---------------------------------------------------
    int IndexVentilo = -1;
    QString Nom;
    QString Abrege;
    bool isErp = false;
    QString MessageFinDeVie;
    bool canAT2013 = false;
    bool canAT2018 = false;
    bool canAcoustiqueIsolee = false;
    bool canAcoustiqueNonIsolee = false;
    int TypeCdep = 1;
    int ProductIdClumbera1 = -1, ProductIdClumbera2 = -1, RowIdClumbera = -1;
    uint8_t Categorie = 0;
    bool IsExtraction = false, IsSoufflage = false, IsDoubleFlux = false;
    uint8_t DFMethodeDeCalcul = 0;
    bool IsCourbeConsoIntegreExtEtSouf = false;
    uint8_t SFMethodeDeCalcul = 0;
    QString UnitReglage;
    int ReglageCourbeMin = 0, ReglageCourbeMax = 0, ReglageIntermediaire = 0;
    int DebitMinPourAt = 0;
    double PMaxZvPlusPourCatalogue = 0;
    double PressionTaquetMax = 0;
    bool IsCourbeExterne = false;
    QString AbgCourbeExterne;
    bool C4 = false;
    uint8_t Alimentation = 0;
    int Prix = 0;
    double SurfaceSortieM2 = 0, SurfaceSortieAvecBrideM2 = 0;
    int D_soufflage_mm = 0, D_reprise_mm = 0, D_rejet_mm = 0, D_apport_mm = 0;
    int Poids = 0, Largeur = 0, Hauteur = 0, Profondeur = 0;
    QString Photo;
    QString CodeArticle1, CodeArticleFert;
    QString AccessoireObligatoire, AbregePLot;
    uint8_t ModeleBoitier = 0, TailleBoitier = 0, TypeEntrainement = 0;
    bool CanInterieurLocalTechnique = false, CanInterieurAutre = false, CanExterieur = false;
    int NbPiquagesApport = 0, NbPiquagesRejet = 0, NbPiquagesSoufflage = 0, NbPiquagesReprise = 0;
    bool NeedManchette = false;
    QString AbgManchetteReprise, AbgManchetteApport, AbgManchetteApportArg2, AbgManchetteSoufflage,
        AbgManchetteRejet, AbgManchetteRejetArg2;
    int CodeOcta = 0, CodeOctaABaffle = 0, CodeSortieToiture = 0, CodeDisjoncteur = 0;
    QString CaracPourGurbix;
    QString TypeMoteur2V; // "BI" or "DAH"
    QString NoCourbeSAP, PuissanceMoteurSAP;
    QString poles;
    double bladeAngle = 0;
    int hauteurAxeMoteur = 0;
    QString classeMoteur;
    int tensionMoteur = 0, frequenceMoteur = 0;
    double rendementPleineCharge = 0, puissanceEnLigne = 0;
    double intensiteNominaleMoteur_GV = 0, intensiteNominaleMoteur_PV = 0, intensiteDeDemarrageOuIdIn_GV = 0,
           intensiteDeDemarrageOuIdIn_PV = 0, intensiteMax_GV = 0, intensiteMax_PV = 0;
    QString TypeHelice, BladeType;
    double poidsQuobrin = 0;
    TDimensionsQuobrin dimensionsQuobrin;
    TCountries Countries{};
    bool isVoletReglageDesenfumage = false;
    int ReglageOuvertureVolet = -1;
    QString ImpellerQuobrin;

    // Curves --------------------------------------------------------------
    TCourbeMontante CourbeMontante;
    TListeCourbes Courbes;       // working curves, after the filter and discharge corrections
    TListeCourbes CourbeSources; // curves as loaded and prepared

    // Acoustics -----------------------------------------------------------
    TBaseVentilateurAcoustique BruitRayonneAvecRefoulementIsole, BruitRayonneSansRefoulementIsole,
        BruitConduitAspirationIsole, BruitConduitRefoulementIsole, BruitRayonneAvecRefoulementNonIsole,
        BruitRayonneSansRefoulementNonIsole, BruitConduitAspirationNonIsole, BruitConduitRefoulementNonIsole;

    std::vector<TBaseVentilateurFiltre> Filtres;
    QString CurrentFiltre;

    // Results of the last validation ----------------------------------------
    int IndiceCourbeSupPourConsoExt = -1, IndiceCourbeInfPourConsoExt = -1, IndiceCourbeSupPourConsoSouf = -1,
        IndiceCourbeInfPourConsoSouf = -1;
    double RatioExt = 0, RatioSouf = 0;
    double PointPressionMaxExt = 0, PointPressionMinExt = 0, PointPressionExt_A_QconsoMin = 0,
           PointPressionMaxSouf = 0, PointPressionMinSouf = 0, PointPressionSouf_A_QconsoMin = 0;
    double PointConsoMaxExt = 0, PointConsoMinExt = 0, PointConsoMinExt_A_Qmin = 0, PointConsoMaxSouf = 0,
           PointConsoMinSouf = 0, PointConsoMinSouf_A_Qmin = 0;
    double PuissanceMoyenne = 0;
    double PuissanceMoyenneSoufDF = 0;
    double PointPressionSurCourbePv_AQmin = 0, PointPressionSurCourbeGv_AQmax = 0, PointPressionUser_AQmin = 0,
           PointPressionUser_AQmax = 0;
    double PointPressionCroisement = 0, DebitCroisement = 0, PointPressionReel = 0, DebitReel = 0;
    int RPMExt_A_Qmin = 0, RPMExt_A_QConsomin = 0, RPMExt_A_Qmax = 0, RPMSouf_A_Qmin = 0, RPMSouf_A_QConsomin = 0,
        RPMSouf_A_Qmax = 0;
    double Q2D1 = 0, P2D1 = 0, Q2D2 = 0, P2D2 = 0, Q1M3 = 0;
    int CoefPourCent = 0;
    int TRMNReglageExt = 0, TRMNReglageSouf = 0;
    int CurrentTypeVentilateur = -1;
    bool Lc_IsPlageFctBouche = false, IsSelected = false;

    // Configurable units and envelopes ----------------------------------------
    bool IsHrv = false;
    // Double-flow data: most fans have none, and the copies of a unit share it.
    TValeurPartagee<TBaseVentilateurHrv> Hrv;
    bool isPludoSf = false;
    TBaseVentilateurPludoSf PludoSf;
    TBaseVentilateurCourbeEnveloppeDesenfumage EnveloppeDesenfumage;
    TEfficacite Efficacite;
    TQuobrins ListeResultatQuobrin; // axial configurations found by the last validation

    double PuissanceMoteurNominale = 0;
    std::array<double, 8> tabDbGV{};
    double niveauGlobalGv = 0, niveauGlobalGv_DbA = 0, pressionAcoustiqueA3MetresGv_dBA = 0;
    std::array<double, 8> tabDbPV{};
    double niveauGlobalPv = 0, niveauGlobalPv_dbA = 0, pressionAcoustiqueA3MetresPv_dBA = 0;
    TNuagePoints Lc_NuagePoints;
    bool Lc_EstPasseDansMoteur = false, Lc_APasseLeFiltreGeneral = false, Lc_TestCourbeOk = false;

    // Creation and copy ---------------------------------------------------
    // Deep copy of another fan into this freshly created one; nothing for a
    // null source. The end-of-sale message, the baffle code, the current
    // filter, the supply power of double flow, the current pass, the work and
    // trace flags keep this fan's values, and the loaded curves stay empty.
    void Assign(const TBaseVentilateur *source);
    // A new fan made as a fresh fan given Assign(&source), in one step: what
    // the searches use to keep the fans they retain.
    static std::unique_ptr<TBaseVentilateur> CopieDe(const TBaseVentilateur &source);
    void InitIndicateurs();
    // Cache hints for the walks over whole result lists (see BaseZelbor.cpp):
    // the fan's own memory, and the shared storage of its working curves.
    void prechargeEnCache() const;
    void prechargeStockages() const { Courbes.prechargeEnCache(); }

    // Queries -------------------------------------------------------------
    const TBaseVentilateurFiltre *GetFiltreByAbg(const QString &abregeFiltre) const;
    bool IsToujoursEnVente() const { return true; }
    bool isTourelle() const { return ModeleBoitier == 4 || ModeleBoitier == 6 || ModeleBoitier == 7; }
    bool IsCourbeConsoMonteeDescente() const;
    bool isMI(int pays) const;
    // The country and market of a duty; null outside the tables.
    const TCountry *Pays(int pays) const;
    bool MarcheValide(int pays, int marche) const;

    // Motor predicates by calculation method.
    bool isMoteurRPM() const;
    bool isMOteurVitesseVariable() const;
    bool isMoteurVitesseFixe() const;
    bool isMoteurDesenfumage() const;
    bool isMoteurDesenfumage1V() const;
    bool isMoteurDesenfumage2V() const;
    bool isMOteurZV() const;
    bool isMOteurOldZV() const;
    bool isMOteurZVPlus() const;
    bool IsCourbeMontante() const;

    // Product-family predicates on the abbreviation.
    bool isSkelupCompact() const;
    bool isClassic() const;
    bool isSkelupCube370() const;
    bool isSkelupCube300() const;
    bool isAuto() const;
    bool isHygro() const;
    bool isGobradune() const;
    bool isGobradune240() const;
    bool isGobradune370() const;
    bool isGobraduneTop300PremiumNonERV() const;
    bool isGobraduneTop450PremiumNonERV() const;
    bool IsCompact() const;
    bool IsMorbuli() const;
    bool IsMorbuliSmall() const;
    bool IsQAF500() const;
    bool IsQAF600() const;
    bool IsQAF400() const;
    bool isQAF() const;
    bool isMorbuliC4Standard() const;
    bool isWistorelagTA_TR() const;
    bool isMorbuliStandard() const;
    bool isWistorelagT() const;
    bool isMorbuliC4StandardTertiaire() const;
    bool IsPlekunstandard() const;
    bool isPlekunZv() const;
    bool isPlekun() const;
    bool isVC() const;
    bool isMuka() const;
    bool isGurbixF400() const;
    bool isGurbix() const;
    bool isWistorelagR() const;
    bool isWistorelagREL() const;
    bool isWistorelag() const;
    bool isZefo() const;
    bool isZifa() const;

    // Curve preparation ---------------------------------------------------
    void UpdateCourbes();
    void AjouteCourbesVirtuelles();
    void MiseAJourDesDebitsDesCourbes();
    void AssignCourbeSourcesFromCourbes();
    void AssignCourbesFromCourbeSources();
    void AssignQSelonCh(const QString &chQ);
    void AssignPSelonCh(const QString &chP);
    static bool SortLigneAcoustiqueByDebit(TBaseVentilateurAcoustique &acoustique);

    // Operating points on the curves ---------------------------------------
    // A curve index outside Courbes gives 0.
    double GetPression(int nocourbe, int vRPM, double debit, bool isPfs) const;
    double GetConso(int nocourbe, int vRPM, double debit, bool isPfs = false) const;
    static double GetPressionRPM(double a3, double a2, double a1, double a0, double q, double r1, double r2);
    static double GetConsoRPM(double a3, double a2, double a1, double a0, double ka3, double ka2, double ka1,
                              double ka0, double q, double r1, double r2);
    double GetPressionDynamique(double q) const;
    int GetTRMN(double pression, double q) const;
    int GetDebitMaxReel(int nocourbe, bool isPfs) const;
    void CreatePolygone(int idCourbe1, int idCourbe2, bool isPfs, TArrayOfCoordonnees &polygone) const;
    void CreatePolygone(int idCourbe, bool isPfs, TArrayOfCoordonnees &polygone) const;
    static bool PointInPolygon(const TArrayOfCoordonnees &polygone, int nombreDePoints, double debit,
                               double pression);
    // Whether a point lies in the band between curves k and k - 1, or under
    // curve k: PointInPolygon on CreatePolygone's polygon, computed while the
    // polygon is traced, without storing it.
    bool pointDansBande(int k, bool isPfs, double q, double p) const;
    bool pointSousCourbe(int k, bool isPfs, double q, double p) const;
    // Flow where the curve crosses the line through the origin and the duty
    // point. `trouve`, when given, tells whether a crossing was met at all.
    double GetQSelonDroiteAx(double q, double p, int noCourbe, bool isPfs, bool *trouve = nullptr) const;
    void GetConsoEtPressionDesenfumageSurCourbe(int noCourbe, double debit, double &pression, double &conso) const;
    bool GetPressionConsoDesenfumageVoletReglable(int noCourbeGV, int noCourbeZero, int noCourbeCinquante,
                                                  double debit, double pression, double &conso,
                                                  double &pourcentageOuverture) const;
    void CalculePointsPressionPourDesenfumage(const THypotheses &h, double debitMin, double pressionMinUser,
                                              double debitMax, double pressionMaxUser,
                                              double &pointPressionUser_AQmin, double &pointPressionUser_AQmax,
                                              double &pointPressionSurCourbePv_AQmin,
                                              double &pointPressionSurCourbeGv_AQmax) const;
    double GetDebitMax() const;
    int GetPressionMax(bool isPfs) const;
    int GetConsoMax(bool isPfs) const;
    static int GetIterationFromMaxValeur(int &maxValeur);

    // Variable-speed variants ---------------------------------------------
    int GetRPMPoulieVariable(int nocourbe, double debit) const;
    // `trouve`, when given, tells whether the line met both curves (without
    // both crossings there is no ratio and 0 is returned).
    double CalculeRatioPOulieVariable(double debit, double pression, int noCourbeInf, int noCourbeSup, bool isPfs,
                                      double &ratio, bool *trouve = nullptr) const;
    bool GetPressionConsoPoulieVariableFromRatio2(int noCourbeInf, int noCourbeSup, double ratio,
                                                  double qRecherche, bool isPfs, double &pression, double &conso,
                                                  int &rpm) const;
    double GetConsoPoulieVariable(double debit, double pression, bool isPfs, int &noCourbeInf, int &noCourbeSup,
                                  double &ratio) const;
    double CalculeRatioDroit(double q, double p, int noCourbeInf, int noCourbeSup, bool isPfs,
                             double &ratio) const;
    double GetConsoFromRatioDroit(double q, int noCourbeInf, int noCourbeSup, bool isPfs, double ratio) const;
    double GetPressionFromRatioDroit(double q, int noCourbeInf, int noCourbeSup, bool isPfs,
                                     double &ratio) const;
    bool GetSegmentSurCourbePression(double q, int noCourbe, const TCoefDroite *&pt1, const TCoefDroite *&pt2) const;
    bool GetSegmentSurCourbeConso(double q, int noCourbe, const TCoefDroite *&pt1, const TCoefDroite *&pt2) const;
    bool GetCourbeSupInf_ZV_RPM(double q, double pression, int &noCourbeSup, int &noCourbeInf, bool isPfs) const;
    int GetTRMN_ZV_RPM(double pression, double q, int noCourbeSup, int noCourbeInf, double &ratio) const;
    double GetConso_ZV_RPM(double q, int noCourbeSup, int noCourbeInf, double ratio) const;
    void SetPointsCourbeMontante(double qmin, double pmin, double qmax, double pmax);
    double GetPressionSurCourbeMontante(double debit) const;
    double CalculePuissanceCourbeMonteeDescente(double qmini, double q) const;
    double CalculePuissanceCourbeMonteeDescenteOld(double qmini, double q) const;
    double GetPointConsoSurZv(double q, double p, bool isPfs) const;

    // Validation against a duty ---------------------------------------------
    bool PasseLeFiltreGeneral(const THypotheses &h, int &niveauErreur);
    bool PasseLeFiltreQuobrin(const THypotheses &h, int &niveauErreur) const;
    bool GetTestDebitMax(const THypotheses &h) const;
    bool DoCalculs(THypotheses &h);
    void CalculeCourbesReelles(const TBaseVentilateurFiltre *filtre, bool isRefoulementRaccorde);
    bool RechercheDesCourbesDeFonctionnement(double qmin, double qconsoMin, double qmax, double pmin, double pmax,
                                             bool isPfs, int &noCourbeInf, int &noCourbeSup);
    bool CalculeLesPointsDePressionEtConso(double qmin, double qconso, double qmax, double pminUser,
                                           double pmaxUser, bool isPfs, bool prendreEnComptePressionDynamiqueSurZV,
                                           int noCourbeInf, int noCourbeSup, double &pmin, double &pAQconso,
                                           double &pmax, double &consoAQmin, double &consoAQconso,
                                           double &consoAQmax, int &rpmAQmin, int &rpmAQConso, int &rpmAQmax,
                                           double &ratio);
    void CalculePuissance(const THypotheses &h, double consoAQconsoMin, double consoAQmax,
                          double &puissanceMoyenne) const;
    void AssignCourbesDfToCourbesStd(const THypotheses &h, int typeReseau);
    static bool GetCoefComposantHRV(QString abrege, const TBaseHrvBaie *baie, TCoefficients &coefs);
    static double GetPdcComposantHRV(const QString &abrege, const TBaseHrvBaie *baie, double debit);
    double GetPdcComposantsSoufflageHRV(const THypotheses &h, double debit) const;
    bool GetValidationVentiloMI(THypotheses &h, bool isPfs);

private:
    class PressionSurCourbe;

    // Whole copies are made only through Assign, which leaves some fields out.
    TBaseVentilateur(const TBaseVentilateur &) = default;
    TBaseVentilateur &operator=(const TBaseVentilateur &) = default;

    bool courbeExiste(int nocourbe) const { return nocourbe >= 0 && nocourbe < static_cast<int>(Courbes.size()); }
    bool contient(const char *texte) const;
    bool estUnDe(std::initializer_list<const char *> textes) const;
    bool bandeAdmetDebits(int k, double qmin, double qconsoMin, double qmax) const;
    bool courbeAdmetDebits(int k, double qmin, double qconsoMin, double qmax) const;
    // The operating-range polygons, traced vertex by vertex into `sommet`.
    template <typename Sommet>
    void tracePolygone(int idCourbe, bool isPfs, Sommet &&sommet) const;
    template <typename Sommet>
    void traceBande(int idCourbe1, int idCourbe2, bool isPfs, Sommet &&sommet) const;
    int courbeBasseVitesse() const { return isVoletReglageDesenfumage ? 3 : 1; }
};
