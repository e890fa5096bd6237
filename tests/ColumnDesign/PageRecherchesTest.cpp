// The shutter searches of the column page from the set-up dialog's inputs,
// and a size chosen in a result grid.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ChoixTaille.h"
#include "ColumnDesign/Engine/MotifsRecherche.h"
#include "ColumnDesign/Engine/RecherchesColonne.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace ColonneFixtures;
using C = TControleInitCol;

namespace {

struct TBancRecherche {
    explicit TBancRecherche(uint8_t type) : colonne(Colonne(3, 3600, type)), options(&expert), volets(VoletsLivres())
    {
        c.Colonne = colonne.get();
        c.NumEtage = 2;
        c.InitCol = &options;
        c.Expert = &expert;
        c.Volets = &volets;
        c.Grilles = &GrillesLivrees();
        c.DossierDonnees = TestSupport::sourcePath(QStringLiteral("Donnees/"));
        c.Listes = &listes;
        c.Rangs = &rangs;
        options.DefinitTexte(C::ed_deb_volet, QStringLiteral("3600"));
        options.DefinitValeur(C::ed_vit_volet, 8);
    }
    TEtage &etage(int n)
    {
        for (TEtage *e : *colonne)
            if (e->NumEtage == n && e->Nature != NatureDefaut)
                return *e;
        throw std::runtime_error("étage absent");
    }

    std::unique_ptr<TColonne> colonne;
    TParametresExpert expert;
    TOptionsInitCol options;
    TLstVolets volets;
    TListesResultatsVolets listes;
    TRangsRecherche rangs;
    TContexteRecherche c;
};

} // namespace

TEST(PageRecherches, HauteursPlafonneesDesOuvrants)
{
    // Brodimexa and Fenlurk are capped at 1000 mm, the Fenlurk panel at 1052,
    // Sepluk at 1038.
    EXPECT_EQ(HauteurLimiteOuvrant(0, 1200, 0), HauteurLimiteOuvrant(0, 1000, 0));
    EXPECT_NE(HauteurLimiteOuvrant(0, 999, 0), HauteurLimiteOuvrant(0, 1000, 0));
    EXPECT_EQ(HauteurLimiteOuvrant(3, 1039, 0), HauteurLimiteOuvrant(3, 1038, 0));
    EXPECT_EQ(HauteurLimiteOuvrant(2, 1039, 0), HauteurLimiteOuvrant(2, 1038, 0) + 1);
    EXPECT_EQ(HauteurLimiteOuvrant(1, 1500, 20), HauteurLimiteOuvrant(1, 1000, 20));
}

TEST(PageRecherches, ManchonSelonLeMontage)
{
    TParametresExpert expert;
    expert.DefinitEpaisseurVolet(QStringLiteral("110"));
    TOptionsInitCol o(&expert);
    o.DefinitTexte(C::Edit4, QStringLiteral("30"));
    o.rbIntermediaireClick();
    EXPECT_EQ(o.Valeur(C::seManchon), 80);
    EXPECT_EQ(o.Etat(C::seManchon).mini, 0);
    EXPECT_EQ(o.Etat(C::seManchon).maxi, 80);
    o.Rb_ArrasClick();
    EXPECT_EQ(o.Valeur(C::seManchon), 80);
    EXPECT_EQ(o.Etat(C::seManchon).mini, 80);
    EXPECT_EQ(o.Etat(C::seManchon).maxi, 3000);
}

TEST(PageRecherches, DujamirEtKrabelDuCatalogueLivre)
{
    TBancRecherche b(0);
    TOngletsRecherche onglets;
    onglets.Duja1V = true;
    onglets.Kra1V = true;
    RechercheVoletsEtage(b.c, onglets);
    EXPECT_GE(b.rangs.Standard1V, 0);
    EXPECT_GE(b.rangs.Krabel1V, 0);
    ASSERT_FALSE(b.listes.ResultatsVoletsStandard1V.EstVide());
    ASSERT_FALSE(b.listes.ResultatsVoletsKrabel1V.EstVide());
    for (const auto *liste : {&b.listes.ResultatsVoletsStandard1V, &b.listes.ResultatsVoletsKrabel1V})
        for (const TResultats_Volets_1V &r : liste->Lignes()) {
            EXPECT_GT(r.Vitesse, 0.0);
            EXPECT_LE(r.Vitesse, 8.0);
            EXPECT_LE(r.Largeur, 600); // within the 600 mm conduit
        }
    // A flow that is no number searches with 0 m3/h: no size.
    b.options.DefinitTexte(C::ed_deb_volet, QStringLiteral("abc"));
    Rechercher_Et_Calculer_PDC(b.c);
    EXPECT_TRUE(b.listes.ResultatsVoletsStandard1V.EstVide());
}

TEST(PageRecherches, AmeneeSansVoletTunnel)
{
    TBancRecherche b(1);
    TResultats_Volets_1V ancien;
    ancien.Largeur = 123;
    ASSERT_TRUE(b.listes.ResultatsVoletsTunnel.Ajoute(ancien));
    TOngletsRecherche onglets;
    onglets.Zobu = true;
    onglets.Hovimat = true;
    RechercheVoletsEtage(b.c, onglets);
    // Not searched on a supply conduit: the list stays as it was.
    ASSERT_EQ(b.listes.ResultatsVoletsTunnel.Count(), 1);
    EXPECT_EQ(b.listes.ResultatsVoletsTunnel.Ligne(0)->Largeur, 123);
}

