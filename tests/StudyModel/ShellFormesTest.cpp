// Main window pages, start page and its update preference, start-up of the
// program itself.
#include <gtest/gtest.h>

#include "Platform/Core/VersionExe.h"
#include "Platform/Ui/ImageDeFond.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/ImagesInterface.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Forms/VisionneuseTexte.h"
#include "Platform/Core/Messages.h"
#include "common/FenetresEcran.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// A main window with its start page, as the program builds them.
struct Fenetre {
    std::unique_ptr<TfrmPrincipale> principale;
    Tfrm_menu *menu = nullptr;

    explicit Fenetre(const QString &cheminPreferences)
        : principale(std::make_unique<TfrmPrincipale>(QStringList{}))
        , menu(new Tfrm_menu(*principale, cheminPreferences))
    {
    }
    template <typename T>
    T *controle(const char *nom) const
    {
        return principale->findChild<T *>(QLatin1String(nom));
    }
    // The host panels that the user sees.
    QStringList hotesVisibles() const
    {
        QStringList noms;
        for (uint8_t p = 0; p < 3; ++p)
            if (principale->hote(p)->isVisible())
                noms << principale->hote(p)->objectName();
        return noms;
    }
};

// A page of a form built elsewhere that counts its preparations and goes
// back one page when it is left, as the project and column pages do.
struct PageEssai {
    int affichages = 0, fermetures = 0;
    bool echec = false;
    QWidget *panneau = new QWidget();

    TPageHote hote(TfrmPrincipale &principale, uint8_t pagePrecedente)
    {
        return {panneau,
                [this] {
                    ++affichages;
                    if (echec)
                        throw std::runtime_error("préparation impossible");
                },
                [this, &principale, pagePrecedente] {
                    ++fermetures;
                    principale.FPage = pagePrecedente;
                    principale.ActualiseFrame();
                }};
    }
};

TEST(ShellPrincipale, PagesFermetureEtCurseur)
{
    QTemporaryDir dir;
    const QString preferences = CheminPreferenceUtilisateur(dir.path());
    Fenetre f(preferences);
    EXPECT_EQ(frmPrincipale(), f.principale.get());
    EXPECT_EQ(frm_menu(), f.menu);
    EXPECT_EQ(f.principale->windowTitle(), "Tromalyxe");
    PageEssai gestion, conduit;
    f.principale->enregistrePage(TfrmPrincipale::kPageGestion, gestion.hote(*f.principale, TfrmPrincipale::kPageMenu));
    f.principale->enregistrePage(TfrmPrincipale::kPageConduit, conduit.hote(*f.principale, TfrmPrincipale::kPageGestion));

    f.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.principale.get()));
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelMenu"});
    EXPECT_TRUE(f.menu->isVisibleTo(f.principale->hote(0)));

    // The project tile is live once the project page exists.
    auto *tuileProjet = f.controle<Platform::LabelCliquable>("Label5");
    ASSERT_NE(tuileProjet, nullptr);
    EXPECT_TRUE(tuileProjet->isEnabled());
    QTest::mouseClick(tuileProjet, Qt::LeftButton);
    EXPECT_EQ(f.principale->FPage, TfrmPrincipale::kPageGestion);
    EXPECT_TRUE(f.principale->PremierLancement);
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelGestion"});
    EXPECT_TRUE(QFileInfo::exists(preferences)); // leaving the start page saved the preferences

    f.principale->FPage = TfrmPrincipale::kPageConduit;
    f.principale->ActualiseFrame();
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelConduit"});

    // Closing goes back one page at a time; only the start page ends.
    f.principale->close();
    EXPECT_EQ(conduit.fermetures, 1);
    EXPECT_TRUE(f.principale->isVisible());
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelGestion"});
    f.principale->close();
    EXPECT_EQ(gestion.fermetures, 1);
    EXPECT_TRUE(f.principale->isVisible());
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelMenu"});
    QFile::remove(preferences);
    f.principale->close();
    EXPECT_FALSE(f.principale->isVisible());
    EXPECT_TRUE(QFileInfo::exists(preferences)); // written by the start page on the way out

    // A failed preparation: the error reaches the caller, the cursor is the
    // one shown before, no page is shown.
    f.principale->show();
    conduit.echec = true;
    f.principale->FPage = TfrmPrincipale::kPageConduit;
    EXPECT_THROW(f.principale->ActualiseFrame(), std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f.hotesVisibles().isEmpty());
}

