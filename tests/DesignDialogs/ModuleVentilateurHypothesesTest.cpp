// The fan module's first page without its widgets: the duty it hands to the
// fan search, the interlocks of its choices and why "next" refuses to go on.
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets only the maximum flow and the network's pressure drop; every other input keeps the struct's
// defaults, and the cases below read those defaults as a 20 % leak and an 80 Pa extra drop.
TEntreeModuleVentilateur entree(const QString &debit, const QString &reseau)
{
    TEntreeModuleVentilateur e;
    e.debitMax = debit;
    e.pdcReseau = reseau;
    return e;
}

TEST(ModuleVentilateurHypotheses, DutyFromThePage)
{
    // Each row is one change made to the base page, with the duty that change must produce.
    struct Cas {
        const char *nom;
        std::function<void(TEntreeModuleVentilateur &)> saisie;
        double qExtMax, pExtMax, qSoufMax, pSoufMax;
        int technique, c4;
        bool refoulement;
    } const cas[] = {
        {"extraction, discharge not connected", [](TEntreeModuleVentilateur &) {}, 12000, 230, 0, 0, 5, 1, false},
        {"connected discharge adds its pressure drop",
         [](TEntreeModuleVentilateur &e) {
             // A discharge value of 1 is "Oui", so the 40 Pa discharge drop is added: 150 + 80 +
             // 40 = 270.
             e.refoulement = 1;
             e.pdcRefoulement = QStringLiteral("40");
         },
         12000, 270, 0, 0, 5, 1, true},
        {"a discharge drop typed under \"Non\" does not weigh",
         [](TEntreeModuleVentilateur &e) { e.pdcRefoulement = QStringLiteral("40"); }, 12000, 230, 0, 0, 5, 1, false},
        {"supply air", [](TEntreeModuleVentilateur &e) { e.typeVentilation = 1; }, 0, 0, 12000, 230, 6, 0, false},
        {"no leak", [](TEntreeModuleVentilateur &e) { e.tauxDeFuite = QStringLiteral("0"); }, 10000, 230, 0, 0, 5, 1,
         false},
        {"letters read as 0", [](TEntreeModuleVentilateur &e) { e.pdcSupp = QStringLiteral("8a"); }, 12000, 150, 0, 0,
         5, 1, false},
    };
    // Each case starts from a fresh base page, so one case's change never reaches the next.
    for (const Cas &c : cas) {
        TEntreeModuleVentilateur e = entree(QStringLiteral("10000"), QStringLiteral("150"));
        c.saisie(e);
        THypotheses h;
        // Put there to check that filling the duty zeroes a field the page does not set.
        h.QSoufMin = 99; // a previous duty is reset
        RemplirHypotheses(e, h);
        // 10000 m³/h typed plus the default leak gives 12000; the "no leak" row keeps 10000.
        EXPECT_DOUBLE_EQ(h.QExtMax, c.qExtMax) << c.nom;
        EXPECT_DOUBLE_EQ(h.QExtConsoMax, c.qExtMax) << c.nom;
        // The network's 150 Pa plus the default 80 Pa extra gives 230, or 270 with the discharge
        // drop; an extra drop of "8a" counts as 0, leaving 150.
        EXPECT_DOUBLE_EQ(h.PressionExtMax, c.pExtMax) << c.nom;
        EXPECT_DOUBLE_EQ(h.QsoufMax, c.qSoufMax) << c.nom;
        EXPECT_DOUBLE_EQ(h.QSoufConsoMax, c.qSoufMax) << c.nom;
        EXPECT_DOUBLE_EQ(h.PressionSoufMax, c.pSoufMax) << c.nom;
        EXPECT_DOUBLE_EQ(h.QSoufMin, 0) << c.nom;
        EXPECT_EQ(h.Technique, c.technique) << c.nom;
        EXPECT_EQ(h.C4, c.c4) << c.nom;
        EXPECT_EQ(h.isRefoulementRaccorde, c.refoulement) << c.nom;
        // Technique 5 (extraction) gives type 1 and technique 6 (supply) gives type 2.
        EXPECT_EQ(h.TypeVentilation, c.technique - 4) << c.nom;
        EXPECT_EQ(h.IsDesenfumageExtraction, c.technique == 5) << c.nom;
        EXPECT_EQ(h.IsDesenfumageSoufflage, c.technique == 6) << c.nom;
        // These two are the same for every row, whatever the page holds.
        EXPECT_EQ(h.Marche, 0) << c.nom;
        EXPECT_EQ(h.TypeLocalExt, 5) << c.nom;
    }
}

