#pragma once
// The real flows the floors of the conduit shown hold, set against those of
// the conduit and its fan as they stand: a fresh « Débit au volet » when the
// fan row holds a fan, none (every figure 0) when it holds none. Empty when
// they agree, else the first floor and figure that differ. The fresh figures
// are the page's own « Débit au volet », pressed: where they agree nothing
// changes.
#include <QString>

class TFrm_mode_col;

QString EcartDebitsReelsFrais(TFrm_mode_col &page);
