#pragma once
// Text settings of a chart: a font description, the title and subtitle bands
// and the title of a scale.
#include "FanSelection/Engine/Graphe/GrapheBound.h"

#include <QColor>
#include <QString>

class TGraphePolice {
public:
    QString fontname = QStringLiteral("Arial");
    int fontsize = 20;      // points
    int fontStyle = 0;      // low byte: bold 1, italic 2, underline 4, strike-out 8
    QColor fontColor = Qt::black;

    void SetPolice(int pSize, const QString &pName, int pStyle, const QColor &pColor);
};

// A band of text across the top of the chart (title or subtitle).
class TGrapheBandeTexte {
public:
    bool visible = false;
    double height = 0.0;    // pixel height of the band, set at layout
    QString Texte;
    TGraphePolice police;
};

class TGrapheTitre : public TGrapheBandeTexte {
public:
    TGrapheTitre() { visible = true; }
    // Share of the bitmap height the band takes, in percent.
    double GetRatioPourCentV() const { return visible ? 8.0 : 3.0; }
};

class TGrapheSousTitre : public TGrapheBandeTexte {
public:
    double GetRatioPourCentV() const { return visible ? 7.0 : 2.0; }
};

class TGrapheTitreEchelle {
public:
    bool visible = true;
    TGrapheBound bound;
    QString Texte;
    TGraphePolice police;
};
