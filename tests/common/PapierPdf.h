#pragma once
// What a PDF file puts on paper, read from the file itself: where the ink of
// each page lies (the page rendered by pdftoppm).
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

} // namespace PapierPdf
