/*
 * Turns an HTML table held as text into a grid of cells, then into a print table. ParseHTMLTable
 * encodes the text as UTF-8. The row pattern finds each tr and the cell pattern each td or th
 * inside it. Every cell goes to the first free column of its row, while a map records the places
 * earlier spans cover. CreateSpanCellsIfNotExists then fills the remaining start positions with
 * empty cells. ConvertParsedTab2UF builds a blank table of the counted size and copies each cell's
 * text and spans to its place. Both patterns are compiled once and shared.
 */
#include "StudyPrinting/Engine/Html/HtmlTableauParser.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"

#include <pcre2.h>

#include <QByteArray>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The two patterns of the parser. Rows may be broken over lines. A cell is a
// lower-case td or th element; other attributes are double-quoted and stand
// before colspan, which stands before rowspan (an attribute written otherwise
// is passed over by [^>]*). Groups of a cell: 1 the tag, 2 the colspan
// digits, 3 the rowspan digits, 4 the inner text.
constexpr const char *kMotifLigne = R"re(<tr[^>]*>(.*?)</tr>)re";
constexpr const char *kMotifCellule =
    R"re(<(td|th)(?:\s+(?!(?:colspan|rowspan)\s*=)\w+="[^"]*")*\s*(?:colspan="?(\d*)"?)?\s*(?:rowspan="?(\d*)"?)?\s*[^>]*>(.*?)</\1>)re";
// Row tags match in any letter case, cell tags only as written in the pattern; DOTALL lets the dot
// cross line breaks in both.
constexpr uint32_t kOptionsLigne = PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_DOTALL;
constexpr uint32_t kOptionsCellule = PCRE2_UTF | PCRE2_UCP | PCRE2_DOTALL;

// Spans beyond these are those of no real table (the limits browsers apply).
constexpr int kColSpanMax = 1000;
constexpr int kRowSpanMax = 65534;
// Largest grid the parser fills with placeholders.
constexpr long long kCasesMax = 100000;

// One compiled pattern with its match data.
class TMotif {
public:
    TMotif(const char *motif, uint32_t options)
    {
        int erreur = 0;
        PCRE2_SIZE position = 0;
        // A pattern that fails to compile leaves m_code null; nothing is raised here, only at the
        // first Toutes call.
        m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(motif), PCRE2_ZERO_TERMINATED, options, &erreur, &position,
                               nullptr);
        if (m_code)
            m_donnees = pcre2_match_data_create_from_pattern(m_code, nullptr);
        m_contexte = pcre2_match_context_create(nullptr);
        // Bounds the work on a pathological text; the caller reports it.
        pcre2_set_match_limit(m_contexte, 2000000);
    }
    ~TMotif()
    {
        pcre2_match_data_free(m_donnees);
        pcre2_match_context_free(m_contexte);
        pcre2_code_free(m_code);
    }
    TMotif(const TMotif &) = delete;
    TMotif &operator=(const TMotif &) = delete;

    // Every match of the pattern in the text, as the byte ranges of its
    // groups (-1 for a group that took no part).
    std::vector<std::vector<std::pair<qsizetype, qsizetype>>> Toutes(const QByteArray &texte, uint32_t options) const
    {
        if (!m_code || !m_donnees)
            throw EHtmlTableau("Motif de tableau HTML invalide");
        std::vector<std::vector<std::pair<qsizetype, qsizetype>>> resultat;
        PCRE2_SIZE debut = 0;
        const auto sujet = reinterpret_cast<PCRE2_SPTR>(texte.constData());
        const auto longueur = PCRE2_SIZE(texte.size());
        // Matching resumes at byte offset debut and stops at the first no-match; every offset is a
        // byte of the UTF-8 text, not a character.
        while (debut <= longueur) {
            const int rc = pcre2_match(m_code, sujet, longueur, debut, options, m_donnees, m_contexte);
            if (rc == PCRE2_ERROR_NOMATCH)
                break;
            if (rc < 0) {
                PCRE2_UCHAR message[256];
                pcre2_get_error_message(rc, message, sizeof message);
                // Turns the byte offset into a character count for the message: a text starting
                // with é is 2 bytes there but 1 character here.
                const qsizetype position = QString::fromUtf8(texte.left(qsizetype(debut))).size();
                throw EHtmlTableau(QStringLiteral("Tableau HTML illisible à la position %1 (%2)")
                                       .arg(position)
                                       .arg(QString::fromUtf8(reinterpret_cast<const char *>(message)))
                                       .toStdString());
            }
            const PCRE2_SIZE *ov = pcre2_get_ovector_pointer(m_donnees);
            // The match data is sized from the pattern, so each match yields all its groups, 2 for
            // a row and 5 for a cell, unset ones as -1.
            const int groupes = int(pcre2_get_ovector_count(m_donnees));
            std::vector<std::pair<qsizetype, qsizetype>> g;
            for (int i = 0; i < groupes; ++i) {
                if (ov[2 * i] == PCRE2_UNSET)
                    g.emplace_back(-1, -1);
                else
                    g.emplace_back(qsizetype(ov[2 * i]), qsizetype(ov[2 * i + 1]));
            }
            resultat.push_back(std::move(g));
            // Empty matches are refused (NOTEMPTY), so the end moves forward.
            debut = std::max(ov[1], ov[0] + 1);
        }
        return resultat;
    }

