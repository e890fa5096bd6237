// Axial smoke-fan tables: loading of their files and the lookups the
// selection makes on them.
#include <gtest/gtest.h>

#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "common/TestSupport.h"

#include <limits>

namespace {

// Loads the test fixture folder into a fresh table set and returns it by value, so each test works
// on its own copy and no test sees another's lookups or changes.
TTablesQuobrins tablesDuDossierDeTest()
{
    TTablesQuobrins t;
    t.chargementDesDonnees(TestSupport::dataPath(QStringLiteral("quobrins")));
    return t;
}

// Checks that every column of the single valid catalogue row lands in its own field, in file
// order.
TEST(QuobrinTables, CatalogueLuColonneParColonne)
{
    const TTablesQuobrins t = tablesDuDossierDeTest();
    // The empty line and the line one column short are skipped.
    ASSERT_EQ(t.CatalogueQuobrins.count(), 1);
    const TQuobrin &q = t.CatalogueQuobrins.quobrins()[0];
    EXPECT_EQ(q.Curve, "C-TEST");
    EXPECT_EQ(q.TypeAD, "F400");
    EXPECT_EQ(q.UnitSize, 500);
    EXPECT_EQ(q.Pole, "4");
    EXPECT_EQ(q.NumCurve, "N7");
    EXPECT_DOUBLE_EQ(q.BladeAngle, 27.5);
    EXPECT_EQ(q.BladeType, "B2 M1");
    EXPECT_EQ(q.Code, "HQ500-M1");
    // Flows come in m3/s and are kept in m3/h.
    EXPECT_DOUBLE_EQ(q.V[0], 3.0 * 3600.0);
    // Each flow is multiplied by 3600 on loading; for example, 1.1 in the file becomes 3960 here.
    EXPECT_DOUBLE_EQ(q.V[19], 1.1 * 3600.0);
    EXPECT_DOUBLE_EQ(q.P[0], 100.0);
    EXPECT_DOUBLE_EQ(q.P[19], 290.0);
    EXPECT_EQ(q.RPM, 1440);
    EXPECT_EQ(q.dB, 95);
    EXPECT_EQ(q.dBAInlet, 81);
    EXPECT_EQ(q.LwA, 90);
    EXPECT_DOUBLE_EQ(q.W[0], 2.0);
    EXPECT_DOUBLE_EQ(q.W[19], 2.95);
    EXPECT_EQ(q.impeller, "HQ500 B2/M1");
    EXPECT_EQ(q.SoundType, 3);
    EXPECT_EQ(q.PC, 7);
    // The eight sound bands come straight from the row, before any acoustic correction is applied.
    EXPECT_EQ(q.bandes(), (std::array<int, 8>{80, 81, 82, 83, 84, 85, 86, 87}));
    EXPECT_DOUBLE_EQ(q.K1FacteurDeCorrectionSurPressionDynamique, 1.1);
    EXPECT_DOUBLE_EQ(q.K2FacteurDeCorrectionSurPressionStatiqueTotale, 0.95);
    EXPECT_DOUBLE_EQ(q.K3FacteurDeCorrectionSurDebit, 1.02);
    EXPECT_EQ(q.Extension, 5);
    // A fresh configuration carries no calculation.
    EXPECT_EQ(q.pointsInfEtSup, (std::array<int, 2>{-1, -1}));
    EXPECT_DOUBLE_EQ(q.pressionSurLaCourbe, -1.0);
    EXPECT_EQ(q.courbeDeDebitPression.count(), 0);
    // Only points 1 to 12 count.
    EXPECT_DOUBLE_EQ(q.pointsDeDebit().back(), q.V[11]);
    // The maximum flow is V[0], the first point, which is 10800 for 3 m3/s.
    EXPECT_DOUBLE_EQ(q.maxDebit(), 3.0 * 3600.0);
    // The file's pressures reach 290 at P[19], but the maximum is only 210, so pressures outside
    // points 1 to 12 do not count.
    EXPECT_DOUBLE_EQ(q.maxPression(), 210.0);
}

TEST(QuobrinTables, AutresTablesLuesEtEnteteSautees)
{
    const TTablesQuobrins t = tablesDuDossierDeTest();
    // Power table: empty line and short line skipped; a flag is exactly "X".
    const auto &puissances = t.PuissancesQuobrins.listePuissancesQuobrins();
    // The file holds more lines than rows, and the comparison for flags is exact, so neither lower
    // case nor a trailing blank counts as marked.
    ASSERT_EQ(puissances.size(), 4u);
    EXPECT_DOUBLE_EQ(puissances[1].puissance, 7.5);
    EXPECT_TRUE(puissances[1].f4001V_4P);
    EXPECT_TRUE(puissances[1].f4002V_4_8P);
    EXPECT_FALSE(puissances[1].f4001V_2P);
    EXPECT_TRUE(puissances[3].nonClasse1V);
    EXPECT_FALSE(puissances[3].nonClasse2V);  // "x"
    EXPECT_FALSE(puissances[3].f2001V);       // "X "

    // Four header lines for the limits and for both acoustic files.
    ASSERT_EQ(t.PuissancesLimitesQuobrins.listePuissancesLimitesQuobrins().size(), 2u);
    const TPuissanceLimiteQuobrin &limite = t.PuissancesLimitesQuobrins.listePuissancesLimitesQuobrins()[0];
    EXPECT_EQ(limite.typeAD, "F400");
    EXPECT_EQ(limite.unitSize, 500);
    EXPECT_EQ(limite.hauteurAxeMaxi, 132);
    EXPECT_DOUBLE_EQ(limite.puissanceMaxi, 5.5);
    EXPECT_EQ(limite.typeMoteur, "O");
    EXPECT_EQ(limite.pole, "4");
    const auto &corrections = t.CorrectionsAcoustiquesQuobrins.listeCorrectionsAcoustiquesQuobrins();
    ASSERT_EQ(corrections.size(), 2u);
    EXPECT_EQ(corrections[0].hz8k, 8);  // NC file first
    EXPECT_EQ(corrections[1].hz63, -10);
    EXPECT_EQ(corrections[0].moyeu, "M1");
    EXPECT_EQ(corrections[0].typePale, "B2");

    // The price table is read from separate sources per blade type and per motor, and each list
    // holds one row from the fixture.
    ASSERT_EQ(t.PrixQuobrins.listePrixParBladeTypes().size(), 1u);
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.listePrixParBladeTypes()[0].prix, 240.5);
    ASSERT_EQ(t.PrixQuobrins.listePrixParMoteurs().size(), 1u);
    EXPECT_EQ(t.PrixQuobrins.listePrixParMoteurs()[0].vitesse, "1V");

