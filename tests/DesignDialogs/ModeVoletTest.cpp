// The shutter selection mode without its screen, on the shipped catalogue:
// the codes and limits passed to the searches, the result grids and the
// choice, the reading of the inputs into the working floor, the print sheet
// and the interlocks of the inputs.
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/ModeVolet/CodesModeVolet.h"
#include "DesignDialogs/Engine/ModeVolet/LectureModeVolet.h"
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"
#include "ModeVoletSurCatalogue.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using C = TControleInitCol;

namespace {

TEST(ModeVoletCalculs, PassageLibre)
{
    struct Cas {
        int debit, vitesse;
        double dm2;
        const char *texte;
    };
    for (const Cas &c : {Cas{3600, 8, 12.5, "12,5"}, Cas{3600, 5, 20.0, "20"}, Cas{3600, 0, 0.0, "0"},
                         Cas{1000, 3, 9.3, "9,3"}}) {
        EXPECT_DOUBLE_EQ(CalculPassageLibre(c.debit, c.vitesse), c.dm2) << c.debit << "/" << c.vitesse;
        EXPECT_EQ(TextePassageLibre(QString::number(c.debit), c.vitesse), QLatin1String(c.texte));
    }
    EXPECT_EQ(TextePassageLibre(QStringLiteral("3600.5"), 8), QStringLiteral("0"));
}

TEST(ModeVoletCalculs, CodesDesRecherches)
{
    // Grille codes, page by page.
    const uint8_t dujamir[] = {4, 1, 3, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CodeGrilleDujamir(i == 4 ? -1 : i), dujamir[i]) << i;
    EXPECT_EQ(CodeGrilleKrabel(GrilleKrabelFusion, 0), 18);
    EXPECT_EQ(CodeGrilleKrabel(GrilleKrabelQWA, 0), 4);
    EXPECT_EQ(CodeGrilleKrabel(GrilleKrabelAcier, 0), 19);
    EXPECT_EQ(CodeGrilleKrabel(GrilleKrabelSans, 5), 0);
    for (int modele = 0; modele < 6; ++modele)
        EXPECT_EQ(CodeGrilleKrabel(GrilleKrabelQWE, modele), modele < 4 ? 20 : 21) << modele;
    EXPECT_EQ(TypeGrilleCatalogueKrabel(18), 1);
    EXPECT_EQ(TypeGrilleCatalogueKrabel(19), 2);
    EXPECT_EQ(TypeGrilleCatalogueKrabel(20), 0);
    EXPECT_EQ(CodeGrilleOuvrant(0, OuvrantFenlurk), 4);
    EXPECT_EQ(CodeGrilleOuvrant(1, OuvrantFenlurkPanneau), 1);
    EXPECT_EQ(CodeGrilleOuvrant(1, OuvrantSepluk), 0);
    EXPECT_EQ(CodeGrilleOuvrant(2, OuvrantFenlurk), 0);
    EXPECT_EQ(CodeGrilleKN(0), 6);
    EXPECT_EQ(CodeGrilleKN(1), 7);
    EXPECT_EQ(CodeGrilleKN(2), 0);

    // Pressure-drop laws (1-leaf, 2-leaf).
    struct Loi {
        int mot, cf;
        uint8_t un, deux;
    };
    for (const Loi &l : {Loi{0, 0, 0, 2}, Loi{0, 1, 1, 3}, Loi{0, 2, 1, 3}, Loi{0, 3, 1, 3}, Loi{0, -1, 5, 5},
                         Loi{1, 0, 4, 5}, Loi{2, 3, 4, 5}, Loi{1, -1, 4, 5}}) {
        uint8_t un = 9, deux = 9;
        CodesLoiDujamir(l.mot, l.cf, un, deux);
        EXPECT_EQ(un, l.un) << l.mot << "/" << l.cf;
        EXPECT_EQ(deux, l.deux) << l.mot << "/" << l.cf;
    }
    struct LoiKrabel {
        int degre;
        uint8_t un, deux;
    };
    for (const LoiKrabel &l : {LoiKrabel{DegreKrabel1h30, 0, 2}, LoiKrabel{DegreKrabel2h, 1, 3},
                               LoiKrabel{DegreKrabel1h, 5, 2}, LoiKrabel{DegreKrabelAucun, 5, 5}}) {
        uint8_t un = 9, deux = 9;
        CodesLoiKrabel(l.degre, un, deux);
        EXPECT_EQ(un, l.un) << l.degre;
        EXPECT_EQ(deux, l.deux) << l.degre;
    }

    // Mountings.
    const uint8_t montages[] = {0, 1, 3, 5};
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(CodeMontageModeVolet(m == 3 ? -1 : m), montages[m]) << m;
    EXPECT_EQ(CodeMontageZobu(0), 4);
    EXPECT_EQ(CodeMontageZobu(1), 2);
    EXPECT_EQ(CodeMontageZobu(-1), 5);
}

TEST(ModeVoletCalculs, LimitesDeHauteurEtDeLargeur)
{
    // Wall shutters: the upper part of the room in extraction, below 1 m in
    // supply air unless out of the circulation.
    EXPECT_EQ(HauteurDisponibleVolet(false, 2700, 0, false), HauteurMaxVolet(2700, 0));
    EXPECT_EQ(HauteurDisponibleVolet(true, 2700, 100, false), 900);
    EXPECT_EQ(HauteurDisponibleVolet(true, 4000, 100, false), 900);
    EXPECT_EQ(HauteurDisponibleVolet(true, 2700, 100, true), 2600);

    // Openings: the capped available height, then the product's own margins.
    EXPECT_EQ(HauteurMaxVoletFenlurk(HauteurOuvrantPlafonnee(OuvrantFenlurk, 1200, false), 100), 1000 - 100 - 40);
    EXPECT_EQ(HauteurMaxVoletFenlurk(HauteurOuvrantPlafonnee(OuvrantFenlurk, 1200, true), 100), 1200 - 100 - 40);
    EXPECT_EQ(HauteurOuvrantPlafonnee(OuvrantFenlurkPanneau, 1200, false), 1052);
    EXPECT_EQ(HauteurOuvrantPlafonnee(OuvrantSepluk, 1200, false), 1038);
    EXPECT_EQ(HauteurOuvrantPlafonnee(OuvrantSepluk, 900, false), 900);

    // Tunnel and ceiling shutters.
    struct Cas {
        uint8_t code;
        int piquage, F, e;
        bool plafond;
        int largeur, hauteur;
        bool branche;
    };
    for (const Cas &c : {Cas{2, 0, 500, 30, false, 700, 340, false}, Cas{2, 0, 500, 30, true, 700, 400, false},
                         Cas{2, 1, 500, 60, false, 800, 220, true}, Cas{2, 1, 500, 60, true, 800, 380, true},
                         Cas{2, -1, 500, 30, false, 0, 340, false}, Cas{4, 0, 500, 30, true, 800, 700, false},
                         Cas{5, 0, 500, 30, true, 0, 0, false}}) {
        const TLimitesZobu l = LimitesZobu(c.code, c.piquage, 800, 700, c.F, c.e, c.plafond);
        EXPECT_EQ(l.largeur, c.largeur) << int(c.code) << " " << c.F << " " << c.e << " " << c.plafond;
        EXPECT_EQ(l.hauteur, c.hauteur) << int(c.code) << " " << c.F << " " << c.e << " " << c.plafond;
        EXPECT_EQ(l.brancheLargeur, c.branche);
    }
}

ListeResultatsVolets Liste(std::initializer_list<std::pair<int, int>> tailles, double section = 10.0)
{
    ListeResultatsVolets l;
    for (auto [largeur, hauteur] : tailles)
        EXPECT_TRUE(l.Ajoute({hauteur, largeur, section, 12.34, 7.25}));
    return l;
}

TEST(ModeVoletGrilles, TriBandesEtTailleSignalees)
{
    TModeleGrilleVolet g;
    g.marquage = TMarquageGrille::Bandes;
    RemplitModeleGrille(g, Liste({{600, 300}, {400, 500}, {500, 400}, {400, 300}}), QString());
    ASSERT_EQ(g.lignes.size(), 4u);
    const int largeurs[] = {400, 400, 500, 600}, hauteurs[] = {300, 500, 400, 300}, bandes[] = {0, 0, 1, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g.lignes[i].largeur, largeurs[i]);
        EXPECT_EQ(g.lignes[i].hauteur, hauteurs[i]);
        EXPECT_EQ(g.lignes[i].bande, bandes[i]);
    }
    EXPECT_EQ(g.lignes[0].textes, (QStringList{"400", "300", "10,00", "12", "7,2"}));

