#pragma once
// The row of one floor in the floor grid of the column page: the level label
// (column 0), the floor's picture (column 1), the product description and
// the automatic-change warning (column 2). The texts are lines of styled
// pieces (sizes 7, 8 and 10 points, bold, red), given as rich text for the
// grid; the conduit print prints the grid as drawn, so a simple print
// (print mode 1) leaves out the pressure drops, real flows, velocities and
// leaks.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TColonne;
class TEtage;

struct TMorceauTexte {
    QString texte;
    int taille = 8;       // points
    bool gras = false;
    bool rouge = false;
};
using TLigneRiche = std::vector<TMorceauTexte>;

struct TRenduEtage {
    bool Dessine = false;          // false: the row is left as it was (a floor the grid does not show)
    QString Image;                 // column 1: the floor's picture (full path)
    bool Avertissement = false;    // column 2: the "Warning.jpg" picture
    std::vector<TLigneRiche> Niveau;   // column 0
    std::vector<TLigneRiche> Produit;  // column 2 (empty: no product placed)

    QStringList TexteNiveau() const;   // the lines as plain text
    QStringList TexteProduit() const;
    QString HtmlNiveau() const;
    QString HtmlProduit() const;
};

inline const QString kImageAvertissement = QStringLiteral("Warning.jpg");
inline const QString kImageFeu = QStringLiteral("feu.jpg");

// The rich text of lines: each piece a span of its size, weight and colour,
// lines separated by line breaks.
QString HtmlLignes(const std::vector<TLigneRiche> &lignes);

// The floor's reference in the conduit: its shutter mark, else the conduit
// name followed by "-RDC" for the lowest floor or "-R+n" above it.
QString RepereEtage(const TColonne &colonne, const TEtage &etage);
// The mark a floor numbered numEtage gets without one of its own.
QString RepereParDefaut(const TColonne &colonne, int numEtage);

// The row of `etage` in a grid of `lignesGrille` rows (the fan row and the
// floors). modeImpression: 1 for a simple print, else 0 or 2. Drawing a
// placed roof outlet clears the real and leak flows of the conduit's placed
// shutters (they belong to no fan).
TRenduEtage ComposeRenduEtage(TColonne &colonne, TEtage &etage, int lignesGrille, int modeImpression);
