// The result grids of the column page: marks, bands, hints, the floor's size
// found again, the grid of a floor's product; the automatic Krabel choice.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/RemplacementKrabel.h"
#include "ColumnDesign/Engine/RemplacementVoletsEtage.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace ColonneFixtures;
using G = TGrilleColonne;
using C = TControleInitCol;

namespace {

TResultats_Volets_1V Taille(int largeur, int hauteur, double pdc = 20.0, double section = 10.0)
{
    TResultats_Volets_1V r;
    r.Largeur = largeur;
    r.Hauteur = hauteur;
    r.PDC = pdc;
    r.Section = section;
    r.Vitesse = 5.0;
    return r;
}

void Remplit(ListeResultatsVolets &l, std::initializer_list<TResultats_Volets_1V> tailles)
{
    l.Vide();
    for (const TResultats_Volets_1V &t : tailles)
        ASSERT_TRUE(l.Ajoute(t));
}

const TGrilleResultats &Grille(const TGrillesResultats &g, G grille) { return g[static_cast<std::size_t>(grille)]; }

} // namespace

TEST(PageGrilles, MarquesEtAides)
{
    TListesResultatsVolets l;
    Remplit(l.ResultatsVoletsStandard1V, {Taille(300, 400), Taille(275, 575, 20, 10.0)});
    Remplit(l.ResultatsVoletsBrodimexa, {Taille(600, 420), Taille(600, 400)});
    Remplit(l.ResultatsVoletsSepluk, {Taille(725, 975), Taille(725, 980)});
    TGrillesResultats g;
    Afficher_Resultats(l, g);
    const TGrilleResultats &s = Grille(g, G::Standard1V);
    ASSERT_EQ(s.modele.lignes.size(), 2u);
    EXPECT_EQ(s.modele.lignes[0].largeur, 275); // sorted by width
    EXPECT_TRUE(s.bleuGras[0]);
    EXPECT_FALSE(s.bleuGras[1]);
    EXPECT_EQ(s.modele.entetes, (QStringList{"X", "Y", "Sect.", "PDC.", "Vit."}));
    EXPECT_EQ(Grille(g, G::Krabel1V).modele.entetes.first(), QStringLiteral("L"));

    TOptionsInitCol o;
    o.DefinitValeur(C::rb_grille, 0);
    EXPECT_EQ(AideLigneResultat(G::Standard1V, s, 1, o),
              QStringLiteral("Dujamir-H, L = 405 mm, H = 695 mm\n\rSection avec grille = 9,13 dm²"));
    o.DefinitValeur(C::rb_grille, -1);
    EXPECT_EQ(AideLigneResultat(G::Standard1V, s, 1, o), QStringLiteral("Dujamir-H, L = 405 mm, H = 695 mm"));
    EXPECT_TRUE(AideLigneResultat(G::Standard1V, s, 2, o).isEmpty());
    o.DefinitValeur(C::rbGrilleKrabelSans, 1);
    EXPECT_TRUE(AideLigneResultat(G::Krabel1V, s, 1, o).isEmpty());

    const TGrilleResultats &b = Grille(g, G::Brodimexa);
    EXPECT_FALSE(b.modele.lignes[0].rouge); // 600 x 400
    EXPECT_TRUE(b.modele.lignes[1].rouge);  // 600 x 420
    const TGrilleResultats &sp = Grille(g, G::Sepluk);
    EXPECT_TRUE(sp.modele.lignes[0].rouge);   // 725 x 975
    EXPECT_FALSE(sp.modele.lignes[1].rouge);  // 725 x 980
    EXPECT_EQ(Grille(g, G::Zobu).modele.message, QStringLiteral("Pas de résultats"));
}

