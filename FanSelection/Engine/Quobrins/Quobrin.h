#pragma once
// One curve configuration of the axial smoke-fan range (a diameter, a
// fire-resistance type, a pole number, a blade setting): its measured curve
// points and sound data as loaded, and the operating point, motor, weights,
// dimensions and price that a selection writes into it.
#include "FanSelection/Engine/Quobrins/DimensionsQuobrin.h"
#include "FanSelection/Engine/Quobrins/PointsDeLaCourbe.h"

#include <QString>
#include <QStringList>

#include <array>

class TLigneCsv;

struct TTablesQuobrins;

class TQuobrin
{
public:
    // Curve points stored per configuration; only the first twelve enter the
    // calculations (point 1 is the largest flow, point 12 the smallest).
    static constexpr int kNbPointsStockes = 20;
    static constexpr int kNbPointsCalcul = 12;
    // Columns of a catalogue line (0 to 90).
    static constexpr int kNbColonnes = 91;
    // A system curve is drawn with at most this many points; a configuration
    // whose points would need more cannot be crossed (see ConstruireParaboleSaisie).
    static constexpr int kMaxPointsParabole = 1000;

    TQuobrin();

    // A configuration from the cells of one catalogue line (flows of the
    // file in m3/s, stored in m3/h).
    static TQuobrin depuisChamps(const TLigneCsv &champs);

    // Loaded properties ---------------------------------------------------
    QString Curve;
    QString TypeAD;      // "A" (not fire-rated), "F200" or "F400"
    int UnitSize = 0;    // diameter, mm
    QString Pole;        // "2", "4"; "2/4" or "4/8" on a two-speed result
    QString NumCurve;
    double BladeAngle = 0.0;
    QString BladeType;   // blade type, one blank, hub
    QString Code;        // impeller code
    std::array<double, kNbPointsStockes> V{};  // V[0] is V1: flows, m3/h
    std::array<double, kNbPointsStockes> P{};  // pressures, Pa
    int RPM = 0;
    int dB = 0, dBAInlet = 0, LwA = 0;
    std::array<double, kNbPointsStockes> W{};  // absorbed powers, kW
    QString impeller;
    int SoundType = 0, PC = 0;
    int hz63 = 0, hz125 = 0, hz250 = 0, hz500 = 0, hz1k = 0, hz2k = 0, hz4k = 0, hz8k = 0;
    double K1FacteurDeCorrectionSurPressionDynamique = 0.0;
    double K2FacteurDeCorrectionSurPressionStatiqueTotale = 0.0;
    double K3FacteurDeCorrectionSurDebit = 0.0;
    int Extension = 0;

    // Set by a selection -------------------------------------------------------
    QString classeMoteur;
    double rendementPleineCharge = 0.0;
    double intensiteNominaleMoteur_gv = 0.0, intensiteNominaleMoteur_pv = 0.0;
    double intensiteDeDemarrageOuIdIn_gv = 0.0, intensiteDeDemarrageOuIdIn_pv = 0.0;
    int tensionMoteur = 0, frequenceMoteur = 0, frameSize = 0;
    TDimensionsQuobrin dimensions;
    double poidsVirole = 0.0, poidsHelice = 0.0, poidsMoteur = 0.0;
    std::array<int, 2> pointsInfEtSup{-1, -1};  // numbers 1..12 of the crossed segment
    double pressionSurLaCourbe = -1.0;
    double debitDeCroisement = 0.0, pressionDeCroisement = 0.0, consoDeCroisement = 0.0;
    double puissanceMoteur = 0.0, puissanceMaxiMoteur = 0.0;
    double pressionReele = 0.0;
    double prix = 0.0;
    TPointsDeLaCourbe courbeDeDebitPression;
    TPointsDeLaCourbe courbeDeDebitPressionPetiteVitesse;
    TPointsDeLaCourbe paraboleDebitPressionSaisi;