    // Past the fifteenth width the deepest blue stays.
    ListeResultatsVolets seize;
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(seize.Ajoute({300, 200 + 50 * i, 5.0, 1.0, 2.0}));
    RemplitModeleGrille(g, seize, QString());
    EXPECT_EQ(g.lignes.back().bande, 15);
    EXPECT_EQ(CouleurBande(g.lignes.back().bande), CouleurBande(14));
    EXPECT_EQ(CouleurBande(14), QColor(0, 125, 251));
    EXPECT_EQ(CouleurBande(0), QColor(225, 241, 255));

    TModeleGrilleVolet sepluk;
    sepluk.marquage = TMarquageGrille::Sepluk;
    RemplitModeleGrille(sepluk, Liste({{600, 725}, {600, 700}}), QString());
    EXPECT_FALSE(sepluk.lignes[0].rouge); // 600 x 700 first after the sort
    EXPECT_TRUE(sepluk.lignes[1].rouge);
    TModeleGrilleVolet brodimexa;
    brodimexa.marquage = TMarquageGrille::Brodimexa;
    RemplitModeleGrille(brodimexa, Liste({{500, 520}, {520, 500}}), QString());
    EXPECT_TRUE(brodimexa.lignes[0].rouge);
    EXPECT_FALSE(brodimexa.lignes[1].rouge);

    RemplitModeleGrille(g, ListeResultatsVolets(), QStringLiteral("le débit est nul"));
    EXPECT_FALSE(g.AResultats());
    EXPECT_EQ(g.message, QStringLiteral("Pas de résultats : le débit est nul"));
    EXPECT_EQ(TexteSectionAvecGrille(0.9134, 10.0), QStringLiteral("Section avec grille = 9,13 dm²"));
    EXPECT_TRUE(TexteSectionAvecGrille(1.0, 10.0).isEmpty());
}

TEST(ModeVoletGrilles, ChoixEtVoletChoisi)
{
    TIndicesModeVolet ind;
    ind.Ind_Volet_1V = 1;
    ind.IndKrabel1V = 2;
    ind.Ind_Volet_2V = 3;
    ind.IndKrabel2V = 4;
    ind.Ind_Zobu = 5;
    ind.Ind_HOVIMAT = 6;
    ind.IndFenlurk = 7;
    ind.IndFenlurkPanneau = 8;
    ind.IndSepluk = 9;
    struct Cas {
        int onglet;
        bool standard;
        uint8_t nature;
        int ligne, famille;
        uint8_t genre;
    };
    for (const Cas &c : {Cas{Onglet1V, true, 0, 1, 0, 1}, Cas{Onglet1V, false, 0, 2, 1, 1},
                         Cas{Onglet2V, true, 0, 3, 0, 2}, Cas{Onglet2V, false, 0, 4, 1, 2},
                         Cas{OngletZobu, true, 3, 5, -1, 3}, Cas{OngletHovimat, true, 5, 6, -1, 5},
                         Cas{OngletBrodimexa, true, 4, -1, -1, 5}, Cas{OngletFenlurk, true, 4, 7, -1, 6},
                         Cas{OngletFenlurkPanneau, true, 4, 8, -1, 10}, Cas{OngletSepluk, true, 4, 9, -1, 13}}) {
        const TChoixGrilleVolet ch = ChoixGrilleVolet(c.onglet, ind, c.standard);
        EXPECT_EQ(ch.nature, c.nature) << c.onglet;
        EXPECT_EQ(ch.ligneCatalogue, c.ligne) << c.onglet;
        EXPECT_EQ(ch.famille, c.famille) << c.onglet;
        EXPECT_EQ(ch.genre, c.genre) << c.onglet;
    }

    TLstVolets volets(1);
    volets[0].Code_Article = QStringLiteral("11044701");
    volets[0].Designation = QStringLiteral("Krabel D 1V EI90");
    volets[0].Code_Article_CC = QStringLiteral("11048210");
    volets[0].Code_Article_QWA = QStringLiteral("11049210");
    TEtage e(0, NatureVolet, 0);
    e.DebitOptimise = 3000;
    e.DebitDeFuite = 12.0;
    ASSERT_TRUE(SetVoletChoisi(e, volets, 0, 0, 1, 14.5, 23.0, 600, 350, 1, 110));
    EXPECT_EQ(e.Nature, 0);
    EXPECT_EQ(e.FamilleVolet, 1);
    EXPECT_EQ(e.CodeArticle, QStringLiteral("11044701"));
    EXPECT_EQ(e.Libelle(), QStringLiteral("Krabel D 1V EI90"));
    EXPECT_EQ(e.CodeArticleCC, QStringLiteral("11048210"));
    EXPECT_EQ(e.CodeArticleQWA, QStringLiteral("11049210"));
    EXPECT_TRUE(e.ComposantPose);
    EXPECT_EQ(e.IndiceVolet, 0);
    EXPECT_EQ(e.NombreVantail, 1);
    EXPECT_EQ(e.FormatVentil, 1);
    EXPECT_DOUBLE_EQ(e.Section, 14.5);
    EXPECT_DOUBLE_EQ(e.Pdc, 23.0);
    EXPECT_EQ(e.DimensionX, 600u);
    EXPECT_EQ(e.DimensionY, 350u);
    EXPECT_EQ(e.DebitOptimise, 0u);
    EXPECT_DOUBLE_EQ(e.DebitDeFuite, 0.0);
    EXPECT_EQ(e.EpaisseurVolet, 110u);
    // A row outside the catalogue chooses nothing.
    EXPECT_FALSE(SetVoletChoisi(e, volets, 4, -1, -1, 1.0, 1.0, 500, 520, 5, 110));
    EXPECT_FALSE(SetVoletChoisi(e, volets, 4, 1, -1, 1.0, 1.0, 500, 520, 5, 110));
    EXPECT_EQ(e.Nature, 0);
    EXPECT_EQ(e.DimensionX, 600u);
}

