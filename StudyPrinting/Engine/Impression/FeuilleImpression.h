#pragma once
// The detailed per-floor sheet: one band of 1156 x 794 pixels (106 pixels per
// inch, an A4 landscape page inside 10 mm margins) holding fixed shapes,
// pictures and text labels at designed places. Each item keeps its designed
// name; a label carries its text, font, rectangle and whether it prints. The
// fill (ChargementDesDonneesPourImpression) sets texts, pictures and places;
// a renderer draws the printable items.
#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

// Size of the band and its resolution.
inline constexpr int kLargeurBande = 1156;
inline constexpr int kHauteurBande = 794;
inline constexpr double kPixelsParPouceBande = 106.0;
// The blue of the title bars.
inline const QColor kBleuFeuille = QColor(46, 48, 146);

enum class GenreElementFeuille {
    Rectangle,   // outlined frame
    Barre,       // filled bar
    LigneH,      // horizontal line across the rectangle's width
    LigneV,      // vertical line down the rectangle's height
    Libelle,     // text
    Image,       // picture, centred in its frame
};

struct TPoliceFeuille {
    int taillePx = 12;         // character height in band pixels
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    QColor couleur = Qt::black;
};

enum class AlignementFeuille { Gauche, Centre, Droite };

struct TElementFeuille {
    QString nom;
    GenreElementFeuille genre = GenreElementFeuille::Libelle;
    QRect rect;                // band pixels; a label of width 0 takes the width of its text
    bool imprimable = true;
    // Labels.
    QString texte;
    TPoliceFeuille police;
    AlignementFeuille alignement = AlignementFeuille::Gauche;
    bool retourLigne = false;  // wraps on spaces within its rectangle
    // Pictures: the file, full path; empty for none.
    QString fichier;
    // Shapes.
    QColor couleur = Qt::black;
};

class TFeuilleImpression {
public:
    // The band as designed: every item at its place, nothing filled.
    TFeuilleImpression();

    const std::vector<TElementFeuille> &Elements() const { return m_elements; }
    std::vector<TElementFeuille> &Elements() { return m_elements; }
    // The item of that name; nullptr when there is none.
    TElementFeuille *Element(const QString &nom);
    const TElementFeuille *Element(const QString &nom) const;
    // The label's text when it prints, empty otherwise (and for unknown names).
    QString TexteImprime(const QString &nom) const;
    // Texts of the printable labels whose name begins with the prefix, in
    // the order of their numbers ("QRlbCote" gives QRlbCote1, QRlbCote2...).
    std::vector<QString> TextesFamille(const QString &prefixe) const;

private:
    std::vector<TElementFeuille> m_elements;
};
