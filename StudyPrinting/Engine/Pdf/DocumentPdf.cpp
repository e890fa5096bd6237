/*
 * Writes a PDF into an in-memory buffer through a Qt PDF writer, with one painter kept open across
 * all pages. The same writer is the device for font metrics, so measured and drawn text agree.
 * NouvellePage must come before any drawing, and Termine ends the painter and hands back the
 * bytes.
 */
#include "StudyPrinting/Engine/Pdf/DocumentPdf.h"

#include "FanSelection/Engine/Graphe/PoliceGraphe.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>


namespace {
// The document's own resolution: one device unit is one point.
constexpr int kResolution = 72;

// Zero margins, so page coordinates start at the paper's corner, as TGeometriePage assumes.
QPageLayout miseEnPage(int orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == kOrientationPaysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

TDocumentPdf::TDocumentPdf() : m_tampon(&m_octets)
{
    // The writer exists from the start so that texts are measured at its
    // resolution before the first page; it writes nothing until painting.
    m_tampon.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_tampon);
    m_writer->setResolution(kResolution);
    m_writer->setCreator(QStringLiteral("Tromalyxe"));
}

TDocumentPdf::~TDocumentPdf()
{
    if (m_peintre.isActive())
        m_peintre.end();
}

void TDocumentPdf::NouvellePage(int orientation)
{
    m_page = TGeometriePage::A4(orientation);
    // The first page starts the painter on the writer. Later pages set the layout before newPage
    // so the new page takes its own orientation.
    if (m_pages == 0) {
        m_writer->setPageLayout(miseEnPage(orientation));
        m_peintre.begin(m_writer.get());
    } else {
        m_writer->setPageLayout(miseEnPage(orientation));
        m_writer->newPage();
    }
    m_peintre.setRenderHint(QPainter::Antialiasing);
    ++m_pages;
}

QByteArray TDocumentPdf::Termine()
{
    if (m_pages == 0)
        return QByteArray();
    // A failed end means the PDF was not completed, so no partial bytes are returned.
    if (m_peintre.isActive() && !m_peintre.end())
        return QByteArray();
    m_tampon.close();
    return m_octets;
}

QFont TDocumentPdf::FontQt() const
{
    // Arial is replaced by the family the charts use; any other name goes to Qt unchanged.
    const QString famille = m_police.nom.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
                                ? FamillePoliceGraphe()
                                : m_police.nom;
    QFont font(famille);
    // A zero or negative size falls back to 1 point, since a Qt font needs a positive size.
    font.setPointSizeF(m_police.taille > 0 ? m_police.taille : 1.0);
    font.setBold(m_police.gras);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TDocumentPdf::ChoisitPolice(const QString &nom, double taillePoints, bool gras)
{
    m_police.nom = nom;
    m_police.taille = taillePoints;
    m_police.gras = gras;
}

double TDocumentPdf::LargeurTexte(const QString &texte) const
{
    const QFont f = FontQt();
    return QFontMetricsF(f, m_writer.get()).horizontalAdvance(texte);
}

double TDocumentPdf::HauteurTexte(const QString &texte) const
{
    // The huge width keeps the text from wrapping, so only explicit line breaks add lines.
    return HauteurTexteDansLargeur(texte, 1.0e6);
}

double TDocumentPdf::HauteurTexteDansLargeur(const QString &texte, double largeur) const
{
    const QFontMetricsF fm(FontQt(), m_writer.get());
    // Empty text still takes one line height.
    if (texte.isEmpty())
        return fm.height();
    // Width is floored at 1 point and the tall box lets text grow freely; the current alignment is
    // applied as when drawing.
    return fm.boundingRect(QRectF(0, 0, std::max(largeur, 1.0), 1.0e6), int(Alignement | Qt::AlignTop | Qt::TextWordWrap),
                           texte)
        .height();
}
