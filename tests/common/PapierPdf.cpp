/*
 * Measures what a PDF file puts on paper so that tests can check it. EncreDesPages reads each
 * page's media box with qpdf, renders each page with pdftoppm through RenduPage, and turns the
 * bounding box of non-white pixels into margins in millimetres. MotsDesPages runs pdftotext -bbox
 * and reads its word boxes with a regular expression, counting pages by their tags.
 * TaillesDesTextes walks each page's content stream with LecteurTextes, which tracks the graphics
 * and text matrices and descends into form XObjects. Each entry point records a failure with
 * ADD_FAILURE and returns an empty result when its tool or qpdf fails.
 */
#include "common/PapierPdf.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace PapierPdf {
namespace {

// PDF units are points of 1/72 inch, so one point is 25.4 / 72 ≈ 0.353 mm.
constexpr double kMmParPouce = 25.4;

// An affine matrix as PDF writes it: [a b c d e f], points as row vectors.
struct Matrice {
    // Defaults to the identity matrix.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // This matrix followed by m.
    Matrice puis(const Matrice &m) const
    {
        // Row-vector product: a point mapped by this matrix and then by m. For example, a
        // translation with e = 10 followed by a scale with a = 2 gives e = 10 * 2 = 20.
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c,
                c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }
};

// Reads the operators of a content stream: the graphics state's matrix (q,
// Q, cm), the text matrix (BT, Tm) and font size (Tf), and at each operator
// that shows text, the height of the text's unit on the paper.
class LecteurTextes : public QPDFObjectHandle::ParserCallbacks {
public:
    LecteurTextes(std::vector<double> &tailles, QPDFObjectHandle ressources, const Matrice &depart)
        : m_tailles(tailles), m_ressources(ressources), m_ctm(depart)
    {
    }
    // Operands arrive before their operator. They pile up here until an operator comes, and the
    // clear at the end means each operator sees only its own operands.
    void handleObject(QPDFObjectHandle objet) override
    {
        if (!objet.isOperator()) {
            m_operandes.push_back(objet);
            return;
        }
        const std::string op = objet.getOperatorValue();
        if (op == "q") {
            m_pile.push_back(m_ctm);
        } else if (op == "Q") {
            // A Q with no saved state is ignored rather than popping an empty stack.
            if (!m_pile.empty()) {
                m_ctm = m_pile.back();
                m_pile.pop_back();
            }
        } else if (op == "cm" && m_operandes.size() == 6) {
            // cm is applied before the current matrix, so its transform acts first in user space.
            m_ctm = matrice(0).puis(m_ctm);
        } else if (op == "BT") {
            // BT resets only the text matrix; the font size set by an earlier Tf carries over.
            m_tm = Matrice();
        } else if (op == "Tm" && m_operandes.size() == 6) {
            m_tm = matrice(0);
        } else if (op == "Tf" && m_operandes.size() == 2) {
            // Tf takes a font name and a size, and the size is operand 1.
            m_taille = nombre(1);
        } else if ((op == "Tj" || op == "TJ" || op == "'" || op == "\"") && montreDuTexte()) {
            // The height of a glyph's unit square on the paper.
            const Matrice m = m_tm.puis(m_ctm);
            // The unit vector (0, 1) maps to (c, d), so its length is the glyph height. For
            // example, size 12 with an identity Tm and a CTM with d = 0.5 gives 6 pt.
            m_tailles.push_back(std::fabs(m_taille) * std::hypot(m.c, m.d));
        } else if (op == "Do" && m_operandes.size() == 1 && m_ressources.isDictionary()) {
            // A Do with a single operand may name a form, whose content is read in place.
            dessineFormulaire(m_operandes[0]);
        }
        m_operandes.clear();
    }
    void handleEOF() override {}

private:
    double nombre(std::size_t i)
    {
        QPDFObjectHandle o = m_operandes[i];
        // An operand that is not a number reads as 0.
        return o.isNumber() ? o.getNumericValue() : 0.0;
    }
    Matrice matrice(std::size_t i)
    {
        return {nombre(i), nombre(i + 1), nombre(i + 2), nombre(i + 3), nombre(i + 4), nombre(i + 5)};
    }
    // Only an operator with a non-empty string, directly or inside a TJ array, counts as showing
    // text, so empty shows add no size.
    bool montreDuTexte()
    {
        for (QPDFObjectHandle o : m_operandes) {
            if (o.isString() && !o.getStringValue().empty())
                return true;
            if (o.isArray())
                for (QPDFObjectHandle e : o.getArrayAsVector())
                    if (e.isString() && !e.getStringValue().empty())
                        return true;
        }
        return false;
    }
    // A form drawn by Do: its own content, under its matrix.
    void dessineFormulaire(QPDFObjectHandle nom)
    {
        QPDFObjectHandle xobjets = m_ressources.getKey("/XObject");
        // A name that is not in /XObject, or a resource dictionary without /XObject, draws nothing
        // here.
        if (!nom.isName() || !xobjets.isDictionary())
            return;
        QPDFObjectHandle forme = xobjets.getKey(nom.getName());
        // Images and other non-form XObjects are skipped.
        if (!forme.isStream() || !forme.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            return;
        Matrice m;
        QPDFObjectHandle matriceForme = forme.getDict().getKey("/Matrix");
        // Without a six-item /Matrix, the form keeps the identity matrix.
        if (matriceForme.isArray() && matriceForme.getArrayNItems() == 6) {
            std::vector<double> v;
            for (QPDFObjectHandle x : matriceForme.getArrayAsVector())
                v.push_back(x.isNumber() ? x.getNumericValue() : 0.0);
            m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        }
        QPDFObjectHandle ressources = forme.getDict().getKey("/Resources");
        // The form's matrix acts before the current CTM. The inner reader appends to the same
        // sizes and uses the outer resources when the form has none of its own.
        LecteurTextes interieur(m_tailles, ressources.isDictionary() ? ressources : m_ressources, m.puis(m_ctm));
        QPDFObjectHandle::parseContentStream(forme, &interieur);
    }

    std::vector<double> &m_tailles;
    QPDFObjectHandle m_ressources;
    std::vector<QPDFObjectHandle> m_operandes;
    std::vector<Matrice> m_pile;
    Matrice m_ctm, m_tm;
    double m_taille = 0;
};

QImage RenduPage(const QString &fichier, int page, int dpi)
{
    // The temporary folder is removed when this function returns, after the PNG has already been
    // loaded into the image.
    QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("page"));
    QProcess outil;
    outil.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                 fichier, base});
    // If the tool does not finish within 60 s or fails, a null image is returned; the page then
    // shows no ink and stays vierge.
    if (!outil.waitForFinished(60000) || outil.exitStatus() != QProcess::NormalExit || outil.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm " << fichier.toStdString() << ": " << outil.readAllStandardError().toStdString();
        return {};
    }
    // With -singlefile, pdftoppm names the output base plus ".png", without a page number.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::vector<PageEncre> EncreDesPages(const QString &fichier, int dpi)
{
    std::vector<PageEncre> pages;
    std::vector<QPDFObjectHandle::Rectangle> papiers;
    try {
        QPDF pdf;
        // processFile throws on a file it cannot read. All media boxes are read before any page is
        // rendered.
        pdf.processFile(fichier.toLocal8Bit().constData());
        for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(pdf).getAllPages())
            papiers.push_back(page.getMediaBox().getArrayAsRectangle());
    } catch (const std::exception &e) {
        ADD_FAILURE() << fichier.toStdString() << ": " << e.what();
        return {};
    }
    const double mmParPixel = kMmParPouce / dpi;
    for (std::size_t n = 0; n < papiers.size(); ++n) {
        PageEncre page;
        // Points to millimetres: a width of 595 pt gives about 209.9 mm.
        page.largeurMm = (papiers[n].urx - papiers[n].llx) * kMmParPouce / 72.0;
        page.hauteurMm = (papiers[n].ury - papiers[n].lly) * kMmParPouce / 72.0;
        const QImage image = RenduPage(fichier, static_cast<int>(n) + 1, dpi);
        // Ink: any pixel that is not the paper's white.
        int gauche = image.width(), droite = -1, haut = image.height(), bas = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = ligne[x];
                // A pixel with all channels at 250 or above counts as paper.
                if (qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250)
                    continue;
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
        if (droite >= 0) {
            page.vierge = false;
            page.gauche = gauche * mmParPixel;
            page.haut = haut * mmParPixel;
            // The right margin is measured from the column just past the last ink. At 100 dpi each
            // pixel is 0.254 mm, so droite = 799 on a 210 mm page gives 210 - 800 * 0.254 = 6.8
            // mm.
            page.droite = page.largeurMm - (droite + 1) * mmParPixel;
            page.bas = page.hauteurMm - (bas + 1) * mmParPixel;
        }
        pages.push_back(page);
    }
    return pages;
}

