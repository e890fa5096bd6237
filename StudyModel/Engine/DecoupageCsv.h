#pragma once
// Cutting catalogue text into lines and ';' fields without copying them:
// the loaders read numbers straight from the text and copy only the fields
// they keep as texts. The rules are those of the splitters of
// TexteNombreFichier.h, which are built on these routines.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Position of the first a, b or c in d[debut, fin), fin when none occurs
// (give a character twice to look for fewer). With SSE2 (every x86-64)
// eight characters are compared at a time, without the call a
// QStringView::indexOf costs: the fields and lines cut here are mostly
// short, and every character that matters to a line is found in one pass.
inline qsizetype ChercheCaracteres(const char16_t *d, qsizetype debut, qsizetype fin, char16_t a, char16_t b,
                                   char16_t c)
{
    qsizetype i = debut;
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(static_cast<short>(a));
    const __m128i vb = _mm_set1_epi16(static_cast<short>(b));
    const __m128i vc = _mm_set1_epi16(static_cast<short>(c));
    for (; i + 8 <= fin; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        const __m128i egaux =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, va), _mm_cmpeq_epi16(x, vb)), _mm_cmpeq_epi16(x, vc));
        const int masque = _mm_movemask_epi8(egaux);
        if (masque != 0)
            return i + (__builtin_ctz(static_cast<unsigned>(masque)) >> 1); // two mask bits a character
    }
#endif
    for (; i < fin; ++i)
        if (d[i] == a || d[i] == b || d[i] == c)
            return i;
    return fin;
}

// Calls f(QStringView ligne) for each line of the text: lines end with
// CR LF, LF or CR; a final line end adds no empty line.
template <class F>
void ParcourtLignes(QStringView texte, F &&f)
{
    const qsizetype n = texte.size();
    const char16_t *d = texte.utf16();
    qsizetype debut = 0;
    while (debut < n) {
        qsizetype fin = ChercheCaracteres(d, debut, n, u'\n', u'\r', u'\r');
        f(texte.sliced(debut, fin - debut));
        if (fin + 1 < n && d[fin] == u'\r' && d[fin + 1] == u'\n')
            ++fin; // a CR LF ends one line
        debut = fin + 1;
    }
}

// Field bounds of a line: every ';' closes the field before it (with
// guillemets, not inside double quotes, which stay in the field); a final
// ';' leaves one more empty field; an empty line has no field. For k fields
// k + 1 positions are appended to bornes: the start of each field, then the
// end of the line plus one, so that field i spans [bornes[i], bornes[i+1] - 1).
// With arretEsperluette the cut stops at the line's first '&' (an HTML text
// to decode first) and gives -1, bornes then holding part of the fields.
template <class Bornes>
int BornesChamps(QStringView ligne, bool guillemets, Bornes &bornes, bool arretEsperluette = false)
{
    const qsizetype n = ligne.size();
    if (n == 0)
        return 0;
    int champs = 1;
    bornes.push_back(0);
    // Characters not looked for are given as ';' again: without guillemets
    // a '"' is an ordinary character.
    const char16_t *d = ligne.utf16();
    const char16_t guillemet = guillemets ? u'"' : u';';
    const char16_t esperluette = arretEsperluette ? u'&' : u';';
    for (qsizetype i = ChercheCaracteres(d, 0, n, u';', guillemet, esperluette); i < n;
         i = ChercheCaracteres(d, i + 1, n, u';', guillemet, esperluette)) {
        if (d[i] == u';') {
            bornes.push_back(i + 1);
            ++champs;
            continue;
        }
        if (d[i] == u'"') {
            // A quoted run, closed by the next '"' or the end of the line.
            i = ChercheCaracteres(d, i + 1, n, u'"', arretEsperluette ? u'&' : u'"', u'"');
            if (i == n || d[i] == u'"')
                continue;
        }
        return -1; // an '&'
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
    // A copy holding its own line (the text it was cut from may go).
    TLigneCsv copie() const;

private:
    QString m_decodee;
    QStringView m_ligne;
    QVarLengthArray<qsizetype, 64> m_bornes;
};
