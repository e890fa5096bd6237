// The JSON form of the other services' objects: the defaults that travel as
// -1, nested objects and lists as instances with their ids, and what comes
// back from the server's JSON.
#include "CloudServices/Engine/Ws/ArticlesFendrakolSh.h"
#include "CloudServices/Engine/Ws/ArticlesZelborWs.h"
#include "CloudServices/Engine/Ws/ClimFendrakolSh.h"
#include "CloudServices/Engine/Ws/CvcFendrakolSh.h"
#include "CloudServices/Engine/Ws/DevisIT.h"
#include "CloudServices/Engine/Ws/LogementsEspagneWs.h"
#include "CloudServices/Engine/Ws/MarshallingAutresWs.h"
#include "CloudServices/Engine/Ws/RemisesClientWs.h"
#include "CloudServices/Engine/Ws/SystemesIT.h"
#include "CloudServices/Engine/Ws/VentilationFendrakolSh.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {
QJsonObject champs(const QJsonObject &instance) { return instance.value("fields").toObject(); }
} // namespace

TEST(WsJson, ValeursParDefaut)
{
    const QJsonObject recherche = VersJsonWs(TResultatRechercheClient_WsCloud());
    EXPECT_EQ(recherche.value("type").toString(), "u_globalWs.TResultatRechercheClient_WsCloud");
    EXPECT_EQ(recherche.value("id").toInt(), 1);
    EXPECT_EQ(champs(recherche).value("fIdClient").toInt(), -1);
    EXPECT_EQ(champs(recherche).value("fBloque"), QJsonValue(false));
    const QJsonObject remises = champs(recherche).value("remisesKelvo").toObject();
    EXPECT_EQ(remises.value("type").toString(), "u_globalWs.TRemisesKelvo_WsCloud");
    EXPECT_EQ(remises.value("id").toInt(), 2);
    EXPECT_EQ(champs(remises).value("listeRemisesParFamilles"), QJsonValue(QJsonArray()));
    EXPECT_EQ(champs(remises).value("listeRemisesParArticles"), QJsonValue(QJsonArray()));

    const QJsonObject debits = champs(VersJsonWs(TDebitsPressions_WsCloud()));
    EXPECT_EQ(debits.value("fSysteme").toInt(), -1);
    EXPECT_EQ(debits.value("fTypeVentilo").toInt(), -1);
    EXPECT_EQ(champs(VersJsonWs(TDebitPression_WsCloud())).value("fIndexLogement").toInt(), -1);
    const QJsonObject ventilateur = champs(VersJsonWs(TVentilateur_Espagne_WsCloud()));
    EXPECT_EQ(ventilateur.value("fEfficacite").toDouble(), -1);
    EXPECT_EQ(ventilateur.value("fConso").toDouble(), 0);
    EXPECT_EQ(ventilateur.value("FRefPortal").toString(), ""); // the declared case

    const QJsonObject maison = champs(VersJsonWs(TVentilationFendrakolShBe()));
    EXPECT_EQ(maison.value("FTypeVentil").toInt(), -1);
    EXPECT_EQ(maison.value("FRepartiteurExtraction").toInt(), 2);
    EXPECT_EQ(maison.value("FBypass"), QJsonValue(true));
    EXPECT_TRUE(maison.contains("FIhm"));
    EXPECT_EQ(maison.size(), 37);
    EXPECT_EQ(champs(VersJsonWs(TCvcFendrakolSh())).value("fDdistanceMaxi").toInt(), 10);
    EXPECT_EQ(VersJsonWs(TSystemeZifaIT()).value("type").toString(), "u_zifa.TSystemeZifaIT");
    EXPECT_EQ(champs(VersJsonWs(TSystemeSempliceFlussoIT())).value("FDonneesSoufflage").toArray().size(), 8);
}

