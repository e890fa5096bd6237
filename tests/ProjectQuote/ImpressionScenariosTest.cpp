// The project's scenario report: the conduits it takes, the scenarios of a
// conduit computed on a copy, the curves and the document, and the shipped
// sample study end to end (the study saved before and after is the same).
#include "GestionProjetFixtures.h"
#include "ListeMaterielSupport.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/RapportHtml.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "Platform/VersionInfo.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "ProjectQuote/Engine/ImpressionScenarios.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "common/PointsSurCourbes.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

#include <gtest/gtest.h>

using namespace GestionProjetFixtures;

namespace {

// The shipped catalogues, loaded once.
const TCataloguesColonne &Catalogues()
{
    static const TCataloguesColonne catalogues = [] {
        const QString donnees = TestSupport::sourcePath(QStringLiteral("Donnees/"));
        const QString ressource = TestSupport::sourcePath(QStringLiteral("Ressource/"));
        auto *volets = new TLstVolets;
        Charge_Structure_Volet(*volets, donnees);
        auto *grilles = new TLstGrilles;
        Charge_Structure_Grilles_Exterieures(*grilles, donnees);
        ChargeTableAk(donnees);
        auto *catalogue = new TBaseZelbor;
        ChargeCatalogueVentilateurs(*catalogue, ressource, ressource + QStringLiteral("CourbesExternes/"), false, 1,
                                    ressource + QStringLiteral("EfficaciteExterneEN131417/"));
        auto *table = new TTableVentilateurs;
        QString message;
        ChargementDonneesVentilo(donnees + kFichierTableVentilateurs, *table, message);
        auto *libelles = new QStringList;
        ChargeLibellesComposants(donnees + QStringLiteral("Lib_comp.csv"), *libelles);
        return TCataloguesColonne{volets, grilles, catalogue, table, libelles};
    }();
    return catalogues;
}

// A shutter floor of the column page's layout (600 x 400 conduit, 3 m high)
// with its real flow and leak.
TEtage &Volet(TColonne &c, uint32_t debitOptimise, double fuite, uint8_t nature = NatureVolet)
{
    TEtage &e = AjouteEtage(c, nature);
    e.FamilleVolet = nature == NatureVolet ? 0 : -1;
    e.Debit = 4000;
    e.DebitOptimise = debitOptimise;
    e.ErreurDebitOptimise = 0;
    e.DebitDeFuite = fuite;
    e.LargeurConduit = 600;
    e.ProfondeurConduit = 400;
    e.HauteurSousPlafond = 3000;
    e.DimensionX = 500;
    e.DimensionY = 400;
    return e;
}

// Conduit "VH1": a Zumerak fan row (format 4) over three shutter floors and
// the defaults row.
TColonne &Conduit(TBatimentTmx &etude, const QString &nom = QStringLiteral("VH1"), uint8_t format = 4,
                  uint8_t type = 0)
{
    TColonne &c = AjouteConduit(etude, type, nom);
    TEtage &t = AjouteEtage(c, NatureTourelle);
    t.FormatVentil = format;
    t.SetLibelle(QStringLiteral("Zumerak F400 315 1V"));
    t.CodeArticle = QStringLiteral("3250");
    t.PDCSup = 80;
    t.Debit = 4700;
    t.Pdc = 300;
    Volet(c, 4000, 0.0);
    Volet(c, 4000, 320.0);
    Volet(c, 4300, 330.0);
    AjouteEtage(c, NatureDefaut, false);
    c.NombreEtage = 3;
    return c;
}

QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Titres(const TXMLScenario &s)
{
    QStringList t;
    for (const TXMLComposant &c : s.XMLComposants)
        t << c.Titre;
    return t;
}

// The command's parameters on the shipped files, writing into `dossier`;
// the documents given to open are recorded and opened as `ouvre` says.
TParametresImpressionScenarios Parametres(const QString &dossier, QStringList &ouverts, const bool &ouvre)
{
    TParametresImpressionScenarios p;
    p.dossiers = {TestSupport::sourcePath(QStringLiteral("Donnees/")), TestSupport::sourcePath(QStringLiteral("Images/")),
                  dossier};
    p.catalogues = Catalogues();
    p.date = QStringLiteral("14/03/2024");
    p.version = QStringLiteral("1.0.0.0");
    p.ouvrir = [&ouverts, &ouvre](const QString &chemin) {
        ouverts << chemin;
        return ouvre;
    };
    return p;
}

} // namespace

