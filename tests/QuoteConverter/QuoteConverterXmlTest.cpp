// The XML quote written from binary quote files built byte by byte, compared
// element by element and in order.
#include "FichierDevisTest.h"

#include "QuoteConverter/Engine/LectureDevis.h"
#include "QuoteConverter/Engine/u_DevToDostramekin.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>

using namespace FichierDevisTest;

namespace {

// Expected FDate text; it must match the QDate(2025, 3, 5) that convertit hands to
// DocumentDevisXml, written as yyyyMMdd, or every header comparison fails.
const QString Date = QStringLiteral("20250305");
const QString Chantier = QStringLiteral("Chantier");

// The bytes are read through a QBuffer, so LitDevis parses the in-memory layout with no file on
// disk. A failed read is recorded by EXPECT_TRUE without stopping the test. The date is fixed so
// the output does not depend on the day of the run.
QByteArray convertit(const QByteArray &octets, const QString &nom = Chantier)
{
    tabdevis table;
    QBuffer tampon;
    tampon.setData(octets);
    EXPECT_TRUE(LitDevis(tampon, table));
    return DocumentDevisXml(table, nom, QDate(2025, 3, 5));
}

// Builds the expected flattened document: the header lines for Chantier and Date, then each
// article's lines in the given order. An empty list gives the header alone.
QStringList attendu(const QList<QStringList> &articles)
{
    QStringList lignes = attenduEntete(Chantier, Date);
    for (const QStringList &a : articles)
        lignes += a;
    return lignes;
}

} // namespace

TEST(QuoteConverterXml, HeadersOnlyGiveAnEmptyArticleList)
{
    const QByteArray xml = convertit(entetes());
    EXPECT_EQ(aplatit(xml), attendu({}));
    // Checks the raw opening bytes that the flattened comparison does not show: the declaration
    // naming ISO-8859-1, then TDevis with FDate as its first child, indented by two spaces.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<TDevis>\n  <FDate>20250305</FDate>\n"))
        << xml.constData();
}

TEST(QuoteConverterXml, QuoteAsTheMainProgramWritesIt)
{
    // An article followed by two options and a second article, between the
    // opening and a closing comment.
    const QByteArray octets = fichier({
        ligneTag("<COMM>", "*** Projet Tromalyxe ***"),
        article("4711", "Volet VX 400", 3),
        option("DIM", "400x400"),
        option("COUL", "RAL 9010"),
        article("4712", "Tourelle T200", 1),
        ligneTag("<COMM>", "Devis g\xE9n\xE9r\xE9 par TROMALYXE."),
    });
    // Each comment line becomes a commentaire with code 20000. Both options attach, in file order,
    // to the article just before them, and the second article gets none.
    EXPECT_EQ(aplatit(convertit(octets)),
              attendu({attenduCommentaire("20000", "*** Projet Tromalyxe ***"),
                       attenduArticle("3", "4711", "Volet VX 400", {{"DIM", "400x400"}, {"COUL", "RAL 9010"}}),
                       attenduArticle("1", "4712", "Tourelle T200"),
                       attenduCommentaire("20000", QStringLiteral("Devis généré par TROMALYXE."))}));
}

TEST(QuoteConverterXml, OptionsTakeNameAndValueFromRens0DevWhenItIsFilled)
{
    // When rens0Dev is filled it replaces the option's own name and value. "Couleur; RAL 9010 "
    // splits at the ';' into a trimmed name and value. Text without a separator gives an empty
    // name and the trimmed text as value. "Tension;" gives an empty value. With rens0Dev empty,
    // the option's own value is kept.
    const QByteArray octets = fichier({
        article("100", "Caisson", 2),
        option("IGNORE", "IGNORE").rens0Dev("Couleur; RAL 9010 "),
        option("IGNORE", "IGNORE").rens0Dev("  Sans s\xE9parateur\t "),
        option("", "").rens0Dev("Tension;"),
        option("", "Valeur seule"),
    });
    EXPECT_EQ(aplatit(convertit(octets)), attendu({attenduArticle("2", "100", "Caisson",
                                                                  {{"Couleur", "RAL 9010"},
                                                                   {"", QStringLiteral("Sans séparateur")},
                                                                   {"Tension", ""},
                                                                   {"", "Valeur seule"}})}));
}