    ASSERT_EQ(t.HauteursAxesMoteursQuobrins.listeHauteurAxeMoteurQuobrin().size(), 1u);
    const THauteurAxeMoteurQuobrin &m = t.HauteursAxesMoteursQuobrins.listeHauteurAxeMoteurQuobrin()[0];
    EXPECT_EQ(m.nomType, "P");
    // The pole is kept as an integer, so a two-speed pole pair is stored as 48 here rather than as
    // "4/8".
    EXPECT_EQ(m.pole, 48);
    EXPECT_EQ(m.hz, 50);
    EXPECT_EQ(m.voltage, 400);
    EXPECT_EQ(m.frameSize, 132);
    EXPECT_EQ(m.shaftSize, 38);
    EXPECT_EQ(m.rpm2, 720);
    EXPECT_EQ(m.sousGammeCorrespondante, "F400");
    EXPECT_EQ(m.classeMoteur, "IE2");
    EXPECT_DOUBLE_EQ(m.intensiteDeDemarrageOuIdIn_pv, 5.0);

    // Texts of the casing and weight tables are upper-cased on loading.
    ASSERT_EQ(t.DimensionsPoidsVirolesQuobrins.listeDimensionPoidViroleQuobrin().size(), 1u);
    const TDimensionPoidsViroleQuobrin &v = t.DimensionsPoidsVirolesQuobrins.listeDimensionPoidViroleQuobrin()[0];
    EXPECT_EQ(v.typeVirole, "COURTE");
    // The nine dimensions are compared as a whole, in column order.
    EXPECT_EQ(v.dimensions, (TDimensionsQuobrin{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_DOUBLE_EQ(v.poidsVirole, 22.9);
    ASSERT_EQ(t.PoidsHelicesQuobrins.listeTPoidsHeliceQuobrin().size(), 1u);
    EXPECT_EQ(t.PoidsHelicesQuobrins.listeTPoidsHeliceQuobrin()[0].bladeType, "B2/M1");
    EXPECT_EQ(t.PoidsHelicesQuobrins.listeTPoidsHeliceQuobrin()[0].code, "HQ500-M1");
    ASSERT_EQ(t.PoidsMoteursQuobrins.listePoidsMoteurQuobrin().size(), 1u);
    // This key has the same "<type> <speeds> V" form that cleTypeMoteur builds later in this file.
    EXPECT_EQ(t.PoidsMoteursQuobrins.listePoidsMoteurQuobrin()[0].typeQuobrin, "F400 2 V");
    EXPECT_EQ(t.RestrictionsMoteursQuobrins.listeRestrictionsMoteursQuobrins().size(), 1u);
    EXPECT_EQ(t.HauteursAxesMiniMaxiVirolesQuobrins.listeHauteurAxeMiniMaxiViroleQuobrin().size(), 1u);
    EXPECT_EQ(t.HauteursAxesMiniMaxiHelicesQuobrins.listeHauteurAxeMiniMaxiHeliceQuobrin().size(), 1u);
}

TEST(QuobrinTables, FichiersAbsentsOuTronques)
{
    // A missing folder leaves every table empty, and every lookup gives its
    // not-found result.
    TTablesQuobrins t;
    t.chargementDesDonnees(TestSupport::dataPath(QStringLiteral("quobrins/absent")));
    EXPECT_TRUE(t.CatalogueQuobrins.isEmpty());
    EXPECT_TRUE(t.PuissancesQuobrins.listePuissancesQuobrins().empty());
    // Each lookup has its own not-found value: 0 for powers, false for checks, nullptr for motor
    // rows and the largest double for prices.
    EXPECT_DOUBLE_EQ(t.PuissancesQuobrins.getVraiPuissanceMoteurDeLQuobrin("F400", false, "4", 1.0), 0.0);
    EXPECT_FALSE(t.RestrictionsMoteursQuobrins.isPuissanceMoteurDeLQuobrinValide("2", 500, 4.0));
    EXPECT_EQ(t.HauteursAxesMoteursQuobrins.getHauteurAxeMoteurDeLQuobrin("F400", "4", false, 4.0), nullptr);
    EXPECT_FALSE(t.HauteursAxesMiniMaxiVirolesQuobrins.isHauteurDansLaPlageAxeMiniMaxiVirole(100, 500));
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.getPrixFromQuobrin(500, "B2 M1", false, 4.0, "F400"),
                     std::numeric_limits<double>::max());

    // A file cut in the middle of a line, with a header shorter than its
    // header count, or made of separators only, adds no broken row.
    QTemporaryDir dossier;
    const QString base = dossier.path();
    // The single data line has only ten cells and no final newline, so it is dropped as too short.
    TestSupport::writeFile(base + "/quobrins/ezno_quobrins.csv", "entete\nC1;F400;500;4;N1;20;B2 M1;HQ;1;0,9");
    // This file has one header line, but four are skipped, so its only data line is consumed as a
    // header and no limit is loaded.
    TestSupport::writeFile(base + "/quobrins/ezno_puissanceLimiteMoteur.csv", "titre\nF400;500;132;5,5;O;4\n");
    // The header is skipped, the nine-separator line gives nine empty cells and is kept, and the
    // one-separator line is dropped as short.
    TestSupport::writeFile(base + "/quobrins/ezno_puissancesMoteurs.csv", "entete\n;;;;;;;;\n;\n");
    TTablesQuobrins u;
    u.chargementDesDonnees(base);
    EXPECT_TRUE(u.CatalogueQuobrins.isEmpty());
    EXPECT_TRUE(u.PuissancesLimitesQuobrins.listePuissancesLimitesQuobrins().empty());
    ASSERT_EQ(u.PuissancesQuobrins.listePuissancesQuobrins().size(), 1u);  // nine empty cells: power 0, no flag
    // The row with power 0 has no flag set, so even an absorbed power of 0 finds no column and
    // gives 0.
    EXPECT_DOUBLE_EQ(u.PuissancesQuobrins.getVraiPuissanceMoteurDeLQuobrin("A", false, "4", 0.0), 0.0);
}

TEST(QuobrinTables, CreationChargementLiberation)
{
    // The global tables go through a fixed order: absent, then created empty, then loaded, then
    // freed back to null.
    EXPECT_EQ(TablesQuobrins(), nullptr);
    // Loading before creation does nothing, and the catalogue stays null afterwards.
    chargerTablesQuobrins(TestSupport::dataPath(QStringLiteral("quobrins")));  // nothing before creation
    EXPECT_EQ(CatalogueQuobrins(), nullptr);
    creerTablesQuobrins();
    ASSERT_NE(CatalogueQuobrins(), nullptr);
    // Creation alone gives empty tables; the fixture rows appear only after the next load.
    EXPECT_TRUE(CatalogueQuobrins()->isEmpty());
    chargerTablesQuobrins(TestSupport::dataPath(QStringLiteral("quobrins")));
    EXPECT_EQ(CatalogueQuobrins()->count(), 1);
    EXPECT_EQ(TablesQuobrins()->PuissancesQuobrins.listePuissancesQuobrins().size(), 4u);
    libererTablesQuobrins();
    EXPECT_EQ(TablesQuobrins(), nullptr);
    EXPECT_EQ(CatalogueQuobrins(), nullptr);
}

// Lookups ---------------------------------------------------------------------

TPuissancesQuobrins tableDesPuissances()
{
    // The 4 kW row is marked only in the one-speed two-pole column, while 5.5, 7.5 and 11 are
    // marked in four other columns, so each case below meets a different column.
    TPuissancesQuobrins t;
    TPuissanceQuobrin deux;
    deux.puissance = 4.0;
    deux.f4001V_2P = true;
    t.ajouterUnePuissance(deux);
    for (double p : {5.5, 7.5, 11.0}) {
        TPuissanceQuobrin l;
        l.puissance = p;
        l.f4001V_4P = l.f4002V_4_8P = l.f2001V = l.nonClasse2V = true;
        t.ajouterUnePuissance(l);
    }
    return t;
}

TEST(QuobrinTables, PuissanceMoteurLaPlusPetiteQuiSuffit)
{
    const TPuissancesQuobrins t = tableDesPuissances();
    struct Cas {
        const char *type;
        bool deuxVitesses;
        const char *pole;
        double absorbee;
        double attendu;
    };
    // A one-speed motor needs 0.9 times the absorbed power, and a two-speed motor needs the
    // absorbed power itself. The result is the smallest listed power at least that large in the
    // column picked by type, speed count and poles, or 0 when there is none. For example, 6.1
    // gives 5.49, so 5.5 is chosen.
    const Cas cas[] = {
        {"F400", false, "4", 6.5, 7.5},    // 0.9 x 6.5 = 5.85 > 5.5
        {"F400", false, "4", 6.1, 5.5},    // 0.9 x 6.1 = 5.49
        {"F400", true, "4/8", 6.5, 7.5},   // two speeds: the power as it is
        {"F400", true, "4/8", 5.5, 5.5},   // bound included
        {"F400", false, "4", 13.0, 0.0},   // 11.7 beyond the largest
        {"F400", false, "2", 3.0, 4.0},    // own column for two poles
        {"F400", false, "2", 6.5, 0.0},
        {"F200", false, "4", 6.5, 7.5},
        {"A", true, "2/4", 6.0, 7.5},
        {"A", false, "4", 1.0, 0.0},       // column not marked
        {"F400", true, "2/4", 1.0, 0.0},
        {"F300", false, "4", 1.0, 0.0},    // unknown type
        {"F400", false, "4/8", 1.0, 0.0},  // one speed with two-speed poles
    };
    // The streamed fields name the failing case, since all cases share one expectation.
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(t.getVraiPuissanceMoteurDeLQuobrin(c.type, c.deuxVitesses, c.pole, c.absorbee), c.attendu)
            << c.type << ' ' << c.deuxVitesses << ' ' << c.pole << ' ' << c.absorbee;
}

TEST(QuobrinTables, RestrictionsEtLimitesDesMoteurs)
{
    TRestrictionsMoteursQuobrins r;
    // Each restriction row lists an allowed power for a pole text and a diameter.
    r.ajouterUneRestrictionMoteur({4.0, "2", 500});
    r.ajouterUneRestrictionMoteur({5.5, "2/4", 500});
    // Pole texts "4" and "4/8" pass whatever the power. Other poles pass only if a row matches all
    // three of poles, diameter and power.
    EXPECT_TRUE(r.isPuissanceMoteurDeLQuobrinValide("4", 630, 99.0));   // four poles: always
    EXPECT_TRUE(r.isPuissanceMoteurDeLQuobrinValide("4/8", 630, 0.0));
    EXPECT_TRUE(r.isPuissanceMoteurDeLQuobrinValide("2", 500, 4.0));
    EXPECT_FALSE(r.isPuissanceMoteurDeLQuobrinValide("2", 500, 5.5));   // listed for 2/4 only
    EXPECT_FALSE(r.isPuissanceMoteurDeLQuobrinValide("2", 400, 4.0));   // other diameter
    EXPECT_TRUE(r.isPuissanceMoteurDeLQuobrinValide("2/4", 500, 5.5));
    EXPECT_FALSE(r.isPuissanceMoteurDeLQuobrinValide("2", 500, 0.0));   // no motor found
    // With no rows, no restricted pole text can pass.
    EXPECT_FALSE(TRestrictionsMoteursQuobrins().isPuissanceMoteurDeLQuobrinValide("2/4", 500, 5.5));

    TPuissancesLimitesQuobrins l;
    l.ajouterUnePuissanceLimites({"F400", 500, 132, 5.5, "O", "4"});
    l.ajouterUnePuissanceLimites({"F400", 500, 160, 7.5, "O", "4"});
    l.ajouterUnePuissanceLimites({"F400", 630, 160, 11.0, "O", "4"});
    // Both 500 rows match, and the later one with 7.5 replaces the 5.5 from the first.
    EXPECT_DOUBLE_EQ(l.getPuissanceMaxiMoteurDeLQuobrin("F400", 500, "4"), 7.5);  // the last row wins
    EXPECT_DOUBLE_EQ(l.getPuissanceMaxiMoteurDeLQuobrin("F400", 500, "4/8"), 0.0);
    EXPECT_DOUBLE_EQ(l.getPuissanceMaxiMoteurDeLQuobrin("F200", 500, "4"), 0.0);
}

TEST(QuobrinTables, LigneMoteurParLettreEtPoles)
{
    THauteursAxesMoteursQuobrins t;
    // Only the fields the lookup compares are filled; the others keep their defaults.
    auto ligne = [](const char *type, const char *lettre, int pole, double kW, int frame) {
        THauteurAxeMoteurQuobrin l;
        l.sousGammeCorrespondante = type;
        l.nomType = lettre;
        l.pole = pole;
        l.kW = kW;
        l.frameSize = frame;
        return l;
    };
    t.ajouterUneHauteurAxeMoteur(ligne("F400", "O", 4, 7.5, 112));
    t.ajouterUneHauteurAxeMoteur(ligne("F400", "O", 4, 7.5, 132));  // the last row wins
    t.ajouterUneHauteurAxeMoteur(ligne("F400", "P", 48, 7.5, 160));
    t.ajouterUneHauteurAxeMoteur(ligne("F200", "X", 24, 4.0, 100));
    t.ajouterUneHauteurAxeMoteur(ligne("A", "S", 2, 4.0, 90));
    t.ajouterUneHauteurAxeMoteur(ligne("A", "Z", 48, 4.0, 71));
    struct Cas {
        const char *type;
        const char *pole;
        bool deuxVitesses;
        double kW;
        int frame;  // 0: no row
    };
    // A row matches on its type, on the letter lettreTypeMoteur gives for the type and speed
    // count, on the pole text with "/" removed and read as a number, and on exactly equal kW. For
    // example, "F400", "4/8", two speeds gives letter P and pole 48, so the row with frame 160 is
    // chosen. "48" with one speed gives letter O, which has no pole-48 row.
    const Cas cas[] = {
        {"F400", "4", false, 7.5, 132}, {"F400", "4/8", true, 7.5, 160}, {"F200", "2/4", true, 4.0, 100},
        {"A", "2", false, 4.0, 90},     {"A", "4/8", true, 4.0, 71},     {"F400", "4", true, 7.5, 0},
        {"F400", "4", false, 5.5, 0},   {"F200", "2/4", false, 4.0, 0},  {"F400", "48", false, 7.5, 0},
        {"", "4", false, 7.5, 0},
    };
    for (const Cas &c : cas) {
        const THauteurAxeMoteurQuobrin *l = t.getHauteurAxeMoteurDeLQuobrin(c.type, c.pole, c.deuxVitesses, c.kW);
        EXPECT_EQ(l ? l->frameSize : 0, c.frame) << c.type << ' ' << c.pole << ' ' << c.deuxVitesses;
    }
    EXPECT_EQ(THauteursAxesMoteursQuobrins::lettreTypeMoteur("F200", false), "Y");
    EXPECT_EQ(THauteursAxesMoteursQuobrins::lettreTypeMoteur("F400", true), "P");
    // An unknown type gets an empty letter, so no row can match it.
    EXPECT_EQ(THauteursAxesMoteursQuobrins::lettreTypeMoteur("B", true), "");
}

TEST(QuobrinTables, PlagesDeHauteursDAxeBornesIncluses)
{
    THauteursAxesMiniMaxiHelicesQuobrins h;
    h.ajouterUneHauteurAxeMiniMaxiHelice({"HQ", 500, 90, 112, "M1", "B2"});
    h.ajouterUneHauteurAxeMiniMaxiHelice({"HQ", 500, 100, 132, "M1", "B2"});
    h.ajouterUneHauteurAxeMiniMaxiHelice({"HQ", 500, 200, 250, "M2", "B2"});
    h.ajouterUneHauteurAxeMiniMaxiHelice({"HQ", 630, 60, 300, "M1", "B2"});
    struct Cas {
        int hauteur;
        int taille;
        const char *code;
        const char *pale;
        bool attendu;
    };
    // The code is compared exactly, and the blade text must be exactly two words split by one
    // blank, the blade type then the hub. Any row with that key may hold the height, bounds
    // included. Rows 90 to 112 and 100 to 132 together accept 90 through 132 but not 89 or 133.
    const Cas cas[] = {
        {90, 500, "HQ", "B2 M1", true},      {132, 500, "HQ", "B2 M1", true},  {112, 500, "HQ", "B2 M1", true},
        {80, 500, "HQ", "B2 M1", false},     {160, 500, "HQ", "B2 M1", false}, {89, 500, "HQ", "B2 M1", false},
        {133, 500, "HQ", "B2 M1", false},    {100, 500, "HQ", "B2 M1 X", false}, {100, 500, "HQ", "B2", false},
        {100, 500, "HQ", "B2  M1", false},   {100, 500, "hq", "B2 M1", false}, {100, 400, "HQ", "B2 M1", false},
        {200, 500, "HQ", "B2 M2", true},     {150, 500, "HQ", "B2 M2", false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(h.isHauteurDansLaPlageAxeMiniMaxiHelice(c.hauteur, c.taille, c.code, c.pale), c.attendu)
            << c.hauteur << ' ' << c.taille << ' ' << c.pale;

    // Ranges are keyed by size only, and the two 500 rows together accept 71 through 132.
    THauteursAxesMiniMaxiVirolesQuobrins v;
    v.ajouterUneHauteurAxeMiniMaxiVirole({500, 80, 132});
    v.ajouterUneHauteurAxeMiniMaxiVirole({500, 71, 112});
    v.ajouterUneHauteurAxeMiniMaxiVirole({630, 90, 180});
    EXPECT_TRUE(v.isHauteurDansLaPlageAxeMiniMaxiVirole(71, 500));
    EXPECT_TRUE(v.isHauteurDansLaPlageAxeMiniMaxiVirole(132, 500));
    EXPECT_FALSE(v.isHauteurDansLaPlageAxeMiniMaxiVirole(70, 500));
    EXPECT_FALSE(v.isHauteurDansLaPlageAxeMiniMaxiVirole(160, 500));
    // A size with no row rejects every height.
    EXPECT_FALSE(v.isHauteurDansLaPlageAxeMiniMaxiVirole(100, 800));
}

TEST(QuobrinTables, ViroleHeliceEtMoteurPesesParLeursCles)
{
    TDimensionsPoidsVirolesQuobrins v;
    TDimensionPoidsViroleQuobrin longue{"LONGUE", 500, 71, 111, {590, 550, 450, 506, 8, 12, 320, 540, 660}, 31.0};
    TDimensionPoidsViroleQuobrin courte{"COURTE", 500, 71, 160, {590, 550, 250, 506, 8, 12, 320, 540, 660}, 19.2};
    v.ajouterUneDimensionPoidsVirole(longue);
    v.ajouterUneDimensionPoidsVirole(courte);
    double poids = -1.0;
    // Kinds 0, 1 and 3 pick the LONGUE row and kind 2 picks COURTE, and the height must fall
    // within the row's bounds. The weight is written through the last argument.
    for (int type : {0, 1, 3}) {
        EXPECT_EQ(v.getDimensionPoidsVirole(type, 500, 100, poids), longue.dimensions) << type;
        EXPECT_DOUBLE_EQ(poids, 31.0);
    }
    EXPECT_EQ(v.getDimensionPoidsVirole(2, 500, 100, poids), courte.dimensions);
    EXPECT_DOUBLE_EQ(poids, 19.2);
    EXPECT_EQ(v.getDimensionPoidsVirole(2, 500, 160, poids), courte.dimensions);  // bounds included
    // 112 is above LONGUE's maximum of 111, so empty dimensions come back and the weight is reset
    // to 0 instead of keeping 31.
    EXPECT_EQ(v.getDimensionPoidsVirole(1, 500, 112, poids), TDimensionsQuobrin{});
    EXPECT_DOUBLE_EQ(poids, 0.0);

    // The fixture's casing row is written "courte" and matches kind 2.
    const TTablesQuobrins t = tablesDuDossierDeTest();
    // K is the ninth dimension, which holds 9 in the fixture.
    EXPECT_EQ(t.DimensionsPoidsVirolesQuobrins.getDimensionPoidsVirole(2, 500, 132, poids).K, 9);
    EXPECT_DOUBLE_EQ(poids, 22.9);

    // Impeller: blanks of the blade type become "/"; arguments compared as given.
    EXPECT_DOUBLE_EQ(t.PoidsHelicesQuobrins.getPoidsHelice("HQ500-M1", "B2 M1", 500), 9.8);
    EXPECT_DOUBLE_EQ(t.PoidsHelicesQuobrins.getPoidsHelice("hq500-m1", "b2 m1", 500), 0.0);
    EXPECT_DOUBLE_EQ(t.PoidsHelicesQuobrins.getPoidsHelice("HQ500-M1", "B2 M1", 630), 0.0);
    EXPECT_DOUBLE_EQ(t.PoidsHelicesQuobrins.getPoidsHelice("HQ500-M1", "", 500), 0.0);

    // Motor: key "<type word> <speeds> V", poles without "/".
    EXPECT_EQ(TPoidsMoteursQuobrins::cleTypeMoteur("F400", true), "F400 2 V");
    EXPECT_EQ(TPoidsMoteursQuobrins::cleTypeMoteur("A", false), "ND 1 V");
    EXPECT_EQ(TPoidsMoteursQuobrins::cleTypeMoteur("Z", false), " 1 V");
    // The key, power, frame and poles "48" all match the fixture row. Changing the speed count,
    // the frame or the power each gives 0.
    EXPECT_DOUBLE_EQ(t.PoidsMoteursQuobrins.getPoidsMoteur("F400", true, 7.5, 132, "4/8"), 61.5);
    EXPECT_DOUBLE_EQ(t.PoidsMoteursQuobrins.getPoidsMoteur("F400", false, 7.5, 132, "4/8"), 0.0);
    EXPECT_DOUBLE_EQ(t.PoidsMoteursQuobrins.getPoidsMoteur("F400", true, 7.5, 160, "4/8"), 0.0);
    EXPECT_DOUBLE_EQ(t.PoidsMoteursQuobrins.getPoidsMoteur("F400", true, 5.5, 132, "4/8"), 0.0);
}

TEST(QuobrinTables, CorrectionsAcoustiquesEtPrix)
{
    const TTablesQuobrins t = tablesDuDossierDeTest();
    // Bands not set here start at 0, so after correction they show the correction values
    // themselves.
    TQuobrin q;
    q.TypeAD = "F400";
    q.BladeType = "B2 M1";
    q.hz63 = 90;
    q.hz8k = 70;
    // The first matching row only (the NC file's, read first).
    t.CorrectionsAcoustiquesQuobrins.setCorrectionsAcoustiques(q);
    // Only the first matching row is added: 90 + 1 = 91 and 70 + 8 = 78. The second row's -10 for
    // 63 Hz would have given 81.
    EXPECT_EQ(q.bandes(), (std::array<int, 8>{91, 2, 3, 4, 5, 6, 7, 78}));
    // The copy already carries the correction, so an unchanged result after a second call shows
    // that no row matched. That holds for blade type "B2/M1" and for type F200.
    TQuobrin autre = q;
    autre.BladeType = "B2/M1";
    t.CorrectionsAcoustiquesQuobrins.setCorrectionsAcoustiques(autre);
    EXPECT_EQ(autre.bandes(), q.bandes());
    autre.BladeType = "B2 M1";
    autre.TypeAD = "F200";
    t.CorrectionsAcoustiquesQuobrins.setCorrectionsAcoustiques(autre);
    EXPECT_EQ(autre.bandes(), q.bandes());

    const double incomplet = std::numeric_limits<double>::max();
    // The price is the sum of three parts: per diameter, per blade type (240.5) and per motor,
    // each taken from the fixture.
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.getPrixFromQuobrin(500, "B2 M1", false, 7.5, "F400"), 960 + 240.5 + 1100);
    // Any part that is not found makes the whole price the largest double.
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.getPrixFromQuobrin(500, "B3 M2", false, 7.5, "F400"), incomplet);  // blade
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.getPrixFromQuobrin(630, "B2 M1", false, 7.5, "F400"), incomplet);  // size
    // The fixture's only motor price is for "1V", so a two-speed motor finds no price.
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.getPrixFromQuobrin(500, "B2 M1", true, 7.5, "F400"), incomplet);   // 2V
    EXPECT_DOUBLE_EQ(t.PrixQuobrins.getPrixFromQuobrin(500, "B2 M1", false, 5.5, "F400"), incomplet);  // power
    TPrixQuobrins zero;
    zero.ajouterUnPrixParDiametres({500, 0.0});
    zero.ajouterUnPrixParBladeTypes({"B2 M1", 10.0});
    zero.ajouterUnPrixParMoteurs({"M", "F400", "1V", 7.5, 10.0});
    // A part found with price 0 counts as missing, so the result is the largest double even though
    // the other two parts are present.
    EXPECT_DOUBLE_EQ(zero.getPrixFromQuobrin(500, "B2 M1", false, 7.5, "F400"), incomplet);  // a part at 0
}

} // namespace