TEST(ModuleVentilateurHypotheses, ChoicesGoToTheDuty)
{
    TEntreeModuleVentilateur e = entree(QStringLiteral("10000"), QStringLiteral("150"));
    // Each choice code of the page maps to a code of the duty: this fan type to model 7 on both
    // sides, this drive to 2, this speed to motor 4.
    e.typeVentilo = kTypeTourelleHorizontale;
    e.entrainement = kDirectReaction;
    e.vitesse = kVitesse2VDAH;
    e.testDebitMax = true;
    THypotheses h;
    RemplirHypotheses(e, h);
    EXPECT_EQ(h.ModeleExt, 7);
    EXPECT_EQ(h.ModeleSouf, 7);
    EXPECT_EQ(h.TypeEntrainement, 2);
    EXPECT_EQ(h.TypeMoteurDesenfumage, 4);
    EXPECT_TRUE(h.TestDebitMax);
}

// The minimum flow and pressure are greyed for one speed: whatever they hold
// then, the duty has none.
TEST(ModuleVentilateurHypotheses, MinimumsWeighOnlyForTwoSpeeds)
{
    // Crosses every speed with both air directions, because the minimums go to the extraction side
    // for type 0 and to the supply side for type 1.
    for (int vitesse : {kVitesse1V, kVitesse2V, kVitesse2VBI, kVitesse2VDAH}) {
        for (int type : {0, 1}) {
            TEntreeModuleVentilateur e = entree(QStringLiteral("10000"), QStringLiteral("150"));
            e.vitesse = vitesse;
            e.typeVentilation = type;
            e.debitMin = QStringLiteral("4000");
            e.pressionMin = QStringLiteral("60");
            THypotheses h;
            RemplirHypotheses(e, h);
            const bool actifs = vitesse != kVitesse1V;
            EXPECT_EQ(MinimumsActifs(vitesse), actifs);
            const double qMin = type == 0 ? h.QExtMin : h.QSoufMin;
            const double qConso = type == 0 ? h.QExtConsoMin : h.QSoufConsoMin;
            const double pMin = type == 0 ? h.PressionExtMin : h.PressionSoufMin;
            // The 4000 m³/h minimum takes the same 20 % leak as the maximum, giving 4800, while
            // the 60 Pa minimum pressure is passed as typed.
            EXPECT_DOUBLE_EQ(qMin, actifs ? 4800 : 0) << vitesse;
            EXPECT_DOUBLE_EQ(qConso, qMin) << vitesse;
            EXPECT_DOUBLE_EQ(pMin, actifs ? 60 : 0) << vitesse;
        }
    }
}

TEST(ModuleVentilateurHypotheses, TotalPressureSideAndTechnique)
{
    TEntreeModuleVentilateur e = entree(QStringLiteral("1"), QStringLiteral("150"));
    e.pdcRefoulement = QStringLiteral("40");
    // The discharge is not connected, so its 40 Pa is ignored: 150 + 80 = 230.
    EXPECT_EQ(GetPdcTotale(e), 230);
    e.refoulement = 1;
    // Connected, the discharge counts: 150 + 80 + 40 = 270.
    EXPECT_EQ(GetPdcTotale(e), 270);
    e.pdcSupp = QStringLiteral("12.5");
    // "12.5" counts as 0 as an extra drop, so the total is 150 + 0 + 40 = 190.
    EXPECT_EQ(GetPdcTotale(e), 190);
    // Combo index 0 is extraction and 1 is supply; -1, with nothing chosen, gives type 0 and
    // technique 0.
    for (const auto &[index, type, technique] : {std::tuple{0, 1, 5}, {1, 2, 6}, {-1, 0, 0}}) {
        e.typeVentilation = index;
        EXPECT_EQ(GetTypeVentilation(e), type);
        EXPECT_EQ(GetTechnique(e), technique);
    }
}

// A roof fan is direct-driven: choosing one forces drive 2 and greys the
// others; going back to the box fan frees them and keeps drive 2.
TEST(ModuleVentilateurHypotheses, RoofFansForceTheDirectDrive)
{
    // Starts from another drive so the test can show that a roof fan overrides it.
    int entrainement = kTransmissionAction;
    for (int type : {kTypeTourelleVerticale, kTypeTourelleHorizontale}) {
        // The drive is carried from one fan type to the next, as on the page.
        entrainement = EntrainementApresType(type, entrainement);
        EXPECT_EQ(entrainement, kDirectReaction);
        for (int code : {kEntrainementTous, kTransmissionReaction, kTransmissionAction})
            EXPECT_FALSE(EntrainementDisponible(type, code)) << type << " " << code;
        EXPECT_TRUE(EntrainementDisponible(type, kDirectReaction));
    }
    // Going back to the box fan keeps the drive forced by the roof fan.
    EXPECT_EQ(EntrainementApresType(kTypeCaisson, entrainement), kDirectReaction);
    for (int code : {0, 1, 2, 3})
        EXPECT_TRUE(EntrainementDisponible(kTypeCaisson, code));
    EXPECT_TRUE(RefoulementActif(1));
    EXPECT_FALSE(RefoulementActif(0));
}

