// The JSON form of the other services' objects: the defaults that travel as
// -1, nested objects and lists as instances with their ids, and what comes
// back from the server's JSON.
#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "CloudServices/Engine/Ws/ArticlesFendrakolSh.h"
#include "CloudServices/Engine/Ws/ArticlesZelborWs.h"
#include "CloudServices/Engine/Ws/ClimFendrakolSh.h"
#include "CloudServices/Engine/Ws/CvcFendrakolSh.h"
#include "CloudServices/Engine/Ws/DevisIT.h"
#include "CloudServices/Engine/Ws/LogementsEspagneWs.h"
#include "CloudServices/Engine/Ws/MarshallingAutresWs.h"
#include "CloudServices/Engine/Ws/ProjetsZelborEs.h"
#include "CloudServices/Engine/Ws/RemisesClientWs.h"
#include "CloudServices/Engine/Ws/SystemesIT.h"
#include "CloudServices/Engine/Ws/VentilationFendrakolSh.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {
// Returns the "fields" member of a written instance, where the members of the object live; a value
// that is not an object gives an empty QJsonObject, so a missing "fields" makes every lookup below
// undefined rather than crashing.
QJsonObject champs(const QJsonObject &instance) { return instance.value("fields").toObject(); }
} // namespace

// Default-constructed objects must go out with their sentinel values and with nested objects
// written as full instances, each with its own type name and id.
TEST(WsJson, ValeursParDefaut)
{
    // Called without a counter, the outer instance takes id 1 and the nested discounts object id
    // 2, so ids are handed out in writing order, parent before child.
    const QJsonObject recherche = VersJsonWs(TResultatRechercheClient_WsCloud());
    EXPECT_EQ(recherche.value("type").toString(), "u_globalWs.TResultatRechercheClient_WsCloud");
    EXPECT_EQ(recherche.value("id").toInt(), 1);
    EXPECT_EQ(champs(recherche).value("fIdClient").toInt(), -1);
    // Compared as a QJsonValue rather than through toBool, so the flag must travel as a JSON
    // boolean and not as 0 or 1.
    EXPECT_EQ(champs(recherche).value("fBloque"), QJsonValue(false));
    const QJsonObject remises = champs(recherche).value("remisesKelvo").toObject();
    EXPECT_EQ(remises.value("type").toString(), "u_globalWs.TRemisesKelvo_WsCloud");
    EXPECT_EQ(remises.value("id").toInt(), 2);
    // Empty lists still go out as empty arrays, never as null or an absent member.
    EXPECT_EQ(champs(remises).value("listeRemisesParFamilles"), QJsonValue(QJsonArray()));
    EXPECT_EQ(champs(remises).value("listeRemisesParArticles"), QJsonValue(QJsonArray()));

    const QJsonObject debits = champs(VersJsonWs(TDebitsPressions_WsCloud()));
    EXPECT_EQ(debits.value("fSysteme").toInt(), -1);
    EXPECT_EQ(debits.value("fTypeVentilo").toInt(), -1);
    EXPECT_EQ(champs(VersJsonWs(TDebitPression_WsCloud())).value("fIndexLogement").toInt(), -1);
    const QJsonObject ventilateur = champs(VersJsonWs(TVentilateur_Espagne_WsCloud()));
    // Not every numeric default is -1: efficiency starts at -1 while consumption starts at 0.
    EXPECT_EQ(ventilateur.value("fEfficacite").toDouble(), -1);
    EXPECT_EQ(ventilateur.value("fConso").toDouble(), 0);
    EXPECT_EQ(ventilateur.value("FRefPortal").toString(), ""); // the declared case

    const QJsonObject maison = champs(VersJsonWs(TVentilationFendrakolShBe()));
    EXPECT_EQ(maison.value("FTypeVentil").toInt(), -1);
    // The Belgian house ventilation starts from its own defaults, here 2 and true, next to the -1
    // of the ventilation type.
    EXPECT_EQ(maison.value("FRepartiteurExtraction").toInt(), 2);
    EXPECT_EQ(maison.value("FBypass"), QJsonValue(true));
    EXPECT_TRUE(maison.contains("FIhm"));
    // Pins the member count at 37, so adding or dropping a written member of this type changes
    // this number.
    EXPECT_EQ(maison.size(), 37);
    EXPECT_EQ(champs(VersJsonWs(TCvcFendrakolSh())).value("fDdistanceMaxi").toInt(), 10);
    // The type name carries the unit prefix of its own class, u_zifa here, not u_globalWs.
    EXPECT_EQ(VersJsonWs(TSystemeZifaIT()).value("type").toString(), "u_zifa.TSystemeZifaIT");
    // A fixed array of eight values goes out as a JSON array of eight numbers.
    EXPECT_EQ(champs(VersJsonWs(TSystemeSempliceFlussoIT())).value("FDonneesSoufflage").toArray().size(), 8);
}

