// Dwelling configurations of the two rule sets: loading, list selection,
// look-ups, choice lists, flows and hot-water indicators.
#include <gtest/gtest.h>

#include "VentilationModels/Engine/RT2005.h"
#include "VentilationModels/VentilationFixtures.h"
#include "common/TestSupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

using namespace VentilationFixtures;

// Row layout: type, bathrooms, WCs, shared rooms and shower rooms, then eight numbers, then the
// terminal names. Rows with too few fields are skipped.
const QByteArray kEntete = "Type;SDB;WC;Commun;SDE;Smea;Qvarep;Qvrep;STD;Zv;ZvPlus;Qvasou;crdbnr;Bouches\r\n";
// Mapped in order to Smea 60, Qvarep 110, Qvrep 0, STD 100, Zv 93, ZvPlus 88, Qvasou 0 and crdbnr
// 1, as the loading test reads them back.
const QStringList kNombres{"60", "110", "0", "100", "93", "88", "0", "1"};

class VentilationRT2005 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dossier = dir.path() + "/";
        // AT2018 collective B: a T3 with a presence terminal first, then one without.
        QByteArray b = kEntete;
        // Same type and counts as the next row, but this one names the presence terminal "BW1".
        // Lookups test which of the two is chosen.
        b += ligneHygro("3", 0, 0, 1, 0, kNombres, {"C1", "", "", "", "", "", "", "", "", "", "BW1"});
        b += ligneHygro("3", 0, 0, 1, 0, {"61", "66", "55", "52", "50", "47", "0", "1"},
                        {"C1", "", "", "", "", "", "", "", "", "", "B1"});
        b += ligneHygro("3", 1, 1, 0, 0, {"62", "110", "0", "100", "93", "88", "0", "1"}, {"C1", "B1", "", "", "", "", "", "W1"});
        // In this T4 row, index 8 ends up as BoucheWC2 and index 14 as BoucheSDE1.
        b += ligneHygro("4", 1, 2, 0, 1, kNombres, {"C1", "B1", "", "", "", "", "", "W1", "W1", "", "", "", "", "", "B1"});
        // Together with the blank line, this leaves 4 loaded rows out of 6 lines.
        b += "4;1;1\r\n";   // short row: skipped
        b += "\r\n";
        TestSupport::writeFile(dossier + "AT2018_HygroBCollectif.csv", b);
        TestSupport::writeFile(dossier + "AT2018_HygroBMi.csv", b);
        // A single T5 row marks which file the RT2005 set loads.
        TestSupport::writeFile(dossier + "RT2005_HygroB.csv", kEntete + ligneHygro("5", 2, 2, 0, 0, kNombres, {"C1"}));
        // Self-regulating: the collective list details shared rooms, the
        // single-house list does not.
        TestSupport::writeFile(dossier + "RT2005_AutoCollectif.csv",
                               "entete\r\n" + ligneAuto("3", 1, 1, 0, 0, 75, 150, "90")
                                   + ligneAuto("3", 0, 0, 1, 0, 75, 135, "90") + ligneAuto("3", 1, 1, 0, 1, 75, 165, "90"));
        // Two T4 rows differ only in their bathroom count (1 and 3), which the single-house lookup
        // uses. "T10" checks the order of the type list.
        TestSupport::writeFile(dossier + "RT2005_AutoSfMI.csv",
                               "entete\r\n" + ligneAuto("4", 1, 1, 0, 0, 90, 180, "105")
                                   + ligneAuto("4", 3, 1, 0, 0, 90, 210, "105") + ligneAuto("10", 2, 1, 0, 0, 1, 2, "3"));
        // Set 1 loads the AT2018 files written above.
        rt.LoadAllConfigs(dossier, 1);
    }
    QTemporaryDir dir;
    QString dossier;
    TRT2005 rt;
};

