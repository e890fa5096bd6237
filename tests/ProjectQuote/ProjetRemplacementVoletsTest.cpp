// Replacement of the Dujamir shutters by Krabel shutters, on a catalogue of a
// few rows built here. Free sections are chosen so that, with the grille's
// 0.9134 reduction and the floor's 8 m/s, 3600 m3/h fits every size and
// 7200 m3/h only the sections of 30 dm2 and more.
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "ProjectQuote/Engine/RemplacementVolets.h"

using namespace GestionProjetFixtures;

namespace {

TVolet Rangee(const char *code, uint8_t tenueFeu, int famille, uint8_t vantaux, std::vector<TPassage_Libre> tailles)
{
    TVolet v;
    v.Type_Trappe = 0;
    v.Tenue_Feu = tenueFeu;
    v.FamilleVolet = famille;
    v.Nombre_Vantail = vantaux;
    v.Code_Article = QLatin1String(code);
    v.Designation = QStringLiteral("Désignation ") + QLatin1String(code);
    v.Code_Article_QWA = QStringLiteral("Q") + QLatin1String(code);
    v.Code_Article_CC = QStringLiteral("C") + QLatin1String(code);
    v.Passage_Libre = std::move(tailles);
    return v;
}

// Rows: 0 Dujamir 1V, 1 Dujamir 2V, 2 Krabel 1V, 3 Krabel 2V (rating 0);
// 4 Dujamir 2V and 5 Krabel 1V for the fire-rated floors (no Krabel 2V there).
TLstVolets Catalogue()
{
    return {
        Rangee("DUJ1V", 0, 0, 1, {{400, {400, 500}, {16, 20}, {}, {}}, {500, {400, 500, 600}, {20, 25, 30}, {}, {}}}),
        Rangee("DUJ2V", 0, 0, 2, {{600, {800, 1000}, {40, 50}, {}, {}}}),
        Rangee("KRA1V", 0, 1, 1, {{450, {350, 450}, {15, 20}, {}, {}}, {550, {450}, {25}, {}, {}}}),
        Rangee("KRA2V", 0, 1, 2, {{600, {800}, {40}, {}, {}}}),
        Rangee("DUJ2VF", 2, 0, 2, {{600, {800}, {40}, {}, {}}}),
        Rangee("KRA1VF", 1, 1, 1, {{450, {350}, {15}, {}, {}}}),
    };
}

TEtage &Dujamir(TColonne &c, uint8_t vantaux, uint32_t debit, uint32_t X, uint32_t Y, double pdc = 0)
{
    TEtage &e = AjouteEtage(c, NatureVolet);
    e.FamilleVolet = 0;
    e.NombreVantail = vantaux;
    e.Debit = debit;
    e.DimensionX = X;
    e.DimensionY = Y;
    e.Pdc = pdc;
    e.DebitOptimise = 5000;
    e.DebitDeFuite = 12.5;
    e.Motorisation = 0;
    e.DegreCoupeFeu = 0;
    e.Mecanisme = 1;
    return e;
}

QString Taille(const TEtage &e) { return QStringLiteral("%1x%2").arg(e.DimensionX).arg(e.DimensionY); }

Lst_Resultats_Volets_1V Liste(std::initializer_list<TResultats_Volets_1V> lignes)
{
    Lst_Resultats_Volets_1V l;
    for (const TResultats_Volets_1V &r : lignes)
        EXPECT_TRUE(l.Ajoute(r));
    return l;
}

} // namespace

