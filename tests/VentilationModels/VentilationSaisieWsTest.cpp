// Web-service forms of the ventilation study: defaults, their own rules,
// the collective flows they carry, the objects of the run they need, and
// their JSON form.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "VentilationModels/Engine/DebitsCollectif.h"
#include "VentilationModels/Engine/MarshallingWs.h"
#include "VentilationModels/Engine/RT2005.h"
#include "VentilationModels/VentilationFixtures.h"
#include "common/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace VentilationFixtures;

// Works for both the form dwelling and the selection dwelling types, which share these fields.
template <class Saisie, class Logement>
void ajouteLogement(Saisie &s, const char *type, int nombre, int bain, int wc)
{
    auto l = std::make_unique<Logement>();
    l->TypeLogement = type;
    l->Nombre = nombre;
    l->NbBain = bain;
    l->NbWC = wc;
    s.AssistantCol.Logements.push_back(std::move(l));
}

TEST(VentilationSaisieWs, DefautsEtReglesPropres)
{
    TSaisieWsKelvoCloud s;
    EXPECT_EQ(s.Ecran, 2);
    EXPECT_EQ(s.Metier, -1);
    EXPECT_EQ(s.TypeLocalSouf, 5);
    EXPECT_EQ(s.CurrentTypeVentilation, 2);
    EXPECT_TRUE(s.TestDebitMax);
    EXPECT_TRUE(s.AssistantCol.noPresence);
    EXPECT_EQ(s.AssistantCol.systeme, -1);
    EXPECT_EQ(s.TypeDeMiseEnOeuvre, -1);
    EXPECT_TRUE(s.isOptionPiedsIsolants);
    EXPECT_EQ(s.Systeme_From_Interface, -1);

    struct Taux { int metier, attendu; };
    // Metier 1 and 3 give 10, 2 gives 12, and any other value leaves -1.
    for (const Taux &t : {Taux{1, 10}, Taux{2, 12}, Taux{3, 10}, Taux{5, -1}, Taux{4, -1}}) {
        s.Metier = t.metier;
        s.InitTauxFuite(1);
        EXPECT_EQ(s.TauxFuite, t.attendu) << t.metier;
    }

    TLogementWsKelvoCloud l;
    l.QvRepStd = 10;
    l.QvRepZv = 20;
    l.QvRepZvPlus = 30;
    // System 3 picks the Zv flow (20) for the second argument 0, the standard flow (10) for 1, and
    // system 7 gives 0.
    EXPECT_DOUBLE_EQ(l.GetQvRepSpecifiqueVentilateur(3, 0, true), 20);
    EXPECT_DOUBLE_EQ(l.GetQvRepSpecifiqueVentilateur(3, 1, true), 10);
    EXPECT_DOUBLE_EQ(l.GetQvRepSpecifiqueVentilateur(7, 0, false), 0);
    EXPECT_DOUBLE_EQ(l.GetQminRT(1, 4, 0, 3, false, true, false), 10 * 1.06);

    TLogementZelbor t2, t3;
    t2.TypeLogement = "T2";
    t3.TypeLogement = "T3";
    // A T2 always takes zifa; a T3 only when UseWuxenZifaForT3 is set.
    EXPECT_TRUE(s.MustPutZifa(t2));
    EXPECT_FALSE(s.MustPutZifa(t3));
    s.UseWuxenZifaForT3 = true;
    EXPECT_TRUE(s.MustPutZifa(t2));
    EXPECT_TRUE(s.MustPutZifa(t3));

    ajouteLogement<TSaisieWsKelvoCloud, TLogementWsKelvoCloud>(s, "T3opt", 10, 1, 1);
    // Ten dwellings with a kitchen, a bathroom and a WC each make 30 terminals.
    EXPECT_EQ(s.AssistantCol.GetNbBouches(), 30);
    EXPECT_EQ(s.AssistantCol.GetNbLogements(), 10);
    EXPECT_TRUE(s.AssistantCol.IsLogementsOptimises());

    s.TauxFuite = 10;
    s.QmaxExt = 200;
    s.QminSouf = 100;
    s.MemoriseDebitsAssistant();
    EXPECT_DOUBLE_EQ(s.QmaxExt_From_Assistant, 200);
    // The leakage rate raises the flows by 10 %: 200 × 1.1 = 220 and 100 × 1.1 = 110.
    EXPECT_DOUBLE_EQ(s.QmaxExtFuite(), 220);
    EXPECT_DOUBLE_EQ(s.QminSoufFuite(), 110);
}