TEST_F(VentilationRT2005, Chargement)
{
    ASSERT_EQ(rt.HygroBCol.size(), 4u);
    ASSERT_EQ(rt.HygroBMi.size(), 4u);
    // HygroBWuxenMi reads the same file as HygroBMi into separate objects, so changing one list
    // never touches the other.
    EXPECT_EQ(rt.HygroBWuxenMi.size(), 4u);   // the same file, own copies
    EXPECT_NE(rt.HygroBMi[0].get(), rt.HygroBWuxenMi[0].get());
    // FMarche comes from the list being loaded, 3 for collective and 2 for single house, not from
    // the file.
    EXPECT_EQ(rt.HygroBCol[0]->FMarche, 3);
    EXPECT_EQ(rt.HygroBMi[0]->FMarche, 2);
    const TRT2005ConfigHygro &r = *rt.HygroBCol[3];
    // The type column "4" comes back prefixed as "T4".
    EXPECT_EQ(r.TypeDeLogement, "T4");
    EXPECT_EQ(r.WC, 2);
    EXPECT_EQ(r.SDE, 1);
    EXPECT_DOUBLE_EQ(r.Smea, 60);
    EXPECT_DOUBLE_EQ(r.QvarepspecPourCdep1, 110);
    EXPECT_DOUBLE_EQ(r.QvrepZvPlus, 88);
    EXPECT_DOUBLE_EQ(r.crdbnr, 1);
    EXPECT_EQ(r.BoucheWC2, "W1");
    EXPECT_EQ(r.BoucheSDE1, "B1");
    EXPECT_TRUE(r.BoucheSDE3.isEmpty());
    EXPECT_EQ(rt.AutoCol.size(), 3u);
    EXPECT_EQ(rt.AutoCol[2]->Qmax, 165);
    EXPECT_DOUBLE_EQ(rt.AutoCol[2]->Smea, 90);
    // Files of the other set or not shipped here: empty lists.
    EXPECT_TRUE(rt.HygroACol.empty());
    EXPECT_TRUE(rt.AutoWuxenMi.empty());

    // The RT2005 set takes the RT2005 files; an unknown set loads nothing.
    rt.LoadAllConfigs(dossier, 0);
    // Reloading replaces the lists: set 0 keeps only the T5 row.
    EXPECT_EQ(rt.HygroBCol.size(), 1u);
    EXPECT_EQ(rt.HygroBMi.size(), 1u);
    EXPECT_EQ(rt.HygroBCol[0]->TypeDeLogement, "T5");
    rt.LoadAllConfigs(dossier, 2);
    EXPECT_TRUE(rt.HygroBCol.empty());
    EXPECT_TRUE(rt.AutoCol.empty());

    // A header only (or a data line in first place): nothing; no waiting on
    // missing files.
    TestSupport::writeFile(dossier + "seul.csv", ligneAuto("3", 1, 1, 0, 0, 75, 150, "90"));
    TListeConfigsAuto liste;
    // The first line is always taken as the header, so a lone data row yields an empty list while
    // loading still reports success.
    EXPECT_TRUE(rt.LoadAutoFromCsv(dossier + "seul.csv", liste, 3));
    EXPECT_TRUE(liste.empty());
    QElapsedTimer chrono;
    chrono.start();
    rt.LoadAllConfigs(dossier + "absent/", 1);
    // A missing folder fails fast instead of stalling.
    EXPECT_LT(chrono.elapsed(), 200);
}

TEST_F(VentilationRT2005, ChoixDesListes)
{
    struct Cas { int marche, typologie, systeme, ecs; const TListeConfigsHygro *hygro; const TListeConfigsAuto *autoR; };
    // Each case is market, typology, system and hot water, with the expected lists. In collective,
    // systems 1 and 4 give only an auto list, and 2, 3 and 5 give only a humidity list. In single
    // house, hot water 1 picks the Wuxen lists and 2 the plain ones; typology 2 with system 5 and
    // hot water 7 gives the Df lists. Hot water 3, typology 3 and market 1 give nothing.
    const Cas cas[] = {
        {3, 1, 2, 2, &rt.HygroACol, nullptr},     {3, 2, 3, 1, &rt.HygroBCol, nullptr},
        {3, 1, 5, 2, &rt.HygroGazCol, nullptr},   {3, 1, 1, 2, nullptr, &rt.AutoCol},
        {3, 1, 4, 2, nullptr, &rt.AutoGazCol},    {2, 1, 2, 1, &rt.HygroAWuxenMi, &rt.AutoWuxenMi},
        {2, 1, 2, 2, &rt.HygroAMi, &rt.AutoSfMi}, {2, 1, 3, 1, &rt.HygroBWuxenMi, &rt.AutoWuxenMi},
        {2, 1, 3, 2, &rt.HygroBMi, &rt.AutoSfMi}, {2, 2, 5, 7, &rt.HygroDfMi, &rt.AutoDfMi},
        {2, 1, 5, 2, nullptr, &rt.AutoSfMi},      {2, 1, 2, 3, nullptr, nullptr},
        {2, 3, 2, 2, nullptr, nullptr},           {1, 1, 2, 2, nullptr, nullptr},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(rt.GetConfigsHygroFromSysteme(c.marche, c.typologie, c.systeme, c.ecs, -1), c.hygro)
            << c.marche << c.typologie << c.systeme << c.ecs;
        EXPECT_EQ(rt.GetConfigsAutoFromSysteme(c.marche, c.typologie, c.systeme, c.ecs, -1), c.autoR)
            << c.marche << c.typologie << c.systeme << c.ecs;
    }
    for (int s : {2, 3, 5})
        EXPECT_TRUE(TRT2005::IsSystemeHygro(s));
    for (int s : {-1, 1, 4, 6})
        EXPECT_FALSE(TRT2005::IsSystemeHygro(s));
}

