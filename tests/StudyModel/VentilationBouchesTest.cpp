// Terminal flow ranges, the terminal catalogue and the terminal flow table.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/CatalogueTerminaux.h"
#include "StudyModel/Engine/Ventilation/DebitsBouches.h"
#include "StudyModel/VentilationTextesInterface.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

#include <map>

namespace {

// Flow values of one terminal as the routines of its kind give them.
struct Debits
{
    // Every flow starts at -1, so a field that a routine never writes stays at -1 and cannot pass
    // for a real flow in the checks below.
    double QminF = -1, QmaxF = -1, QFoisonneMin = -1;
    double QminMi = -1, QmaxMi = -1, QTempoMi = -1, QminRejet = -1, QmaxRejet = -1;
};

TEST(VentilationPlagesBouches, RoutinesParType)
{
    // Range 10-50 m3/h between 25 % and 65 %: y35 = 20, y60 = 45.
    Debits d;
    // The flows follow a straight line between the humidity bounds: y35 = 10 + (35 - 25) / (65 -
    // 25) × 40 = 20 and y60 = 10 + (60 - 25) / 40 × 40 = 45. Without a timed flow (0), the F
    // routine puts y60 in both QminF and QmaxF and puts y35 in QFoisonneMin.
    DebitsFBoucheHygroNonTemporisee(10, 50, 0, 25, 65, d.QminF, d.QmaxF, d.QFoisonneMin);
    // The Mi routine spans y35 to y60. The timed flow is 0, and the discharge range repeats that
    // span.
    DebitsMiBoucheHygroNonTemporisee(10, 50, 0, 25, 65, d.QminMi, d.QmaxMi, d.QTempoMi, d.QminRejet, d.QmaxRejet);
    EXPECT_DOUBLE_EQ(d.QminF, 45);
    EXPECT_DOUBLE_EQ(d.QmaxF, 45);
    EXPECT_DOUBLE_EQ(d.QFoisonneMin, 20);
    EXPECT_DOUBLE_EQ(d.QminMi, 20);
    EXPECT_DOUBLE_EQ(d.QmaxMi, 45);
    EXPECT_DOUBLE_EQ(d.QTempoMi, 0);
    EXPECT_DOUBLE_EQ(d.QminRejet, 20);
    EXPECT_DOUBLE_EQ(d.QmaxRejet, 45);

    // The same terminal timed at 90.
    Debits t;
    // The timed flow of 90 replaces the maximum in QmaxF, QmaxMi, QTempoMi and QmaxRejet. The
    // minimums keep the same humidity points as the untimed case.
    DebitsFBoucheHygroTemporisee(10, 50, 90, 25, 65, t.QminF, t.QmaxF, t.QFoisonneMin);
    DebitsMiBoucheHygroTemporisee(10, 50, 90, 25, 65, t.QminMi, t.QmaxMi, t.QTempoMi, t.QminRejet, t.QmaxRejet);
    EXPECT_DOUBLE_EQ(t.QminF, 45);
    EXPECT_DOUBLE_EQ(t.QmaxF, 90);
    EXPECT_DOUBLE_EQ(t.QFoisonneMin, 20);
    EXPECT_DOUBLE_EQ(t.QminMi, 20);
    EXPECT_DOUBLE_EQ(t.QmaxMi, 90);
    EXPECT_DOUBLE_EQ(t.QTempoMi, 90);
    EXPECT_DOUBLE_EQ(t.QmaxRejet, 90);

    // Single-house maximum raised to 35; the discharge keeps the value before.
    Debits p;
    // Between 25 % and 60 %, y60 is the catalogue maximum of 30. QmaxMi comes out at 35, while
    // QmaxRejet keeps 30.
    DebitsMiBoucheHygroNonTemporisee(10, 30, 0, 25, 60, p.QminMi, p.QmaxMi, p.QTempoMi, p.QminRejet, p.QmaxRejet);
    EXPECT_DOUBLE_EQ(p.QmaxMi, 35);
    EXPECT_DOUBLE_EQ(p.QmaxRejet, 30);
    // A timed flow of 20 is below the raised maximum, so QmaxMi stays 35 and QmaxRejet stays 30.
    DebitsMiBoucheHygroTemporisee(10, 30, 20, 25, 60, p.QminMi, p.QmaxMi, p.QTempoMi, p.QminRejet, p.QmaxRejet);
    EXPECT_DOUBLE_EQ(p.QmaxMi, 35);
    EXPECT_DOUBLE_EQ(p.QmaxRejet, 30);

    // A zero lower humidity bound: both points are Qmax.
    EXPECT_DOUBLE_EQ(DebitBoucheAHumidite(10, 50, 0, 65, 35), 50);
    // With a lower bound of 0 the humidity given makes no difference, so 35 % and 60 % both give
    // Qmax.
    EXPECT_DOUBLE_EQ(DebitBoucheAHumidite(10, 50, 0, 65, 60), 50);
    // 40 % to 80 %: 35 % is clamped to 40 %, so QFoisonneMin is Qmin.
    Debits c;
    // Here y60 = 10 + (60 - 40) / (80 - 40) × 40 = 30, which becomes QminF. 35 % lies below the
    // lower bound and gives Qmin, 10.
    DebitsFBoucheHygroNonTemporisee(10, 50, 0, 40, 80, c.QminF, c.QmaxF, c.QFoisonneMin);
    EXPECT_DOUBLE_EQ(c.QFoisonneMin, 10);
    EXPECT_DOUBLE_EQ(c.QminF, 30);

    // Timed WC: the range is copied.
    Debits w;
    // The Qmax argument is 0 here, yet QmaxF comes out as the timed flow of 30. For timed WC
    // terminals the maximum therefore comes from the timed flow.
    DebitsFBoucheWCTemporisee(5, 0, 30, 0, 0, w.QminF, w.QmaxF);
    DebitsMiBoucheWCTemporisee(5, 0, 30, 0, 0, w.QminMi, w.QmaxMi, w.QTempoMi, w.QminRejet, w.QmaxRejet);
    EXPECT_DOUBLE_EQ(w.QminF, 5);
    EXPECT_DOUBLE_EQ(w.QminMi, 5);
    EXPECT_DOUBLE_EQ(w.QmaxF, 30);
    EXPECT_DOUBLE_EQ(w.QmaxMi, 30);
    EXPECT_DOUBLE_EQ(w.QTempoMi, 30);
    EXPECT_DOUBLE_EQ(w.QmaxRejet, 30);
    // The self-controlled routine copies its range of 45 to 135 unchanged into QminF and QmaxF.
    DebitsFBoucheAutoCommande(45, 135, 0, 0, 0, w.QminF, w.QmaxF);
    EXPECT_DOUBLE_EQ(w.QminF, 45);
    EXPECT_DOUBLE_EQ(w.QmaxF, 135);
}

// A catalogue row from its fields numbered from 1; the others are empty,
// up to field 106 (or the last field given).
QByteArray ligneCatalogue(const std::map<int, QString> &champs)
{
    // The map must hold at least one field, since its last key is read. A key above 106 lengthens
    // the row so that the key is still written.
    const int dernier = std::max(106, champs.rbegin()->first);
    QStringList c;
    for (int i = 1; i <= dernier; ++i)
        c << (champs.count(i) ? champs.at(i) : QString());
    // Fields are separated by ';' and each row ends with CRLF, as the loader reads them.
    return c.join(';').toUtf8() + "\r\n";
}

// A terminal: active, connectable, its flow and humidity ranges and kind.
std::map<int, QString> terminal(const QString &modele, double qmin, double qmax, double tempo, double hrMin,
                                double hrMax, bool hygro, bool temporise, bool gaz = false)
{
    // The later tests read these fields as follows: 1 active, 2 family id, 3 model name, 66
    // connectable, 75 to 79 Qmin, Qmax, timed flow and the humidity bounds, then 80 to 82 the gas,
    // hygro and timed flags.
    std::map<int, QString> c = {{1, "1"}, {2, "10"}, {3, modele}, {66, "1"}, {75, QString::number(qmin)},
                                {76, QString::number(qmax)}, {77, QString::number(tempo)},
                                {78, QString::number(hrMin)}, {79, QString::number(hrMax)},
                                {80, gaz ? "1" : "0"}, {81, hygro ? "1" : "0"}, {82, temporise ? "1" : "0"}};
    return c;
}

class VentilationCatalogueBouches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto complet = terminal("C 10-50/90", 10, 50, 90, 25, 65, true, true);
        // The assertions in Chargement read the market and country flags at field 15 + 4 ×
        // (country - 1) + (market - 1). Fields 83 to 85 hold a per-country value for countries 1
        // to 3. Fields 107 to 116 hold article codes, some of them empty, zero or negative.
        const std::map<int, QString> details = {{2, "21"}, {4, "1"}, {5, "0"}, {6, "1"}, {7, "Bouches hygro"}, {8, "PRESENCE"},
                        {9, "230"}, {10, "CHENE CLAIR"}, {11, "Hygro"}, {13, "Cuisine"}, {14, "C10"},
                        {15, "1"}, {17, "1"},             // France: markets 1 and 3
                        {15 + 4 * 3 + 1, "1"},            // Spain (5): market 2
                        {63, "2"}, {64, "c10.jpg"}, {65, "3"}, {67, "125"}, {68, "200"}, {69, "90"},
                        {70, "210"}, {71, "95"}, {72, "60"}, {73, "40"}, {74, "80"},
                        {83, "70"}, {84, "0"}, {85, "90"}, {99, "130"}, {100, "160"},
                        {101, "MT125"}, {105, "FF1"}, {106, "FF2"},
                        {107, "100201"}, {108, ""}, {109, "0"}, {110, "100202"}, {111, "-3"}, {112, "100203"},
                        {113, "100204"}, {114, "100205"}, {115, "100206"}, {116, "100207"}};
        for (const auto &[champ, valeur] : details)
            complet[champ] = valeur;
        // The first line is a header, and the loader does not read it as a terminal.
        QByteArray fichier = "entete\r\n" + ligneCatalogue(complet);
        auto salleDeBains = terminal("B 5-40", 5, 40, 0, 30, 70, true, false);
        salleDeBains[67] = "125";
        fichier += ligneCatalogue(salleDeBains);
        // This is a WC terminal with a fixed flow of 5 and a timed flow of 30. It is timed but not
        // hygro.
        fichier += ligneCatalogue(terminal("W 5/30", 5, 5, 30, 0, 0, false, true));
        auto electrique = terminal("C 45/135 EL", 45, 135, 0, 0, 0, false, false);
        // The text "PUSH" in field 8 marks the electric self-controlled terminal that
        // TableDesDebits checks.
        electrique[8] = "PUSH";
        fichier += ligneCatalogue(electrique);
        fichier += ligneCatalogue(terminal("C 5-40/75 G", 5, 40, 75, 25, 65, true, true, true));
        auto fixe = terminal("F 30", 30, 30, 0, 0, 0, false, false);
        fichier += ligneCatalogue(fixe);
        // This row has the same name as the row above but a diameter of 160. The lookups by
        // diameter must pick it out, and the flow table must drop it.
        auto doublon = terminal("B 5-40", 50, 90, 0, 30, 70, true, false);   // second of the same name
        doublon[67] = "160";
        fichier += ligneCatalogue(doublon);
        auto inactif = terminal("X inactif", 5, 40, 0, 30, 70, true, false);
        inactif[1] = "0";
        fichier += ligneCatalogue(inactif);
        auto nonRaccordable = terminal("X libre", 5, 40, 0, 30, 70, true, false);
        nonRaccordable[66] = "0";
        fichier += ligneCatalogue(nonRaccordable);
        // This row has only five fields.
        fichier += "1;99;Court;1;1\r\n";   // stops before the grease filters: skipped
        fichier += "\r\n";
        chemin = TestSupport::writeFile(dir.filePath("Terminaux_Simples.csv"), fichier);
    }
    QTemporaryDir dir;
    QString chemin;
};