TEST(ModeVoletLecture, ChaqueOptionARemplitUnChampDEtage)
{
    for (auto groupe : {TGroupeOptionsModeVolet::Dujamir, TGroupeOptionsModeVolet::Krabel,
                        TGroupeOptionsModeVolet::Tunnel, TGroupeOptionsModeVolet::Ouvrants})
        for (const TOptionEtage &o : OptionsEtageModeVolet(groupe)) {
            EXPECT_NE(DescripteurEtage(QString::fromLatin1(o.propriete)), nullptr) << o.propriete;
            const TGenreControle genre = DescripteurControle(o.controle).genre;
            EXPECT_TRUE(genre == TGenreControle::Case || genre == TGenreControle::Liste) << o.propriete;
        }
}

// The mode on the shipped catalogue.
class ModeVolet : public ModeVoletSurCatalogue {
protected:
    TModeleGrilleVolet Grille(int onglet) const { return mode.Grille(onglet); }
    TEtage &Etage() { return *mode.MonEtage(); }
};

// A flow field holding a text its range refuses: the record keeps the flow
// taken before, but its page's free area is no flow's (0), whatever the
// velocity, and the sizes of that earlier flow go; the other pages keep
// theirs. Taken again, or the form shown again, the free area is the flow's.
TEST_F(ModeVolet, PassageLibreSansLeDebitRefuse)
{
    TSaisiesModeVolet &s = mode.s;
    mode.Recherche();
    ASSERT_TRUE(Grille(Onglet1V).AResultats());
    mode.TexteRefuse(QStringLiteral("edDebitKrabel"), true);
    EXPECT_EQ(s.edDebitKrabel, QStringLiteral("3600"));
    EXPECT_EQ(s.lbPassageLibreKrabel, QStringLiteral("0"));
    EXPECT_FALSE(Grille(Onglet1V).AResultats());
    EXPECT_FALSE(s.impressionActive);
    s.seVitesseKrabel.Definit(5);
    mode.MetAJourPassagesLibres();
    EXPECT_EQ(s.lbPassageLibreKrabel, QStringLiteral("0"));
    // 3600 / 3600 / 8 × 100 on the other pages; 3600 / 3600 / 5 × 100 on the openings'.
    EXPECT_EQ(s.lbPassageLibre, QStringLiteral("12,5"));
    EXPECT_EQ(s.lbPassageLibreZobu, QStringLiteral("12,5"));
    EXPECT_EQ(s.lbPassageLibreBrd, QStringLiteral("20"));
    mode.TexteRefuse(QStringLiteral("edDebitKrabel"), false);
    EXPECT_EQ(s.lbPassageLibreKrabel, QStringLiteral("20")); // 3600 / 3600 / 5 × 100
    mode.TexteRefuse(QStringLiteral("ed_deb_volet"), true);
    EXPECT_EQ(s.lbPassageLibre, QStringLiteral("0"));
    mode.FormShow();
    EXPECT_EQ(s.lbPassageLibre, QStringLiteral("12,5"));
}

TEST_F(ModeVolet, OuvertureSurKrabelEnExtraction)
{
    const TSaisiesModeVolet &s = mode.s;
    EXPECT_EQ(s.page, PageMvKrabel);
    EXPECT_FALSE(s.amenee[PageMvKrabel]);
    EXPECT_EQ(s.seVitesseKrabel.valeur, 8);
    EXPECT_EQ(s.seVitesseKrabel.maxi, 20);
    EXPECT_EQ(s.lbPassageLibreKrabel, QStringLiteral("12,5"));
    EXPECT_EQ(s.lbPassageLibreBrd, QStringLiteral("20"));
    EXPECT_EQ(s.degreKrabel, DegreKrabel1h30);
    EXPECT_FALSE(s.degreKrabel1hActif);
    EXPECT_FALSE(s.checkHorsCouloirsActif);
    EXPECT_FALSE(s.impressionActive);
    // The Dujamir choices of a new shutter floor.
    EXPECT_EQ(s.montageDujamir, 0);
    EXPECT_EQ(s.rb_cc, 0);
    EXPECT_EQ(s.rb_grille, 0);
    EXPECT_EQ(s.rb_cf, 0);
    EXPECT_EQ(s.rb_meca, 1);
    EXPECT_EQ(s.rb_mot, 0);
    EXPECT_FALSE(s.cbJointVisse);
    EXPECT_EQ(s.seManchon.valeur, 80);
    EXPECT_EQ(mode.Options().Indice(C::ComboBox2), 3);
    EXPECT_EQ(Etage().TypeEtage, 0);
}

TEST_F(ModeVolet, ChaquePageTrouveDesDimensions)
{
    mode.Recherche();
    EXPECT_TRUE(Grille(Onglet1V).AResultats());
    EXPECT_EQ(Grille(Onglet1V).entetes.at(0), QStringLiteral("L"));
    EXPECT_TRUE(mode.ChangePage(PageMvDujamir)); // the old-range notice
    mode.Recherche();
    EXPECT_TRUE(Grille(Onglet1V).AResultats());
    EXPECT_EQ(Grille(Onglet1V).entetes.at(0), QStringLiteral("X"));
    EXPECT_FALSE(mode.ChangePage(PageMvZobu));
    mode.Recherche();
    EXPECT_TRUE(Grille(OngletHovimat).AResultats());
    mode.ChangePage(PageMvOuvrant);
    for (int ouvrant : {OuvrantFenlurk, OuvrantFenlurkPanneau, OuvrantSepluk}) {
        mode.ChangeOuvrant(ouvrant);
        mode.Recherche();
        const int onglet = ouvrant == OuvrantFenlurk ? OngletFenlurk
                                                     : (ouvrant == OuvrantFenlurk + 1 ? OngletFenlurkPanneau : OngletSepluk);
        EXPECT_TRUE(mode.s.ongletsVisibles[static_cast<std::size_t>(onglet)]) << ouvrant;
        EXPECT_TRUE(Grille(onglet).AResultats()) << ouvrant;
    }
    // The added catalogue rows: supply-air Dujamir "PF 2H" and Krabel
    // "CF1h (EI 60 S)" have products.
    mode.ChangePage(PageMvDujamir);
    mode.Amenee();
    mode.Recherche();
    EXPECT_GE(mode.indices.Ind_Volet_1V, 0);
    EXPECT_GE(mode.indices.Ind_Volet_2V, 0);
    EXPECT_TRUE(Grille(Onglet1V).AResultats() || Grille(Onglet2V).AResultats());
    mode.ChangePage(PageMvKrabel);
    mode.Amenee();
    mode.s.degreKrabel = DegreKrabel1h;
    for (int grille : {GrilleKrabelFusion, GrilleKrabelSans, GrilleKrabelAcier}) {
        mode.s.grilleKrabel = grille;
        mode.Recherche();
        EXPECT_GE(mode.indices.IndKrabel1V, 0) << grille;
        EXPECT_GE(mode.indices.IndKrabel2V, 0) << grille;
        EXPECT_TRUE(Grille(Onglet1V).AResultats()) << grille;
    }
}

