// The calculation-details report: its scenarios, its document, its files.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QImage>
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
    EXPECT_EQ(r.Message, QStringLiteral("Erreur lors de la création du fichier."));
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
