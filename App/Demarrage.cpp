#include "Demarrage.h"

#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "Platform/Core/Dossiers.h"
#include "Platform/Core/Messages.h"

#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Quobrins/Quobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "StudyModel/Forms/Principale.h"
#include "VentilationModels/Engine/ProjetTerminaux.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <future>
#include <memory>
#include <utility>

// Each loader below handles a missing or unreadable file itself (the table
// stays empty), so start-up with no data file at all completes at once; what
// is missing is said in one warning once the start page is on screen.

namespace {

// The steps of the start-up, in their order.
enum Etape {
    kCaracsValeurs = 1,
    kVentilateurs,
    kDebitsTertiaires,
    kProduits,
    kLogements,
    kGrillesToiture,
    kVolets,
    kGrillesExterieures,
    kNombreEtapes = kGrillesExterieures,
};

// The catalogues of the start-up loaded on a thread of their own (see
// LanceChargementCatalogues). What the thread fills is read once it has ended.
struct TChargementFond {
    bool lance = false;
    std::future<void> fin;
    std::vector<TLectureFichier> lectures; // the thread's reads
    QStringList problemesAffichage;        // the shutter and grille loaders'
    // The scenario form's fan table, loaded by the thread too, and what its
    // loader had to say, until ChargeTableVentilateursScenarios takes it.
    bool tableVentilateursChargee = false;
    QString avertissementTableVentilateurs;
};

struct TEtatDemarrage {
    TSuiviDemarrage *suivi = nullptr;
    TChargementFond fond;
    // The reads of the whole start-up, from the main window's creation to
    // its first showing.
    std::unique_ptr<TJournalLectures> journal;
    TAvertissementDemarrage avertissement;
    // A smoke-fan table read but too long for the table.
    QString tableVentilateurs;
};

TEtatDemarrage &etat()
{
    static TEtatDemarrage e;
    return e;
}

void etape(int numero, const QString &libelle)
{
    // A step of the loading thread reaches the follower through the main
    // thread's events.
    QCoreApplication *application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(application, [numero, libelle] { etape(numero, libelle); }, Qt::QueuedConnection);
        return;
    }
    if (etat().suivi)
        etat().suivi->etape(numero, kNombreEtapes, libelle);
}

void chargeTableCaracsValeurs(const QString &dossierDonnees)
{
    etape(kCaracsValeurs, QStringLiteral("Table des caractéristiques"));
    ChargeTableCaracsValeurs(dossierDonnees);
}

// The settings object: every catalogue reads its folders. Making it may
// create the user's folders (and say so when it cannot).
TSys &creeSys()
{
    TSys &sys = CreeSys();
    sys.CurrentLanguage = 1;
    sys.CurrentCountry = 1;
    sys.PathUser = GetRepertoireAppData();
    return sys;
}

// Waits for the loading thread, showing its steps as they come.
void attendsChargementFond()
{
    TChargementFond &fond = etat().fond;
    while (fond.fin.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    fond.fin.get(); // a failure of the thread goes on from here
}

QString nomAffiche(const QString &chemin) { return QDir::toNativeSeparators(QDir::cleanPath(chemin)); }

QString raisonEchec(const TLectureFichier &l)
{
    switch (l.etat) {
    case EtatLecture::Absent:
        return QStringLiteral("fichier introuvable");
    case EtatLecture::Vide:
        return QStringLiteral("fichier vide");
    case EtatLecture::Illisible:
        return l.raison;
    case EtatLecture::Lu:
        break;
    }
    return QStringLiteral("aucune ligne de données");
}

} // namespace

TListesTaillesSorties &ListesTaillesSorties()
{
    static TListesTaillesSorties listes;
    return listes;
}

void DefinitSuiviDemarrage(TSuiviDemarrage *suivi) { etat().suivi = suivi; }

const TAvertissementDemarrage &AvertissementDemarrage() { return etat().avertissement; }

