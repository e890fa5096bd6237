// The maker's accessory pairings: groups by code range (first group wins),
// the Mafru size groups, the signalled sizes and the exterior-grille lookup.
#include <gtest/gtest.h>

#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"
#include <QStringList>

namespace {

// One case: an article code and the pair expected back; an empty characteristic and value mean the
// code belongs to no group.
struct CasPaire {
    const char *code;
    const char *carac;
    const char *valeur;
};

class InterProximite : public ::testing::TestWithParam<CasPaire> {};
TEST_P(InterProximite, GroupeDuCode)
{
    const CasPaire c = GetParam();
    // Both halves of the pair are checked, and each message carries the code so a failing case can
    // be identified.
    const TPaireCarac p = ArticleInterProximite(QString::fromLatin1(c.code));
    EXPECT_EQ(p.DesigCarac, QString::fromLatin1(c.carac)) << c.code;
    EXPECT_EQ(p.DesigValeur, QString::fromLatin1(c.valeur)) << c.code;
}
// 11039000 and 11039007 share a group but 11039008 does not, so a group covers a span of codes.
// The 2V codes show that the power does not rise with the code: 11039252 carries 22KW, and
// 11039253 and 11039255 carry 6.5KW and 13KW. The padded, zero-prefixed, empty and non-numeric
// codes all give an empty pair, so no trimming or numeric reading happens before the match.
INSTANTIATE_TEST_SUITE_P(
    Groupes, InterProximite,
    ::testing::Values(CasPaire{"11039000", "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 6.5KW"},
                      CasPaire{"11039007", "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 6.5KW"},
                      CasPaire{"11039008", "", ""},   // the gap between two ranges
                      CasPaire{"11039016", "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 15KW"},
                      CasPaire{"11039049", "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 30KW"},
                      CasPaire{"11039253", "INTER.PROXIMITE 2V", "INTER.PROXIMITE 2V MAX 6.5KW"},
                      CasPaire{"11039255", "INTER.PROXIMITE 2V", "INTER.PROXIMITE 2V MAX 13KW"},
                      CasPaire{"11039252", "INTER.PROXIMITE 2V", "INTER.PROXIMITE 2V MAX 22KW"},
                      // Written twice in group 7: the pair of group 7.
                      CasPaire{"11057425", "INTER DE PROXIMITE", "IP 1V MAX 4KW MONTE"},
                      CasPaire{"11057447", "INTER DE PROXIMITE", "IP 2V MAX 4KW MONTE"},
                      // Not the same text: no group.
                      CasPaire{" 11039000", "", ""}, CasPaire{"11039000 ", "", ""}, CasPaire{"011039000", "", ""},
                      CasPaire{"", "", ""}, CasPaire{"abc", "", ""}));

// Neighbouring codes 11039020 and 11039021 land in different all-in-one groups. 11057400 belongs
// to none, which EstVide reports.
TEST(ToutEnUn, GroupesEtTextes)
{
    EXPECT_EQ(ArticleToutEnUn(QStringLiteral("11039020")).DesigValeur, QStringLiteral("TOUT EN UN 1V DES.<8KW + IPDP"));
    EXPECT_EQ(ArticleToutEnUn(QStringLiteral("11039021")).DesigCarac, QStringLiteral("TOUT EN UN DES.1V ZUME.F400"));
    EXPECT_EQ(ArticleToutEnUn(QStringLiteral("11039149")).DesigValeur, QStringLiteral("TOUT EN UN 2V DES.DAH<23KW"));
    EXPECT_EQ(ArticleToutEnUn(QStringLiteral("11039249")).DesigValeur, QStringLiteral("TOUT EN UN 2V DES.BI.<23KW"));
    EXPECT_TRUE(ArticleToutEnUn(QStringLiteral("11057400")).EstVide());
}

TEST(CoffretTibok, PremierGroupeGagne)
{
    // 11057425 stands in groups 2 and 5.
    const TArticleAccessoire a = ArticleCoffretTibok(QStringLiteral("11057425"));
    // The designation and code both come from group 2, not group 5.
    EXPECT_EQ(a.Designation, QStringLiteral("TIBOK-1V/DES-TRI 16.7A"));
    EXPECT_EQ(a.Code, QStringLiteral("11090652"));
    // 11057400 has no all-in-one pairing but still has a box, so the two lookups use separate
    // groups.
    EXPECT_EQ(ArticleCoffretTibok(QStringLiteral("11057400")).Designation,
              QStringLiteral("TIBOK-1V/DES Mono 230 V - 16,7 A"));
    EXPECT_EQ(ArticleCoffretTibok(QStringLiteral("11039249")).Code, QStringLiteral("11090675"));
    // A code outside every box group gives an empty article code.
    EXPECT_TRUE(ArticleCoffretTibok(QStringLiteral("11039056")).Code.isEmpty());
}

// TOptionsMafru is read through a call operator numbered from 1. In these cases positions 1 and 2
// hold designations, while positions 3, 6, 11 and 13 hold article codes.
TEST(OptionsMafru, GroupesDeTaille)
{
    const TOptionsMafru petit = ArticlesOptionsMafru(QStringLiteral("11057402"));
    EXPECT_EQ(petit(1), QStringLiteral("ISOL. DOUBLE PAROI MAFRU 1.6"));
    EXPECT_EQ(petit(2), QStringLiteral("Double peau MAFRU 1.6"));
    EXPECT_EQ(petit(3), QStringLiteral("11057448"));
    EXPECT_EQ(petit(13), QStringLiteral("11057508"));
    // 13.5 is tried before 11.8; the shared codes of 8.2 and 13.5.
    const TOptionsMafru grand = ArticlesOptionsMafru(QStringLiteral("11057439"));
    EXPECT_EQ(grand(2), QStringLiteral("Double peau MAFRU 13.5"));
    EXPECT_EQ(grand(6), QStringLiteral("11057458"));
    EXPECT_EQ(grand(11), QStringLiteral("11057425"));
    // 11057403 and 11057408 are in no group: nothing, not the previous fan's.
    for (const char *code : {"11057403", "11057408", "11057448"}) {
        const TOptionsMafru aucun = ArticlesOptionsMafru(QString::fromLatin1(code));
        // Every entry of textes is checked, not only the positions read above.
        for (const QString &t : aucun.textes)
            EXPECT_TRUE(t.isEmpty()) << code;
    }
}

TEST(DimensionsSignalees, BrodimexaEtSepluk)
{
    // The pair must match exactly and in this order: 520x500 is 500x520 swapped, and 600x421 is
    // one millimetre off. Both give false.
    EXPECT_TRUE(DimensionSignaleeBrodimexa(600, 420));
    EXPECT_TRUE(DimensionSignaleeBrodimexa(750, 720));
    EXPECT_FALSE(DimensionSignaleeBrodimexa(520, 500));   // a signalled size swapped
    EXPECT_FALSE(DimensionSignaleeBrodimexa(600, 421));

    // 475x1350 is signalled, but neither 475x500 nor its swap is.
    EXPECT_TRUE(DimensionSignaleeSepluk(475, 1350));
    EXPECT_FALSE(DimensionSignaleeSepluk(475, 500));
    EXPECT_FALSE(DimensionSignaleeSepluk(500, 475));
}

TEST(CadreParDimensions, SixCodesOuAucun)
{
    // Every signalled size: the shutter and its counter-frame are common, the
    // QWA 007, QWA Alu, QWPP grilles and the QWPP counter-frame its own.
    struct Taille {
        // The size in millimetres and the four codes that change with it. The shutter 11044010 and
        // counter-frame 11045368 are checked as constants.
        int64_t x, y;
        const char *qwa007, *qwaAlu, *qwpp, *contreCadreQwpp;
    };
    const Taille tailles[] = {
        {500, 520, "11045340", "11045505", "11045361", "11045381"},
        {600, 420, "11045341", "11045506", "11045363", "11045383"},
        {550, 520, "11045342", "11045507", "11045360", "11045380"},
        {600, 620, "11045343", "11045508", "11045358", "11045378"},
        {750, 520, "11045344", "11045509", "11045359", "11045379"},
        {650, 620, "11045345", "11045510", "11045357", "11045377"},
        {700, 720, "11045346", "11045511", "11045353", "11045373"},
        {800, 620, "11045347", "11045512", "11045356", "11045376"},
        {750, 720, "11045348", "11045513", "11045352", "11045372"},
    };
    for (const Taille &t : tailles) {
        const TArticlesBrodimexa a = ArticlesBrodimexaSignales(t.x, t.y);
        EXPECT_TRUE(a.Signalee) << t.x << " x " << t.y;
        // Comparing whole lists makes a failure print all six codes of the size at once.
        EXPECT_EQ(QStringList({a.Volet, a.ContreCadre, a.Qwa007, a.QwaAlu, a.Qwpp, a.ContreCadreQwpp}),
                  QStringList({"11044010", "11045368", t.qwa007, t.qwaAlu, t.qwpp, t.contreCadreQwpp}))
            << t.x << " x " << t.y;
    }

    const TArticlesBrodimexa signalee = ArticlesBrodimexaSignales(750, 720);
    EXPECT_TRUE(signalee.Signalee);
    EXPECT_EQ(signalee.Volet, QStringLiteral("11044010"));
    EXPECT_EQ(signalee.Qwa007, QStringLiteral("11045348"));
    EXPECT_EQ(signalee.ContreCadreQwpp, QStringLiteral("11045372"));
    const TArticlesBrodimexa c600 = ArticlesBrodimexaSignales(600, 420);
    EXPECT_EQ(QStringList({c600.Volet, c600.ContreCadre, c600.Qwa007, c600.QwaAlu, c600.Qwpp, c600.ContreCadreQwpp}),
              QStringList({"11044010", "11045368", "11045341", "11045506", "11045363", "11045383"}));
    // 520x500 is the swap of the signalled 500x520. It is not signalled, and all six fields stay
    // empty.
    const TArticlesBrodimexa aucune = ArticlesBrodimexaSignales(520, 500);
    EXPECT_FALSE(aucune.Signalee);
    for (const QString &code : {aucune.Volet, aucune.ContreCadre, aucune.Qwa007, aucune.QwaAlu, aucune.Qwpp,
                                aucune.ContreCadreQwpp})
        EXPECT_TRUE(code.isEmpty());
}

// The same table as the material list reads it, numbered from 1: (1) shutter,
// (2) QWPP counter-frame, (3) QWPP grille, (4) QWA Alu, (5) QWA 007, (6)
// counter-frame.
TEST(CadreParDimensions, LesSixCodesSelonLaListe)
{
    // ArticlesCadreParDimensions gives the same codes as ArticlesBrodimexaSignales for 600x620, in
    // the same order: shutter, counter-frame, QWA 007, QWA Alu, QWPP and QWPP counter-frame. For
    // example, index 3 holds 11045343, the QWA 007 code of that size.
    const TCodesCadreBrodimexa c = ArticlesCadreParDimensions(600, 620);
    EXPECT_TRUE(c.Signalee);
    EXPECT_EQ(QStringList({c(1), c(2), c(3), c(4), c(5), c(6)}),
              QStringList({"11044010", "11045368", "11045343", "11045508", "11045358", "11045378"}));
    const TCodesCadreBrodimexa grande = ArticlesCadreParDimensions(750, 720);
    EXPECT_TRUE(grande.Signalee);
    EXPECT_EQ(grande(3), QStringLiteral("11045348"));
    // Indexes 1 to 6 are all read, so every slot must be empty for a size that is not signalled.
    const TCodesCadreBrodimexa inversee = ArticlesCadreParDimensions(520, 500);
    EXPECT_FALSE(inversee.Signalee);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(inversee(i).isEmpty()) << i;
}

// Each size entry pairs one first dimension, here 400, with a list of second dimensions and a
// parallel list of codes. In the first entry, 500 maps to A1 and 600 maps to A2.
TEST(GrilleExterieure, CodeParDesignationEtTaille)
{
    TLstGrilles grilles(3);
    grilles[0].Designation = QStringLiteral("KH 514 Standard");
    grilles[0].Dimensions.push_back({400, {500, 600}, {0.1, 0.2}, {QStringLiteral("A1"), QStringLiteral("A2")}, {}});
    grilles[1].Designation = QStringLiteral("kh 514 standard");
    grilles[1].Dimensions.push_back({400, {600}, {0.2}, {QStringLiteral("MINUSCULES")}, {}});
    grilles[2].Designation = QStringLiteral("KH 514 Standard");
    grilles[2].Dimensions.push_back({400, {600}, {0.2}, {QStringLiteral("B2")}, {}});

    // The last match in catalogue order wins; the designation is exact.
    EXPECT_EQ(CodeArticleGrilleExterieure(grilles, QStringLiteral("KH 514 Standard"), 400, 600), QStringLiteral("B2"));
    // Only the first catalogue entry lists 500, so its A1 is returned.
    EXPECT_EQ(CodeArticleGrilleExterieure(grilles, QStringLiteral("KH 514 Standard"), 400, 500), QStringLiteral("A1"));
    // The upper-case designation matches neither spelling, so the designation comparison is
    // case-sensitive.
    EXPECT_EQ(CodeArticleGrilleExterieure(grilles, QStringLiteral("KH 514 STANDARD"), 400, 600), QString());
    // Exchanging the dimensions finds nothing, because 500 is never a first dimension.
    EXPECT_EQ(CodeArticleGrilleExterieure(grilles, QStringLiteral("KH 514 Standard"), 500, 600), QString());
    // An empty catalogue gives an empty QString.
    EXPECT_EQ(CodeArticleGrilleExterieure({}, QStringLiteral("KH 514 Standard"), 400, 600), QString());
}

// Exactly the ten codes 11039270 to 11039279 qualify, with both ends checked. The padded form is
// refused, so the code is not trimmed.
TEST(OptionConnexions, DixVentilateurs)
{
    EXPECT_TRUE(OptionConnexionsPossible(QStringLiteral("11039270")));
    EXPECT_TRUE(OptionConnexionsPossible(QStringLiteral("11039275")));
    EXPECT_TRUE(OptionConnexionsPossible(QStringLiteral("11039279")));
    EXPECT_FALSE(OptionConnexionsPossible(QStringLiteral("11039269")));
    EXPECT_FALSE(OptionConnexionsPossible(QStringLiteral("11039280")));
    EXPECT_FALSE(OptionConnexionsPossible(QStringLiteral("11039000")));
    EXPECT_FALSE(OptionConnexionsPossible(QStringLiteral(" 11039275")));
}

} // namespace
