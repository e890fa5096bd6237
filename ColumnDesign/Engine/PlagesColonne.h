#pragma once
// The ranges of the column page's number fields: the shutter inputs of the
// product panel, the duty fields of the two fan pages and the roof slope of
// the roof-fan options. The flow and the conduit sizes are those of the
// set-up dialog (PlagesSaisie); the others are given here with their source.
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "StudyModel/Engine/SaisieNumerique.h"

namespace PlagesColonne {

// Extra pressure drop of the air supply network, and the discharge pressure
// drop of a box fan: the bounds the fan screens share (PlagesSaisie).
inline constexpr int kPdcSuppMaxi = PlagesSaisie::kPdcSuppMaxi;
inline constexpr int kPdcRefoulementMaxi = PlagesSaisie::kPdcVentilateurMaxi;
// Roof slope: from flat to upright, in degrees with one decimal.
inline constexpr int kInclinaisonMaxi = 90;

} // namespace PlagesColonne

// The range of a number field of the page (a spin's from its own bounds);
// invalid (TPlageSaisie::Valide false) for another control.
TPlageSaisie PlageColonne(TControleColonne id, const TControlesColonne &page);

// The page's fields that show a result and take no typing (the duty flows).
bool ChampResultatColonne(TControleColonne id);

// A decimal field's study text (a point as separator) from the page's text,
// and back; other fields' texts pass unchanged.
QString TexteEtudeColonne(TControleColonne id, const TControlesColonne &page, const QString &textePage);
QString TextePageColonne(TControleColonne id, const TControlesColonne &page, const QString &texteEtude);
