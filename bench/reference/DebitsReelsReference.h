#pragma once
// The real-flow pass as it stood before it kept the closed shutters' leaks
// per trial flow and reached the floors by number: every trial computes the
// leak of every closed shutter, and the smoke path's need looks each floor
// up in the conduit. Kept as the reference the benchmark times the pass
// against and the test compares its results with, bit for bit: the same
// stepped walk, the same formulas in the same order.
#include "ColumnDesign/Engine/DebitsReels.h"

struct TContexteColonne;

namespace ReferenceDebitsReels {

// CalculerDebitsAuxVolets as it was (the same results in the floors and the
// fan row, the same warning).
TResultatDebitsReels CalculerDebitsAuxVolets(TContexteColonne &c);

// CalculerPdcScenarioAuDebit as it was.
int32_t CalculerPdcScenarioAuDebit(const TContexteColonne &c, int numFeu, bool petiteVitesse, double Q);

} // namespace ReferenceDebitsReels
