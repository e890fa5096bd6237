// Selecting floors and changing the floor list of a conduit; the number of
// floors a screen shows.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/EditionEtages.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "ColumnDesign/Engine/TextesPageColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace ColonneFixtures;
using O = TOngletProduit;

namespace {

TEtage *Etage(TColonne &c, int numero)
{
    for (TEtage *e : c)
        if (e->NumEtage == numero && e->Nature != NatureDefaut)
            return e;
    return nullptr;
}

bool Onglet(const TPlanSelection &p, O o) { return p.Onglets[static_cast<std::size_t>(o)]; }

// The floor numbers in list order, with each floor's flow as a marker.
std::vector<std::pair<int, uint32_t>> Numeros(const TColonne &c)
{
    std::vector<std::pair<int, uint32_t>> v;
    for (const TEtage *e : c)
        if (e->Nature != NatureTourelle && e->Nature != NatureDefaut)
            v.emplace_back(e->NumEtage, e->Debit);
    return v;
}

std::unique_ptr<TColonne> Quatre()
{
    auto c = Colonne(4, 0, 0);
    for (int n = 1; n <= 4; ++n)
        Etage(*c, n)->Debit = 1000u * static_cast<uint32_t>(n);
    c->NombreEtage = 4;
    return c;
}

} // namespace

TEST(PageEtages, SupprimeRenumeroteLesEtagesDessous)
{
    auto c = Quatre();
    ASSERT_TRUE(SupprimeEtage(*c, 2));
    EXPECT_EQ(Numeros(*c), (std::vector<std::pair<int, uint32_t>>{{1, 1000}, {2, 3000}, {3, 4000}}));
    EXPECT_EQ(c->NombreEtage, 3);
    EXPECT_FALSE(SupprimeEtage(*c, 9));
}

TEST(PageEtages, InsereAuDessusDeLEtage)
{
    auto c = Quatre();
    LigneDefauts(*c)->Debit = 7777;
    ASSERT_TRUE(InsereEtage(*c, 2));
    EXPECT_EQ(Numeros(*c), (std::vector<std::pair<int, uint32_t>>{{1, 1000}, {2, 7777}, {3, 2000}, {4, 3000}, {5, 4000}}));
    EXPECT_EQ(c->NombreEtage, 5);
    EXPECT_FALSE(Etage(*c, 2)->ComposantPose);
}

TEST(PageEtages, AjouteEnBasEtReinitialise)
{
    auto c = Quatre();
    TEtage *nouveau = AjouteEtage(*c, 5);
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(nouveau->NumEtage, 5);
    EXPECT_EQ(nouveau->Nature, NatureVolet);
    EXPECT_EQ(c->GetItem(c->Count() - 1), nouveau); // appended after the defaults row

    TEtage *e = Etage(*c, 3);
    ASSERT_TRUE(e->ComposantPose);
    const TReinitialisation r = ReinitialiseEtage(*c, 3);
    EXPECT_TRUE(r.Fait);
    EXPECT_FALSE(e->ComposantPose);
    EXPECT_EQ(e->Debit, LigneDefauts(*c)->Debit);

    TEtage *t = Etage(*c, 0);
    t->ComposantPose = true;
    t->AutoChange = 1;
    EXPECT_TRUE(ReinitialiseEtage(*c, 0).TourelleVidee);
    EXPECT_FALSE(t->ComposantPose);
    EXPECT_EQ(t->AutoChange, 0);
}

