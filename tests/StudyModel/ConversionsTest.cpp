// Tolerant conversions, rounding, number reading and formatting.
#include <gtest/gtest.h>

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

namespace {

// Each text is read whole or gives 0: trailing letters, a trailing space, a decimal point and a
// value beyond the int range all give 0. A leading space, a sign and the hex forms "$FF" (255) and
// "0x1A" (26) are read.
TEST(Conversions, StrToIntSansErreur)
{
    struct Cas { const char *texte; int attendu; };
    const Cas cas[] = {
        {"", 0}, {"12a", 0}, {"-7", -7}, {"+15", 15}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", -2147483647 - 1}, {"99999999999", 0},
        {"$FF", 255}, {"0x1A", 26}, {"1.5", 0}, {" 42", 42}, {"42 ", 0},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(StrToIntSansErreur(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(Conversions, StrToFloatEtBooleen)
{
    // Both the decimal comma and the point are read, while a thousands separator, as in "1.234,5",
    // and "inf" give 0.
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("abc"), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("1.234,5"), 0.0);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("1E-6"), 1e-6);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("1,5E-6"), 1.5e-6);
    EXPECT_DOUBLE_EQ(StrToFloatSansErreur("inf"), 0.0);
    // True for "TRUE" and any nonzero integer such as "-2"; false for "0", "false" and any other
    // word.
    EXPECT_TRUE(StrToBoolSansErreur("1"));
    EXPECT_TRUE(StrToBoolSansErreur("TRUE"));
    EXPECT_TRUE(StrToBoolSansErreur("-2"));
    EXPECT_FALSE(StrToBoolSansErreur("0"));
    EXPECT_FALSE(StrToBoolSansErreur("false"));
    EXPECT_FALSE(StrToBoolSansErreur("oui"));
}

// Ties go to the even digit, so 2.5 gives 2 and 13.5 gives 14. A negative digit count rounds to
// tens (1234 to 1230), and 1e30 at one decimal gives 0.
TEST(Arrondis, DemiAuPair)
{
    EXPECT_DOUBLE_EQ(Arrondi(2, 0.125), 0.12);
    EXPECT_DOUBLE_EQ(Arrondi(2, 0.135), 0.14);
    EXPECT_DOUBLE_EQ(Arrondi(0, 2.5), 2.0);
    EXPECT_DOUBLE_EQ(Arrondi(0, 13.5), 14.0);
    EXPECT_DOUBLE_EQ(Arrondi(1, 1e30), 0.0);
    EXPECT_DOUBLE_EQ(Arrondi(-1, 1234.0), 1230.0);
    EXPECT_EQ(ArrondiMultipleSup(101, 5), 105u);
    EXPECT_EQ(ArrondiMultipleInf(104, 5), 100u);
    // A value already on a multiple stays, and a multiple of 0 gives 0 both ways.
    EXPECT_EQ(ArrondiMultipleSup(100, 5), 100u);
    EXPECT_EQ(ArrondiMultipleSup(100, 0), 0u);
    EXPECT_EQ(ArrondiMultipleInf(100, 0), 0u);
}

// Operators apply left to right without precedence, so "2+3*4" is (2+3)*4 = 20. A division by zero
// gives 0, a dangling operator is dropped and text after the number is ignored.
TEST(Nombres, EvalueNombre)
{
    struct Cas { const char *texte; double attendu; };
    const Cas cas[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"2+3*4", 20}, {"1e-3", 0.001}, {"1E-6", 1e-6},
        {"2*1e-3", 0.002}, {"1/0", 0}, {"", 0}, {"10/4", 2.5}, {"-5", -5}, {"5+", 5},
        {"12 m", 12}, {"abc", 0}, {"1,5E-6*2", 3e-6},
    };
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(evalueNombre(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
    // evalueEntier truncates toward zero, and EvalueBooleen takes "0,9" as false.
    EXPECT_EQ(evalueEntier("2.9"), 2);
    EXPECT_EQ(evalueEntier("-2.9"), -2);
    EXPECT_TRUE(EvalueBooleen("1"));
    EXPECT_FALSE(EvalueBooleen("0,9"));
}

TEST(Nombres, Formats)
{
    // A decimal comma and no thousands separator, with trailing zeros dropped; 12000000 at two
    // decimals turns into a signed three-digit exponent.
    EXPECT_EQ(FormateNombre(2, 1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(FormateNombre(2, 12000000.0), QStringLiteral("1,2E+007"));
    EXPECT_EQ(FormateNombre(3, 12.0), QStringLiteral("12"));
    EXPECT_EQ(FormateNombre(2, 0.0), QStringLiteral("0"));
    // Up to 15 significant digits, as 1/3 shows; exponents carry no plus sign or padding.
    struct Cas { double x; const char *attendu; };
    const Cas generaux[] = {
        {0, "0"}, {1e-6, "1E-6"}, {1.5e-6, "1,5E-6"}, {0.00001, "0,00001"}, {12.5, "12,5"},
        {-3, "-3"}, {1e15, "1E15"}, {123456789012345.0, "123456789012345"}, {0.1, "0,1"},
        {1.0 / 3.0, "0,333333333333333"},
    };
    for (const Cas &c : generaux)
        EXPECT_EQ(FormatNombre().general(c.x), QString::fromUtf8(c.attendu)) << c.x;
    // Zeros go only after a comma, also in a mantissa before its exponent; "120" keeps its zero.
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

TEST(Textes, DecoupageCsv)
{
    // A trailing ';' gives an empty last field, and an empty line gives no field at all.
    EXPECT_EQ(decoupeLigneCsv("a;b;"), (QStringList{"a", "b", ""}));
    EXPECT_EQ(decoupeLigneCsv("a;b"), (QStringList{"a", "b"}));
    EXPECT_EQ(decoupeLigneCsv("a;;b"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(decoupeLigneCsv("").isEmpty());
    // Quotes stay in the field they protect.
    EXPECT_EQ(DecoupeLigneCsvGuillemets("a;\"b;c\";d"), (QStringList{"a", "\"b;c\"", "d"}));
    EXPECT_EQ(DecoupeLigneCsvHtml("a&amp;b;c"), (QStringList{"a&b", "c"}));
    // The HTML splitter cuts the decoded line; with an unknown entity it cuts the raw line, so the
    // ';' that ends "&eacute;" separates too.
    EXPECT_EQ(DecoupeLigneCsvHtml("a&eacute;;c"), (QStringList{"a&eacute", "", "c"})); // unknown entity: raw line
}

TEST(Textes, EntitesAccentsNoms)
{
    EXPECT_EQ(DecodeEntitesHtml("&eacute;t&Eacute;"), QStringLiteral("étÉ"));
    EXPECT_EQ(DecodeEntitesHtml("a&nbsp;b"), QStringLiteral("a b"));
    EXPECT_EQ(DecodeEntitesHtml("\"x\"&quot;"), QStringLiteral("x\""));
    EXPECT_EQ(DecodeEntitesHtml("c&oelig;ur &euro;"), QStringLiteral("coeur €"));
    EXPECT_EQ(SupprimeAccents("Élévation Çà"), QStringLiteral("elevation ca"));
    EXPECT_EQ(NettoieNomFichier("a/b:c*d?e\"f<g>h|i\\j"), QStringLiteral("a_b_c_d_e_f_g_h_i_j"));
    EXPECT_EQ(SupprimeExtension("etude.v2.etx"), QStringLiteral("etude.v2"));
    EXPECT_EQ(SupprimeExtension("dossier.x/etude"), QStringLiteral("dossier.x/etude"));
    EXPECT_EQ(IndexDansTableau("abc", {"ABC", "abc"}), 1);
    EXPECT_EQ(IndexDansTableau("abc", {"ABC"}), -1);
    EXPECT_EQ(TexteEnListe(" a ##NewItem## b&amp;c ##newline##• d"), (QStringList{"a", "b&c", "d"}));
}

} // namespace
