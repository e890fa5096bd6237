#pragma once
// In-memory table of a report block: lines of cells, each cell some lines of
// text or one or more pictures. The report code builds it, measures and
// renders it (PDF or HTML) and frees it; the model knows nothing of widths,
// heights or page breaks.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// Opaque black, the default text colour of a table and of its cells.
inline constexpr uint32_t kCouleurNoire = 0xFF000000u;

class TTableauCase
{
public:
    // Copies everything but nothing of the source's identity: text lines,
    // picture names, flags, colour, sizes and spans.
    void Assign(const TTableauCase &Acase);

    bool gras = false;
    bool strong = false;
    QStringList texte;
    bool centre = false;
    int32_t couleurtexte = int32_t(kCouleurNoire);
    bool enRelief = false;             // highlighted heading cell
    bool isimage = false;              // shows pictures instead of text
    QString nomimageLong;              // full path of a picture found on disk
    QStringList ListeImageShort;       // file names without folder
    int imageWidth = -1;
    int imageheight = -1;
    double wmincm = 0.0;
    int colSpan = 1;
    int rowSpan = 1;
};

class TTableauLigne
{
public:
    void Assign(const TTableauLigne &ALig);

    // Each appends a cell and returns it, for the caller to set widths,
    // spans or colour.
    TTableauCase *CreateCaseSimple(const QString &plibelle, bool pgras, bool pcentre);
    TTableauCase *CreateCaseSimpleEnRelief(const QString &plibelle);
    TTableauCase *CreateCaseDouble(const QString &plibelle1, const QString &pLibelle2, bool pgras, bool pcentre);
    TTableauCase *CreateCaseTriple(const QString &plibelle1, const QString &pLibelle2, const QString &plibelle3,
                                   bool pgras, bool pcentre);
    TTableauCase *CreateCaseImage(const QString &pNomImageShort, int pWidth, int pHeight);
    TTableauCase *CreateCaseImages(const QStringList &pListeImageShort, int pWidth, int pHeight);

    std::vector<std::unique_ptr<TTableauCase>> cases;

private:
    TTableauCase *ajouteTexte(const QStringList &lignes, bool pgras, bool pcentre);
};

class TTableau
{
public:
    int GetNbLig() const { return int(lignes.size()); }
    // The largest number of cells of a line (lines may have fewer).
    int GetNbCol() const;
    // Takes the source's font and a deep copy of its lines; keeps its own
    // maximum width, rule flags and raw tables.
    void assign(const TTableau &Atab);
    // One line per table line, cells separated by ';', a cell's text lines
    // joined by a space, Windows-1252 text with CR LF line ends. A cell whose
    // text holds ';' or a line break is written between double quotes (inner
    // quotes doubled) so that it stays one field. False when the file cannot
    // be written; an existing file is then left whole.
    bool ExportToCsv(const QString &fichier) const;
    // Each text line naming an EPS picture looks for the JPEG of the same name
    // in the folder: isimage tells whether it exists, nomimageLong gets its
    // path when it does.
    void TraiteImageInside(const QString &pPathRessource);

    double wcaseMaxCm = -1.0;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 14;
    uint32_t fontColor = kCouleurNoire;
    std::vector<std::unique_ptr<TTableauLigne>> lignes;
    bool IsLigneVerticaleInterieur = true;
    bool IsLigneHorizontaleInterieur = true;
    QStringList TableauxBrutes;   // ready-made HTML tables written as they are
};
