/*
 * Sets all four settings of a chart font (size, name, style and colour) in one call.
 */
#include "FanSelection/Engine/Graphe/GrapheTextes.h"

void TGraphePolice::SetPolice(int pSize, const QString &pName, int pStyle, const QColor &pColor)
{
    fontsize = pSize;
    fontname = pName;
    fontStyle = pStyle;
    fontColor = pColor;
}