TEST_F(VentilationCatalogueBouches, Chargement)
{
    VentilationTextesInterface textes;
    TBaseTech tech;
    // The third argument picks the country whose per-country values are read. Country 5 has no
    // field among 83 to 85.
    ASSERT_TRUE(tech.LoadTerminauxSimplesFromCsv(chemin, 1, 5));
    // Nine full rows are written. The inactive row and the short row are dropped, while the
    // duplicate and the unconnectable row stay. Indexes run in file order: 0 is the kitchen
    // terminal, 1 and 6 are the two "B 5-40" rows, and 7 is "X libre".
    ASSERT_EQ(tech.terminals.size(), 8u);   // inactive and short rows skipped
    const auto *t = dynamic_cast<const TBaseTerminalSimple *>(tech.terminals[0].get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->type_terminal, 2);
    EXPECT_EQ(t->id_fam, 21);
    EXPECT_TRUE(t->regule);
    EXPECT_FALSE(t->NeedMR);
    EXPECT_EQ(t->Famille, "Bouches hygro");
    // The texts "PRESENCE", "230" and "CHENE CLAIR" become the numeric codes checked here.
    EXPECT_EQ(t->commande, 3);
    EXPECT_EQ(t->tension, 1);
    EXPECT_EQ(t->couleur, 12);
    // The empty middle level, field 12, is read as "Autre".
    EXPECT_EQ(t->lbhierarchie, (std::array<QString, 3>{"Hygro", "Autre", "Cuisine"}));
    EXPECT_EQ(t->AbregeLibelle, "C10");
    // The flags are indexed [market - 1][country - 1]. France has markets 1 and 3, and Spain
    // (country 5) has market 2.
    EXPECT_TRUE(t->is_MarchePays[0][0]);
    EXPECT_FALSE(t->is_MarchePays[1][0]);
    EXPECT_TRUE(t->is_MarchePays[2][0]);
    EXPECT_TRUE(t->is_MarchePays[1][4]);
    EXPECT_EQ(t->Utilisation, 2);
    EXPECT_EQ(t->photo, "c10.jpg");
    EXPECT_EQ(t->Pose, 3);
    EXPECT_TRUE(t->connectable);
    ASSERT_EQ(t->lignes.size(), 1u);
    const TBaseTerminalLigne &l = *t->lignes[0];
    EXPECT_EQ(l.D_mm, 125);
    EXPECT_EQ(l.H_mm, 90);
    EXPECT_EQ(t->Dx_mm, 210);
    EXPECT_EQ(t->Dz_mm, 60);
    EXPECT_DOUBLE_EQ(l.debit_confort, 40);
    EXPECT_DOUBLE_EQ(l.Qmin, 10);
    EXPECT_DOUBLE_EQ(l.Qmax, 50);
    EXPECT_DOUBLE_EQ(t->QmaxTempo, 90);
    EXPECT_DOUBLE_EQ(t->PourHRMax, 65);
    EXPECT_TRUE(t->IsHygro);
    EXPECT_TRUE(t->IsTemporise);
    EXPECT_FALSE(t->IsGaz);
    EXPECT_DOUBLE_EQ(l.plminAQmin, 70);   // country 5 gives no value: that of France
    EXPECT_DOUBLE_EQ(l.plminAQmax, 130);
    EXPECT_DOUBLE_EQ(l.Plmax, 160);
    EXPECT_EQ(t->ManchetteTrident, "MT125");
    EXPECT_EQ(t->FettFilter2, "FF2");
    // Positive codes only, six at most.
    EXPECT_EQ(t->Nb_Code_Article, 6);
    EXPECT_EQ(t->Code_article, (std::array<int, 6>{100201, 100202, 100203, 100204, 100205, 100206}));

    TBaseTech pays3;
    pays3.LoadTerminauxSimplesFromCsv(chemin, 1, 3);
    // Country 3 reads its own value of 90.
    EXPECT_DOUBLE_EQ(pays3.terminals[0]->lignes[0]->plminAQmin, 90);
    TBaseTech pays2;
    pays2.LoadTerminauxSimplesFromCsv(chemin, 1, 2);   // a 0 keeps the value of France
    EXPECT_DOUBLE_EQ(pays2.terminals[0]->lignes[0]->plminAQmin, 70);

    auto *s = dynamic_cast<TBaseTerminalSimple *>(tech.terminals[0].get());
    // The call fills is_marche from the country-5 column and is_pays from the market-2 row. France
    // is not in market 2, so is_pays[0] is false.
    s->MarchePaysToMarchePays(2, 5);
    EXPECT_EQ(s->is_marche, (std::array<bool, 3>{false, true, false}));   // markets of Spain
    EXPECT_TRUE(s->is_pays[4]);                                          // countries of market 2
    EXPECT_FALSE(s->is_pays[0]);
    // Both arguments are out of range, and is_pays keeps the values set by the call above.
    s->MarchePaysToMarchePays(9, 0);   // out of range: unchanged
    EXPECT_TRUE(s->is_pays[4]);

    EXPECT_FALSE(tech.LoadTerminauxSimplesFromCsv(dir.filePath("absent.csv"), 1, 1));
}