TEST_F(ModeVolet, ChoixDUneLigneEtImpression)
{
    mode.Recherche();
    const TModeleGrilleVolet g = Grille(Onglet1V);
    ASSERT_TRUE(g.AResultats());
    EXPECT_FALSE(mode.Choisit(Onglet1V, 0));
    EXPECT_FALSE(mode.Choisit(Onglet1V, static_cast<int>(g.lignes.size()) + 1));
    ASSERT_TRUE(mode.Choisit(Onglet1V, 1));
    EXPECT_TRUE(mode.s.impressionActive);
    EXPECT_EQ(Grille(Onglet1V).ligneChoisie, 1);
    EXPECT_EQ(Etage().FamilleVolet, 1);
    EXPECT_EQ(Etage().IndiceVolet, mode.indices.IndKrabel1V);
    EXPECT_EQ(Etage().DimensionX, static_cast<uint32_t>(g.lignes[0].largeur));
    EXPECT_EQ(Etage().Debit, 3600u);
    // A flow typed clears the grids and disables printing.
    mode.s.edDebitKrabel = QStringLiteral("4000");
    mode.Modifie();
    EXPECT_FALSE(mode.s.impressionActive);
    EXPECT_FALSE(Grille(Onglet1V).AResultats());
    EXPECT_TRUE(Grille(Onglet1V).message.isEmpty());
    EXPECT_FALSE(mode.Choisit(Onglet1V, 1));

    // An emptied flow: no search, the message names the field.
    mode.s.edDebitKrabel.clear();
    EXPECT_TRUE(mode.Recherche().contains(QStringLiteral("« Débit » est vide")));
    EXPECT_FALSE(Grille(Onglet1V).AResultats());
    EXPECT_FALSE(mode.Choisit(Onglet1V, 1));
    EXPECT_FALSE(mode.s.impressionActive);
    mode.Modifie();
    EXPECT_EQ(Etage().Debit, 0u); // an empty flow input
    mode.s.edDebitKrabel = QStringLiteral("3600");
    mode.s.degreKrabel = DegreKrabel1h; // offered in supply air only: no product in extraction
    mode.Recherche();
    EXPECT_EQ(Grille(Onglet1V).message,
              QStringLiteral("Pas de résultats : le catalogue n'a aucun produit pour ces choix"));

    // Brodimexa: its catalogue row is never set, so nothing can be chosen.
    EXPECT_FALSE(mode.Choisit(OngletBrodimexa, 1));
}

// "Pas de résultats" says why, as the column page does: no product for the
// choices, a flow the largest free area passes only too fast, sizes that fit
// neither the duct nor the room of an opening.
TEST_F(ModeVolet, PasDeResultatsDitPourquoi)
{
    struct Cas {
        int page;
        const char *champ; // the input changed from the defaults
        const char *valeur;
        int onglet;
        const char *motif; // after "Pas de résultats : "
        int vitesse = 8; // the page's own velocity (the other pages' stay at 8)
    };
    const Cas cas[] = {
        // Krabel 1V EI90 "+Grille": its largest size, 800 x 800, passes 53,79 dm².
        {PageMvKrabel, "edDebitKrabel", "70000", Onglet1V,
         "aucune taille ne laisse passer 70000 m3/h à 8 m/s au plus : la plus grande (800 x 800 mm) "
         "demanderait 36,1 m/s"},
        // The Krabel page's own velocity, not the Dujamir page's 8.
        {PageMvKrabel, "edDebitKrabel", "70000", Onglet1V,
         "aucune taille ne laisse passer 70000 m3/h à 5 m/s au plus : la plus grande (800 x 800 mm) "
         "demanderait 36,1 m/s",
         5},
        // Dujamir 1V EI60 manual: its largest size, 800 x 800, passes 57 dm²;
        // the Dujamir page's own velocity, not the Krabel page's 8.
        {PageMvDujamir, "ed_deb_volet", "70000", Onglet1V,
         "aucune taille ne laisse passer 70000 m3/h à 5 m/s au plus : la plus grande (800 x 800 mm) "
         "demanderait 34,1 m/s",
         5},
        {PageMvKrabel, "ed_l", "250", Onglet1V,
         "aucune taille qui laisse passer 3600 m3/h à 8 m/s au plus ne tient dans le conduit de "
         "250 x 600 mm, sous 2700 mm de hauteur, avec les options choisies"},
        // Hovimat EI120: 1000 x 500 passes 32,93 dm².
        {PageMvZobu, "ed_deb_zobu", "70000", OngletHovimat,
         "aucune taille ne laisse passer 70000 m3/h à 8 m/s au plus : la plus grande (1000 x 500 mm) "
         "demanderait 59,0 m/s"},
        // 32,93 dm² at 8 m/s pass 9483,8 m3/h: 9484 is too fast, 9483 passes
        // but the size is wider than the duct.
        {PageMvZobu, "ed_deb_zobu", "9484", OngletHovimat,
         "aucune taille ne laisse passer 9484 m3/h à 8 m/s au plus : la plus grande (1000 x 500 mm) "
         "demanderait 8,0 m/s"},
        {PageMvZobu, "ed_deb_zobu", "9483", OngletHovimat,
         "aucune taille qui laisse passer 9483 m3/h à 8 m/s au plus ne tient dans le conduit de "
         "600 x 600 mm, sous 2700 mm de hauteur, avec les options choisies"},
        // Zobu EI90: its sizes pass (X - 30) x (Y - 30), the largest,
        // 1200 x 500, 54,99 dm²; 70000 m3/h would need 35,4 m/s there.
        {PageMvZobu, "ed_deb_zobu", "70000", OngletZobu,
         "aucune taille ne laisse passer 70000 m3/h à 8 m/s au plus : la plus grande (1200 x 500 mm) "
         "demanderait 35,4 m/s"},
        // 54,99 dm² at 8 m/s pass 15837 m3/h: 15838 is too fast, 15837
        // passes but no size of that area fits the 600 x 600 duct.
        {PageMvZobu, "ed_deb_zobu", "15838", OngletZobu,
         "aucune taille ne laisse passer 15838 m3/h à 8 m/s au plus : la plus grande (1200 x 500 mm) "
         "demanderait 8,0 m/s"},
        {PageMvZobu, "ed_deb_zobu", "15837", OngletZobu,
         "aucune taille qui laisse passer 15837 m3/h à 8 m/s au plus ne tient dans le conduit de "
         "600 x 600 mm, sous 2700 mm de hauteur, avec les options choisies"},
        {PageMvOuvrant, "edLargeurOuvrant", "450", OngletFenlurk,
         "aucune taille qui laisse passer 3600 m3/h à 5 m/s au plus ne tient dans la place "
         "disponible (450 x 1200 mm) avec les options choisies"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.motif);
        mode.FormShow();
        mode.ChangePage(c.page);
        if (c.page == PageMvKrabel)
            mode.s.seVitesseKrabel.Definit(c.vitesse);
        if (c.page == PageMvDujamir)
            mode.s.ed_vit_volet.Definit(c.vitesse);
        const QString champ = QLatin1String(c.champ);
        if (champ == QLatin1String("edDebitKrabel"))
            mode.s.edDebitKrabel = QLatin1String(c.valeur);
        else if (champ == QLatin1String("ed_deb_volet"))
            mode.s.ed_deb_volet = QLatin1String(c.valeur);
        else if (champ == QLatin1String("ed_l"))
            mode.s.ed_l = QLatin1String(c.valeur);
        else if (champ == QLatin1String("ed_deb_zobu"))
            mode.s.ed_deb_zobu = QLatin1String(c.valeur);
        else
            mode.Options().DefinitTexte(C::edLargeurOuvrant, QLatin1String(c.valeur));
        mode.Modifie();
        EXPECT_TRUE(mode.Recherche().isEmpty());
        EXPECT_FALSE(Grille(c.onglet).AResultats());
        EXPECT_EQ(Grille(c.onglet).message, QStringLiteral("Pas de résultats : ") + QString::fromUtf8(c.motif));
    }
}

