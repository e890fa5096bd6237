#pragma once
// The fonts of the charts. The charts ask for "Arial"; they are drawn with a
// font shipped beside the program (Ressource/Polices/), so that a chart comes
// out the same on every machine whatever fonts it has installed.
#include <QFont>
#include <QString>

class TGraphePolice;

// Registers every font file (.ttf, .otf) of the folder for the charts. True
// when the chart font is available afterwards. The start-up may call it with
// the program's Ressource/Polices/ folder; the first chart does otherwise.
bool ChargePolicesGraphe(const QString &dossier);

// The family the charts draw "Arial" with: the shipped font when it could be
// loaded, else "Arial" itself (left to the system's substitution).
QString FamillePoliceGraphe();

// The Qt font of a chart font: the family (with "Arial" mapped as above), the
// size in points at 96 pixels per inch, taken as a whole number of pixels, so
// that layouts in pixels are the same on a bitmap, a printer or a PDF page;
// the style flags of the low byte (bold 1, italic 2, underline 4, strike-out
// 8). The colour is applied with the pen when a text is written.
QFont PoliceQt(const TGraphePolice &police);
