// The results page's contents: the asked and the real duty tables by side,
// speed count and damper setting, and the fan's type lines.
#include "RapportFixtures.h"

#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"
#include "StudyPrinting/Engine/Rapport/PointsFonctionnement.h"

#include <gtest/gtest.h>

namespace {

// Header texts (first text line of each cell) and values of a duty table.
QStringList Entetes(const TTableau &t)
{
    // Row 0 is the header row. Each cell's text lines are joined with a space, so a header that
    // wraps onto two lines compares as one string. The table must have at least one row.
    QStringList e;
    for (const auto &c : t.lignes[0]->cases)
        e << c->texte.join(QLatin1Char(' '));
    return e;
}

// Only row 1 is read, so the table must have at least two rows. Any value row after it is ignored.
QStringList Valeurs(const TTableau &t)
{
    QStringList v;
    for (const auto &c : t.lignes[1]->cases)
        v << c->texte.join(QLatin1Char(' '));
    return v;
}

} // namespace

TEST(PointsFonctionnement, AskedAndRealDutyBySideAndSpeeds)
{
    // The table labels are looked up in the interface texts, so they are filled before any table
    // is built.
    RapportFixtures::RemplitTextesInterface();
    TSaisie s;
    s.Metier = 5;
    s.TauxFuite = 20;
    s.QmaxExt = 12000;
    s.PMaxExt = 250.4;
    s.QminExt = 6000;
    s.PMinExt = 62.6;
    // The expected strings show whole flows without decimals and 8000.26 as "8000,3". With 20 %
    // leakage the real supply flow is 8000.26 × 1.2 = 9600.312, shown as "9600,3".
    s.QmaxSouf = 8000.26;
    s.PMaxSouf = 180;
    s.QminSouf = 4000;
    s.PMinSouf = 45;
    TBaseVentilateur v;
    // Both tables read the real pressures from these two curve points, for either side: 301.6
    // shows as "302" and 80.2 as "80".
    v.PointPressionSurCourbeGv_AQmax = 301.6;
    v.PointPressionSurCourbePv_AQmin = 80.2;

    struct Cas {
        int passe, methode;
        QStringList demande, reel;
    };
    // A single-speed method shows "-" in both min columns, and two speeds fill them. Passe 1 reads
    // the extraction fields and 2 the supply fields. Real flows are the asked flows plus 20 %
    // (12000 → 14400, 6000 → 7200). Passe 0 prints zeros in the max columns.
    const Cas cas[] = {
        {1, kDesenfumage1V, {"-", "-", "12000", "250"}, {"-", "-", "14400", "302"}},
        {1, kDesenfumage2V, {"6000", "63", "12000", "250"}, {"7200", "80", "14400", "302"}},
        {2, kDesenfumage1V, {"-", "-", "8000,3", "180"}, {"-", "-", "9600,3", "302"}},
        {2, kDesenfumage2V, {"4000", "45", "8000,3", "180"}, {"4800", "80", "9600,3", "302"}},
        {0, kDesenfumage2V, {"-", "-", "0", "0"}, {"-", "-", "0", "0"}},
    };
    // One TSaisie and one fan serve every case. Only the side and the method change between cases.
    for (const Cas &c : cas) {
        v.CurrentTypeVentilateur = c.passe;
        v.SFMethodeDeCalcul = uint8_t(c.methode);
        const auto demande = TableauPointsDeFonctionnement(v, s);
        const auto reel = TableauPointsDeFonctionnementOuverture(v, s);
        EXPECT_EQ(Entetes(*demande), (QStringList{"Débit Min. (m³/h)", "Pression Min. (Pa)", "Débit Max. (m³/h)",
                                                  "Pression Max. (Pa)"}));
        EXPECT_EQ(Valeurs(*demande), c.demande) << c.passe << " " << c.methode;
        EXPECT_EQ(Valeurs(*reel), c.reel) << c.passe << " " << c.methode;
        // Only the asked table's style is checked: font size 10, with the header row bold and the
        // value row not.
        EXPECT_EQ(demande->fontSize, 10);
        EXPECT_TRUE(demande->lignes[0]->cases[0]->gras);
        EXPECT_FALSE(demande->lignes[1]->cases[0]->gras);
    }

    // A damper setting adds its opening: "Non" when not set, else the
    // setting and the pressure at the user's duty point.
    v.CurrentTypeVentilateur = 1;
    v.SFMethodeDeCalcul = kDesenfumage1V;
    // ReglageOuvertureVolet 0 adds a single "Ouverture (%)" column holding "Non", which is
    // interface text 107.
    v.isVoletReglageDesenfumage = true;
    v.ReglageOuvertureVolet = 0;
    v.PointPressionUser_AQmax = 287.5;
    auto reel = TableauPointsDeFonctionnementOuverture(v, s);
    EXPECT_EQ(Entetes(*reel).size(), 5);
    EXPECT_EQ(Entetes(*reel).last(), QStringLiteral("Ouverture (%)"));
    EXPECT_EQ(Valeurs(*reel).last(), QStringLiteral("Non"));
    // A non-zero setting adds a sixth column. It holds the pressure at the user's duty point, so
    // 287.5 shows as "288".
    v.ReglageOuvertureVolet = 40;
    reel = TableauPointsDeFonctionnementOuverture(v, s);
    EXPECT_EQ(Entetes(*reel).size(), 6);
    EXPECT_EQ(Entetes(*reel).last(), QStringLiteral("Pression à l'ouverture (Pa)"));
    EXPECT_EQ(Valeurs(*reel).mid(4), (QStringList{"40", "288"}));
}