// A floor's shutter mark that ends with its level ("-RDC" the lowest floor,
// "-R+n" the n-th above it) follows the floor to its new level when a floor
// is added at the bottom, inserted above a floor or removed, its prefix kept
// (a copied conduit's marks keep the name of the conduit they were copied
// from). A new floor has no mark of its own: it reads the conduit's name and
// its level. Marks that name no level, or another level than the floor's,
// are the user's and stay.
TEST(PageEtages, ReperesDesEtagesSuiventLeurNiveau)
{
    using Reperes = std::vector<std::pair<int, QString>>;   // floor number, mark
    const auto reperes = [](const TColonne &c) {
        Reperes r;
        for (const TEtage *e : c)
            if (e->Nature != NatureTourelle && e->Nature != NatureDefaut)
                r.emplace_back(e->NumEtage, e->RepereVolet);
        std::sort(r.begin(), r.end());
        return r;
    };
    const auto marque = [](TColonne &c, const QStringList &m) {
        for (int n = 1; n <= 4; ++n)
            Etage(c, n)->RepereVolet = m.value(n - 1);
    };
    const QStringList niveaux{"VH2-R+3", "VH2-R+2", "VH2-R+1", "VH2-RDC"};
    struct Cas {
        const char *nom;
        QStringList avant;
        std::function<void(TColonne &)> change;
        Reperes apres;
    };
    const Cas cas[] = {
        {"floor added at the bottom", niveaux, [](TColonne &c) { AjouteEtage(c, 5); },
         {{1, "VH2-R+4"}, {2, "VH2-R+3"}, {3, "VH2-R+2"}, {4, "VH2-R+1"}, {5, ""}}},
        {"floor inserted above floor 2", niveaux, [](TColonne &c) { InsereEtage(c, 2); },
         {{1, "VH2-R+4"}, {2, ""}, {3, "VH2-R+2"}, {4, "VH2-R+1"}, {5, "VH2-RDC"}}},
        {"floor inserted above the top floor", niveaux, [](TColonne &c) { InsereEtage(c, 1); },
         {{1, ""}, {2, "VH2-R+3"}, {3, "VH2-R+2"}, {4, "VH2-R+1"}, {5, "VH2-RDC"}}},
        {"lowest floor removed", niveaux, [](TColonne &c) { SupprimeEtage(c, 4); },
         {{1, "VH2-R+2"}, {2, "VH2-R+1"}, {3, "VH2-RDC"}}},
        {"floor 2 removed", niveaux, [](TColonne &c) { SupprimeEtage(c, 2); },
         {{1, "VH2-R+2"}, {2, "VH2-R+1"}, {3, "VH2-RDC"}}},
        {"top floor removed", niveaux, [](TColonne &c) { SupprimeEtage(c, 1); },
         {{1, "VH2-R+2"}, {2, "VH2-R+1"}, {3, "VH2-RDC"}}},
        {"the user's marks stay",
         {"VH2-N3", "VH7-P1", "VH2-R+7", "VH2-RDC2"}, [](TColonne &c) { AjouteEtage(c, 5); },
         {{1, "VH2-N3"}, {2, "VH7-P1"}, {3, "VH2-R+7"}, {4, "VH2-RDC2"}, {5, ""}}},
        {"marks without a level number stay",
         {"VH2-R+", "VH2-R+2bis", "VH2-R+01", "RDC"}, [](TColonne &c) { AjouteEtage(c, 5); },
         {{1, "VH2-R+"}, {2, "VH2-R+2bis"}, {3, "VH2-R+01"}, {4, "RDC"}, {5, ""}}},
        {"floors without a mark", {"", "", "", ""}, [](TColonne &c) { AjouteEtage(c, 5); },
         {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}},
    };
    for (const Cas &k : cas) {
        auto c = Quatre();
        c->NomColonne = QStringLiteral("Copie de VH2");
        marque(*c, k.avant);
        k.change(*c);
        EXPECT_EQ(reperes(*c), k.apres) << k.nom;
    }
}

TEST(PageEtages, SansLigneDeDefautsRienNeChange)
{
    auto c = Quatre();
    c->Delete(c->Count() - 1);
    EXPECT_FALSE(InsereEtage(*c, 2));
    EXPECT_EQ(AjouteEtage(*c, 5), nullptr);
    EXPECT_FALSE(ReinitialiseEtage(*c, 2).Fait);
    EXPECT_EQ(Numeros(*c).size(), 4u);
}

TEST(PageEtages, OuvrantsSelonLaFamilleDesDefauts)
{
    auto c = Colonne(2, 3000, 1);
    for (int n = 1; n <= 2; ++n) {
        Etage(*c, n)->Nature = NatureOuvrant;
        Etage(*c, n)->FormatVentil = 13;
    }
    LigneDefauts(*c)->FamilleOuvrant = 1;
    TEtage *e = AjouteEtage(*c, 3);
    EXPECT_EQ(e->Nature, NatureOuvrant);
    EXPECT_EQ(e->FormatVentil, 10);
    EXPECT_TRUE(ReinitialiseEtage(*c, 1).FacadeReselectionnee);
    EXPECT_EQ(Etage(*c, 1)->FormatVentil, 10);
}

