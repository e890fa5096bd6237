// Loading of the fan catalogue files from small fixture files: the column
// rules of the main file, external curve and efficiency files, filters,
// acoustics, double-flow and single-flow units, smoke envelopes, the price
// sort, and damaged or missing companion files.
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"
#include "common/TestSupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The number of fields in a main catalogue row. Ligne always builds exactly this many, so every
// index from 0 to 271 is valid.
constexpr int kChamps = 272;

// One row of the main catalogue file, every pressure and power group absent.
struct Ligne {
    QStringList f;
    // Starts with every field empty. It then sets the abbreviation, a name derived from it, and a
    // load flag of "1", which the first test shows makes the row load. Every pressure and power
    // group is marked "-1".
    explicit Ligne(const QString &abrege)
    {
        for (int i = 0; i < kChamps; ++i)
            f << QString();
        f[0] = abrege;
        f[1] = QStringLiteral("Nom ") + abrege;
        f[2] = QStringLiteral("1");
        // Pressure groups take 13 fields from 157 and power groups take 5 fields from 242. For
        // example, group 5 starts at 222 and 267, and 267 plus 4 is 271, the row's last field.
        for (int g = 0; g < 6; ++g) {
            f[157 + 13 * g] = QStringLiteral("-1");
            f[242 + 5 * g] = QStringLiteral("-1");
        }
        f[147] = QStringLiteral("N_VITESSES");
    }
    Ligne &champ(int i, const QString &v)
    {
        f[i] = v;
        return *this;
    }
    // Fills pressure group g: the label, the minimum and maximum flow, a0 at offset 3 and a2 at
    // offset 5, with offset 4 left empty. For example, g = 1 puts the label at 170 and a0 at 173.
    Ligne &pression(int g, const QString &libelle, int dmin, int dmax, double a0, double a2)
    {
        const int p = 157 + 13 * g;
        f[p] = libelle;
        f[p + 1] = QString::number(dmin);
        f[p + 2] = QString::number(dmax);
        f[p + 3] = QString::number(a0);
        f[p + 5] = QString::number(a2);
        return *this;
    }
    // Fills power group g with a0 and a1, two zeros, and an optional series name in its last
    // field.
    Ligne &puissance(int g, double a0, double a1, const QString &serie = QString())
    {
        const int p = 242 + 5 * g;
        f[p] = QString::number(a0);
        f[p + 1] = QString::number(a1);
        f[p + 2] = QStringLiteral("0");
        f[p + 3] = QStringLiteral("0");
        f[p + 4] = serie;
        return *this;
    }
    QString texte() const { return f.join(QLatin1Char(';')); }
};

