// The material list's frame, grouping and mended faults, on studies built in
// the test: floor headings, the joint kits, the row count of the table, the
// families of the grouped list, the table's bound, the anomalies that replace
// rows without code or value, and the size found in a fan's label.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QLocale>

#include <functional>
#include <tuple>

using namespace ListeSupport;

namespace {

// Sources whose shutter catalogue has one row with frame offsets 40 x 40.
struct SourcesCatalogue40 : TSources {
    // Copies the shipped characteristics, grilles and turret file, then puts a single shutter row
    // in the catalogue: the one Dujamir's IndiceVolet 0 points to. Its A offsets (40, 40) and C
    // offsets (70, 60) are what the joint perimeters below add to each side.
    SourcesCatalogue40()
    {
        const TSources &livrees = SourcesLivrees();
        carac = livrees.carac;
        grilles = livrees.grilles;
        fichierCaracTourelle = livrees.fichierCaracTourelle;
        TVolet v;
        v.Cote_A_X = 40;
        v.Cote_A_Y = 40;
        v.Cote_C_X = 70;
        v.Cote_C_Y = 60;
        volets.push_back(v);
    }
};

// A placed Krabel shutter: family 1, 600 x 400, with a counter-frame code and grille 1. Tests
// change single fields of the returned floor.
TEtage &Krabel(TColonne &c, int8_t numero)
{
    TEtage &e = AjouteEtage(c, numero, NatureVolet);
    e.FamilleVolet = 1;
    e.CodeArticle = QStringLiteral("11044701");
    e.SetLibelle(QStringLiteral("Krabel D 1V EI90"));
    e.DimensionX = 600;
    e.DimensionY = 400;
    e.CodeArticleCC = QStringLiteral("11048210");
    e.Grille = 1;
    return e;
}

// A Dujamir shutter of family 0 and fire rating 2. Family, rating and placement are the fields
// JointIntumescent flips one at a time to lose the joint.
TEtage &Dujamir(TColonne &c, int8_t numero, uint32_t X, uint32_t Y)
{
    TEtage &e = AjouteEtage(c, numero, NatureVolet);
    e.FamilleVolet = 0;
    e.IndiceVolet = 0;
    e.CodeArticle = QStringLiteral("11044205");
    e.SetLibelle(QStringLiteral("Dujamir D 1V EI60 Manuel"));
    e.Mecanisme = 0;
    e.DegreCoupeFeu = 2;
    e.ContreCadre = 0;
    e.Grille = 255;
    e.CodeArticleCC = QStringLiteral("11048110");
    e.DimensionX = X;
    e.DimensionY = Y;
    return e;
}

// The conduit of the frame's examples: fan row, two shutters, defaults row.
TColonne &ColonneQuatreLignes(TBatimentTmx &etude)
{
    // Items 0 to 3 in insertion order: fan, Krabel 1, Krabel 2, defaults row. The tests reach them
    // through GetItem by these indexes.
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
    AjouteEtage(c, 0, NatureTourelle, false);
    Krabel(c, 1);
    Krabel(c, 2);
    AjouteEtage(c, -1, NatureDefaut, false);
    return c;
}


TEST(CadreListe, EtudeVideEtConduitSansEtage)
{
    TBatimentTmx etude(1);
    TTableLignesMateriel table;
    // An empty study writes no row. A conduit with no floor writes only its name as one COMM row,
    // and that list may be quoted.
    EXPECT_EQ(CreationListeMateriel(etude, SourcesLivrees().sources(), table).Lignes, 0);
    AjouteColonne(etude, QStringLiteral("VH1"));
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    ASSERT_EQ(r.Lignes, 1);
    EXPECT_EQ(Ligne(table, 1), QStringLiteral("1;0;VH1;COMM;;"));
    EXPECT_TRUE(r.Chiffrable());
}

TEST(CadreListe, EntetesEtReferencesDesEtages)
{
    TBatimentTmx etude(1);
    TColonne &c = ColonneQuatreLignes(etude);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    // The floor above the ground floor first (list order), then the ground floor.
    EXPECT_EQ(Commentaires(table, r.Lignes),
              QStringList({"VH1", "Etage 1", "VH1-R+1", "Débit Nominal = 3600 m3/h", "RDC", "VH1-RDC",
                           "Débit Nominal = 3600 m3/h"}));

    // A denomination heads the floor whatever its nature; a reference mark
    // replaces the computed one; a floor not placed gets no heading.
    c.GetItem(1)->Denomination = QStringLiteral("Palier");
    c.GetItem(2)->RepereVolet = QStringLiteral("V-12");
    // Placing the fan row, with format 7 and a code, while the conduit is turned over gives it the
    // "Local Technique" heading ahead of the shutters.
    c.GetItem(0)->ComposantPose = true;
    c.GetItem(0)->FormatVentil = 7;
    c.GetItem(0)->CodeArticle = QStringLiteral("11046200");
    c.ConduitInverse = true;
    const TResultatListeMateriel r2 = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    EXPECT_EQ(Commentaires(table, r2.Lignes),
              QStringList({"VH1", "Local Technique", "Palier", "VH1-R+1", "Débit Nominal = 3600 m3/h", "RDC",
                           "V-12", "Débit Nominal = 3600 m3/h"}));
    // Turned back, the same placed fan heads as "Terrasse". Unplacing item 1 drops its "Palier"
    // heading, so "RDC" comes next.
    c.ConduitInverse = false;
    c.GetItem(1)->ComposantPose = false;
    const TResultatListeMateriel r3 = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    EXPECT_EQ(Commentaires(table, r3.Lignes).mid(0, 3), QStringList({"VH1", "Terrasse", "RDC"}));
}

TEST(CadreListe, DeuxListesDeSuiteRepartentDeLaLigneUn)
{
    TBatimentTmx grande(1);
    ColonneQuatreLignes(grande);
    ColonneQuatreLignes(grande);
    TBatimentTmx petite(1);
    AjouteColonne(petite, QStringLiteral("SEUL"));
    TTableLignesMateriel table;
    // The first list fills rows past 2. The second, shorter list writes from row 1 and clears what
    // the first left, so the table counts one row and row 2 is blank in every field.
    const int n = CreationListeMateriel(grande, SourcesLivrees().sources(), table).Lignes;
    ASSERT_GT(n, 2);
    EXPECT_EQ(CreationListeMateriel(petite, SourcesLivrees().sources(), table).Lignes, 1);
    EXPECT_EQ(CombienDeLignesDansDevis(table), 1);
    EXPECT_EQ(Ligne(table, 2), QStringLiteral("2;0;;;;"));
}

TEST(JointIntumescent, LongueurEtKits)
{
    const SourcesCatalogue40 sources;
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
    AjouteEtage(c, 0, NatureTourelle, false);
    TEtage &volet = Dujamir(c, 1, 600, 500);
    AjouteEtage(c, -1, NatureDefaut, false);
    TTableLignesMateriel table;

    // 2 x (600 + 40) + 2 x (500 + 40): one kit.
    TListeEnCours liste(table, sources.sources(), false);
    liste.DefinitEtage(c, volet);
    // 2 x (600 + 40) + 2 x (500 + 40) = 1280 + 1080 = 2360 mm, under 20 m, so one kit.
    EXPECT_EQ(PerimetreJoint(liste, volet), 2360u);
    TResultatListeMateriel r = CreationListeMateriel(etude, sources.sources(), table);
    // The kit row closes the list, after the floors' rows.
    EXPECT_EQ(Ligne(table, r.Lignes), QStringLiteral("%1;0;KIT JOINT INTUM.40X2 LG 20M;11045394;1;").arg(r.Lignes));

    // With its counter-frame in the wall, the counter-frame's offsets.
    volet.ContreCadre = 1;
    // 2 x (600 + 70) + 2 x (500 + 60) = 1340 + 1120 = 2460 mm.
    EXPECT_EQ(PerimetreJoint(liste, volet), 2u * 670 + 2u * 560);
    // Another rating, another range, a floor not placed: no joint.
    for (auto change : {+[](TEtage &e) { e.DegreCoupeFeu = 1; }, +[](TEtage &e) { e.FamilleVolet = 1; },
                        +[](TEtage &e) { e.ComposantPose = false; }}) {
        // Every field is reset before each change, so each pass removes the joint by one cause
        // only.
        volet.ContreCadre = 0;
        volet.DegreCoupeFeu = 2;
        volet.FamilleVolet = 0;
        volet.ComposantPose = true;
        change(volet);
        EXPECT_EQ(PerimetreJoint(liste, volet), 0u);
        r = CreationListeMateriel(etude, sources.sources(), table);
        EXPECT_FALSE(Designations(table, r.Lignes).join(QLatin1Char(' ')).contains(QStringLiteral("KIT JOINT")));
    }
}

TEST(JointIntumescent, UnKitParVingtMetresCommences)
{
    const struct {
        uint64_t longueur;
        const char *kits;
    } cas[] = {{2360, "1"}, {19999, "1"}, {20000, "2"}, {39999, "2"}, {40000, "3"}, {0, nullptr}};
    // Kits are counted per 20 m started: 19999 mm still needs one, exactly 20000 starts a second,
    // and 40000 a third. A zero length writes no row at all.
    for (const auto &c : cas) {
        TTableLignesMateriel table;
        TListeEnCours liste(table, SourcesLivrees().sources(), false);
        // Set directly, without a study, so the kit count is checked alone.
        liste.LongueurJoint = c.longueur;
        ListeKitsJoint(liste);
        if (c.kits)
            EXPECT_EQ(Ligne(table, 1), QStringLiteral("1;0;KIT JOINT INTUM.40X2 LG 20M;11045394;%1;").arg(c.kits))
                << c.longueur;
        else
            EXPECT_EQ(liste.Resultat().Lignes, 0);
    }
}

TEST(LignesDuDevis, Comptage)
{
    TTableLignesMateriel table;
    EXPECT_EQ(CombienDeLignesDansDevis(table), 0);
    // A single space counts as a written row.
    table.Ligne(1)->DesignationLigne = QStringLiteral(" ");
    EXPECT_EQ(CombienDeLignesDansDevis(table), 1);
    table.Ligne(7)->DesignationLigne = QStringLiteral("VH1");
    // With row 7 written the count is 7, though rows 2 to 6 are empty: the count is the last
    // written row, not how many are written.
    EXPECT_EQ(CombienDeLignesDansDevis(table), 7);
    for (int i = 1; i <= TTableLignesMateriel::NombreLignes; ++i)
        table.Ligne(i)->DesignationLigne = QStringLiteral("x");
    // With every row written the count is the table's whole size, 15000.
    EXPECT_EQ(CombienDeLignesDansDevis(table), 15000);
}

// A study far past the table: 300 conduits of 30 placed Krabel shutters.
TEST(BorneDeLaTable, ListeArreteeALaLigne15000EtSignalee)
{
    TBatimentTmx etude(1);
    // 300 conduits x 30 shutters = 9000 shutters, each with its own rows, far past 15000 rows in
    // the per-line list.
    for (int c = 0; c < 300; ++c) {
        TColonne &colonne = AjouteColonne(etude, QStringLiteral("VH%1").arg(c + 1));
        AjouteEtage(colonne, 0, NatureTourelle, false);
        for (int e = 1; e <= 30; ++e)
            Krabel(colonne, static_cast<int8_t>(e));
        AjouteEtage(colonne, -1, NatureDefaut, false);
    }
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    // The list stops at the table's last row, which is filled. It marks itself cut, may not be
    // quoted, and its anomaly text names the bound.
    EXPECT_EQ(r.Lignes, 15000);
    EXPECT_TRUE(r.Tronquee);
    EXPECT_FALSE(r.Chiffrable());
    EXPECT_TRUE(r.TexteAnomalies().contains(QStringLiteral("15000 lignes")));
    EXPECT_FALSE(table.Ligne(15000)->DesignationLigne.EstVide());

    std::vector<TEtageStock> familles;
    // Grouped, the 9000 identical shutters form one family of quantity 9000 on row 1, so the same
    // study fits.
    const TResultatListeMateriel g = CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    EXPECT_FALSE(g.Tronquee);
    ASSERT_EQ(familles.size(), 1u);
    EXPECT_EQ(familles[0].FQuantite, 9000u);
    EXPECT_EQ(table.Ligne(1)->QuantiteLigne.Texte(), QStringLiteral("9000"));
}

// --- Grouped list ---------------------------------------------------------

TEST(ListeRegroupee, TroisVoletsIdentiquesUneFamille)
{
    TBatimentTmx etude(1);
    for (int i = 0; i < 3; ++i)
        ColonneQuatreLignes(etude).GetItem(2)->ComposantPose = false;   // one shutter per conduit
    TTableLignesMateriel table;
    std::vector<TEtageStock> familles;
    const TResultatListeMateriel r = CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    ASSERT_EQ(familles.size(), 1u);
    // The family is known by its first member, conduit 0, item 1. FamilleUnique numbers families
    // from 1 and leaves -1 on floors that belong to none.
    EXPECT_EQ(familles[0].FColonne, 0);
    EXPECT_EQ(familles[0].FEtage, 1);
    EXPECT_EQ(familles[0].FQuantite, 3u);
    EXPECT_EQ(Ligne(table, 1), QStringLiteral("1;0;Krabel D 1V EI90;11044701;3;"));
    // No comment row at all, the options written once.
    EXPECT_TRUE(Commentaires(table, r.Lignes).isEmpty());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(etude.GetItem(c)->GetItem(1)->FamilleUnique, 1);
        EXPECT_EQ(etude.GetItem(c)->GetItem(2)->FamilleUnique, -1);   // not placed
        EXPECT_EQ(etude.GetItem(c)->GetItem(3)->FamilleUnique, -1);   // defaults row
    }
}

