#pragma once
// What is ordered for a shutter or an opening, where the detailed order sheet
// and the material list must name the same article: the ready-made frame
// articles of the nine signalled Brodimexa sizes, the article of a Dujamir
// shutter whose mechanism sits at the bottom, and the article and size of a
// Krabel shutter's QWE grille. Sizes in mm.
#include <QString>

#include <cstdint>

// The articles of a Brodimexa opening of a signalled size; every code empty
// and Signalee false for any other size. The shutter's counter-frame is one
// article for all nine sizes, ordered with the opening's size; the grilles
// and the exterior grille's counter-frame are sized articles of their own.
struct TArticlesBrodimexa {
    bool Signalee = false;
    QString Volet;             // the opening
    QString ContreCadre;       // the opening's counter-frame
    QString Qwa007;            // interior QWA 007 grille
    QString QwaAlu;            // interior aluminium QWA grille
    QString Qwpp;              // exterior QWPP grille
    QString ContreCadreQwpp;   // counter-frame of the QWPP grille
};
TArticlesBrodimexa ArticlesBrodimexaSignales(int64_t X, int64_t Y);

// The article of a Dujamir shutter: its own code with the mechanism at the top
// (0), the bottom-mechanism article of that shutter otherwise. Empty when the
// shutter has no bottom-mechanism article.
QString CodeCommandeDujamir(const QString &codeArticle, int32_t mecanisme);

// The QWE grille of a Krabel shutter X x Y by model (0 to 5): the visible-frame
// grilles (0 to 3) cover the shutter's frame, 40 mm on each side and the
// mechanism housing in height; the edged ones (4, 5) 55 mm all round. Models 2
// and 3 come with an F4 counter-frame of the grille's size. Existe is false
// for another model.
struct TGrilleQweKrabel {
    bool Existe = false;
    bool Qwe007 = false;       // the QWE 007 variant
    bool Liseree = false;      // edged rather than visible frame
    QString Code;
    int64_t Largeur = 0;
    int64_t Hauteur = 0;
    QString CodeContreCadre;   // "11003001" for models 2 and 3, else empty
};
TGrilleQweKrabel GrilleQweKrabel(int32_t modele, int64_t X, int64_t Y);