// The sheet printed from the mode gives the velocity at the floor's flow
// through the chosen line's own free area, with and without grille, for
// natural smoke extraction too; where no grille narrows the passage the
// grid counts (none, or natural smoke extraction), that is the grid's velocity.
TEST_F(ModeVolet, VitesseDeLaGrilleEtDeLaFiche)
{
    const struct {
        int grille, type;
        bool commeLaGrille;
    } cas[] = {{GrilleKrabelQWA, 0, false}, {GrilleKrabelAcier, 0, false}, {GrilleKrabelSans, 0, true},
               {GrilleKrabelQWA, 2, true}};
    for (const auto &c : cas) {
        mode.s.grilleKrabel = c.grille;
        mode.s.cbTypeKrabel = c.type;
        mode.Recherche();
        const TModeleGrilleVolet g = Grille(Onglet1V);
        ASSERT_TRUE(g.AResultats()) << c.grille << " " << c.type;
        ASSERT_TRUE(mode.Choisit(Onglet1V, 1));
        const TFicheVoletModeVolet fiche = mode.FicheImpression();
        TParametresFiche parametres;
        parametres.vModeEnCours = ModeFicheModeVolet;
        parametres.volets = volets;
        parametres.options.ImprimerPassageLibreGrille = fiche.ImprimerPassageLibreGrille;
        parametres.options.ImpressionDesenfumageNaturel = fiche.DesenfumageNaturel;
        TFeuilleImpression feuille;
        ChargementDesDonneesPourImpression(feuille, *fiche.etage, TextesFicheModeVolet(fiche), parametres);
        const double vitesse = fiche.etage->Debit / 3600.0 / g.lignes[0].section * 100.0;
        const QString texte = feuille.TexteImprime(QStringLiteral("QRlbType2"));
        EXPECT_EQ(texte, QStringLiteral("Vitesse = %1 m/s")
                             .arg(QString::number(Arrondir(1, vitesse), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))))
            << c.grille << " " << c.type;
        if (c.commeLaGrille) {
            EXPECT_EQ(texte, QStringLiteral("Vitesse = %1 m/s").arg(g.lignes[0].textes[4])) << c.grille << " " << c.type;
        }
    }
}

TEST_F(ModeVolet, BullesDeSectionAvecGrille)
{
    auto section = [this](int ligne) { return Grille(Onglet1V).lignes[static_cast<std::size_t>(ligne - 1)].section; };
    mode.Recherche(); // Krabel "+Grille"
    ASSERT_TRUE(Grille(Onglet1V).AResultats());
    EXPECT_EQ(mode.TexteBulle(Onglet1V, 1), TexteSectionAvecGrille(0.9134, section(1)));
    EXPECT_TRUE(mode.TexteBulle(Onglet1V, 1).startsWith(QStringLiteral("Section avec grille = ")));
    EXPECT_TRUE(mode.TexteBulle(Onglet1V, 0).isEmpty());
    mode.s.grilleKrabel = GrilleKrabelAcier;
    EXPECT_EQ(mode.TexteBulle(Onglet1V, 1), TexteSectionAvecGrille(0.96, section(1)));
    mode.s.cbTypeKrabel = 2; // natural extraction: the listed area
    EXPECT_TRUE(mode.TexteBulle(Onglet1V, 1).isEmpty());
    mode.ChangePage(PageMvDujamir);
    mode.Recherche(); // "QWA 007"
    ASSERT_TRUE(Grille(Onglet1V).AResultats());
    EXPECT_EQ(mode.TexteBulle(Onglet1V, 1), TexteSectionAvecGrille(0.9134, section(1)));
    mode.s.rb_grille = 3; // "Sans"
    EXPECT_TRUE(mode.TexteBulle(Onglet1V, 1).isEmpty());
    mode.Options().DefinitValeur(C::AdvOfficeRadioGroup3, 4);
    EXPECT_TRUE(mode.TexteBulle(OngletFenlurk, 1).isEmpty());
}

TEST_F(ModeVolet, ChoixAutomatiqueEnPiedDeColonne)
{
    mode.ChangePage(PageMvZobu);
    mode.Recherche();
    for (int onglet : {OngletZobu, OngletHovimat}) {
        const TModeleGrilleVolet g = Grille(onglet);
        ASSERT_TRUE(g.AResultats()) << onglet;
        EXPECT_EQ(g.ligneChoisie, static_cast<int>(g.lignes.size())) << onglet;
    }
    EXPECT_TRUE(mode.s.impressionActive);
    EXPECT_EQ(Etage().Nature, NatureHovimat);
    EXPECT_EQ(Etage().TypeMontage, 4);

    mode.s.ed_l = QStringLiteral("620");
    mode.Modifie();
    mode.Recherche();
    EXPECT_EQ(Grille(OngletHovimat).ligneChoisie, -1);
    EXPECT_EQ(Grille(OngletZobu).ligneChoisie, -1);
    EXPECT_FALSE(mode.s.impressionActive);
}

// What is printed is the row chosen on the page shown: the tunnel page's own
// choice is made on the tunnel page only, and a page change leaves no row
// of the page left chosen (and nothing to print) until one is chosen.
TEST_F(ModeVolet, ImpressionDuChoixDeLaPageMontree)
{
    auto choisie = [this] {
        for (int onglet = 0; onglet < kNombreOngletsResultat; ++onglet)
            if (Grille(onglet).ligneChoisie > 0)
                return onglet;
        return -1;
    };
    for (int autre : {PageMvDujamir, PageMvKrabel, PageMvOuvrant}) {
        SCOPED_TRACE(autre);
        mode.ChangePage(PageMvZobu);
        mode.Recherche();
        ASSERT_TRUE(mode.s.impressionActive);
        ASSERT_EQ(choisie(), OngletHovimat);
        mode.ChangePage(autre);
        EXPECT_FALSE(mode.s.impressionActive);
        EXPECT_EQ(choisie(), -1);
        // The other page's search leaves the tunnel lists shown nowhere
        // unchosen.
        mode.Recherche();
        EXPECT_FALSE(mode.s.impressionActive);
        EXPECT_EQ(choisie(), -1);
        EXPECT_EQ(Grille(OngletHovimat).ligneChoisie, -1);
        // Back on the tunnel page: nothing chosen until its search or a click.
        mode.ChangePage(PageMvZobu);
        EXPECT_FALSE(mode.s.impressionActive);
        EXPECT_EQ(choisie(), -1);
    }
    // A Dujamir row chosen after the tunnel's: its own sheet.
    mode.ChangePage(PageMvZobu);
    mode.Recherche();
    mode.ChangePage(PageMvDujamir);
    mode.Recherche();
    ASSERT_TRUE(mode.Choisit(Onglet1V, 1));
    const TFicheVoletModeVolet f = mode.FicheImpression();
    EXPECT_EQ(f.etage->Nature, NatureVolet);
    EXPECT_EQ(f.etage->FamilleVolet, 0);
    EXPECT_EQ(f.etage->DegreCoupeFeu, 0); // "CF 1H"
}