TEST(ListeRegroupee, MemeCodeEtagesDifferentsDeuxFamilles)
{
    TBatimentTmx etude(1);
    TColonne &c = ColonneQuatreLignes(etude);
    // A different width is enough to split two shutters of one code into two families, each listed
    // with the same designation and code.
    c.GetItem(2)->DimensionX = 700;
    TTableLignesMateriel table;
    std::vector<TEtageStock> familles;
    const TResultatListeMateriel r = CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    ASSERT_EQ(familles.size(), 2u);
    EXPECT_EQ(c.GetItem(1)->FamilleUnique, 1);
    EXPECT_EQ(c.GetItem(2)->FamilleUnique, 2);
    EXPECT_EQ(Designations(table, r.Lignes).count(QStringLiteral("Krabel D 1V EI90|11044701")), 2);
}

TEST(ListeRegroupee, SortiesFormat2ParQuatreEtVentilateursAuRaccordementDifferent)
{
    TBatimentTmx etude(1);
    for (int i = 0; i < 4; ++i) {
        // Four conduits with format 2 outlets. The expected quantity 8 counts two per outlet
        // floor.
        TColonne &c = AjouteColonne(etude, QStringLiteral("VB%1").arg(i + 1), 1);
        TEtage &sortie = AjouteEtage(c, 0, NatureTourelle);
        sortie.FormatVentil = 2;
        sortie.CodeArticle = QStringLiteral("11054218");
        sortie.SetLibelle(QStringLiteral("2 * KH 514(600x400)"));
    }
    for (int i = 0; i < 2; ++i) {
        TColonne &c = AjouteColonne(etude, QStringLiteral("VH%1").arg(i + 1));
        TEtage &ventilateur = AjouteEtage(c, 0, NatureTourelle);
        ventilateur.FormatVentil = 17;
        ventilateur.CodeArticle = QStringLiteral("11057603");
        ventilateur.SetLibelle(QStringLiteral("Morbuli 6500 standard"));
        // Only the connection networks differ: one family, the first one's listed.
        ventilateur.ReseauRaccordement.AjouteComposant(0, 0, QString::number(1000 * (i + 1)))->Largeur = 600;
    }
    TTableLignesMateriel table;
    std::vector<TEtageStock> familles;
    const TResultatListeMateriel r = CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    ASSERT_EQ(familles.size(), 2u);
    EXPECT_EQ(Ligne(table, 1), QStringLiteral("1;0;2 * KH 514(600x400);11054218;8;"));
    EXPECT_EQ(familles[1].FQuantite, 2u);
    const QStringList comm = Commentaires(table, r.Lignes);
    // The 37 characters of the text, in shorter words.
    EXPECT_EQ(comm, QStringList({"Reseau Terrasse", "Linéaire Rect. 600x0mm L=1000mm"}));
}

