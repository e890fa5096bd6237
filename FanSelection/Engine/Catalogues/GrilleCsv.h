#pragma once
// A ';'-separated file read as a grid of cells: line r of the file is row r
// (the header line is row 0), field c of a line is column c. Cells are kept
// exactly as they stand (no trimming, no unquoting); a cell outside a short
// row reads as an empty text, so no caller reads past a row's end.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class TGrilleCsv {
public:
    // Reads the file (byte-order mark, UTF-8 or Windows-1252). False when the
    // file cannot be read (raison, when given, says why); the grid is then
    // empty.
    bool charge(const QString &chemin, QString *raison = nullptr);
    // Reads a file whose name comes from a data file: refused (false, with a
    // French message appended to erreurs when given) when the name leaves the
    // folder or the file cannot be read.
    bool chargeDansDossier(const QString &dossier, const QString &nom, QStringList *erreurs);
    // Splits a text already read, or its lines.
    void chargeTexte(const QString &texte);
    void chargeLignes(const QStringList &lignes);
    void vide();

    int nbLignes() const { return static_cast<int>(m_premierChamp.size()) - 1; }
    // Width of the widest row.
    int nbColonnes() const { return m_nbColonnes; }
    // Number of fields of row r (0 outside the grid).
    int nbChamps(int r) const;
    // The cell as it stands (an empty view outside the row).
    QStringView vue(int c, int r) const;
    QString cellule(int c, int r) const { return vue(c, r).toString(); }

    // Cell conversions of the catalogue loaders.
    int entier(int c, int r) const;      // StrToIntSansErreur of the cell
    double nombre(int c, int r) const;   // StrToFloatSansErreur of the cell
    // A size in mm, kept unsigned: the integer of the cell; false for a
    // negative value, which then reads 0 instead of wrapping to some four
    // thousand kilometres.
    bool dimension(int c, int r, uint32_t &valeur) const;

private:
    // The text once, and where each cell starts: row r's fields are the
    // bounds m_premierChamp[r] to m_premierChamp[r + 1] - 1 of m_bornes
    // (positions in the text; see BornesChamps).
    QString m_texte;
    std::vector<qsizetype> m_bornes;
    std::vector<size_t> m_premierChamp{0};
    int m_nbColonnes = 0;
};

// The French message of a negative size refused in a file (line counted from
// 1, the header being line 1); quoi names the size ("hauteur", "largeur"...).
QString MessageDimensionNegative(const QString &fichier, int ligne, const QString &quoi, const QString &texte);

// The files of one catalogue load, each read once however many rows name it:
// its grid, or nothing when it could not be read (reported once, into the
// load's French messages).
class TFichiersGrilles {
public:
    TFichiersGrilles(const QString &dossier, QStringList *erreurs);
    // nullptr when the file cannot be read or its name leaves the folder.
    const TGrilleCsv *grille(const QString &nom);

private:
    QString m_dossier;
    QStringList *m_erreurs;
    std::map<QString, std::optional<TGrilleCsv>> m_fichiers;
};

// A text field of fixed capacity as the catalogue rows keep it: the cell
// converted to the single-byte code page (Windows-1252; a character it lacks
// becomes the substitute character 0x1A) and cut at the capacity.
QString TexteCourt(QStringView texte, int capacite);