std::vector<MotPdf> MotsDesPages(const QString &fichier)
{
    QProcess outil;
    outil.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
    if (!outil.waitForFinished(60000) || outil.exitStatus() != QProcess::NormalExit || outil.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext -bbox " << fichier.toStdString() << ": " << outil.readAllStandardError().toStdString();
        return {};
    }
    // <page width=".." height=".."> then <word xMin=".." yMin=".." xMax=".." yMax="..">text</word>, in points.
    const QString html = QString::fromUtf8(outil.readAllStandardOutput());
    static const QRegularExpression balise(QStringLiteral(
        "<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    const double mm = kMmParPouce / 72.0;
    std::vector<MotPdf> mots;
    int page = 0;
    for (auto it = balise.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            // The page number rises at each page tag, so words of the first page get 1.
            ++page;
            continue;
        }
        // The captured text is HTML-escaped, and fromHtml turns entities such as &amp; back into
        // characters. Coordinates are in points from the top left corner.
        mots.push_back({page, QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                        m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm, m.captured(3).toDouble() * mm,
                        m.captured(4).toDouble() * mm});
    }
    return mots;
}

std::vector<std::vector<double>> TaillesDesTextes(const QString &fichier)
{
    std::vector<std::vector<double>> pages;
    try {
        QPDF pdf;
        pdf.processFile(fichier.toLocal8Bit().constData());
        for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            // Every page gets a vector even when it shows no text, so the indices follow page
            // order.
            pages.emplace_back();
            // The page's resources are where Do looks up its forms; the walk starts from the
            // identity matrix.
            LecteurTextes lecteur(pages.back(), page.getAttribute("/Resources", false), Matrice());
            page.parseContents(&lecteur);
        }
    } catch (const std::exception &e) {
        ADD_FAILURE() << fichier.toStdString() << ": " << e.what();
        return {};
    }
    return pages;
}

} // namespace PapierPdf