TEST(ProjetRemplacement, PlusPetitEtSelonPdcSurDesListes)
{
    // {Hauteur, Largeur, Section, PDC, Vitesse}
    const Lst_Resultats_Volets_1V l = Liste({{500, 400, 20.4, 40.4, 5},
                                            {600, 300, 18.6, 40.49, 5},
                                            {400, 400, 16.2, 39.6, 5},
                                            {300, 500, 15.0, 25.0, 5},
                                            {700, 300, 21.0, 60.0, 5}});
    // Smallest: by width, then height.
    EXPECT_TRUE(PlusPetitVoletDeDimensions(l, 300, 600));
    EXPECT_FALSE(PlusPetitVoletDeDimensions(l, 300, 700));
    EXPECT_FALSE(PlusPetitVoletDeDimensions(l, 0, 600));
    EXPECT_FALSE(PlusPetitVoletDeDimensions(Liste({}), 300, 600));

    const TLstVolets volets = Catalogue();
    struct Cas {
        double pdcMaxi;
        const char *attendu;
        double pdc;
    };
    // Pressure drops compared as whole numbers: 40.4, 40.49 and 39.6 all tie at 40;
    // among them width ascending, height descending, the last one is kept.
    const Cas cas[] = {{40.3, "400x400", 40}, {39.4, "500x300", 25}, {10, "500x300", 25}, {100, "300x700", 60}};
    for (const Cas &c : cas) {
        TBatimentTmx etude(1);
        TEtage &e = Dujamir(AjouteConduit(etude, 0), 1, 3600, 1, 1);
        AppliquerVoletSelonPdc(l, volets, 2, 1, e, c.pdcMaxi);
        EXPECT_EQ(Taille(e), QLatin1String(c.attendu)) << c.pdcMaxi;
        EXPECT_EQ(e.Pdc, c.pdc) << c.pdcMaxi;
    }

    // What a replacement writes into the floor.
    TBatimentTmx etude(1);
    TEtage &e = Dujamir(AjouteConduit(etude, 0), 2, 3600, 1, 1);
    e.Grille = 4;
    e.DegreCoupeFeu = 1;
    e.Motorisation = 2;
    e.DebitOptimisePetiteVitesse = 4000;
    e.DebitDeFuitePetiteVitesse = 3;
    AppliquerPlusPetitVolet(l, volets, 3, 2, e);
    EXPECT_EQ(Taille(e), "300x600");
    EXPECT_EQ(e.CodeArticle, "KRA2V");
    EXPECT_EQ(e.Libelle(), "Désignation KRA2V");
    EXPECT_EQ(e.CodeArticleQWA, "QKRA2V");
    EXPECT_EQ(e.CodeArticleCC, "CKRA2V");
    EXPECT_EQ(e.IndiceVolet, 3);
    EXPECT_EQ(e.NombreVantail, 2);
    EXPECT_EQ(e.FormatVentil, 2);
    EXPECT_EQ(e.FamilleVolet, 1);
    EXPECT_TRUE(e.ComposantPose);
    EXPECT_EQ(e.Pdc, 40);     // 40.49 rounded
    EXPECT_EQ(e.Section, 19); // 18.6 rounded
    EXPECT_EQ(e.DebitOptimise, 0u);
    EXPECT_EQ(e.DebitOptimisePetiteVitesse, 0u);
    EXPECT_EQ(e.DebitDeFuite, 0);
    EXPECT_EQ(e.DebitDeFuitePetiteVitesse, 0);
    EXPECT_EQ(e.Grille, 0);
    EXPECT_EQ(e.DegreCoupeFeu, 0);
    EXPECT_EQ(e.Mecanisme, 0);
    EXPECT_EQ(e.Motorisation, 0);
}