TEST(ImpressionScenarios, ConduitsRetenus)
{
    struct Cas {
        const char *nom;
        std::function<void(TColonne &)> change;
        bool retenu;
    };
    const Cas cas[] = {
        {"complet", [](TColonne &) {}, true},
        {"ventilateur non posé", [](TColonne &c) { c.GetItem(0)->ComposantPose = false; }, false},
        {"volet posé sans débit réel", [](TColonne &c) { c.GetItem(2)->DebitOptimise = 0; }, false},
        {"volet non posé sans débit réel",
         [](TColonne &c) {
             c.GetItem(2)->DebitOptimise = 0;
             c.GetItem(2)->ComposantPose = false;
         },
         true},
        {"aucun volet posé",
         [](TColonne &c) {
             for (int i = 1; i <= 3; ++i)
                 c.GetItem(i)->ComposantPose = false;
         },
         false},
    };
    for (const Cas &k : cas) {
        TBatimentTmx etude(1);
        TColonne &c = Conduit(etude);
        k.change(c);
        EXPECT_EQ(ConduitRapporteScenarios(c), k.retenu) << k.nom;
    }
}

// A conduit left out of the report is named with the reason a user can act
// on: a natural supply conduit has no fan to give its shutters a real flow,
// which no command of the column page changes.
TEST(ImpressionScenarios, RaisonsDesConduitsLaisses)
{
    struct Cas {
        const char *nom;
        uint8_t type;
        uint8_t format;
        std::function<void(TColonne &)> change;
        QString raison;
    };
    const auto sansDebitsReels = [](TColonne &c) {
        for (int i = 1; i <= 3; ++i)
            c.GetItem(i)->DebitOptimise = 0;
    };
    const QString debut = QStringLiteral("Le conduit « C » n'est pas dans le rapport : ");
    const Cas cas[] = {
        {"reported", 0, 4, [](TColonne &) {}, QString()},
        {"no fan", 0, 4, [](TColonne &c) { c.GetItem(0)->ComposantPose = false; },
         debut + QStringLiteral("aucun ventilateur n'y est posé.")},
        {"a shutter without real flow", 0, 4, [](TColonne &c) { c.GetItem(2)->DebitOptimise = 0; },
         debut + QStringLiteral("le volet de l'étage n° 2 n'a pas de débit réel ; calculez les débits aux volets "
                                "sur la page de la colonne.")},
        {"no shutter placed", 0, 4,
         [](TColonne &c) {
             for (int i = 1; i <= 3; ++i)
                 c.GetItem(i)->ComposantPose = false;
         },
         debut + QStringLiteral("aucun volet de désenfumage n'y est posé.")},
    };
    std::vector<Cas> tous(std::begin(cas), std::end(cas));
    for (const uint8_t format : {1, 2, 3})
        tous.push_back({"natural supply", 1, format, sansDebitsReels,
                        debut + QStringLiteral("c'est une amenée d'air naturelle, par la sortie en toiture « Zumerak "
                                               "F400 315 1V », sans ventilateur ; ses volets n'ont donc ni débit réel "
                                               "ni scénario d'incendie à rapporter.")});
    // Facade openings with no fan are a natural supply too; on an
    // extraction conduit, or beside a placed fan, they are not the reason.
    const auto ouvrants = [](bool tourellePosee) {
        return [tourellePosee](TColonne &c) {
            c.GetItem(0)->ComposantPose = tourellePosee;
            for (int i = 1; i <= 3; ++i) {
                c.GetItem(i)->Nature = NatureOuvrant;
                c.GetItem(i)->DebitOptimise = 0;
            }
        };
    };
    tous.push_back({"facade openings", 1, 4, ouvrants(false),
                    debut + QStringLiteral("c'est une amenée d'air naturelle, par des ouvrants de désenfumage en "
                                           "façade, sans ventilateur ; ses ouvrants n'ont donc ni débit réel ni "
                                           "scénario d'incendie à rapporter.")});
    tous.push_back({"extraction conduit of openings", 0, 4, ouvrants(false),
                    debut + QStringLiteral("aucun ventilateur n'y est posé.")});
    tous.push_back({"facade openings beside a fan", 1, 4, ouvrants(true),
                    debut + QStringLiteral("aucun volet de désenfumage n'y est posé.")});
    // A supply conduit with a fan is told like an extraction conduit.
    tous.push_back({"supply fan without real flows", 1, 17, sansDebitsReels,
                    debut + QStringLiteral("le volet de l'étage n° 1 n'a pas de débit réel ; calculez les débits aux "
                                           "volets sur la page de la colonne.")});
    for (const Cas &k : tous) {
        TBatimentTmx etude(1);
        TColonne &c = Conduit(etude, QStringLiteral("C"), k.format, k.type);
        k.change(c);
        EXPECT_EQ(RaisonConduitSansScenarios(c), k.raison) << k.nom << " " << int(k.format);
    }
}

