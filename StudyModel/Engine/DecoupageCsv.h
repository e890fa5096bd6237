#pragma once
// Cutting catalogue text into lines and ';' fields without copying them:
// the loaders read numbers straight from the text and copy only the fields
// they keep as texts. The rules are those of the splitters of
// TexteNombreFichier.h, which are built on these routines.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// Calls f(QStringView ligne) for each line of the text: lines end with
// CR LF, LF or CR; a final line end adds no empty line.
template <class F>
void ParcourtLignes(QStringView texte, F &&f)
{
    // Line ends are looked for with indexOf, which scans many characters at
    // a time: the next LF first, then a CR before it (a CR LF or a lone CR).
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    qsizetype lf = -1; // the first LF at or after debut (n when none)
    while (debut < n) {
        if (lf < debut) {
            lf = texte.indexOf(u'\n', debut);
            if (lf < 0)
                lf = n;
        }
        const qsizetype cr = texte.sliced(debut, lf - debut).indexOf(u'\r');
        if (cr < 0) {
            f(texte.sliced(debut, lf - debut));
            debut = lf + 1;
            continue;
        }
        f(texte.sliced(debut, cr));
        // A CR directly before the LF ends the same line.
        debut = debut + cr + 1 == lf ? lf + 1 : debut + cr + 1;
    }
}

// Field bounds of a line: every ';' closes the field before it (with
// guillemets, not inside double quotes, which stay in the field); a final
// ';' leaves one more empty field; an empty line has no field. For k fields
// k + 1 positions are appended to bornes: the start of each field, then the
// end of the line plus one, so that field i spans [bornes[i], bornes[i+1] - 1).
template <class Bornes>
int BornesChamps(QStringView ligne, bool guillemets, Bornes &bornes)
{
    const qsizetype n = ligne.size();
    if (n == 0)
        return 0;
    int champs = 1;
    bornes.push_back(0);
    // Every '"' opens or closes a quoted run when guillemets are kept; the
    // ';' and '"' are looked for with indexOf, many characters at a time.
    qsizetype i = 0;
    while (i < n) {
        const qsizetype guillemet = guillemets ? ligne.indexOf(u'"', i) : -1;
        const QStringView horsGuillemets = ligne.sliced(0, guillemet < 0 ? n : guillemet);
        for (qsizetype p = horsGuillemets.indexOf(u';', i); p >= 0; p = horsGuillemets.indexOf(u';', p + 1)) {
            bornes.push_back(p + 1);
            ++champs;
        }
        if (guillemet < 0)
            break;
        const qsizetype ferme = ligne.indexOf(u'"', guillemet + 1);
        if (ferme < 0)
            break; // quoted up to the end of the line
        i = ferme + 1;
    }
    bornes.push_back(n + 1);
    return champs;
}

// The platform's small HTML text decoder: "&amp;", "&lt;", "&gt;", "&quot;"
// and decimal references "&#n;"; any other '&' makes it fail (false).
bool DecodeHtmlSimple(QStringView texte, QString &sortie);

// The fields of one line, as views into it (or into its HTML-decoded copy,
// which the object keeps). Movable; the line it was made from must outlive
// it unless it was decoded.
class TLigneCsv {
public:
    enum class Decodage { Aucun, Html };
    TLigneCsv() = default;
    TLigneCsv(QStringView ligne, Decodage decodage, bool guillemets = false);

    int taille() const { return m_bornes.isEmpty() ? 0 : static_cast<int>(m_bornes.size()) - 1; }
    // Field i; an empty view for a field beyond the end of the line.
    QStringView vue(int i) const
    {
        if (i < 0 || i >= taille())
            return {};
        const qsizetype debut = m_bornes[i];
        return m_ligne.sliced(debut, m_bornes[i + 1] - 1 - debut);
    }
    QString texte(int i) const { return vue(i).toString(); }
    // Every field as a text (for the readers that take a list).
    QStringList liste() const;

private:
    QString m_decodee;
    QStringView m_ligne;
    QVarLengthArray<qsizetype, 64> m_bornes;
};
