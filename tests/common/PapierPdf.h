#pragma once
// What a PDF file puts on paper, read from the file itself: where the ink of
// each page lies (the page rendered by pdftoppm) and the size at which each
// run of text is set (the page's content read with qpdf).
#include <QString>

#include <vector>

namespace PapierPdf {

// One page: its paper, and from each edge of the paper the distance to the
// nearest mark, in millimetres (a lower bound, to the pixel). A page without
// any mark is `vierge`.
struct PageEncre {
    double largeurMm = 0, hauteurMm = 0;
    bool vierge = true;
    double gauche = 0, haut = 0, droite = 0, bas = 0;
};
// Every page of the file, rendered at `dpi`; empty when the file cannot be
// read (a failure is recorded).
std::vector<PageEncre> EncreDesPages(const QString &fichier, int dpi = 100);

// A word of a page as pdftotext reads it, wherever it is drawn (also where
// the page clips it away): its page (from 1) and its box in millimetres from
// the paper's top left corner.
struct MotPdf {
    int page = 0;
    QString texte;
    double gauche = 0, haut = 0, droite = 0, bas = 0;
};
// Every word of the file; empty when the tool fails (a failure is recorded).
std::vector<MotPdf> MotsDesPages(const QString &fichier);

// Page by page, the size (in points, as set on the paper) of every run of
// text the file shows: the font size scaled by the text and page matrices.
// Empty when the file cannot be read (a failure is recorded).
std::vector<std::vector<double>> TaillesDesTextes(const QString &fichier);

} // namespace PapierPdf
