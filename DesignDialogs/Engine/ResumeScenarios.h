#pragma once
// The fire-scenario summary of the conduit being designed: one line per
// scenario (its number, the floor on fire, the total pressure drop, the flow
// at the fan and the fire floor's nominal flow), the tab titles of the
// scenario form, the box of the most unfavourable scenario and the duty point
// of the conduit's fan drawn from them.
//
// Numbers are kept as the summary grid shows them: fixed with 2 decimals, at
// most 5 significant digits for a pressure drop and 6 for a flow; whoever
// reads the summary back reads these shown values. The model serves the grid
// of the scenario form directly (four columns, texts with the program's
// decimal separator).
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TLigneRecapScenario {
    int NumScenario = 0;        // 0: the blank line of an empty summary
    int NumEtage = 0;           // the floor on fire
    double Pdc = 0.0;           // Pa, as shown
    double DebitTotal = 0.0;    // m3/h at the fan, as shown
    double DebitNominal = 0.0;  // m3/h of the fire floor, as shown
    // The scenario could not be computed: no number in the three value
    // cells, the reason in the pressure-drop cell's tooltip; it takes no part
    // in the duty point.
    bool Echec = false;
    QString Raison;

    bool AUnePdc() const { return NumScenario > 0 && !Echec; }
};

class TResumeScenarios : public QAbstractTableModel {
public:
    explicit TResumeScenarios(QObject *parent = nullptr);

    // Tabs of the scenario form: "Scénario n° " and the number, in order.
    void ajout_scenario(int numero);
    const QStringList &Onglets() const { return FOnglets; }

    // Empties the summary back to its single blank line and the tabs to none.
    // The duty point and the box keep their values.
    void EffaceRecapScenarios();
    // Writes line n (1-based), adding the lines up to it; n < 1 is ignored.
    void AjouteLigneRecapScenario(int n, int numEtage, double pdc, double debitTotal, double debitNominal);
    // Line n marked as a scenario that could not be computed, with its reason.
    void AjouteLigneRecapScenarioEchec(int n, int numEtage, const QString &raison);

    int NombreLignes() const { return static_cast<int>(FLignes.size()); }
    // Line i (1-based); a blank line outside the summary.
    TLigneRecapScenario Ligne(int i) const;
    // The first line of that fire floor; null when none.
    const TLigneRecapScenario *LigneDeEtage(int numEtage) const;

    // Most unfavourable scenario for the conduit's tolerable leak (percent)
    // and type (0 extraction, 1 supply air): the largest pressure drop with
    // its scenario, the largest flow at the fan and the largest nominal flow
    // (strictly larger only, so the first line wins a tie; values not above
    // 0 never count). Returns that scenario's number, 0 when no line has a
    // pressure drop (the box and the duty point then stay as they were).
    int DetermineScenarioDefavorise(uint8_t fuiteTolerable, uint8_t typeColonne);
    // The low-speed point of a two-speed fan, on the flows the duty point
    // is drawn from: the scenario of the smallest positive flow at the fan
    // (supply air) or fire-floor nominal flow (extraction, raised by the
    // tolerable leak), its flow and its pressure drop; both 0 when no line
    // qualifies.
    void PointMinimumScenarios(uint8_t fuiteTolerable, uint8_t typeColonne, double &debit, double &pdc) const;

    // The duty point back to 0 and the box emptied: a conduit whose
    // scenarios give no pressure drop has no duty (never the previous
    // conduit's).
    void EffacePointDeFonctionnement();

    // Box "Scénario le plus défavorisé": the number, and the texts of its
    // pressure drop (Label15) and of the largest flow at the fan (Label16).
    int ScenarioDefavorise() const { return FScenarioDefavorise; }
    const QString &TextePdcDefavorable() const { return FTextePdc; }
    const QString &TexteDebitTotal() const { return FTexteDebit; }
    // The same two values as shown, read back as numbers.
    double PdcAffichee() const;
    double DebitTotalAffiche() const;

    // Duty point of the conduit's fan.
    double PdcScenarioDefavorise = 0.0;    // Pa
    double DebitMaxVentilateur = 0.0;      // m3/h the fan must deliver
    double DebitTotalMaxScenarios = 0.0;   // m3/h, largest flow at the fan
    // The names the column page gives them.
    double PdcDefavorable() const { return PdcScenarioDefavorise; }
    double DebitDefavorable() const { return DebitMaxVentilateur; }
    double DebitColonneMaxi() const { return DebitTotalMaxScenarios; }

    // The grid of the summary.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TLigneRecapScenario &LignePourEcriture(int n);

    std::vector<TLigneRecapScenario> FLignes;
    QStringList FOnglets;
    int FScenarioDefavorise = 0;
    QString FTextePdc;
    QString FTexteDebit;
};

// Texts of the summary: a pressure drop (2 decimals, 5 significant digits)
// and a flow (2 decimals, 6 significant digits), with the program's decimal
// separator.
QString TextePdcResume(double pdc);
QString TexteDebitResume(double debit);

// The summary of the column page, alive for the whole run.
TResumeScenarios &ResumeScenarios();