// Objects written and read back, either directly or after passing through JSON text.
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
    // The counter is passed by reference: the outer object takes its current value and the call
    // leaves it at the next free id.
    int id = 5;
    const QJsonObject json = VersJsonWs(logements, id);
    EXPECT_EQ(json.value("id").toInt(), 5);
    // 5 + 1 + 2 × 3 = 12, so after the call the counter points just past the last id used.
    EXPECT_EQ(id, 5 + 1 + 2 * 3); // the list, then each dwelling, its terminals and its code
    // Through the text of a message.
    const QJsonValue relu = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    const auto copie = DepuisJsonWs<TLogements_Espagne_WsCloud>(relu);
    ASSERT_NE(copie, nullptr);
    ASSERT_EQ(copie->listeLogements.size(), 2u);
    EXPECT_EQ(copie->listeLogements[1]->fReference, "T3");
    // For the second dwelling, i = 1: reference "T" + (1 + 2) = "T3" and flow 12.5 × 2 = 25.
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
    // The five values of the cooling array are written as separate members; the fifth one, 5, is
    // read back as fPFroid5.
    clim.fModeleUe->froid.P = {1, 2, 3, 4, 5};
    // The heating class is flattened into fClasseChaud on the outdoor-unit object.
    clim.fModeleUe->chaud.Classe = QStringLiteral("A++");
    const QJsonObject climJson = VersJsonWs(clim);
    const QJsonObject ue = champs(champs(climJson).value("fModeleUe").toObject());
    EXPECT_EQ(ue.value("fPFroid5").toInt(), 5);
    EXPECT_EQ(ue.value("fClasseChaud").toString(), "A++");
    // An unset shared pointer goes out as JSON null and, as checked below, reads back as nullptr.
    EXPECT_EQ(champs(climJson).value("fModeleUeSousDimensionne"), QJsonValue(QJsonValue::Null));
    // Read straight from the written object, without going through text.
    const auto climRelu = DepuisJsonWs<TClimFendrakolSh>(climJson);
    ASSERT_NE(climRelu, nullptr);
    EXPECT_EQ(climRelu->fNomDuProjet, "Maison Dupuis");
    ASSERT_NE(climRelu->fModeleUe, nullptr);
    EXPECT_EQ(climRelu->fModeleUe->froid.P[2], 3);
    EXPECT_EQ(climRelu->fModeleUeSousDimensionne, nullptr);
    // The room and its indoor-unit model survive, nested two levels down under the project.
    EXPECT_EQ(climRelu->fPieces.at(0)->fModelesNorvalenUiUe.at(0)->fTaille_KW, 3.5);

    TDevisIT devis;
    devis.FRemise1 = 12;
    // Adds one article with its code, a quantity of 2 and its label.
    devis.ajouteArticle("11023310", 2, "Machine");
    const auto devisRelu = DepuisJsonWs<TDevisIT>(VersJsonWs(devis));
    ASSERT_EQ(devisRelu->Articles.size(), 1u);
    EXPECT_EQ(devisRelu->Articles[0]->FQuantite, 2);
    EXPECT_EQ(devisRelu->FRemise1, 12);

    TSystemeVmcMonoIT mono;
    // Index 8 is written here, so this array holds at least nine values, one more than the eight
    // of the Semplice Flusso system.
    mono.FDonneesSoufflage[8] = 4;
    EXPECT_EQ(DepuisJsonWs<TSystemeVmcMonoIT>(VersJsonWs(mono))->FDonneesSoufflage[8], 4);
}