// The joint of a family is its first floor's perimeter times the family's
// size: 2360 mm a floor, one kit up to 8 floors, two from 9.
TEST(ListeRegroupee, JointParFamille)
{
    const SourcesCatalogue40 sources;
    // At 2360 mm a floor, 2 floors make 4720 and 8 make 18880, both under 20000 and one kit. 9
    // floors make 21240, so two kits.
    for (const auto &[etages, kits] : {std::pair{2, 1}, std::pair{8, 1}, std::pair{9, 2}}) {
        TBatimentTmx etude(1);
        for (int i = 0; i < etages; ++i) {
            TColonne &c = AjouteColonne(etude, QStringLiteral("VH%1").arg(i + 1));
            AjouteEtage(c, 0, NatureTourelle, false);
            Dujamir(c, 1, 600, 500);
            AjouteEtage(c, -1, NatureDefaut, false);
        }
        TTableLignesMateriel table;
        std::vector<TEtageStock> familles;
        const TResultatListeMateriel r = CreationListeMaterielOption2(etude, sources.sources(), table, familles);
        ASSERT_EQ(familles.size(), 1u);
        EXPECT_EQ(Ligne(table, r.Lignes),
                  QStringLiteral("%1;0;KIT JOINT INTUM.40X2 LG 20M;11045394;%2;").arg(r.Lignes).arg(kits))
            << etages << " étages";
    }
}

