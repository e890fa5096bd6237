#pragma once
// The PDF document of a report: A4 pages in points (72 per inch, origin at
// the top-left corner), a current font (name, size in points, bold, colour)
// and text alignment, and the few drawing and measuring calls the report
// needs. The document is built in memory; the caller writes its bytes once
// the report is complete, so a report that fails leaves no file.
#include "StudyPrinting/Engine/Pdf/GeometriePage.h"
#include "StudyPrinting/Engine/Pdf/MesureTexte.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QPdfWriter;

struct TPolicePdf {
    QString nom = QStringLiteral("Arial");
    double taille = 10.0; // points
    bool gras = false;
    QColor couleur = Qt::black;
};

class TDocumentPdf : public IMesureTexte {
public:
    TDocumentPdf();
    ~TDocumentPdf() override;
    TDocumentPdf(const TDocumentPdf &) = delete;
    TDocumentPdf &operator=(const TDocumentPdf &) = delete;

    // Starts a new A4 page (the first one opens the document); landscape
    // when orientation is 2.
    void NouvellePage(int orientation);
    int NombrePages() const { return m_pages; }
    const TGeometriePage &Page() const { return m_page; }
    // Ends the document and gives its bytes; empty when no page was started
    // (a PDF holds one page at least) or the document could not be completed.
    QByteArray Termine();

    // Painter of the current page (after NouvellePage).
    QPainter &Peintre() { return m_peintre; }

    TPolicePdf &Police() { return m_police; }
    const TPolicePdf &Police() const { return m_police; }
    // The Qt font of the current font (family mapped as the charts map it,
    // no hinting, so measures are the same on every machine).
    QFont FontQt() const;
    Qt::Alignment Alignement = Qt::AlignLeft;

    // Measures in the current font.
    void ChoisitPolice(const QString &nom, double taillePoints, bool gras) override;
    double LargeurTexte(const QString &texte) const override;
    double HauteurTexte(const QString &texte) const override;
    double HauteurTexteDansLargeur(const QString &texte, double largeur) const override;
    double ConvertirCmLargeur(double cm) const override { return m_page.ConvertirCmLargeur(cm); }

    // The font saved by SauvegarderPolice (not a stack).
    TPolicePdf PoliceSauvegardee;

private:
    QBuffer m_tampon;
    QByteArray m_octets;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_peintre;
    TGeometriePage m_page;
    TPolicePdf m_police;
    int m_pages = 0;
};
