/*
 * Builds the detailed sheet's band as designed and looks its items up by name. The constructor
 * fills m_elements section by section with frames, bars, lines, pictures and labels at band-pixel
 * rectangles. Labels and pictures made by the helpers start not printable, so only the shapes and
 * the logo print until the fill changes them. Element finds an item by its designed name.
 * TexteImprime and TextesFamille read back the texts of printable labels, the latter ordered by
 * the number that ends each name.
 */
#include "StudyPrinting/Engine/Impression/FeuilleImpression.h"

#include <algorithm>
#include <map>

namespace {

using G = GenreElementFeuille;

// An item built here keeps the struct's default and prints, which is what the frames, bars and
// lines need; the picture and label helpers below switch that off.
TElementFeuille Forme(const char *nom, G genre, QRect rect, QColor couleur = Qt::black)
{
    TElementFeuille e;
    e.nom = QString::fromLatin1(nom);
    e.genre = genre;
    e.rect = rect;
    e.couleur = couleur;
    return e;
}

// A picture starts hidden, so a frame that the fill never takes up prints nothing.
TElementFeuille Image(const char *nom, QRect rect)
{
    TElementFeuille e = Forme(nom, G::Image, rect);
    e.imprimable = false;
    return e;
}

// A label starts hidden with an empty text. Even the few labels given a fixed text further down
// stay hidden until the fill shows them.
TElementFeuille Libelle(const QString &nom, QRect rect, int taillePx = 12, QColor couleur = Qt::black,
                        AlignementFeuille alignement = AlignementFeuille::Gauche)
{
    TElementFeuille e;
    e.nom = nom;
    e.genre = G::Libelle;
    e.rect = rect;
    e.imprimable = false;
    e.police.taillePx = taillePx;
    e.police.couleur = couleur;
    e.alignement = alignement;
    return e;
}

// Overload for the designed names written as literals; the QString one serves the numbered names
// built with arg.
TElementFeuille Libelle(const char *nom, QRect rect, int taillePx = 12, QColor couleur = Qt::black,
                        AlignementFeuille alignement = AlignementFeuille::Gauche)
{
    return Libelle(QString::fromLatin1(nom), rect, taillePx, couleur, alignement);
}

// A section title on its blue bar.
TElementFeuille Titre(const char *nom, QRect rect) { return Libelle(nom, rect, 13, Qt::white, AlignementFeuille::Centre); }

// Number of a family label ("QRlbCote12" in family "QRlbCote" gives 12); 0
// for another name.
int NumeroFamille(const QString &nom, const QString &prefixe)
{
    // Only names that start with the prefix count, and the rest must read wholly as an integer, so
    // "QRlbCote" alone or "QRlbCoteX" gives 0. A sign is accepted: "QRlbCote-1" gives -1, which
    // TextesFamille drops with its n > 0 test.
    if (!nom.startsWith(prefixe))
        return 0;
    bool ok = false;
    const int n = nom.mid(prefixe.size()).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TFeuilleImpression::TFeuilleImpression()
{
    const QColor bleu = kBleuFeuille;
    auto &l = m_elements;
    // Title and project box.
    l.push_back(Forme("QRShape02", G::Rectangle, QRect(0, 0, 427, 125)));
    l.push_back(Forme("QRShape01", G::Barre, QRect(0, 0, 427, 29), bleu));
    l.push_back(Libelle("QRlbTitre1", QRect(9, 4, 319, 21), 16, Qt::white, AlignementFeuille::Centre));
    // Set against the right edge, clear of a long site name.
    l.push_back(Libelle("QRlbDate", QRect(327, 6, 97, 18), 12, Qt::white, AlignementFeuille::Droite));
    for (int i = 0; i < 3; ++i)
        l.push_back(Libelle(QStringLiteral("QRlbProjet%1").arg(i + 1), QRect(9, 31 + 20 * i, 407, 17)));
    // Technical data.
    l.push_back(Forme("QRShape04", G::Rectangle, QRect(0, 106, 427, 98)));
    l.push_back(Forme("QRShape03", G::Barre, QRect(0, 93, 427, 22), bleu));
    l.push_back(Titre("QRlbTitre2", QRect(9, 95, 409, 21)));
    // The technical lines are not evenly spaced, so their tops are listed.
    const int topsType[] = {124, 144, 163};
    for (int i = 0; i < 3; ++i)
        l.push_back(Libelle(QStringLiteral("QRlbType%1").arg(i + 1), QRect(9, topsType[i], 407, 17)));
    // Site constraints.
    l.push_back(Forme("QRShape06", G::Rectangle, QRect(0, 203, 427, 151)));
    l.push_back(Forme("QRShape05", G::Barre, QRect(0, 186, 427, 22), bleu));
    l.push_back(Titre("QRlbTitre3", QRect(9, 188, 409, 21)));
    // Seven constraint labels at x 9 with width 0, each as wide as its text; the picture QRImage5
    // takes the right part of the same section from x 274.
    const int topsContrainte[] = {215, 233, 251, 268, 286, 304, 321};
    for (int i = 0; i < 7; ++i)
        l.push_back(Libelle(QStringLiteral("QRlbContrainte%1").arg(i + 1), QRect(9, topsContrainte[i], 0, 17)));
    l.push_back(Image("QRImage5", QRect(274, 221, 144, 113)));
    // Selected product.
    l.push_back(Forme("QRShape08", G::Rectangle, QRect(0, 353, 427, 134)));
    l.push_back(Forme("QRShape07", G::Barre, QRect(0, 339, 427, 22), bleu));
    l.push_back(Titre("QRlbTitre4", QRect(9, 341, 409, 21)));
    // Two columns of four: labels 1 to 4 at x 9 and labels 5 to 8 at x 265, both from y 371 and 20
    // pixels apart.
    for (int i = 0; i < 4; ++i) {
        l.push_back(Libelle(QStringLiteral("QRlbSelection%1").arg(i + 1), QRect(9, 371 + 20 * i, 248, 17)));
    }
    for (int i = 0; i < 4; ++i)
        l.push_back(Libelle(QStringLiteral("QRlbSelection%1").arg(i + 5), QRect(265, 371 + 20 * i, 155, 17)));
    // Label 9 spans both columns under them, right-aligned.
    l.push_back(Libelle("QRlbSelection9", QRect(9, 450, 411, 18), 12, Qt::black, AlignementFeuille::Droite));
    // Order lines and options.
    l.push_back(Forme("QRShape10", G::Rectangle, QRect(0, 486, 427, 293)));
    l.push_back(Forme("QRShape09", G::Barre, QRect(0, 473, 427, 22), bleu));
    l.push_back(Titre("QRlbTitre5", QRect(9, 475, 409, 21)));
    const int topsCommande[] = {505, 524, 544, 564, 584};
    for (int i = 0; i < 5; ++i)
        l.push_back(Libelle(QStringLiteral("QRlbCommande%1").arg(i + 1), QRect(9, topsCommande[i], 407, 17)));
    l.push_back(Forme("QRShape16", G::LigneH, QRect(0, 603, 427, 1)));
    l.push_back(Libelle("QRlbOptions1", QRect(9, 614, 0, 17)));
    // The wrapping labels get 49 pixels, room for several lines, where a single line gets 17.
    TElementFeuille options = Libelle("QRlbOptions2", QRect(9, 634, 411, 49));
    options.retourLigne = true;
    l.push_back(options);
    l.push_back(Forme("QRShape17", G::LigneH, QRect(0, 683, 427, 1)));
    l.push_back(Libelle("QRlbOptionsGrille1", QRect(9, 696, 0, 17)));
    TElementFeuille optionsGrille = Libelle("QRlbOptionsGrille2", QRect(9, 716, 411, 49));
    optionsGrille.retourLigne = true;
    l.push_back(optionsGrille);
    // Drawing area.
    l.push_back(Forme("QRShape12", G::Rectangle, QRect(424, -9, 731, 778)));
    // QRImage1 to QRImage3 share the area as two upper views and one lower view; QRImage4 covers
    // nearly the whole area for the drawings that use it alone.
    l.push_back(Image("QRImage1", QRect(430, 23, 348, 348)));
    l.push_back(Image("QRImage2", QRect(793, 35, 353, 309)));
    l.push_back(Image("QRImage3", QRect(596, 400, 386, 364)));
    l.push_back(Image("QRImage4", QRect(433, 26, 712, 662)));
    l.push_back(Forme("QRShape11", G::Barre, QRect(424, 0, 731, 22), bleu));
    l.push_back(Titre("QRlbTitre6", QRect(437, 2, 331, 20)));
    l.push_back(Titre("QRlbTitre7", QRect(804, 2, 331, 20)));
    l.push_back(Forme("QRShape13", G::LigneV, QRect(777, 0, 1, 372)));
    l.push_back(Forme("QRShape14", G::Barre, QRect(424, 372, 731, 22), bleu));
    l.push_back(Titre("QRlbTitre8", QRect(437, 374, 707, 20)));
    TElementFeuille ancienne =
        Libelle("QR_lb_ancienneGamme", QRect(434, 401, 707, 28), 24, Qt::black, AlignementFeuille::Centre);
    ancienne.texte = QStringLiteral("! ancienne gamme NON CE : uniquement pour étude rénovation");
    l.push_back(ancienne);
    TElementFeuille qwe =
        Libelle("QR_lb_cotesNominalesQWE", QRect(453, 739, 570, 29), 12, Qt::black, AlignementFeuille::Centre);
    qwe.texte = QStringLiteral("Les cotes nominales recommandées pour les QWE sont optimisées pour faciliter le démontage "
                               "du volet au travers du noyau des QWE. Dimensionnement QWE effectué pour un montage "
                               "centré vs volet désenfumage.");
    qwe.retourLigne = true;
    l.push_back(qwe);
    // Fourteen dimension labels, all parked at the band's origin with width 0. The fill moves each
    // one to its line and sets its text, so a sheet carries at most 14 of them.
    for (int i = 1; i <= 14; ++i)
        l.push_back(Libelle(QStringLiteral("QRlbCote%1").arg(i), QRect(0, 0, 0, 16)));
    // Built with Forme rather than Image, so unlike the other pictures it starts printable; no
    // file is set here.
    TElementFeuille logo = Forme("QRImage6", G::Image, QRect(1037, 742, 110, 20));
    l.push_back(logo);
    // Footer.
    l.push_back(Forme("QRShape15", G::Barre, QRect(0, 768, 1155, 25), bleu));
    l.push_back(Libelle("QRlbKelvo", QRect(10, 773, 0, 13), 9, Qt::white));
    TElementFeuille protection =
        Libelle("QRProtection", QRect(256, 770, 814, 33), 12, Qt::black, AlignementFeuille::Centre);
    protection.retourLigne = true;
    l.push_back(protection);
    // QRlbPage carries the fixed word, and QRlbNumPage, 31 pixels to its right, gets the number.
    TElementFeuille page = Libelle("QRlbPage", QRect(1082, 773, 0, 17), 12, Qt::white);
    page.texte = QStringLiteral("Page");
    l.push_back(page);
    l.push_back(Libelle("QRlbNumPage", QRect(1113, 773, 0, 17), 12, Qt::white));
}

TElementFeuille *TFeuilleImpression::Element(const QString &nom)
{
    // Linear search; the first item with that name wins.
    const auto it = std::find_if(m_elements.begin(), m_elements.end(), [&](const TElementFeuille &e) { return e.nom == nom; });
    return it == m_elements.end() ? nullptr : &*it;
}

const TElementFeuille *TFeuilleImpression::Element(const QString &nom) const
{
    // Shares the non-const search and hands the result back as const.
    return const_cast<TFeuilleImpression *>(this)->Element(nom);
}

QString TFeuilleImpression::TexteImprime(const QString &nom) const
{
    const TElementFeuille *e = Element(nom);
    // A hidden label gives an empty string just as an unknown name does.
    return e && e->imprimable ? e->texte : QString();
}

std::vector<QString> TFeuilleImpression::TextesFamille(const QString &prefixe) const
{
    // Keyed by number, so the order is numeric: QRlbCote10 comes after QRlbCote9, where a string
    // sort would put it before QRlbCote2. If the same number appears twice, the later text is
    // kept.
    std::map<int, QString> textes;
    for (const TElementFeuille &e : m_elements)
        if (const int n = NumeroFamille(e.nom, prefixe); n > 0 && e.imprimable && e.genre == G::Libelle)
            textes[n] = e.texte;
    // Hidden numbers leave no gap: with labels 1, 2 and 4 printable, the result holds three texts,
    // and label 4's text comes third.
    std::vector<QString> resultat;
    for (const auto &[n, texte] : textes)
        resultat.push_back(texte);
    return resultat;
}