TEST(PointsFonctionnement, TypeLinesAndDescription)
{
    TBaseVentilateur v;
    // ModeleBoitier 4 prints "Tourelle" and side 2 prints "Soufflage". A true second argument adds
    // the "Refoulement connecté" line before the speed line.
    v.ModeleBoitier = 4;
    v.CurrentTypeVentilateur = 2;
    v.SFMethodeDeCalcul = kDesenfumage2V;
    using Lignes = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(LignesTypeVentilateur(v, true),
              (Lignes{{"Type de ventilateur", "Tourelle"}, {"Type de ventilation", "Soufflage"},
                      {"", "Refoulement connecté"}, {"", "Ventilateur 2 vitesses"}}));
    v.ModeleBoitier = 2;
    v.CurrentTypeVentilateur = 1;
    v.SFMethodeDeCalcul = kDesenfumage1V;
    EXPECT_EQ(LignesTypeVentilateur(v, false), (Lignes{{"Type de ventilateur", "Caisson"},
                                                       {"Type de ventilation", "Extraction"},
                                                       {"", "Ventilateur 1 vitesse"}}));
    // With ModeleBoitier 8 and side -1, both labelled lines are dropped and only the speed line
    // remains.
    v.ModeleBoitier = 8;
    v.CurrentTypeVentilateur = -1;
    EXPECT_EQ(LignesTypeVentilateur(v, false), (Lignes{{"", "Ventilateur 1 vitesse"}}));
    // Accented capitals lose their accents, so "é" becomes "E", not "É".
    EXPECT_EQ(TitreMajusculeSansAccents(QStringLiteral("Données résultat de l'étude")),
              QStringLiteral("DONNEES RESULTAT DE L'ETUDE"));

    RapportFixtures::RemplitTextesInterface();
    TSaisie s;
    s.Metier = 5;
    // Metier 5 gives no description. Metier 2 states the dwelling count (0 here) and the rounded
    // flows (420.4 → 420, 1250.6 → 1251), separated by five spaces.
    EXPECT_EQ(TEditionRapport::GetDescription(s), QString());
    s.Metier = 2;
    s.QminExt = 420.4;
    s.QmaxExt = 1250.6;
    EXPECT_EQ(TEditionRapport::GetDescription(s),
              QStringLiteral("Nombre de logements : 0     Débit minimum (m³/h) : 420     Débit maximum (m³/h) : 1251"));
}