// Malformed input: the reader builds nothing or keeps defaults instead of failing.
TEST(WsJson, LectureTolerante)
{
    // A null value, a plain number and an object naming another class each give nullptr, so the
    // "type" member is checked before anything is built.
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
    // Of the four list elements, the number 42 and the null are skipped, leaving the two
    // instances.
    ASSERT_EQ(devis->ListeArticlesWs.size(), 2u);
    // Ordinal 4 reads as familleVentilateur, and the text "deux" given for the quantity leaves it
    // at 0.
    EXPECT_EQ(devis->ListeArticlesWs[0]->FFamille, TFamilles::familleVentilateur);
    EXPECT_EQ(devis->ListeArticlesWs[0]->FQuantite, 0);
    // Ordinal 9 lies outside the enumeration, so the family stays familleAucune.
    EXPECT_EQ(devis->ListeArticlesWs[1]->FFamille, TFamilles::familleAucune);

    // The two constructor values come back as FPays 1 and FLangue 2.
    TListeArticlesFendrakolSh liste(1, 2);
    liste.Articles.push_back(std::make_unique<TArticleFendrakolSh>(1, 2));
    liste.Articles[0]->FFamille = static_cast<TFamillesFendrakolSh>(200); // a family past the eight named
    liste.Articles[0]->FPresentFabDis = false;
    const auto listeRelue = DepuisJsonWs<TListeArticlesFendrakolSh>(VersJsonWs(liste));
    EXPECT_EQ(listeRelue->FLangue, 2);
    // This list writes and reads its family as a raw integer, with no range check, so 200 survives
    // the round trip.
    EXPECT_EQ(int(listeRelue->Articles.at(0)->FFamille), 200);
    // False survives the JSON round trip, even though Assign leaves this flag at true on the copy.
    EXPECT_FALSE(listeRelue->Articles.at(0)->FPresentFabDis);
}