TEST(ImpressionScenarios, ScenariosDUnConduit)
{
    TBatimentTmx etude(1);
    TColonne &c = Conduit(etude);
    AjouteConduit(etude, 1, QStringLiteral("VB1"));
    TColonne &deuxieme = Conduit(etude, QStringLiteral("VH2"));
    const QByteArray avant = EcritEtude(etude, QStringLiteral("1.0.0.0"), false);

    const TXMLScenariiProjet p = ScenariosConduitProjet(deuxieme, etude, Catalogues());
    EXPECT_EQ(p.Titre, QStringLiteral("VH2"));
    EXPECT_EQ(p.FIndiceConduit, 2);
    EXPECT_EQ(p.FIndiceEtage, 0);
    ASSERT_EQ(p.XMLScenarii.size(), 3u);
    // The lowest floor first: its shutter, then the floors above it.
    const TXMLScenario &bas = p.XMLScenarii[0];
    EXPECT_EQ(bas.Titre, QStringLiteral("Scénario n° 1"));
    EXPECT_TRUE(bas.XMLComposants.front().Titre.startsWith(QStringLiteral("Volet à portillons - X = 500 mm, Y = 400 mm")));
    EXPECT_TRUE(bas.XMLComposants.front().Titre.endsWith(QStringLiteral("m3/h - VH2-RDC")));
    // The top floor's scenario: open shutter, its run, then the fan's
    // connection; its flow takes the leaks of the two floors below.
    const TXMLScenario &haut = p.XMLScenarii[2];
    EXPECT_EQ(Titres(haut), QStringList({Titres(haut).front(), QStringLiteral("Linéaire (600x400)"),
                                         QStringLiteral("Réseau de raccordement au ventilateur")}));
    EXPECT_TRUE(haut.XMLComposants.front().Titre.endsWith(QStringLiteral("VH2-R+2")));
    EXPECT_EQ(haut.XMLComposants.front().DebitEnCours, QStringLiteral("4650"));
    EXPECT_EQ(haut.DebitTotal, QStringLiteral("4650"));
    EXPECT_EQ(haut.XMLComposants.back().XMLSousComposants.front().Titre, QStringLiteral("Té bouché pour raccordement"));
    for (const TXMLScenario &s : p.XMLScenarii) {
        EXPECT_EQ(s.PDCSupp, QStringLiteral("80"));
        EXPECT_EQ(s.PDCTotale.toInt(), s.PDCReseau.toInt() + 80);
        EXPECT_EQ(s.DebitTotal.toInt() % 10, 0);
        EXPECT_GT(s.PDCReseau.toInt(), 0);
    }
    // The fan row's section and networks were set on a copy only.
    EXPECT_EQ(EcritEtude(etude, QStringLiteral("1.0.0.0"), false), avant);
    (void)c;
}

// Fan rows without connection components: a roof fan (format 0), and a
// box fan whose fan is in no row of the fan table; their totals are set all
// the same. A fan row that lost its row finds it by its name.
TEST(ImpressionScenarios, RangeeVentilateurSansRaccordement)
{
    struct Cas {
        const char *nom;
        uint8_t format;
        int indice;
        QString libelle;
        bool raccordement;
    };
    const Cas cas[] = {
        {"tourelle", 0, -1, QStringLiteral("Zumerak F400 315 1V"), false},
        {"caisson absent de la table", 4, 777, QStringLiteral("Caisson inconnu"), false},
        {"caisson retrouvé par son nom", 4, 777, QStringLiteral("Zumerak F400 315 1V"), true},
        {"caisson sans rang", 4, -1, QStringLiteral("Zumerak F400 315 1V"), true},
    };
    for (const Cas &k : cas) {
        TBatimentTmx etude(1);
        TColonne &c = Conduit(etude, QStringLiteral("VH1"), k.format);
        c.GetItem(0)->IndiceTableauGeneral = k.indice;
        c.GetItem(0)->SetLibelle(k.libelle);
        const TXMLScenariiProjet p = ScenariosConduitProjet(c, etude, Catalogues());
        ASSERT_EQ(p.XMLScenarii.size(), 3u) << k.nom;
        const TXMLScenario &haut = p.XMLScenarii[2];
        EXPECT_EQ(Titres(haut).contains(QStringLiteral("Réseau de raccordement au ventilateur")), k.raccordement)
            << k.nom;
        EXPECT_EQ(haut.DebitTotal, QStringLiteral("4650")) << k.nom;
        EXPECT_EQ(haut.PDCTotale.toInt(), haut.PDCReseau.toInt() + 80) << k.nom;
        EXPECT_EQ(c.GetItem(0)->IndiceTableauGeneral, k.indice) << k.nom;
    }
}

// An opening with a real flow starts a scenario: its offset and run, no
// shutter.
TEST(ImpressionScenarios, OuvrantAvecDebit)
{
    TBatimentTmx etude(1);
    TColonne &c = Conduit(etude);
    TEtage &ouvrant = *c.GetItem(3);
    ouvrant.Nature = NatureOuvrant;
    ouvrant.Devoiement = true;
    for (TComposant *bout : {&ouvrant.ReseauDevoiement.Depart, &ouvrant.ReseauDevoiement.Arrivee}) {
        bout->Famille = 0;
        bout->Largeur = 600;
        bout->Hauteur = 400;
    }
    const TXMLScenariiProjet p = ScenariosConduitProjet(c, etude, Catalogues());
    ASSERT_EQ(p.XMLScenarii.size(), 3u);
    const QStringList titres = Titres(p.XMLScenarii[0]);
    ASSERT_GE(titres.size(), 2);
    EXPECT_EQ(titres.mid(0, 2), QStringList({QStringLiteral("Réseau de dévoiement"), QStringLiteral("Linéaire (600x400)")}));
}