class VentilationSaisieWsDebits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rt.HygroBCol.push_back(configHygro("T3", 1, 1, 0, 0, 55, 50, 50, 47, 45, {"C1", "B1", "W1"}));
        rt.AutoCol.push_back(configAutoT3());
    }
    template <class Saisie, class Logement>
    void prepare(Saisie &s, int systeme)
    {
        s.Marche = 3;
        s.Typologie = 1;
        s.ECS = 2;
        s.Systeme = systeme;
        s.TypeHulvo = 2;
        // Presence detection is on, so lookups may use the presence rows.
        s.AssistantCol.noPresence = false;
        ajouteLogement<Saisie, Logement>(s, "T3", 4, 1, 1);
    }
    TRT2005 rt;
    TBaseBouche base = baseDeTest();
};

TEST_F(VentilationSaisieWsDebits, AutoregleEtSansLogement)
{
    TSaisieWsKelvoCloud s;
    prepare<TSaisieWsKelvoCloud, TLogementWsKelvoCloud>(s, 1);
    s.QvRep = 33;
    // Every call in these tests returns false, so results are checked on the fields, not on the
    // return value.
    EXPECT_FALSE(s.UpdateDebitsCollectif(rt, base, 1));
    const TLogementWsKelvoCloud &l = *s.AssistantCol.Logements[0];
    EXPECT_TRUE(l.IsValide);
    EXPECT_DOUBLE_EQ(l.Qmin, 180);
    // There is only one entry, so its values equal the study totals set just after.
    EXPECT_DOUBLE_EQ(l.Qmax, 540);
    EXPECT_DOUBLE_EQ(l.QExtConsoMin, 180);
    EXPECT_DOUBLE_EQ(l.QConsoMax, 540);
    EXPECT_DOUBLE_EQ(s.QmaxExt, 540);
    EXPECT_DOUBLE_EQ(s.SmeaExt, 360);
    // A self-regulating system resets QvRep.
    EXPECT_DOUBLE_EQ(s.QvRep, 0);

    TSaisieWsKelvoCloud vide;
    vide.QmaxExt = vide.QvRepStd = 9;
    vide.QvRep = 12;
    vide.PMinExt = 54;
    EXPECT_FALSE(vide.UpdateDebitsCollectif(rt, base, 1));
    // With no dwellings the collective flows are zeroed, while QvRep and PMinExt keep their
    // values.
    EXPECT_EQ(vide.QmaxExt, 0);
    EXPECT_EQ(vide.QvRepStd, 0);
    EXPECT_EQ(vide.QvRep, 12);
    EXPECT_EQ(vide.PMinExt, 54);
}

TEST_F(VentilationSaisieWsDebits, IndicateursSansCorrectionDuVentilateur)
{
    // The same dwellings: the form leaves the fan flows as they are, the
    // selection entry corrects them for the heat pump (Zv 47 x 1.05 = 49.35).
    TSaisieWsKelvoCloud ws;
    prepare<TSaisieWsKelvoCloud, TLogementWsKelvoCloud>(ws, 3);
    TSaisie saisie;
    prepare<TSaisie, TLogementZelbor>(saisie, 3);
    EXPECT_FALSE(ws.UpdateDebitsCollectif(rt, base, 1));
    EXPECT_FALSE(UpdateDebitsCollectif(saisie, rt, base, 1));
    const auto &iw = ws.AssistantCol.Logements[0]->IndicateursECS;
    const auto &is = saisie.AssistantCol.Logements[0]->IndicateursECS;
    EXPECT_DOUBLE_EQ(iw.COP, is.COP);
    // 47 lies outside the 49.1 to 100 band of the non-zifa heat pump, so the 0.0042 set applies.
    // The corrected 49.35 lies inside it and takes the 0.0081 set.
    EXPECT_DOUBLE_EQ(iw.COPZV, 0.0042 * 47 + 4.4247);
    EXPECT_NEAR(is.COPZV, 0.0081 * 49.35 + 4.0345, 1e-12);
    // The correction changes only the indicators, not the collective flows.
    EXPECT_DOUBLE_EQ(ws.QmaxExt, saisie.QmaxExt);
    EXPECT_DOUBLE_EQ(ws.QvRepZv, saisie.QvRepZv);
}