TEST(WsJson, DevisEspagne)
{
    // A new article: the base article's defaults, empty texts, no family.
    const QJsonObject vide = champs(VersJsonWs(TArticleWsKelvoCloudFendrakolEs()));
    EXPECT_EQ(vide.value("FRemiseArticle").toDouble(), -1);
    // The family goes out as its ordinal, 0 for a new article.
    EXPECT_EQ(vide.value("FFamille"), QJsonValue(0));
    // Empty texts travel as "" and not as null.
    EXPECT_EQ(vide.value("FIndexLogement"), QJsonValue(""));
    EXPECT_EQ(vide.value("FPortal"), QJsonValue(""));

    TDevisZelborEs devis;
    devis.fDateTarif = QStringLiteral("01/03/2026");
    devis.MessageErreur = QStringLiteral("Tarif provisoire");
    for (int i = 0; i < 2; ++i) {
        auto article = std::make_unique<TArticleWsKelvoCloudFendrakolEs>();
        article->FCode = QStringLiteral("ES-%1").arg(i);
        article->FQuantite = 3 + i;
        article->FPrixUnitaire = 41.5;
        article->FIndexLogement = QStringLiteral("B%1").arg(i);
        article->FPortal = QStringLiteral("P-%1").arg(i);
        article->FFamille = i ? TFamilles::familleIngredients : TFamilles::familleVentilateur;
        // The address is kept before the move, since article is empty once it has been moved.
        const TArticleWsKelvoCloudFendrakolEs *adresse = article.get();
        devis.ajouterArticle(std::move(article));
        EXPECT_EQ(devis.ListeArticlesWsKelvoCloud.back().get(), adresse); // taken over, not copied
    }
    auto option = std::make_unique<TOptionWsKelvoCloud>();
    option->FValCarac = QStringLiteral("INOX");
    option->FPrix = 7;
    devis.ListeArticlesWsKelvoCloud[0]->ajouterOption(std::move(option));
    devis.ListeGroupesWsKelvoCloud.push_back(std::make_unique<TGroupeWsKelvoCloud>());
    devis.ListeGroupesWsKelvoCloud[0]->FIndexGroupe = QStringLiteral("G1");
    devis.ListeGroupesWsKelvoCloud[0]->FTotalGroupe = 290.5;
    devis.ListeFamillesRemiseWsKelvoCloud.push_back(std::make_unique<TFamilleRemiseWsKelvoCloud>());
    devis.ListeFamillesRemiseWsKelvoCloud[0]->FRemiseFamille = 35;

    // Starting at 1, the six written objects take ids 1 to 6 and leave the counter at 7.
    int id = 1;
    const QJsonObject json = VersJsonWs(devis, id);
    EXPECT_EQ(json.value("type").toString(), "u_globalZelborEs.TDevisZelborEs");
    EXPECT_EQ(id, 1 + 6); // the quote, two articles, an option, a group, a family
    const QJsonObject premier = champs(json).value("ListeArticlesWsKelvoCloud").toArray().at(0).toObject();
    EXPECT_EQ(premier.value("type").toString(), "u_globalZelborEs.TArticleWsKelvoCloudFendrakolEs");
    EXPECT_EQ(champs(premier).value("FFamille"), QJsonValue(int(TFamilles::familleVentilateur)));
    // The group keeps the u_globalWs prefix, while the quote and its articles use
    // u_globalZelborEs; each class writes its own unit.
    EXPECT_EQ(champs(json).value("ListeGroupesWsKelvoCloud").toArray().at(0).toObject().value("type").toString(),
              "u_globalWs.TGroupeWsKelvoCloud");

    // The derived article carries every member of the base article as the
    // quote project writes it, plus its own three.
    TProjetWsKelvoCloud projet;
    // The base article is taken from the project's message form, under fields,
    // ListeArticlesWsKelvoCloud, element 0, so both articles are compared as they are really sent.
    projet.ajouterArticle(std::make_unique<TArticleWsKelvoCloud>());
    const QJsonObject base = QJsonValue(MessageJsonWs(projet).VersJson())
                                 .toObject()
                                 .value("fields")
                                 .toObject()
                                 .value("ListeArticlesWsKelvoCloud")
                                 .toArray()
                                 .at(0)
                                 .toObject();
    // QJsonObject returns its keys sorted, so the expected list has to be sorted too before the
    // comparison; a member added to the base article but not to the derived one fails here.
    QStringList attendus = champs(base).keys();
    attendus << "FFamille" << "FIndexLogement" << "FPortal";
    attendus.sort();
    EXPECT_EQ(champs(premier).keys(), attendus);

    // Through the text of a message, with a base article among the derived ones.
    QJsonObject relu = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    QJsonObject champsRelus = champs(relu);
    QJsonArray articles = champsRelus.value("ListeArticlesWsKelvoCloud").toArray();
    // QJsonObject and QJsonArray are values, so each edited level has to be put back into its
    // parent, from the article up to the quote.
    QJsonObject articleBase = base;
    QJsonObject champsBase = champs(base);
    champsBase.insert("FCode", "BASE");
    articleBase.insert("fields", champsBase);
    // The base article goes in at position 1, which pushes the second derived article to position
    // 2.
    articles.insert(1, articleBase);
    champsRelus.insert("ListeArticlesWsKelvoCloud", articles);
    relu.insert("fields", champsRelus);

    const auto copie = DepuisJsonWs<TDevisZelborEs>(relu);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->fDateTarif, "01/03/2026");
    EXPECT_EQ(copie->MessageErreur, "Tarif provisoire");
    ASSERT_EQ(copie->ListeArticlesWsKelvoCloud.size(), 3u);
    const auto &a0 = *copie->ListeArticlesWsKelvoCloud[0];
    EXPECT_EQ(a0.FCode, "ES-0");
    EXPECT_EQ(a0.FQuantite, 3);
    EXPECT_EQ(a0.FPrixUnitaire, 41.5);
    // Never set, so the base article's -1 default came back after the round trip.
    EXPECT_EQ(a0.FRemiseArticle, -1);
    EXPECT_EQ(a0.FIndexLogement, "B0");
    EXPECT_EQ(a0.FPortal, "P-0");
    EXPECT_EQ(a0.FFamille, TFamilles::familleVentilateur);
    ASSERT_EQ(a0.ListeOptionsWsKelvoCloud.size(), 1u);
    EXPECT_EQ(a0.ListeOptionsWsKelvoCloud[0]->FValCarac, "INOX");
    EXPECT_EQ(a0.ListeOptionsWsKelvoCloud[0]->FPrix, 7);
    const auto &aBase = *copie->ListeArticlesWsKelvoCloud[1];
    EXPECT_EQ(aBase.FCode, "BASE");
    EXPECT_EQ(aBase.FRemiseArticle, -1);
    // The base article lacks the three derived members, so they keep their defaults: an empty text
    // and familleAucune.
    EXPECT_EQ(aBase.FIndexLogement, "");
    EXPECT_EQ(aBase.FFamille, TFamilles::familleAucune);
    EXPECT_EQ(copie->ListeArticlesWsKelvoCloud[2]->FFamille, TFamilles::familleIngredients);
    ASSERT_EQ(copie->ListeGroupesWsKelvoCloud.size(), 1u);
    EXPECT_EQ(copie->ListeGroupesWsKelvoCloud[0]->FIndexGroupe, "G1");
    EXPECT_EQ(copie->ListeGroupesWsKelvoCloud[0]->FTotalGroupe, 290.5);
    ASSERT_EQ(copie->ListeFamillesRemiseWsKelvoCloud.size(), 1u);
    EXPECT_EQ(copie->ListeFamillesRemiseWsKelvoCloud[0]->FRemiseFamille, 35);
}