TEST(PageRecherches, ZobuLaisseLesReseauxDeLEtage)
{
    TBancRecherche b(0);
    TEtage &e = b.etage(2);
    e.Nature = NatureZobu;
    e.ReseauConduitZobu.Debit = 42;
    b.options.DefinitValeur(C::cb_grille_zobu, 1);
    b.options.DefinitValeur(C::rbProfConduit, 1);
    b.options.DefinitTexte(C::ed_faux_plaf, QStringLiteral("800"));
    Rechercher_Et_Calculer_PDC_Zobu(b.c);
    EXPECT_EQ(e.ReseauConduitZobu.Debit, 42u);
    EXPECT_EQ(e.ReseauConduitZobu.Depart.Largeur, 0u);
}

TEST(PageRecherches, ChoixDUneTaille)
{
    TBancRecherche b(0);
    TEtage &e = b.etage(2);
    e.ComposantPose = false;
    Rechercher_Et_Calculer_PDC(b.c);
    TGrillesResultats grilles;
    Afficher_Resultats(b.listes, grilles);
    const TGrilleResultats &g = grilles[static_cast<int>(TGrilleColonne::Standard1V)];
    ASSERT_TRUE(g.modele.AResultats());

    bool avertissementDu = true;
    TChoixTaille choix;
    choix.Colonne = b.colonne.get();
    choix.Volets = &b.volets;
    choix.Rangs = &b.rangs;
    choix.NumEtage = 2;
    choix.AvertissementDujamirDu = &avertissementDu;
    TEtatSelection etat;
    const TResultatChoixTaille r = ChoisitTaille(choix, TGrilleColonne::Standard1V, g, 1, etat);
    ASSERT_TRUE(r.Stocke);
    EXPECT_EQ(r.Suite, TSuiteChoix::Recalcul);
    EXPECT_TRUE(r.AvertissementDujamir);
    EXPECT_TRUE(e.ComposantPose);
    EXPECT_EQ(e.IndiceVolet, b.rangs.Standard1V);
    EXPECT_EQ(QString::number(e.DimensionX), g.modele.lignes[0].textes.at(0));
    EXPECT_EQ(etat.TypeVoletEnCours, 1);
    EXPECT_EQ(etat.DimXVoletEnCours, g.modele.lignes[0].textes.at(0));
    // The warning once a visit only.
    EXPECT_FALSE(ChoisitTaille(choix, TGrilleColonne::Standard1V, g, 1, etat).AvertissementDujamir);
    // No row chosen: nothing.
    EXPECT_FALSE(ChoisitTaille(choix, TGrilleColonne::Standard1V, g, 0, etat).Stocke);

    // A floor without a range keeps its product and the user is told.
    TEtage &sansGamme = b.etage(1);
    sansGamme.FamilleVolet = -1;
    sansGamme.ComposantPose = false;
    choix.NumEtage = 1;
    const TResultatChoixTaille refus = ChoisitTaille(choix, TGrilleColonne::Standard1V, g, 1, etat);
    EXPECT_FALSE(refus.Stocke);
    EXPECT_FALSE(refus.Message.isEmpty());
    EXPECT_FALSE(sansGamme.ComposantPose);
}

// "Pas de résultats" says why: a flow of 0, a flow no free area passes
// within the velocity limit, sizes that fit neither the conduit nor the
// options, no product for the choices. Each reason is checked whole. The
// largest free area of the 1-leaf EI60 Dujamir is its 800 x 800 size,
// 57 dm2 in its free-area table: the velocity it would need is
// Q / 3600 / 0.57 m2, so 40000 m3/h needs 19.49 m/s (shown 19,5) and
// 9999999 m3/h needs 4873.29 m/s (shown 4873,3).
TEST(PageRecherches, PasDeResultatsDitPourquoi)
{
    struct Cas {
        const char *debit;
        uint32_t largeurConduit;
        int degre; // the fire rating chosen (7: none in the catalogue)
        const char *motif;
    };
    const Cas cas[] = {
        {"0", 600, 0, "Pas de résultats : le débit est nul"},
        {"40000", 600, 0,
         "Pas de résultats : aucune taille ne laisse passer 40000 m3/h à 8 m/s au plus : la plus grande "
         "(800 x 800 mm) demanderait 19,5 m/s"},
        {"9999999", 600, 0,
         "Pas de résultats : aucune taille ne laisse passer 9999999 m3/h à 8 m/s au plus : la plus grande "
         "(800 x 800 mm) demanderait 4873,3 m/s"},
        {"3600", 200, 0, "Pas de résultats : aucune taille qui laisse passer 3600 m3/h à 8 m/s au plus ne tient "
                         "dans le conduit de 200 x 400 mm, sous 3000 mm de hauteur, avec les options choisies"},
        {"3600", 600, 7, "Pas de résultats : le catalogue n'a aucun produit pour ces choix"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.motif);
        TBancRecherche b(0);
        for (TEtage *e : *b.colonne)
            e->LargeurConduit = c.largeurConduit;
        b.options.DefinitTexte(C::ed_deb_volet, QString::fromLatin1(c.debit));
        b.options.DefinitValeur(C::rb_cf, c.degre);
        TOngletsRecherche onglets;
        onglets.Duja1V = true;
        RechercheVoletsEtage(b.c, onglets);
        TGrillesResultats grilles;
        Afficher_Resultats(b.listes, grilles);
        MotifsGrillesVides(b.c, grilles);
        const TModeleGrilleVolet &m = grilles[static_cast<std::size_t>(TGrilleColonne::Standard1V)].modele;
        EXPECT_TRUE(m.lignes.empty());
        EXPECT_EQ(m.message, QString::fromUtf8(c.motif));
    }
}