TEST_F(VentilationSaisieWsDebits, ObjetsDuProgrammeCreesAuBesoin)
{
    TSaisieWsKelvoCloud s;
    prepare<TSaisieWsKelvoCloud, TLogementWsKelvoCloud>(s, 3);
    s.AssistantCol.Logements[0]->TypeLogement = "T3";
    // Without configurations: a clean failure, every dwelling unmatched.
    ASSERT_EQ(RT2005(), nullptr);
    // The no-argument overload relies on the global objects. None exist yet, so it fails without
    // crashing.
    EXPECT_FALSE(s.UpdateDebitsCollectif());
    EXPECT_FALSE(s.AssistantCol.Logements[0]->IsValide);

    // With them, the terminal flow table nobody built is built on first use.
    const QString ressource = TestSupport::sourcePath("Ressource/");
    CreeSys().PathRessource = ressource;
    Sys()->CurrentCountry = 1;
    // The rule set number comes from the system object, so it must be created first.
    CreeRT2005(ressource, Sys()->noAT);
    ASSERT_EQ(BaseBouche(), nullptr);
    EXPECT_FALSE(s.UpdateDebitsCollectif());
    ASSERT_NE(BaseBouche(), nullptr);
    EXPECT_FALSE(BaseBouche()->bouches.empty());
    EXPECT_TRUE(s.AssistantCol.Logements[0]->IsValide);
    EXPECT_GT(s.QmaxExt, s.QminExt);

    TSaisie saisie;
    prepare<TSaisie, TLogementZelbor>(saisie, 3);
    // The free function for the selection form uses the same globals, including the base built
    // above, and gives the same maximum.
    EXPECT_FALSE(UpdateDebitsCollectif(saisie));
    EXPECT_DOUBLE_EQ(saisie.QmaxExt, s.QmaxExt);
    // Releasing every global leaves later tests starting with none.
    LibereBaseBouche();
    LibereRT2005();
    LibereSys();
}

TEST(VentilationSaisieWsJson, FormeDesObjets)
{
    TSaisieWsKelvoCloud s;
    s.Metier = 2;
    s.Filtre = "F7";
    s.QmaxExt = 1234.5;
    ajouteLogement<TSaisieWsKelvoCloud, TLogementWsKelvoCloud>(s, "T3", 10, 1, 1);
    s.AssistantCol.Logements[0]->IndicateursECSZifa.COPZV = 3.75;
    const QJsonObject json = VersJsonWs(s);
    // Ids are given depth-first from 1: form 1, assistant 2, dwelling 3, then its two indicator
    // objects 4 and 5.
    EXPECT_EQ(json["type"].toString(), "u_globalWs.TSaisieWsKelvoCloud");
    EXPECT_EQ(json["id"].toInt(), 1);
    const QJsonObject champs = json["fields"].toObject();
    EXPECT_EQ(champs.size(), 79);   // 78 fields and the assistant
    EXPECT_EQ(champs["Metier"].toInt(), 2);
    EXPECT_TRUE(champs["TestDebitMax"].isBool());
    EXPECT_EQ(champs["Filtre"].toString(), "F7");
    EXPECT_EQ(champs["QmaxExt"].toDouble(), 1234.5);
    EXPECT_EQ(champs["TypeDeMiseEnOeuvre"].toInt(), -1);
    const QJsonObject assistant = champs["AssistantCol"].toObject();
    EXPECT_EQ(assistant["type"].toString(), "u_globalWs.TAssistantCollectifWsKelvoCloud");
    EXPECT_EQ(assistant["id"].toInt(), 2);
    EXPECT_TRUE(assistant["fields"]["noPresence"].toBool());
    const QJsonArray logements = assistant["fields"]["Logements"].toArray();
    ASSERT_EQ(logements.size(), 1);
    const QJsonObject logement = logements[0].toObject();
    EXPECT_EQ(logement["id"].toInt(), 3);
    EXPECT_EQ(logement["fields"]["IndicateursECS"]["id"].toInt(), 4);
    EXPECT_EQ(logement["fields"]["IndicateursECSZifa"]["id"].toInt(), 5);
    EXPECT_EQ(logement["fields"]["IndicateursECSZifa"]["fields"]["COPZV"].toDouble(), 3.75);

    // Back from JSON: the same values.
    const auto relu = SaisieWsDepuisJson(QJsonDocument(json).object());
    ASSERT_NE(relu, nullptr);
    // Reading back and writing again yields byte-identical JSON.
    EXPECT_EQ(QJsonDocument(VersJsonWs(*relu)).toJson(), QJsonDocument(json).toJson());

    TProjetCompletWs projet;
    projet.FNom = "Résidence";
    projet.FEstimatif = 12500.5;
    const QJsonObject pj = VersJsonWs(projet);
    EXPECT_EQ(pj["type"].toString(), "u_globalWs.TProjetCompletWs");
    // The project takes id 1, so the form nested in it takes 2.
    EXPECT_EQ(pj["fields"]["FSaisie"]["id"].toInt(), 2);
    const auto projetRelu = ProjetCompletWsDepuisJson(pj);
    ASSERT_NE(projetRelu, nullptr);
    EXPECT_EQ(projetRelu->FNom, "Résidence");
    EXPECT_DOUBLE_EQ(projetRelu->FEstimatif, 12500.5);
    ASSERT_NE(projetRelu->FSaisie, nullptr);
}