    void assign(const TQuobrin &source) { *this = source; }
    void assignDimensions(const TDimensionsQuobrin &source) { dimensions = source; }
    void InitDonneesDeCalculs();

    // Points 1 to 12 used by the calculations.
    std::array<double, kNbPointsCalcul> pointsDeDebit() const;
    std::array<double, kNbPointsCalcul> pointsDePressions() const;
    std::array<double, kNbPointsCalcul> pointsDeConsos() const;
    double maxDebit() const;
    double maxDebitPetiteVitesse() const { return maxDebit() / 2.0; }
    double maxPression() const;

    // True when flows 1 to 12 are finite and strictly falling and pressures
    // and powers finite: the only curves the crossing walks.
    bool estCourbeExploitable() const;

    // Crossing of the system curve P = k Q^2 with the measured curve, for the
    // duty flow and pressure. Leaves the operating point and the curves in the
    // configuration when it succeeds.
    bool estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(
        double k, double debit, double pression, bool deuxVitesses,
        bool pAfficherTousLesResultats, int tolerance);
    void ConstruireCourbeDebitPression();
    void ConstruireCourbeDebitPressionPetiteVitesse();
    // False (and the parabola emptied) when the curve's flows do not fall or
    // the drawing would pass kMaxPointsParabole points.
    bool ConstruireParaboleSaisie(double k);
    void CalculConsoDeCroisement();

    // Motor row for the motor power found, checked against the impeller and
    // casing shaft-height ranges; copies the motor data when it passes.
    bool passeLeFiltreDesHauteursDAxes(bool deuxVitesses, const TTablesQuobrins &tables);

    // Operating point on the curve for a flow.
    bool estCeQueLePointDeDebitEstDansUnePlageDeLQuobrin(double debit);
    bool getPressionSurLaCourbe(double debit, double pression);

    // Derived electrical values.
    double intensiteMax_gv() const { return 1.1 * intensiteNominaleMoteur_gv; }
    double intensiteMax_pv() const { return 1.1 * intensiteNominaleMoteur_pv; }
    double puissanceEnLigne() const;

    // Sound bands 63 Hz to 8 kHz at high speed and at half speed.
    std::array<int, 8> bandes() const;
    std::array<int, 8> bandesPetiteVitesse() const;
    int hz63_pv() const { return bandesPetiteVitesse()[0]; }
    int hz125_pv() const { return bandesPetiteVitesse()[1]; }
    int hz250_pv() const { return bandesPetiteVitesse()[2]; }
    int hz500_pv() const { return bandesPetiteVitesse()[3]; }
    int hz1k_pv() const { return bandesPetiteVitesse()[4]; }
    int hz2k_pv() const { return bandesPetiteVitesse()[5]; }
    int hz4k_pv() const { return bandesPetiteVitesse()[6]; }
    int hz8k_pv() const { return bandesPetiteVitesse()[7]; }
    void ajouterAuxBandes(const std::array<int, 8> &corrections);
    // Overall sound power of the eight bands, dB (0 when it cannot be computed).
    double bruitGlobal_dB() const { return niveauGlobal(bandes()); }
    double bruitGlobal_pv_dB() const { return niveauGlobal(bandesPetiteVitesse()); }
    // A-weighted overall level, truncated toward zero (0 when it cannot be
    // computed), and the sound pressure at 3 m in a hemispherical field.
    int bruitGlobal_dBA() const { return niveauGlobalA(bandes()); }
    int bruitGlobal_pv_dBA() const { return niveauGlobalA(bandesPetiteVitesse()); }
    double pressionAcoustiqueA3Metres_dBA() const;
    double pressionAcoustiqueA3Metres_pv_dBA() const;
    static int niveauGlobalA(const std::array<int, 8> &niveaux);
    // Energy sum of band levels: 10 log10(sum 10^(L/10)); 0 when not finite.
    static double niveauGlobal(const std::array<int, 8> &niveaux, const std::array<double, 8> &ponderations = {});
};