void ChargeSingletonsDemarrage(const TSys &sys, const QString &dossierDonnees)
{
    // Fan catalogue, created empty and filled with its companion tables.
    etape(kVentilateurs, QStringLiteral("Catalogue des ventilateurs"));
    BaseZelbor() = std::make_unique<TBaseZelbor>();
    ChargeCatalogueVentilateurs(*BaseZelbor(), sys.PathRessource, sys.PathCourbesExternes, false,
                                sys.CurrentLanguage, sys.PathEfficaciteExterne);

    // Fan-selection duty, reset to its defaults.
    Hypotheses() = std::make_unique<THypotheses>();
    Hypotheses()->Init();

    // Tertiary flow table (Debits_Tertiaire.csv and Type_Local.csv).
    etape(kDebitsTertiaires, QStringLiteral("Débits des locaux tertiaires"));
    CreeBaseDebitTertiaireFR(sys.PathRessource);

    // Product catalogue.
    etape(kProduits, QStringLiteral("Catalogue des produits"));
    ChargeCatalogueProduits(sys.CurrentLanguage, sys.PathRessource, sys.PathCatalogueZelbor);

    // Empty project of terminals, then the dwelling configurations.
    etape(kLogements, QStringLiteral("Configurations des logements"));
    CreeProjet();
    CreeRT2005(sys.PathRessource, sys.noAT);

    // Free-area table of the roof-outlet grille.
    etape(kGrillesToiture, QStringLiteral("Grilles de sortie de toiture"));
    ChargeTableAk(dossierDonnees);
}

void FormCreatePrincipale(TfrmPrincipale &principale)
{
    // Every read of the start-up goes into one journal: the splash keeps
    // painting through it, and the warning names the files that failed.
    etat().avertissement = TAvertissementDemarrage();
    etat().journal = std::make_unique<TJournalLectures>();
    etat().journal->surLecture = [](const TLectureFichier &) {
        if (etat().suivi)
            etat().suivi->activite();
    };

    // The study model's globals take their start values first: the
    // internal-version switch off, the Krabel-only option on, and the study
    // file named on the command line (opened by the project page).
    VersionInterne = false;
    OptionKrabelsUniquement = true;
    FichierEtudeLigneDeCommande = principale.FichierLigneDeCommande;
    // The save dialogs of the prints open in the current study's folder.
    Platform::definirDossierEnregistrement(&DossierBatimentEnCours);

    if (etat().fond.lance) {
        attendsChargementFond();
        return;
    }

    // Characteristic/value table, before the settings object.
    chargeTableCaracsValeurs(GetRepertoireDonnees());
    ChargeSingletonsDemarrage(creeSys(), GetRepertoireDonnees());
}

void LanceChargementCatalogues()
{
    TChargementFond &fond = etat().fond;
    if (fond.lance)
        return;
    TSys &sys = creeSys();
    // The program's folder is cached by Qt on its first use: asked here, on
    // this thread, before the loading thread reads it.
    const QString dossierDonnees = GetRepertoireDonnees();
    fond.lance = true;
    fond.fin = std::async(std::launch::async, [&sys, dossierDonnees] {
        TJournalLectures journal;
        chargeTableCaracsValeurs(dossierDonnees);
        ChargeSingletonsDemarrage(sys, dossierDonnees);
        QStringList problemes = ChargeCataloguesAffichage(dossierDonnees);
        // The scenario form's table, which its creation would load on the
        // main thread later on.
        QString avertissement;
        const bool tropLongue = ChargementDonneesVentilo(dossierDonnees + kFichierTableVentilateurs, TableVentilateurs, avertissement);
        etat().fond.lectures = journal.lectures();
        etat().fond.problemesAffichage = std::move(problemes);
        etat().fond.tableVentilateursChargee = true;
        etat().fond.avertissementTableVentilateurs = tropLongue ? avertissement : QString();
    });
}

