// The calculation-details report: its scenarios, its document, its files.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ColonneFixtures;

namespace {

// Three shutter floors with real flows and leaks as the real-flow solver
// leaves them, under a roof fan of the fan table with a few options.
std::unique_ptr<TBanc> BancRapport()
{
    auto banc = std::make_unique<TBanc>(Colonne(3, 4000), true);
    TEtage &t = banc->tourelle();
    t.ComposantPose = true;
    t.FormatVentil = 0;
    t.SetLibelle(QStringLiteral("Gurbix 500 1V"));
    t.CodeArticle = QStringLiteral("11021103");
    t.CBInterrupteur = true;
    t.SInterrupteur = QStringLiteral("Interrupteur 1V");
    t.CBToutEnUn = true;
    t.SToutEnUn = QStringLiteral("Coffret <9 kW & relais");
    t.CBPressostat = true; // no text chosen: no line
    t.CBKitVertical = true;
    struct Etage {
        int numero;
        uint32_t debitOptimise;
        double fuite;
    };
    for (const Etage e : {Etage{1, 4000, 0.0}, Etage{2, 4000, 320.6}, Etage{3, 4320, 321.4}}) {
        TEtage &f = banc->etage(e.numero);
        f.DebitOptimise = e.debitOptimise;
        f.ErreurDebitOptimise = 0;
        f.DebitDeFuite = e.fuite;
        f.Pdc = 35;
    }
    banc->etage(1).RepereVolet = QStringLiteral("VH1 <haut>");
    TEtage &deux = banc->etage(2);
    deux.Devoiement = true;
    deux.FamilleVolet = 1;
    for (TComposant *bout : {&deux.ReseauDevoiement.Depart, &deux.ReseauDevoiement.Arrivee}) {
        bout->Famille = 0;
        bout->Largeur = 600;
        bout->Hauteur = 400;
    }
    deux.ReseauDevoiement.AjouteComposant(1, -1, QStringLiteral("00")); // a 90° elbow
    return banc;
}

TInfosRapport Infos()
{
    return {QStringLiteral("Résidence « Les Tilleuls » & Cie"), QStringLiteral("VH1"), QStringLiteral("01/02/2024"),
            QStringLiteral("1.2.3.4")};
}

QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ColonneRapport, LibelleDuNiveauDesEtages)
{
    auto colonne = Colonne(2, 1000); // four rows: fan, floors 1 and 2, defaults
    EXPECT_EQ(LibelleNiveauEtage(*colonne, *TrouveEtage(*colonne, 2)), QStringLiteral("VH1-RDC"));
    EXPECT_EQ(LibelleNiveauEtage(*colonne, *TrouveEtage(*colonne, 1)), QStringLiteral("VH1-R+1"));
    TrouveEtage(*colonne, 1)->RepereVolet = QStringLiteral("Palier");
    EXPECT_EQ(LibelleNiveauEtage(*colonne, *TrouveEtage(*colonne, 1)), QStringLiteral("Palier"));
}

TEST(ColonneRapport, TotauxDUnScenario)
{
    struct Cas {
        double debit;
        const char *debitTotal;
    };
    for (const Cas cas : {Cas{4321.4, "4330"}, Cas{4320.6, "4330"}, Cas{4320.0, "4320"}}) {
        TXMLScenario s;
        RemplitTotauxScenario(s, cas.debit, 123.6L, 80);
        EXPECT_EQ(s.DebitTotal, QLatin1String(cas.debitTotal)) << cas.debit;
        EXPECT_EQ(s.PDCReseau, QStringLiteral("124"));
        EXPECT_EQ(s.PDCSupp, QStringLiteral("80"));
        EXPECT_EQ(s.PDCTotale, QStringLiteral("204"));
    }
}