TEST(ImpressionScenarios, DocumentCourbesEtErreurs)
{
    TBatimentTmx etude(1);
    etude.NomEtude = QStringLiteral("Étude <A> & B");
    Conduit(etude);
    Conduit(etude, QStringLiteral("VH2")).GetItem(0)->SetLibelle(QStringLiteral("Ventilateur inconnu"));
    TColonne &incomplet = Conduit(etude, QStringLiteral("VH3"));
    incomplet.GetItem(1)->DebitOptimise = 0;

    QTemporaryDir utilisateur;
    const QString dossier = utilisateur.path() + QLatin1Char('/');
    QStringList ouverts;
    bool ouvre = true;
    TParametresImpressionScenarios p = Parametres(dossier, ouverts, ouvre);
    p.version = QStringLiteral("2.1.0.7");
    for (const char *ancien : {"Scenario_0.bmp", "Scenario_7.bmp"})
        TestSupport::writeFile(dossier + QLatin1String(ancien), "ancienne courbe");

    TResultatImpressionScenarios r = ImprimeScenarii(etude, p);
    ASSERT_EQ(r.rapport.Etat, EtatRapport::Ecrit) << r.rapport.Message.toStdString();
    EXPECT_TRUE(r.erreur.isEmpty());
    EXPECT_TRUE(r.ouvert);
    EXPECT_EQ(ouverts, QStringList{dossier + QStringLiteral("Scenarii.html")});
    ASSERT_EQ(r.projet.size(), 2u);
    // The unknown fan has no curve; the older curves are gone.
    EXPECT_EQ(r.courbes, QStringList{QStringLiteral("Scenario_0.bmp")});
    EXPECT_EQ(QDir(dossier).entryList({QStringLiteral("Scenario_*.bmp")}), QStringList{QStringLiteral("Scenario_0.bmp")});
    EXPECT_EQ(QImage(dossier + QStringLiteral("Scenario_0.bmp")).size(), QSize(289, 200));
    for (const char *fichier : {"Scenarii.css", "print.css", "KELVO_Logo_Petit.png", "Up.png"})
        EXPECT_TRUE(QFile::exists(dossier + QLatin1String(fichier))) << fichier;
    const QString texte = QString::fromUtf8(Lit(dossier + QStringLiteral("Scenarii.html")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<title>Projet Tromalyxe : Étude &lt;A&gt; &amp; B</title>\r\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<img src=\"Scenario_0.bmp\"")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Scenario_1.bmp")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Date de l'édition : 14/03/2024<br>")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Version de Tromalyxe : 2.1.0.7")));
    EXPECT_FALSE(texte.contains(QStringLiteral("VH3")));

    // The shell cannot open it: written, not opened, and no writing error
    // (the page says where it is, as the column page does).
    ouvre = false;
    r = ImprimeScenarii(etude, p);
    EXPECT_EQ(r.rapport.Etat, EtatRapport::Ecrit);
    EXPECT_EQ(r.rapport.Chemin, dossier + QStringLiteral("Scenarii.html"));
    EXPECT_FALSE(r.ouvert);
    EXPECT_TRUE(r.erreur.isEmpty()) << r.erreur.toStdString();

    // A file that cannot be copied or written: neither written nor opened,
    // and the message names the file, the cause and its folder.
    ouverts.clear();
    QFile::remove(dossier + QStringLiteral("Scenarii.html"));
    const struct {
        const char *cas;
        QString donnees, utilisateur;
        QString erreur;
    } echecs[] = {
        {"a style sheet missing", dossier + QStringLiteral("absent/"), dossier,
         QStringLiteral("Le fichier « %1absent/Scenarii.css » ne peut pas être lu : le dossier « %1absent » n'existe "
                        "pas.")
             .arg(dossier)},
        {"the user folder gone", p.dossiers.Donnees, dossier + QStringLiteral("parti/"),
         QStringLiteral("Le fichier « %1parti/Scenarii.css » n'a pas pu être enregistré : le dossier « %1parti » "
                        "n'existe pas.")
             .arg(dossier)},
    };
    for (const auto &e : echecs) {
        TParametresImpressionScenarios q = p;
        q.dossiers.Donnees = e.donnees;
        q.dossiers.Utilisateur = e.utilisateur;
        r = ImprimeScenarii(etude, q);
        EXPECT_EQ(r.rapport.Etat, EtatRapport::ErreurCopie) << e.cas;
        EXPECT_EQ(r.erreur, e.erreur) << e.cas;
        EXPECT_TRUE(ouverts.isEmpty()) << e.cas;
        EXPECT_FALSE(QFile::exists(dossier + QStringLiteral("Scenarii.html"))) << e.cas;
    }

    // Nothing to report: nothing written, nothing shown.
    TBatimentTmx vide(1);
    Conduit(vide).GetItem(0)->ComposantPose = false;
    r = ImprimeScenarii(vide, p);
    EXPECT_EQ(r.rapport.Etat, EtatRapport::Rien);
    EXPECT_TRUE(r.erreur.isEmpty());
}

