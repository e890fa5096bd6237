// Tolerant conversions, rounding, number reading and formatting.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <cstring>
#include <charconv>
#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

namespace {

// Each UTF-8 text goes through the tolerant integer reader. Any text it cannot take whole gives 0
// rather than an error: a trailing blank, a decimal point, or a value one past the 32-bit range. A
// leading blank, an explicit plus sign and the "$" and "0x" hexadecimal prefixes are accepted.
TEST(OutilsConversions, StrToIntSansErreur)
{
    struct Cas { const char *texte; int attendu; };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal,
    // so a plain -2147483648 would negate a wider type.
    const Cas cas[] = {
        {"", 0}, {"12a", 0}, {"-7", -7}, {"+15", 15}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", -2147483647 - 1}, {"99999999999", 0},
        {"$FF", 255}, {"0x1A", 26}, {"1.5", 0}, {" 42", 42}, {"42 ", 0},
    };
    // The text is streamed after the check so a failing case names itself in the output.
    for (const Cas &c : cas)
        EXPECT_EQ(StrToIntSansErreur(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

// Either a comma or a point is taken as the separator, also before an exponent. A text holding
// both, or the word "inf", reads as 0. For booleans, "1", "TRUE" and even "-2" are true, while
// "0", "false" and an unknown word are false.
TEST(OutilsConversions, StrToFloatEtBooleen)
{
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("abc"), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("1.234,5"), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("1E-6"), 1e-6);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("1,5E-6"), 1.5e-6);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("inf"), 0.0);
    EXPECT_TRUE(StrToBoolSansErreur("1"));
    EXPECT_TRUE(StrToBoolSansErreur("TRUE"));
    EXPECT_TRUE(StrToBoolSansErreur("-2"));
    EXPECT_FALSE(StrToBoolSansErreur("0"));
    EXPECT_FALSE(StrToBoolSansErreur("false"));
    EXPECT_FALSE(StrToBoolSansErreur("oui"));
}

// The rounding to n decimals gives, bit for bit, what rounding with the
// floating-point environment saved gives (nearbyintl), over a dense table of
// values, ties included, and every decimal count in use.
TEST(OutilsArrondis, IdentiqueAuPlusProcheSansEnvironnement)
{
    // Reference rounding: p is built as 10^|n| by repeated multiplication in long double and
    // inverted for negative n, so n = -1 rounds to tens. x*p is then rounded by nearbyintl in the
    // current rounding mode (ties to even by default) and scaled back before narrowing to double.
    const auto reference = [](int n, long double x) {
        long double p = 1.0L;
        for (int i = 0; i < (n < 0 ? -n : n); ++i)
            p *= 10.0L;
        if (n < 0)
            p = 1.0L / p;
        const long double r = std::nearbyintl(x * p);
        return static_cast<double>(r / p);
    };
    // Ten decimal counts, each over the 57143 values of k from -200000 to 200000 in steps of 7.
    for (int n = -3; n <= 6; ++n)
        for (int k = -200000; k <= 200000; k += 7) {
            // The k % 13 offset puts many values on an exact half of the last kept decimal: k = 7
            // gives 0.007 + 7 * 0.0005 = 0.0105. For negative k the remainder is negative, so the
            // offset follows the sign.
            const long double x = static_cast<long double>(k) / 1000.0L + static_cast<long double>(k % 13) * 5e-4L;
            // EXPECT_EQ on doubles, not a tolerance: the two results must be the same value.
            EXPECT_EQ(Arrondi(n, x), reference(n, x)) << n << " " << static_cast<double>(x);
        }
}

TEST(OutilsArrondis, DemiAuPair)
{
    EXPECT_DOUBLE_EQ(Arrondi(2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(Arrondi(2, 0.135), 0.14);
    EXPECT_DOUBLE_EQ(Arrondi(0, 2.5), 2.0);
    EXPECT_DOUBLE_EQ(Arrondi(0, 13.5), 14.0);
    // A value far outside the 64-bit integer range bounded below, like 1e30, comes back as 0
    // instead of a huge number; NaN does too.
    EXPECT_DOUBLE_EQ(Arrondi(1, 1e30), 0.0);
    EXPECT_DOUBLE_EQ(Arrondi(-1, 1234.0), 1230.0);
    EXPECT_DOUBLE_EQ(Arrondi(0, 12.5), 12.0);
    EXPECT_DOUBLE_EQ(Arrondi(0, -2.5), -2.0);
    EXPECT_DOUBLE_EQ(Arrondi(2, 1.005), 1.0); // the binary value lies below the tie
    EXPECT_DOUBLE_EQ(Arrondi(3, 2.0004999), 2.0);
    EXPECT_DOUBLE_EQ(Arrondi(1, std::numeric_limits<long double>::quiet_NaN()), 0.0);
    // The 64-bit integer range, both ends included.
    EXPECT_DOUBLE_EQ(Arrondi(0, -9223372036854775808.0L), -9223372036854775808.0);
    EXPECT_DOUBLE_EQ(Arrondi(0, 9223372036854775807.0L), 9223372036854775807.0);
    // 2^63 is one past the largest signed 64-bit value, so it gives 0, while -2^63 two lines above
    // is inside the range and kept.
    EXPECT_DOUBLE_EQ(Arrondi(0, 9223372036854775808.0L), 0.0);
    // The text form uses a decimal comma and the same tie rule: -7.5 becomes "-8", the even
    // neighbour, and an out-of-range value is written "0".
    EXPECT_EQ(ArrondiEnTexte(2, 1234.5678L), QStringLiteral("1234,57"));
    EXPECT_EQ(ArrondiEnTexte(2, 0.125L), QStringLiteral("0,12"));
    EXPECT_EQ(ArrondiEnTexte(1, 1e30L), QStringLiteral("0"));
    EXPECT_EQ(ArrondiEnTexte(0, -7.5L), QStringLiteral("-8"));
    // The first argument is the value and the second the multiple. A multiple of 1 returns the
    // value, and a multiple of 0 gives 0 both ways. Examples: 101 goes up to 105, 104 goes down to
    // 100, and 100 is already a multiple so it stays.
    EXPECT_EQ(ArrondiMultipleSup(0, 7), 0u);
    EXPECT_EQ(ArrondiMultipleSup(1, 255), 255u);
    EXPECT_EQ(ArrondiMultipleInf(4294967295u, 2), 4294967294u);
    EXPECT_EQ(ArrondiMultipleSup(101, 5), 105u);
    EXPECT_EQ(ArrondiMultipleInf(104, 5), 100u);
    EXPECT_EQ(ArrondiMultipleSup(100, 5), 100u);
    EXPECT_EQ(ArrondiMultipleSup(100, 0), 0u);
    // Counting up past the largest 32-bit value wraps to 0, a multiple.
    EXPECT_EQ(ArrondiMultipleSup(4294967295u, 7), 0u);
    // 4294967295 is 255 * 16843009, already a multiple, so nothing is added and nothing wraps.
    EXPECT_EQ(ArrondiMultipleSup(4294967295u, 255), 4294967295u);
    EXPECT_EQ(ArrondiMultipleInf(100, 0), 0u);
}

// Expressions are evaluated left to right with no operator precedence: "2+3*4" is (2+3)*4 = 20.
// Division by zero and overflow ("1e308*10") give 0. A dangling operator, trailing words and a
// second point are ignored: "1.5.2" stops at 1.5. In "3-1e-2" the minus after the "e" belongs to
// the exponent, not to a subtraction.
TEST(OutilsNombres, EvalueNombre)
{
    struct Cas { const char *texte; double attendu; };
    const Cas cas[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"2+3*4", 20}, {"1e-3", 0.001}, {"1E-6", 1e-6},
        {"2*1e-3", 0.002}, {"1/0", 0}, {"", 0}, {"10/4", 2.5}, {"-5", -5}, {"5+", 5},
        {"12 m", 12}, {"abc", 0}, {"1,5E-6*2", 3e-6}, {"2 + 3", 5}, {"3-1e-2", 2.99}, {"1E+2", 100},
        {" 7", 7}, {"1e308*10", 0}, {"8/2/2", 2}, {"-", 0}, {"1.5.2", 1.5},
    };
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(evalueNombre(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
    // The integer form truncates toward zero on both signs, and a fraction below one reads as
    // false.
    EXPECT_EQ(evalueEntier("2.9"), 2);
    EXPECT_EQ(evalueEntier("-2.9"), -2);
    EXPECT_TRUE(EvalueBooleen("1"));
    EXPECT_FALSE(EvalueBooleen("0,9"));
}

// Plain decimal texts (the common catalogue cell) are read at once: the same
// bits as a correctly rounded conversion, for every number of digits up to
// where the general reader takes over, either separator, blanks around.
TEST(OutilsNombres, EvalueNombreDecimalAuBitPres)
{
    // The fixed seed draws the same 200000 texts on every run, so a failure can be reproduced.
    std::mt19937_64 alea(47);
    int differences = 0;
    std::string premiere;
    for (int n = 0; n < 200000; ++n) {
        const int chiffres = 1 + static_cast<int>(alea() % 18); // past 15: the general reader
        std::string texte;
        for (int k = 0; k < chiffres; ++k)
            texte += static_cast<char>('0' + alea() % 10);
        // The position runs from 0 to size + 1. The value size + 1 inserts nothing, leaving a bare
        // integer; 0 gives a leading separator such as ",5", and size gives a trailing one such as
        // "12.".
        const std::size_t separateur = alea() % (texte.size() + 2);
        if (separateur <= texte.size())
            texte.insert(separateur, 1, alea() % 2 ? ',' : '.');
        // Expected value: commas become points and std::from_chars gives the correctly rounded
        // double; attendu starts at 0 in case the parse fails.
        std::string pourStrtod = texte;
        std::replace(pourStrtod.begin(), pourStrtod.end(), ',', '.');
        double attendu = 0;
        std::from_chars(pourStrtod.data(), pourStrtod.data() + pourStrtod.size(), attendu);
        // The text is kept before blanks are added around it, so the strict reader below gets its
        // own framing.
        const std::string nombre = texte;
        if (alea() % 4 == 0)
            texte = " " + texte + "\t";
        const double obtenu = evalueNombre(QString::fromStdString(texte));
        // memcmp compares the bytes, so a last-bit difference or +0 against -0 counts. Only the
        // first failing text is kept for the message.
        if (std::memcmp(&obtenu, &attendu, sizeof obtenu) != 0 && differences++ == 0)
            premiere = texte;
        // The strict reader, with a sign.
        const bool negatif = alea() % 2 == 0;
        const std::string signe = negatif ? "-" : "+";
        // A leading blank plus an explicit sign. For "-000", attenduSigne is -0.0, which the byte
        // comparison tells apart from +0.0.
        const double strict = StrToFloatSansErreur(QString::fromStdString(" " + signe + nombre));
        const double attenduSigne = negatif ? -attendu : attendu;
        if (std::memcmp(&strict, &attenduSigne, sizeof strict) != 0 && differences++ == 0)
            premiere = signe + nombre;
    }
    EXPECT_EQ(differences, 0) << "par exemple « " << premiere << " »";
}

// At most n decimals are written, trailing zeros dropped. Large and small magnitudes switch to a
// scientific form with a three-digit exponent, yet 1000000 with one decimal stays plain. A tie at
// zero decimals goes to even: 2.5 gives "2".
TEST(OutilsNombres, Formats)
{
    EXPECT_EQ(FormateNombre(2, 1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(FormateNombre(2, 12000000.0), QStringLiteral("1,2E+007"));
    EXPECT_EQ(FormateNombre(3, 12.0), QStringLiteral("12"));
    EXPECT_EQ(FormateNombre(2, 0.0), QStringLiteral("0"));
    EXPECT_EQ(FormateNombre(2, -12000000.0), QStringLiteral("-1,2E+007"));
    EXPECT_EQ(FormateNombre(2, 0.000001), QStringLiteral("1E-006"));
    EXPECT_EQ(FormateNombre(2, 1e-25), QStringLiteral("0")); // quasi zero: no scientific form
    EXPECT_EQ(FormateNombre(0, 2.5), QStringLiteral("2"));
    EXPECT_EQ(FormateNombre(1, 1000000.0), QStringLiteral("1000000"));
    struct Cas { double x; const char *attendu; };
    // The general form keeps up to 15 significant digits: 1/3 gives fifteen threes. It switches to
    // an unpadded exponent below 0.0001 and at 1e15, while the fifteen-digit 123456789012345 stays
    // plain.
    const Cas generaux[] = {
        {0, "0"}, {1e-6, "1E-6"}, {1.5e-6, "1,5E-6"}, {0.00001, "1E-5"}, {0.00005, "5E-5"}, {0.0001, "0,0001"}, {12.5, "12,5"},
        {-3, "-3"}, {1e15, "1E15"}, {123456789012345.0, "123456789012345"}, {0.1, "0,1"},
        {1.0 / 3.0, "0,333333333333333"},
    };
    for (const Cas &c : generaux)
        EXPECT_EQ(FormatNombre().general(c.x), QString::fromUtf8(c.attendu)) << c.x;
    // Trailing zeros after the decimal comma are removed, also in a mantissa before "E", while the
    // zeros of an integer like "120" are kept.
    QString t = QStringLiteral("12,500");
    SupprimeZerosNonSignificatifs(t);
    EXPECT_EQ(t, QStringLiteral("12,5"));
    t = QStringLiteral("1,20E+007");
    SupprimeZerosNonSignificatifs(t);
    EXPECT_EQ(t, QStringLiteral("1,2E+007"));
    t = QStringLiteral("120");
    SupprimeZerosNonSignificatifs(t);
    EXPECT_EQ(t, QStringLiteral("120"));
}

// The C library's numeric locale of a French desktop (the application object
// adopts the user's locale at start): a decimal comma in printf. When the
// system has no French locale installed, a locale holding only its numeric
// part is compiled into a scratch folder (a tenth of a second, where the
// whole French locale takes seconds).
class LocaleNumeriqueFrancaise {
public:
    // The current numeric locale is saved and the installed French one is tried first. Failing
    // that, a numeric-only definition is written and compiled with localedef into the scratch
    // folder, and that folder is named as the locale path. Each early return leaves the previous
    // locale in place; active() tells whether a comma took effect.
    LocaleNumeriqueFrancaise()
    {
        // The name returned by setlocale can be overwritten by the next setlocale call, so it is
        // copied into a std::string before the locale changes.
        m_precedente = std::setlocale(LC_NUMERIC, nullptr);
        if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
            return;
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() || !m_dossier.isValid())
            return;
        QFile source(m_dossier.filePath("numerique_fr.def"));
        if (!source.open(QIODevice::WriteOnly))
            return;
        source.write("LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U0020>\"\ngrouping 3;3\n"
                     "END LC_NUMERIC\n");
        source.close();
        // -c: the other categories are left undefined on purpose (localedef
        // warns about each: its output is not shown).
        QProcess compilation;
        compilation.setStandardOutputFile(QProcess::nullDevice());
        compilation.setStandardErrorFile(QProcess::nullDevice());
        // The definition file is plain ASCII, hence that character map. The output goes to a
        // locale named numerique_fr inside the scratch folder.
        compilation.start(localedef, {"-c", "-i", source.fileName(), "-f", "ANSI_X3.4-1968",
                                      m_dossier.filePath("numerique_fr")});
        // The exit status is not read here; active() tells afterwards whether the compiled locale
        // was selected.
        compilation.waitForFinished();
        ::setenv("LOCPATH", m_dossier.path().toLocal8Bit().constData(), 1);
        // Set only once LOCPATH has been changed, so the destructor unsets it only in that case.
        m_locpath = true;
        std::setlocale(LC_NUMERIC, "numerique_fr");
    }
    // Restores the saved numeric locale. The scratch folder member is destroyed after this body,
    // taking the compiled locale with it.
    ~LocaleNumeriqueFrancaise()
    {
        std::setlocale(LC_NUMERIC, m_precedente.c_str());
        if (m_locpath)
            ::unsetenv("LOCPATH");
    }
    // True only when the C library now formats with a comma, whichever way the constructor got
    // there.
    bool active() const { return std::localeconv()->decimal_point == std::string(","); }

private:
    std::string m_precedente;
    QTemporaryDir m_dossier;
    bool m_locpath = false;
};

// Under a comma-decimal C locale, the formatters and the expression reader must give exactly the
// texts and values they give elsewhere. The fixed scientific form keeps two decimals
// ("1,20E+007"), unlike FormateNombre.
TEST(OutilsNombres, FormatsSansEffetDeLaLocaleSysteme)
{
    LocaleNumeriqueFrancaise locale;
    if (!locale.active())
        GTEST_SKIP() << "no French numeric locale on this system";
    EXPECT_EQ(FormatNombre().fixe(2, 1234.5), QStringLiteral("1234,50"));
    EXPECT_EQ(FormatNombre().general(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(FormatNombre().general(1.5e-6), QStringLiteral("1,5E-6"));
    EXPECT_EQ(FormatNombre().scientifique(12000000.0), QStringLiteral("1,20E+007"));
    EXPECT_EQ(FormateNombre(2, 1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(ArrondiEnTexte(2, 1234.5678L), QStringLiteral("1234,57"));
    EXPECT_DOUBLE_EQ(evalueNombre(QStringLiteral("1,5E-6*2")), 3e-6);
}

// Fields are split on ';' and empty ones are kept: a trailing ';' adds an empty last field and ";"
// gives two, yet an empty line gives an empty list. The quoted form keeps the quotes and does not
// split inside them; an unclosed quote leaves the rest as one field.
TEST(OutilsTextes, DecoupageCsv)
{
    EXPECT_EQ(decoupeLigneCsv("a;b;"), (QStringList{"a", "b", ""}));
    EXPECT_EQ(decoupeLigneCsv("a;b"), (QStringList{"a", "b"}));
    EXPECT_EQ(decoupeLigneCsv("a;;b"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(decoupeLigneCsv("").isEmpty());
    EXPECT_EQ(DecoupeLigneCsvGuillemets("a;\"b;c\";d"), (QStringList{"a", "\"b;c\"", "d"}));
    EXPECT_EQ(DecoupeLigneCsvHtml("a&amp;b;c"), (QStringList{"a&b", "c"}));
    EXPECT_EQ(DecoupeLigneCsvHtml("a&eacute;;c"), (QStringList{"a&eacute", "", "c"})); // unknown entity: raw line
    EXPECT_EQ(DecoupeLigneCsvHtml("a&#59;b;c"), (QStringList{"a", "b", "c"})); // decoded before splitting
    EXPECT_EQ(DecoupeLigneCsvGuillemets("\"ouvert;jamais ferme"), (QStringList{"\"ouvert;jamais ferme"}));
    EXPECT_EQ(decoupeLigneCsv(";"), (QStringList{"", ""}));
    EXPECT_EQ(decoupeLigneCsv("seul"), (QStringList{"seul"}));
}

// Named entities become characters, and "&amp;" is decoded before the result is read again, so
// "&amp;eacute;" gives "é". Numeric and unknown entities stay as they are, plain double quotes are
// removed, and "&quot;" becomes one.
TEST(OutilsTextes, EntitesAccentsNoms)
{
    EXPECT_EQ(DecodeEntitesHtml("&eacute;t&Eacute;"), QStringLiteral("étÉ"));
    EXPECT_EQ(DecodeEntitesHtml("a&nbsp;b"), QStringLiteral("a b")); // a blank, not the word "Space"
    EXPECT_EQ(DecodeEntitesHtml("l&acute;air &Yuml;"), QStringLiteral("l'air Y "));
    EXPECT_EQ(DecodeEntitesHtml("&amp;eacute; &lt;b&gt;"), QStringLiteral("é <b>"));
    EXPECT_EQ(DecodeEntitesHtml("a amp;b &#233; &inconnu;"), QStringLiteral("a b &#233; &inconnu;"));
    EXPECT_EQ(DecodeEntitesHtml("&deg;C &sup2; &times;"), QStringLiteral("°C ² ×"));
    EXPECT_EQ(DecodeEntitesHtml("sans entite"), QStringLiteral("sans entite"));
    EXPECT_EQ(DecodeEntitesHtml("\"x\"&quot;"), QStringLiteral("x\""));
    EXPECT_EQ(DecodeEntitesHtml("c&oelig;ur &euro;"), QStringLiteral("coeur €"));
    // Accented Latin letters are lowercased and stripped of accents, while "Œ" and "ß" are kept.
    EXPECT_EQ(SupprimeAccents("Élévation Çà"), QStringLiteral("elevation ca"));
    EXPECT_EQ(SupprimeAccents("ÿÑñ Œ ß"), QStringLiteral("ynn Œ ß"));
    // Each of / : * ? " < > | and backslash becomes an underscore.
    EXPECT_EQ(NettoieNomFichier("a/b:c*d?e\"f<g>h|i\\j"), QStringLiteral("a_b_c_d_e_f_g_h_i_j"));
    // Only the text after the last point is dropped, and only when that point follows the last
    // slash or backslash.
    EXPECT_EQ(SupprimeExtension("etude.v2.etx"), QStringLiteral("etude.v2"));
    EXPECT_EQ(SupprimeExtension("dossier.x/etude"), QStringLiteral("dossier.x/etude"));
    EXPECT_EQ(SupprimeExtension("C:\\Etudes.2024\\Tour A.etx"), QStringLiteral("C:\\Etudes.2024\\Tour A"));
    EXPECT_EQ(NettoieNomFichier("Tour A: 2/3"), QStringLiteral("Tour A_ 2_3"));
    // The match is case-sensitive, and -1 means the text is not in the list.
    EXPECT_EQ(IndexDansTableau("abc", {"ABC", "abc"}), 1);
    EXPECT_EQ(IndexDansTableau("abc", {"ABC"}), -1);
    // Items are split on both markers, trimmed, stripped of a leading bullet and decoded.
    EXPECT_EQ(TexteEnListe(" a ##NewItem## b&amp;c ##newline##• d"), (QStringList{"a", "b&c", "d"}));
}

} // namespace