TEST(ColonneRapport, ScenariosEtDocumentDeReference)
{
    auto banc = BancRapport();
    const LstXMLScenario scenarios = ConstruitScenariosRapport(banc->c);
    ASSERT_EQ(scenarios.size(), 3u);
    EXPECT_EQ(scenarios[0].Titre, QStringLiteral("Scénario n° 1")); // the lowest floor
    const TXMLScenario &bas = scenarios[0];
    EXPECT_TRUE(bas.XMLComposants.front().Titre.startsWith(QStringLiteral("Volet à portillons - X = 500 mm")));
    EXPECT_TRUE(bas.XMLComposants.front().Titre.endsWith(QStringLiteral("Débit Nominal = 4000 m3/h - VH1-RDC")));
    EXPECT_EQ(bas.XMLComposants.front().Debit, QStringLiteral("4320"));
    // The Krabel shutter of floor 2 is titled by its family; the leak of
    // floor 3 below joins its flow: 4321.4 m3/h.
    const TXMLComposant &krabel = scenarios[1].XMLComposants.front();
    EXPECT_TRUE(krabel.Titre.contains(QStringLiteral("L = 500 mm, H = 400 mm")));
    EXPECT_EQ(krabel.DebitEnCours, QStringLiteral("4330"));
    EXPECT_TRUE(scenarios[2].XMLComposants.front().Titre.contains(QStringLiteral("VH1 <haut>")));
    EXPECT_EQ(bas.PDCSupp, QStringLiteral("80"));
    EXPECT_EQ(bas.PDCTotale.toInt(), bas.PDCReseau.toInt() + 80);

    const QStringList lignes = LignesRapportDetailsCalculs(scenarios, Infos(), &banc->tourelle());
    const QString attendu = QString::fromUtf8(Lit(TestSupport::dataPath(QStringLiteral("colonne/Scenarii.html"))));
    const QString obtenu = lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (obtenu != attendu)
        TestSupport::writeFile(QDir::tempPath() + QStringLiteral("/Scenarii-obtenu.html"), obtenu.toUtf8());
    EXPECT_EQ(obtenu.toStdString(), attendu.toStdString());
}

TEST(ColonneRapport, EcritureDesFichiers)
{
    auto banc = BancRapport();
    const LstXMLScenario scenarios = ConstruitScenariosRapport(banc->c);
    QTemporaryDir utilisateur;
    const TDossiersRapport dossiers{TestSupport::sourcePath(QStringLiteral("Donnees/")),
                                    TestSupport::sourcePath(QStringLiteral("Images/")), utilisateur.path() + '/'};
    const QString document = utilisateur.filePath(kFichierRapportScenarios);
    TestSupport::writeFile(document, "rapport précédent");

    // No scenario: told so, and the older report is neither rewritten nor given to open.
    TResultatRapport r = EcrireRapportDetailsCalculs({}, kFichierRapportScenarios, Infos(), nullptr, dossiers);
    EXPECT_EQ(r.Etat, EtatRapport::AucunScenario);
    EXPECT_TRUE(r.Chemin.isEmpty());
    EXPECT_TRUE(r.Message.contains(QStringLiteral("« VH1 »")));
    EXPECT_EQ(Lit(document), QByteArray("rapport précédent"));

    // A style sheet missing: nothing written.
    TDossiersRapport sansFeuilles = dossiers;
    sansFeuilles.Donnees = utilisateur.filePath(QStringLiteral("absent/"));
    r = EcrireRapportDetailsCalculs(scenarios, kFichierRapportScenarios, Infos(), nullptr, sansFeuilles);
    EXPECT_EQ(r.Etat, EtatRapport::ErreurCopie);
    EXPECT_EQ(r.Message, QStringLiteral("Le fichier « %1 » ne peut pas être lu : le dossier « %2 » n'existe pas.")
                             .arg(sansFeuilles.Donnees + QStringLiteral("Scenarii.css"),
                                  utilisateur.filePath(QStringLiteral("absent"))));
    EXPECT_EQ(Lit(document), QByteArray("rapport précédent"));

    r = EcrireRapportDetailsCalculs(scenarios, kFichierRapportScenarios, Infos(), &banc->tourelle(), dossiers);
    ASSERT_EQ(r.Etat, EtatRapport::Ecrit) << r.Message.toStdString();
    EXPECT_EQ(r.Chemin, document);
    for (const char *fichier : {"Scenarii.css", "print.css", "KELVO_Logo_Petit.png", "Up.png"})
        EXPECT_TRUE(QFile::exists(utilisateur.filePath(QLatin1String(fichier)))) << fichier;
    const QByteArray octets = Lit(document);
    EXPECT_TRUE(octets.contains("charset=utf-8"));
    EXPECT_TRUE(octets.contains(QStringLiteral("Résidence « Les Tilleuls » &amp; Cie").toUtf8()));
    EXPECT_TRUE(octets.endsWith("</body>\r\n</html>\r\n"));
    EXPECT_FALSE(octets.contains("\n\n"));
}