TEST(ModuleVentilateurHypotheses, NextSaysWhichValueIsMissing)
{
    // The base page is complete, so no field is refused.
    EXPECT_TRUE(ValeurManquante(entree(QStringLiteral("10000"), QStringLiteral("150"))).Aucun());
    // A zero flow, an empty field, letters and 70001 m³/h are all refused, each time on the
    // max-flow field.
    for (const QString &debit : {QStringLiteral("0"), QString(), QStringLiteral("abc"), QStringLiteral("70001")}) {
        const TChampRefuse r = ValeurManquante(entree(debit, QStringLiteral("150")));
        EXPECT_EQ(r.Nom, QStringLiteral("edDebitMax")) << debit.toStdString();
        EXPECT_TRUE(r.Message.contains(QStringLiteral("« Débit MAX au ventilateur »"))) << r.Message.toStdString();
    }
    // A network drop of 0 and an extra drop of 0 give a total of 0, which is refused on the
    // network field.
    TEntreeModuleVentilateur e = entree(QStringLiteral("10000"), QStringLiteral("0"));
    e.pdcSupp = QStringLiteral("0");
    EXPECT_EQ(ValeurManquante(e).Nom, QStringLiteral("edPdcReseau"));
    EXPECT_TRUE(ValeurManquante(e).Message.contains(QStringLiteral("perte de charge totale")));

    // The minimum flow is asked for the two-speed choices only, and below
    // the maximum one.
    for (int vitesse : {kVitesse1V, kVitesse2V, kVitesse2VBI, kVitesse2VDAH}) {
        TEntreeModuleVentilateur v = entree(QStringLiteral("10000"), QStringLiteral("150"));
        v.vitesse = vitesse;
        // Both 0 and 10001 are refused, the second because it is above the 10000 maximum.
        for (const char *debitMin : {"0", "10001"}) {
            v.debitMin = QLatin1String(debitMin);
            const TChampRefuse r = ValeurManquante(v);
            // At one speed the minimum is not used, so even these values pass.
            EXPECT_EQ(r.Nom, vitesse != kVitesse1V ? QStringLiteral("edDebitMin") : QString()) << vitesse;
            EXPECT_EQ(r.Message.contains(QStringLiteral("« Débit MIN au ventilateur »")), vitesse != kVitesse1V)
                << vitesse;
        }
        v.debitMin = QStringLiteral("4000");
        EXPECT_TRUE(ValeurManquante(v).Aucun()) << vitesse;
    }
    // The discharge's drop only when a box fan's discharge is connected.
    TEntreeModuleVentilateur r = entree(QStringLiteral("10000"), QStringLiteral("150"));
    // 1201 Pa is refused only when the discharge counts.
    r.pdcRefoulement = QStringLiteral("1201");
    EXPECT_TRUE(ValeurManquante(r).Aucun());
    r.refoulement = 1;
    EXPECT_EQ(ValeurManquante(r).Nom, QStringLiteral("edRefoulement"));
    r.typeVentilo = kTypeTourelleVerticale;
    // A roof fan has no discharge choice, so the same drop passes again.
    EXPECT_TRUE(ValeurManquante(r).Aucun());
}

TEST(ModuleVentilateurTextes, EveryTextOfTheTableAndNoOther)
{
    TTextesInterface t;
    InitTextesInterface(t);
    const std::pair<int, const char *> remplis[] = {
        {11, "Incorrect"},   {54, "Débit"},        {69, "Débit maximum"},       {75, "m³/h"},
        {106, "Oui"},        {107, "Non"},         {128, "Nom"},                {225, "Description"},
        {241, "ENCOMBREMENT"}, {243, "Données résultat de l'étude"}, {264, "Pression"}, {269, "Pa"},
        {386, "Résultats avec présence d'un Hulvo ou Hulvo Brenqul chauffage et raffraichissement"},
    };
    // Each listed index must hold exactly this text.
    for (const auto &[index, texte] : remplis)
        EXPECT_EQ(t[index], QString::fromUtf8(texte)) << index;
    // Read by the charts and prints, yet left empty.
    for (int index : {82, 129, 130, 131, 132, 134, 148, 268, 1, 400})
        EXPECT_TRUE(t[index].isEmpty()) << index;
    // Every title of the data sheet is there.
    for (int index = 225; index <= 241; ++index)
        EXPECT_FALSE(t[index].isEmpty()) << index;
    for (int index : {70, 71})
        EXPECT_FALSE(t[index].isEmpty()) << index;
    // The maker's address line is fictional.
    EXPECT_TRUE(t[223].contains(QStringLiteral(".example")));
    // Counts every non-empty text over the whole range, so a text filled anywhere else breaks the
    // count.
    int remplisTous = 0;
    for (int i = TTextesInterface::kPremier; i <= TTextesInterface::kDernier; ++i)
        remplisTous += t[i].isEmpty() ? 0 : 1;
    EXPECT_EQ(remplisTous, 264);
}

} // namespace
