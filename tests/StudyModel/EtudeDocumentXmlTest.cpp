// The XML document of the study file: its operations, its writer and the
// well-formedness checks of its parser.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/DocumentXml.h"

#include <QBuffer>

namespace {

// Builds a tree, checks its lookups and counts, and compares the saved bytes with an exact text.
// It then reloads those bytes and checks that a second save changes nothing.
TEST(EtudeDocumentXml, OperationsEtEcriture)
{
    TDocumentXml doc;
    const TElementXml racine = doc.CreeRacine("R");
    // The text holds the three characters the writer escapes (<, & and >). It also holds a double
    // quote, which stays literal inside element text, and a non-ASCII letter, which comes out as
    // its two UTF-8 bytes.
    racine.AjouteEnfant("A").SetTexte(QStringLiteral("x < y & z > 0 \"é\""));
    racine.AjouteEnfant("Vide");
    const TElementXml b = racine.AjouteEnfant("B");
    // The literal is split after \x01 so that "fin" is not read as more hex digits of that escape.
    // In the expected output the carriage return becomes &#13;, which an XML reader's line-end
    // normalisation leaves alone. The tab stays as it is, and the \x01 is dropped.
    b.AjouteEnfant("A").SetTexte(QStringLiteral("ligne 1\r\nligne 2\t\x01" "fin"));
    racine.AjouteEnfant("A").SetTexte(QStringLiteral("second"));
    EXPECT_EQ(racine.Enfant("A").Texte(), "x < y & z > 0 \"é\"");   // the first of that name
    EXPECT_TRUE(racine.Enfant("Absent").EstNul());
    // A lookup on a null element gives another null element instead of failing. A chain of lookups
    // can therefore run past a missing level and be tested once, at its end.
    EXPECT_TRUE(racine.Enfant("Absent").Enfant("A").EstNul());
    // Four children: A, Vide, B and the second A; repeated names are counted.
    EXPECT_EQ(racine.NombreEnfants(), 4);
    // EnfantOuCree returns the existing B without adding one. For the absent C it appends a new
    // empty child, which takes the count from 4 to 5.
    EXPECT_EQ(racine.EnfantOuCree("B").NombreEnfants(), 1);
    EXPECT_EQ(racine.EnfantOuCree("C").NombreEnfants(), 0);
    EXPECT_EQ(racine.NombreEnfants(), 5);

    // The saved text starts with the declaration and ends every line with \r\n. It indents two
    // spaces per level and writes an element with no child and no text in the self-closing form.
    const QByteArray texte = doc.Sauve();
    EXPECT_EQ(texte, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<R>\r\n"
                                "  <A>x &lt; y &amp; z &gt; 0 \"\xC3\xA9\"</A>\r\n"
                                "  <Vide/>\r\n"
                                "  <B>\r\n"
                                "    <A>ligne 1&#13;\nligne 2\tfin</A>\r\n"
                                "  </B>\r\n"
                                "  <A>second</A>\r\n"
                                "  <C/>\r\n"
                                "</R>\r\n"));

    TDocumentXml relu;
    QString erreur;
    // Loading the bytes just written must succeed; the parser's message is printed only if it
    // fails.
    ASSERT_TRUE(relu.Charge(texte, &erreur)) << erreur.toStdString();
    // Saving the reloaded tree gives the same bytes, so loading then saving a file this writer
    // produced changes nothing.
    EXPECT_EQ(relu.Sauve(), texte);
    // The &#13; reference reads back as a carriage return, which restores "\r\n"; the dropped \x01
    // stays lost.
    EXPECT_EQ(relu.Racine().Enfant("B").Enfant("A").Texte(), "ligne 1\r\nligne 2\tfin");
    std::vector<QString> noms;
    // Enfants lists the children in file order, repeated names included.
    for (const TElementXml &e : relu.Racine().Enfants())
        noms.push_back(e.Nom());
    EXPECT_EQ(noms, (std::vector<QString>{"A", "Vide", "B", "A", "C"}));
}