TEST(ColonneRapport, DetailsDUnConduitAvecSonVentilateur)
{
    auto banc = std::make_unique<TBanc>(Colonne(3, 5000), true);
    for (TEtage *e : banc->colonne())
        e->Pdc = e->Nature == NatureVolet ? 30.0 : 0.0;
    banc->c.Reglages.Page = PageVentilateur::Caisson;
    banc->c.Reglages.FiltreTA = true;
    banc->c.Reglages.Refoulement = true;
    TEtage &t = banc->tourelle();
    t.CBRefoulement = true;
    t.ReseauRefoulement.AjouteComposant(0, 0, QStringLiteral("2000"));
    RechercheVentilateurs(banc->c);
    ASSERT_TRUE(ChoixVentilateur(banc->c, 1).Enregistre);
    TReseau raccordement, refoulement;
    raccordement.Assign(&t.ReseauRaccordement);
    refoulement.Assign(&t.ReseauRefoulement);

    QTemporaryDir utilisateur;
    const TDossiersRapport dossiers{TestSupport::sourcePath(QStringLiteral("Donnees/")),
                                    TestSupport::sourcePath(QStringLiteral("Images/")), utilisateur.path() + '/'};
    const QString courbe = utilisateur.filePath(kFichierCourbeRapport);
    TestSupport::writeFile(courbe, "ancienne courbe");
    const TResultatRapport r = DetailsCalculs(banc->c, dossiers, Infos());
    ASSERT_EQ(r.Etat, EtatRapport::Ecrit) << r.Message.toStdString();
    const QImage image(courbe);
    EXPECT_EQ(image.size(), QSize(289, 200));
    const QString texte = QString::fromUtf8(Lit(r.Chemin));
    EXPECT_TRUE(texte.contains(QStringLiteral("Réseau de raccordement au ventilateur")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Réseau de refoulement du ventilateur")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Té bouché pour raccordement")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<li><a href=\"#c0s2\">Scénario n° 3</a>")));
    // The study is left as it was: the networks keep their sizes and flows.
    EXPECT_TRUE(ReseauxIdentiques(raccordement, t.ReseauRaccordement));
    EXPECT_TRUE(ReseauxIdentiques(refoulement, t.ReseauRefoulement));

    // No curve can be drawn (no search result for the fan): the older curve
    // does not stay beside the new report.
    banc->resultats.Clear();
    banc->c.VentilateurEnCours = nullptr;
    TestSupport::writeFile(courbe, "ancienne courbe");
    EXPECT_EQ(DetailsCalculs(banc->c, dossiers, Infos()).Etat, EtatRapport::Ecrit);
    EXPECT_FALSE(QFile::exists(courbe));

    // A fan row without a fan: nothing written, nothing said.
    t.ComposantPose = false;
    QFile::remove(r.Chemin);
    EXPECT_EQ(DetailsCalculs(banc->c, dossiers, Infos()).Etat, EtatRapport::Rien);
    EXPECT_FALSE(QFile::exists(r.Chemin));
}

// Wherever the report prints a real flow the fan does not give (flagged by
// the real-flow calculation), the warning follows it in red, as on the
// conduit's rows: on the scenario's total and on its open shutter's flow
// (at low speed too); the scenario's duty mark is drawn apart from the curve.
// The other flows carry none.
TEST(ColonneRapport, DebitsNonFournisSignales)
{
    const QString alerte = QStringLiteral(" <b class=\"alerte\" style=\"color:red\">PB Ventilateur</b>");
    struct Cas {
        const char *nom;
        int etage;          // the floor flagged (0: none)
        bool petiteVitesse; // its low-speed flow flagged instead
        std::vector<bool> scenarios; // flagged scenarios, lowest fire floor first
        int alertes;
    };
    const Cas cas[] = {
        {"none flagged", 0, false, {false, false, false}, 0},
        {"floor 2", 2, false, {false, true, false}, 2},
        {"floor 3 at low speed", 3, true, {false, false, false}, 1},
    };
    for (const Cas &k : cas) {
        auto banc = BancRapport();
        if (k.etage) {
            TEtage &e = banc->etage(k.etage);
            if (k.petiteVitesse) {
                e.DebitOptimisePetiteVitesse = 2100;
                e.ErreurDebitOptimisePetiteVitesse = -1;
            } else {
                e.ErreurDebitOptimise = -1;
            }
        }
        const LstXMLScenario scenarios = ConstruitScenariosRapport(banc->c);
        ASSERT_EQ(scenarios.size(), k.scenarios.size()) << k.nom;
        const std::vector<TGraphePersonalMark> marques = MarquesScenarios(scenarios);
        for (std::size_t i = 0; i < scenarios.size(); ++i) {
            EXPECT_EQ(scenarios[i].ProblemeVentilateur, k.scenarios[i]) << k.nom << " " << i;
            EXPECT_EQ(marques[i].Avertissement.isEmpty(), !k.scenarios[i]) << k.nom << " " << i;
        }
        const QString texte = LignesRapportDetailsCalculs(scenarios, Infos(), nullptr).join(QLatin1Char('\n'));
        EXPECT_EQ(texte.count(QStringLiteral("PB Ventilateur")), k.alertes) << k.nom;
        if (k.etage && !k.petiteVitesse) {
            const TXMLScenario &s = scenarios[1];
            EXPECT_TRUE(texte.contains(QStringLiteral("Débit total = <b>%1 m3/h</b>%2</li>").arg(s.DebitTotal, alerte)));
            EXPECT_TRUE(texte.contains(QStringLiteral("Débit du composant = <b>%1 m3/h</b>%2, PDC du composant")
                                           .arg(s.XMLComposants.front().Debit, alerte)));
        }
        if (k.petiteVitesse) {
            EXPECT_TRUE(texte.contains(QStringLiteral("Débit petite vitesse = <b>2100 m3/h</b>") + alerte)) << k.nom;
        }
    }
}