QStringList ChargeCataloguesAffichage(const QString &dossierDonnees)
{
    return ChargeCataloguesVoletsGrilles(dossierDonnees, ListesTaillesSorties(), [](const QString &libelle) {
        etape(libelle == QStringLiteral("Catalogue des volets") ? kVolets : kGrillesExterieures, libelle);
    });
}

void FormShowPrincipale(TfrmPrincipale &principale)
{
    // The shutter catalogue (with each row's free-area rows), then the
    // exterior-grille catalogue, both from the data folder, before the first
    // page is shown.
    // (Already loaded when the start-up's thread loaded them.)
    TChargementFond &fond = etat().fond;
    QStringList problemes = fond.lance ? fond.problemesAffichage : ChargeCataloguesAffichage(GetRepertoireDonnees());
    if (!etat().tableVentilateurs.isEmpty())
        problemes << etat().tableVentilateurs;

    // Whatever is missing is told in one warning once the window and its
    // page are on screen, so a missing catalogue never holds up the start
    // page; its list goes into the box's details.
    std::vector<TLectureFichier> lectures = std::move(fond.lectures);
    fond = TChargementFond();
    if (etat().journal)
        lectures.insert(lectures.end(), etat().journal->lectures().begin(), etat().journal->lectures().end());
    etat().journal.reset();
    if (Sys())
        etat().avertissement = BilanCataloguesDemarrage(*Sys(), GetRepertoireDonnees(), lectures, problemes);
    if (!etat().avertissement.vide())
        QTimer::singleShot(0, &principale, [] {
            const TAvertissementDemarrage &a = etat().avertissement;
            Platform::afficherAvertissement(a.texte, a.details.join(QLatin1Char('\n')));
        });
}