// Pages made on first showing: available (the project tile is live) before
// they exist; one creation makes both study pages, once, when either is first
// shown; the start page alone never runs it.
TEST(ShellPrincipale, PagesDifferees)
{
    QTemporaryDir dir;
    Fenetre f(CheminPreferenceUtilisateur(dir.path()));
    PageEssai gestion, conduit;
    int creations = 0;
    const auto creation = [&] {
        ++creations;
        f.principale->enregistrePage(TfrmPrincipale::kPageGestion, gestion.hote(*f.principale, TfrmPrincipale::kPageMenu));
        f.principale->enregistrePage(TfrmPrincipale::kPageConduit, conduit.hote(*f.principale, TfrmPrincipale::kPageGestion));
    };
    f.principale->enregistrePageDifferee(TfrmPrincipale::kPageGestion, creation);
    f.principale->enregistrePageDifferee(TfrmPrincipale::kPageConduit, creation);
    EXPECT_TRUE(f.principale->pageDisponible(TfrmPrincipale::kPageGestion));
    EXPECT_TRUE(f.controle<Platform::LabelCliquable>("Label5")->isEnabled());

    f.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.principale.get()));
    EXPECT_EQ(creations, 0);
    f.principale->close(); // the start page's close with deferred pages still ends the program
    EXPECT_FALSE(f.principale->isVisible());
    f.principale->show();

    f.principale->FPage = TfrmPrincipale::kPageConduit;
    f.principale->ActualiseFrame();
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(conduit.affichages, 1);
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelConduit"});
    f.principale->close();
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(gestion.affichages, 1);
    EXPECT_EQ(f.hotesVisibles(), QStringList{"PanelGestion"});

    // A creation that fails reaches the caller, shows no page and is not run
    // again half-way through.
    Fenetre g(CheminPreferenceUtilisateur(dir.path()));
    int echecs = 0;
    g.principale->enregistrePageDifferee(TfrmPrincipale::kPageGestion, [&] {
        ++echecs;
        throw std::runtime_error("création impossible");
    });
    g.principale->show();
    g.principale->FPage = TfrmPrincipale::kPageGestion;
    EXPECT_THROW(g.principale->ActualiseFrame(), std::runtime_error);
    EXPECT_TRUE(g.hotesVisibles().isEmpty());
    g.principale->ActualiseFrame();
    EXPECT_EQ(echecs, 1);
    EXPECT_FALSE(g.principale->pageDisponible(TfrmPrincipale::kPageGestion));
}

// The title bar of the main window offers what its design gives it: the
// system menu, minimise and close, and no maximise button.
TEST(ShellPrincipale, BoutonsDeLaBarreDeTitre)
{
    const TfrmPrincipale f(QStringList{});
    const Qt::WindowFlags drapeaux = f.windowFlags();
    const struct {
        const char *bouton;
        Qt::WindowType drapeau;
        bool present;
    } boutons[] = {
        {"system menu", Qt::WindowSystemMenuHint, true},
        {"minimise", Qt::WindowMinimizeButtonHint, true},
        {"close", Qt::WindowCloseButtonHint, true},
        {"maximise", Qt::WindowMaximizeButtonHint, false},
    };
    // Only the buttons named: the window manager's defaults do not apply.
    EXPECT_TRUE(drapeaux.testFlag(Qt::CustomizeWindowHint));
    for (const auto &b : boutons)
        EXPECT_EQ(drapeaux.testFlag(b.drapeau), b.present) << b.bouton;
}

// The main window as the program opens it, on a 1280 x 900 screen with
// window frames (a run of its own, ShellPrincipaleEcran below): moved low,
// to (40, 400), and shown, it comes up until its frame's last row is the
// work area's last (899), no higher and no lower, keeping its designed size.
TEST(ShellPrincipale, RameneeDansLaZoneDeTravail)
{
    FenetresEcran::LanceSurEcran(QSize(1280, 900), QStringLiteral("ShellPrincipaleEcran.*"));
}

// Run by the test above, on the screen it names.
TEST(ShellPrincipaleEcran, CadreJusquALaDerniereRangee)
{
    if (FenetresEcran::EcranDemande().isEmpty())
        GTEST_SKIP() << "run by ShellPrincipale.RameneeDansLaZoneDeTravail";
    TfrmPrincipale f(QStringList{});
    ASSERT_EQ(f.screen()->availableGeometry(), QRect(0, 0, 1280, 900));
    f.move(40, 400);
    f.montreDansLaZoneDeTravail();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    FenetresEcran::AttendMiseEnPage(f);
    ASSERT_FALSE(f.windowHandle()->frameMargins().isNull()) << "the screen gives windows a frame";
    const QRect cadre = f.frameGeometry();
    EXPECT_EQ(cadre.bottom(), 899) << cadre.y() << " + " << cadre.height();
    EXPECT_TRUE(f.screen()->availableGeometry().contains(cadre));
    EXPECT_EQ(f.size(), QSize(1008, 729));
}