private:
    pcre2_code *m_code = nullptr;
    pcre2_match_data *m_donnees = nullptr;
    pcre2_match_context *m_contexte = nullptr;
};

const TMotif &motifLigne()
{
    // Compiled on first use and kept for the life of the program; the match data inside it is
    // reused by every call.
    static const TMotif motif(kMotifLigne, kOptionsLigne);
    return motif;
}

const TMotif &motifCellule()
{
    static const TMotif motif(kMotifCellule, kOptionsCellule);
    return motif;
}

QByteArray groupe(const QByteArray &texte, const std::pair<qsizetype, qsizetype> &g)
{
    return g.first < 0 ? QByteArray() : texte.mid(g.first, g.second - g.first);
}

// A span attribute: its number, 1 when absent, empty or not a number.
int span(const QByteArray &texte, const std::pair<qsizetype, qsizetype> &g, int maximum)
{
    if (g.first < 0)
        return 1;
    bool ok = false;
    const int n = QString::fromUtf8(groupe(texte, g)).toInt(&ok);
    // Values above the limit are clamped, so colspan="5000" gives 1000; empty digits, as in
    // colspan="", fail toInt and give 1.
    return ok ? std::clamp(n, 0, maximum) : 1;
}

// Blanks and control characters (codes 0 to 32) off both ends.
QString sansBlancs(const QString &texte)
{
    qsizetype debut = 0, fin = texte.size();
    // Works on UTF-16 code units: a tab, a space, a, then a newline becomes just a.
    while (debut < fin && texte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && texte[fin - 1].unicode() <= 32)
        --fin;
    return texte.mid(debut, fin - debut);
}

} // namespace

bool THtmlTableauParser::ParseHTMLTable(const QString &html)
{
    const QByteArray texte = html.toUtf8();
    // Row offsets index texte, while the cell offsets below index each row's contenu.
    const auto lignes = motifLigne().Toutes(texte, 0);
    const int nombreLignes = int(lignes.size());
    // Occupied columns of each row, rows created on demand.
    std::map<int, std::map<int, bool>> occupation;
    int r = 0;
    for (const auto &ligne : lignes) {
        const QByteArray contenu = groupe(texte, ligne[1]);
        for (const auto &c : motifCellule().Toutes(contenu, PCRE2_NOTEMPTY)) {
            const int rowspan = span(contenu, c[3], kRowSpanMax);
            const int colspan = span(contenu, c[2], kColSpanMax);
            // Each cell scans from column 0 past every column marked in its row, including those
            // of earlier cells in the same row. After a colspan=2 cell in row 0 the next cell goes
            // to column 2, and if that first cell had rowspan=2, row 1's first cell also starts at
            // column 2.
            int colonne = 0;
            const auto rang = occupation.find(r);
            if (rang != occupation.end())
                while (true) {
                    const auto place = rang->second.find(colonne);
                    if (place == rang->second.end() || !place->second)
                        break;
                    ++colonne;
                }
            auto cellule = std::make_unique<THtmlTableCell>();
            cellule->Row = r;
            cellule->Col = colonne;
            cellule->RowSpan = rowspan;
            cellule->ColSpan = colspan;
            cellule->Entete = groupe(contenu, c[1]) == "th";
            // Trimming comes before reference decoding, so characters produced by decoding at
            // either end stay.
            cellule->Content = DecodeReferencesHtml(sansBlancs(QString::fromUtf8(groupe(contenu, c[4]))));
            fParsedTable.push_back(std::move(cellule));
            // The counts grow only from cells found, so trailing rows without any cell add no row
            // to the grid.
            fRowsCount = std::max(fRowsCount, r + 1);
            fColsCount = std::max(fColsCount, colonne + 1);
            // Rows past the table's last one take no mark.
            for (int i = r; i < std::min(r + rowspan, nombreLignes); ++i)
                for (int j = colonne; j < colonne + colspan; ++j)
                    occupation[i][j] = true;
        }
        ++r;
    }
    CreateSpanCellsIfNotExists();
    return true;
}