// Written to a device piece by piece, the text is the same bytes; a device
// that refuses them is reported.
TEST(EtudeDocumentXml, EcritureVersUnAppareil)
{
    TDocumentXml doc;
    const TElementXml racine = doc.CreeRacine("R");
    // A 700 KiB text ends in two characters that must be escaped, so escaping at the very end of a
    // long text is checked on the device path too.
    racine.AjouteEnfant("Long").SetTexteUtf8(QByteArray(700 * 1024, 'a') + "&<");
    // 40000 small nested elements make the text long and built of many short pieces.
    for (int i = 0; i < 40000; ++i)
        racine.AjouteEnfant("E").AjouteEnfant("F").SetTexteUtf8(QByteArray::number(i));
    const QByteArray attendu = doc.Sauve();
    QBuffer tampon;
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
    // Sauve to a device returns true on success and must write exactly the bytes of the in-memory
    // Sauve.
    EXPECT_TRUE(doc.Sauve(tampon));
    EXPECT_EQ(tampon.data(), attendu);

    // A device that refuses everything, as a full disk does.
    struct TAppareilPlein : QIODevice {
        qint64 readData(char *, qint64) override { return -1; }
        // Returning -1 from writeData is how a QIODevice reports a write error.
        qint64 writeData(const char *, qint64) override { return -1; }
    } plein;
    // Unbuffered bypasses any QIODevice buffer, so the refusal reaches Sauve from the first write.
    ASSERT_TRUE(plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_FALSE(doc.Sauve(plein));
}

TEST(EtudeDocumentXml, FormesAcceptees)
{
    // Forms accepted here: a byte-order mark, a single-quoted lowercase declaration, and comments
    // and processing instructions before and after the root. It also has attributes in both quote
    // styles, decimal and hex character references, predefined entities, CDATA, a tag closed after
    // a line break, and \r\n between elements.
    const QByteArray texte =
        "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>\n<!-- commentaire -->\n<?pi données?>\n"
        "<R attribut=\"1\" autre='a&amp;b'>\n\t<A>  1&#x41;&#66;&lt;&apos;&quot;&gt;  </A>\n"
        "<B><![CDATA[<brut> & ]]>suite</B><C>un<!-- x -->deux<?pi?></C>\r\n<D\n/></R>\n<!-- fin -->\n";
    TDocumentXml doc;
    QString erreur;
    ASSERT_TRUE(doc.Charge(texte, &erreur)) << erreur.toStdString();
    const TElementXml r = doc.Racine();
    EXPECT_EQ(r.Nom(), "R");
    // Spaces around the text inside an element are kept, and every reference is replaced by its
    // character.
    EXPECT_EQ(r.Enfant("A").Texte(), "  1AB<'\">  ");
    // CDATA content is taken as it stands, markup characters included, and joined to the text that
    // follows it.
    EXPECT_EQ(r.Enfant("B").Texte(), "<brut> & suite");
    // A comment or processing instruction inside text is removed, and the pieces on both sides of
    // it are joined.
    EXPECT_EQ(r.Enfant("C").Texte(), "undeux");
    EXPECT_FALSE(r.Enfant("D").EstNul());
    EXPECT_TRUE(r.Texte().isEmpty());   // whitespace between elements is dropped

    // Pieces of nested elements' texts, each joined to its own element in order.
    TDocumentXml imbrique;
    // Each element's text is cut into pieces by child elements, comments, processing instructions
    // or CDATA. The pieces are joined for that element only.
    ASSERT_TRUE(imbrique.Charge("<R>a<S>b<!--x-->c<U>u1<?pi?>u2</U>d</S>e<T>f<![CDATA[&g]]></T>h&amp;</R>", &erreur))
        << erreur.toStdString();
    const TElementXml ri = imbrique.Racine();
    // The root's pieces a, e and h& lie between its children; none of the children's text goes
    // into it.
    EXPECT_EQ(ri.Texte(), "aeh&");
    EXPECT_EQ(ri.Enfant("S").Texte(), "bcd");
    EXPECT_EQ(ri.Enfant("S").Enfant("U").Texte(), "u1u2");
    EXPECT_EQ(ri.Enfant("T").Texte(), "f&g");
    // U is a child of S, so the root has only S and T.
    EXPECT_EQ(ri.NombreEnfants(), 2);
}

// Lookups made in a reader's order give the first child of each name,
// whatever the order of the file and its repeated names.
TEST(EtudeDocumentXml, RecherchesSuccessives)
{
    TDocumentXml doc;
    QString erreur;
    // The three E elements hold A, B and C in different orders. The second also has an extra X,
    // and the third has A twice and no C.
    ASSERT_TRUE(doc.Charge("<R><E><A>1</A><B>2</B><C>3</C></E><E><C>4</C><B>5</B><A>6</A><X/></E>"
                           "<E><A>7</A><B>8</B><A>9</A></E></R>", &erreur));
    const std::vector<TElementXml> e = doc.Racine().Enfants();
    ASSERT_EQ(e.size(), 3u);
    const char *const ordre[] = {"A", "B", "C", "Z", "A"};
    // One row per E and one column per name in ordre; a missing child reads as empty text. The
    // last column repeats A after the other lookups and must still give the first A: 7, not 9, in
    // the third E.
    const char *const attendus[3][5] = {{"1", "2", "3", "", "1"}, {"6", "5", "4", "", "6"}, {"7", "8", "", "", "7"}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each E gets its own TEnfantsXml, built from that element alone.
        TEnfantsXml enfants(e[i]);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(enfants.Enfant(ordre[k]).Texte(), attendus[i][k]) << i << " " << ordre[k];
    }
    std::vector<QString> noms;
    for (const TElementXml &x : e[1].Enfants())
        noms.push_back(x.Nom());
    // The lookups leave the element's own children in the order they were written.
    EXPECT_EQ(noms, (std::vector<QString>{"C", "B", "A", "X"}));
}

TEST(EtudeDocumentXml, DocumentsRefuses)
{
    struct Cas { const char *texte; const char *raison; };
    // Each case pairs a refused input with a fragment its error message must contain, so the
    // wording around that fragment may change.
    const Cas cas[] = {
        {"", "racine absent"},
        {"\xEF\xBB\xBF", "racine absent"},
        {"   ", "racine absent"},
        {"<R>", "fin du fichier"},
        {"<R><A></R>", "balise fermante"},
        {"<R></R><S/>", "après la fin"},
        {"texte<R/>", "racine absent"},
        {"<!DOCTYPE R [<!ENTITY x \"y\">]><R>&x;</R>", "type de document"},
        {"<R>&x;</R>", "inconnue"},
        {"<R>A & B</R>", "référence"},
        {"<R>&#0;</R>", "interdit"},
        {"<R>&#x110000;</R>", "hors d'Unicode"},
        {"<R>\x01</R>", "contrôle"},
        {"<R a=1/>", "guillemets"},
        {"<R a=\"<\"/>", "attribut"},
        // Attributes are looked at whenever an "=" follows the declaration.
        {"<?xml version=\"1.0\"?><R a=\"<\"/>", "attribut"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R><A>?></A><B c='x<y'/></R>", "attribut"},
        {"<1R/>", "nom d'élément"},
        {"<R><!-- sans fin</R>", "commentaire"},
        {"<R><![CDATA[x</R>", "CDATA"},
        {"<R/ >", "« > »"},
        {"<R/>texte", "après la fin"},
        {"<R/>x", "après la fin"},
        {"<R/><!DOCTYPE R>", "type de document"},
        {"<R><!FOO></R>", "déclaration"},
        {"<R><A", "fin du fichier"},
        {"<R></A>", "balise fermante « A »"},
    };
    for (const Cas &c : cas) {
        TDocumentXml doc;
        QString erreur;
        EXPECT_FALSE(doc.Charge(QByteArray(c.texte), &erreur)) << c.texte;
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.raison))) << c.texte << " -> " << erreur.toStdString();
        // A failed load leaves no root rather than a partly built tree.
        EXPECT_TRUE(doc.Racine().EstNul());
    }
    // The parser stops at a null character: it is refused rather than taken
    // for the end of the text.
    {
        TDocumentXml doc;
        QString erreur;
        // The length 10 is given so that the QByteArray keeps the null byte and the text after it.
        // "<R>a" takes columns 1 to 4, so the null is at column 5.
        EXPECT_FALSE(doc.Charge(QByteArray("<R>a\0b</R>", 10), &erreur));
        EXPECT_TRUE(erreur.startsWith("ligne 1, colonne 5 : caractère nul")) << erreur.toStdString();
    }
    // The place of a fault: lines counted from 1, columns in characters (an
    // accent is one), after a byte-order mark.
    for (const auto &[texte, position] : {std::pair{"<R>\n\xC3\xA9\xC3\xA9 &x;</R>", "ligne 2, colonne 4 :"},
                                          std::pair{"\xEF\xBB\xBF<R>&x;</R>", "ligne 1, colonne 4 :"},
                                          std::pair{"<R\n>\r\n<A b\n=\n'1'></A>\n</S>", "ligne 6, colonne 3 :"}}) {
        TDocumentXml doc;
        QString erreur;
        EXPECT_FALSE(doc.Charge(QByteArray(texte), &erreur));
        EXPECT_TRUE(erreur.startsWith(QString::fromUtf8(position))) << erreur.toStdString();
    }
    // Too deep a nesting is refused, not followed.
    QByteArray profond;
    // 300 opening tags are never closed. The depth limit must stop the parser before it reaches
    // the end of the text, and the message must still give a position.
    for (int i = 0; i < 300; ++i)
        profond += "<a>";
    TDocumentXml doc;
    QString erreur;
    EXPECT_FALSE(doc.Charge(profond, &erreur));
    EXPECT_TRUE(erreur.contains("profondément"));
    EXPECT_TRUE(erreur.startsWith("ligne 1, colonne "));
}

} // namespace