// Malformed input for the Spanish quote.
TEST(WsJson, DevisEspagneLectureTolerante)
{
    EXPECT_EQ(DepuisJsonWs<TDevisZelborEs>(QJsonValue()), nullptr);
    // An array where an object is expected gives nullptr, just as a null value does.
    EXPECT_EQ(DepuisJsonWs<TDevisZelborEs>(QJsonArray()), nullptr);

    // Wrong types and unknown families leave the defaults; anything but an
    // instance in a list is skipped; unknown members are ignored.
    const QJsonObject json = QJsonDocument::fromJson(R"({"type":"u_globalZelborEs.TDevisZelborEs","id":1,"fields":{
        "fDateTarif":20260301, "MessageErreur":"Client inconnu", "inconnu":true,
        "ListeArticlesWsKelvoCloud":[
          {"type":"u_globalZelborEs.TArticleWsKelvoCloudFendrakolEs","id":2,"fields":{
             "FCode":"A","FFamille":9,"FRemiseArticle":"10","FPortal":null,"ListeOptionsWsKelvoCloud":{}}},
          {"type":"u_globalZelborEs.TArticleWsKelvoCloudFendrakolEs","id":3,"fields":{"FFamille":2.5}},
          {"type":"u_globalZelborEs.TArticleWsKelvoCloudFendrakolEs","id":4,"fields":{"FFamille":6}},
          "B", 7, null],
        "ListeGroupesWsKelvoCloud":{"type":"u_globalWs.TGroupeWsKelvoCloud","id":5,"fields":{}},
        "ListeFamillesRemiseWsKelvoCloud":[{"fields":{"FIdFamille":"F2"}}, []]}})").object();
    const auto devis = DepuisJsonWs<TDevisZelborEs>(json);
    ASSERT_NE(devis, nullptr);
    // The date is given as a number, so it keeps its default empty text.
    EXPECT_EQ(devis->fDateTarif, "");
    EXPECT_EQ(devis->MessageErreur, "Client inconnu");
    ASSERT_EQ(devis->ListeArticlesWsKelvoCloud.size(), 3u);
    const auto &a = *devis->ListeArticlesWsKelvoCloud[0];
    EXPECT_EQ(a.FCode, "A");
    // Family 9 is outside the enumeration, the discount "10" is a string, the portal is null and
    // the options are an object instead of an array: each keeps its default.
    EXPECT_EQ(a.FFamille, TFamilles::familleAucune);
    EXPECT_EQ(a.FRemiseArticle, -1);
    EXPECT_EQ(a.FPortal, "");
    EXPECT_TRUE(a.ListeOptionsWsKelvoCloud.empty());
    // 2.5 is not a whole ordinal, so the family stays familleAucune.
    EXPECT_EQ(devis->ListeArticlesWsKelvoCloud[1]->FFamille, TFamilles::familleAucune);
    EXPECT_EQ(devis->ListeArticlesWsKelvoCloud[2]->FFamille, TFamilles::familleReseauxVertical);
    // A single object given where a list is expected leaves the groups empty.
    EXPECT_TRUE(devis->ListeGroupesWsKelvoCloud.empty());
    // The element with fields but no type or id is still read; the nested empty array is skipped.
    ASSERT_EQ(devis->ListeFamillesRemiseWsKelvoCloud.size(), 1u);
    EXPECT_EQ(devis->ListeFamillesRemiseWsKelvoCloud[0]->FIdFamille, "F2");
}