TEST(PageEtages, SelectionDUnEtageDeVolets)
{
    auto c = Colonne(3, 3000, 0);
    TEtatSelection etat;
    // Dujamir placed: its pages, the Krabel alternatives beside it.
    TPlanSelection p = SelectionnerEtage(*c, 2, true, etat);
    EXPECT_EQ(etat.NumEtageEnCours, 2);
    EXPECT_EQ(etat.DimXVoletEnCours, QStringLiteral("500"));
    EXPECT_EQ(etat.TypeVoletEnCours, 1);
    EXPECT_TRUE(Onglet(p, O::Duja1V));
    EXPECT_FALSE(Onglet(p, O::Kra1V));
    EXPECT_TRUE(p.PanneauKrabels);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Duja1V));
    EXPECT_TRUE(p.RechercheVolets);
    EXPECT_EQ(p.LegendeValider, QStringLiteral("Valider le conduit"));
    // A floor below: trailing duct; the lowest floor: column foot.
    EXPECT_EQ(p.MontageZobu, 3);
    EXPECT_EQ(SelectionnerEtage(*c, 3, true, etat).MontageZobu, 4);

    // Krabel of two leaves placed.
    TEtage *k = Etage(*c, 1);
    k->FamilleVolet = 1;
    k->NombreVantail = 2;
    p = SelectionnerEtage(*c, 1, true, etat);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Kra2V));
    EXPECT_FALSE(Onglet(p, O::Duja1V));
    EXPECT_FALSE(p.PanneauKrabels);

    // A tunnel shutter on an extraction conduit.
    TEtage *z = Etage(*c, 3);
    z->Nature = NatureZobu;
    z->NombreVantail = 3;
    p = SelectionnerEtage(*c, 3, true, etat);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Zobu));
    EXPECT_TRUE(Onglet(p, O::Hovimat));
    EXPECT_FALSE(Onglet(p, O::Duja1V));
}

TEST(PageEtages, RangeeDuVentilateur)
{
    auto c = Colonne(2, 3000, 0);
    TEtatSelection etat;
    // No floor described: floor 1 stands in for the fan row.
    TPlanSelection p = SelectionnerEtage(*c, 0, false, etat);
    EXPECT_EQ(p.Etage, 1);
    EXPECT_EQ(etat.NumEtageEnCours, 1);
    EXPECT_TRUE(p.RechercheVolets);
    // Described: the fan pages; an unplaced fan on the roof-fan page.
    p = SelectionnerEtage(*c, 0, true, etat);
    EXPECT_TRUE(p.PanneauSurTourelle);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Tourelle));
    EXPECT_TRUE(Onglet(p, O::Caisson));
    EXPECT_FALSE(Onglet(p, O::Souche));
    EXPECT_FALSE(p.BoutonsPreferences);
    EXPECT_TRUE(p.RechercheVentilateurs);
    // A Wistorelag R EL keeps only its one insulation.
    TEtage *t = Etage(*c, 0);
    t->ComposantPose = true;
    t->FormatVentil = 15;
    t->IIWistorelagRIsol = 1;
    p = SelectionnerEtage(*c, 0, true, etat);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Caisson));
    EXPECT_TRUE(p.IsolationLaineMinerale);
    EXPECT_EQ(t->IIWistorelagRIsol, 0);
    EXPECT_TRUE(p.BoutonsPreferences);

    // A supply conduit without outlet: the outlet page, proposed.
    auto a = Colonne(2, 3000, 1);
    p = SelectionnerEtage(*a, 0, true, etat);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Souche));
    EXPECT_TRUE(p.DimensionneSouche);
    EXPECT_FALSE(Onglet(p, O::Tourelle));
    EXPECT_FALSE(p.SaisiesExtraction);
}