TAvertissementDemarrage BilanCataloguesDemarrage(const TSys &sys, const QString &dossierDonnees,
                                                 const std::vector<TLectureFichier> &lectures,
                                                 const QStringList &problemesAffichage)
{
    // Each catalogue with the file that feeds it and whether it came up empty.
    struct Controle {
        QString chemin;
        QString libelle;
        bool vide;
    };
    const QString &r = sys.PathRessource;
    const QString &d = dossierDonnees;
    std::vector<Controle> controles = {
        {d + QStringLiteral("Tmx.CaracsValeurs.csv"), QStringLiteral("table des caractéristiques"),
         RechCaracValeur().Count() == 0},
        {r + QStringLiteral("Ventilateurs.csv"), QStringLiteral("catalogue des ventilateurs"),
         !BaseZelbor() || BaseZelbor()->Count() == 0},
        {r + QStringLiteral("quobrins/") + TQuobrins::kNomFichier, QStringLiteral("ventilateurs hélicoïdes"),
         !CatalogueQuobrins() || CatalogueQuobrins()->count() == 0},
        {r + kFichierDonneesElectriques, QStringLiteral("données électriques des moteurs"),
         !DonneesElectriques() || DonneesElectriques()->fListeDonneesElectriques.empty()},
        {r + kFichierDebitsTertiaire, QStringLiteral("débits des locaux tertiaires"),
         !BaseDebitTertiaireFR() || BaseDebitTertiaireFR()->lignes.empty()},
        {r + kFichierTypeLocal, QStringLiteral("types de locaux tertiaires"),
         !BaseDebitTertiaireFR() || BaseDebitTertiaireFR()->modulations.empty()},
        {r + TClumberaNew::FichierArticles(sys.CurrentLanguage), QStringLiteral("articles du catalogue des produits"),
         ClumberaNew().articles.empty()},
        {r + TClumberaNew::FichierProduits(sys.CurrentLanguage), QStringLiteral("catalogue des produits"),
         ClumberaNew().produits.empty()},
        {d + kFichierTableAk, QStringLiteral("grilles de sortie de toiture"), TableAk.empty()},
        {d + kFichierTableVentilateurs, QStringLiteral("ventilateurs de désenfumage"),
         TableVentilateurs.at(TTableVentilateurs::Premier).FAbrege.isEmpty()},
        {d + QStringLiteral("Volets.csv"), QStringLiteral("catalogue des volets"), Lst_Volets().empty()},
        {d + QStringLiteral("Grilles Exterieures.csv"), QStringLiteral("catalogue des grilles extérieures"),
         Lst_Grilles().empty()},
    };
    if (RT2005())
        for (const QString &fichier : RT2005()->FichiersSansConfiguration(sys.noAT))
            controles.push_back({r + fichier, QStringLiteral("configurations des logements"), true});

    // The last read of each file tells what became of it.
    auto derniereLecture = [&](const QString &chemin) -> const TLectureFichier * {
        const QString propre = QDir::cleanPath(chemin);
        for (auto it = lectures.rbegin(); it != lectures.rend(); ++it)
            if (QDir::cleanPath(it->chemin) == propre)
                return &*it;
        return nullptr;
    };
    // A file the shutter and grille loaders already named is not named again.
    const QString dejaDit = problemesAffichage.join(QLatin1Char('\n'));
    QStringList nommes;
    auto dejaNomme = [&](const QString &chemin) {
        const QString propre = QDir::cleanPath(chemin);
        return nommes.contains(propre) || dejaDit.contains(propre) || dejaDit.contains(chemin);
    };

    TAvertissementDemarrage a;
    for (const Controle &c : controles) {
        if (!c.vide || dejaNomme(c.chemin))
            continue;
        const TLectureFichier *l = derniereLecture(c.chemin);
        TLectureFichier absent;
        absent.etat = FichierExiste(c.chemin) ? EtatLecture::Lu : EtatLecture::Absent;
        a.details << QStringLiteral("« %1 » (%2) : %3.").arg(nomAffiche(c.chemin), c.libelle, raisonEchec(l ? *l : absent));
        nommes << QDir::cleanPath(c.chemin);
    }
    for (const TLectureFichier &l : lectures) {
        if (l.etat == EtatLecture::Lu || dejaNomme(l.chemin))
            continue;
        a.details << QStringLiteral("« %1 » : %2.").arg(nomAffiche(l.chemin), raisonEchec(l));
        nommes << QDir::cleanPath(l.chemin);
    }
    a.details << problemesAffichage;
    if (!a.details.isEmpty())
        a.texte = QStringLiteral("Des catalogues de Tromalyxe manquent, sont vides ou n'ont pas pu être lus "
                                 "entièrement : les produits qu'ils décrivent manqueront aux sélections.\n\n"
                                 "Le détail nomme chaque fichier en cause. Remettez ces fichiers en place "
                                 "ou corrigez-les, puis relancez Tromalyxe.");
    return a;
}

void ChargeTableVentilateursScenarios()
{
    // A missing or unreadable file leaves the table empty, which the
    // start-up warning tells; a file too long for it is told there as well.
    etat().tableVentilateurs.clear();
    TChargementFond &fond = etat().fond;
    if (fond.lance && fond.fin.valid())
        fond.fin.wait();
    if (fond.tableVentilateursChargee) {
        // Loaded with the catalogues.
        fond.tableVentilateursChargee = false;
        etat().tableVentilateurs = std::exchange(fond.avertissementTableVentilateurs, QString());
        return;
    }
    QString avertissement;
    if (ChargementDonneesVentilo(GetRepertoireDonnees() + kFichierTableVentilateurs, TableVentilateurs, avertissement))
        etat().tableVentilateurs = avertissement;
}

void FormDestroyPrincipale(TfrmPrincipale &principale)
{
    (void)principale;
    etat().journal.reset();
    // The current study goes first, before the catalogues its floors point
    // into; then the tables in the reverse order of their creation.
    LibereBatiment();
    TableAk.clear();
    LibereRT2005();
    LibereProjet();
    LibereBaseBouche();
    LibereBaseDebitTertiaireFR();
    Hypotheses().reset();
    BaseZelbor().reset();
    FinalisationStructureCatalogue();
    LibereSys();
    libererTablesQuobrins();
    libererDonneesElectriques();
}
