// The main window's start-up on the shipped sample data (copied beside the
// test executable): every program-wide catalogue and table is created and
// filled in its place, and the window's destruction frees them all.
#include <gtest/gtest.h>

#include "Demarrage.h"
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "FanSelection/Engine/Quobrins/Quobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/BoitesDeMessage.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Forms/Splash.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "DesignDialogs/Forms/PBTourelle.h"
#include "VentilationModels/Engine/ProjetTerminaux.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>

#include "common/TestSupport.h"

#include <memory>

namespace {

// Records the steps the splash would show.
struct SuiviEssai : TSuiviDemarrage {
    QStringList etapes;
    int activites = 0;
    void etape(int numero, int total, const QString &libelle) override
    {
        etapes << QStringLiteral("%1/%2 %3").arg(numero).arg(total).arg(libelle);
    }
    void activite() override { ++activites; }
};

TEST(AppDemarrage, SingletonsChargesPuisLiberes)
{
    SuiviEssai suivi;
    DefinitSuiviDemarrage(&suivi);
    QStringList messages;
    const auto precedent = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &t) {
        messages << t;
        return Platform::Answer::Ok;
    });

    auto principale = std::make_unique<TfrmPrincipale>(
        QStringList{QStringLiteral("INT"), QStringLiteral("etude.etx")},
        TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});

    // Created with the window, in their order.
    EXPECT_EQ(FichierEtudeLigneDeCommande, QStringLiteral("etude.etx"));
    EXPECT_TRUE(OptionKrabelsUniquement);
    ASSERT_NE(Sys(), nullptr);
    EXPECT_EQ(Sys()->CurrentLanguage, 1);
    EXPECT_EQ(Sys()->CurrentCountry, 1);
    EXPECT_GT(RechCaracValeur().Count(), 0);
    ASSERT_TRUE(BaseZelbor());
    EXPECT_GE(BaseZelbor()->Count(), 40);
    ASSERT_NE(CatalogueQuobrins(), nullptr);
    EXPECT_GT(CatalogueQuobrins()->count(), 0);
    EXPECT_NE(DonneesElectriques(), nullptr);
    EXPECT_TRUE(Hypotheses());
    EXPECT_NE(BaseDebitTertiaireFR(), nullptr);
    EXPECT_FALSE(ClumberaNew().articles.empty());
    EXPECT_NE(Projet(), nullptr);
    EXPECT_NE(RT2005(), nullptr);
    EXPECT_FALSE(TableAk.empty());
    // The scenario form's creation fills the smoke-fan table.
    ChargeTableVentilateursScenarios();
    EXPECT_EQ(TableVentilateurs.at(1).FAbrege, QStringLiteral("GURBIX_400_1V"));
    // The shutter and grille catalogues wait for the first showing.
    EXPECT_TRUE(Lst_Volets().empty());

    principale->show();
    QApplication::processEvents();
    EXPECT_GE(Lst_Volets().size(), 60u);
    EXPECT_FALSE(Lst_Grilles().empty());
    EXPECT_FALSE(ListesTaillesSorties().cbHauteurSP.isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(AvertissementDemarrage().vide()) << AvertissementDemarrage().details.join('\n').toStdString();
    // Every catalogue of the start-up is a step of the splash, in order, and
    // each file read keeps it painting.
    EXPECT_EQ(suivi.etapes, (QStringList{QString::fromUtf8("1/8 Table des caractéristiques"),
                                         "2/8 Catalogue des ventilateurs",
                                         QString::fromUtf8("3/8 Débits des locaux tertiaires"),
                                         "4/8 Catalogue des produits", "5/8 Configurations des logements",
                                         "6/8 Grilles de sortie de toiture", "7/8 Catalogue des volets",
                                         QString::fromUtf8("8/8 Catalogue des grilles extérieures")}));
    EXPECT_GT(suivi.activites, 60);
    DefinitSuiviDemarrage(nullptr);

    principale.reset();
    EXPECT_EQ(Sys(), nullptr);
    EXPECT_FALSE(BaseZelbor());
    EXPECT_FALSE(Hypotheses());
    EXPECT_EQ(TablesQuobrins(), nullptr);
    EXPECT_EQ(DonneesElectriques(), nullptr);
    EXPECT_EQ(BaseDebitTertiaireFR(), nullptr);
    EXPECT_EQ(RT2005(), nullptr);
    EXPECT_EQ(Projet(), nullptr);
    EXPECT_TRUE(TableAk.empty());
    EXPECT_TRUE(Lst_Volets().empty());
    Platform::setMessageHandler(precedent);
}

