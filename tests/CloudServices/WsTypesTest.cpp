// Rules of the data types of the server's other services: customer
// conditions, discounts, Spanish dwellings, the quick-quote house
// ventilation and central vacuum, the air-conditioning copies.
#include "CloudServices/Engine/Ws/ArticlesFendrakolSh.h"
#include "CloudServices/Engine/Ws/ClimFendrakolSh.h"
#include "CloudServices/Engine/Ws/ConditionsClientWs.h"
#include "CloudServices/Engine/Ws/CvcFendrakolSh.h"
#include "CloudServices/Engine/Ws/LogementsEspagneWs.h"
#include "CloudServices/Engine/Ws/RemisesClientWs.h"
#include "CloudServices/Engine/Ws/VentilationFendrakolSh.h"

#include <gtest/gtest.h>

// Default customer conditions and their numbering, and lookup of discounts by id.
TEST(WsTypes, ConditionsEtRemises)
{
    TDonneesConditionsClientWsKelvoCloud conditions;
    auto c = std::make_unique<TConditionWsKelvoCloud>();
    EXPECT_FALSE(c->FActif);
    EXPECT_EQ(c->FTag, -1);
    conditions.addCondition(std::move(c));
    conditions.addCondition(std::make_unique<TConditionWsKelvoCloud>());
    // TextesConditionsClient() returns a table that can be written; entry 4 feeds the fifth
    // condition and the table is emptied again afterwards so that it holds no text for later code.
    TextesConditionsClient()[4] = QStringLiteral("Franco de port");
    // Starting from two conditions, the list ends with six, each active and tagged with its
    // position plus one.
    conditions.initialisationListeConditions();
    ASSERT_EQ(conditions.FListeConditions.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(conditions.FListeConditions[i]->FActif);
        EXPECT_EQ(conditions.FListeConditions[i]->FTag, i + 1);
    }
    EXPECT_EQ(conditions.FListeConditions[4]->FValue, "Franco de port");
    TextesConditionsClient() = {};

    TRemisesKelvo_WsCloud remises;
    for (const char *id : {"A", "B", "b", "B"}) {
        auto r = std::make_unique<TRemiseParFamilles_WsCloud>();
        r->fIdRemises = QString::fromLatin1(id);
        remises.listeRemisesParFamilles.push_back(std::move(r));
    }
    // The first match wins, so "B" gives index 1, not 3.
    EXPECT_EQ(remises.getIndexListeFromIdRemise("B"), 1); // the first of two
    EXPECT_EQ(remises.getIndexListeFromIdRemise("b"), 2); // case counts
    // An id that is absent gives -1.
    EXPECT_EQ(remises.getIndexListeFromIdRemise("C"), -1);

    TLogement_Espagne_WsCloud logement;
    logement.fNombreDeCuisines = 1;
    logement.fNombreDeBains = 2;
    logement.fNombreDeCelier = 1;
    logement.fNombreDeSejours = 1;
    logement.fNombreDeChambres = 3;
    // Extraction rooms: 1 kitchen + 2 baths + 1 utility room = 4; supply rooms: 1 living room + 3
    // bedrooms = 4.
    EXPECT_EQ(logement.GettotalPiecesExtraction(), 4);
    EXPECT_EQ(logement.GettotalPiecesSoufflage(), 4);
    // The constructor creates the terminals object, so it is never null on a new dwelling.
    ASSERT_NE(logement.bouchesEtEA, nullptr);
}