// Each test gets its own temporary folder, which is removed when the Dossier is destroyed.
class Dossier {
public:
    QString chemin(const QString &nom) const { return m_dir.path() + QLatin1Char('/') + nom; }
    QString ecrit(const QString &nom, const QStringList &lignes) const
    {
        // Joins the lines with CRLF and ends the file with one more CRLF.
        return TestSupport::writeFile(chemin(nom), (lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    QString catalogue(const QList<Ligne> &lignes) const
    {
        // Two header lines come before the rows. The tests expect the loader to skip them, since
        // an empty row list loads no fans.
        QStringList texte{QStringLiteral("en-tête 1"), QStringLiteral("en-tête 2")};
        for (const Ligne &l : lignes)
            texte << l.texte();
        return ecrit(QStringLiteral("Ventilateurs.csv"), texte);
    }
    void charge(TBaseZelbor &c, const QList<Ligne> &lignes) const
    {
        // The external-curve and efficiency folders both sit inside the temporary folder. The
        // final false selects the mode in which external curves are read.
        c.LoadVentilateursFromCsv(catalogue(lignes), chemin(QStringLiteral("CourbesExternes/")),
                                  chemin(QStringLiteral("Efficacite/")), 0, false);
    }

private:
    QTemporaryDir m_dir;
};

// The abbreviations in list order, so tests can check both which rows loaded and in what order.
QStringList abreges(const TBaseZelbor &c)
{
    QStringList a;
    for (const auto &v : c.ventilateurs)
        a << v->Abrege;
    return a;
}
} // namespace

TEST(VentilateurCatalogue, LoadFlagAndRows)
{
    Dossier d;
    TBaseZelbor vide;
    // A file holding only its headers loads nothing.
    d.charge(vide, {});
    EXPECT_EQ(vide.Count(), 0);
    // Load flags and whether each row loads: "1", "1,0" and "1.9" load, while "2", "0" and an
    // empty flag do not.
    struct Cas {
        const char *drapeau;
        bool charge;
    } const cas[] = {{"1", true}, {"1,0", true}, {"1.9", true}, {"2", false}, {"0", false}, {"", false}};
    QList<Ligne> lignes;
    // Each row is named after its flag text, or VIDE for the empty flag, so the list of loaded
    // names shows which flags were accepted.
    for (const Cas &c : cas)
        lignes << Ligne(QLatin1String(c.drapeau).isEmpty() ? QStringLiteral("VIDE") : QLatin1String(c.drapeau))
                      .champ(2, QLatin1String(c.drapeau))
                      .pression(0, QStringLiteral("GV"), 100, 1000, 300, -1e-4);
    Ligne courte(QStringLiteral("COURTE"));
    courte.f = courte.f.mid(0, 100); // a broken row: skipped, never read past its end
    // Inserted at index 2, just before the "1.9" row. That row still loads, so reading goes on
    // past the broken row.
    lignes.insert(2, courte);
    TBaseZelbor c;
    d.charge(c, lignes);
    EXPECT_EQ(abreges(c), QStringList({"1", "1,0", "1.9"}));
    for (int i = 0; i < c.Count(); ++i)
        EXPECT_EQ(c.Item(i)->IndexVentilo, i);
    // A second load appends, numbering its rows from 0 again.
    d.charge(c, {Ligne(QStringLiteral("SUIVANT"))});
    EXPECT_EQ(c.Count(), 4);
    // The appended fan sits at position 3 but holds IndexVentilo 0. IndexVentilo matches the
    // position only within a single load.
    EXPECT_EQ(c.Item(3)->IndexVentilo, 0);
}

TEST(VentilateurCatalogue, NoLimitOnTheNumberOfRows)
{
    Dossier d;
    QList<Ligne> lignes;
    for (int i = 0; i < 300; ++i)
        lignes << Ligne(QStringLiteral("F%1").arg(i)).pression(0, QStringLiteral("GV"), 100, 1000, 300, -1e-4);
    TBaseZelbor c;
    d.charge(c, lignes);
    // All 300 rows are kept, and the last one is intact.
    ASSERT_EQ(c.Count(), 300);
    EXPECT_EQ(c.Item(299)->Abrege, QStringLiteral("F299"));
}

TEST(VentilateurCatalogue, ColumnRulesOfTheMainFile)
{
    Dossier d;
    Ligne champs(QStringLiteral("CHAMPS"));
    champs.champ(4, QStringLiteral("1")).champ(5, QStringLiteral("2")).champ(14, QStringLiteral("1"))
        .champ(15, QStringLiteral("258")).champ(16, QStringLiteral("-12")).champ(20, QStringLiteral("0,25"))
        .champ(23, QStringLiteral("500")).champ(42, QStringLiteral("DAH")).champ(125, QStringLiteral("3"))
        .champ(131, QString()).champ(132, QStringLiteral("FERT-1")).champ(135, QStringLiteral("TOURELLEV"))
        .champ(136, QStringLiteral("COURT")).champ(137, QStringLiteral("ROUE_ACTION"))
        .champ(141, QStringLiteral("ZVPLUS")).champ(147, QStringLiteral("2V_DESENFUMAGE"))
        .champ(153, QStringLiteral("350,7")).champ(154, QStringLiteral("600"))
        .champ(235, QStringLiteral("100|200|300")).champ(236, QStringLiteral("50|80"))
        .champ(237, QStringLiteral("5"));
    // Markets: country 1 market 1, country 16 market 3; smoke extraction in
    // country 2, smoke supply in country 3.
    champs.champ(45, QStringLiteral("1")).champ(92, QStringLiteral("2")).champ(94, QStringLiteral("1"))
        .champ(111, QStringLiteral("1"));
    champs.pression(0, QStringLiteral("GV"), 100, 1000, 300, -1e-4);
    TBaseZelbor c;
    d.charge(c, {champs});
    ASSERT_EQ(c.Count(), 1);
    const TBaseVentilateur &v = *c.Item(0);
    EXPECT_TRUE(v.isErp);
    EXPECT_FALSE(v.canAT2013); // a flag reads true only at exactly 1
    EXPECT_TRUE(v.C4);
    EXPECT_EQ(v.Alimentation, 2); // kept in a byte
    EXPECT_EQ(v.Prix, -12);
    // The decimal comma of "0,25" is read as 0.25.
    EXPECT_DOUBLE_EQ(v.SurfaceSortieM2, 0.25);
    EXPECT_EQ(v.D_reprise_mm, 500);
    EXPECT_TRUE(v.isVoletReglageDesenfumage); // flag above 0
    // Field 131 is empty and field 132 holds the code this check expects.
    EXPECT_EQ(v.CodeArticle1, QStringLiteral("FERT-1"));
    EXPECT_EQ(v.ModeleBoitier, 6);
    EXPECT_EQ(v.TailleBoitier, 2);
    EXPECT_EQ(v.TypeEntrainement, 3);
    EXPECT_EQ(v.Categorie, 3);
    EXPECT_EQ(v.SFMethodeDeCalcul, 10);
    // "350,7" is stored as 350: the fraction is dropped.
    EXPECT_EQ(v.PMaxZvPlusPourCatalogue, 350); // an integer stored as a double
    EXPECT_EQ(v.PressionTaquetMax, 600);
    // Q1M3 takes the third value of "100|200|300", and P2D2 takes the second value of "50|80".
    EXPECT_EQ(v.Q1M3, 300);
    EXPECT_EQ(v.P2D2, 80);
    EXPECT_EQ(v.CoefPourCent, 5);
    // Countries and markets are counted from 0 here. Country 1 market 1 is (0, 0), and country 16
    // market 3 is (15, 2).
    EXPECT_TRUE(v.MarcheValide(0, 0));
    EXPECT_FALSE(v.MarcheValide(0, 1));
    EXPECT_TRUE(v.MarcheValide(15, 2));
    // Index 1 is country 2, the one given smoke extraction; index 2 is country 3, given smoke
    // supply.
    EXPECT_TRUE(v.Countries[1].CanDesenfumageExtraction);
    EXPECT_TRUE(v.Countries[2].CanDesenfumageSoufflage);
    // The smoke market of a country follows its smoke permissions.
    EXPECT_FALSE(v.MarcheValide(0, 3));
    EXPECT_TRUE(v.MarcheValide(1, 3));
    EXPECT_TRUE(v.MarcheValide(2, 3));
}

TEST(VentilateurCatalogue, PressureAndPowerGroups)
{
    Dossier d;
    // A "-1" first pressure group still takes its 13 fields: the second
    // group's curve is the fan's first, and its power group is the first one.
    Ligne saut(QStringLiteral("SAUT"));
    saut.pression(1, QStringLiteral("Deuxième"), 200, 2000, 400, -1e-4).puissance(0, 150, 0.1);
    // Three curves whose first power group is "-1": the reading stops.
    Ligne arret(QStringLiteral("ARRET"));
    arret.pression(0, QStringLiteral("A"), 100, 1000, 300, -1e-4).pression(2, QStringLiteral("B"), 100, 900, 250, -1e-4)
        .pression(5, QStringLiteral("C"), 100, 800, 200, -1e-4).puissance(1, 99, 1);
    // Two curves with powers: the first power curve caps both; the
    // efficiency polynomial goes to the filled power curves.
    Ligne cap(QStringLiteral("CAP"));
    cap.pression(0, QStringLiteral("GV"), 100, 3000, 500, -1e-5).pression(1, QStringLiteral("PV"), 100, 1500, 125, -1e-5)
        .puissance(0, 400, 0.2).puissance(1, 50, 0.5).champ(238, QStringLiteral("0,9")).champ(239, QStringLiteral("0,001"));
    TBaseZelbor c;
    d.charge(c, {saut, arret, cap});
    const TBaseVentilateur &s = *c.GetVentilateurByAbrege(QStringLiteral("SAUT"));
    // Only group 1 yields a curve. Its label and flow range are copied to the power curve that
    // power group 0 supplies.
    ASSERT_EQ(s.Courbes.size(), 1u);
    EXPECT_EQ(s.Courbes[0].CourbeDebitPression.Libelle, QStringLiteral("Deuxième"));
    EXPECT_EQ(s.Courbes[0].CourbeDebitConso.Libelle, QStringLiteral("Deuxième"));
    EXPECT_EQ(s.Courbes[0].CourbeDebitConso.CoefCourbe.a0, 150);
    EXPECT_EQ(s.Courbes[0].CourbeDebitConso.DebitMax, 2000);

    const TBaseVentilateur &a = *c.GetVentilateurByAbrege(QStringLiteral("ARRET"));
    // Groups 0, 2 and 5 each give a curve, despite the gaps between them. Because power group 0 is
    // "-1", the power group 1 set on this row is never read.
    ASSERT_EQ(a.Courbes.size(), 3u);
    const char *noms[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        const TCourbe &w = a.Courbes[k].CourbeDebitConso;
        EXPECT_EQ(w.Libelle, QLatin1String(noms[k]));
        EXPECT_EQ(w.CoefCourbe.a0, 0);
        EXPECT_EQ(w.CoefRendement.a0, 1); // no efficiency polynomial
    }

    const TBaseVentilateur &p = *c.GetVentilateurByAbrege(QStringLiteral("CAP"));
    ASSERT_EQ(p.Courbes.size(), 2u);
    for (const auto &courbe : p.Courbes) {
        // Each curve takes its maximum power coefficients from power group 0.
        EXPECT_EQ(courbe.CourbeDebitConso.CoefMaxCourbe.a0, 400);
        EXPECT_EQ(courbe.CourbeDebitConso.CoefMaxCourbe.a1, 0.2);
        EXPECT_DOUBLE_EQ(courbe.CourbeDebitConso.CoefRendement.a0, 0.9);
        EXPECT_DOUBLE_EQ(courbe.CourbeDebitConso.CoefRendement.a1, 0.001);
    }
    // The low-speed power is capped by the first power curve where it would exceed it.
    EXPECT_DOUBLE_EQ(p.GetConso(1, -1, 1000), 550);
    EXPECT_DOUBLE_EQ(p.GetConso(1, -1, 1200), 640);
    EXPECT_DOUBLE_EQ(p.GetConso(1, -1, 2000), 800); // 50 + 1000 capped at 400 + 400
}

TEST(VentilateurCatalogue, ExternalCurveFile)
{
    Dossier d;
    // The columns are name, type, a hidden mark, flow, pressure, power and speed. An empty name
    // continues the series above it. The Descente and Montee rows feed the power curve's descent
    // and rise lists, and the one-field line "seul" is not taken as a point.
    d.ecrit(QStringLiteral("CourbesExternes/EXT_A.csv"),
            {QStringLiteral("Nom courbe;type;CourbeCachee;Q (m3/h);Pression totale (Pa);Puissance (W);RPM"),
             QStringLiteral("Courbe max;;x;1500;300;900;1480"),
             QStringLiteral(";;;500;400;700;1450"),
             QStringLiteral("Courbe max;Descente;;800;;650;"),
             QStringLiteral("Courbe max;Montee;;600;;500;"),
             QStringLiteral("Min;;;400;120;200;900"),
             QStringLiteral(";;;1000;60;260;900"),
             QStringLiteral("Typee;Montee;;400;50;100;700"),
             QStringLiteral("seul")});
    // This file has no flow column; the fan that names it ends up with no curves.
    d.ecrit(QStringLiteral("CourbesExternes/SANS_DEBIT.csv"),
            {QStringLiteral("Nom Courbe;Pression (Pa);RPM"), QStringLiteral("A;100;1")});
    // Field 155 marks an external-curve fan and field 156 names its file. With an empty name the
    // abbreviation is used, so EXT_A and AUTRE_NOM both read EXT_A.csv.
    auto externe = [](const char *abrege, const char *fichier) {
        Ligne l{QLatin1String(abrege)};
        l.champ(155, QStringLiteral("1")).champ(156, QLatin1String(fichier));
        // Groups of the row are skipped for an external-curve fan.
        l.pression(0, QStringLiteral("ignorée"), 1, 2, 3, 4);
        return l;
    };
    TBaseZelbor c;
    // Written next to the curves folder, not inside it, and reached only through "../".
    d.ecrit(QStringLiteral("HORS_DOSSIER.csv"), {QStringLiteral("Nom courbe;type;CourbeCachee;Q (m3/h);Pression totale (Pa);Puissance (W);RPM"),
                                                 QStringLiteral("X;;;500;400;700;1450")});
    d.charge(c, {externe("EXT_A", ""), externe("AUTRE_NOM", "EXT_A"), externe("MANQUANT", ""),
                 externe("SANS_DEBIT_FAN", "SANS_DEBIT"), externe("EVASION", "../HORS_DOSSIER")});
    for (const char *abrege : {"EXT_A", "AUTRE_NOM"}) {
        const TBaseVentilateur &v = *c.GetVentilateurByAbrege(QLatin1String(abrege));
        ASSERT_EQ(v.Courbes.size(), 2u) << abrege; // the typed first line creates no curve
        const TCourbeDebitPressionConso &max = v.Courbes[0];
        EXPECT_EQ(max.TRMN, 1450) << abrege; // the speed of the lowest-flow point
        EXPECT_EQ(max.CourbeDebitPression.Libelle, QStringLiteral("1450 RPM"));
        EXPECT_EQ(max.CourbeDebitConso.Libelle, QStringLiteral("1450 RPM"));
        EXPECT_TRUE(max.isCourbeCachee);
        // The series name is kept upper-cased.
        EXPECT_EQ(max.CourbeDebitPression.NomSerieCourbeExterne, QStringLiteral("COURBE MAX"));
        ASSERT_EQ(max.CourbeDebitPression.CoefsDroite.size(), 2u);
        EXPECT_EQ(max.CourbeDebitPression.CoefsDroite[0].X, 500); // sorted by flow
        // Flows 500 and 1500 give the range 501 to 1499.
        EXPECT_EQ(max.CourbeDebitPression.DebitMin, 501);
        EXPECT_EQ(max.CourbeDebitPression.DebitMax, 1499);
        EXPECT_EQ(max.CourbeDebitConso.CoefsDroite.size(), 2u);
        EXPECT_EQ(max.CourbeDebitConso.CoefsDescente.size(), 1u);
        EXPECT_EQ(max.CourbeDebitConso.CoefsMontee.size(), 1u);
        EXPECT_EQ(max.CourbeDebitConso.DebitMin, 501);
        const TCourbeDebitPressionConso &min = v.Courbes[1];
        // The second curve takes its upper-cased series name as label and a speed of 0.
        EXPECT_EQ(min.CourbeDebitPression.Libelle, QStringLiteral("MIN"));
        EXPECT_EQ(min.TRMN, 0);
        // Between (400, 120) and (1000, 60), flow 700 lies halfway, so 120 - 30 gives 90.
        EXPECT_DOUBLE_EQ(v.GetPression(1, -1, 700, false), 90);
    }
    EXPECT_TRUE(c.GetVentilateurByAbrege(QStringLiteral("MANQUANT"))->Courbes.empty());
    EXPECT_TRUE(c.GetVentilateurByAbrege(QStringLiteral("SANS_DEBIT_FAN"))->Courbes.empty());
    // A name that leaves the external-curves folder is not read.
    EXPECT_TRUE(c.GetVentilateurByAbrege(QStringLiteral("EVASION"))->Courbes.empty());
    // The web-service mode reads no external curve.
    TBaseZelbor ws;
    // The folder path has no trailing slash here. The final true selects the web-service mode.
    ws.LoadVentilateursFromCsv(d.catalogue({externe("EXT_A", "")}), d.chemin(QStringLiteral("CourbesExternes")),
                               QString(), 0, true);
    EXPECT_TRUE(ws.Item(0)->Courbes.empty());
}

TEST(VentilateurCatalogue, EfficiencyFile)
{
    Dossier d;
    // Field 10 names the efficiency file. The one-field line "x" is skipped, and "80,5" is read as
    // 80.5.
    d.ecrit(QStringLiteral("Efficacite/BON.csv"), {QStringLiteral("Q;Eff"), QStringLiteral("100;90"),
                                                   QStringLiteral("200;80,5"), QStringLiteral("x")});
    // A file with a third header column yields no points.
    d.ecrit(QStringLiteral("Efficacite/TROIS.csv"), {QStringLiteral("Q;Eff;Autre"), QStringLiteral("100;90")});
    TBaseZelbor c;
    d.charge(c, {Ligne(QStringLiteral("A")).champ(10, QStringLiteral("BON")),
                 Ligne(QStringLiteral("B")).champ(10, QStringLiteral("TROIS")),
                 Ligne(QStringLiteral("C")).champ(10, QStringLiteral("ABSENT"))});
    const auto &points = c.Item(0)->Efficacite.EfficaciteEN131417.Points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].YPercent, 80.5);
    EXPECT_TRUE(c.Item(1)->Efficacite.EfficaciteEN131417.Points.empty());
    // A named file that does not exist leaves the efficiency active but with no points.
    EXPECT_TRUE(c.Item(2)->Efficacite.EfficaciteEN131417.isActive());
    EXPECT_TRUE(c.Item(2)->Efficacite.EfficaciteEN131417.Points.empty());
}