// The program's start-up: the catalogues load on a thread of their own
// while the splash is shown; the window's creation waits for them and the
// splash still gets every step, in order, on the main thread. Everything is
// loaded as by the window itself, the shutters and grilles included.
// The messages shown while it lives, and the follower of the start-up.
struct TemoinsDemarrage {
    SuiviEssai suivi;
    QStringList messages;
    Platform::MessageHandler precedent = Platform::setMessageHandler(
        [this](Platform::MessageKind, const QString &, const QString &texte) {
            messages << texte;
            return Platform::Answer::Ok;
        });
    TemoinsDemarrage() { DefinitSuiviDemarrage(&suivi); }
    ~TemoinsDemarrage()
    {
        DefinitSuiviDemarrage(nullptr);
        Platform::setMessageHandler(precedent);
    }
};

TEST(AppDemarrage, CataloguesChargesSurUnFilDeFond)
{
    TemoinsDemarrage temoins;
    const QStringList &messages = temoins.messages;
    const SuiviEssai &suivi = temoins.suivi;
    LanceChargementCatalogues();
    ASSERT_NE(Sys(), nullptr);
    auto principale = std::make_unique<TfrmPrincipale>(
        QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
    EXPECT_EQ(suivi.etapes.size(), 8);
    EXPECT_EQ(suivi.etapes.value(0), QString::fromUtf8("1/8 Table des caractéristiques"));
    EXPECT_EQ(suivi.etapes.value(7), QString::fromUtf8("8/8 Catalogue des grilles extérieures"));
    EXPECT_GT(RechCaracValeur().Count(), 0);
    ASSERT_TRUE(BaseZelbor());
    EXPECT_GE(BaseZelbor()->Count(), 40);
    EXPECT_FALSE(ClumberaNew().articles.empty());
    EXPECT_NE(RT2005(), nullptr);
    EXPECT_FALSE(TableAk.empty());
    EXPECT_GE(Lst_Volets().size(), 60u);
    EXPECT_FALSE(ListesTaillesSorties().cbHauteurSP.isEmpty());
    ChargeTableVentilateursScenarios();
    principale->show();
    QApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(AvertissementDemarrage().vide()) << AvertissementDemarrage().details.join('\n').toStdString();
    principale.reset();
    EXPECT_EQ(Sys(), nullptr);
    EXPECT_TRUE(Lst_Volets().empty());
}

} // namespace