TEST(ShellMenu, CaseMajAutoPersistante)
{
    QTemporaryDir dir;
    const QString preferences = CheminPreferenceUtilisateur(dir.path());
    {
        Fenetre f(preferences);
        f.principale->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.principale.get()));
        // No file: created with the defaults, the box unticked.
        EXPECT_TRUE(QFileInfo::exists(preferences));
        EXPECT_FALSE(TFichierIni(preferences).ReadBool("MajTx", "MajAuto", true));
        auto *cb = f.controle<QCheckBox>("cbMajAuto");
        ASSERT_NE(cb, nullptr);
        EXPECT_FALSE(cb->isChecked());
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(8, cb->height() / 2)); // on the box itself
        EXPECT_TRUE(cb->isChecked());
        EXPECT_TRUE(PreferencesMaj().MajAuto);
        f.principale->close(); // on the start page: the program would end here
    }
    EXPECT_TRUE(TFichierIni(preferences).ReadBool("MajTx", "MajAuto", false));
    PreferencesMaj().PreferenceParDefaut(); // a new run starts from nothing in memory
    {
        Fenetre f(preferences);
        f.principale->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.principale.get()));
        EXPECT_TRUE(f.controle<QCheckBox>("cbMajAuto")->isChecked());
        auto *cb = f.controle<QCheckBox>("cbMajAuto");
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(8, cb->height() / 2));
        f.principale->close();
    }
    EXPECT_FALSE(TFichierIni(preferences).ReadBool("MajTx", "MajAuto", true));
}

TEST(ShellMenu, VersionControlesCachesEtCommandes)
{
    QTemporaryDir dir;
    Fenetre f(CheminPreferenceUtilisateur(dir.path()));
    f.principale->setWindowTitle("autre");
    f.menu->Afficher();
    EXPECT_EQ(f.principale->windowTitle(), "Tromalyxe");
    EXPECT_EQ(CodeLogicielMaj(), "TROMALYXE");
    auto *version = f.controle<QLabel>("lbVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(QRegularExpression("^Version : \\d+\\.\\d+\\.\\d+\\.\\d+$").match(version->text()).hasMatch())
        << version->text().toStdString();
    EXPECT_EQ(version->text(), "Version : " + GetVersionExe());
    Platform::simuleRessourceVersion(std::nullopt);
    f.menu->Afficher();
    Platform::retablitRessourceVersion();
    EXPECT_EQ(version->text(), "Version : Erreur");
    for (const char *nom : {"gbInterne", "lbInterne", "lbExterne", "imgCe", "pnMainParent"})
        EXPECT_FALSE(f.controle<QWidget>(nom)->isVisibleTo(f.menu)) << nom;
    for (const char *nom : {"AdvPicture1", "Image3", "Image6", "Label1", "Label2", "AdvGlowButton6"})
        EXPECT_NE(f.controle<QWidget>(nom), nullptr) << nom;
    EXPECT_EQ(f.controle<QLabel>("Label2")->text(),
              QString::fromUtf8("En aucun cas, la sélection de produits établie par ce logiciel ne peut être "
                                "considérée comme une étude de l'installation réalisée. "));

    // Without their forms, the tiles and update buttons are disabled.
    for (const char *nom : {"Image8", "Label5", "Image5", "Label3", "Image7", "Label4", "Image15", "Label6",
                            "btVerifierMaj", "AdvGlowButton1"})
        EXPECT_FALSE(f.controle<QWidget>(nom)->isEnabled()) << nom;
    EXPECT_TRUE(f.controle<QWidget>("cbMajAuto")->isEnabled());
    EXPECT_TRUE(f.controle<QWidget>("AdvGlowButton6")->isEnabled());

    int modeVolet = 0;
    QObject *emetteur = nullptr;
    f.menu->definitCommande(CommandeMenu::ModeVolet, [&] { ++modeVolet; });
    f.menu->definitVerificationMaj([&](QObject *e) { emetteur = e; });
    auto *imageVolet = f.controle<Platform::LabelCliquable>("Image5");
    EXPECT_TRUE(imageVolet->isEnabled());
    QTest::mouseClick(imageVolet, Qt::LeftButton);
    QTest::mouseClick(f.controle<QWidget>("Label3"), Qt::LeftButton);
    EXPECT_EQ(modeVolet, 2);
    QTest::mouseClick(f.controle<QPushButton>("btVerifierMaj"), Qt::LeftButton);
    EXPECT_EQ(emetteur, f.controle<QPushButton>("btVerifierMaj"));
    EXPECT_FALSE(f.controle<QWidget>("Label6")->isEnabled());

    // The fan module opens inside the page, over it.
    auto *pnFond = new QWidget();
    int initialisations = 0;
    f.menu->definitModuleVentilateur(pnFond, [&] { ++initialisations; });
    f.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.principale.get()));
    QTest::mouseClick(f.controle<QWidget>("Label4"), Qt::LeftButton);
    EXPECT_EQ(initialisations, 1);
    EXPECT_TRUE(f.menu->pnMainParent()->isVisible());
    EXPECT_EQ(pnFond->parentWidget(), f.menu->pnMainParent());
    EXPECT_EQ(f.menu->pnMainParent()->size(), f.controle<QWidget>("pnMenu")->size());
}