TEST(VentilateurCatalogue, FiltersAttachToTheFirstFanOfTheirAbbreviation)
{
    Dossier d;
    TBaseZelbor c;
    // Two fans share abbreviation A. Field 16 is the price, so the second fan is cheaper.
    d.charge(c, {Ligne(QStringLiteral("A")).champ(16, QStringLiteral("2")),
                 Ligne(QStringLiteral("A")).champ(16, QStringLiteral("1"))});
    // The columns are abbreviation, filter name, then a2, a1 and a0. Lines for an unknown fan and
    // the short COURT line add nothing.
    c.LoadFiltreFromCsv(d.ecrit(QStringLiteral("VentilateursFiltre.csv"),
                                {QStringLiteral("Abrege;Filtre;a2;a1;a0"), QStringLiteral("A;G4;0,001;0,02;3"),
                                 QStringLiteral("A;F7;0,002;0,03;4"), QStringLiteral("INCONNU;G4;1;1;1"),
                                 QStringLiteral("A;COURT;1")}));
    const TBaseVentilateur &premier = *c.Item(0);
    ASSERT_EQ(premier.Filtres.size(), 2u);
    EXPECT_EQ(premier.Filtres[0].AbregeFiltre, QStringLiteral("G4"));
    EXPECT_DOUBLE_EQ(premier.Filtres[0].Coefs.a0, 3);
    EXPECT_DOUBLE_EQ(premier.Filtres[0].Coefs.a1, 0.02);
    EXPECT_DOUBLE_EQ(premier.Filtres[0].Coefs.a2, 0.001);
    EXPECT_TRUE(c.Item(1)->Filtres.empty());
    // The price sort reorders the list; lookups follow the new order.
    c.SortVentilateursByPrixCroissant();
    // After the sort the cheaper fan comes first, and it has no filters. A lookup by abbreviation
    // returns whichever fan with that name is first in the list.
    EXPECT_TRUE(c.GetVentilateurByAbrege(QStringLiteral("A"))->Filtres.empty());
}