namespace {

// Start-up on a data set where every catalogue is missing, empty, header
// only or unreadable: each is named once in the warning's details, with
// what is wrong, and the summary fits in a few lines.
TEST(AppDemarrage, CataloguesManquantsOuVidesNommes)
{
    const QString base = TestSupport::dataPath(QStringLiteral("catalogues/vides/"));
    const QString donnees = base + QStringLiteral("Donnees/");
    TJournalLectures journal;
    ChargeTableCaracsValeurs(donnees);
    TSys &sys = CreeSys();
    sys.CurrentLanguage = 1;
    sys.PathRessource = base + QStringLiteral("Ressource/");
    sys.PathCatalogueZelbor = sys.PathRessource + QStringLiteral("Catalogue_Zelbor/");
    sys.PathCourbesExternes = sys.PathRessource + QStringLiteral("CourbesExternes/");
    sys.PathEfficaciteExterne = sys.PathRessource + QStringLiteral("EfficaciteExterneEN131417/");
    QElapsedTimer chrono;
    chrono.start();
    ChargeSingletonsDemarrage(sys, donnees);
    TableVentilateurs.Vide(); // the smoke-fan table as a missing file leaves it
    const QStringList problemes = ChargeCataloguesAffichage(donnees);
    const TAvertissementDemarrage a = BilanCataloguesDemarrage(sys, donnees, journal.lectures(), problemes);
    EXPECT_LT(chrono.elapsed(), 1000);

    const QString details = a.details.join(QLatin1Char('\n'));
    const char *const attendus[] = {
        "Tmx.CaracsValeurs.csv » (table des caractéristiques) : aucune ligne de données.",
        "Ventilateurs.csv » (catalogue des ventilateurs) : aucune ligne de données.",
        "Debits_Tertiaire.csv » (débits des locaux tertiaires) : fichier vide.",
        "Type_Local.csv » (types de locaux tertiaires) : un dossier porte ce nom.",
        "export_abr_g_fr_.csv » (articles du catalogue des produits) : aucune ligne de données.",
        "export_produit_fr_.csv » (catalogue des produits) : fichier introuvable.",
        "ezno_quobrins.csv » (ventilateurs hélicoïdes) : fichier introuvable.",
        "donneesElec.csv » (données électriques des moteurs) : fichier introuvable.",
        "KT514_Ak.csv » (grilles de sortie de toiture) : fichier introuvable.",
        "ventilateur desenfumage.csv » (ventilateurs de désenfumage) : fichier introuvable.",
        "Volets.csv » (catalogue des volets) : aucune ligne de données.",
        "AT2018_HygroAMi.csv » (configurations des logements) : fichier introuvable.",
        "ezno_poidsMoteur.csv » : fichier introuvable.",
        "Grilles Exterieures.csv » : fichier introuvable.",
    };
    for (const char *attendu : attendus)
        EXPECT_EQ(details.count(QString::fromUtf8(attendu)), 1) << attendu << "\n" << details.toStdString();
    // One line a file: no file is named twice.
    QStringList fichiers;
    for (const QString &ligne : a.details) {
        const QString nom = ligne.section(QString::fromUtf8("»"), 0, 0).section(QString::fromUtf8("«"), 1);
        EXPECT_FALSE(fichiers.contains(nom)) << nom.toStdString();
        fichiers << nom;
    }
    EXPECT_LT(a.texte.count(QLatin1Char('\n')), 4);
    EXPECT_FALSE(a.texte.contains(QStringLiteral(".csv")));

    // The singletons go, as at the end of a run.
    FinalisationStructureCatalogue();
    LibereRT2005();
    LibereProjet();
    LibereBaseDebitTertiaireFR();
    Hypotheses().reset();
    BaseZelbor().reset();
    LibereSys();
    libererTablesQuobrins();
    libererDonneesElectriques();
}

} // namespace

// A study named on the command line that does not exist: the error comes
// while the splash is up, which stays on top of every window. The splash
// closes before the message is shown, so its box is seen at once.
TEST(AppDemarrage, UneErreurDuDemarrageFermeDAbordLeSplash)
{
    QTemporaryDir dossier;
    const QString absente = dossier.filePath(QStringLiteral("Étude absente.etx"));
    QStringList messages;
    QList<bool> splashVisible;
    TfrmSplash *splash = nullptr;
    const QString captures = qEnvironmentVariable("TMX_CAPTURES");
    const auto precedent = Platform::setMessageHandler([&](Platform::MessageKind genre, const QString &titre,
                                                           const QString &t) {
        messages << t;
        splashVisible << (splash != nullptr && splash->isVisible());
        if (captures.isEmpty())
            return Platform::Answer::Ok;
        // The program's own box, photographed with the whole screen, then closed.
        const QString image = QStringLiteral("demarrage_message_%1.png").arg(messages.size());
        QTimer::singleShot(300, [captures, image] {
            if (QScreen *ecran = QGuiApplication::primaryScreen())
                ecran->grabWindow(0).save(QDir(captures).filePath(image));
            if (QWidget *boite = QApplication::activeModalWidget())
                boite->close();
        });
        return Platform::afficherBoiteDeMessage(genre, titre, t);
    });
    {
        TfrmSplash ecran;
        splash = &ecran;
        ecran.afficheEtPeint();
        ASSERT_TRUE(ecran.isVisible());
        TfrmPrincipale principale(QStringList{});
        new Tfrm_menu(principale, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        new Tfrm_gestion_projet(principale);
        FichierEtudeLigneDeCommande = absente;
        OuvreEtudeDeLaLigneDeCommande();
        principale.show();
        QApplication::processEvents();
        EXPECT_FALSE(ecran.isVisible());
        splash = nullptr;
        LibereBatiment();
    }
    EXPECT_EQ(messages, QStringList{QStringLiteral("Le fichier « %1 » n'existe pas.").arg(absente)});
    EXPECT_EQ(splashVisible, QList<bool>{false});
    // Once the splash is gone, messages no longer reach for it.
    Platform::afficherInformation(QStringLiteral("Après"));
    EXPECT_EQ(messages.size(), 2);
    FichierEtudeLigneDeCommande.clear();
    Platform::setMessageHandler(precedent);
}