TEST(WsTypes, VentilationMaisonSysteme)
{
    TVentilationFendrakolSh v;
    EXPECT_EQ(v.Systeme(), -1);
    EXPECT_EQ(v.NombreBouchesSanitaire(), -3); // every count at -1

    // Each row gives the inputs of one house and the system number expected; -1 where no system
    // matches.
    struct Cas {
        int type, position, technique, sanitaire;
        bool grande, basse, connecte;
        int niveaux, typeEA, polluants;
        int systeme;
    };
    const Cas cas[] = {
        {2, 5, 1, 4, false, true, false, 1, 1, 2, 14},
        {2, 5, 1, 6, false, true, false, 1, 1, 2, 22},
        {2, 5, 1, 7, false, true, false, 1, 1, 2, 19},
        {2, 5, 2, 5, true, true, false, 1, 1, 2, 18},
        {2, 5, 2, 4, false, false, false, 1, 1, 2, 15},
        {1, 1, 3, 3, false, true, false, 1, 1, 2, 18},
        {1, 1, 3, 3, false, true, false, 1, 2, 2, 16},
        {1, 1, 3, 6, false, true, false, 2, 1, 2, 17},
        {1, 1, 3, 3, false, true, true, 0, 1, 2, 16},
        {1, 3, 3, 4, false, true, false, 1, 1, 2, 13},
        {1, 1, 2, 3, false, true, false, 1, 1, 2, 2},
        {2, 4, 1, 3, false, false, false, 1, 1, 2, 20},
        {2, 5, 7, 3, false, true, true, 1, 1, 2, 10},
        {2, 5, 7, 3, false, true, false, 1, 1, 1, 12},
        {2, 5, 7, 3, false, true, false, 1, 1, 3, -1},
        {3, 9, 4, 3, false, true, false, 1, 1, 2, 1},
        {3, 9, 3, 3, false, true, false, 1, 1, 2, -1},
        {4, 0, 0, 3, false, true, false, 1, 1, 2, 1},
    };
    for (const Cas &c : cas) {
        // Reset on every row so that nothing left by the previous case alters the choice; the two
        // counts left at 0 are set by hand.
        v.InitVentilation();
        v.FTypeVentil = c.type;
        v.FPosition = c.position;
        v.FTechnique = c.technique;
        v.FNombreDeWCSepares = 0;
        v.FNombreDeCelliers = 0;
        v.FNombreDeSdbWc = 0;
        v.FNombreDeSdb = c.sanitaire;
        v.FGrandeMaison = c.grande;
        v.FBasseConsommation = c.basse;
        v.FConnecte = c.connecte;
        v.FNombreDeNiveaux = c.niveaux;
        v.FTypeDEntreesDAir = c.typeEA;
        v.FPolluants = c.polluants;
        EXPECT_EQ(v.Systeme(), c.systeme) << c.type << "/" << c.position << "/" << c.technique << " san " << c.sanitaire;
    }

    // Bathrooms with a WC count for type 2 only.
    v.InitVentilation();
    v.FNombreDeWCSepares = 1;
    v.FNombreDeSdb = 1;
    v.FNombreDeCelliers = 1;
    v.FNombreDeSdbWc = 2;
    v.FTypeVentil = 1;
    // Type 1: 1 separate WC + 1 bathroom + 1 utility room = 3.
    EXPECT_EQ(v.NombreBouchesSanitaire(), 3);
    v.FTypeVentil = 2;
    // Type 2 adds the 2 bathrooms with WC: 3 + 2 = 5.
    EXPECT_EQ(v.NombreBouchesSanitaire(), 5);
    TVentilationFendrakolSh copie;
    copie.Assign(v);
    // The copy made by Assign gives 5 extraction terminals, the same as the sanitary count of the
    // original.
    EXPECT_EQ(copie.NombreBouchesExtraction(), 5);
}