// Conduits past index 127 keep their families.
TEST(ListeRegroupee, ConduitsAuDelaDe127)
{
    TBatimentTmx etude(1);
    // Only the last of 130 conduits has floors. Its family must still point to conduit 129 and
    // list the shutter on row 1.
    for (int i = 0; i < 130; ++i)
        AjouteColonne(etude, QStringLiteral("VH%1").arg(i + 1));
    TColonne &derniere = *etude.GetItem(129);
    AjouteEtage(derniere, 0, NatureTourelle, false);
    Krabel(derniere, 1);
    AjouteEtage(derniere, -1, NatureDefaut, false);
    TTableLignesMateriel table;
    std::vector<TEtageStock> familles;
    const TResultatListeMateriel r = CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    ASSERT_EQ(familles.size(), 1u);
    EXPECT_EQ(familles[0].FColonne, 129);
    EXPECT_EQ(Ligne(table, 1), QStringLiteral("1;0;Krabel D 1V EI90;11044701;1;"));
    EXPECT_GT(r.Lignes, 1);
}

// --- Each list by its own rules --------------------------------------------

namespace {

// The article rows of a list, each with the size options that follow it:
// "designation|code|DIM1=600|DIM2=400".
QStringList ArticlesEtTailles(const TTableLignesMateriel &table, int n)
{
    QStringList articles;
    // An OPTION row whose name starts with DIM is appended to the last article before it. Options
    // met before any article, options of other names, and comment rows are dropped.
    for (int i = 1; i <= n; ++i) {
        const TEnr_Ligne_Materiel &l = *table.Ligne(i);
        const QString code = l.CodeLigne.Texte();
        if (code == QLatin1String("COMM"))
            continue;
        if (code != QLatin1String("OPTION"))
            articles << l.DesignationLigne.Texte() + QLatin1Char('|') + code;
        else if (l.NomCaracLigne.Texte().startsWith(QLatin1String("DIM")) && !articles.isEmpty())
            articles.last() += QLatin1Char('|') + l.NomCaracLigne.Texte() + QLatin1Char('=') + l.DesignationLigne.Texte();
    }
    return articles;
}

} // namespace