void THtmlTableauParser::CreateSpanCellsIfNotExists()
{
    try {
        // Checked in 64 bits before any placeholder is made: 400 rows by 300 columns, 120000
        // cases, is refused.
        if (static_cast<long long>(fRowsCount) * fColsCount > kCasesMax)
            throw EHtmlTableau(QStringLiteral("le tableau de %1 lignes et %2 colonnes est trop grand")
                                   .arg(fRowsCount)
                                   .arg(fColsCount)
                                   .toStdString());
        std::set<std::pair<int, int>> places;
        for (const auto &c : fParsedTable)
            places.emplace(c->Row, c->Col);
        for (int r = 0; r < fRowsCount; ++r)
            for (int c = 0; c < fColsCount; ++c)
                if (!places.count({r, c})) {
                    auto vide = std::make_unique<THtmlTableCell>();
                    vide->Row = r;
                    vide->Col = c;
                    fParsedTable.push_back(std::move(vide));
                }
    } catch (const std::exception &e) {
        // Any standard exception, including the EHtmlTableau raised above, is raised again with
        // the method's name in front.
        throw EHtmlTableau(std::string("[THtmlTableauParser.CreateSpanCellsIfNotExists] : ") + e.what());
    }
}

std::unique_ptr<TTableau> ConvertParsedTab2UF(const std::vector<std::unique_ptr<THtmlTableCell>> &cells, int rowCount,
                                              int colCount)
{
    try {
        auto tableau = std::make_unique<TTableau>();
        for (int r = 0; r < rowCount; ++r) {
            auto ligne = std::make_unique<TTableauLigne>();
            for (int c = 0; c < colCount; ++c)
                ligne->CreateCaseSimple(QString(), r == 0, true);
            tableau->lignes.push_back(std::move(ligne));
        }
        for (const auto &cellule : cells) {
            if (cellule->Row < 0 || cellule->Row >= rowCount || cellule->Col < 0 || cellule->Col >= colCount)
                throw EHtmlTableau(QStringLiteral("la cellule (%1, %2) est hors du tableau de %3 lignes et %4 colonnes")
                                       .arg(cellule->Row)
                                       .arg(cellule->Col)
                                       .arg(rowCount)
                                       .arg(colCount)
                                       .toStdString());
            // Placeholders overwrite their case too: empty text, spans of 1 and no header flag.
            TTableauCase &c = *tableau->lignes[size_t(cellule->Row)]->cases[size_t(cellule->Col)];
            QString texte = cellule->Content;
            texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // An empty text splits into one empty line; \r\n is turned into \n first so no line
            // keeps a trailing \r.
            c.texte = texte.split(QLatin1Char('\n'));
            c.rowSpan = cellule->RowSpan;
            c.colSpan = cellule->ColSpan;
            // The OR keeps the bold that cases of the first line already have when the cell is not
            // a header.
            c.gras = c.gras || cellule->Entete;
        }
        return tableau;
    } catch (const std::exception &e) {
        throw EHtmlTableau(std::string("[ConvertParsedTab2UF] : ") + e.what());
    }
}
