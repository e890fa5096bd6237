#pragma once
// The legend box of a chart: one row per titled series.
#include "FanSelection/Engine/Graphe/GrapheBound.h"
#include "FanSelection/Engine/Graphe/GrapheTextes.h"

#include <QColor>

class TGrapheLegende {
public:
    static constexpr int kAGauche = 1;  // anchored to the left of the plot
    static constexpr int kADroite = 2;  // anchored to the right of the plot

    TGrapheLegende() { police.fontsize = 12; }

    bool visible = true;
    int position = kAGauche;
    TGrapheBound bound;
    QColor couleurFill = QColor(0x80, 0x80, 0x80);
    double alpha = 0.2;
    TGraphePolice police;
};