TEST(VentilateurCatalogue, PriceSortFollowsTheExchangeProcedure)
{
    TBaseZelbor c;
    const int prix[] = {300, 100, 300, 200};
    for (int i = 0; i < 4; ++i) {
        auto v = std::make_unique<TBaseVentilateur>();
        v->Prix = prix[i];
        v->Nom = QStringLiteral("P%1").arg(i);
        c.Add(std::move(v));
    }
    // The two fans priced 300 come out in the reverse of their input order; the check below
    // expects exactly that.
    c.SortVentilateursByPrixCroissant();
    QStringList ordre;
    for (const auto &v : c.ventilateurs)
        ordre << v->Nom;
    // 100, 200, 300, 300: the 300 fan first in the list before sorting ends last.
    EXPECT_EQ(ordre, QStringList({"P1", "P3", "P2", "P0"}));
    // With a diameter of 900 the first fan is the largest, so the diameter sort moves it to the
    // end.
    c.Item(0)->D_reprise_mm = 900;
    c.SortVentilateursByDiametre();
    EXPECT_EQ(c.Item(3)->Nom, QStringLiteral("P1"));
}

TEST(VentilateurCatalogue, AcousticDataMatchedByTextKey)
{
    // Under the numeric key of the text, "A_001" and "1_00A" are one key, and
    // "ESOLI_CONDUIT_ASP" names the case "ISOLE_CONDUIT_ASP"; matched by their
    // text they stay apart.
    ASSERT_EQ(CodeNumeriqueTexte(QStringLiteral("A_001")), CodeNumeriqueTexte(QStringLiteral("1_00A")));
    ASSERT_EQ(CodeNumeriqueTexte(QStringLiteral("ESOLI_CONDUIT_ASP")),
              CodeNumeriqueTexte(QStringLiteral("ISOLE_CONDUIT_ASP")));
    Dossier d;
    TBaseZelbor c;
    d.charge(c, {Ligne(QStringLiteral("F1")), Ligne(QStringLiteral("F2")), Ligne(QStringLiteral("F1"))});
    // The columns are key, speed, unused, flow, unused, then seven band levels from 125 to 8000
    // Hz. The line with only three levels is not loaded.
    const QString detail = d.ecrit(
        QStringLiteral("Detail.csv"),
        {QStringLiteral("Cle;RPM;x;Debit;x;125;250;500;1000;2000;4000;8000"),
         QStringLiteral("A_001;1450;0;2000;0;80;81;82;83;84;85;86"),
         QStringLiteral("A_001;1450;0;1000;0;70;71;72;73;74;75;76"),
         QStringLiteral("A_001;960;0;800;0;60;61;62;63;64;65;66"),
         QStringLiteral("1_00A;1450;0;5000;0;90;90;90;90;90;90;90"),
         QStringLiteral("JAMAIS;1450;0;5000;0;1;1;1;1;1;1;1"),
         QStringLiteral("A_001;1450;0;3000;0;1;2;3")}); // short line: skipped
    // Rows are abbreviation, case name and key. Only an exact upper-case case name matches. The
    // unknown fan and the missing key add nothing.
    c.LoadAcoustiqueFromCsv(d.ecrit(QStringLiteral("Acoustique.csv"),
                                    {QStringLiteral("Abrege;Cas;Cle"), QStringLiteral("F1;ISOLE_CONDUIT_ASP;A_001"),
                                     QStringLiteral("F2;NON_ISOLE_CONDUIT_REF;1_00A"),
                                     QStringLiteral("F2;isole_conduit_asp;A_001"),
                                     QStringLiteral("F2;ESOLI_CONDUIT_ASP;A_001"),
                                     QStringLiteral("INCONNU;ISOLE_CONDUIT_ASP;A_001"),
                                     QStringLiteral("F2;ISOLE_CONDUIT_REF;ABSENTE")}),
                            detail);
    const TBaseVentilateur &f1 = *c.Item(0);
    ASSERT_TRUE(f1.BruitConduitAspirationIsole.Valide);
    const auto &points = f1.BruitConduitAspirationIsole.pointFcts;
    ASSERT_EQ(points.size(), 2u); // speeds in file order
    EXPECT_EQ(points[0].RPM, 1450);
    EXPECT_EQ(points[1].RPM, 960);
    ASSERT_EQ(points[0].Courbes.size(), 2u); // flows sorted after loading
    EXPECT_EQ(points[0].Courbes[0].Debit, 1000);
    EXPECT_EQ(points[0].Courbes[1].Debit, 2000);
    ASSERT_EQ(points[0].Courbes[1].NivBruits.size(), 7u);
    EXPECT_EQ(points[0].Courbes[1].NivBruits[6].Frequence, 8000);
    EXPECT_EQ(points[0].Courbes[1].NivBruits[6].ValdB, 86);
    const TBaseVentilateur &f2 = *c.Item(1);
    ASSERT_TRUE(f2.BruitConduitRefoulementNonIsole.Valide);
    ASSERT_EQ(f2.BruitConduitRefoulementNonIsole.pointFcts.size(), 1u);
    EXPECT_EQ(f2.BruitConduitRefoulementNonIsole.pointFcts[0].Courbes.size(), 1u);
    EXPECT_FALSE(f2.BruitConduitAspirationIsole.Valide); // lower-case case name, and another name of the same key
    EXPECT_FALSE(f2.BruitConduitRefoulementIsole.Valide);
    EXPECT_FALSE(c.Item(2)->BruitConduitAspirationIsole.Valide); // the first fan of the abbreviation
    // The third fan, a second F1, reports no acoustic data with false but does with true.
    EXPECT_FALSE(TBaseZelbor::isDataAcoustique(*c.Item(2), false));
    EXPECT_TRUE(TBaseZelbor::isDataAcoustique(*c.Item(2), true));
    // With true, case 3 returns the insulated suction data itself; case 5 returns nothing.
    EXPECT_EQ(TBaseZelbor::GetDataBruit(*c.Item(0), 3, true), &c.Item(0)->BruitConduitAspirationIsole);
    EXPECT_EQ(TBaseZelbor::GetDataBruit(*c.Item(0), 5, true), nullptr);
}