// A conduit whose fan runs past the end of its curve (a study of its own):
// « Détails des calculs » computes its real flows again, and every scenario's
// total carries the warning; its curve shows the duty marks apart from the
// fan's curve, in red.
TEST(ColonneRapport, DetailsDUnVentilateurAuDelaDeSaCourbe)
{
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::dataPath(QStringLiteral("etude/ventilateur_hors_courbe.etx")), QStringLiteral("9.9.9.9"));
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    TBanc banc(std::move(lu.etude), 0, true);
    TReglagesColonne &r = banc.c.Reglages;
    ReglagesDepuisTourelle(banc.tourelle(), r);
    r.Page = PageVentilateur::Caisson;
    r.TauxFuite = banc.etude->TauxDeFuite;
    ASSERT_GT(RechercheVentilateurs(banc.c).LigneChoisie, 0);
    QTemporaryDir utilisateur;
    const TDossiersRapport dossiers{TestSupport::sourcePath(QStringLiteral("Donnees/")),
                                    TestSupport::sourcePath(QStringLiteral("Images/")), utilisateur.path() + '/'};
    const TResultatRapport rapport = DetailsCalculs(banc.c, dossiers, Infos());
    ASSERT_EQ(rapport.Etat, EtatRapport::Ecrit) << rapport.Message.toStdString();
    int signales = 0;
    for (const TEtage *e : banc.colonne())
        signales += e->DebitOptimise != 0 && e->ErreurDebitOptimise < 0 ? 1 : 0;
    EXPECT_EQ(signales, 4);
    const QString texte = QString::fromUtf8(Lit(rapport.Chemin));
    const QRegularExpression total(QStringLiteral("<li>Débit total = <b>\\d+ m3/h</b> <b class=\"alerte\" "
                                                  "style=\"color:red\">PB Ventilateur</b></li>"));
    EXPECT_EQ(static_cast<int>(texte.count(total)), signales);
    // The curve written beside the report draws them as points the fan does
    // not reach (red rings), labelled once. The chart flags what the text
    // flags and nothing of its own: scenarios without the flag are dots.
    const QImage courbe(utilisateur.filePath(kFichierCourbeRapport));
    ASSERT_FALSE(courbe.isNull());
    EXPECT_GT(TestSupport::pixelsRouges(courbe), 40);
    LstXMLScenario scenarios = ConstruitScenariosRapport(banc.c);
    for (const bool signal : {true, false}) {
        for (TXMLScenario &s : scenarios)
            s.ProblemeVentilateur = signal;
        const auto graphe = ModeleCourbeRapport(banc.c, banc.tourelle(), scenarios);
        ASSERT_TRUE(graphe);
        ASSERT_EQ(graphe->Marks.size(), scenarios.size());
        for (const auto &marque : graphe->Marks) {
            EXPECT_EQ(marque->horsCourbe, signal) << marque->X;
        }
        EXPECT_EQ(graphe->Marks.front()->liste, signal ? QStringList{kTexteProblemeVentilateur} : QStringList{});
    }
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty()) {
        courbe.save(garde + QStringLiteral("/courbe_hors_courbe.png"));
        QFile::copy(rapport.Chemin, garde + QStringLiteral("/Scenarii_hors_courbe.html"));
    }
}

