/*
 * Keeps the scenario summary lines in a vector served as a four-column Qt table model. Callers
 * number the lines from 1, while the vector stores them from index 0. Each value is stored after a
 * round trip through its display text (TextePdcResume or TexteDebitResume, then
 * StrToFloatSansErreur), so DetermineScenarioDefavorise and PointMinimumScenarios work on exactly
 * the numbers the grid shows. Writers grow the vector inside insert-row notifications and emit
 * dataChanged for the written row, and EffaceRecapScenarios goes through a model reset, so
 * attached views stay in step. One instance lives for the whole run through ResumeScenarios().
 */
#include "DesignDialogs/Engine/ResumeScenarios.h"

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <limits>

namespace {

// Used by columnCount, data, headerData and each dataChanged range.
constexpr int kColonnes = 4;

// A text of the summary read back as its value.
double Relu(const QString &texte) { return StrToFloatSansErreur(texte); }

} // namespace

QString TextePdcResume(double pdc) { return FormatNombre().fixeSignificatif(2, 5, pdc); }

QString TexteDebitResume(double debit) { return FormatNombre().fixeSignificatif(2, 6, debit); }

TResumeScenarios::TResumeScenarios(QObject *parent) : QAbstractTableModel(parent)
{
    // Starts with one blank line (NumScenario 0), shown as empty cells. EffaceRecapScenarios
    // restores this same state.
    FLignes.resize(1);
}

void TResumeScenarios::ajout_scenario(int numero)
{
    FOnglets.append(QStringLiteral("Scénario n° ") + QString::number(numero));
}

void TResumeScenarios::EffaceRecapScenarios()
{
    // A reset is needed because the line count can shrink, which plain row notifications here do
    // not cover.
    beginResetModel();
    FLignes.assign(1, TLigneRecapScenario{});
    FOnglets.clear();
    endResetModel();
}

TLigneRecapScenario &TResumeScenarios::LignePourEcriture(int n)
{
    // The lines between the old end and n are inserted blank. With one line, writing n=4 inserts
    // rows 1 to 3 (0-based) and returns the last one. Writing n=1 reuses the blank line without
    // any insertion.
    if (n > NombreLignes()) {
        beginInsertRows(QModelIndex(), NombreLignes(), n - 1);
        FLignes.resize(static_cast<std::size_t>(n));
        endInsertRows();
    }
    return FLignes[static_cast<std::size_t>(n - 1)];
}

void TResumeScenarios::AjouteLigneRecapScenario(int n, int numEtage, double pdc, double debitTotal,
                                                double debitNominal)
{
    if (n < 1)
        return;
    TLigneRecapScenario &l = LignePourEcriture(n);
    // Resets the whole line so that a failure flag or reason from an earlier write does not
    // linger.
    l = TLigneRecapScenario{};
    l.NumScenario = n;
    l.NumEtage = numEtage;
    // The value is stored as the summary shows it. A drop of 123.456 Pa, with 2 decimals and at
    // most 5 significant digits, is kept as 123.46.
    l.Pdc = Relu(TextePdcResume(pdc));
    l.DebitTotal = Relu(TexteDebitResume(debitTotal));
    l.DebitNominal = Relu(TexteDebitResume(debitNominal));
    emit dataChanged(index(n - 1, 0), index(n - 1, kColonnes - 1));
}

void TResumeScenarios::AjouteLigneRecapScenarioEchec(int n, int numEtage, const QString &raison)
{
    if (n < 1)
        return;
    TLigneRecapScenario &l = LignePourEcriture(n);
    l = TLigneRecapScenario{};
    l.NumScenario = n;
    l.NumEtage = numEtage;
    l.Echec = true;
    l.Raison = raison;
    emit dataChanged(index(n - 1, 0), index(n - 1, kColonnes - 1));
}

TLigneRecapScenario TResumeScenarios::Ligne(int i) const
{
    // Outside 1..NombreLignes, a default line with NumScenario 0 is returned.
    if (i < 1 || i > NombreLignes())
        return {};
    return FLignes[static_cast<std::size_t>(i - 1)];
}

const TLigneRecapScenario *TResumeScenarios::LigneDeEtage(int numEtage) const
{
    // Returns the first match in line order. Failed lines match as well, since only NumScenario is
    // tested. The pointer is valid only until the vector grows or is reset.
    for (const TLigneRecapScenario &l : FLignes)
        if (l.NumScenario > 0 && l.NumEtage == numEtage)
            return &l;
    return nullptr;
}