TEST(VentilateurCatalogue, SpectrumAtADutyPoint)
{
    TBaseVentilateur v;
    v.SFMethodeDeCalcul = 8;
    v.CurrentTypeVentilateur = 1;
    v.RPMExt_A_Qmax = 1450;
    TAcoustiquePointFct point;
    point.RPM = 1450;
    for (int debit : {1000, 2000}) {
        TAcoustiqueCourbe courbe;
        courbe.Debit = debit;
        for (int b = 0; b < 7; ++b)
            courbe.NivBruits.emplace_back(125 << b, debit == 1000 ? 70 : 80);
        point.Courbes.push_back(courbe);
    }
    v.BruitRayonneAvecRefoulementIsole.Valide = true;
    v.BruitRayonneAvecRefoulementIsole.pointFcts.push_back(point);
    std::array<double, 7> db{};
    ASSERT_TRUE(TBaseZelbor::GetSpectreAcoustique(v, true, 1, 1500, 300, db));
    // A flow of 1500 is halfway between the two flows, so the level is halfway between them: 75.
    EXPECT_NEAR(db[0], 75, 1e-9);
    // Twice the speed: flows doubled, levels raised by 50·log10(2).
    v.RPMExt_A_Qmax = 2900;
    ASSERT_TRUE(TBaseZelbor::GetSpectreAcoustique(v, true, 1, 3000, 300, db));
    // At 2900, twice 1450, the flows become 2000 and 4000. A flow of 3000 is halfway again, and
    // the level gains 50 log10(2), about 15.05 dB.
    EXPECT_NEAR(db[3], 75 + 50 * std::log10(2.0), 1e-9);
    EXPECT_FALSE(TBaseZelbor::GetSpectreAcoustique(v, false, 1, 3000, 300, db)); // no such case
    v.SFMethodeDeCalcul = 9;
    // With calculation method 9 no spectrum is returned.
    EXPECT_FALSE(TBaseZelbor::GetSpectreAcoustique(v, true, 1, 3000, 300, db));
    // Non-insulated correction: none outside the Morbuli range.
    std::array<double, 7> isole{60, 60, 60, 60, 60, 60, 60}, nonIsole{};
    v.Abrege = QStringLiteral("GURBIX_500_1V");
    TBaseZelbor::GetSpectreAcoustiqueNonIsole(v, 1, isole, nonIsole);
    EXPECT_EQ(nonIsole, isole);
    v.Abrege = QStringLiteral("MORBULI_5000_STD");
    TBaseZelbor::GetSpectreAcoustiqueNonIsole(v, 1, isole, nonIsole);
    EXPECT_GT(nonIsole[0], 60);
    std::array<int, 7> f7{};
    // The list ends at 8000 Hz, the band matching the last level in the detail file.
    TBaseZelbor::GetListeFrequence(f7);
    EXPECT_EQ(f7[6], 8000);
}