TEST(PageGrilles, BandesParLargeur)
{
    TListesResultatsVolets l;
    Remplit(l.ResultatsVoletsKrabel2V, {Taille(400, 300), Taille(400, 350), Taille(450, 300), Taille(500, 300),
                                        Taille(500, 400)});
    TGrillesResultats g;
    Afficher_Resultats(l, g);
    const auto &lignes = Grille(g, G::Krabel2V).modele.lignes;
    const QString attendues[] = {"#e1f1ff", "#e1f1ff", "#d5ebff", "#c6e3ff", "#c6e3ff"};
    for (std::size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(CouleurBande(lignes[i].bande).name(), attendues[i]) << i;
    // Past the fifteenth width, the deepest blue.
    EXPECT_EQ(CouleurBande(15).name(), QStringLiteral("#007dfb"));
    EXPECT_EQ(CouleurBande(22).name(), QStringLiteral("#007dfb"));
}

TEST(PageGrilles, TailleRetrouveeOuEtageDesinstalle)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &e = *colonne->GetItem(1);
    TListesResultatsVolets l;
    Remplit(l.ResultatsVoletsStandard1V, {Taille(400, 300), Taille(500, 400)});
    TGrillesResultats g;
    Afficher_Resultats(l, g);
    TEtatSelection etat;
    etat.DimXVoletEnCours = QStringLiteral("500");
    etat.DimYVoletEnCours = QStringLiteral("400");
    TReselection r = ReselectionTaille(G::Standard1V, Grille(g, G::Standard1V), &e, etat);
    EXPECT_EQ(r.Ligne, 2);
    EXPECT_FALSE(r.Desinstalle);
    // The list became empty: the floor's shutter is no longer placed.
    l.ResultatsVoletsStandard1V.Vide();
    Afficher_Resultats(l, g);
    r = ReselectionTaille(G::Standard1V, Grille(g, G::Standard1V), &e, etat);
    EXPECT_EQ(r.Ligne, 1);
    EXPECT_TRUE(r.Desinstalle);
    // A two-leaf page does not unseat a one-leaf shutter.
    EXPECT_FALSE(ReselectionTaille(G::Standard2V, Grille(g, G::Standard2V), &e, etat).Desinstalle);

    // A tunnel shutter at the column foot of a conduit of whole 50 mm takes
    // the largest size.
    e.Nature = NatureZobu;
    e.NombreVantail = 3;
    e.ComposantPose = false;
    e.TypeMontage = 4;
    Remplit(l.ResultatsVoletsTunnel, {Taille(400, 300), Taille(500, 400), Taille(550, 400)});
    Afficher_Resultats(l, g);
    EXPECT_EQ(ReselectionTaille(G::Zobu, Grille(g, G::Zobu), &e, etat).Ligne, 3);
}

// A placed facade opening is found again in the grid of its kind by its
// format, which the study file keeps: an opening read back from a file has
// no leaf count (the opening element does not store one), and one just
// chosen has it equal to its format; both find their size, and both are
// flagged alike when their list has become empty. An opening of another
// kind is not looked for on that page.
TEST(PageGrilles, OuvrantRetrouveParSonFormat)
{
    struct Cas {
        G grille;
        uint8_t format;
        ListeResultatsVolets TListesResultatsVolets::*liste;
    };
    const Cas cas[] = {{G::Brodimexa, 5, &TListesResultatsVolets::ResultatsVoletsBrodimexa},
                       {G::Fenlurk, 6, &TListesResultatsVolets::ResultatsVoletsFenlurk},
                       {G::FenlurkPanneau, 10, &TListesResultatsVolets::ResultatsVoletsFenlurkPanneau},
                       {G::Sepluk, 13, &TListesResultatsVolets::ResultatsVoletsSepluk}};
    for (const Cas &c : cas)
        for (const uint8_t vantaux : {uint8_t(0), c.format}) {
            SCOPED_TRACE(testing::Message() << "format " << int(c.format) << ", leaf count " << int(vantaux));
            auto colonne = Colonne(1, 3000, 1);
            TEtage &e = *colonne->GetItem(1);
            e.Nature = NatureOuvrant;
            e.FormatVentil = c.format;
            e.NombreVantail = vantaux;
            e.ComposantPose = true;
            e.DimensionX = 900;
            e.DimensionY = 600;
            TListesResultatsVolets l;
            Remplit(l.*c.liste, {Taille(650, 800), Taille(900, 600), Taille(1000, 750)});
            TGrillesResultats g;
            Afficher_Resultats(l, g);
            const TEtatSelection etat;
            TReselection r = ReselectionTaille(c.grille, Grille(g, c.grille), &e, etat);
            EXPECT_EQ(r.Ligne, 2);
            EXPECT_FALSE(r.Desinstalle);
            (l.*c.liste).Vide();
            Afficher_Resultats(l, g);
            r = ReselectionTaille(c.grille, Grille(g, c.grille), &e, etat);
            EXPECT_EQ(r.Ligne, 1);
            EXPECT_TRUE(r.Desinstalle);
            // An opening of another kind: not this page's product.
            e.FormatVentil = c.format == 13 ? 5 : 13;
            EXPECT_FALSE(ReselectionTaille(c.grille, Grille(g, c.grille), &e, etat).Desinstalle);
        }
}

