#pragma once
// The exterior-grille catalogue: one TGrilleExterieure per grille model of
// "Grilles Exterieures.csv", with its sizes, free areas, article and
// counter-frame codes. The process-wide catalogue is reached through
// Lst_Grilles().
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// One height (or the diameter of a circular grille) of a grille model.
struct TDimensionsGrille {
    uint32_t Hauteur = 0;            // mm
    std::vector<uint32_t> Largeur;   // mm
    std::vector<double> AK;          // m2, free-area coefficient of each width (aligned with Largeur)
    QStringList CodeArticle;         // article code of each width column
    QStringList CodeContreCadre;     // counter-frame code of each width column
};

struct TGrilleExterieure {
    QString Designation;             // 40 characters at most: "KH 514", "KT 514", "KH 514 Standard"...
    QString FichierAK;               // free-area file in the data folder (may be empty)
    QString FichierCodeArticle;      // article-code file (may be empty)
    QString FichierContreCadre;      // counter-frame code file (may be empty)
    std::vector<TDimensionsGrille> Dimensions;
};

using TLstGrilles = std::vector<TGrilleExterieure>;

// The process-wide exterior-grille catalogue, empty until loaded.
TLstGrilles &Lst_Grilles();

// Index of the first grille whose designation is exactly the text; -1 when none.
int IndiceGrilleExterieure(const TLstGrilles &grilles, const QString &designation);