TEST(QuoteConverterXml, CommentsTagsAndCodesDecideWhatIsConverted)
{
    struct Cas {
        Enr ligne;
        QStringList article; // empty: the line is skipped
    };
    // A code of <PARA> gives 10000 and <COMM> gives 20000. A <TOTAL> codimpDev does not stop a
    // numbered article. A tag with no matching case, including a lowercase <comm>, becomes an
    // article with code 0 and quantity 0. A record with only CodDevis "0", or with no tag, is
    // skipped.
    QList<Cas> cas = {
        {ligneTag("<PARA>", "Paragraphe"), attenduCommentaire("10000", "Paragraphe")},
        {ligneTag("<COMM>", "Commentaire"), attenduCommentaire("20000", "Commentaire")},
        {article("12", "Total", 4).codimpDev("<TOTAL>"), attenduArticle("4", "12", "Total")},
        {article("-5", "Avoir", 1), attenduArticle("1", "-5", "Avoir")},
        {article("+8", "Sign\xE9", -1), attenduArticle("-1", "+8", QStringLiteral("Signé"))},
        {article("007", "Z\xE9ros", 2), attenduArticle("2", "007", QStringLiteral("Zéros"))},
        {ligneTag("<AUTRE>", "Autre"), attenduArticle("0", "0", "Autre")},
        {ligneTag("<comm>", "Minuscules"), attenduArticle("0", "0", "Minuscules")},
        {Enr().codDevis("0"), {}},
        {ligneTag("", "Sans tag"), {}},
    };
    for (const char *tag : {"<SOUS>", "<TOTAL>", "<LIGNE>", "<PAGE>", "<DEVIS>", "<CARAC>", "<DELAI>", "<PORT>",
                            "<SPORT>", "<LEVEL>", "<TOTTVA>", "<SD3E>"})
        cas.append({ligneTag(tag, "Jamais"), {}});
    // Only plain decimal codes that fit a signed 32-bit int are kept. 2147483648 is one above the
    // maximum and -2147483649 one below the minimum. Spaces, a lone or doubled sign, a fraction
    // and hex are rejected, while "+8" and "007" are accepted and written as given.
    for (const char *code : {"12A", "", "1.5", " 7", "7 ", "2147483648", "-2147483649", "+", "-", "+-3", "0x1A"})
        cas.append({article(code, "Code", 1), {}});
    for (const Cas &c : cas) {
        const QByteArray octets = fichier({c.ligne});
        // On failure, prints the two length-prefixed fields of the first record after the three
        // 256-byte headers. The byte at 768 is CodDevis's length, with its text from 769. The byte
        // at 787 is CodimpDev's length, with its text from 788.
        EXPECT_EQ(aplatit(convertit(octets)), attendu(c.article.isEmpty() ? QList<QStringList>{} : QList<QStringList>{c.article}))
            << "CodDevis " << octets.mid(3 * 256 + 1, octets[3 * 256]).constData() << ", CodimpDev "
            << octets.mid(3 * 256 + 20, octets[3 * 256 + 19]).constData();
    }
}

TEST(QuoteConverterXml, CaracLineAfterACommentOrATagLineIsNotConverted)
{
    const QByteArray octets = fichier({
        option("DIM", "En premier"),
        ligneTag("<COMM>", "Commentaire"),
        option("DIM", "Apres commentaire"),
        ligneTag("<TOTAL>"),
        option("DIM", "Apres total"),
        article("5", "Article", 1),
    });
    // An option with no article before it, or one that follows a comment or a <TOTAL> line, is
    // dropped, even though an article comes later.
    EXPECT_EQ(aplatit(convertit(octets)),
              attendu({attenduCommentaire("20000", "Commentaire"), attenduArticle("1", "5", "Article")}));
}

TEST(QuoteConverterXml, OnlyTheFirstThousandRecordsAreConverted)
{
    // An option at 1000 still belongs to the article at 999; record 1001 and
    // later are outside the table, even an option right after article 1000.
    for (const int derniereAvecOption : {999, 0}) {
        QList<Enr> lignes;
        QList<QStringList> articles;
        for (int i = 1; i <= 1000; ++i) {
            const QByteArray code = QByteArray::number(i);
            if (i == derniereAvecOption + 1) {
                lignes.append(option("DIM", "Limite"));
                continue;
            }
            lignes.append(article(code, "Article", i));
            articles.append(i == derniereAvecOption
                                ? attenduArticle(code, code, "Article", {{"DIM", "Limite"}})
                                : attenduArticle(code, code, "Article"));
        }
        // Records 1001 and 1002: neither may appear, whichever case ran.
        lignes += {option("DIM", "Au-dela"), article("1002", "Au-dela", 1)};
        EXPECT_EQ(aplatit(convertit(fichier(lignes))), attendu(articles)) << derniereAvecOption;
    }
}

TEST(QuoteConverterXml, TextIsWrittenInIso88591WithReferencesForOtherCharacters)
{
    const QString nom = QStringLiteral("Résidence Éloïse – Tour B 🏠");
    const QByteArray xml = convertit(fichier({
                                         article("1", "Prix en \x80 HT, \x93qualit\xE9\x94", 1),
                                         article("2", "Contr\x01\xF4le\x1F", 1),
                                     }),
                                     nom);
    // As the expected text shows, bytes 0x80, 0x93 and 0x94 of the binary come out as €, “ and ”,
    // and the control bytes 0x01 and 0x1F are dropped.
    EXPECT_EQ(aplatit(xml), attenduEntete(nom, Date) + attenduArticle("1", "1", QStringLiteral("Prix en € HT, “qualité”"))
                                   + attenduArticle("1", "2", QStringLiteral("Contrôle")));
    // Latin-1 letters stay single bytes, while the en dash and the emoji become numeric
    // references. The emoji is one reference to its code point, not two UTF-16 halves.
    EXPECT_TRUE(xml.contains("<FNomChantier>R\xE9sidence \xC9lo\xEFse &#8211; Tour B &#127968;</FNomChantier>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<FDescription>Prix en &#8364; HT, &#8220;qualit\xE9&#8221;</FDescription>")) << xml.constData();
    // A 0xC3 byte would mean a Latin-1 letter had been written as two UTF-8 bytes.
    EXPECT_FALSE(xml.contains("\xC3")) << "UTF-8 in the document";
}