// One placed floor, listed per line and grouped: the articles each list
// orders, as its own rules give them. The per-line list orders a Krabel
// shutter's counter-frame whatever the shutter is fitted with, and a
// Brodimexa opening of a size not signalled the range's aluminium grille
// 11045330; the grouped list orders the counter-frame only with one, and the
// opening's own grille code. Both order the exterior grille 6 as a QW grille,
// a visible-frame QWE grille 15 mm above the shutter's height, and the nine
// signalled Brodimexa sizes' codes as (1) shutter, (2) QWPP counter-frame,
// (3) QWPP grille, (4) QWA Alu, (5) QWA 007, (6) counter-frame.
TEST(ChaqueListeSesRegles, ArticlesParLigneEtRegroupes)
{
    // Returns a floor setter with the given counter-frame, grille and QWE model, captured by value
    // so each case keeps its own.
    const auto krabel = [](int32_t cc, int32_t grille, int32_t qwe) {
        return [=](TEtage &e) {
            e.FamilleVolet = 1;
            e.SetLibelle(QStringLiteral("Krabel D 1V EI90"));
            e.CodeArticle = QStringLiteral("11044701");
            e.CodeArticleCC = QStringLiteral("11048210");
            e.CodeArticleQWA = QStringLiteral("11049210");
            e.DimensionX = 600;
            e.DimensionY = 400;
            e.ContreCadre = cc;
            e.Grille = grille;
            e.IIModeleGrilleQweKrabel = qwe;
        };
    };
    // OuvrantBrodimexa sets a 600-wide opening of height Y. The cases use 620 for a signalled size
    // and 621 for one not signalled.
    const auto brodimexa = [](uint32_t Y, int32_t cc, int32_t grille, uint8_t exterieure) {
        return [=](TEtage &e) {
            OuvrantBrodimexa(e, 600, Y);
            e.ContreCadre = cc;
            e.Grille = grille;
            e.GrilleExterieure = exterieure;
        };
    };
    // The shutter's and counter-frame's rows with their DIM3 and DIM4, as ArticlesEtTailles writes
    // them. The QWE case's DIM2 of 415 is the shutter's 400 plus 15.
    const QString K = QStringLiteral("Krabel D 1V EI90|11044701|DIM3=600|DIM4=400");
    const QString CC = QStringLiteral("Contre cadre|11048210|DIM3=600|DIM4=400");
    const struct {
        const char *cas;
        std::function<void(TEtage &)> regle;
        QStringList parLigne, regroupee;
    } cas[] = {
        {"Krabel sans contre-cadre", krabel(1, 1, 0), {K, CC}, {K}},
        {"Krabel avec contre-cadre", krabel(0, 1, 0), {K, CC}, {K, CC}},
        {"Krabel QWE cadre apparent et F4",
         krabel(0, 3, 2),
         {K, CC, "QWE - cadre apparent|11045590|DIM1=680|DIM2=415", "Contre-cadre F4|11003001|DIM3=680|DIM4=415"},
         {K, CC, "QWE - cadre apparent|11045590|DIM1=680|DIM2=415", "Contre-cadre F4|11003001|DIM3=680|DIM4=415"}},
        {"Krabel QWE 007 liseré",
         krabel(0, 4, 5),
         {K, CC, "QWE 007 - Liseré|11045337|DIM1=710|DIM2=510"},
         {K, CC, "QWE 007 - Liseré|11045337|DIM1=710|DIM2=510"}},
        {"Brodimexa non signalée QWA Alu",
         brodimexa(621, 1, 1, 4),
         {"Brodimexa|11046201|DIM1=600|DIM2=621", "QWA Alu|11045330|DIM1=600|DIM2=621"},
         {"Brodimexa|11046201|DIM1=600|DIM2=621", "QWA Alu|11049301|DIM1=600|DIM2=621"}},
        {"Brodimexa grille extérieure 6",
         brodimexa(621, 1, 2, 6),
         {"Brodimexa|11046201|DIM1=600|DIM2=621", "QW BRODIMEXA|11045420|DIM1=600|DIM2=621"},
         {"Brodimexa|11046201|DIM1=600|DIM2=621", "QW BRODIMEXA|11045420|DIM1=600|DIM2=621"}},
        {"Brodimexa signalée QWA 007 et QWPP",
         brodimexa(620, 0, 0, 5),
         {"Brodimexa|11044010|DIM1=600|DIM2=620", "Contre cadre|11045378|DIM1=600|DIM2=620", "QWA 007|11045358",
          "QWPP BRODIMEXA|11045343", "CC/QWPP BRODIMEXA|11045368"},
         {"Brodimexa|11044010|DIM1=600|DIM2=620", "Contre cadre|11045378|DIM1=600|DIM2=620", "QWA 007|11045358",
          "QWPP BRODIMEXA|11045343", "CC/QWPP BRODIMEXA|11045368"}},
        {"Brodimexa signalée QWA Alu",
         brodimexa(620, 1, 1, 4),
         {"Brodimexa|11044010|DIM1=600|DIM2=620", "QWA Alu|11045508"},
         {"Brodimexa|11044010|DIM1=600|DIM2=620", "QWA Alu|11045508"}},
    };
    for (const auto &c : cas) {
        TBatimentTmx etude(1);
        TColonne &colonne = AjouteColonne(etude, QStringLiteral("VB1"), 1);
        AjouteEtage(colonne, 0, NatureTourelle, false);
        // The floor's nature follows the case name: Krabel cases get a shutter, the others an
        // opening.
        c.regle(AjouteEtage(colonne, 1, QByteArray(c.cas).startsWith("Krabel") ? NatureVolet : NatureOuvrant));
        AjouteEtage(colonne, -1, NatureDefaut, false);
        TTableLignesMateriel table;
        const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
        EXPECT_EQ(ArticlesEtTailles(table, r.Lignes), c.parLigne) << c.cas;
        std::vector<TEtageStock> familles;
        // The grouped list reuses the same table and writes from row 1, so the per-line rows do
        // not leak into its result.
        const TResultatListeMateriel g = CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
        EXPECT_EQ(ArticlesEtTailles(table, g.Lignes), c.regroupee) << c.cas;
    }
}

// --- Fan labels: sizes as numbers of their own ------------------------------

TEST(TailleDuLibelle, NombresEntiersPasSousChaines)
{
    const std::initializer_list<const char *> poulies = {"250", "280", "315", "355", "400", "450"};
    // The whole number 450 is index 5 in poulies. 225 matches no entry. 2500 holds "250" only as a
    // part and does not count. Parentheses around 280 still leave it whole.
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("Zumerak F400 450 1V"), poulies), 5);
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("Zumerak F400 225 1V"), poulies), -1);
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("Zumerak F400 2500"), poulies), -1);
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("Zumerak 280"), poulies), 1);
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("(280)"), poulies), 1);
    const std::initializer_list<const char *> puissances = {"4.2", "6.2", "8.4", "10.0"};
    // Decimals follow the same rule: "6.2" inside "16.2" does not count, and "10.0" joined to "KW"
    // is not a number of its own.
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("NORBAXI 6.2 KW 1V"), puissances), 1);
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("NORBAXI 16.2 KW"), puissances), -1);
    EXPECT_EQ(NombreDuLibelle(QStringLiteral("NORBAXI 10.0KW"), puissances), -1);
}

TEST(TailleDuLibelle, PoulieDuZumerak450EtSaCaracteristique)
{
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
    TEtage &v = AjouteEtage(c, 0, NatureTourelle);
    v.FormatVentil = 4;
    v.CodeArticle = QStringLiteral("11039037");
    v.SetLibelle(QStringLiteral("Zumerak F400 450 1V"));
    // All-in-one is off and the variable pulley ticked, so the pulley option row is written for
    // the size the label's 450 selects.
    v.CBToutEnUnZumerak = false;
    v.CBPoulieVariable = true;
    TTableLignesMateriel table;
    CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    // Value and characteristic both looked up from "POULIE VARIABLE 450".
    EXPECT_EQ(Ligne(table, 4), QStringLiteral("4;3;V00704;OPTION;;C007"));
}

// --- Rows that cannot be quoted ---------------------------------------------

