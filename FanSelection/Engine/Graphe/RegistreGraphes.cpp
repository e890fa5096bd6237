/*
 * Keeps the charts on show under increasing identifiers and writes one of them to a BMP or PDF
 * file. A chart that can redraw itself is painted afresh at its recorded size, onto a white bitmap
 * or onto a PDF page of the same size. Otherwise its image callback supplies the bitmap. Files go
 * through QSaveFile, so the target is replaced only on commit, and any failure comes back as a
 * message in erreur.
 */
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"

#include "Platform/Core/ErreursFichier.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

int TRegistreGraphes::Enregistre(TGrapheExportable graphe)
{
    // Neither Retire nor Vide resets the counter, so an identifier is not handed out twice by the
    // same registry.
    const int identifiant = m_suivant++;
    m_graphes.push_back({identifiant, std::move(graphe)});
    return identifiant;
}

void TRegistreGraphes::Retire(int identifiant)
{
    // An unknown identifier removes nothing.
    std::erase_if(m_graphes, [identifiant](const Entree &e) { return e.identifiant == identifiant; });
}

void TRegistreGraphes::MetAJourTaille(int identifiant, const QSize &taille)
{
    // The new size is the one later exports redraw at.
    for (Entree &e : m_graphes)
        if (e.identifiant == identifiant)
            e.graphe.taille = taille;
}

void TRegistreGraphes::Vide() { m_graphes.clear(); }

const TGrapheExportable *TRegistreGraphes::Item(int i) const
{
    // i is a position in the list, not an identifier; Position turns an identifier into one, and
    // -1 gives null here.
    return i >= 0 && i < Count() ? &m_graphes[static_cast<size_t>(i)].graphe : nullptr;
}

int TRegistreGraphes::Position(int identifiant) const
{
    const auto it = std::find_if(m_graphes.begin(), m_graphes.end(),
                                 [identifiant](const Entree &e) { return e.identifiant == identifiant; });
    return it == m_graphes.end() ? -1 : static_cast<int>(it - m_graphes.begin());
}

TRegistreGraphes &RegistreGraphes()
{
    // One registry for the whole program, created on first use.
    static TRegistreGraphes registre;
    return registre;
}

QImage ImageGraphe(const TGrapheExportable &graphe)
{
    // Redrawing needs both the drawing callback and a non-empty size. Otherwise the stored image
    // callback is used, and with neither the result is a null image.
    if (graphe.redessinable() && !graphe.taille.isEmpty()) {
        QImage image(graphe.taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        graphe.dessine(peintre, image.rect());
        return image;
    }
    return graphe.image ? graphe.image() : QImage();
}

namespace {
QString raisonEcriture(const QString &chemin, const QSaveFile &fichier)
{
    return Platform::messageEchecFichier(chemin, Platform::OperationFichier::Enregistrement, fichier.error());
}
} // namespace

bool EnregistreGrapheBmp(const TGrapheExportable &graphe, const QString &chemin, QString &erreur)
{
    const QImage image = ImageGraphe(graphe);
    if (image.isNull()) {
        erreur = QStringLiteral("La courbe est vide : rien à enregistrer.");
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        erreur = raisonEcriture(chemin, fichier);
        return false;
    }
    // The file is committed only after the image is saved. An uncommitted QSaveFile discards its
    // temporary file, leaving any existing file untouched.
    if (!image.save(&fichier, "BMP") || !fichier.commit()) {
        erreur = raisonEcriture(chemin, fichier);
        return false;
    }
    return true;
}

bool EnregistreGraphePdf(const TGrapheExportable &graphe, const QString &chemin, int grossissement, QString &erreur)
{
    // PDF output always redraws; a chart known only as a bitmap is refused.
    if (!graphe.redessinable() || graphe.taille.isEmpty()) {
        erreur = QStringLiteral("Cette courbe ne peut pas être redessinée en fichier vectoriel.");
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        erreur = raisonEcriture(chemin, fichier);
        return false;
    }
    // One device pixel per screen pixel of the magnified chart: the page is
    // the chart's size at 96 pixels per inch.
    constexpr int kResolution = 96;
    // A magnification below 1 counts as 1. For example, 600×400 at 2 becomes 1200×800 device
    // pixels, on a page of 900×600 points.
    const QSize taille = graphe.taille * std::max(1, grossissement);
    {
        // The writer and painter live in this block, so the PDF is finished and the writer gone
        // before the commit below.
        QPdfWriter pdf(&fichier);
        pdf.setResolution(kResolution);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(taille.width() * 72.0 / kResolution, taille.height() * 72.0 / kResolution),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setCreator(QStringLiteral("Tromalyxe"));
        QPainter peintre;
        if (!peintre.begin(&pdf)) {
            erreur = QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin);
            // Returning here never commits, so the existing file at chemin stays as it was.
            return false;
        }
        peintre.fillRect(QRect(QPoint(0, 0), taille), Qt::white);
        graphe.dessine(peintre, QRect(QPoint(0, 0), taille));
        peintre.end();
    }
    if (!fichier.commit()) {
        erreur = raisonEcriture(chemin, fichier);
        return false;
    }
    return true;
}