// A placed fan opens on the page of its kind, one row per fan format: the
// roof fans (0 Gurbix, 12 Mafru T) on « Tourelle », the box fans (4
// Zumerak, 11 Mafru, 14 and 15 Wistorelag R, 16 Wistorelag T, 17 Morbuli)
// on « Caisson »; the Wistorelag R insulation list is refilled, with the
// mineral wool alone for the R EL (15).
TEST(PageEtages, OngletDuVentilateurPoseSelonSonFormat)
{
    const struct {
        uint8_t format;
        O onglet;
        bool remplitIsolation, laineMinerale;
    } cas[] = {
        {0, O::Tourelle, false, false}, {12, O::Tourelle, false, false}, {4, O::Caisson, false, false},
        {11, O::Caisson, false, false}, {14, O::Caisson, true, false},   {15, O::Caisson, true, true},
        {16, O::Caisson, false, false}, {17, O::Caisson, false, false},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(int(k.format));
        auto c = Colonne(2, 3000, 0);
        TEtage *t = Etage(*c, 0);
        t->ComposantPose = true;
        t->FormatVentil = k.format;
        TEtatSelection etat;
        const TPlanSelection p = SelectionnerEtage(*c, 0, true, etat);
        EXPECT_EQ(p.OngletActif, static_cast<int>(k.onglet));
        EXPECT_TRUE(Onglet(p, O::Tourelle));
        EXPECT_TRUE(Onglet(p, O::Caisson));
        EXPECT_EQ(p.RemplitIsolation, k.remplitIsolation);
        EXPECT_EQ(p.IsolationLaineMinerale, k.laineMinerale);
        EXPECT_TRUE(p.PagesSelectionVentilateur);
    }
}

// The size to select again in the lists is the selected floor's own: a
// floor with no shutter placed, and a tunnel or ceiling shutter (whose size
// the standard lists never hold), leave none, never the size of the floor
// selected before.
TEST(PageEtages, TailleASelectionnerDeLEtageSeulement)
{
    const struct {
        const char *quoi;
        uint8_t nature;
        bool pose;
        const char *x, *y;
    } cas[] = {
        {"wall shutter placed", NatureVolet, true, "700", "650"},
        {"wall shutter without shutter", NatureVolet, false, "", ""},
        {"tunnel shutter placed", NatureZobu, true, "", ""},
        {"ceiling shutter placed", NatureHovimat, true, "", ""},
        {"ceiling shutter without shutter", NatureHovimat, false, "", ""},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.quoi);
        auto c = Colonne(3, 3000, 0);
        TEtage *avant = Etage(*c, 2);
        avant->DimensionX = 600;
        avant->DimensionY = 450;
        TEtage *e = Etage(*c, 1);
        e->Nature = k.nature;
        e->ComposantPose = k.pose;
        e->DimensionX = 700;
        e->DimensionY = 650;
        TEtatSelection etat;
        SelectionnerEtage(*c, 2, true, etat);
        ASSERT_EQ(etat.DimXVoletEnCours, QStringLiteral("600"));
        ASSERT_EQ(etat.DimYVoletEnCours, QStringLiteral("450"));
        SelectionnerEtage(*c, 1, true, etat);
        EXPECT_EQ(etat.DimXVoletEnCours, QString::fromLatin1(k.x));
        EXPECT_EQ(etat.DimYVoletEnCours, QString::fromLatin1(k.y));
    }
}

