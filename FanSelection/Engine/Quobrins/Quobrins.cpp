/*
 * Loads the axial smoke-fan catalogue and computes the system-curve coefficient k that
 * getValidationQuobrins uses to cross each configuration with the duty.
 */
#include "FanSelection/Engine/Quobrins/Quobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <cmath>

const QString TQuobrins::kNomFichier = QStringLiteral("ezno_quobrins.csv");

void TQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichier, 1, m_quobrins);
}

bool TQuobrins::getParaboleFromZeroToPointDebitPression(double pression, double debit)
{
    const double k = pression / (debit * debit);
    // A zero flow gives an infinite or undefined quotient, which becomes 0 so the configuration is
    // skipped; for example, 400 Pa at 2 gives k = 400 / 4 = 100.
    coeffAParabole = std::isfinite(k) ? k : 0.0;
    return !EstQuasiNul(coeffAParabole);
}
