// Reading binary quote files into the line table: number parsing, version and
// the 2048-byte block, field decoding, short and excess records, failures.
#include "FichierDevisTest.h"

#include "QuoteConverter/Engine/LectureDevis.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "common/TestSupport.h"

using namespace FichierDevisTest;

namespace {

bool lit(const QByteArray &octets, tabdevis &table)
{
    QBuffer tampon;
    tampon.setData(octets);
    return LitDevis(tampon, table);
}

// A device that opens but whose reads fail, or that refuses to open.
class DeviceDefaillant : public QIODevice
{
public:
    explicit DeviceDefaillant(bool ouvrable) : m_ouvrable(ouvrable) {}
    bool open(OpenMode mode) override { return m_ouvrable && QIODevice::open(mode); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool m_ouvrable;
};

} // namespace

TEST(QuoteConverterLecture, StringToFloatTakesCommaOrPointAndGivesZeroForAnythingElse)
{
    const struct {
        const char *texte;
        long double attendu;
    } cas[] = {
        {"4.15", 4.15L}, {"4,15", 4.15L},  {" 5 ", 5.0L},   {"5", 5.0L},     {"-2,5", -2.5L},  {"+3", 3.0L},
        {"1e3", 1000.0L}, {".5", 0.5L},    {"", 0.0L},      {"abc", 0.0L},   {"1.234,5", 0.0L}, {"1 000", 0.0L},
        {"inf", 0.0L},   {"nan", 0.0L},    {"5;x", 0.0L},   {"1e99999", 0.0L},
    };
    for (const auto &c : cas)
        EXPECT_EQ(StringToFloat(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
}

TEST(QuoteConverterLecture, VersionFiveOrMoreSkipsTheBlockAfterTheHeaders)
{
    // The block is made of records that would read as articles "999".
    QByteArray bloc;
    for (int i = 0; i < 8; ++i)
        bloc += article("999", "Bloc", 1).octets();
    ASSERT_EQ(bloc.size(), 2048);
    const struct {
        const char *version;
        bool saute;
    } cas[] = {
        {"5.0;05/03/2025", true},   {"5,5;05/03/2025", true}, {"12;", true},
        {"4.15;05/03/2025", false}, {"5.0", false},           {"v5;05/03/2025", false}, {"", false},
    };
    for (const auto &c : cas) {
        tabdevis table;
        ASSERT_TRUE(lit(entetes(c.version) + bloc + article("111", "Ligne", 1).octets(), table)) << c.version;
        EXPECT_EQ(table.ligne(1).CodDevis, c.saute ? QByteArray("111") : QByteArray("999")) << c.version;
        EXPECT_EQ(table.ligne(c.saute ? 2 : 10), EnrInitDevSap()) << c.version;
    }
}

TEST(QuoteConverterLecture, FieldsAreDecodedFromTheirOffsetsAndSkippedFieldsIgnored)
{
    tabdevis table;
    ASSERT_TRUE(lit(fichier({article("4711", "Volet \x80 d\xE9sign\xE9", 0x01020304),
                             option("DIM", "400x400").rens0Dev("Couleur; RAL").qteDev(-2)}),
                    table));
    EXPECT_EQ(table.ligne(1), (TenrdevisSAP{"4711", "", 0x01020304, "Volet \x80 d\xE9sign\xE9", "", ""}));
    EXPECT_EQ(table.ligne(2), (TenrdevisSAP{"0", "<CARAC>", -2, "400x400", "DIM", "Couleur; RAL"}));
    EXPECT_EQ(table.ligne(3), EnrInitDevSap());
}

TEST(QuoteConverterLecture, LengthBytesAreClampedToTheFieldCapacity)
{
    Enr enr = article("1", "", 1);
    enr.chaine(0, QByteArray(18, '7')).octet(0, 0xFF);
    enr.chaine(58, QByteArray(40, 'A')).octet(58, 0xFF); // the noise of the skipped fields follows
    enr.chaine(196, QByteArray(59, 'R')).octet(196, 0xFF); // the record ends right after
    tabdevis table;
    ASSERT_TRUE(lit(fichier({enr}), table));
    EXPECT_EQ(table.ligne(1).CodDevis, QByteArray(18, '7'));
    EXPECT_EQ(table.ligne(1).CommDev, QByteArray(40, 'A'));
    EXPECT_EQ(table.ligne(1).Rens0Dev, QByteArray(59, 'R'));
}

TEST(QuoteConverterLecture, ShortLastRecordKeepsTheMissingBytesOfTheRecordBefore)
{
    // 30 bytes: the code and CodimpDev's length byte and first characters.
    const QByteArray octets = fichier({article("10", "Premier", 5)}) + article("77", "", 0).octets().left(30);
    tabdevis table;
    ASSERT_TRUE(lit(octets, table));
    EXPECT_EQ(table.ligne(2), (TenrdevisSAP{"77", "", 5, "Premier", "", ""}));
    EXPECT_EQ(table.ligne(3), EnrInitDevSap());
}

TEST(QuoteConverterLecture, RecordsBeyondTheThousandthAreIgnored)
{
    QList<Enr> lignes;
    for (int i = 1; i <= 1003; ++i)
        lignes.append(article(QByteArray::number(i), "Article", i));
    tabdevis table;
    ASSERT_TRUE(lit(fichier(lignes), table));
    EXPECT_EQ(table.ligne(1).CodDevis, "1");
    EXPECT_EQ(table.ligne(1000).CodDevis, "1000");
    EXPECT_THROW(table.ligne(1001), std::out_of_range);
}

TEST(QuoteConverterLecture, ShortFilesAndFailuresResetTheTable)
{
    tabdevis table;
    // Headers only, a single partial header, nothing at all: no line, success.
    for (const QByteArray &octets : {entetes(), entetes().left(100), QByteArray()}) {
        table.ligne(5) = TenrdevisSAP{"12", "", 1, "Reste", "", ""};
        ASSERT_TRUE(lit(octets, table)) << octets.size();
        EXPECT_EQ(table.ligne(5), EnrInitDevSap()) << octets.size();
    }
    // A device that fails to open or to read: failure, not an empty quote.
    for (bool ouvrable : {false, true}) {
        table.ligne(1) = TenrdevisSAP{"12", "", 1, "Reste", "", ""};
        DeviceDefaillant device(ouvrable);
        EXPECT_FALSE(LitDevis(device, table)) << ouvrable;
        EXPECT_EQ(table.ligne(1), EnrInitDevSap()) << ouvrable;
    }
    // A missing file and a folder are not binary quote files.
    QTemporaryDir dossier;
    EXPECT_FALSE(OuvertureOldGrumalet(dossier.filePath("absent.DEV"), table));
    EXPECT_FALSE(OuvertureOldGrumalet(dossier.path(), table));
    // A real file.
    const QString chemin = TestSupport::writeFile(dossier.filePath("Q1.DEV"), fichier({article("42", "Ventilo", 2)}));
    ASSERT_TRUE(OuvertureOldGrumalet(chemin, table));
    EXPECT_EQ(table.ligne(1).CodDevis, "42");
}