// The fan pages show the accessory group of the fan the fan row holds, and
// only it, on either kind of conduit; an empty fan row the groups its page
// starts from; an outlet none. Each selection also says whether
// « Caissons 2 vitesses » is offered (two distinct design flows among the
// floors) and sends both fan pages back to their list.
TEST(PageEtages, GroupesDOptionsDuVentilateurDeLaRangee)
{
    using G = TGroupeOptions;
    const struct {
        uint8_t type;
        bool pose;
        uint8_t format;
        std::vector<G> groupes;
    } cas[] = {
        {0, false, 0, {G::Gurbix, G::WistorelagCaisson}}, {1, false, 0, {G::Norbaxi, G::WistorelagCaisson}},
        {0, true, 0, {G::Gurbix}},   {0, true, 12, {G::MafruT}}, {0, true, 4, {G::Zumerak}},
        {0, true, 11, {G::Mafru}},   {1, true, 8, {G::Zud}},     {1, true, 9, {G::Norbaxi}},
        {0, true, 14, {G::WistorelagCaisson}}, {1, true, 15, {G::WistorelagCaisson}},
        {0, true, 16, {G::WistorelagT}},       {0, true, 17, {G::Morbuli}},
        {1, true, 17, {G::Morbuli}},           {1, true, 1, {}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(testing::Message() << int(k.type) << " " << k.pose << " " << int(k.format));
        auto c = Colonne(2, 3000, k.type);
        TEtage *t = Etage(*c, 0);
        t->ComposantPose = k.pose;
        t->FormatVentil = k.format;
        TEtatSelection etat;
        const TPlanSelection p = SelectionnerEtage(*c, 0, true, etat);
        std::array<bool, kNombreGroupesOptions> attendus{};
        for (G g : k.groupes)
            attendus[static_cast<std::size_t>(g)] = true;
        EXPECT_EQ(p.Groupes, attendus);
        EXPECT_TRUE(p.PagesSelectionVentilateur);
    }

    // « Caissons 2 vitesses »: exactly two distinct non-zero flows, the fan
    // row's own aside (the defaults row's too), on any floor selected.
    auto c = Colonne(3, 3000, 0);
    for (TEtage *e : *c)
        if (e->Nature == NatureDefaut)
            e->Debit = 0;
    TEtatSelection etat;
    EXPECT_FALSE(SelectionnerEtage(*c, 0, true, etat).DeuxVitessesCaissons);
    Etage(*c, 0)->Debit = 5000;
    EXPECT_FALSE(SelectionnerEtage(*c, 2, true, etat).DeuxVitessesCaissons);
    Etage(*c, 3)->Debit = 5000;
    EXPECT_TRUE(SelectionnerEtage(*c, 2, true, etat).DeuxVitessesCaissons);
    EXPECT_TRUE(SelectionnerEtage(*c, 0, true, etat).DeuxVitessesCaissons);
    EXPECT_FALSE(SelectionnerEtage(*c, 2, true, etat).PagesSelectionVentilateur);
    Etage(*c, 2)->Debit = 7000;
    EXPECT_FALSE(SelectionnerEtage(*c, 0, true, etat).DeuxVitessesCaissons);
}

TEST(PageEtages, ConduitDeFacade)
{
    auto c = Colonne(2, 3000, 1);
    for (int n = 1; n <= 2; ++n)
        Etage(*c, n)->Nature = NatureOuvrant;
    Etage(*c, 1)->FormatVentil = 9; // not an opening kind
    Etage(*c, 2)->FormatVentil = 10;
    TEtatSelection etat;
    // The fan row cannot be selected: floor 1 is.
    TPlanSelection p = SelectionnerEtage(*c, 0, true, etat);
    EXPECT_EQ(p.Etage, 1);
    EXPECT_EQ(p.LigneGrille, 1);
    EXPECT_TRUE(p.Facade);
    EXPECT_EQ(p.LegendeValider, QStringLiteral("Valider la façade"));
    EXPECT_EQ(Etage(*c, 1)->FormatVentil, 5);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::Brodimexa));
    p = SelectionnerEtage(*c, 2, true, etat);
    EXPECT_EQ(p.OngletActif, static_cast<int>(O::FenlurkPanneau));
    EXPECT_FALSE(Onglet(p, O::Brodimexa));
    EXPECT_FALSE(Onglet(p, O::Duja1V));
}

TEST(PageEtages, EtagesAEcranSelonLaHauteur)
{
    EXPECT_EQ(ChoixEtagesAEcran(1080), (QStringList{"3", "4"}));
    EXPECT_EQ(ChoixEtagesAEcran(924), (QStringList{"3", "4"}));
    EXPECT_EQ(ChoixEtagesAEcran(923), QStringList{"3"});
    EXPECT_EQ(ChoixEtagesAEcran(1154).size(), 3);
    EXPECT_EQ(ChoixEtagesAEcran(4000).last(), QStringLiteral("10"));
    EXPECT_EQ(AideColonne(5).Titre, QStringLiteral("P.courbe et P.sélect"));
    EXPECT_TRUE(AideColonne(6).Titre.isEmpty());
}