TEST(Anomalies, ArticleSansCodeEtSesOptions)
{
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VB4"), 1);
    AjouteEtage(c, 0, NatureTourelle, false);
    TEtage &o = AjouteEtage(c, 1, NatureOuvrant);
    // A Fenlurk Lames opening, 700 x 750, with grille 1 and its trigger and filler options off.
    // The rows checked are the opening, its sizes, and the grille rows that find no code.
    o.FormatVentil = 6;
    o.CodeArticle = QStringLiteral("11046202");
    o.SetLibelle(QStringLiteral("Fenlurk Lames 2013"));
    o.DimensionX = 700;
    o.DimensionY = 750;
    o.ContreCadre = 1;
    o.Grille = 1;
    o.CBFenlurkDeclencheur = false;
    o.cbFenlurkPRemplissage = false;
    AjouteEtage(c, -1, NatureDefaut, false);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    // The opening and its sizes; neither grille row nor their sizes.
    EXPECT_EQ(Ligne(table, r.Lignes), QStringLiteral("%1;%2;750;OPTION;;DIM4").arg(r.Lignes).arg(r.Lignes - 2));
    ASSERT_EQ(r.Anomalies.size(), 2u);
    EXPECT_EQ(r.Anomalies[0].Colonne, QStringLiteral("VB4"));
    EXPECT_EQ(r.Anomalies[0].Etage, QStringLiteral("RDC"));
    EXPECT_EQ(r.Anomalies[0].Designation, QStringLiteral("QWA Alu"));
    EXPECT_EQ(r.Anomalies[0].Options, QStringList({"DIM1 = 675", "DIM2 = 725"}));
    EXPECT_EQ(r.Anomalies[1].Designation, QStringLiteral("CC QWAP"));
    // Texte() joins conduit, floor, designation, reason and options in this fixed wording.
    EXPECT_EQ(r.Anomalies[0].Texte(),
              QStringLiteral("VB4, RDC : QWA Alu (aucun code article), avec ses options DIM1 = 675, DIM2 = 725"));
    EXPECT_FALSE(r.Chiffrable());
}

TEST(Anomalies, MafruDUnCodeSansGroupeApresUnAutre)
{
    TBatimentTmx etude(1);
    // Each fan's conduit is named after its code, so the anomaly's Colonne tells which fan lost
    // its damper.
    for (const char *code : {"11057402", "11057403"}) {
        TColonne &c = AjouteColonne(etude, QString::fromLatin1(code));
        TEtage &v = AjouteEtage(c, 0, NatureTourelle);
        v.FormatVentil = 11;
        v.CodeArticle = QString::fromLatin1(code);
        v.SetLibelle(QStringLiteral("Mafru"));
        v.CBMafruClapet = true;
        v.CBMafruPlenumAspi = false;
    }
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    // The first fan's damper is coded; the second borrows nothing and is
    // said to be left out.
    EXPECT_TRUE(Designations(table, r.Lignes).contains(QStringLiteral("CLAPET MAFRU|11057464")));
    EXPECT_EQ(Designations(table, r.Lignes).filter(QStringLiteral("11057464")).size(), 1);
    ASSERT_EQ(r.Anomalies.size(), 1u);
    EXPECT_EQ(r.Anomalies[0].Colonne, QStringLiteral("11057403"));
    EXPECT_EQ(r.Anomalies[0].Designation, QStringLiteral("CLAPET MAFRU"));
    EXPECT_EQ(r.Anomalies[0].Motif, QStringLiteral("aucun code article"));
    EXPECT_TRUE(r.Anomalies[0].Bloquante);
}

// A designation longer than the row's 35 characters is written cut, as the
// row holds it, and told as a remark: the list may be quoted. Every Mafru
// accessory is written under the name of its kind.
TEST(Anomalies, DesignationCoupeeEcriteEtSignalee)
{
    TBatimentTmx etude(1);
    TColonne &mafru = AjouteColonne(etude, QStringLiteral("VH1"));
    TEtage &v = AjouteEtage(mafru, 0, NatureTourelle);
    v.FormatVentil = 11;
    v.CodeArticle = QStringLiteral("11057410");
    v.SetLibelle(QStringLiteral("Mafru 3.9"));
    v.CBMafruCapotMoteur = true;
    TColonne &volets = AjouteColonne(etude, QStringLiteral("VH2"));
    AjouteEtage(volets, 0, NatureTourelle, false);
    TEtage &k = Krabel(volets, 1);
    // 45 characters. Its first 35 end exactly on "renforcées", the part the row keeps.
    const QString nomLong = QStringLiteral("Krabel D 1V EI90 à lames renforcées et grille");
    k.SetLibelle(nomLong);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    const QStringList lignes = Designations(table, r.Lignes);
    EXPECT_TRUE(lignes.contains(QStringLiteral("CAPOT MOTEUR MAFRU|11057510")));
    EXPECT_TRUE(lignes.contains(nomLong.left(35) + QStringLiteral("|11044701")));
    // The Mafru cap, listed under its kind's name, raises nothing. The cut name is the only
    // anomaly, and only a remark.
    ASSERT_EQ(r.Anomalies.size(), 1u) << r.TexteAnomalies().toStdString();
    const TAnomalieListeMateriel &coupee = r.Anomalies[0];
    EXPECT_EQ(coupee.Designation, nomLong);
    EXPECT_EQ(coupee.Colonne, QStringLiteral("VH2"));
    EXPECT_FALSE(coupee.Bloquante);
    EXPECT_TRUE(coupee.Motif.contains(nomLong.left(35))) << coupee.Motif.toStdString();
    EXPECT_TRUE(r.Chiffrable());
    EXPECT_TRUE(r.TexteBloquant().isEmpty());
    EXPECT_TRUE(r.TexteAnomalies().startsWith(QStringLiteral("Remarques sur les lignes écrites :\n- VH2, ")));
}