TEST_F(VentilationCatalogueBouches, Recherches)
{
    TBaseTech tech;
    tech.LoadTerminauxSimplesFromCsv(chemin, 1, 1);
    // The name match is case-sensitive. It returns the first "B 5-40" row (index 1), not the
    // duplicate at index 6.
    EXPECT_EQ(tech.GetTerminalByModele("B 5-40"), tech.terminals[1].get());
    EXPECT_EQ(tech.GetTerminalByModele("b 5-40"), nullptr);
    EXPECT_EQ(tech.GetTerminalByIdFam(21), tech.terminals[0].get());
    // Every row built by terminal() has family id 10, so the first such row (index 1) is returned.
    EXPECT_EQ(tech.GetTerminalByIdFam(10), tech.terminals[1].get());
    EXPECT_EQ(tech.GetTerminalByIdFam(99), nullptr);

    // The model exists only with the plain control 1: found for control 4.
    EXPECT_EQ(tech.GetTerminalByModeleEx("B 5-40", -1, 4, 0), tech.terminals[1].get());
    // Diameter 160 matches only the duplicate row.
    EXPECT_EQ(tech.GetTerminalByModeleEx("B 5-40", 160, 1, 0), tech.terminals[6].get());
    EXPECT_EQ(tech.GetTerminalByModeleEx("B 5-40", 125, 4, 0), tech.terminals[1].get());
    // Neither "B 5-40" row has diameter 100, so nothing is found.
    EXPECT_EQ(tech.GetTerminalByModeleEx("B 5-40", 100, 1, 0), nullptr);
    EXPECT_EQ(tech.GetTerminalByModeleEx("C 10-50/90", 125, 3, 1), tech.terminals[0].get());
    // The last argument must match the terminal's voltage code of 1.
    EXPECT_EQ(tech.GetTerminalByModeleEx("C 10-50/90", 125, 3, 0), nullptr);   // voltage differs
    // The WC terminal has no diameter, so a request for diameter 100 still finds it.
    EXPECT_EQ(tech.GetTerminalByModeleEx("W 5/30", 100, 1, 0), tech.terminals[2].get());   // D_mm 0
}