// The project's document: one section per conduit under the same head,
// information and scenario blocks as the conduit's, with its own navigation,
// anchors, pictures and option lines.
TEST(ColonneRapport, DocumentDuProjet)
{
    auto banc = BancRapport();
    LstXMLScenariiProjet projet(2);
    projet[0].Titre = QStringLiteral("VH1 <nord>");
    projet[0].XMLScenarii = ConstruitScenariosRapport(banc->c);
    projet[1].Titre = QStringLiteral("VB1");
    projet[1].XMLScenarii = {projet[0].XMLScenarii.front()};
    TEtage zumerak(0, NatureTourelle, 0);
    zumerak.FormatVentil = 4;
    zumerak.CBPoulieVariable = true;
    TEtage norbaxi(0, NatureTourelle, 0);
    norbaxi.FormatVentil = 9;
    norbaxi.CBNorbaxiPressostat = norbaxi.CBNorbaxi2ePressostat = true;
    norbaxi.SetLibelle(QStringLiteral("Norbaxi <B>"));

    QTemporaryDir utilisateur;
    TestSupport::writeFile(utilisateur.filePath(QStringLiteral("Scenario_1.bmp")), "BM");
    const QStringList l =
        LignesRapportScenariiProjet(projet, Infos(), {&zumerak, &norbaxi}, utilisateur.path() + QLatin1Char('/'));
    const QString texte = l.join(QLatin1Char('\n'));

    EXPECT_TRUE(l.contains(QStringLiteral("<title>Projet Tromalyxe : Résidence « Les Tilleuls » &amp; Cie</title>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")));
    // Navigation: a conduit entry numbered in the report's order (its name
    // heads its section) and the sub-list of its scenarios.
    EXPECT_TRUE(l.contains(QStringLiteral("<li><a href=\"#courbe0\">Conduit n°1</a>")));
    const int nav = static_cast<int>(l.indexOf(QStringLiteral("<li><a href=\"#courbe1\">Conduit n°2</a>")));
    ASSERT_GT(nav, 0);
    EXPECT_EQ(l.mid(nav, 4), QStringList({QStringLiteral("<li><a href=\"#courbe1\">Conduit n°2</a>"),
                                          QStringLiteral("<ul class=\"sousnavbar\">"),
                                          QStringLiteral("<li><a href=\"#c1s0\">Scénario n° 1</a>"),
                                          QStringLiteral("</ul>")}));
    EXPECT_TRUE(l.contains(QStringLiteral("<li><a href=\"#c0s2\">Scénario n° 3</a>")));
    // No conduit line among the edition information; one rule per conduit.
    EXPECT_FALSE(texte.contains(QStringLiteral("<br>Conduit : <b>")));
    EXPECT_EQ(l.count(QStringLiteral("<br><hr align=\"center\" width=\"80%\" size=\"5\"><br><br>")), 2);
    EXPECT_TRUE(l.contains(QStringLiteral("<tr><td width=\"95%\" >Conduit : VH1 &lt;nord&gt;</td>")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<table class=\"courbe\" id=\"courbe1\" width=\"99%\"")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<br><table id=\"c0s1\" width=\"99%\"")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<br><table id=\"c1s0\" width=\"99%\"")));
    // Only the curve drawn gets its picture.
    EXPECT_FALSE(texte.contains(QStringLiteral("Scenario_0.bmp")));
    EXPECT_TRUE(l.contains(QStringLiteral("<br><img src=\"Scenario_1.bmp\" vspace=\"10\" alt=\"Courbe du conduit\" "
                                          "title=\"Courbe du conduit VB1\"><br>")));
    // The project's option lines: "Poulie Variable", no second switch line.
    EXPECT_TRUE(l.contains(QStringLiteral("<li>Poulie Variable<br>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<li>Pressostat<br>")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Deuxième Pressostat")));
    EXPECT_TRUE(l.contains(QStringLiteral("Sélection : <b>Norbaxi &lt;B&gt;</b><br>")));
    EXPECT_EQ(l.mid(l.size() - 2), QStringList({QStringLiteral("</body>"), QStringLiteral("</html>")}));
    // The conduit's report keeps its own forms of those two options.
    TEtage &t = banc->tourelle();
    t.FormatVentil = 9;
    t.CBNorbaxi2ePressostat = true;
    EXPECT_TRUE(LignesRapportDetailsCalculs(projet[0].XMLScenarii, Infos(), &t)
                    .contains(QStringLiteral("<li>Deuxième Pressostat<br>")));
    t.FormatVentil = 4;
    t.CBPoulieVariable = true;
    EXPECT_TRUE(LignesRapportDetailsCalculs(projet[0].XMLScenarii, Infos(), &t)
                    .contains(QStringLiteral("<li>Poulie variable<br>")));
}