// A fan module made on the first use of its tile: the tile is live before it
// exists; the creation runs once, its module opens at once.
TEST(ShellMenu, ModuleVentilateurDiffere)
{
    QTemporaryDir dir;
    Fenetre f(CheminPreferenceUtilisateur(dir.path()));
    int creations = 0, initialisations = 0;
    f.menu->definitCreationModuleVentilateur([&] {
        ++creations;
        f.menu->definitModuleVentilateur(new QWidget(), [&] { ++initialisations; });
    });
    EXPECT_TRUE(f.controle<QWidget>("Label4")->isEnabled());
    f.principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.principale.get()));
    EXPECT_EQ(creations, 0);
    QTest::mouseClick(f.controle<QWidget>("Label4"), Qt::LeftButton);
    QTest::mouseClick(f.controle<QWidget>("Image7"), Qt::LeftButton);
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(initialisations, 2);
    EXPECT_TRUE(f.menu->pnMainParent()->isVisible());
}

// "Afficher les changements" shows the change log in a window of the
// program, whatever the desktop's text editor; a log that cannot be read is
// said in French, naming the file.
TEST(ShellMenu, ChangementsAffichesDansUneFenetre)
{
    QTemporaryDir dir;
    Fenetre f(CheminPreferenceUtilisateur(dir.path()));
    QString affiche;
    QTimer::singleShot(0, [&] {
        QWidget *fenetre = QApplication::activeModalWidget();
        ASSERT_NE(fenetre, nullptr);
        EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Changements de Tromalyxe"));
        if (auto *texte = fenetre->findChild<QPlainTextEdit *>(QStringLiteral("memoTexte")))
            affiche = texte->toPlainText();
        fenetre->close();
    });
    QTest::mouseClick(f.controle<QPushButton>("AdvGlowButton6"), Qt::LeftButton);
    QFile journal(GetRepertoireExe() + QStringLiteral("Changement.txt"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_FALSE(affiche.isEmpty());
    EXPECT_EQ(affiche.trimmed(), QString::fromUtf8(journal.readAll()).remove(QLatin1Char('\r')).trimmed());

    QStringList messages;
    const auto precedent = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &t) {
        messages << t;
        return Platform::Answer::Ok;
    });
    EXPECT_FALSE(AfficheFichierTexte(nullptr, dir.filePath("absent.txt"), QStringLiteral("Titre")));
    Platform::setMessageHandler(precedent);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("absent.txt » : fichier introuvable"))) << messages[0].toStdString();
}

// Pictures are decoded at the size they are drawn: the plain file on a
// normal screen, the "@2x" copy (same size in points) on a high-DPI one.
TEST(ShellMenu, ImagesALaTailleDessinee)
{
    struct Cas { const char *nom; QSize taille; };
    const Cas cas[] = {{"Logo.png", {96, 96}}, {"Bandeau.png", {1008, 120}}, {"TuileProjet.png", {140, 140}},
                       {"Splash.png", {398, 200}}};
    for (const Cas &c : cas) {
        const QPixmap simple = ImageInterface(QLatin1String(c.nom), 1.0);
        EXPECT_EQ(simple.size(), c.taille) << c.nom;
        EXPECT_EQ(simple.devicePixelRatio(), 1.0) << c.nom;
        const QPixmap double_ = ImageInterface(QLatin1String(c.nom), 2.0);
        EXPECT_EQ(double_.size(), c.taille * 2) << c.nom;
        EXPECT_EQ(double_.deviceIndependentSize().toSize(), c.taille) << c.nom;
    }
    EXPECT_TRUE(ImageInterface(QStringLiteral("absente.png"), 2.0).isNull());
}