TEST_F(VentilationCatalogueBouches, TableDesDebits)
{
    TBaseTech tech;
    tech.LoadTerminauxSimplesFromCsv(chemin, 1, 1);
    TBaseBouche base;
    // The table is built from the terminals loaded above.
    base.LoadFromBaseTech(tech);
    // The second "B 5-40", the inactive and the unconnectable ones stay out.
    ASSERT_EQ(base.bouches.size(), 6u);
    // The first "B 5-40" row is kept, with a Qmax of 40 rather than the duplicate's 90.
    EXPECT_DOUBLE_EQ(base.GetBoucheByNom("B 5-40")->Qmax, 40);
    EXPECT_EQ(base.GetBoucheByNom("X libre"), nullptr);

    const TBouche &cuisine = *base.GetBoucheByNom("C 10-50/90");
    EXPECT_TRUE(cuisine.IsBoucheHygroTemporisee());
    EXPECT_TRUE(cuisine.do_calcule);
    EXPECT_TRUE(cuisine.HasHr);
    // These values equal the timed case of RoutinesParType, because the inputs are the same
    // (10-50, timed at 90, 25 % to 65 %).
    EXPECT_DOUBLE_EQ(cuisine.QminF, 45);
    EXPECT_DOUBLE_EQ(cuisine.QmaxF, 90);
    EXPECT_DOUBLE_EQ(base.GetQFoisonneMin("C 10-50/90"), 20);
    EXPECT_DOUBLE_EQ(base.GetQminMi("C 10-50/90"), 20);
    EXPECT_DOUBLE_EQ(base.GetQmaxMi("C 10-50/90"), 90);
    EXPECT_DOUBLE_EQ(base.GetQmaxTempoMi("C 10-50/90"), 90);
    EXPECT_DOUBLE_EQ(base.GetQminPourRejetMi("C 10-50/90"), 20);
    EXPECT_DOUBLE_EQ(base.GetQmaxPourRejetMi("C 10-50/90"), 90);

    // Diversified maximum: k = 10 / N within [0.5, 1].
    struct Cas { int n; double attendu; };
    // k = 10 / N, clamped to [0.5, 1], and the result is k × 90 + (1 - k) × 45. For N = 16, k =
    // 0.625 gives 56.25 + 16.875 = 73.125. N = 40 gives k = 0.25, which is raised to 0.5. For N =
    // 0 and N = -3 the expected value is the full 90.
    for (const Cas &c : {Cas{10, 90}, Cas{40, 0.5 * 90 + 0.5 * 45}, Cas{5, 90}, Cas{20, 0.5 * 90 + 0.5 * 45},
                         Cas{16, 0.625 * 90 + 0.375 * 45}, Cas{0, 90}, Cas{-3, 90}})
        EXPECT_DOUBLE_EQ(base.GetQFoisonneMax("C 10-50/90", c.n), c.attendu) << c.n;
    // An unknown name gives 0 instead of failing.
    EXPECT_DOUBLE_EQ(base.GetQFoisonneMax("Inconnue", 10), 0);

    const TBouche &wc = *base.GetBoucheByNom("W 5/30");
    EXPECT_TRUE(wc.IsBoucheWCTemporisee());
    EXPECT_DOUBLE_EQ(wc.QmaxF, 30);
    EXPECT_FALSE(wc.HasHr);
    const TBouche &elec = *base.GetBoucheByNom("C 45/135 EL");
    EXPECT_TRUE(elec.isAutoCommandeElec);
    EXPECT_TRUE(elec.do_calcule);
    // The same diversity rule applies between the self-controlled range of 135 and 45: k = 0.5 for
    // N = 40.
    EXPECT_DOUBLE_EQ(base.GetQFoisonneMax("C 45/135 EL", 40), 0.5 * 135 + 0.5 * 45);
    const TBouche &gaz = *base.GetBoucheByNom("C 5-40/75 G");
    EXPECT_FALSE(gaz.do_calcule);   // no kind for a gas terminal: the range stays
    // Without a calculation the catalogue values stay in place. The maximum is 40 whatever N is,
    // the minimum is Qmin 5, and the timed flow is 75.
    EXPECT_DOUBLE_EQ(base.GetQFoisonneMax("C 5-40/75 G", 40), 40);
    EXPECT_DOUBLE_EQ(base.GetQFoisonneMin("C 5-40/75 G"), 5);
    EXPECT_DOUBLE_EQ(base.GetQmaxTempoMi("C 5-40/75 G"), 75);
    // The fixed terminal is neither hygro, timed nor self-controlled, so no calculation is done
    // for it.
    EXPECT_FALSE(base.GetBoucheByNom("F 30")->do_calcule);

    // A timed WC terminal with a push-button control has two kinds: the WC
    // routines give its single-house flows, then the electric control's range
    // becomes its diversity range.
    TBaseTech pousse;
    // This terminal is built in memory with no CSV, setting only the fields that the flow table
    // reads.
    auto t = std::make_unique<TBaseTerminalSimple>();
    t->isactive = t->connectable = t->IsTemporise = true;
    t->modele = "W 5-45/30 EL";
    t->commande = 6;
    t->QmaxTempo = 30;
    t->lignes.push_back(std::make_unique<TBaseTerminalLigne>());
    t->lignes[0]->Qmin = 5;
    t->lignes[0]->Qmax = 45;
    pousse.terminals.push_back(std::move(t));
    TBaseBouche basePousse;
    basePousse.LoadFromBaseTech(pousse);
    const TBouche &wcPousse = *basePousse.GetBoucheByNom("W 5-45/30 EL");
    EXPECT_TRUE(wcPousse.IsBoucheWCTemporisee());
    EXPECT_TRUE(wcPousse.isAutoCommandeElec);
    EXPECT_TRUE(wcPousse.do_calcule);
    // The single-house flows come from the WC routine (30). QminF and QmaxF carry the electric
    // range 5 to 45, so N = 10 (k = 1) gives 45.
    EXPECT_DOUBLE_EQ(wcPousse.QminF, 5);
    EXPECT_DOUBLE_EQ(wcPousse.QmaxF, 45);
    EXPECT_DOUBLE_EQ(basePousse.GetQmaxMi("W 5-45/30 EL"), 30);
    EXPECT_DOUBLE_EQ(basePousse.GetQmaxTempoMi("W 5-45/30 EL"), 30);
    EXPECT_DOUBLE_EQ(basePousse.GetQFoisonneMax("W 5-45/30 EL", 10), 45);

    struct Nb { const char *nom; int attendu; };
    // For each name in this table the count is 1 exactly where do_calcule is true. Unknown names
    // give 0.
    for (const Nb &n : {Nb{"C 10-50/90", 1}, Nb{"B 5-40", 1}, Nb{"W 5/30", 1}, Nb{"C 45/135 EL", 1},
                        Nb{"C 5-40/75 G", 0}, Nb{"F 30", 0}, Nb{"Inconnue", 0}})
        EXPECT_EQ(base.NbBoucheHygroPourFoisonnement(n.nom), n.attendu) << n.nom;
    EXPECT_DOUBLE_EQ(base.GetQminMi("Inconnue"), 0);
}

TEST_F(VentilationCatalogueBouches, TableDuProgramme)
{
    // The test needs the program-wide table to be absent at the start, so any earlier test must
    // release it.
    EXPECT_EQ(BaseBouche(), nullptr);
    const QString dossier = dir.path() + "/";
    // The table is built from "Terminaux_Simples.csv" in the given folder, for subsystem 1.
    TBaseBouche &base = ObtientBaseBouche(dossier, 1);
    EXPECT_EQ(BaseBouche(), &base);
    EXPECT_EQ(base.bouches.size(), 6u);
    // A second call ignores its folder and returns the table already built.
    EXPECT_EQ(&ObtientBaseBouche(dossier + "ailleurs/", 1), &base);   // built once
    LibereBaseBouche();
    EXPECT_EQ(BaseBouche(), nullptr);
    // ChargeBaseBouche builds a separate table. The folder has no catalogue, so the table is
    // empty.
    EXPECT_TRUE(ChargeBaseBouche(dossier + "ailleurs/", 1)->bouches.empty());
}

} // namespace