TEST(WsJson, AllerEtRetour)
{
    TLogements_Espagne_WsCloud logements;
    for (int i = 0; i < 2; ++i) {
        auto l = std::make_unique<TLogement_Espagne_WsCloud>();
        l->fReference = QStringLiteral("T%1").arg(i + 2);
        l->fNombreDeChambres = i + 1;
        l->fDebitUnitaire = 12.5 * (i + 1);
        auto code = std::make_unique<TCode_Espagne_WsCloud>();
        code->fCode = QStringLiteral("BOC-%1").arg(i);
        code->fQuantite = 3;
        l->bouchesEtEA->listeCodes.push_back(std::move(code));
        logements.listeLogements.push_back(std::move(l));
    }
    int id = 5;
    const QJsonObject json = VersJsonWs(logements, id);
    EXPECT_EQ(json.value("id").toInt(), 5);
    EXPECT_EQ(id, 5 + 1 + 2 * 3); // the list, then each dwelling, its terminals and its code
    // Through the text of a message.
    const QJsonValue relu = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    const auto copie = DepuisJsonWs<TLogements_Espagne_WsCloud>(relu);
    ASSERT_NE(copie, nullptr);
    ASSERT_EQ(copie->listeLogements.size(), 2u);
    EXPECT_EQ(copie->listeLogements[1]->fReference, "T3");
    EXPECT_EQ(copie->listeLogements[1]->fDebitUnitaire, 25);
    ASSERT_EQ(copie->listeLogements[1]->bouchesEtEA->listeCodes.size(), 1u);
    EXPECT_EQ(copie->listeLogements[1]->bouchesEtEA->listeCodes[0]->fCode, "BOC-1");

    TClimFendrakolSh clim;
    clim.fNomDuProjet = QStringLiteral("Maison Dupuis");
    auto piece = std::make_unique<TClimPieceFendrakolSh>();
    piece->fModelesNorvalenUiUe.push_back(std::make_unique<TModeleNorvalenUiUe>());
    piece->fModelesNorvalenUiUe[0]->fTaille_KW = 3.5;
    clim.ajouterPiece(std::move(piece));
    clim.fModeleUe = std::make_shared<TModeleNorvalenUe>();
    clim.fModeleUe->froid.P = {1, 2, 3, 4, 5};
    clim.fModeleUe->chaud.Classe = QStringLiteral("A++");
    const QJsonObject climJson = VersJsonWs(clim);
    const QJsonObject ue = champs(champs(climJson).value("fModeleUe").toObject());
    EXPECT_EQ(ue.value("fPFroid5").toInt(), 5);
    EXPECT_EQ(ue.value("fClasseChaud").toString(), "A++");
    EXPECT_EQ(champs(climJson).value("fModeleUeSousDimensionne"), QJsonValue(QJsonValue::Null));
    const auto climRelu = DepuisJsonWs<TClimFendrakolSh>(climJson);
    ASSERT_NE(climRelu, nullptr);
    EXPECT_EQ(climRelu->fNomDuProjet, "Maison Dupuis");
    ASSERT_NE(climRelu->fModeleUe, nullptr);
    EXPECT_EQ(climRelu->fModeleUe->froid.P[2], 3);
    EXPECT_EQ(climRelu->fModeleUeSousDimensionne, nullptr);
    EXPECT_EQ(climRelu->fPieces.at(0)->fModelesNorvalenUiUe.at(0)->fTaille_KW, 3.5);

    TDevisIT devis;
    devis.FRemise1 = 12;
    devis.ajouteArticle("11023310", 2, "Machine");
    const auto devisRelu = DepuisJsonWs<TDevisIT>(VersJsonWs(devis));
    ASSERT_EQ(devisRelu->Articles.size(), 1u);
    EXPECT_EQ(devisRelu->Articles[0]->FQuantite, 2);
    EXPECT_EQ(devisRelu->FRemise1, 12);

    TSystemeVmcMonoIT mono;
    mono.FDonneesSoufflage[8] = 4;
    EXPECT_EQ(DepuisJsonWs<TSystemeVmcMonoIT>(VersJsonWs(mono))->FDonneesSoufflage[8], 4);
}

TEST(WsJson, LectureTolerante)
{
    EXPECT_EQ(DepuisJsonWs<TDevisWsZelbor>(QJsonValue()), nullptr);
    EXPECT_EQ(DepuisJsonWs<TDevisWsZelbor>(QJsonValue(3)), nullptr);
    EXPECT_EQ(DepuisJsonWs<TDevisWsZelbor>(QJsonObject{{"type", "x"}}), nullptr);

    // Families by ordinal; one outside the enumeration, a wrong type or a
    // non-instance element leaves the default.
    const QJsonObject json = QJsonDocument::fromJson(R"({"type":"u_globalWs.TDevisWsZelbor","id":1,"fields":{
        "MsgErreurHtml":"<b>Tarif</b>",
        "ListeArticlesWs":[
          {"type":"u_globalWs.TArticleWsZelbor","id":2,"fields":{"FCode":"A","FFamille":4,"FQuantite":"deux"}},
          {"type":"u_globalWs.TArticleWsZelbor","id":3,"fields":{"FCode":"B","FFamille":9}},
          42, null]}})").object();
    const auto devis = DepuisJsonWs<TDevisWsZelbor>(json);
    ASSERT_NE(devis, nullptr);
    EXPECT_EQ(devis->MsgErreurHtml, "<b>Tarif</b>");
    ASSERT_EQ(devis->ListeArticlesWs.size(), 2u);
    EXPECT_EQ(devis->ListeArticlesWs[0]->FFamille, TFamilles::familleVentilateur);
    EXPECT_EQ(devis->ListeArticlesWs[0]->FQuantite, 0);
    EXPECT_EQ(devis->ListeArticlesWs[1]->FFamille, TFamilles::familleAucune);

    TListeArticlesFendrakolSh liste(1, 2);
    liste.Articles.push_back(std::make_unique<TArticleFendrakolSh>(1, 2));
    liste.Articles[0]->FFamille = static_cast<TFamillesFendrakolSh>(200); // a family past the eight named
    liste.Articles[0]->FPresentFabDis = false;
    const auto listeRelue = DepuisJsonWs<TListeArticlesFendrakolSh>(VersJsonWs(liste));
    EXPECT_EQ(listeRelue->FLangue, 2);
    EXPECT_EQ(int(listeRelue->Articles.at(0)->FFamille), 200);
    EXPECT_FALSE(listeRelue->Articles.at(0)->FPresentFabDis);
}