TEST(PageGrilles, GrilleDuProduitDeLEtage)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &e = *colonne->GetItem(1);
    struct Cas {
        uint8_t nature;
        int famille;
        uint8_t vantaux, format;
        bool trouve;
        G grille;
    };
    const Cas cas[] = {{NatureVolet, 0, 2, 2, true, G::Standard2V}, {NatureVolet, 1, 1, 1, true, G::Krabel1V},
                       {NatureVolet, -1, 1, 1, false, G::Standard1V}, {NatureHovimat, -1, 5, 5, true, G::Hovimat},
                       {NatureOuvrant, -1, 0, 13, true, G::Sepluk},   {NatureOuvrant, -1, 0, 9, false, G::Sepluk}};
    for (const Cas &c : cas) {
        e.Nature = c.nature;
        e.FamilleVolet = c.famille;
        e.NombreVantail = c.vantaux;
        e.FormatVentil = c.format;
        G grille = G::Standard1V;
        ASSERT_EQ(GrilleDeLEtage(e, grille), c.trouve) << int(c.nature) << " " << int(c.format);
        if (c.trouve) {
            EXPECT_EQ(grille, c.grille);
        }
    }
}

TEST(PageGrilles, KrabelChoisiParPerteDeCharge)
{
    ListeResultatsVolets l;
    for (double pdc : {30.0, 18.0, 22.0})
        ASSERT_TRUE(l.Ajoute(Taille(400 + static_cast<int>(pdc), 300, pdc)));
    EXPECT_EQ(l.Ligne(IndiceVoletSelonPdc(l, 25.0))->PDC, 22.0);
    l.Vide();
    for (double pdc : {30.0, 28.0})
        ASSERT_TRUE(l.Ajoute(Taille(400 + static_cast<int>(pdc), 300, pdc)));
    EXPECT_EQ(l.Ligne(IndiceVoletSelonPdc(l, 25.0))->PDC, 28.0);
    // Each size's pressure drop is taken as its row shows it, a whole number
    // (22,6 Pa is 23 Pa); the floor's own pressure drop, the maximum, is
    // taken as it stands.
    l.Vide();
    for (double pdc : {30.0, 22.6, 18.0})
        ASSERT_TRUE(l.Ajoute(Taille(400 + static_cast<int>(pdc), 300, pdc)));
    const struct {
        double maxi, choisie;
    } cas[] = {{23.0, 22.6}, {22.9, 18.0}, {22.6, 18.0}, {22.5, 18.0}, {18.0, 18.0}, {17.9, 18.0}, {30.0, 30.0},
               {29.9, 22.6}};
    for (const auto &c : cas)
        EXPECT_EQ(l.Ligne(IndiceVoletSelonPdc(l, c.maxi))->PDC, c.choisie) << c.maxi;
    // The smallest size: width, then height.
    l.Vide();
    for (const auto &[x, y] : {std::pair{500, 300}, std::pair{400, 350}, std::pair{400, 300}})
        ASSERT_TRUE(l.Ajoute(Taille(x, y)));
    EXPECT_TRUE(PlusPetitVoletDeDimensions(l, 400, 300));
    EXPECT_FALSE(PlusPetitVoletDeDimensions(l, 400, 350));
    EXPECT_FALSE(PlusPetitVoletDeDimensions(l, 0, 0));
}