// A study whose supply fan runs past the end of its curve (a study of its
// own): the report writes the warning after every real flow the conduit's
// rows flag, on each scenario's total and open shutter; the conduit's curve
// draws those duty points apart from the fan's curve.
TEST(ImpressionScenarios, VentilateurAuDelaDeSaCourbe)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::dataPath(QStringLiteral("etude/ventilateur_hors_courbe.etx")), version);
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    const TBatimentTmx &etude = *lu.etude;
    QStringList signales;
    for (const TEtage *e : *etude.GetItem(0))
        if (e->DebitOptimise != 0 && e->ErreurDebitOptimise < 0)
            signales << QString::number(ArrondiMultipleSup(e->DebitOptimise, 10));
    ASSERT_EQ(signales.size(), 4);

    QTemporaryDir utilisateur;
    const QString dossier = utilisateur.path() + QLatin1Char('/');
    QStringList ouverts;
    const bool ouvre = true;
    const TResultatImpressionScenarios r = ImprimeScenarii(etude, Parametres(dossier, ouverts, ouvre));
    ASSERT_EQ(r.rapport.Etat, EtatRapport::Ecrit) << r.rapport.Message.toStdString();
    ASSERT_EQ(r.projet.size(), 1u);
    const QString texte = QString::fromUtf8(Lit(r.rapport.Chemin));
    const QString alerte = QStringLiteral(" <b class=\"alerte\" style=\"color:red\">PB Ventilateur</b>");
    for (const TXMLScenario &sc : r.projet[0].XMLScenarii) {
        EXPECT_TRUE(sc.ProblemeVentilateur) << sc.Titre.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("<li>Débit total = <b>%1 m3/h</b>%2</li>").arg(sc.DebitTotal, alerte)))
            << sc.Titre.toStdString();
    }
    for (const QString &debit : signales)
        EXPECT_TRUE(texte.contains(QStringLiteral("Débit du composant = <b>%1 m3/h</b>%2").arg(debit, alerte))) << debit.toStdString();
    EXPECT_EQ(static_cast<int>(texte.count(QStringLiteral("PB Ventilateur"))), 2 * signales.size());
    EXPECT_TRUE(texte.contains(QStringLiteral("<li><a href=\"#courbe0\">Conduit n°1</a>")));

    // The curve draws them as points the fan does not reach (red rings),
    // labelled once. The chart flags what the text flags and nothing of its
    // own: scenarios without the flag are dots.
    const QImage courbe(dossier + FichierCourbeScenarios(0));
    ASSERT_FALSE(courbe.isNull());
    EXPECT_GT(TestSupport::pixelsRouges(courbe), 40);
    LstXMLScenario scenarios = r.projet[0].XMLScenarii;
    for (const bool signal : {true, false}) {
        for (TXMLScenario &sc : scenarios)
            sc.ProblemeVentilateur = signal;
        const auto graphe = ModeleCourbeScenariosProjet(*etude.GetItem(0)->GetItem(0), 1, scenarios, Catalogues());
        ASSERT_TRUE(graphe);
        ASSERT_EQ(graphe->Marks.size(), scenarios.size());
        for (const auto &marque : graphe->Marks) {
            EXPECT_EQ(marque->horsCourbe, signal) << marque->X;
        }
        EXPECT_EQ(graphe->Marks.front()->liste, signal ? QStringList{kTexteProblemeVentilateur} : QStringList{});
    }
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty()) {
        QFile::copy(r.rapport.Chemin, garde + QStringLiteral("/Scenarii_projet_hors_courbe.html"));
        courbe.save(garde + QStringLiteral("/Scenario_0_hors_courbe.png"));
    }
}

// Every duty point of the scenario charts of both samples lies on one of the
// fan's drawn curves, as the picture shows it (its dot touches the line), or
// is drawn as a point the fan does not reach: the curve is the one the real
// flows were found on, with its ducted discharge only where they took it.
TEST(ImpressionScenarios, PointsSurLaCourbeDesDebitsReels)
{
    int points = 0, signales = 0;
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(fichier)),
            QString::fromLatin1(Platform::kVersionText));
        ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
        for (const TColonne *colonne : *lu.etude) {
            if (!RaisonConduitSansScenarios(*colonne).isEmpty())
                continue;
            SCOPED_TRACE(std::string(fichier) + " " + colonne->NomColonne.toStdString());
            const TXMLScenariiProjet projet = ScenariosConduitProjet(*colonne, *lu.etude, Catalogues());
            const auto graphe =
                ModeleCourbeScenariosProjet(*TrouveTourelle(*colonne), colonne->TypeColonne, projet.XMLScenarii, Catalogues());
            ASSERT_TRUE(graphe);
            const PointsSurCourbes::TBilan bilan = PointsSurCourbes::Verifie(*graphe);
            EXPECT_EQ(bilan.points, static_cast<int>(projet.XMLScenarii.size()));
            EXPECT_TRUE(bilan.ecartes.isEmpty()) << bilan.ecartes.join(QLatin1Char('\n')).toStdString();
            points += bilan.points;
            signales += bilan.signales;
        }
    }
    // One scenario per fitted shutter (none on Belvédère VH7's tunnel floor,
    // which holds no product).
    EXPECT_EQ(points, 60);
    EXPECT_EQ(signales, 1); // Tilleuls VH2 past its curve's end
}

