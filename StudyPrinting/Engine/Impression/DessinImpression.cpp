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
        // Wrapped on spaces; a text too long for its frame is set smaller
        // rather than run over what lies below.
        const QRectF cadre(l.rect);
        for (int taille = font.pixelSize(); taille >= std::max(6, font.pixelSize() * 2 / 3); --taille) {
            font.setPixelSize(taille);
            const QRectF besoin = QFontMetricsF(font).boundingRect(cadre, Qt::TextWordWrap | horizontal, l.texte);
            if (besoin.height() <= cadre.height() + 1)
                break;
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

QTextDocument *DocumentCase(const TTexteRiche &texte, double facteur, double largeurPt, QObject *parent)
{
    auto *doc = new QTextDocument(parent);
    doc->documentLayout()->setPaintDevice(DeviceEnPoints());
    doc->setDocumentMargin(1.0);
    doc->setUseDesignMetrics(true);
    QTextCursor c(doc);
    bool premier = true;
    for (const TParagrapheTexte &p : texte.Paragraphes()) {
        if (!premier)
            c.insertBlock();
        premier = false;
        for (const TSegmentTexte &s : p.segments) {
            QTextCharFormat f;
            QFont font(FamillePoliceGraphe());
            font.setPointSizeF(s.taillePt * facteur);
            font.setBold(s.gras);
            font.setUnderline(s.souligne);
            font.setItalic(s.italique);
            f.setFont(font);
            c.insertText(s.texte, f);
        }
    }
    doc->setTextWidth(largeurPt);
    return doc;
}

// Width (points) of the longest word of the text at that scale.
double LargeurMotLePlusLong(const TTexteRiche &texte, double facteur)
{
    double largeur = 0.0;
    for (const TParagrapheTexte &p : texte.Paragraphes())
        for (const TSegmentTexte &s : p.segments) {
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

struct TPageTableau {
    int colonne0 = 0, ligne0 = 0;
};

std::vector<TPageTableau> PagesTableau(const TTableauEtude &t)
{
    std::vector<TPageTableau> pages;
    for (int c = 0; c < std::max(1, t.NbColonnes()); c += kColonnesBlocEtude)
        for (int l = 0; l < std::max(1, t.NbLignes()); l += kLignesBlocEtude)
            pages.push_back({c, l});
    return pages;
}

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

int NombrePagesTableauEtude(const TTableauEtude &tableau) { return static_cast<int>(PagesTableau(tableau).size()); }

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
    const double largeur = device.width() / k;
    const double hauteur = device.height() / k;
    const std::vector<TPageTableau> pages = PagesTableau(t);
    const double hauteurTitre = 20.0, hauteurNumero = 14.0;
    QFont police(FamillePoliceGraphe());

    // Column widths: 100, 150, 325 and the spacer, in proportion across the page.
    double totalBloc = 0.0;
    for (int c = 0; c < kColonnesBlocEtude; ++c)
        totalBloc += LargeurImpressionColonne(c);
    const auto largeurColonne = [&](int c) { return LargeurImpressionColonne(c) * largeur / totalBloc; };

    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        const TPageTableau &page = pages[n];
        // Title.
        police.setPixelSize(10);
        police.setBold(true);
        painter.setFont(police);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, largeur, hauteurTitre), Qt::AlignHCenter | Qt::AlignTop, t.Titre);
        // Page number.
        police.setPixelSize(8);
        police.setBold(false);
        painter.setFont(police);
        painter.drawText(QRectF(0, hauteur - hauteurNumero, largeur, hauteurNumero), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1/%2").arg(n + 1).arg(pages.size()));

        // Rows of the block: the footer rows take the height of their notes,
        // the floor rows share the rest.
        const int lignes = std::min(kLignesBlocEtude, t.NbLignes() - page.ligne0);
        const int colonnes = std::min(kColonnesBlocEtude, t.NbColonnes() - page.colonne0);
        if (lignes <= 0 || colonnes <= 0)
            continue;
        QObject parent;
        double hauteurPieds = 0.0;
        int lignesEtage = 0;
        std::vector<double> hauteurs(static_cast<std::size_t>(lignes), 0.0);
        for (int l = 0; l < lignes; ++l) {
            const TCaseEtude &premiere = t.Case(page.colonne0, page.ligne0 + l);
            if (premiere.pied) {
                double largeurPied = 0.0;
                for (int c = 0; c < premiere.fusion; ++c)
                    largeurPied += largeurColonne(c);
                QTextDocument *doc = DocumentCase(premiere.texte, 1.0, largeurPied - 60.0, &parent);
                hauteurs[static_cast<std::size_t>(l)] = std::max(34.0, doc->size().height() + 4.0);
                hauteurPieds += hauteurs[static_cast<std::size_t>(l)];
            } else {
                ++lignesEtage;
            }
        }
        const double hauteurLigne =
            lignesEtage > 0 ? (hauteur - hauteurTitre - hauteurNumero - hauteurPieds) / std::max(lignesEtage, kLignesBlocEtude - 1)
                            : 0.0;
        // The largest text size, from 0.7 to 1.5 times the designed one, at
        // which every cell of the page fits its row and no word is cut.
        double facteur = 1.5;
        for (; facteur > 0.7; facteur -= 0.05) {
            bool tient = true;
            for (int l = 0; l < lignes && tient; ++l)
                for (int c = 0; c < colonnes && tient; ++c) {
                    const TCaseEtude &cell = t.Case(page.colonne0 + c, page.ligne0 + l);
                    if (cell.pied || cell.couverte || cell.texte.Vide())
                        continue;
                    std::unique_ptr<QTextDocument> doc(DocumentCase(cell.texte, facteur, largeurColonne(c), nullptr));
                    tient = doc->size().height() <= hauteurLigne
                        && LargeurMotLePlusLong(cell.texte, facteur) <= largeurColonne(c) - 2.0;
                }
            if (tient)
                break;
        }

        double y = hauteurTitre;
        QPen pointille(Qt::gray, 0.5, Qt::DotLine);
        for (int l = 0; l < lignes; ++l) {
            const TCaseEtude &premiere = t.Case(page.colonne0, page.ligne0 + l);
            const double h = premiere.pied ? hauteurs[static_cast<std::size_t>(l)] : hauteurLigne;
            double x = 0.0;
            for (int c = 0; c < colonnes; ++c) {
                const TCaseEtude &cell = t.Case(page.colonne0 + c, page.ligne0 + l);
                const double w = largeurColonne(c);
                if (cell.couverte) {
                    x += w;
                    continue;
                }
                if (cell.pied) {
                    double largeurPied = 0.0;
                    for (int k2 = 0; k2 < std::min(cell.fusion, colonnes - c); ++k2)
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
                    QTextDocument *doc = DocumentCase(cell.texte, facteur, w, &parent);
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