TEST(PageGrilles, KrabelAppliqueALEtage)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &e = *colonne->GetItem(1);
    e.Motorisation = 2;
    const TLstVolets &volets = VoletsLivres();
    ListeResultatsVolets l;
    ASSERT_TRUE(l.Ajoute(Taille(450, 350, 21.37, 12.62)));
    AppliqueVoletKrabel(e, volets, 0, l, 0, 2);
    EXPECT_EQ(e.FamilleVolet, 1);
    EXPECT_EQ(e.NombreVantail, 2);
    EXPECT_EQ(e.FormatVentil, 2);
    EXPECT_EQ(e.Motorisation, 0);
    EXPECT_TRUE(e.CBMoteurKrabel);
    EXPECT_EQ(e.Grille, 1);
    EXPECT_EQ(e.DegreCoupeFeu, 1);
    // The size applied as its row shows it: section and pressure drop
    // rounded to whole numbers.
    EXPECT_DOUBLE_EQ(e.Section, 13.0);
    EXPECT_DOUBLE_EQ(e.Pdc, 21.0);
    EXPECT_EQ(e.DimensionX, 450u);
    EXPECT_EQ(e.DimensionY, 350u);
    EXPECT_EQ(e.CodeArticle, volets[0].Code_Article);
}

TEST(PageGrilles, RemplacementDesDujamirs)
{
    auto krabels = Colonne(2, 3000, 0);
    for (TEtage *e : *krabels)
        if (e->Nature == NatureVolet)
            e->FamilleVolet = 1;
    EXPECT_EQ(NombreDujamirs(*krabels), 0);
    EXPECT_EQ(MessagePasDeDujamirs(), QStringLiteral("Pas de Dujamirs."));

    TRemplacementKrabel r;
    EXPECT_TRUE(r.Avertissement().isEmpty());
    r.NonRemplacables = 2;
    r.UnVantailEnDeux = 1;
    EXPECT_EQ(r.Avertissement(),
              QStringLiteral("Attention ! Lors de la procédure automatique :\n\r\n\r- \"2\" Dujamirs n'ont pu être "
                             "remplacées car les Krabels ne sont pas\n\r  compatibles avec les hypothèses de départ."
                             "\n\r- \"1\" Dujamirs 1V ont été remplacées par des Krabels 2V\n\r"));

    // Shipped catalogue: the conduit's Dujamirs become Krabels or are told.
    auto colonne = Colonne(2, 3000, 0);
    TListesResultatsVolets listes;
    const TRemplacementKrabel fait = RemplaceDujamirsParKrabels(*colonne, VoletsLivres(), listes);
    int krabel = 0;
    for (const TEtage *e : *colonne)
        if (e->Nature == NatureVolet && e->FamilleVolet == 1)
            ++krabel;
    EXPECT_EQ(krabel + fait.NonTrouvees + fait.NonRemplacables, 2);
    EXPECT_EQ(static_cast<int>(fait.EtagesSignales.size()), fait.NonTrouvees + fait.NonRemplacables);
}

// Cells in the general format of their rounded values; the Krabel and
// Hovimat grids centre their pressure drop and left-align the rest, the
// other grids right-align their numbers.
TEST(PageGrilles, FormatEtAlignementDesCellules)
{
    TListesResultatsVolets l;
    TResultats_Volets_1V t = Taille(600, 400, 23.6, 38.204);
    t.Vitesse = 4.96;
    Remplit(l.ResultatsVoletsKrabel1V, {t});
    TGrillesResultats g;
    Afficher_Resultats(l, g);
    ASSERT_EQ(Grille(g, G::Krabel1V).modele.lignes.size(), 1u);
    EXPECT_EQ(Grille(g, G::Krabel1V).modele.lignes[0].textes, (QStringList{"600", "400", "38,2", "24", "5"}));
    using A = TAlignementCellule;
    for (const G grille : {G::Krabel1V, G::Krabel2V, G::Hovimat}) {
        EXPECT_EQ(AlignementCellule(grille, 3), A::Centre);
        for (int c : {0, 1, 2, 4})
            EXPECT_EQ(AlignementCellule(grille, c), A::Gauche) << c;
    }
    for (const G grille : {G::Standard1V, G::Standard2V, G::Zobu, G::Brodimexa, G::Fenlurk, G::FenlurkPanneau, G::Sepluk})
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(AlignementCellule(grille, c), A::Droite) << c;
}