namespace {
// A double-flow row: 307 fields, the extraction filters of groups 1, 2 and 4.
QString ligneDoubleFlux(const QString &abrege, const QString &filtreG4)
{
    QStringList f;
    for (int i = 0; i < 307; ++i)
        f << QString();
    f[0] = abrege;
    // The minimum flow of both envelope curves, 50, and the unit's Qmax, 400.
    f[1] = QStringLiteral("50");
    f[2] = QStringLiteral("400");
    f[3] = QStringLiteral("Extraction");
    // An envelope component. The components file lists it in lower case as env_p and it still
    // matches.
    f[4] = QStringLiteral("ENV_P");
    f[11] = QStringLiteral("ECH_A");
    f[13] = QStringLiteral("ECH_B");
    f[24] = QStringLiteral("FILTRE_G1");
    f[29] = QStringLiteral("FILTRE_G2");
    f[39] = filtreG4;
    // Fields 40 and 42 give the name and value characteristic of filter group 4.
    f[40] = QStringLiteral("FILTRE");
    f[42] = QStringLiteral("F7");
    f[175] = QStringLiteral("FILTRE_G1"); // the same abbreviation in another bay list
    f[227] = QStringLiteral("REGULATION");
    f[229] = QStringLiteral("AUTO");
    f[235] = QStringLiteral("COTE");
    return f.join(QLatin1Char(';'));
}
} // namespace

TEST(VentilateurCatalogue, DoubleFlowUnitsAndTheirComponents)
{
    Dossier d;
    TBaseZelbor c;
    // Two fans share abbreviation DF, and the double-flow file names DF.
    d.charge(c, {Ligne(QStringLiteral("DF")), Ligne(QStringLiteral("DF")), Ligne(QStringLiteral("AUTRE"))});
    // Three header lines in one string.
    const QString entetes = QStringLiteral("h1\r\nh2\r\nh3");
    const QString df = d.ecrit(QStringLiteral("DoubleFlux.csv"),
                               {entetes, ligneDoubleFlux(QStringLiteral("DF"), QStringLiteral("FILTRE_G4")),
                                ligneDoubleFlux(QStringLiteral("DF"), QStringLiteral("FILTRE_G4B")),
                                ligneDoubleFlux(QStringLiteral("INCONNU"), QString()), QStringLiteral("DF;1;2")});
    // Components list a0, a1 and a2 after the name. COURT has too few fields.
    const QString composants =
        d.ecrit(QStringLiteral("Composants.csv"),
                {QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("env_p;300;0;-0,001"),
                 QStringLiteral("filtre_g1;12;0,05;0,0001"), QStringLiteral("FILTRE_G4;1;2;3"),
                 QStringLiteral("ECH_B;4;5;6"), QStringLiteral("COURT;1")});
    c.LoadVentilateursDoubleFluxFromCsv(df, composants, 0);
    EXPECT_FALSE(c.Item(0)->IsHrv); // the double-flow file names the last fan of an abbreviation
    const TBaseVentilateur &v = *c.Item(1);
    ASSERT_TRUE(v.IsHrv);
    EXPECT_EQ(v.Hrv->Qmax, 400);
    EXPECT_EQ(v.Hrv->Extraction.CourbePressionEnv.DebitMin, 50);
    EXPECT_EQ(v.Hrv->Soufflage.CourbeConsoEnv.DebitMax, 400);
    EXPECT_DOUBLE_EQ(v.Hrv->Extraction.CourbePressionEnv.CoefCourbe.a0, 300); // abbreviation matched in any case
    // Named on two lines: two bays in each list.
    ASSERT_EQ(v.Hrv->Extraction.BaieFiltres.size(), 2u);
    const TBaseHrvBaie &filtres = v.Hrv->Extraction.BaieFiltres[0];
    ASSERT_EQ(filtres.Elements.size(), 3u); // groups 1, 2 and 4: group 3 empty
    EXPECT_EQ(filtres.Elements[2].abrege, QStringLiteral("FILTRE_G4"));
    EXPECT_EQ(filtres.Elements[2].Nomcarac, QStringLiteral("FILTRE"));
    EXPECT_EQ(filtres.Elements[2].valcarac, QStringLiteral("F7"));
    // A component sets the first matching element of each bay list.
    EXPECT_DOUBLE_EQ(filtres.Elements[0].a0, 12);
    EXPECT_DOUBLE_EQ(filtres.Elements[0].a1, 0.05);
    EXPECT_DOUBLE_EQ(filtres.Elements[0].a2, 0.0001);
    // The same component in the second bay keeps zero coefficients.
    EXPECT_DOUBLE_EQ(v.Hrv->Extraction.BaieFiltres[1].Elements[0].a0, 0);
    // Field 175 repeats FILTRE_G1 in the supply battery list, and its first element also receives
    // 12.
    EXPECT_DOUBLE_EQ(v.Hrv->Soufflage.BaieBatteries[0].Elements[0].a0, 12);
    // ECH_B is the exchanger bay's second element. Its third coefficient in "4;5;6" is 6.
    EXPECT_DOUBLE_EQ(v.Hrv->BaieEchangeurPressions[0].Elements[1].a2, 6);
    // Two blocks a line (the second block's first field is empty), on two lines.
    ASSERT_EQ(v.Hrv->BlocOptions.size(), 4u);
    EXPECT_EQ(v.Hrv->BlocOptions[1].NomCarac, QStringLiteral("COTE"));
    EXPECT_EQ(v.Hrv->BlocOptions[1].famille, 2);
    // Bay number 2 with this name is the extraction filter list's second bay. Number 3 matches
    // nothing.
    EXPECT_EQ(TBaseZelbor::GetHrvBaieFromNomBaie(v, 2, QStringLiteral("EXTRACTION.FILTRE")),
              &v.Hrv->Extraction.BaieFiltres[1]);
    EXPECT_EQ(TBaseZelbor::GetHrvBaieFromNomBaie(v, 3, QStringLiteral("EXTRACTION.FILTRE")), nullptr);
    EXPECT_EQ(TBaseZelbor::GetHrvBaieFromNomBaie(v, 1, QStringLiteral("AUTRE")), nullptr);
    TCoefficients coefs;
    // The suffixed name still resolves to FILTRE_G4, whose a2 is 3.
    EXPECT_TRUE(TBaseVentilateur::GetCoefComposantHRV(QStringLiteral("FILTRE_G4_SANS_V3V"), &filtres, coefs));
    EXPECT_EQ(coefs.a2, 3);
    EXPECT_FALSE(TBaseVentilateur::GetCoefComposantHRV(QStringLiteral("FILTRE_G4"), nullptr, coefs));
    // The failed lookup also resets the coefficients, so a2 drops from 3 to 0.
    EXPECT_EQ(coefs.a2, 0);

    // Without the component file the units load with zero coefficients.
    TBaseZelbor sans;
    d.charge(sans, {Ligne(QStringLiteral("DF"))});
    sans.LoadVentilateursDoubleFluxFromCsv(df, d.chemin(QStringLiteral("absent.csv")), 0);
    ASSERT_TRUE(sans.Item(0)->IsHrv);
    EXPECT_EQ(sans.Item(0)->Hrv->Extraction.BaieFiltres[0].Elements[0].a0, 0);
}