TEST_F(VentilationRT2005, RechercheDuLogement)
{
    bool probleme = true;
    // Without presence detection the "BW" row is passed over for the next one.
    const TRT2005ConfigHygro *c = rt.GetConfigLogementHygro(3, 1, 3, 2, -1, "T3", 0, 0, 1, 0, true, probleme);
    EXPECT_EQ(c, rt.HygroBCol[1].get());
    // Falling back to the second row leaves probleme true.
    EXPECT_TRUE(probleme);
    c = rt.GetConfigLogementHygro(3, 1, 3, 2, -1, "T3", 0, 0, 1, 0, false, probleme);
    EXPECT_EQ(c, rt.HygroBCol[0].get());
    // A direct match of the first row sets probleme to false.
    EXPECT_FALSE(probleme);
    c = rt.GetConfigLogementHygro(3, 1, 3, 2, -1, "T3", 1, 1, 0, 0, true, probleme);   // no shared room
    EXPECT_EQ(c, rt.HygroBCol[2].get());
    EXPECT_FALSE(probleme);
    // The type name is compared case-sensitively, so "t3" finds nothing.
    EXPECT_EQ(rt.GetConfigLogementHygro(3, 1, 3, 2, -1, "t3", 1, 1, 0, 0, false, probleme), nullptr);
    EXPECT_EQ(rt.GetConfigLogementHygro(3, 1, 3, 2, -1, "T3", 1, 2, 0, 0, false, probleme), nullptr);
    // Market 1 has no list, so any dwelling is unmatched.
    EXPECT_EQ(rt.GetConfigLogementHygro(1, 1, 3, 2, -1, "T3", 1, 1, 0, 0, false, probleme), nullptr);

    // Detailed list: the four counts.
    EXPECT_EQ(rt.GetConfigLogementAuto(3, 1, 1, 2, -1, "T3", 0, 0, 1, 0, false), rt.AutoCol[1].get());
    EXPECT_EQ(rt.GetConfigLogementAuto(3, 1, 1, 2, -1, "T3", 1, 1, 0, 1, false), rt.AutoCol[2].get());
    // One bathroom plus one shared room does not match the row that has a shower room instead.
    EXPECT_EQ(rt.GetConfigLogementAuto(3, 1, 1, 2, -1, "T3", 1, 1, 1, 0, false), nullptr);
    // Not detailed: bathroom + shared room + shower room count as 3 bathrooms.
    EXPECT_EQ(rt.GetConfigLogementAuto(2, 1, 1, 2, -1, "T4", 1, 1, 1, 1, false), rt.AutoSfMi[1].get());
    EXPECT_EQ(rt.GetConfigLogementAuto(2, 1, 1, 2, -1, "T4", 1, 1, 0, 0, false), rt.AutoSfMi[0].get());
    // The bathroom total fits, but no row has two WCs.
    EXPECT_EQ(rt.GetConfigLogementAuto(2, 1, 1, 2, -1, "T4", 1, 2, 0, 0, false), nullptr);

    // A dwelling is valid whenever the matching lookup finds a row, including the presence case.
    EXPECT_TRUE(rt.IsLogementValide(3, 1, 3, 2, -1, "T3", 0, 0, 1, 0, true));
    EXPECT_TRUE(rt.IsLogementValide(3, 1, 1, 2, -1, "T3", 1, 1, 0, 0, false));
    EXPECT_FALSE(rt.IsLogementValide(3, 1, 3, 2, -1, "T7", 1, 1, 0, 0, false));
    EXPECT_FALSE(rt.IsLogementValide(5, 1, 1, 2, -1, "T3", 1, 1, 0, 0, false));
}