TEST_F(ModeVolet, ReseauxDeTrainasseSurCopie)
{
    mode.ChangePage(PageMvZobu);
    mode.MontageTrainasse();
    mode.Recherche();
    ASSERT_TRUE(Grille(OngletHovimat).AResultats());
    ASSERT_TRUE(mode.Choisit(OngletHovimat, 1));
    const uint32_t debitAvant = Etage().ReseauZobuGrille.Debit;
    const int composants = Etage().ReseauZobuGrille.Liste.Count();
    TReseau copie;
    mode.PrepareReseauZobu(2, copie);
    EXPECT_EQ(copie.Debit, Etage().Debit);
    EXPECT_EQ(copie.Depart.Largeur, Etage().DimensionX);
    EXPECT_EQ(copie.Arrivee.Hauteur, Etage().DimensionY);
    EXPECT_EQ(Etage().ReseauZobuGrille.Debit, debitAvant); // the floor's network waits for OK
    copie.AjouteComposant(0, 0, QStringLiteral("1000"));
    mode.ValideReseauZobu(2, copie);
    EXPECT_EQ(Etage().ReseauZobuGrille.Liste.Count(), composants + 1);
    EXPECT_EQ(mode.s.imageZobuGrille, 0);
    EXPECT_EQ(Grille(OngletHovimat).ligneChoisie, 1); // searched again, the row shown again
}

TEST_F(ModeVolet, LectureDesSaisiesDansLEtage)
{
    // Krabel 2 h with "+Grille": "sans grille" taken, "+Grille" disabled.
    mode.s.degreKrabel = DegreKrabel2h;
    mode.Modifie(QStringLiteral("rbDegreKrabel2h"));
    EXPECT_EQ(Etage().Grille, 255);
    EXPECT_EQ(Etage().DegreCoupeFeu, 1);
    EXPECT_EQ(mode.s.grilleKrabel, GrilleKrabelSans);
    EXPECT_FALSE(mode.s.grilleFusionActive);
    mode.s.degreKrabel = DegreKrabel1h30;
    mode.Modifie();
    EXPECT_TRUE(mode.s.grilleFusionActive);
    EXPECT_EQ(mode.s.grilleKrabel, GrilleKrabelSans);
    mode.s.grilleKrabel = GrilleKrabelQWE;
    mode.Options().DefinitValeur(C::comboModeleGrilleQWEKrabel, 5);
    mode.Modifie(QStringLiteral("rbGrilleKrabelQWE"));
    EXPECT_EQ(Etage().Grille, 4);
    EXPECT_TRUE(mode.s.lbCoteNominalesQWE);

    // Krabel, one leaf 250 x 400 chosen last: no motor.
    mode.Options().DefinitValeur(C::cb_MoteurKrabel, 1);
    Etage().DimensionX = 250;
    Etage().DimensionY = 400;
    Etage().NombreVantail = 1;
    mode.Modifie();
    EXPECT_FALSE(mode.Options().Etat(C::cb_MoteurKrabel).actif);
    EXPECT_FALSE(mode.Options().Coche(C::cb_MoteurKrabel));
    EXPECT_FALSE(Etage().CBMoteurKrabel);

    // Dujamir "Sans": 255; in extraction no offset whatever the field holds.
    mode.ChangePage(PageMvDujamir);
    mode.ChangeGrilleDujamir(3);
    mode.s.edDecalageV = QStringLiteral("250");
    mode.Modifie();
    EXPECT_EQ(Etage().Grille, 255);
    EXPECT_EQ(Etage().Decalage, 0u);
    mode.Options().DefinitValeur(C::cb_declL, 2);
    mode.Modifie();
    EXPECT_EQ(Etage().IIDeclancheur, 2);
    EXPECT_TRUE(Etage().CBDeclancheur);

    // Openings: Sepluk's "Sans" (item 1) stores 2; the exterior grilles.
    mode.ChangePage(PageMvOuvrant);
    mode.ChangeOuvrant(OuvrantSepluk);
    mode.Options().DefinitValeur(C::AdvOfficeRadioGroup2, 1);
    mode.Modifie();
    EXPECT_EQ(Etage().Grille, 2);
    mode.ChangeOuvrant(OuvrantFenlurk);
    mode.Options().DefinitValeur(C::AdvOfficeRadioGroup2, 1);
    mode.Modifie();
    EXPECT_EQ(Etage().Grille, 1);
    const uint8_t exterieures[] = {5, 6, 7, 8, 4};
    for (int i = 0; i < 5; ++i) {
        mode.Options().DefinitValeur(C::AdvOfficeRadioGroup3, i);
        mode.Modifie();
        EXPECT_EQ(Etage().GrilleExterieure, exterieures[i]) << i;
    }
    mode.Options().DefinitValeur(C::comboDeclencheurSepluk, 1);
    mode.OptionOuvrantOuZobu(QStringLiteral("comboDeclencheurSepluk"));
    EXPECT_EQ(Etage().IISeplukDeclencheur, 1);
    EXPECT_EQ(Etage().SSeplukDeclencheur, QStringLiteral("VM 48VCC"));
    EXPECT_EQ(Etage().HauteurDispoBrodimexa, 1200u);
    EXPECT_EQ(Etage().Decalage, 100u);
}

TEST_F(ModeVolet, FicheImpressionParNature)
{
    // Fenlurk panel: trigger, finish and filling; the ceiling height.
    mode.ChangePage(PageMvOuvrant);
    mode.ChangeOuvrant(OuvrantFenlurkPanneau);
    mode.s.edRefCli = QStringLiteral("VH 3");
    mode.s.edChantier = QStringLiteral("Les Tilleuls");
    mode.Options().DefinitValeur(C::comboFenlurkPRemplissage, 2);
    mode.Recherche();
    ASSERT_TRUE(mode.Choisit(OngletFenlurkPanneau, 1));
    TFicheVoletModeVolet f = mode.FicheImpression();
    ASSERT_TRUE(f.etage);
    EXPECT_EQ(f.etage->FormatVentil, 10);
    EXPECT_EQ(f.vRefClient, QStringLiteral("VH 3"));
    EXPECT_EQ(f.vChantier, QStringLiteral("Les Tilleuls"));
    EXPECT_TRUE(f.vConduit.isEmpty());
    EXPECT_EQ(f.vDeclencheur, QStringLiteral("VM 24VCC"));
    EXPECT_EQ(f.vModeFixation, QStringLiteral("RAL FENLURK PANNEAU VERRE"));
    EXPECT_EQ(f.vFenlurkPRemplissage, QStringLiteral("PANNEAU PLEIN TOLE ISOLE"));
    EXPECT_EQ(f.vHSPOuvrant, 2700u);
    EXPECT_FALSE(f.DesenfumageNaturel);

    // Sepluk: no text; natural from its own page.
    mode.ChangeOuvrant(OuvrantSepluk);
    mode.s.cbTypeDesenfumageOuvrant = 2;
    mode.Recherche();
    ASSERT_TRUE(mode.Choisit(OngletSepluk, 1));
    f = mode.FicheImpression();
    EXPECT_TRUE(f.vDeclencheur.isEmpty());
    EXPECT_TRUE(f.vModeFixation.isEmpty());
    EXPECT_TRUE(f.DesenfumageNaturel);

    // A natural Krabel page does not make a Dujamir or tunnel shutter natural.
    mode.s.cbTypeKrabel = 2;
    mode.ChangePage(PageMvDujamir);
    mode.Recherche();
    ASSERT_TRUE(mode.Choisit(Onglet1V, 1));
    f = mode.FicheImpression();
    EXPECT_FALSE(f.DesenfumageNaturel);
    EXPECT_EQ(f.vDeclencheur, QStringLiteral("VDS 48VCC"));
    EXPECT_EQ(f.vDeclencheurKrabel, QStringLiteral("VDS 24VCC KRABEL T"));
    EXPECT_EQ(f.vHSPOuvrant, 0u);
    mode.ChangePage(PageMvZobu);
    mode.Recherche();
    f = mode.FicheImpression();
    EXPECT_EQ(f.etage->Nature, NatureHovimat);
    EXPECT_FALSE(f.DesenfumageNaturel);
    EXPECT_EQ(f.vDeclencheur, QStringLiteral("VDS24+FCU1"));
    // The sheet is a copy: the working floor may change after it.
    const uint32_t x = f.etage->DimensionX;
    Etage().DimensionX = x + 100;
    EXPECT_EQ(f.etage->DimensionX, x);
}

