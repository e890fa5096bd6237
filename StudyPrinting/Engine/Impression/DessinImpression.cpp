#include "StudyPrinting/Engine/Impression/DessinImpression.h"

#include "FanSelection/Engine/Graphe/PoliceGraphe.h"
#include "StudyPrinting/Engine/Impression/FeuilleImpression.h"
#include "StudyPrinting/Engine/Impression/TableauEtude.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <cmath>

namespace {

QFont PoliceFeuille(const TPoliceFeuille &p)
{
    QFont font(FamillePoliceGraphe());
    font.setPixelSize(std::max(1, p.taillePx));
    font.setBold(p.gras);
    font.setItalic(p.italique);
    font.setUnderline(p.souligne);
    return font;
}

Qt::Alignment Alignement(AlignementFeuille a)
{
    switch (a) {
    case AlignementFeuille::Centre: return Qt::AlignHCenter;
    case AlignementFeuille::Droite: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// A picture drawn at its size, centred in the frame (made smaller to fit
// when it is larger).
void DessineImage(QPainter &painter, const QString &fichier, const QRectF &cadre)
{
    if (fichier.isEmpty())
        return;
    const QImage image(fichier);
    if (image.isNull())
        return;
    QSizeF taille = image.size();
    if (taille.width() > cadre.width() || taille.height() > cadre.height())
        taille.scale(cadre.size(), Qt::KeepAspectRatio);
    const QRectF ou(cadre.center().x() - taille.width() / 2.0, cadre.center().y() - taille.height() / 2.0,
                    taille.width(), taille.height());
    painter.drawImage(ou, image);
}

void DessineLibelle(QPainter &painter, const TElementFeuille &l)
{
    if (l.texte.isEmpty())
        return;
    QFont font = PoliceFeuille(l.police);
    painter.setPen(l.police.couleur);
    const Qt::Alignment horizontal = Alignement(l.alignement);
    if (l.retourLigne && l.rect.width() > 0) {
        // Wrapped on spaces within the part of its frame that lies on the
        // band. A text too long for it is set condensed at its size (down to
        // 60 % of its width), and only then smaller, rather than run over
        // what lies below or past the band's edge.
        const QRectF cadre = QRectF(l.rect).intersected(QRectF(0, 0, kLargeurBande, kHauteurBande));
        const int taille0 = font.pixelSize();
        bool tient = false;
        for (int taille = taille0; !tient && taille >= std::max(6, taille0 * 2 / 3); --taille)
            for (int etirement = 100; !tient && etirement >= 60; etirement -= 5) {
                font.setPixelSize(taille);
                font.setStretch(etirement);
                const QRectF besoin = QFontMetricsF(font).boundingRect(cadre, Qt::TextWordWrap | horizontal, l.texte);
                tient = besoin.height() <= cadre.height() + 1;
            }
        painter.setFont(font);
        painter.drawText(cadre, Qt::TextWordWrap | horizontal | Qt::AlignTop, l.texte);
        return;
    }
    painter.setFont(font);
    const QFontMetricsF fm(font);
    const double largeurTexte = fm.horizontalAdvance(l.texte);
    const double hauteur = l.rect.height() > 0 ? l.rect.height() : fm.height();
    if (l.rect.width() <= 0) {
        painter.drawText(QRectF(l.rect.left(), l.rect.top(), largeurTexte + 2, hauteur), Qt::AlignLeft | Qt::AlignTop,
                         l.texte);
        return;
    }
    // A line longer than its label is narrowed to stay inside it.
    const double largeur = l.rect.width() - 2;
    if (largeurTexte > largeur) {
        painter.save();
        painter.translate(l.rect.left(), l.rect.top());
        painter.scale(largeur / largeurTexte, 1.0);
        painter.drawText(QRectF(0, 0, largeurTexte + 1, hauteur), Qt::AlignLeft | Qt::AlignTop, l.texte);
        painter.restore();
        return;
    }
    painter.drawText(QRectF(l.rect.left(), l.rect.top(), largeur, hauteur), horizontal | Qt::AlignTop, l.texte);
}

void DessineElement(QPainter &painter, const TElementFeuille &el)
{
    switch (el.genre) {
    case GenreElementFeuille::Rectangle:
        // Frames are filled white: a frame drawn later covers the edge of
        // the one it overlaps.
        painter.setPen(QPen(el.couleur, 1.0));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(el.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case GenreElementFeuille::Barre:
        painter.fillRect(QRectF(el.rect), el.couleur);
        break;
    case GenreElementFeuille::LigneH:
        painter.setPen(QPen(el.couleur, 1.0));
        painter.drawLine(QPointF(el.rect.left(), el.rect.top() + 0.5), QPointF(el.rect.left() + el.rect.width(), el.rect.top() + 0.5));
        break;
    case GenreElementFeuille::LigneV:
        painter.setPen(QPen(el.couleur, 1.0));
        painter.drawLine(QPointF(el.rect.left() + 0.5, el.rect.top()), QPointF(el.rect.left() + 0.5, el.rect.top() + el.rect.height()));
        break;
    case GenreElementFeuille::Image:
        DessineImage(painter, el.fichier, QRectF(el.rect));
        break;
    case GenreElementFeuille::Libelle:
        DessineLibelle(painter, el);
        break;
    }
}

// Device pixels of one point.
double EchellePoints(const QPagedPaintDevice &device) { return device.logicalDpiX() / 72.0; }

// The study table ----------------------------------------------------------------

// A paint device of 72 dots per inch: cell texts are laid out in points
// whatever the device they are printed on.
QPaintDevice *DeviceEnPoints()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    return &image;
}

// Width (points) of the paragraph's longest word at that scale.
double LargeurMotLePlusLong(const TParagrapheTexte &paragraphe, double facteur)
{
    double largeur = 0.0;
    for (const TSegmentTexte &s : paragraphe.segments) {
        QFont font(FamillePoliceGraphe());
        font.setPointSizeF(s.taillePt * facteur);
        font.setBold(s.gras);
        font.setItalic(s.italique);
        const QFontMetricsF fm(font, DeviceEnPoints());
        for (const QString &mot : s.texte.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            largeur = std::max(largeur, fm.horizontalAdvance(mot));
    }
    return largeur;
}

// The same for the whole text.
double LargeurMotLePlusLong(const TTexteRiche &texte, double facteur)
{
    double largeur = 0.0;
    for (const TParagrapheTexte &p : texte.Paragraphes())
        largeur = std::max(largeur, LargeurMotLePlusLong(p, facteur));
    return largeur;
}

// A cell's text laid out in points, `largeurPt` wide, its sizes scaled by
// `facteur`. A paragraph whose longest word is wider than the cell is set
// condensed, at its height, until that word fits (down to 60 % of its
// width; a longer word is broken).
QTextDocument *DocumentCase(const TTexteRiche &texte, double facteur, double largeurPt, QObject *parent)
{
    constexpr double kMarge = 1.0;
    constexpr int kEtirementMin = 60;
    auto *doc = new QTextDocument(parent);
    doc->documentLayout()->setPaintDevice(DeviceEnPoints());
    doc->setDocumentMargin(kMarge);
    doc->setUseDesignMetrics(true);
    QTextCursor c(doc);
    bool premier = true;
    for (const TParagrapheTexte &p : texte.Paragraphes()) {
        if (!premier)
            c.insertBlock();
        premier = false;
        const double mot = LargeurMotLePlusLong(p, facteur);
        const double place = largeurPt - 2 * kMarge;
        const int etirement =
            mot > place && place > 0 ? std::max(kEtirementMin, static_cast<int>(std::floor(100.0 * place / mot))) : 100;
        for (const TSegmentTexte &s : p.segments) {
            QTextCharFormat f;
            QFont font(FamillePoliceGraphe());
            font.setPointSizeF(s.taillePt * facteur);
            font.setBold(s.gras);
            font.setUnderline(s.souligne);
            font.setItalic(s.italique);
            font.setStretch(etirement);
            f.setFont(font);
            c.insertText(s.texte, f);
        }
    }
    doc->setTextWidth(largeurPt);
    return doc;
}

// Room kept on each page of the table for its title and its page number.
constexpr double kHauteurTitreTableau = 20.0, kHauteurNumeroTableau = 14.0;
// The cells' text is set from its designed size up to one and a half times
// it, as the page's room allows; never smaller.
constexpr double kFacteurTexteMax = 1.5, kPasFacteurTexte = 0.05;

// Widths of the columns of a block (points): 100, 150, 325 and the spacer,
// in proportion across the page.
double LargeurColonneTableau(int colonne, double largeurPage)
{
    double totalBloc = 0.0;
    for (int c = 0; c < kColonnesBlocEtude; ++c)
        totalBloc += LargeurImpressionColonne(c);
    return LargeurImpressionColonne(colonne) * largeurPage / totalBloc;
}

// A block of the table as it lies on paper: the scale of its cells' text,
// the height of each of its rows (points) and the rows each of its pages
// holds (from 0 in the block).
struct TBlocTableau {
    int colonne0 = 0, ligne0 = 0, lignes = 0, colonnes = 0;
    double facteur = 1.0;
    std::vector<double> hauteurs;
    std::vector<std::vector<int>> pages;
};

// Lays out each block of 16 columns by 8 rows, down the rows first, then
// across, on pages of that size (points). The footer rows take the height of
// their notes; the floor rows share the rest evenly, with their text as
// large as lets every cell fit its row. A cell that does not fit at the
// designed size (a description of many lines) gets the height it needs
// from the rows that need less; a block whose rows need more than a page
// goes on over the next one.
std::vector<TBlocTableau> BlocsTableau(const TTableauEtude &t, double largeur, double hauteur)
{
    const double place = hauteur - kHauteurTitreTableau - kHauteurNumeroTableau;
    const auto largeurColonne = [largeur](int c) { return LargeurColonneTableau(c, largeur); };
    std::vector<TBlocTableau> blocs;
    for (int c0 = 0; c0 < std::max(1, t.NbColonnes()); c0 += kColonnesBlocEtude)
        for (int l0 = 0; l0 < std::max(1, t.NbLignes()); l0 += kLignesBlocEtude) {
            TBlocTableau b;
            b.colonne0 = c0;
            b.ligne0 = l0;
            b.lignes = std::max(0, std::min(kLignesBlocEtude, t.NbLignes() - l0));
            b.colonnes = std::max(0, std::min(kColonnesBlocEtude, t.NbColonnes() - c0));
            if (b.lignes == 0 || b.colonnes == 0) {
                b.pages.emplace_back();
                blocs.push_back(b);
                continue;
            }
            b.hauteurs.assign(static_cast<std::size_t>(b.lignes), 0.0);
            std::vector<int> etages;
            double hauteurPieds = 0.0;
            for (int l = 0; l < b.lignes; ++l) {
                const TCaseEtude &premiere = t.Case(c0, l0 + l);
                if (!premiere.pied) {
                    etages.push_back(l);
                    continue;
                }
                double largeurPied = 0.0;
                for (int c = 0; c < premiere.fusion; ++c)
                    largeurPied += largeurColonne(c);
                std::unique_ptr<QTextDocument> doc(DocumentCase(premiere.texte, 1.0, largeurPied - 60.0, nullptr));
                b.hauteurs[static_cast<std::size_t>(l)] = std::max(34.0, doc->size().height() + 4.0);
                hauteurPieds += b.hauteurs[static_cast<std::size_t>(l)];
            }
            // The floor rows' even share: a block of fewer rows keeps the
            // height of a full one's.
            const double partage =
                etages.empty() ? 0.0
                               : (place - hauteurPieds) / std::max<int>(static_cast<int>(etages.size()), kLignesBlocEtude - 1);
            // Height each floor row's cells need at a scale of their text;
            // `mots`: every word fits its column's width.
            const auto besoins = [&](double facteur, bool &mots) {
                std::vector<double> besoin;
                mots = true;
                for (const int l : etages) {
                    double h = 0.0;
                    for (int c = 0; c < b.colonnes; ++c) {
                        const TCaseEtude &cell = t.Case(c0 + c, l0 + l);
                        if (cell.pied || cell.couverte || cell.texte.Vide())
                            continue;
                        std::unique_ptr<QTextDocument> doc(DocumentCase(cell.texte, facteur, largeurColonne(c), nullptr));
                        h = std::max(h, doc->size().height());
                        mots = mots && LargeurMotLePlusLong(cell.texte, facteur) <= largeurColonne(c) - 2.0;
                    }
                    besoin.push_back(h);
                }
                return besoin;
            };
            bool placeTrouvee = false;
            for (int pas = static_cast<int>(std::lround((kFacteurTexteMax - 1.0) / kPasFacteurTexte)); pas >= 0; --pas) {
                const double facteur = 1.0 + pas * kPasFacteurTexte;
                bool mots = true;
                const std::vector<double> besoin = besoins(facteur, mots);
                if (mots && std::all_of(besoin.begin(), besoin.end(), [partage](double h) { return h <= partage; })) {
                    b.facteur = facteur;
                    for (const int l : etages)
                        b.hauteurs[static_cast<std::size_t>(l)] = partage;
                    placeTrouvee = true;
                    break;
                }
            }
            if (!placeTrouvee) {
                // The designed size, the rows that need more taking it from
                // the others: each row gets what it needs, and the rows that
                // need less share evenly what is left, never more than the
                // even share.
                b.facteur = 1.0;
                bool mots = true;
                const std::vector<double> besoin = besoins(1.0, mots);
                std::vector<bool> fixee(besoin.size(), false);
                double reste = partage * std::max<int>(static_cast<int>(etages.size()), kLignesBlocEtude - 1);
                std::size_t libres = besoin.size();
                for (bool change = true; change && libres > 0;) {
                    change = false;
                    const double part = std::max(0.0, reste / static_cast<double>(libres));
                    for (std::size_t i = 0; i < besoin.size(); ++i)
                        if (!fixee[i] && besoin[i] > std::min(part, partage)) {
                            fixee[i] = true;
                            reste -= besoin[i];
                            --libres;
                            change = true;
                        }
                }
                const double part = libres > 0 ? std::clamp(reste / static_cast<double>(libres), 0.0, partage) : 0.0;
                for (std::size_t i = 0; i < besoin.size(); ++i)
                    b.hauteurs[static_cast<std::size_t>(etages[i])] = fixee[i] ? besoin[i] : part;
            }
            // Pages: the rows in order, as many a page as fit (at least one).
            double y = 0.0;
            for (int l = 0; l < b.lignes; ++l) {
                const double h = b.hauteurs[static_cast<std::size_t>(l)];
                if (b.pages.empty() || (y + h > place + 0.01 && !b.pages.back().empty())) {
                    b.pages.emplace_back();
                    y = 0.0;
                }
                b.pages.back().push_back(l);
                y += h;
            }
            blocs.push_back(b);
        }
    return blocs;
}

// The paint area of the device's pages, in points: the same measure for the
// drawing and for the page count.
QSizeF PagePoints(const QPagedPaintDevice &device) { return device.pageLayout().paintRect(QPageLayout::Point).size(); }

} // namespace

QRectF EmpriseLibelle(const TElementFeuille &l)
{
    const QFontMetricsF fm(PoliceFeuille(l.police));
    const double largeurTexte = fm.horizontalAdvance(l.texte);
    const double hauteur = l.rect.height() > 0 ? l.rect.height() : fm.height();
    if (l.rect.width() <= 0)
        return QRectF(l.rect.left(), l.rect.top(), largeurTexte + 2, hauteur);
    const double largeur = l.rect.width() - 2;
    if (l.retourLigne || largeurTexte > largeur)
        return QRectF(l.rect.left(), l.rect.top(), l.rect.width(), hauteur);
    double gauche = l.rect.left();
    if (l.alignement == AlignementFeuille::Droite)
        gauche += largeur - largeurTexte;
    else if (l.alignement == AlignementFeuille::Centre)
        gauche += (largeur - largeurTexte) / 2;
    return QRectF(gauche, l.rect.top(), largeurTexte, hauteur);
}

QRectF EncreLibelle(const TElementFeuille &l)
{
    if (l.retourLigne && l.rect.width() > 0)
        return QRectF(l.rect);
    const QFontMetricsF fm(PoliceFeuille(l.police));
    const QRectF emprise = EmpriseLibelle(l);
    // The text is drawn from the top of its box: its baseline lies one
    // ascent below. A line narrowed into its label spans the label.
    const QRectF lettres = fm.tightBoundingRect(l.texte);
    const bool resserre = l.rect.width() > 0 && fm.horizontalAdvance(l.texte) > l.rect.width() - 2;
    const double gauche = resserre ? l.rect.left() : emprise.left() + lettres.left();
    const double largeur = resserre ? l.rect.width() - 2 : lettres.width();
    return QRectF(gauche, emprise.top() + fm.ascent() + lettres.top(), largeur, lettres.height());
}

QPageLayout MiseEnPageImpressions()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void DessineFeuille(QPainter &painter, const TFeuilleImpression &feuille, const QRectF &cible)
{
    const double echelle = std::min(cible.width() / kLargeurBande, cible.height() / kHauteurBande);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.translate(cible.center().x() - kLargeurBande * echelle / 2.0, cible.center().y() - kHauteurBande * echelle / 2.0);
    painter.scale(echelle, echelle);
    painter.setClipRect(QRectF(0, 0, kLargeurBande, kHauteurBande));
    for (const TElementFeuille &el : feuille.Elements())
        if (el.imprimable)
            DessineElement(painter, el);
    // The report's frame.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, kLargeurBande - 2, kHauteurBande - 2));
    painter.restore();
}

int ImprimeFeuilles(QPagedPaintDevice &device, const std::function<bool(TFeuilleImpression &)> &suivante)
{
    TFeuilleImpression feuille;
    QPainter painter;
    int page = 0;
    while (suivante(feuille)) {
        if (page == 0) {
            if (!painter.begin(&device))
                return 0;
        } else {
            device.newPage();
        }
        ++page;
        if (TElementFeuille *n = feuille.Element(QStringLiteral("QRlbNumPage")))
            n->texte = QString::number(page);
        DessineFeuille(painter, feuille, QRectF(0, 0, device.width(), device.height()));
    }
    if (painter.isActive())
        painter.end();
    return page;
}

int NombrePagesTableauEtude(const TTableauEtude &tableau, const QPageLayout &miseEnPage)
{
    const QSizeF page = miseEnPage.paintRect(QPageLayout::Point).size();
    int pages = 0;
    for (const TBlocTableau &b : BlocsTableau(tableau, page.width(), page.height()))
        pages += static_cast<int>(b.pages.size());
    return pages;
}

void ImprimeTableauEtude(QPagedPaintDevice &device, const TTableauEtude &t)
{
    QPainter painter;
    if (!painter.begin(&device))
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Work in points.
    const double k = EchellePoints(device);
    painter.scale(k, k);
    const QSizeF page = PagePoints(device);
    const double largeur = page.width();
    const double hauteur = page.height();
    const std::vector<TBlocTableau> blocs = BlocsTableau(t, largeur, hauteur);
    int nombrePages = 0;
    for (const TBlocTableau &b : blocs)
        nombrePages += static_cast<int>(b.pages.size());
    QFont police(FamillePoliceGraphe());
    const auto largeurColonne = [largeur](int c) { return LargeurColonneTableau(c, largeur); };

    int numero = 0;
    for (const TBlocTableau &b : blocs)
        for (const std::vector<int> &lignesPage : b.pages) {
            if (numero > 0)
                device.newPage();
            ++numero;
            // Title.
            police.setPixelSize(10);
            police.setBold(true);
            painter.setFont(police);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, largeur, kHauteurTitreTableau), Qt::AlignHCenter | Qt::AlignTop, t.Titre);
            // Page number.
            police.setPixelSize(8);
            police.setBold(false);
            painter.setFont(police);
            painter.drawText(QRectF(0, hauteur - kHauteurNumeroTableau, largeur, kHauteurNumeroTableau),
                             Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1/%2").arg(numero).arg(nombrePages));

            QObject parent;
            double y = kHauteurTitreTableau;
            QPen pointille(Qt::gray, 0.5, Qt::DotLine);
            for (const int l : lignesPage) {
                const double h = b.hauteurs[static_cast<std::size_t>(l)];
                double x = 0.0;
                for (int c = 0; c < b.colonnes; ++c) {
                    const TCaseEtude &cell = t.Case(b.colonne0 + c, b.ligne0 + l);
                    const double w = largeurColonne(c);
                    if (cell.couverte) {
                        x += w;
                        continue;
                    }
                    if (cell.pied) {
                        double largeurPied = 0.0;
                        for (int k2 = 0; k2 < std::min(cell.fusion, b.colonnes - c); ++k2)
                            largeurPied += largeurColonne(c + k2);
                        const QImage logo(cell.image);
                        double decalage = 2.0;
                        if (!logo.isNull()) {
                            QSizeF taille = logo.size();
                            taille.scale(QSizeF(52.0, h - 4.0), Qt::KeepAspectRatio);
                            painter.drawImage(QRectF(x + 2.0, y + 2.0, taille.width(), taille.height()), logo);
                            decalage = taille.width() + 6.0;
                        }
                        QTextDocument *doc = DocumentCase(cell.texte, 1.0, largeurPied - decalage - 2.0, &parent);
                        painter.save();
                        painter.translate(x + decalage, y + 2.0);
                        doc->drawContents(&painter);
                        painter.restore();
                        x += w;
                        continue;
                    }
                    if (!cell.image.isEmpty()) {
                        const QImage image(cell.image);
                        if (!image.isNull()) {
                            QSizeF taille = image.size();
                            taille.scale(QSizeF(w, h - 2.0), Qt::KeepAspectRatio);
                            painter.drawImage(QRectF(x, y + 1.0, taille.width(), taille.height()), image);
                        }
                    }
                    if (!cell.texte.Vide()) {
                        QTextDocument *doc = DocumentCase(cell.texte, b.facteur, w, &parent);
                        painter.save();
                        painter.translate(x, y);
                        painter.setClipRect(QRectF(0, 0, w, h));
                        doc->drawContents(&painter);
                        painter.restore();
                    }
                    x += w;
                }
                y += h;
                // Horizontal borders only, dotted.
                painter.setPen(pointille);
                painter.drawLine(QPointF(0, y), QPointF(largeur, y));
            }
        }
    painter.end();
}