TEST(ProjetRemplacement, EtudeEntiere)
{
    const TLstVolets volets = Catalogue();
    TBatimentTmx etude(1);
    TColonne &vh1 = AjouteConduit(etude, 0, "VH1");
    TEtage &plusPetit = Dujamir(vh1, 1, 3600, 400, 400);           // the smallest standard size
    TEtage &parPdc = Dujamir(vh1, 1, 3600, 500, 500, 0);           // larger: by pressure drop
    TEtage &versDeuxVantaux = Dujamir(vh1, 1, 7200, 600, 500);     // no 1-leaf Krabel fits 7200 m3/h
    TColonne &vh2 = AjouteConduit(etude, 0, "VH2");
    TEtage &deuxVantaux = Dujamir(vh2, 2, 3600, 800, 600);
    TEtage &sansKrabel2V = Dujamir(vh2, 2, 3600, 800, 600);        // fire-rated: no 2-leaf Krabel
    sansKrabel2V.DegreCoupeFeu = 2;
    TColonne &vb1 = AjouteConduit(etude, 1, "VB1");
    TEtage &introuvable = Dujamir(vb1, 1, 36000, 400, 400);        // far too much air for any size
    introuvable.TypeEtage = 0; // searched among the extraction rows, which exist
    TEtage &krabel = AjouteEtage(vh1, NatureVolet);                // already a Krabel
    krabel.FamilleVolet = 1;
    TEtage &nonPose = Dujamir(vh1, 1, 3600, 400, 400);
    nonPose.ComposantPose = false;

    EXPECT_EQ(NombreVoletsDujamir(etude), 6);
    TListesResultatsVolets resultats;
    TCodesVoletsRecherche codes;
    const TBilanRemplacement bilan = RemplaceDujamirsParKrabels(etude, volets, resultats, &codes);

    EXPECT_EQ(Taille(plusPetit), "350x450");
    EXPECT_EQ(plusPetit.CodeArticle, "KRA1V");
    EXPECT_EQ(plusPetit.IndiceVolet, 2);

    // The lowest pressure drop of the 1-leaf Krabel sizes, since none is under 0 Pa.
    EXPECT_EQ(parPdc.CodeArticle, "KRA1V");
    EXPECT_EQ(Taille(parPdc), "450x550");
    EXPECT_GT(parPdc.Pdc, 0);

    EXPECT_EQ(Taille(versDeuxVantaux), "800x600");
    EXPECT_EQ(versDeuxVantaux.CodeArticle, "KRA2V");
    EXPECT_EQ(versDeuxVantaux.NombreVantail, 2);

    EXPECT_EQ(deuxVantaux.CodeArticle, "KRA2V");
    EXPECT_EQ(deuxVantaux.NombreVantail, 2);

    // Left as they were.
    EXPECT_EQ(sansKrabel2V.FamilleVolet, 0);
    EXPECT_EQ(sansKrabel2V.NombreVantail, 2);
    EXPECT_EQ(introuvable.FamilleVolet, 0);
    EXPECT_EQ(introuvable.DebitOptimise, 5000u);
    EXPECT_EQ(nonPose.FamilleVolet, 0);
    EXPECT_EQ(krabel.CodeArticle, "");

    EXPECT_EQ(bilan.remplaces, 4);
    EXPECT_EQ(bilan.nonTrouves, 1);
    EXPECT_EQ(bilan.nonCompatibles, 1);
    ASSERT_EQ(bilan.conduitsSignales.size(), 2u);
    EXPECT_EQ(bilan.conduitsSignales[0].type, 0);
    EXPECT_EQ(bilan.conduitsSignales[0].numero, 2);
    EXPECT_EQ(bilan.conduitsSignales[1].type, 1);
    EXPECT_EQ(bilan.conduitsSignales[1].numero, 1);
    EXPECT_EQ(NombreVoletsDujamir(etude), 2);
    // The codes of the last standard search (the unreachable floor's rows).
    EXPECT_EQ(codes.CodeArticle1V, "DUJ1V");
    EXPECT_EQ(codes.CodeArticleQWA2V, "QDUJ2V");
}

TEST(ProjetRemplacement, AvertissementAvecLesDeuxNombres)
{
    TBilanRemplacement bilan;
    EXPECT_TRUE(MessageBilanRemplacement(bilan).isEmpty());
    bilan.nonTrouves = 2;
    bilan.nonCompatibles = 1;
    EXPECT_EQ(MessageBilanRemplacement(bilan),
              "Attention ! Lors de la procédure automatique :\n\r\n\r"
              "- \"2\" Dujamirs n'ont pu être retrouvées avec les hypothèses de départ.\n\r"
              "- \"1\" Dujamirs n'ont pu être remplacées car les Krabels ne sont pas\n\r"
              "  compatibles avec les hypothèses de départ.\n\r");
    bilan.nonTrouves = 0;
    EXPECT_EQ(MessageBilanRemplacement(bilan),
              "Attention ! Lors de la procédure automatique :\n\r\n\r"
              "- \"1\" Dujamirs n'ont pu être remplacées car les Krabels ne sont pas\n\r"
              "  compatibles avec les hypothèses de départ.\n\r");
}