TEST_F(ModeVolet, VerrouillagesDesSaisies)
{
    TSaisiesModeVolet &s = mode.s;
    // Krabel results, then the Dujamir page: cleared; each entry notifies.
    mode.Recherche();
    ASSERT_TRUE(Grille(Onglet1V).AResultats());
    EXPECT_TRUE(mode.ChangePage(PageMvDujamir));
    EXPECT_FALSE(Grille(Onglet1V).AResultats());
    EXPECT_FALSE(mode.ChangePage(PageMvKrabel));
    EXPECT_TRUE(mode.ChangePage(PageMvDujamir));
    // Krabel results, then the tunnel page: kept, hidden.
    mode.ChangePage(PageMvKrabel);
    mode.Recherche();
    mode.ChangePage(PageMvZobu);
    EXPECT_TRUE(Grille(Onglet1V).AResultats());
    EXPECT_FALSE(s.ongletsVisibles[Onglet1V]);
    EXPECT_TRUE(s.ongletsVisibles[OngletHovimat]);
    EXPECT_EQ(s.ongletActif, OngletHovimat);

    // Supply air on the Dujamir page, then extraction.
    mode.ChangePage(PageMvDujamir);
    mode.Amenee();
    EXPECT_EQ(s.rb_cfItems.last(), QStringLiteral("PF 2H"));
    EXPECT_EQ(s.rb_cf, 3);
    EXPECT_EQ(s.edDecalageV, QStringLiteral("100"));
    EXPECT_EQ(s.lbDecalageV, QStringLiteral("Hauteur plinthe"));
    EXPECT_TRUE(s.decalageVVisible);
    EXPECT_EQ(s.ed_vit_volet.valeur, 5);
    EXPECT_EQ(s.ed_vit_volet.maxi, 5);
    EXPECT_EQ(s.rb_meca, 0);
    EXPECT_TRUE(s.checkHorsCouloirsActif);
    EXPECT_EQ(Etage().TypeEtage, 1);
    mode.Extraction();
    EXPECT_EQ(s.rb_cfItems.size(), 3);
    EXPECT_EQ(s.rb_cf, 0);
    EXPECT_FALSE(s.decalageVVisible);
    EXPECT_EQ(s.ed_vit_volet.valeur, 8);
    EXPECT_EQ(s.ed_vit_volet.maxi, 20);
    expert.DefinitVitesseMaxi(QStringLiteral("12"));
    mode.Extraction();
    EXPECT_EQ(s.ed_vit_volet.maxi, 12);

    // Supply air on the Krabel page offers the one-hour rating.
    mode.ChangePage(PageMvKrabel);
    mode.Amenee();
    EXPECT_TRUE(s.degreKrabel1hActif);
    EXPECT_TRUE(s.decalageKrabelVisible);
    EXPECT_EQ(s.edDecalageKrabel, QStringLiteral("100"));
    mode.s.checkHorsCouloirs = true;
    mode.Modifie(QStringLiteral("checkHorsCouloirs"));
    EXPECT_TRUE(s.avertissementsHorsCouloirs);
    mode.Extraction();
    EXPECT_FALSE(s.degreKrabel1hActif);
    EXPECT_FALSE(s.checkHorsCouloirs);
    EXPECT_FALSE(s.avertissementsHorsCouloirs);

    // Mountings and the sleeve: T 110, W 30 gives 80; W 150 is brought back.
    mode.ChangePage(PageMvDujamir);
    mode.Montage(PageMvDujamir, 0);
    EXPECT_EQ(s.seManchon.valeur, 80);
    EXPECT_EQ(s.seManchon.mini, 80);
    EXPECT_EQ(s.seManchon.maxi, 3000);
    EXPECT_EQ(s.imgMontageDujamir, QStringLiteral("Tolmuz_arrasant.jpg"));
    mode.SaisitParoi(PageMvDujamir, QStringLiteral("150"));
    EXPECT_EQ(s.Edit4, QStringLiteral("110"));
    EXPECT_EQ(s.seManchon.valeur, 0);
    mode.Montage(PageMvDujamir, 1);
    EXPECT_FALSE(s.seManchon.actif);
    EXPECT_EQ(s.seManchon.valeur, 0);
    // Montage 1 with a wall thicker than the shutter: never a negative sleeve.
    s.edEpConduitKrabel = QStringLiteral("140");
    mode.Montage(PageMvKrabel, 0);
    EXPECT_EQ(s.edEpConduitKrabel, QStringLiteral("110"));
    EXPECT_EQ(s.seManchonKrabel.valeur, 0);
    EXPECT_EQ(s.seManchonKrabel.mini, 0);
    s.edEpConduitKrabel = QStringLiteral("30");
    mode.Montage(PageMvKrabel, 2);
    EXPECT_EQ(s.seManchonKrabel.maxi, 80);
    EXPECT_EQ(s.seManchonKrabel.valeur, 80);
    EXPECT_EQ(s.imgMontageKrabel, QStringLiteral("Tolmuz_intermediaire.jpg"));

    // The tunnel shutter is only made in two hours.
    mode.ChangePage(PageMvZobu);
    s.rb_cf_zobu = 0;
    mode.Modifie(QStringLiteral("rb_cf_zobu"));
    EXPECT_EQ(s.rb_cf_zobu, 1);
    mode.MontageTrainasse();
    EXPECT_TRUE(s.commandesTrainasse);
    EXPECT_EQ(Etage().TypeMontage, 3);
    mode.MontagePied();
    EXPECT_FALSE(s.commandesTrainasse);

    // Openings: the choice sets its tab, picture, captions and grilles.
    mode.ChangePage(PageMvOuvrant);
    EXPECT_FALSE(s.dimensionsConduitVisibles);
    mode.ChangeOuvrant(OuvrantFenlurkPanneau);
    EXPECT_TRUE(s.ongletsVisibles[OngletFenlurkPanneau]);
    EXPECT_FALSE(s.ongletsVisibles[OngletFenlurk]);
    EXPECT_EQ(s.imgProduitOuvrant, QStringLiteral("FenlurkPanneauG.png"));
    EXPECT_EQ(mode.Options().Etat(C::AdvOfficeRadioGroup1).legende,
              QStringLiteral("Contre-cadre pour QWAP si sélectionnée :"));
    mode.Options().DefinitValeur(C::AdvOfficeRadioGroup2, 2);
    mode.ChangeOuvrant(OuvrantSepluk);
    EXPECT_EQ(mode.Options().Etat(C::AdvOfficeRadioGroup2).items,
              (QStringList{QStringLiteral("QWAP 007"), QStringLiteral("Sans")}));
    EXPECT_EQ(mode.Options().Indice(C::AdvOfficeRadioGroup2), 0);
    EXPECT_TRUE(mode.Options().Etat(C::gbSepluk).visible);
    EXPECT_FALSE(mode.Options().Etat(C::gbFenlurk).visible);

    // An option list of the openings keeps the choice printable; the Fenlurk
    // insulation does not.
    mode.ChangeOuvrant(OuvrantFenlurk);
    mode.Recherche();
    ASSERT_TRUE(mode.Choisit(OngletFenlurk, 1));
    mode.OptionOuvrantOuZobu(QStringLiteral("ComboFenlurkDeclencheur"));
    EXPECT_TRUE(s.impressionActive);
    mode.OptionOuvrantOuZobu(QStringLiteral("cbFenlurkIsolation"));
    EXPECT_FALSE(s.impressionActive);
}