TEST(WsTypes, VentilationBelgeEtAspiration)
{
    TVentilationFendrakolShBe be;
    be.FTypeVentil = 1;
    be.FNombreDeSdb = 2;
    be.FNombreDeCelliers = 1;
    be.FNombreDeWCSepares = 1;
    be.FNombreDeChambres = 3;
    be.FNombreDeCuisines = 1;
    EXPECT_EQ(be.debitMax(), 250); // (2 + 1) x 50 + 25 + 75 against 3 x 50 + 75
    be.FNombreDeChambres = 5;
    // With 5 bedrooms the supply side, 5 × 50 + 75 = 325, now exceeds the 250 of extraction, and
    // the larger of the two is taken.
    EXPECT_EQ(be.debitMax(), 325);
    EXPECT_EQ(be.NombreBouchesExtraction(), 5);
    EXPECT_EQ(be.NombreBouchesAuTotal(), 10);
    be.FTypeVentil = 2;
    // Type 2 gives no maximum flow at all.
    EXPECT_EQ(be.debitMax(), 0);
    be.FIhm = true;
    be.fSysteme = 7;
    TVentilationFendrakolShBe copie;
    copie.Assign(be);
    EXPECT_TRUE(copie.FIhm);
    EXPECT_EQ(copie.fSysteme, 0); // neither copied nor initialised
    EXPECT_EQ(copie.FNombreDeChambres, 5);

    TCvcFendrakolSh cvc;
    // One socket by default, four for conduit type 2 and none for type 3.
    EXPECT_EQ(cvc.nbTotalDePrises(), 1);
    cvc.fTypeConduit = 2;
    EXPECT_EQ(cvc.nbTotalDePrises(), 4);
    cvc.fTypeConduit = 3;
    EXPECT_EQ(cvc.nbTotalDePrises(), 0);
}

TEST(WsTypes, ArticlesEtClimatisation)
{
    TListeArticlesFendrakolSh liste(1, 2);
    auto a = std::make_unique<TArticleFendrakolSh>(1, 2);
    a->FCodeArticle = QStringLiteral("11023310");
    a->FFamille = TFamillesFendrakolSh::Bouche;
    a->FPresentFabDis = false;
    liste.Articles.push_back(std::move(a));
    TListeArticlesFendrakolSh copie(5, 5);
    copie.Articles.push_back(std::make_unique<TArticleFendrakolSh>(5, 5));
    // Assign replaces the target's article with the source's single one and copies the country.
    copie.Assign(liste);
    ASSERT_EQ(copie.Articles.size(), 1u);
    EXPECT_EQ(copie.FPays, 1);
    EXPECT_EQ(copie.Articles[0]->FCodeArticle, "11023310");
    EXPECT_EQ(copie.Articles[0]->FFamille, TFamillesFendrakolSh::Bouche);
    EXPECT_TRUE(copie.Articles[0]->FPresentFabDis); // not copied

    TClimFendrakolSh clim;
    auto piece = std::make_unique<TClimPieceFendrakolSh>();
    // A new room is titled "Piece #1".
    EXPECT_EQ(piece->fTitre, "Piece #1");
    piece->fPuissanceEte = 2.5;
    piece->fModelesNorvalenUiUe.push_back(std::make_unique<TModeleNorvalenUiUe>());
    clim.ajouterPiece(std::move(piece));
    clim.fModeleUe = std::make_shared<TModeleNorvalenUe>();
    clim.fCodeErreur = 3;
    TClimFendrakolSh autre;
    autre.Assign(clim);
    EXPECT_EQ(autre.fModeleUe, clim.fModeleUe); // shared, not copied
    // Neither the error code nor the rooms' results are copied.
    EXPECT_EQ(autre.fCodeErreur, 0);
    ASSERT_EQ(autre.fPieces.size(), 1u);
    EXPECT_EQ(autre.fPieces[0]->fPuissanceEte, 0); // entries only
    EXPECT_TRUE(autre.fPieces[0]->fModelesNorvalenUiUe.empty());
    // InitCalculs drops the model pointer and clears each room's models and summer power; the copy
    // keeps its own pointer, so the shared model stays alive there.
    clim.InitCalculs();
    EXPECT_EQ(clim.fModeleUe, nullptr);
    EXPECT_NE(autre.fModeleUe, nullptr);
    EXPECT_TRUE(clim.fPieces[0]->fModelesNorvalenUiUe.empty());
    EXPECT_EQ(clim.fPieces[0]->fPuissanceEte, 0);
}