TEST_F(VentilationRT2005, ListesDeChoix)
{
    // Self-regulating: 0 to 10 unsorted, types of the list in file order.
    const QStringList zeroADix{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // The numbers are listed in numeric order, not text order, which would place "10" after "1".
    EXPECT_EQ(rt.GetListeNombreBain(2, 1, 1, 2, -1, 1), zeroADix);
    EXPECT_EQ(rt.GetListeNombreSde(3, 1, 4, 2, -1, 1), zeroADix);
    // Types are deduplicated: the two T4 rows give one "T4", followed by "T10" in file order.
    EXPECT_EQ(rt.GetListeTypeLogement(2, 1, 1, 2, -1, 1), (QStringList{"T4", "T10"}));
    EXPECT_EQ(rt.GetListeTypeLogement(3, 1, 1, 2, -1, 1), QStringList{"T3"});
    EXPECT_EQ(rt.GetListeTypeLogement(9, 1, 1, 2, -1, 1), QStringList{});   // no list

    // French humidity-controlled single house: fixed lists.
    EXPECT_EQ(rt.GetListeTypeLogement(2, 1, 3, 2, -1, 1), (QStringList{"T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
    // Hot water 1 selects HygroAWuxenMi, which is empty here, yet the fixed list is still
    // returned.
    EXPECT_EQ(rt.GetListeNombreWC(2, 1, 2, 1, -1, 1), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(rt.GetListeNombreSde(2, 1, 3, 2, -1, 1), (QStringList{"0", "1", "2", "3", "4", "5"}));

    // Other humidity-controlled choices: the values of the rows, sorted.
    EXPECT_EQ(rt.GetListeTypeLogement(3, 1, 3, 2, -1, 1), (QStringList{"T3", "T4"}));
    // The bathroom counts of the four rows are 0, 0, 1 and 1, giving "0" and "1". WCs 0, 0, 1 and
    // 2 give the next list.
    EXPECT_EQ(rt.GetListeNombreBain(3, 1, 3, 2, -1, 1), (QStringList{"0", "1"}));
    EXPECT_EQ(rt.GetListeNombreWC(3, 1, 3, 2, -1, 1), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(rt.GetListeNombreBainWC(3, 1, 3, 2, -1, 1), (QStringList{"0", "1"}));
    EXPECT_EQ(rt.GetListeNombreSde(3, 1, 3, 2, -1, 1), (QStringList{"0", "1"}));
    EXPECT_EQ(rt.GetListeNombreWC(2, 1, 3, 2, -1, 4), (QStringList{"0", "1", "2"}));   // not France
    // With no humidity list, the count lists fall back to "0" alone while the type list is empty.
    EXPECT_EQ(rt.GetListeNombreWC(2, 1, 5, 2, -1, 1), QStringList{"0"});               // no list
    EXPECT_EQ(rt.GetListeTypeLogement(2, 1, 5, 2, -1, 1), QStringList{});
}

TEST(VentilationConfigHygro, Debits)
{
    const TBaseBouche base = baseDeTest();
    TRT2005ConfigHygro c;
    c.FMarche = 3;
    c.BoucheCUISINE = "C1";
    c.BoucheSDB1 = "B1";
    c.BoucheWC1 = "W1";
    c.BoucheSdbWcCommun2 = "BW1";
    c.BoucheSDE1 = "Inconnue";
    EXPECT_DOUBLE_EQ(c.GetQmin(base), 20 + 10 + 5 + 8);
    // The unknown shower terminal is neither summed nor counted.
    EXPECT_EQ(c.GetNbBoucheHygroConnectees(base), 4);
    EXPECT_DOUBLE_EQ(c.GetQMaxTempoMi(base), 105 + 35 + 30 + 45);
    // Collective: diversified maxima for 40 terminals (k = 0.5).
    EXPECT_DOUBLE_EQ(c.GetQmax(base, 40), (105 + 45) / 2.0 + (30 + 30) / 2.0 + (30 + 5) / 2.0 + (45 + 25) / 2.0);
    // With 10 terminals the plain maxima are summed: 105 + 30 + 30 + 45 = 210.
    EXPECT_DOUBLE_EQ(c.GetQmax(base, 10), 105 + 30 + 30 + 45);
    // The rejection flow is only computed for single houses; collective gives 0.
    EXPECT_DOUBLE_EQ(c.GetQmaxPourRejetMi(base, 10), 0);
    // Single house: order bathroom 1, WC 1, shared 1, shower 1, bathroom 2,
    // WC 2, shared 2...: B1 and W1 at their maximum, BW1 at its minimum; the
    // unknown shower terminal is left out.
    c.FMarche = 2;
    EXPECT_DOUBLE_EQ(c.GetQmax(base, 10), 105 + 35 + 30 + 8);
    // The rejection total, 173, differs from the plain maximum, 178, only in the bathroom term.
    EXPECT_DOUBLE_EQ(c.GetQmaxPourRejetMi(base, 10), 105 + 30 + 30 + 8);
    TRT2005ConfigHygro cuisine;
    cuisine.FMarche = 2;
    cuisine.BoucheCUISINE = "C1";
    EXPECT_DOUBLE_EQ(cuisine.GetQmax(base, 1), 105);

    // Presence is any shared-room terminal whose name contains "BW", case-sensitively.
    EXPECT_TRUE(c.IsPresence());
    c.BoucheSdbWcCommun2 = "bw";
    EXPECT_FALSE(c.IsPresence());
    c.BoucheSdbWcCommun4 = "xBWy";
    EXPECT_TRUE(c.IsPresence());

    c.QvarepspecPourCdep1 = 110;
    // With Qvrep at 0, the value is derived from QvarepspecPourCdep1, giving 100 for 110.
    EXPECT_NEAR(c.GetQvRep(), 100, 1e-12);
    c.Qvrep = 95;
    // A non-zero Qvrep is returned as it is.
    EXPECT_DOUBLE_EQ(c.GetQvRep(), 95);
}

TEST(VentilationConfigHygro, IndicateursECS)
{
    struct Cas { double q; bool zifa; double cop, uas, pabs; };
    // The coefficient set depends on zifa and a flow band. With zifa, 27.8 and 50.5 fall inside
    // the band and 27.79 and 50.51 outside. Without it, 49.1 and 100 are inside and 100.5 outside,
    // so both bounds are inclusive.
    const Cas collectif[] = {
        {27.8, true, 0.0123 * 27.8 + 3.2371, 0.0035 * 27.8 + 1.952, 0.0013 * 27.8 + 0.0533},
        {50.5, true, 0.0123 * 50.5 + 3.2371, 0.0035 * 50.5 + 1.952, 0.0013 * 50.5 + 0.0533},
        {27.79, true, 0.0069 * 27.79 + 3.5117, 0.0025 * 27.79 + 2.0023, 0.0003 * 27.79 + 0.1026},
        {50.51, true, 0.0069 * 50.51 + 3.5117, 0.0025 * 50.51 + 2.0023, 0.0003 * 50.51 + 0.1026},
        {49.1, false, 0.0081 * 49.1 + 4.0345, 0.0031 * 49.1 + 2.5157, 0.0004 * 49.1 + 0.1007},
        {100, false, 0.0081 * 100 + 4.0345, 0.0031 * 100 + 2.5157, 0.0004 * 100 + 0.1007},
        {100.5, false, 0.0042 * 100.5 + 4.4247, 0.0018 * 100.5 + 2.6508, 0.0001 * 100.5 + 0.1319},
    };
    for (const Cas &c : collectif) {
        EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetCopCollectif(c.q, c.zifa), c.cop) << c.q << c.zifa;
        EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetUasCollectif(c.q, c.zifa), c.uas) << c.q << c.zifa;
        EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetPabsCollectif(c.q, c.zifa), c.pabs) << c.q << c.zifa;
    }
    EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetCopMi(40, true), 0.011 * 40 + 3.3238);
    EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetUasMi(60, false), -0.0012 * 60 + 2.2879);
    EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetUasMi(30, false), 0.0013 * 30 + 2.0397);
    // Outside its band the single-house absorbed power is the constant 0.14. At 60 it follows the
    // line.
    EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetPabsMI(49, false), 0.14);
    EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetPabsMI(101, false), 0.14);
    EXPECT_DOUBLE_EQ(TRT2005ConfigHygro::GetPabsMI(60, false), 0.0004 * 60 + 0.1007);

    // Self-regulating: the weekly weighted flow (154 x 30 + 14 x 120) / 168 = 37.5.
    EXPECT_DOUBLE_EQ(TRT2005ConfigAuto::GetCop(30, 120, true, true), 0.0123 * 37.5 + 3.2371);
    EXPECT_DOUBLE_EQ(TRT2005ConfigAuto::GetCop(30, 120, false, false), 0.0042 * 37.5 + 4.3865);
    // At 37.5 this combination also gives the constant 0.14.
    EXPECT_DOUBLE_EQ(TRT2005ConfigAuto::GetPabs(30, 120, false, false), 0.14);
    EXPECT_DOUBLE_EQ(TRT2005ConfigAuto::GetUas(30, 120, true, false), 0.0009 * 37.5 + 1.6655);
}

TEST(VentilationRT2005Programme, CreationEtLiberation)
{
    EXPECT_EQ(RT2005(), nullptr);
    // Loads the shipped resource files with set 1 and registers them as the global instance.
    TRT2005 &rt = CreeRT2005(TestSupport::sourcePath("Ressource/"), 1);
    EXPECT_EQ(RT2005(), &rt);
    EXPECT_FALSE(rt.HygroBCol.empty());
    LibereRT2005();
    EXPECT_EQ(RT2005(), nullptr);
}

} // namespace