TEST_F(ModeVolet, FermetureEtReouverture)
{
    mode.s.edRefCli = QStringLiteral("R1");
    mode.ChangePage(PageMvZobu);
    mode.Recherche();
    mode.ChangePage(PageMvKrabel);
    mode.Recherche();
    ASSERT_FALSE(mode.Listes().ResultatsVoletsPlafond.EstVide());
    mode.FormClose();
    EXPECT_EQ(mode.MonEtage(), nullptr);
    EXPECT_TRUE(mode.Listes().ResultatsVoletsPlafond.EstVide());
    EXPECT_TRUE(mode.Listes().ResultatsVoletsTunnel.EstVide());
    EXPECT_FALSE(mode.Listes().ResultatsVoletsKrabel1V.EstVide()); // emptied by the next search
    mode.FormShow();
    EXPECT_EQ(mode.s.page, PageMvKrabel);
    EXPECT_EQ(mode.s.edRefCli, QStringLiteral("R1"));
    EXPECT_FALSE(Grille(Onglet1V).AResultats());
    ASSERT_NE(mode.MonEtage(), nullptr);
    EXPECT_FALSE(mode.MonEtage()->ComposantPose);
}

} // namespace

// Supply air keeps its 5 m/s ceiling on the page it was chosen on, whatever
// the other pages did to the shared velocity inputs in between.
TEST_F(ModeVolet, VitesseMaxiDAmeneeApresChangementDePage)
{
    TSaisiesModeVolet &s = mode.s;
    struct Cas {
        int page;
        TSpinModeVolet TSaisiesModeVolet::*vitesse;
    };
    for (const Cas &k : {Cas{PageMvKrabel, &TSaisiesModeVolet::seVitesseKrabel},
                         Cas{PageMvZobu, &TSaisiesModeVolet::ed_vit_zobu},
                         Cas{PageMvDujamir, &TSaisiesModeVolet::ed_vit_volet}}) {
        SCOPED_TRACE(k.page);
        const int autre = k.page == PageMvDujamir ? PageMvKrabel : PageMvDujamir;
        mode.ChangePage(k.page);
        mode.Amenee();
        mode.ChangePage(autre);
        mode.Extraction();   // the other page's extraction opens every velocity to 20
        mode.ChangePage(k.page);
        EXPECT_EQ((s.*k.vitesse).maxi, 5);
        EXPECT_LE((s.*k.vitesse).valeur, 5);
        mode.Extraction();
    }
}

// The intermediate mounting keeps its sleeve (shutter thickness 110 less the
// 30 mm wall): it deepens the room the opened leaf has, so over a range of
// duct depths it admits shutters that the same mounting without a sleeve
// does not, and the floor keeps it.
TEST_F(ModeVolet, MontageIntermediaireAvecManchon)
{
    TSaisiesModeVolet &s = mode.s;
    for (int page : {PageMvKrabel, PageMvDujamir}) {
        SCOPED_TRACE(page);
        const bool krabel = page == PageMvKrabel;
        mode.ChangePage(page);
        (krabel ? s.edEpConduitKrabel : s.Edit4) = QStringLiteral("30");
        mode.Montage(page, 2);
        TSpinModeVolet &manchon = krabel ? s.seManchonKrabel : s.seManchon;
        ASSERT_EQ(manchon.valeur, 80);
        bool admisParLeManchon = false;
        for (int profondeur = 100; profondeur <= 800; profondeur += 25) {
            s.ed_h = QString::number(profondeur);
            manchon.Definit(80);
            mode.Recherche();
            const std::size_t avec = Grille(Onglet1V).lignes.size() + Grille(Onglet2V).lignes.size();
            manchon.Definit(0);
            mode.Recherche();
            const std::size_t sans = Grille(Onglet1V).lignes.size() + Grille(Onglet2V).lignes.size();
            EXPECT_GE(avec, sans) << profondeur;
            admisParLeManchon = admisParLeManchon || avec > sans;
        }
        EXPECT_TRUE(admisParLeManchon);

        s.ed_h = QStringLiteral("600");
        manchon.Definit(80);
        mode.Recherche();
        ASSERT_TRUE(mode.Choisit(Onglet1V, 1));
        EXPECT_EQ(Etage().TypeMontage, 2);
        EXPECT_EQ(Etage().EpaisseurManchon, 80u);
    }
}

// A Krabel shutter may rise 30 mm above the height its grille leaves under
// the ceiling, never more: over a range of ceilings the tallest result stays
// within the margin, and some ceiling uses it.
TEST_F(ModeVolet, MargeDeHauteurKrabel)
{
    TSaisiesModeVolet &s = mode.s;
    bool margeUtilisee = false;
    for (int plafond = 2000; plafond <= 3000; plafond += 25) {
        SCOPED_TRACE(plafond);
        s.ed_haut = QString::number(plafond);
        mode.Recherche();
        ASSERT_GE(mode.indices.IndKrabel1V, 0);
        const TVolet &volet = (*volets)[static_cast<std::size_t>(mode.indices.IndKrabel1V)];
        const uint8_t grille = CodeGrilleKrabel(s.grilleKrabel, mode.Options().Indice(C::comboModeleGrilleQWEKrabel));
        const int hauteurGrille =
            HauteurVoletSelonGrille(HauteurDisponibleVolet(false, plafond, 0, false), 0, grille, volet, 0,
                                    mode.Options().Coche(C::cb_QWA007Option50mm));
        int plusHaute = 0;
        for (const TLigneGrilleVolet &l : Grille(Onglet1V).lignes)
            plusHaute = std::max(plusHaute, l.hauteur);
        EXPECT_LE(plusHaute, hauteurGrille + 30);
        margeUtilisee = margeUtilisee || plusHaute > hauteurGrille;
    }
    EXPECT_TRUE(margeUtilisee);
}