TEST(ImpressionScenarios, EtudeLivree)
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")), version);
    ASSERT_TRUE(lu.etude) << lu.message.toStdString();
    const TBatimentTmx &etude = *lu.etude;
    const QByteArray avant = EcritEtude(etude, version, false);

    QTemporaryDir utilisateur;
    const QString dossier = utilisateur.path() + QLatin1Char('/');
    QStringList ouverts;
    const bool ouvre = true;
    const TParametresImpressionScenarios p = Parametres(dossier, ouverts, ouvre);
    const TResultatImpressionScenarios r = ImprimeScenarii(etude, p);
    ASSERT_EQ(r.rapport.Etat, EtatRapport::Ecrit) << r.rapport.Message.toStdString();
    EXPECT_EQ(ouverts.size(), 1);
    EXPECT_EQ(EcritEtude(etude, version, false), avant);

    QStringList conduits;
    for (const TXMLScenariiProjet &c : r.projet)
        conduits << c.Titre;
    EXPECT_EQ(conduits, QStringList({"VH1", "VH2"}));
    // The conduits left out are named, with their reasons: VB1 and VB2 are
    // natural supply conduits, through facade openings and through a roof
    // outlet, that no fan gives a real flow.
    EXPECT_EQ(r.laisses,
              QStringList({QStringLiteral("Le conduit « VB1 » n'est pas dans le rapport : c'est une amenée d'air "
                                          "naturelle, par des ouvrants de désenfumage en façade, sans ventilateur ; "
                                          "ses ouvrants n'ont donc ni débit réel ni scénario d'incendie à rapporter."),
                           QStringLiteral("Le conduit « VB2 » n'est pas dans le rapport : c'est une amenée d'air "
                                          "naturelle, par la sortie en toiture « %1 », sans ventilateur ; ses volets "
                                          "n'ont donc ni débit réel ni scénario d'incendie à rapporter.")
                               .arg(etude.GetItem(3)->GetItem(0)->Libelle())}));
    for (const QString &laisse : r.laisses)
        EXPECT_TRUE(r.information.contains(laisse));
    EXPECT_TRUE(lu.information.isEmpty()) << lu.information.toStdString();
    EXPECT_EQ(r.courbes, QStringList({"Scenario_0.bmp", "Scenario_1.bmp"}));
    const QString texte = QString::fromUtf8(Lit(r.rapport.Chemin));
    // Every picture named in the document is there.
    const QRegularExpression image(QStringLiteral("<img [^>]*src=\"([^\"]+)\""));
    for (auto m = image.globalMatch(texte); m.hasNext();) {
        const QString fichier = m.next().captured(1);
        EXPECT_TRUE(QFile::exists(dossier + fichier)) << fichier.toStdString();
    }
    for (std::size_t i = 0; i < r.projet.size(); ++i) {
        EXPECT_FALSE(r.projet[i].XMLScenarii.empty());
        if (i < 2) {
            EXPECT_EQ(QImage(dossier + FichierCourbeScenarios(static_cast<int>(i))).size(), QSize(289, 200));
        }
        EXPECT_TRUE(texte.contains(QStringLiteral("<tr><td width=\"95%\" >Conduit : %1</td>").arg(r.projet[i].Titre)));
        EXPECT_TRUE(texte.contains(QStringLiteral("<li><a href=\"#courbe%1\">Conduit n°%2</a>").arg(i).arg(i + 1)));
    }
    EXPECT_FALSE(texte.contains(QStringLiteral("Scenario_2.bmp")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Réseau de raccordement au ventilateur")));
}

namespace {

// The sample study as the reader opens it once `change` was made to it, or
// to the text of its file.
TResultatLectureEtude VarianteTilleuls(const std::function<void(TBatimentTmx &)> &change,
                                       const std::function<void(QByteArray &)> &changeTexte = {})
{
    const QString version = QString::fromLatin1(Platform::kVersionText);
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")), version);
    if (!lu.etude)
        return lu;
    if (change)
        change(*lu.etude);
    QByteArray texte = EcritEtude(*lu.etude, version, false);
    if (changeTexte)
        changeTexte(texte);
    return LitEtude(texte, version);
}

// The extraction fan reports, each written as a one-page PDF.
TResultatRapportsVentilateurs RapportsExtraction(const TBatimentTmx &etude, const QString &dossier)
{
    TParametresRapportsVentilateurs p;
    p.dossier = dossier;
    p.catalogue = Catalogues().Catalogue;
    p.ecrireRapport = [](const TBaseZelbor &, const TSaisie &, const QString &fichier, bool) {
        QPdfWriter pdf(fichier);
        QPainter(&pdf).drawText(100, 100, QStringLiteral("x"));
        return QString();
    };
    p.valider = [](TBaseVentilateur &, THypotheses &) { return true; };
    return ImprimeRapportsVentilateursProjet(etude, FiltreRapportsVentilateurs::Extractions, p);
}

} // namespace

// Studies no program writes, derived from the sample by changing its first
// conduit "VH1": each is told when the study is opened (repaired where no
// guess is needed), and every report either computes the conduit as the
// sound study gives it or names it and leaves it out, never computing it on
// floors it cannot walk.
TEST(ImpressionScenarios, EtudesIncoherentes)
{
    QTemporaryDir utilisateur;
    const QString dossier = utilisateur.path() + QLatin1Char('/');
    QStringList ouverts;
    const bool ouvre = true;
    const TParametresImpressionScenarios p = Parametres(dossier, ouverts, ouvre);

    const TResultatLectureEtude saine = VarianteTilleuls({});
    ASSERT_TRUE(saine.etude);
    EXPECT_TRUE(saine.information.isEmpty());
    const TResultatImpressionScenarios reference = ImprimeScenarii(*saine.etude, p);
    ASSERT_EQ(reference.projet.front().Titre, QStringLiteral("VH1"));
    const TResultatRapportsVentilateurs ventilateurs = RapportsExtraction(*saine.etude, dossier);
    ASSERT_EQ(ventilateurs.parties.size(), 2) << ventilateurs.laisses.join('\n').toStdString();

    auto vh1 = [](TBatimentTmx &e) -> TColonne & { return *e.GetItem(0); };
    auto etage = [&](TBatimentTmx &e, int numero) -> TEtage & {
        for (TEtage *f : vh1(e))
            if (f->NumEtage == numero && f->Nature != NatureTourelle)
                return *f;
        return *vh1(e).GetItem(0);
    };
    // Row `rang` of VH1 (0 its fan row, 1 its first floor) written twice in
    // the file.
    auto rangeeEnDouble = [](int rang) {
        return [rang](QByteArray &texte) {
            qsizetype debut = texte.indexOf("<Etage>");
            for (int i = 0; i < rang; ++i)
                debut = texte.indexOf("<Etage>", debut + 1);
            const qsizetype fin = texte.indexOf("</Etage>", debut) + qsizetype(strlen("</Etage>\r\n"));
            texte.insert(fin, texte.mid(debut - 6, fin - debut + 6));
        };
    };
    struct Cas {
        const char *nom;
        std::function<void(TBatimentTmx &)> change;
        std::function<void(QByteArray &)> changeTexte;
        QStringList dit;      // said at the opening, each once
        bool calcule;         // still computed (repaired)
    };
    const auto manque = [](int n) {
        return QStringLiteral("L'étage n° %1 manque entre l'étage n° 8 et le ventilateur du conduit « VH1 ».").arg(n);
    };
    const auto section = [](const char *taille) {
        return QStringLiteral("Dans le conduit « VH1 », l'étage n° 4 a un volet posé sur un conduit de section %1 mm")
            .arg(QString::fromUtf8(taille));
    };
    const std::vector<Cas> cas = {
        {"rangée du ventilateur écrite deux fois", {}, rangeeEnDouble(0),
         {QStringLiteral("Dans le conduit « VH1 », la rangée du ventilateur était écrite deux fois : la copie "
                         "identique a été retirée.")},
         true},
        {"étage écrit deux fois", {}, rangeeEnDouble(1),
         {QStringLiteral("Dans le conduit « VH1 », l'étage n° 1 était écrit deux fois à l'identique : la copie a "
                         "été retirée.")},
         true},
        {"deux rangées de ventilateur différentes",
         [&](TBatimentTmx &e) {
             auto autre = std::make_unique<TEtage>(0, NatureTourelle, 0);
             CopieEtage(*vh1(e).GetItem(0), *autre);
             autre->SetLibelle(QStringLiteral("Autre ventilateur"));
             vh1(e).Insert(1, std::move(autre));
         },
         {}, {QStringLiteral("Le conduit « VH1 » a 2 rangées de ventilateur différentes ; il n'en faut qu'une.")}, false},
        {"numéro d'étage en double", [&](TBatimentTmx &e) { etage(e, 3).NumEtage = 2; }, {},
         {QStringLiteral("Dans le conduit « VH1 », 2 étages différents portent le n° 2.")}, false},
        {"étage manquant", [&](TBatimentTmx &e) { vh1(e).Delete(3); }, {}, {manque(3)}, false},
        {"premier étage manquant", [&](TBatimentTmx &e) { vh1(e).Delete(1); }, {}, {manque(1)}, false},
        {"étages 3 et 5 manquants",
         [&](TBatimentTmx &e) {
             vh1(e).Delete(5);
             vh1(e).Delete(3);
         },
         {}, {manque(5), manque(3)}, false},
        {"étages 4 et 5 manquants",
         [&](TBatimentTmx &e) {
             vh1(e).Delete(5);
             vh1(e).Delete(4);
         },
         {}, {manque(5), manque(4)}, false},
        {"étages 1 et 2 manquants",
         [&](TBatimentTmx &e) {
             vh1(e).Delete(2);
             vh1(e).Delete(1);
         },
         {}, {manque(2), manque(1)}, false},
        {"étage n° -5", [&](TBatimentTmx &e) { etage(e, 8).NumEtage = -5; }, {},
         {QStringLiteral("Dans le conduit « VH1 », un étage porte le n° -5")}, false},
        {"étage n° 0", [&](TBatimentTmx &e) { etage(e, 8).NumEtage = 0; }, {},
         {QStringLiteral("Dans le conduit « VH1 », un étage porte le n° 0 :")}, false},
        {"volet posé sur un conduit 0 × 0",
         [&](TBatimentTmx &e) { etage(e, 4).LargeurConduit = etage(e, 4).ProfondeurConduit = 0; }, {},
         {section("0 × 0")}, false},
        {"volet posé sur un conduit de largeur 0", [&](TBatimentTmx &e) { etage(e, 4).LargeurConduit = 0; }, {},
         {section("0 × 400")}, false},
        {"volet posé sur un conduit de profondeur 0", [&](TBatimentTmx &e) { etage(e, 4).ProfondeurConduit = 0; },
         {}, {section("600 × 0")}, false},
        {"sans rangée de ventilateur", [&](TBatimentTmx &e) { vh1(e).Delete(0); }, {},
         {QStringLiteral("Le conduit « VH1 » n'a pas de rangée de ventilateur.")}, false},
        {"format de ventilateur inconnu", [&](TBatimentTmx &e) { vh1(e).GetItem(0)->FormatVentil = 99; }, {},
         {QStringLiteral("format de ventilateur inconnu (99)")}, false},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        const TResultatLectureEtude lu = VarianteTilleuls(k.change, k.changeTexte);
        ASSERT_TRUE(lu.etude) << lu.message.toStdString();
        for (const QString &dit : k.dit)
            EXPECT_EQ(lu.information.count(dit), 1) << dit.toStdString() << "\n" << lu.information.toStdString();
        // A study repaired at its opening has nothing left to correct.
        EXPECT_EQ(lu.information.contains(QStringLiteral("ne peuvent pas être calculés")), !k.calcule)
            << lu.information.toStdString();

        const TResultatImpressionScenarios r = ImprimeScenarii(*lu.etude, p);
        const TResultatRapportsVentilateurs f = RapportsExtraction(*lu.etude, dossier);
        const QString premier = r.projet.empty() ? QString() : r.projet.front().Titre;
        if (k.calcule) {
            EXPECT_EQ(f.parties.size(), ventilateurs.parties.size());
            if (premier != QStringLiteral("VH1")) {
                ADD_FAILURE() << "VH1 n'est pas dans le rapport des scénarios";
                continue;
            }
            const LstXMLScenario &obtenus = r.projet.front().XMLScenarii, &attendus = reference.projet.front().XMLScenarii;
            EXPECT_EQ(obtenus.size(), attendus.size());
            for (std::size_t i = 0; i < std::min(obtenus.size(), attendus.size()); ++i)
                EXPECT_EQ(obtenus[i].PDCTotale, attendus[i].PDCTotale) << i;
            continue;
        }
        // The material list still writes what the floors hold, and says
        // that the conduit must be checked, in both of its forms.
        TTableLignesMateriel table;
        std::vector<TEtageStock> familles;
        for (const TResultatListeMateriel &liste :
             {CreationListeMateriel(*lu.etude, ListeSupport::SourcesLivrees().sources(), table),
              CreationListeMaterielOption2(*lu.etude, ListeSupport::SourcesLivrees().sources(), table, familles)})
            for (const QString &dit : k.dit)
                EXPECT_TRUE(liste.TexteAnomalies().contains(dit)) << liste.TexteAnomalies().toStdString();
        // Left out of every report, and named there.
        const QString nonCalcule = QStringLiteral("Le conduit « VH1 » n'est pas calculé : ");
        EXPECT_EQ(premier, QStringLiteral("VH2"));
        EXPECT_TRUE(!r.laisses.isEmpty() && r.laisses.front().startsWith(nonCalcule)) << r.laisses.join('\n').toStdString();
        EXPECT_TRUE(!r.laisses.isEmpty() && r.information.contains(r.laisses.front()));
        EXPECT_EQ(f.parties.size(), ventilateurs.parties.size() - 1);
        EXPECT_TRUE(!f.laisses.isEmpty() && f.laisses.front().startsWith(nonCalcule)) << f.laisses.join('\n').toStdString();
        EXPECT_TRUE(!f.laisses.isEmpty() && !f.messages.empty() && f.messages.back().texte.contains(f.laisses.front()));
    }
}