// Every family of the page weighs its own free areas in its reason, the
// tunnel shutter's and the ceiling shutter's included: 40000 m3/h at 8 m/s
// needs 138,9 dm2, more than the largest size of each row the searches find
// with the page's first choices. The largest free area of each row, from
// its free-area table or, where the range works it out from the size, from
// its rule:
// - Dujamir EI60 (X - 40) x (Y - 50): 1V 800 x 800 57 dm2, 2V 1200 x 800
//   84,75 dm2;
// - Krabel EI90 ((X - 57) x (Y - 57) - 14147) for 1 leaf, 800 x 800
//   53,79 dm2, ((X - 76,5) x (Y - 57) - 14147) for 2, 1200 x 800 82,06 dm2;
// - Zobu EI90 (X - 30) x (Y - 30): 1200 x 500 54,99 dm2 (its table gives
//   article codes);
// - Hovimat EI120 as its table reads: 1000 x 500 32,93 dm2;
// - the openings as their tables read: Brodimexa 1200 x 900 77,95 dm2,
//   Fenlurk 1200 x 950 70,68 dm2, Fenlurk panel 1200 x 1000 95,04 dm2,
//   Sepluk 1200 x 950 95,78 dm2.
// The velocity each would need is 40000 / 3600 / S.
TEST(PageRecherches, PasDeResultatsDeChaqueFamillePeseSesSections)
{
    using G = TGrilleColonne;
    struct Cas {
        G grille;
        void (*recherche)(const TContexteRecherche &);
        const char *plusGrande;
        const char *vitesse;
    };
    const Cas cas[] = {
        {G::Standard1V, Rechercher_Et_Calculer_PDC, "800 x 800", "19,5"},
        {G::Standard2V, Rechercher_Et_Calculer_PDC, "1200 x 800", "13,1"},
        {G::Krabel1V, Rechercher_Et_Calculer_PDC_Krabel, "800 x 800", "20,7"},
        {G::Krabel2V, Rechercher_Et_Calculer_PDC_Krabel, "1200 x 800", "13,5"},
        {G::Zobu, Rechercher_Et_Calculer_PDC_Zobu, "1200 x 500", "20,2"},
        {G::Hovimat, Rechercher_Et_Calculer_PDC_Hovimat, "1000 x 500", "33,7"},
        {G::Brodimexa, Rechercher_Et_Calculer_PDC_Brodimexa, "1200 x 900", "14,3"},
        {G::Fenlurk, Rechercher_Et_Calculer_PDC_Fenlurk, "1200 x 950", "15,7"},
        {G::FenlurkPanneau, Rechercher_Et_Calculer_PDC_FenlurkPanneau, "1200 x 1000", "11,7"},
        {G::Sepluk, Rechercher_Et_Calculer_PDC_Sepluk, "1200 x 950", "11,6"},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(static_cast<int>(k.grille));
        TBancRecherche b(0);
        b.options.DefinitTexte(C::ed_deb_volet, QStringLiteral("40000"));
        b.options.DefinitTexte(C::ed_faux_plaf, QStringLiteral("800"));
        // The openings' own velocity field may hold less than the shutter
        // page's (its bound of 5 m/s on an extraction conduit): the reason
        // gives the limit the search used, the shutter page's.
        b.options.DefinitBornes(C::seVitesseOuvrant, 1, 5);
        b.options.DefinitValeur(C::ed_vit_volet, 8);
        ASSERT_EQ(b.options.Valeur(C::seVitesseOuvrant), 5);
        k.recherche(b.c);
        TGrillesResultats grilles;
        Afficher_Resultats(b.listes, grilles);
        MotifsGrillesVides(b.c, grilles);
        const TModeleGrilleVolet &m = grilles[static_cast<std::size_t>(k.grille)].modele;
        EXPECT_TRUE(m.lignes.empty());
        EXPECT_EQ(m.message, QStringLiteral("Pas de résultats : aucune taille ne laisse passer 40000 m3/h à 8 m/s au "
                                            "plus : la plus grande (%1 mm) demanderait %2 m/s")
                                 .arg(QString::fromLatin1(k.plusGrande), QString::fromLatin1(k.vitesse)));
    }
}