int TResumeScenarios::DetermineScenarioDefavorise(uint8_t fuiteTolerable, uint8_t typeColonne)
{
    // Starting at 0 means a value not above 0 never wins. Because the comparison is strict, the
    // earlier line keeps a tie.
    double pdcMax = 0.0, debitMax = 0.0, nominalMax = 0.0;
    int scenario = 0;
    for (const TLigneRecapScenario &l : FLignes) {
        if (!l.AUnePdc())
            continue;
        if (l.Pdc > pdcMax) {
            pdcMax = l.Pdc;
            scenario = l.NumScenario;
        }
        if (l.DebitTotal > debitMax)
            debitMax = l.DebitTotal;
        if (l.DebitNominal > nominalMax)
            nominalMax = l.DebitNominal;
    }
    if (pdcMax == 0.0)
        return 0;
    FScenarioDefavorise = scenario;
    FTextePdc = TextePdcResume(pdcMax);
    FTexteDebit = TextePdcResume(debitMax);
    PdcScenarioDefavorise = pdcMax;
    // For supply air, the fan flow is the largest flow at the fan. For extraction, it is the
    // largest nominal flow raised by the leak: 10000 m3/h at 20 % gives 12000.
    DebitMaxVentilateur = typeColonne == 1 ? debitMax : nominalMax * (1.0 + fuiteTolerable / 100.0);
    DebitTotalMaxScenarios = debitMax;
    return scenario;
}

void TResumeScenarios::PointMinimumScenarios(uint8_t fuiteTolerable, uint8_t typeColonne, double &debit,
                                             double &pdc) const
{
    double debitMin = std::numeric_limits<double>::max();
    double pdcMin = std::numeric_limits<double>::max();
    bool trouve = false;
    // The flows the full-speed point is drawn from: the flow at the fan of
    // a supply conduit, the fire floor's nominal flow of an extraction
    // conduit (the flow at the fan already holds the closed shutters'
    // leaks, which the tolerable leak would count a second time, and could
    // put the low speed above the full speed).
    const auto debitDe = [typeColonne](const TLigneRecapScenario &l) {
        return typeColonne == 1 ? l.DebitTotal : l.DebitNominal;
    };
    for (const TLigneRecapScenario &l : FLignes) {
        if (!l.AUnePdc())
            continue;
        // The pressure drop taken is the one on the line with the smallest positive flow, not the
        // smallest drop. On equal flows, the first line is kept.
        if (debitDe(l) > 0.0 && debitDe(l) < debitMin) {
            debitMin = debitDe(l);
            pdcMin = l.Pdc;
            trouve = true;
        }
    }
    if (!trouve) {
        debit = 0.0;
        pdc = 0.0;
        return;
    }
    // For extraction, a nominal flow of 8000 m3/h with a 10 % leak gives 8800.
    debit = typeColonne == 1 ? debitMin : debitMin * (1.0 + fuiteTolerable / 100.0);
    pdc = pdcMin;
}

void TResumeScenarios::EffacePointDeFonctionnement()
{
    PdcScenarioDefavorise = 0.0;
    DebitMaxVentilateur = 0.0;
    DebitTotalMaxScenarios = 0.0;
    FScenarioDefavorise = 0;
    FTextePdc.clear();
    FTexteDebit.clear();
}

// Reads the box's text back, so it matches the display rather than PdcScenarioDefavorise.
double TResumeScenarios::PdcAffichee() const { return Relu(FTextePdc); }

double TResumeScenarios::DebitTotalAffiche() const { return Relu(FTexteDebit); }

int TResumeScenarios::rowCount(const QModelIndex &parent) const
{
    // Flat table: an index inside the table has no children.
    return parent.isValid() ? 0 : NombreLignes();
}

int TResumeScenarios::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColonnes; }

QVariant TResumeScenarios::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= NombreLignes() || index.column() >= kColonnes)
        return {};
    const TLigneRecapScenario &l = FLignes[static_cast<std::size_t>(index.row())];
    // Every cell, including the blank line, is right-aligned.
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (l.NumScenario == 0)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    // The reason appears only as the tooltip of a failed line.
    if (role == Qt::ToolTipRole && l.Echec)
        return l.Raison;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return QString::number(l.NumScenario);
    case 1:
        return l.Echec ? QStringLiteral("Échec") : TextePdcResume(l.Pdc);
    case 2:
        return l.Echec ? QString() : TexteDebitResume(l.DebitTotal);
    default:
        return l.Echec ? QString() : TexteDebitResume(l.DebitNominal);
    }
}

QVariant TResumeScenarios::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles and vertical headers fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titres[kColonnes] = {"No scenario", "Pdc tot", "Deb tot", "Deb nominal"};
    if (section < 0 || section >= kColonnes)
        return {};
    return QString::fromLatin1(titres[section]);
}

TResumeScenarios &ResumeScenarios()
{
    // Function-local static, built on the first call.
    static TResumeScenarios resume;
    return resume;
}
