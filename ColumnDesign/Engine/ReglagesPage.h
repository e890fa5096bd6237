#pragma once
// The fan pages' side of the column page: the settings a calculation of the column page reads from the page's own
// inputs: the conduit section, the extra pressure drop of the fan page
// shown, the two-speed, "Pas de test sur PDC" and discharge boxes, the box-fan
// filters; the leak rate of a closed shutter comes from the expert settings.
#include "ColumnDesign/Engine/ContexteColonne.h"

#include <QStringList>

#include <vector>

class TControlesColonne;
struct TCaracTourelle;

struct TFiltresCaisson {
    bool R = false, EL = false, TA = false, TR = false;
};

void ReglagesDepuisPage(const TControlesColonne &page, int tauxFuite, PageVentilateur pageActive,
                        const TFiltresCaisson &filtres, TReglagesColonne &r);

// Lines of the fan grid: the designation, "P.courbe" (the fan's pressure at
// the pre-selection flow) and "P.sélect" (the duty pressure drop plus the
// fan's network pressure drop), both whole numbers.
std::vector<QStringList> LignesGrilleVentilateurs(const TContexteColonne &c);

// The electrical options and kits the roof fan's row of the characteristics
// table offers (null: nothing changes): an offered list is refilled from the
// accessory lists and its first item chosen, an option without code or with
// an unknown one is hidden, a kit shows its article code beside its box.
void ChargerOptionsElectriquesTourelle(TControlesColonne &page, const TCaracTourelle *carac);
