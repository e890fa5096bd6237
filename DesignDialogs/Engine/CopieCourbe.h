#pragma once
// Rules of the curve export dialog: the list line of a registered chart,
// which export choices a chart allows and where a choice it refuses moves,
// and the file name of a saved chart.
#include <QString>

#include <array>

struct TGrapheExportable;

// The export choices, in the dialog's order.
enum ChoixExportCourbe : int {
    kCopiePressePapier = 0,
    kImpressionBasseResolution = 1,
    kImpressionHauteResolution = 2,
    kFichierBmp = 3,
    kPdfGrossissement1 = 4,
    kPdfGrossissement2 = 5,
    kPdfGrossissement4 = 6,
};
inline constexpr int kNombreChoixExport = 7;

// The line of chart `numero`: its number ("--" for the chart in use), " {",
// its kind, "} ", its width "x" height, then the first of its marks " CVM",
// " BMP", " STR"; preceded by "• " when the chart belongs to the form that
// opened the dialog, else by three spaces.
QString TexteBufferCourbe(int numero, const TGrapheExportable &graphe, const QString &formeAppelante);

// Which choices the chart allows: the high-resolution print and the vector
// files need a chart that can be redrawn.
std::array<bool, kNombreChoixExport> ChoixExportActifs(const TGrapheExportable &graphe);
// The choice kept when a chart is chosen: a refused vector file becomes the
// bitmap file, a refused high-resolution print the low-resolution one.
int ChoixExportPourGraphe(int choix, const TGrapheExportable &graphe);

// The magnification of a vector-file choice (1, 2, 4); 0 for the others.
int GrossissementExport(int choix);
// The name with its extension forced (".bmp" or ".pdf"); empty for an empty
// or blank name.
QString NomFichierExport(const QString &nom, const QString &extension);