TEST(VentilateurCatalogue, SingleFlowOptionBlocks)
{
    Dossier d;
    TBaseZelbor c;
    d.charge(c, {Ligne(QStringLiteral("SF"))});
    QStringList f;
    // A single-flow row of 109 fields. The option blocks start at field 1, and field 3 gives the
    // value EC.
    for (int i = 0; i < 109; ++i)
        f << QString();
    f[0] = QStringLiteral("SF");
    f[1] = QStringLiteral("MOTEUR");
    f[3] = QStringLiteral("EC");
    f[9] = QStringLiteral("MOTEUR"); // third block of family 1 (the second one is empty)
    f[11] = QStringLiteral("AC");
    f[13] = QStringLiteral("INTER"); // family 2
    c.LoadVentilateursSimpleFluxFromCsv(d.ecrit(QStringLiteral("SimpleFlux.csv"),
                                                {QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
                                                 f.join(QLatin1Char(';'))}),
                                        0);
    const TBaseVentilateur &v = *c.Item(0);
    ASSERT_TRUE(v.isPludoSf);
    // Three blocks: MOTEUR with EC, MOTEUR with AC, then INTER.
    ASSERT_EQ(v.PludoSf.BlocOptions.size(), 3u);
    EXPECT_EQ(v.PludoSf.BlocOptions[2].famille, 2);
    EXPECT_EQ(v.PludoSf.GetBlocOptionByFamille(1, QStringLiteral("AC")), &v.PludoSf.BlocOptions[1]);
    EXPECT_EQ(v.PludoSf.GetBlocOptionByFamille(2, QStringLiteral("AC")), nullptr);
    // Block 3 is reported as not available.
    EXPECT_FALSE(v.PludoSf.isBlocOptionDisponible(3));
}

TEST(VentilateurCatalogue, SmokeEnvelopesOfOneRangeModelAndSpeed)
{
    Dossier d;
    // Each fan gets a GV curve and a ZP curve; the ZP curve's a0 is one third of the GV curve's
    // a0.
    auto ta = [](const char *abrege, double a0) {
        return Ligne(QLatin1String(abrege))
            .pression(0, QStringLiteral("GV"), 1000, 9000, a0, -1e-6)
            .pression(1, QStringLiteral("ZP"), 1000, 6000, a0 / 3, -1e-6);
    };
    TBaseZelbor c;
    d.charge(c, {ta("WistoreLAG_TA_400_4_A_2V", 800), ta("WistoreLAG_TR_400_4_A_2V", 600),
                 ta("WistoreLAG_TA_400_4_B_2V", 900), ta("WistoreLAG_TA_400_4_C_1V", 700),
                 ta("WistoreLAG_TA_X", 500)});
    // Fans 0 and 2 share range TA, model 400_4 and speed 2V, so both see two segments. The second
    // segment comes from fan 2: 900 on the GV curve and 300 on the ZP curve.
    for (int i : {0, 2}) {
        const auto &e = c.Item(i)->EnveloppeDesenfumage;
        EXPECT_EQ(e.ModeleGamme, QStringLiteral("TA"));
        EXPECT_EQ(e.ModeleTATR, QStringLiteral("4004"));
        EXPECT_EQ(e.ModeleVitesse, QStringLiteral("2V"));
        EXPECT_TRUE(e.vu);
        ASSERT_EQ(e.CourbeSource.SegmentGVs.size(), 2u);
        ASSERT_EQ(e.CourbeSource.SegmentZPs.size(), 2u);
        EXPECT_EQ(e.CourbeSource.SegmentGVs[1].courbe.CourbeDebitPression.CoefCourbe.a0, 900);
        EXPECT_EQ(e.CourbeSource.SegmentZPs[1].courbe.CourbeDebitPression.CoefCourbe.a0, 300);
    }
    EXPECT_EQ(c.Item(1)->EnveloppeDesenfumage.CourbeSource.SegmentGVs.size(), 1u); // another range
    EXPECT_EQ(c.Item(3)->EnveloppeDesenfumage.CourbeSource.SegmentGVs.size(), 1u); // another speed
    // WistoreLAG_TA_X has too few parts to form a model.
    EXPECT_TRUE(c.Item(4)->EnveloppeDesenfumage.ModeleTATR.isEmpty());              // too few parts
    EXPECT_TRUE(c.Item(4)->EnveloppeDesenfumage.CourbeSource.SegmentGVs.empty());
}

