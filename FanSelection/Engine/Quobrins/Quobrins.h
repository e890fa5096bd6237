#pragma once
// The list of axial smoke-fan configurations: the catalogue loaded from
// "ezno_quobrins.csv", and the result lists of a selection.
#include "FanSelection/Engine/Quobrins/Quobrin.h"

#include <QString>

#include <memory>
#include <vector>

class THypothesesQuobrins;
struct TTablesQuobrins;

class TQuobrins
{
public:
    static const QString kNomFichier;

    // k of the last system curve P = k Q^2 computed on this list.
    double coeffAParabole = 0.0;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUnQuobrin(const TQuobrin &quobrin) { m_quobrins.push_back(quobrin); }
    const std::vector<TQuobrin> &quobrins() const { return m_quobrins; }
    std::vector<TQuobrin> &quobrins() { return m_quobrins; }
    int count() const { return static_cast<int>(m_quobrins.size()); }
    bool isEmpty() const { return m_quobrins.empty(); }

    // Replaces the configurations by copies of the source's.
    void assign(const TQuobrins &source) { m_quobrins = source.m_quobrins; }
    void Clear() { m_quobrins.clear(); }
    void InitDonneesDeCalculs() { coeffAParabole = 0.0; }

    // coeffAParabole := pression / debit^2; true when it is not zero.
    bool getParaboleFromZeroToPointDebitPression(double pression, double debit);

    // The configurations that meet the duty, in catalogue order, each a copy
    // carrying its operating point, curves, motor, weights, dimensions,
    // corrected sound bands and price. The examined configurations of this
    // list keep their calculation results. The tables give the motor powers,
    // limits, shaft heights, weights, acoustic corrections and prices.
    std::unique_ptr<TQuobrins> getValidationQuobrins(const THypothesesQuobrins &pHypotheses,
                                                     bool pAfficherTousLesResultats, const TTablesQuobrins &tables);
    // The same with the process-wide tables (an empty list before they exist).
    std::unique_ptr<TQuobrins> getValidationQuobrins(const THypothesesQuobrins &pHypotheses,
                                                     bool pAfficherTousLesResultats);

private:
    std::vector<TQuobrin> m_quobrins;
};
