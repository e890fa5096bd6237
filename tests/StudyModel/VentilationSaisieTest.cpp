// Selection entry, dwellings and the flow assistants.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <memory>

namespace {

// Builds a heap dwelling for TAssistantCollectif::Logements, which takes unique_ptrs. The
// shower-room and combined bath-WC counts default to zero.
std::unique_ptr<TLogementZelbor> logement(const char *type, int nombre, int bain, int wc, int bainWc = 0, int sde = 0)
{
    auto l = std::make_unique<TLogementZelbor>();
    l->TypeLogement = QString::fromUtf8(type);
    l->Nombre = nombre;
    l->NbBain = bain;
    l->NbWC = wc;
    l->NbBainWC = bainWc;
    l->NbSde = sde;
    return l;
}

TEST(VentilationSaisie, NouvelleSaisie)
{
    TSaisie s;
    // With no flows entered, the leak-adjusted flows are zero.
    EXPECT_DOUBLE_EQ(s.QmaxExtFuite(), 0);
    EXPECT_DOUBLE_EQ(s.QConsoMinExtFuite(1), 0);
    EXPECT_FALSE(s.IsSystemeHygro());
    EXPECT_FALSE(s.isExtraction());
    EXPECT_EQ(s.CurrentTypeVentilation, 2);
    EXPECT_EQ(s.Tolerance, 10);
    EXPECT_EQ(s.Ecran, 2);
    EXPECT_EQ(s.Metier, -1);
    EXPECT_EQ(s.TypeLocalExt, 5);
    EXPECT_EQ(s.TypeHulvo, 1);
    EXPECT_EQ(s.TypeDeMiseEnOeuvre, 1);
    EXPECT_TRUE(s.TestDebitMax);
    EXPECT_TRUE(s.IsAcoustique);
    EXPECT_EQ(s.Metier_From_Interface, -1);
    EXPECT_EQ(s.TypePiegeSon, -1);
    EXPECT_EQ(s.AssistantParking.Pmax, 500);
    EXPECT_EQ(s.AssistantMI.Logement.TypeLogement, "1");
    // kNbRuns - 1 is the last run, so this checks the preset reaches the end of the array.
    EXPECT_EQ(s.AssistantMI.TabLgConduit1[TAssistantIndividuel::kNbRuns - 1], 3.0);
    EXPECT_TRUE(s.AssistantMI.TabCheckBoxRelie[0]);
    EXPECT_TRUE(s.AssistantJirmotak.isCuisine);
    EXPECT_EQ(s.AssistantTerFr.TypeVentilation, -1);
}

// A leak rate of 20 multiplies each flow by 1.2: 1000 gives 1200, 500 gives 600, 100 gives 120, 50
// gives 60 and 10 gives 12.
TEST(VentilationSaisie, DebitsAvecFuite)
{
    TSaisie s;
    s.TauxFuite = 20;
    s.QmaxExt = 1000;
    s.QminExt = 500;
    s.QmaxSouf = 100;
    s.QminSouf = 50;
    s.QConsoMinSouf = 10;
    EXPECT_DOUBLE_EQ(s.QmaxExtFuite(), 1200);
    EXPECT_DOUBLE_EQ(s.QminExtFuite(), 600);
    EXPECT_DOUBLE_EQ(s.QmaxSoufFuite(), 120);
    EXPECT_DOUBLE_EQ(s.QminSoufFuite(), 60);
    EXPECT_DOUBLE_EQ(s.QConsoMinSoufFuite(), 12);

    // QConsoMinExtFuite does not use TauxFuite here. From a base of 100, hulvo 2 with system 3
    // gives 105 under rule set 1 and 103 under 0, system 2 gives 106, hulvo 1 leaves 100, and
    // hulvo 3 with system 2 under 0 gives 105.
    struct Cas { int hulvo, systeme, noAT; double attendu; };
    const Cas cas[] = {{2, 3, 1, 105}, {2, 2, 1, 106}, {2, 3, 0, 103}, {1, 3, 1, 100}, {3, 2, 0, 105}};
    for (const Cas &c : cas) {
        TSaisie e;
        e.QConsoMinExt = 100;
        e.TypeHulvo = c.hulvo;
        e.Systeme = c.systeme;
        EXPECT_NEAR(e.QConsoMinExtFuite(c.noAT), c.attendu, 1e-9) << c.hulvo << " " << c.systeme << " " << c.noAT;
    }
    // Without a rule set given: that of the settings object.
    TSaisie e;
    e.QConsoMinExt = 100;
    e.TypeHulvo = 2;
    e.Systeme = 3;
    // With no argument, the rule set comes from the object returned by CreeSys(). Its value here
    // gives 105, the same as rule set 1 above.
    EXPECT_NEAR(e.QConsoMinExtFuite(), 105, 1e-9);
    // Setting noAT on the shared object changes the next call's result to 103, the rule-set-0
    // figure.
    CreeSys().noAT = 0;
    EXPECT_NEAR(e.QConsoMinExtFuite(), 103, 1e-9);
    // The settings object is released so that noAT = 0 does not leak into later tests.
    LibereSys();
}

TEST(VentilationSaisie, Predicats)
{
    struct Cas { int systeme; bool autoRegl, hygro, hygroA, hygroB, hygroGaz, gaz; };
    // Systems 1 and 4 are self-regulating, and systems 2, 3 and 5 are humidity-controlled, split
    // into A, B and the gas variant. Systems 4 and 5 are the gas ones, and -1 matches none.
    const Cas cas[] = {
        {1, true, false, false, false, false, false}, {2, false, true, true, false, false, false},
        {3, false, true, false, true, false, false},  {4, true, false, false, false, false, true},
        {5, false, true, false, false, true, true},    {-1, false, false, false, false, false, false},
    };
    for (const Cas &c : cas) {
        TSaisie s;
        s.Systeme = c.systeme;
        EXPECT_EQ(s.IsSystemeAuto(), c.autoRegl) << c.systeme;
        EXPECT_EQ(s.IsSystemeHygro(), c.hygro) << c.systeme;
        EXPECT_EQ(s.IsSystemeHygroA(), c.hygroA) << c.systeme;
        EXPECT_EQ(s.IsSystemeHygroB(), c.hygroB) << c.systeme;
        EXPECT_EQ(s.IsSystemeHygroGaz(), c.hygroGaz) << c.systeme;
        EXPECT_EQ(s.IsSystemeGaz(), c.gaz) << c.systeme;
    }
    TSaisie s;
    // Type 5 counts as both extraction and supply, while 4 counts as neither.
    for (int t : {2, 3, 4, 5}) {
        s.TypeVentilation = t;
        EXPECT_EQ(s.isExtraction(), t == 2 || t == 5) << t;
        EXPECT_EQ(s.isSoufflage(), t == 3 || t == 5) << t;
    }
    for (int v : {2, 3, 4, 5, 6}) {
        s.TypeVitesse = v;
        // Only speed types 3 to 5 count as two-speed.
        EXPECT_EQ(s.Is2Vitesses(), v >= 3 && v <= 5) << v;
    }
    for (int m : {8, 9, 10, 11, 12}) {
        s.ModeleExt = m;
        EXPECT_EQ(s.isQuobrin(), m >= 9 && m <= 11) << m;
    }
    s.ECS = 1;
    s.Typologie = 2;
    EXPECT_TRUE(s.isWuxen());
    EXPECT_TRUE(s.isDoubleFlux());
    EXPECT_FALSE(s.isSimpleFlux());
}

TEST(VentilationSaisie, InitialisationsEtPressions)
{
    TSaisie s;
    struct Taux { int metier, attendu; };
    // The rate comes from Metier: 1 and 2 give 12, 3 gives 10 and 5 gives 20. Metiers 4 and -1
    // leave the rate untouched, so their expected 20 relies on the Metier 5 case coming just
    // before.
    for (const Taux &t : {Taux{1, 12}, Taux{2, 12}, Taux{3, 10}, Taux{5, 20}, Taux{4, 20}, Taux{-1, 20}}) {
        s.Metier = t.metier;
        s.InitTauxFuite(0);
        EXPECT_EQ(s.TauxFuite, t.attendu) << t.metier;   // 4 and -1 keep the previous rate
    }

    s.QmaxExt = s.QminExt = s.QConsoMinExt = s.SmeaExt = s.SommeQDebitBranches = 7;
    s.QmaxSouf = s.QminSouf = s.QConsoMinSouf = s.SmeaSouf = 7;
    s.QvRep = s.QvRepStd = s.QvRepZv = s.QvRepZvPlus = 7;
    s.PMaxExt = s.QmaxExtPourRejetMi = 7;
    // The flows must be saved before InitDebits clears them, or the _From_Assistant copies would
    // hold zeros.
    s.MemoriseDebitsAssistant();
    EXPECT_EQ(s.SommeQDebitBranches_From_Assistant, 7);
    EXPECT_EQ(s.QConsoMinSouf_From_Assistant, 7);
    // Only the listed flows are cleared. QvRep, PMaxExt, QmaxExtPourRejetMi and the saved
    // assistant copies keep their value of 7.
    s.InitDebits();
    for (double q : {s.QmaxExt, s.QminExt, s.QConsoMinExt, s.SmeaExt, s.SommeQDebitBranches, s.QmaxSouf,
                     s.QminSouf, s.QConsoMinSouf, s.SmeaSouf, s.QvRepStd, s.QvRepZv, s.QvRepZvPlus})
        EXPECT_EQ(q, 0);
    EXPECT_EQ(s.QvRep, 7);
    EXPECT_EQ(s.PMaxExt, 7);
    EXPECT_EQ(s.QmaxExtPourRejetMi, 7);
    EXPECT_EQ(s.QmaxExt_From_Assistant, 7);

    s.Metier = 2;
    s.ECS = 2;
    s.Systeme = 3;
    // Initialisation is needed while the _From_Interface values differ from the current Metier,
    // ECS and Systeme. With Metier 2, ECS 2 and Systeme 3, InitPressions(1, 1) gives 95 and 120.
    EXPECT_TRUE(s.MustInitPression());
    s.InitPressions(1, 1);
    EXPECT_EQ(s.PMinExt, 95);
    EXPECT_EQ(s.PMaxExt, 120);
    s.Metier_From_Interface = 2;
    s.Ecs_From_Interface = 2;
    s.Systeme_From_Interface = 3;
    // Once all three interface values match, no new initialisation is asked for.
    EXPECT_FALSE(s.MustInitPression());
    s.SetTriVentilateur(1);
    EXPECT_EQ(s.TriVentilateur, 1);
    // A requested sort of 4 is not stored as given: the stored value becomes 2.
    s.SetTriVentilateur(4);
    EXPECT_EQ(s.TriVentilateur, 2);
    s.Filtre = "F7";
    s.InitFiltre();
    EXPECT_TRUE(s.Filtre.isEmpty());

    // The Jirmotak presets keep the accessories, the tolerance and the fire rating.
    s.isPavillon = true;
    s.Tolerance = 5;
    s.ClassementFeu = 3;
    // The preset sets screen 4, position 4 and box size 3. It leaves the accessory flag, the
    // tolerance and the fire rating as entered.
    s.InitForJirmotak();
    EXPECT_EQ(s.Ecran, 4);
    EXPECT_EQ(s.Position, 4);
    EXPECT_EQ(s.TailleBoitier, 3);
    EXPECT_TRUE(s.isPavillon);
    EXPECT_EQ(s.Tolerance, 5);
    EXPECT_EQ(s.ClassementFeu, 3);
    // Unlike the Jirmotak preset, this one clears isPavillon and puts the tolerance back to 10.
    s.InitForZelbor();
    EXPECT_FALSE(s.isPavillon);
    EXPECT_EQ(s.Tolerance, 10);
    EXPECT_EQ(s.Marche, 2);          // not reset
    EXPECT_EQ(s.TriVentilateur, 1);  // not reset
}

TEST(VentilationLogement, TypesEtDebitsDeReference)
{
    struct Type { const char *nom; bool t1, t2, t3; };
    // The matching is case-sensitive and reads the leading text: "T1opt" and "T10" count as T1,
    // while "t1" counts as nothing.
    for (const Type &t : {Type{"T1", true, false, false}, Type{"T1opt", true, false, false},
                          Type{"T10", true, false, false}, Type{"t1", false, false, false},
                          Type{"T2", false, true, false}, Type{"T3opt", false, false, true}}) {
        TLogementZelbor l;
        l.TypeLogement = t.nom;
        EXPECT_EQ(l.isT1(), t.t1) << t.nom;
        EXPECT_EQ(l.isT2(), t.t2) << t.nom;
        EXPECT_EQ(l.isT3(), t.t3) << t.nom;
        EXPECT_EQ(l.isT1ouT2(), t.t1 || t.t2) << t.nom;
    }

    TLogementZelbor l;
    l.QvRepStd = 10;
    l.QvRepZv = 20;
    l.QvRepZvPlus = 30;
    l.QExtConsoMin = 55;
    // With typecdep 0, the category chooses the flow: 4 gives Std (10), 2 gives Zv (20), 3 gives
    // ZvPlus (30) or Zv when wuxen, and 7 gives 0. A nonzero typecdep overrides it: 1 gives Std, 2
    // gives Zv, 3 gives ZvPlus and 4 gives Std.
    struct Cas { int cat, typecdep; bool wuxen; double attendu; };
    const Cas cas[] = {{4, 0, false, 10}, {2, 0, false, 20}, {3, 0, false, 30}, {3, 0, true, 20},
                       {7, 0, false, 0},  {3, 1, true, 10},  {7, 2, false, 20}, {4, 3, false, 30},
                       {4, 4, false, 10}};
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(l.GetQvRepSpecifiqueVentilateur(c.cat, c.typecdep, c.wuxen), c.attendu)
            << c.cat << " " << c.typecdep << " " << c.wuxen;

    // A first argument of 0 returns QExtConsoMin (55), 1 returns the reference flow for the
    // category, and 2 returns 0. A true sixth argument adds 5 %, so 10 becomes 10.5 and 55 becomes
    // 57.75.
    EXPECT_DOUBLE_EQ(l.GetQminRT(0, 4, 0, 1, false, false, false), 55);
    EXPECT_DOUBLE_EQ(l.GetQminRT(1, 2, 0, 1, false, false, false), 20);
    EXPECT_DOUBLE_EQ(l.GetQminRT(2, 2, 0, 1, false, false, false), 0);
    EXPECT_DOUBLE_EQ(l.GetQminRT(1, 4, 0, 2, false, true, true), 10.5);
    EXPECT_DOUBLE_EQ(l.GetQminRT(0, 4, 0, 3, false, true, false), 55 * 1.05);
    EXPECT_DOUBLE_EQ(l.GetQminRT(1, 4, 0, 2, false, false, true), 10);   // not humidity-controlled

    l.InitDebits();
    EXPECT_EQ(l.QvRepZv, 0);
    EXPECT_EQ(l.QExtConsoMin, 0);

    TSaisie s;
    TLogementZelbor t2, t3;
    t2.TypeLogement = "T2";
    t3.TypeLogement = "T3";
    // Only T2 gets the Zifa by default; T3 gets it once UseWuxenZifaForT3 is set.
    EXPECT_TRUE(s.MustPutZifa(t2));
    EXPECT_FALSE(s.MustPutZifa(t3));
    s.UseWuxenZifaForT3 = true;
    EXPECT_TRUE(s.MustPutZifa(t3));
}

TEST(VentilationLogement, AssistantCollectif)
{
    TAssistantCollectif a;
    EXPECT_EQ(a.GetNbBouches(), 0);
    a.Logements.push_back(logement("T3", 10, 1, 1));
    // Ten T3 dwellings with one bath and one WC give 30 outlets, three per dwelling. Two T4opt
    // dwellings with every room give 10.
    EXPECT_EQ(a.GetNbBouches(), 30);
    a.Logements.push_back(logement("T4opt", 2, 1, 1, 1, 1));
    EXPECT_EQ(a.GetNbLogements(), 12);
    EXPECT_EQ(a.GetNbBouches(), 30 + 10);
    EXPECT_TRUE(a.IsLogementsOptimises());
    // Only dwellings marked IsValide count, so the total stays 0 until the T4opt entry is
    // validated.
    EXPECT_EQ(a.GetNbBouchesValides(), 0);
    a.Logements[1]->IsValide = true;
    EXPECT_EQ(a.GetNbBouchesValides(), 10);
    a.Logements.pop_back();
    // With the T4opt dwelling removed, only T3 is left and the list is no longer optimised.
    EXPECT_FALSE(a.IsLogementsOptimises());
}

TEST(VentilationAssistants, JirmotakEtParking)
{
    struct Jirmo { double surface; bool bain, buanderie, wc1, wc2; double minLs, maxLs; };
    // Flows in l/s rise with surface, up to 60 at 200 m², and with each wet room. The m³/h values
    // are l/s × 3.6.
    const Jirmo cas[] = {
        {0, false, false, false, false, 20, 47},
        {100, true, false, false, false, 35, 62},
        {200, true, false, false, false, 60, 62},
        {0, true, true, true, true, 65, 92},
    };
    for (const Jirmo &c : cas) {
        TAssistantJirmotak j;
        j.Surface = c.surface;
        j.isBain = c.bain;
        j.isBuanderie = c.buanderie;
        j.isWc1 = c.wc1;
        j.isWc2 = c.wc2;
        j.CalculeDebits();
        EXPECT_DOUBLE_EQ(j.DebitMinLs, c.minLs) << c.surface;
        EXPECT_DOUBLE_EQ(j.DebitMaxLs, c.maxLs) << c.surface;
        EXPECT_NEAR(j.DebitMinM3h, c.minLs * 3.6, 0.01);
    }
    TAssistantJirmotak j;
    j.CalculeDebits();
    // A default assistant gives 72 and 169.2 m³/h, which are 20 and 47 l/s × 3.6.
    EXPECT_NEAR(j.DebitMinM3h, 72.0, 0.01);
    EXPECT_NEAR(j.DebitMaxM3h, 169.2, 0.01);

    struct Parking { bool collectif, f200; double qmax, qmin; };
    // For 10 cars and 4 motorbikes, the tertiary F400 case gives 10800, and either collective or
    // F200 gives 7200. In all three cases Qmin is half of Qmax.
    for (const Parking &c : {Parking{false, false, 10800, 5400}, Parking{true, false, 7200, 3600},
                             Parking{false, true, 7200, 3600}}) {
        TAssistantParking p;
        p.nbauto = 10;
        p.nbmoto = 4;
        p.isCollectif = c.collectif;
        p.isF200 = c.f200;
        p.CalculeDebits();
        EXPECT_DOUBLE_EQ(p.Qmax, c.qmax);
        EXPECT_DOUBLE_EQ(p.Qmin, c.qmin);
        EXPECT_DOUBLE_EQ(p.Pmax, 500);
        EXPECT_EQ(p.isF400(), !c.f200);
        EXPECT_EQ(p.isTertiaire(), !c.collectif);
    }
    TAssistantParking grand;
    // Two billion cars times the per-car flow passes the int range, yet Qmax reaches 1.8e12, which
    // shows the product is computed in floating point.
    grand.nbauto = 2000000000;   // the product does not overflow
    grand.CalculeDebits();
    EXPECT_DOUBLE_EQ(grand.Qmax, 1.8e12);
}

TEST(VentilationAssistants, Tertiaires)
{
    TLocalBe l;
    l.Surface = 50;
    l.SurfaceAuSolParPersonne = 15;
    l.NombrePersonnes = 3;
    l.Quantite = 2;
    // The number of people is the larger of NombrePersonnes and the area share, with 50 / 15 =
    // 3.33 rounded up to 4. The result is then multiplied by Quantite 2 and 22 per person.
    EXPECT_DOUBLE_EQ(l.GetDebit(), 4 * 2 * 22);
    l.NombrePersonnes = 6;
    EXPECT_DOUBLE_EQ(l.GetDebit(), 6 * 2 * 22);
    // A zero area per person leaves only NombrePersonnes counted, with no division by zero.
    l.SurfaceAuSolParPersonne = 0;   // no occupancy by area
    l.NombrePersonnes = 1;
    EXPECT_DOUBLE_EQ(l.GetDebit(), 1 * 2 * 22);

    TAssistantTertiaireFR a;
    a.DebitRetenuExt = 1;
    a.DebitRetenuSouf = 2;
    a.DebitModuleExt = 3;
    a.CrdbnrSouf = 4;
    // Type 2 selects the extract value and 3 the supply value, while type 5 gives 0.
    EXPECT_EQ(a.GetDebitRetenu(2), 1);
    EXPECT_EQ(a.GetDebitRetenu(3), 2);
    EXPECT_EQ(a.GetDebitRetenu(5), 0);
    EXPECT_EQ(a.GetDebitModule(2), 3);
    EXPECT_EQ(a.GetCrdbnr(3), 4);
    EXPECT_EQ(a.GetNbLocaux(), 0);
    for (int type : {2, 5}) {
        auto b = std::make_unique<TBatiment>();
        auto local = std::make_unique<TLocal>();
        local->TypeVentilation = type;
        local->Nombre = 7;
        b->locals.push_back(std::move(local));
        a.Batiments.push_back(std::move(b));
    }
    // Each building holds one local, and locals are counted per entry, so Nombre = 7 does not
    // change the total.
    EXPECT_EQ(a.GetNbLocaux(), 2);
    EXPECT_TRUE(a.Batiments[0]->HasLocalDuType(2));
    EXPECT_FALSE(a.Batiments[0]->HasLocalDuType(3));
    // As checked here, a local of type 5 answers to type 3.
    EXPECT_TRUE(a.Batiments[1]->HasLocalDuType(3));
    EXPECT_FALSE(a.Batiments[1]->HasLocalDuType(5));
}

} // namespace