TEST(VentilationSaisieWsJson, ReponsesInattendues)
{
    EXPECT_EQ(SaisieWsDepuisJson(QJsonValue()), nullptr);
    EXPECT_EQ(SaisieWsDepuisJson(QJsonValue(42)), nullptr);
    // An object whose type is not the form's is refused.
    EXPECT_EQ(SaisieWsDepuisJson(QJsonObject{{"type", "x"}}), nullptr);
    EXPECT_EQ(ProjetCompletWsDepuisJson(QJsonArray{}), nullptr);

    // Wrong types and out-of-range numbers keep the defaults; broken
    // dwellings are left out; a missing entry leaves an empty one.
    const QByteArray texte = R"({"type":"u_globalWs.TSaisieWsKelvoCloud","id":1,"fields":{
        "Metier":"2","Systeme":3.5,"Marche":1e12,"Typologie":2,"TestDebitMax":1,"QmaxExt":"beaucoup",
        "Inconnu":7,"AssistantCol":{"fields":{"noPresence":false,"Logements":[
            {"fields":{"TypeLogement":"T4","Nombre":3,"IndicateursECS":null}}, 17, {"type":"sans champs"}]}}}})";
    const auto s = SaisieWsDepuisJson(QJsonDocument::fromJson(texte).object());
    ASSERT_NE(s, nullptr);
    // Metier "2" is a string, so it keeps -1; Systeme 3.5 is not an integer; Marche 1e12 does not
    // fit an int and keeps 0.
    EXPECT_EQ(s->Metier, -1);
    EXPECT_EQ(s->Systeme, -1);
    EXPECT_EQ(s->Marche, 0);
    EXPECT_EQ(s->Typologie, 2);
    // The number 1 is not a JSON bool, so TestDebitMax keeps its default true.
    EXPECT_TRUE(s->TestDebitMax);
    EXPECT_EQ(s->QmaxExt, 0);
    EXPECT_FALSE(s->AssistantCol.noPresence);
    // Of the three dwellings only the first survives; its null IndicateursECS does not reject it.
    ASSERT_EQ(s->AssistantCol.Logements.size(), 1u);
    EXPECT_EQ(s->AssistantCol.Logements[0]->TypeLogement, "T4");
    EXPECT_EQ(s->AssistantCol.Logements[0]->Nombre, 3);

    // A project with no "type" key is accepted, and a null FSaisie is replaced by a default form.
    const auto p = ProjetCompletWsDepuisJson(QJsonObject{{"fields", QJsonObject{{"FIndexProjet", 12}, {"FSaisie", QJsonValue()}}}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->FIndexProjet, 12);
    ASSERT_NE(p->FSaisie, nullptr);
    EXPECT_EQ(p->FSaisie->Ecran, 2);
}

} // namespace