// The start page shows its background picture, decoded at the size the
// page shows it (nothing larger kept), and again at the new size when the
// window grows.
TEST(ShellMenu, FondDeLaPageDecodeALaTailleAffichee)
{
    QTemporaryDir dir;
    Fenetre f(CheminPreferenceUtilisateur(dir.path()));
    f.principale->resize(1008, 729);
    f.principale->show();
    f.principale->FPage = TfrmPrincipale::kPageMenu;
    f.principale->ActualiseFrame();
    QApplication::processEvents();
    auto *fond = f.controle<Platform::ImageDeFond>("Image6");
    ASSERT_NE(fond, nullptr);
    for (const QSize taille : {QSize(1008, 729), QSize(1280, 1024)}) {
        f.principale->resize(taille);
        QApplication::processEvents();
        fond->repaint();
        ASSERT_TRUE(fond->isVisible());
        EXPECT_FALSE(fond->imageDecodee().isNull());
        EXPECT_EQ(fond->imageDecodee().size(), fond->size() * fond->devicePixelRatioF());
    }
}

#ifdef TMX_PROGRAMME
// The program itself, copied into an empty folder (no data file at all),
// with its own user folders.
struct ProgrammeIsole {
    QTemporaryDir dir;
    QString programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    ProgrammeIsole()
    {
        QDir(dir.path()).mkpath("bin");
        QDir(dir.path()).mkpath("maison/run");
        QFile::setPermissions(dir.filePath("maison/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        programme = dir.filePath("bin/Tromalyxe");
        QFile::copy(QStringLiteral(TMX_PROGRAMME), programme);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", dir.filePath("maison"));
        env.insert("XDG_DATA_HOME", dir.filePath("maison/share"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("maison/config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("maison/run"));
    }
    QString preferences() const { return dir.filePath("maison/share/Tromalyxe/PreferenceUtilisateur.dat"); }
    // The process that holds the single-instance lock (0 when none): the
    // lock file's first line.
    qint64 detenteurDuVerrou() const
    {
        QFile verrou(dir.filePath("maison/run/Tromalyxe.lock"));
        if (!verrou.open(QIODevice::ReadOnly))
            return 0;
        return verrou.readLine().trimmed().toLongLong();
    }
    void lance(QProcess &p, const QStringList &arguments = {}) const
    {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(programme, arguments);
    }
};

TEST(ShellDemarrage, SansDonneesEtInstanceUnique)
{
    ProgrammeIsole essai;
    ASSERT_TRUE(QFileInfo(essai.programme).isExecutable());
    QProcess premier;
    QElapsedTimer chrono;
    chrono.start();
    essai.lance(premier, {"INT"});
    ASSERT_TRUE(premier.waitForStarted());
    // The start page is prepared (it creates the preferences file) at once.
    while (!QFileInfo::exists(essai.preferences()) && chrono.elapsed() < 15000 && premier.state() == QProcess::Running)
        QTest::qWait(50);
    EXPECT_TRUE(QFileInfo::exists(essai.preferences()));
    EXPECT_LT(chrono.elapsed(), 15000);
    EXPECT_EQ(premier.state(), QProcess::Running);

    // A second start ends at once, without error.
    QProcess second;
    chrono.restart();
    essai.lance(second);
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(premier.state(), QProcess::Running);

    // An instance that ended without releasing its lock (killed) does not
    // keep the next one from starting: it takes the lock over and runs on.
    EXPECT_EQ(essai.detenteurDuVerrou(), premier.processId());
    premier.kill();
    premier.waitForFinished();
    QProcess troisieme;
    essai.lance(troisieme);
    ASSERT_TRUE(troisieme.waitForStarted());
    chrono.restart();
    while (essai.detenteurDuVerrou() != troisieme.processId() && chrono.elapsed() < 15000
           && troisieme.state() == QProcess::Running)
        QTest::qWait(20);
    EXPECT_EQ(essai.detenteurDuVerrou(), troisieme.processId());
    EXPECT_EQ(troisieme.state(), QProcess::Running);
    troisieme.kill();
    troisieme.waitForFinished();
}
#endif

} // namespace