// The row's code field holds 10 characters: a code of 10 is written as it
// stands, one of 11 would be quoted cut and is refused, with its options.
TEST(Anomalies, CodeArticleDeDixCaracteresAuPlus)
{
    const struct {
        const char *code;
        bool ecrit;
    } cas[] = {{"1104470100", true}, {"11044701000", false}};
    for (const auto &c : cas) {
        TBatimentTmx etude(1);
        TColonne &colonne = AjouteColonne(etude, QStringLiteral("VH1"));
        AjouteEtage(colonne, 0, NatureTourelle, false);
        Krabel(colonne, 1).CodeArticle = QString::fromLatin1(c.code);
        AjouteEtage(colonne, -1, NatureDefaut, false);
        TTableLignesMateriel table;
        const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
        const QString article = QStringLiteral("Krabel D 1V EI90|") + QLatin1String(c.code);
        EXPECT_EQ(Designations(table, r.Lignes).contains(article), c.ecrit) << c.code;
        EXPECT_EQ(r.Chiffrable(), c.ecrit) << c.code;
        if (c.ecrit) {
            EXPECT_TRUE(r.Anomalies.empty()) << r.TexteAnomalies().toStdString();
        } else {
            ASSERT_FALSE(r.Anomalies.empty());
            const TAnomalieListeMateriel &a = r.Anomalies[0];
            EXPECT_EQ(std::make_tuple(a.Designation, a.Motif, a.Bloquante),
                      std::make_tuple(QStringLiteral("Krabel D 1V EI90"),
                                      QStringLiteral("code article « 11044701000 » trop long"), true));
        }
    }
}

// A conduit whose layout the calculations cannot walk (floor 1 missing under
// floor 2) still orders what its floors hold: the fault is told as a remark
// and the list may be quoted.
TEST(Anomalies, DefautDuConduitRemarqueEtListeChiffrable)
{
    TBatimentTmx etude(1);
    TColonne &colonne = AjouteColonne(etude, QStringLiteral("VH1"));
    AjouteEtage(colonne, 0, NatureTourelle, false);
    // Floor 2 alone above the fan, with its duct section, leaves floor 1 missing. The shutter is
    // still listed.
    TEtage &k = Krabel(colonne, 2);
    k.LargeurConduit = 600;
    k.ProfondeurConduit = 400;
    AjouteEtage(colonne, -1, NatureDefaut, false);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    EXPECT_TRUE(Designations(table, r.Lignes).contains(QStringLiteral("Krabel D 1V EI90|11044701")));
    ASSERT_EQ(r.Anomalies.size(), 1u) << r.TexteAnomalies().toStdString();
    EXPECT_EQ(r.Anomalies[0].Designation,
              QStringLiteral("L'étage n° 1 manque entre l'étage n° 2 et le ventilateur du conduit « VH1 »."));
    EXPECT_FALSE(r.Anomalies[0].Bloquante);
    EXPECT_TRUE(r.Chiffrable());
    EXPECT_TRUE(r.TexteBloquant().isEmpty());
}

TEST(Anomalies, FichierDesTourellesIllisible)
{
    // Only the characteristics are copied and the turret file points nowhere. Its name is
    // therefore reported, and the switch option, left without a characteristic, is reported too.
    TSources sources;
    sources.carac = SourcesLivrees().carac;
    sources.fichierCaracTourelle = QStringLiteral("/dossier/absent/tourelle_carac.csv");
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
    TEtage &v = AjouteEtage(c, 0, NatureTourelle);
    v.FormatVentil = 0;
    v.CodeArticle = QStringLiteral("11021102");
    v.SetLibelle(QStringLiteral("Gurbix 450 1V"));
    v.CBInterrupteur = true;
    v.IIInterrupteur = 0;
    v.SInterrupteur = QStringLiteral("INTER 1V");
    // The locale's decimal point, read before the list, must come back unchanged after it.
    const QChar separateur = QLocale().decimalPoint().at(0);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, sources.sources(), table);
    EXPECT_EQ(QLocale().decimalPoint().at(0), separateur);   // no setting changed
    ASSERT_EQ(r.Anomalies.size(), 2u);
    EXPECT_EQ(r.Anomalies[0].Designation, QStringLiteral("tourelle_carac.csv"));
    EXPECT_EQ(r.Anomalies[1].Motif, QStringLiteral("option sans caractéristique"));
    // The fan's row is still written, after the conduit and its heading.
    EXPECT_EQ(r.Lignes, 3);   // conduit, heading, fan
}

TEST(Anomalies, SortieDeRefoulementCodeFixation)
{
    TSources sources;
    // A grille catalogue of one entry, which the expected rows show as KH 514 Standard, 600 x 400,
    // with code 11003255.
    sources.grilles.resize(1);
    sources.grilles[0].Designation = QStringLiteral("KH 514 Standard");
    sources.grilles[0].Dimensions.push_back({400, {600}, {0.2}, {QStringLiteral("11003255")}, {}});
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
    TEtage &v = AjouteEtage(c, 0, NatureTourelle);
    v.FormatVentil = 9;
    v.CodeArticle = QStringLiteral("11058401");
    v.SetLibelle(QStringLiteral("Norbaxi"));
    v.CBRefoulement = true;
    // Two rectangular outlets of 600 x 400 on the Norbaxi's discharge. Each is expected to write
    // the grille, its DIM3 and DIM4, and a FIXATW option F1.
    for (int i = 0; i < 2; ++i) {
        TComposant *sortie = v.ReseauRefoulement.AjouteComposant(4, 0, QStringLiteral("0"));
        sortie->Hauteur = 400;
        sortie->Largeur = 600;
    }
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, sources.sources(), table);
    const QStringList attendu = {"4;0;KH 514 Standard;11003255;1;", "5;3;600;OPTION;;DIM3", "6;3;400;OPTION;;DIM4",
                                 "7;3;F1;OPTION;;FIXATW", "8;0;KH 514 Standard;11003255;1;",
                                 "9;3;600;OPTION;;DIM3", "10;3;400;OPTION;;DIM4", "11;3;F1;OPTION;;FIXATW"};
    // The outlets' rows follow the first three rows and fill rows 4 to 11.
    ASSERT_GE(r.Lignes, 11);
    for (int i = 0; i < attendu.size(); ++i)
        EXPECT_EQ(Ligne(table, i + 4), attendu[i]);
    EXPECT_TRUE(r.Chiffrable());
}

} // namespace