// A catalogue whose box fan is repeated row after row: every duplicate holds
// the group's one envelope, so memory and time grow with the file, not with
// its square (two thousand rows would otherwise hold four million segments).
TEST(VentilateurCatalogue, RowsRepeatedShareTheirEnvelope)
{
    Dossier d;
    // With 2000 rows, each fan holding its own copy would mean 2000 times 2000 segments.
    constexpr int kLignes = 2000;
    const Ligne ligne = Ligne(QStringLiteral("WistoreLAG_TA_400_4_A_2V"))
                            .pression(0, QStringLiteral("GV"), 1000, 9000, 800, -1e-6)
                            .pression(1, QStringLiteral("ZP"), 1000, 6000, 300, -1e-6);
    QList<Ligne> lignes;
    for (int i = 0; i < kLignes; ++i)
        lignes << ligne;
    const QString fichier = d.catalogue(lignes);
    QElapsedTimer chrono;
    chrono.start();
    TBaseZelbor c;
    c.LoadVentilateursFromCsv(fichier, d.chemin(QStringLiteral("CourbesExternes/")),
                              d.chemin(QStringLiteral("Efficacite/")), 0, false);
    // The time limit is set through TestSupport::limiteMs.
    EXPECT_LT(chrono.elapsed(), TestSupport::limiteMs(1000));
    ASSERT_EQ(c.Count(), kLignes);
    const auto &tete = c.Item(0)->EnveloppeDesenfumage.CourbeSource;
    // The first fan's envelope holds one segment from each of the 2000 rows.
    ASSERT_EQ(tete.SegmentGVs.size(), static_cast<size_t>(kLignes));
    EXPECT_EQ(tete.SegmentZPs.size(), static_cast<size_t>(kLignes));
    for (int i = 1; i < kLignes; ++i) {
        const auto &e = c.Item(i)->EnveloppeDesenfumage.CourbeSource;
        ASSERT_TRUE(e.SegmentGVs.partageAvec(tete.SegmentGVs)) << i;
        ASSERT_TRUE(e.SegmentZPs.partageAvec(tete.SegmentZPs)) << i;
    }
    // A fan copied into a result list shares it too; changing one copy
    // leaves the others as they were.
    TBaseVentilateur copie;
    copie.Assign(c.Item(5));
    EXPECT_TRUE(copie.EnveloppeDesenfumage.CourbeSource.SegmentGVs.partageAvec(tete.SegmentGVs));
    // Writing through the copy detaches it from the shared segments, as the next two checks show.
    copie.EnveloppeDesenfumage.CourbeSource.SegmentGVs[0].courbe.CourbeDebitPression.CoefCourbe.a0 = 1;
    EXPECT_FALSE(copie.EnveloppeDesenfumage.CourbeSource.SegmentGVs.partageAvec(tete.SegmentGVs));
    EXPECT_EQ(tete.SegmentGVs[0].courbe.CourbeDebitPression.CoefCourbe.a0, 800);
}

TEST(VentilateurCatalogue, MissingOrDamagedCompanionFilesLeaveTheRestLoaded)
{
    Dossier d;
    TBaseZelbor c;
    d.charge(c, {Ligne(QStringLiteral("A")).pression(0, QStringLiteral("GV"), 100, 1000, 300, -1e-4)});
    // Arbitrary bytes for a damaged file. The length sizeof octets - 1 drops the literal's closing
    // NUL, and passing an explicit length keeps any zero bytes inside the literal.
    static const char octets[] = "\x00\xff\xfe;;\x01\x02\r\n\x80\x81;\n;;;;;;;;";
    const QString dechets = TestSupport::writeFile(d.chemin(QStringLiteral("dechets.csv")),
                                                   QByteArray(octets, sizeof octets - 1));
    // The simple-flow loader runs on both a missing file and the damaged one.
    c.LoadVentilateursSimpleFluxFromCsv(d.chemin(QStringLiteral("absent.csv")), 0);
    c.LoadVentilateursSimpleFluxFromCsv(dechets, 0);
    c.LoadVentilateursDoubleFluxFromCsv(dechets, dechets, 0);
    c.LoadAcoustiqueFromCsv(dechets, d.chemin(QStringLiteral("absent.csv")));
    c.LoadAcoustiqueFromCsv(dechets, dechets);
    c.LoadFiltreFromCsv(dechets);
    c.LoadFiltreFromCsv(d.chemin(QStringLiteral("absent.csv")));
    // After every damaged or missing companion file, the one fan and its single curve are still in
    // place.
    ASSERT_EQ(c.Count(), 1);
    const TBaseVentilateur &v = *c.Item(0);
    EXPECT_FALSE(v.IsHrv || v.isPludoSf);
    EXPECT_TRUE(v.Filtres.empty());
    EXPECT_EQ(v.Courbes.size(), 1u);
    // A missing main file gives an empty catalogue.
    TBaseZelbor vide;
    vide.LoadVentilateursFromCsv(d.chemin(QStringLiteral("absent.csv")), QString(), QString(), 0, false);
    EXPECT_EQ(vide.Count(), 0);
    // The filter loader adds no fans to an empty catalogue.
    vide.LoadFiltreFromCsv(d.chemin(QStringLiteral("VentilateursFiltre.csv")));
    EXPECT_EQ(vide.Count(), 0);
}