namespace {

// --- The screens' texts -------------------------------------------------------

TEST(OptionsDesEcrans, TextesDessinesEtMagasinDuDialogue)
{
    // Default-built options hold the texts as drawn. Each control of the dialog must have a
    // descriptor and either a caption or items.
    const TOptionsListeMateriel dessine;
    for (const QString &nom : TOptionsListeMateriel::ControlesDialogue()) {
        const TDescripteurControle *d = DescripteurControle(nom);
        ASSERT_TRUE(d) << nom.toStdString();
        EXPECT_TRUE(!dessine.Legende(nom).isEmpty() || !dessine.Items(nom).isEmpty()) << nom.toStdString();
    }
    EXPECT_EQ(dessine.Legende(QStringLiteral("cb_kit")), QStringLiteral("Kit vertical"));
    EXPECT_EQ(dessine.Legende(QStringLiteral("cb_cadre")), QStringLiteral("Cadre à sceller"));
    EXPECT_EQ(dessine.Legende(QStringLiteral("cb_fc_zobu")), QStringLiteral("FIN COURSE"));
    // Item with -1 gives the item current as drawn (for ComboBox2, with a further argument). An
    // index past the items gives an empty string.
    EXPECT_EQ(dessine.Item(QStringLiteral("cb_declL"), -1), QStringLiteral("VDS 48VCC"));
    EXPECT_EQ(dessine.Item(QStringLiteral("ComboBox2"), -1, 3), QStringLiteral("DECLENCH.EMISSION 48VCC"));
    EXPECT_EQ(dessine.Item(QStringLiteral("cb_declL"), 4), QString());
    EXPECT_EQ(dessine.TexteCourant(QStringLiteral("cb_dcuL")), QStringLiteral("DCU LOJ/DUJAMIR"));

    // The record follows the dialog's store and the column page's captions.
    TOptionsInitCol magasin;
    // The store's items, current indexes and captions override the drawn ones. The caption map
    // given to OptionsListeMateriel overrides cb_kit, and cb_axe, set in neither, keeps its drawn
    // caption.
    magasin.DefinitItems(TControleInitCol::cb_declL, {QStringLiteral("A"), QStringLiteral("B")}, 1);
    magasin.DefinitLegende(TControleInitCol::cb_DECL, QStringLiteral("DECL. MODIFIE"));
    magasin.DefinitItems(TControleInitCol::cb_dcuL, {QStringLiteral("X"), QStringLiteral("Y")}, 1);
    const TOptionsListeMateriel o =
        OptionsListeMateriel(magasin, {{QStringLiteral("cb_kit"), QStringLiteral("Kit vertical V2")}});
    EXPECT_EQ(o.Legende(QStringLiteral("cb_DECL")), QStringLiteral("DECL. MODIFIE"));
    EXPECT_EQ(o.Item(QStringLiteral("cb_declL"), 1), QStringLiteral("B"));
    EXPECT_EQ(o.TexteCourant(QStringLiteral("cb_dcuL")), QStringLiteral("Y"));
    EXPECT_EQ(o.Legende(QStringLiteral("cb_kit")), QStringLiteral("Kit vertical V2"));
    EXPECT_EQ(o.Legende(QStringLiteral("cb_axe")), QStringLiteral("Axe pivot"));
}

} // namespace

// The list the program makes reads the set-up dialog's texts as designed,
// not the state its store was left in by the last conduit it showed: a
// Dujamir shutter's contacts keep their value after the dialog's contact
// lists were left without a choice (as a floor without one leaves them).
TEST(ListeDuProgramme, IndependanteDeLEtatDuDialogue)
{
    auto etude = std::make_unique<TBatimentTmx>(1);
    TColonne &c = AjouteColonne(*etude, QStringLiteral("VH1"));
    AjouteEtage(c, 0, NatureTourelle, false);
    TEtage &d = Dujamir(c, 1, 600, 500);
    d.DegreCoupeFeu = 1;
    d.Motorisation = 0;
    d.CBDCU = d.CBFCU = true;
    AjouteEtage(c, -1, NatureDefaut, false);
    // The study becomes the program's current one. CreationListeMateriel() and LignesMateriel()
    // without arguments act on it.
    DefinitBatimentEnCours(std::move(etude));

    // Taken with the dialog as loaded: exactly one row holds the DCU option's value.
    const QStringList avant = Lignes(LignesMateriel(), CreationListeMateriel());
    EXPECT_TRUE(avant.filter(QStringLiteral(";DCU LOJ/DUJAMIR;OPTION;")).size() == 1) << avant.join('\n').toStdString();
    // Both contact lists are set to no choice, and the list must come out the same, row for row.
    OptionsInitCol().DefinitValeur(TControleInitCol::cb_dcuL, -1);
    OptionsInitCol().DefinitValeur(TControleInitCol::cb_FcuL, -1);
    EXPECT_EQ(Lignes(LignesMateriel(), CreationListeMateriel()), avant);
    // Resets the dialog store and drops the current study so later tests start from the same
    // global state. Both calls must run after the checks.
    OptionsInitCol().Reinitialise();
    LibereBatiment();
}
