/*
 * Builds the start page inside the main window: a styled panel with a stretched banner, a version
 * line, four clickable tiles, an update box and a disclaimer, plus hidden internal controls and a
 * host panel for the fan module. The tiles and buttons do little themselves. They run commands, an
 * update check or a fan-module creation that other forms hand in later through the definit…
 * methods. metAJourCommandes enables each control from what has been handed in and from the main
 * window's page registry. The page registers itself as page kPageMenu, with Afficher and Fermer
 * reading and writing the update preferences, and a global pointer gives the live instance.
 */
#include "StudyModel/Forms/Menu.h"

#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/ImageDeFond.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ImagesInterface.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Forms/VisionneuseTexte.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Set by the constructor and cleared by the destructor only while it still points at the page
// being destroyed, so the destruction of an older page never wipes a newer page's pointer.
Tfrm_menu *g_menu = nullptr;

// Addresses of the maker's site and of its network folder of the program.
const QString kSiteInternet = QStringLiteral("www.trobanik-zelbor.fr");
// Opened through the shell by AdvGlowButton2Click (the page) and btVerifierServeurClick (the
// folder).
const QString kPageLogiciel = QStringLiteral("https://www.trobanik-zelbor.fr/logiciels/tromalyxe");
const QString kDossierReseau = QStringLiteral("//serveur-zelbor/Logiciels/Tromalyxe");

// The page's pictures.
const QString kImageBandeau = QStringLiteral("Bandeau.png");
// These names are looked up in the images folder; ImagesAffichees returns the same seven, so a
// picture added here must be added there too.
const QString kImageLogo = QStringLiteral("Logo.png");
const QString kImageTuileProjet = QStringLiteral("TuileProjet.png");
const QString kImageTuileVolet = QStringLiteral("TuileVolet.png");
const QString kImageTuileVentilateur = QStringLiteral("TuileVentilateur.png");
const QString kImageTuileDocuments = QStringLiteral("TuileDocuments.png");
const QString kImageFond = QStringLiteral("Fond.png");

// Set on pnMenu so it reaches every child. Its rules select widgets by the object names given
// through libelle, bouton and setObjectName, and by the "role" property set in creeTuile, so
// renaming a widget silently drops its style.
const char kStyle[] = R"(
#pnMenu { background: #f4f7fb; }
#AdvPicture1 { background: #1d3f66; }
#lbTitre { color: white; font-size: 30pt; font-weight: bold; }
#lbSousTitre { color: #d5e4f3; font-size: 13pt; }
#lbVersion { color: #3b4d61; font-size: 10pt; }
QLabel[role="tuileImage"] { background: white; border: 1px solid #d3dce7; border-radius: 14px; }
QLabel[role="tuileImage"]:hover { border: 2px solid #e2742b; }
QLabel[role="tuileImage"]:disabled { background: #eef1f5; border: 1px solid #e0e5ec; }
QLabel[role="tuileLibelle"] { color: #1d3f66; font-size: 12pt; font-weight: bold; }
QLabel[role="tuileLibelle"]:disabled { color: #9aa7b6; }
#pnMaj { background: white; border: 1px solid #d3dce7; border-radius: 10px; }
#lbTitreMaj { color: #1d3f66; font-size: 12pt; font-weight: bold; }
#Label1 { color: #3b4d61; }
#Label2 { color: #5b6b7c; font-style: italic; }
QPushButton { background: #1d3f66; color: white; border: none; border-radius: 5px; padding: 7px 16px; }
QPushButton:hover { background: #2b5a8f; }
QPushButton:pressed { background: #163250; }
QPushButton:disabled { background: #c3ccd7; color: #eef1f5; }
#AdvGlowButton6 { background: transparent; color: #1d3f66; border: 1px solid #9fb3c8; padding: 4px 12px; }
#AdvGlowButton6:hover { background: #e4ecf5; }
)";

// A picture stretched over the whole label (the banner follows the page's
// width), drawn straight from the picture without a scaled copy.
class TImageEtiree : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's painting entirely: text and alignment are ignored, and the pixmap is
    // scaled to the label's current rect at each paint, so its aspect ratio is not kept.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Smooth filtering, since the banner is stretched unevenly as the page's width changes.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pixmap());
    }
};

// Creates a label whose object name is the style sheet's selector for it.
QLabel *libelle(QWidget *parent, const char *nom, const QString &texte)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    return l;
}

// Same as libelle for a button, with the pointing-hand cursor that marks it as clickable.
QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Runs a handler of the page; a failure is reported, never left to escape
// into the event loop.
template <typename F>
void sansEchappement(F &&f)
{
    // Only exceptions derived from std::exception are caught here; anything else thrown passes
    // through unchanged.
    try {
        f();
    } catch (const std::exception &e) {
        // The message text is taken in the local 8-bit encoding.
        Platform::afficherErreur(QString::fromLocal8Bit(e.what()));
    }
}
} // namespace

// Null before the first page is built and after it is destroyed.
Tfrm_menu *frm_menu() { return g_menu; }

Tfrm_menu::Tfrm_menu(TfrmPrincipale &principale, const QString &cheminPreferences, QWidget *parent)
    : QWidget(parent)
    , m_principale(principale)
    , m_cheminPreferences(cheminPreferences)
{
    // Recorded first, so frm_menu() already returns this page while its children are being built.
    g_menu = this;
    setObjectName(QStringLiteral("frm_menu"));
    auto *dispositionForm = new QVBoxLayout(this);
    dispositionForm->setContentsMargins(0, 0, 0, 0);
    m_pnMenu = new QWidget(this);
    m_pnMenu->setObjectName(QStringLiteral("pnMenu"));
    // A plain QWidget paints a style sheet background only with this attribute; without it the
    // colour of #pnMenu would not show.
    m_pnMenu->setAttribute(Qt::WA_StyledBackground, true);
    m_pnMenu->setStyleSheet(QString::fromUtf8(kStyle));
    dispositionForm->addWidget(m_pnMenu);

    // Page background, behind everything else: a soft picture decoded at the
    // size the page shows it.
    m_fond = new Platform::ImageDeFond(GetRepertoireImages() + kImageFond, m_pnMenu);
    // The object name of the background picture, kept beside the m_fond field.
    m_fond->setObjectName(QStringLiteral("Image6"));

    auto *page = new QVBoxLayout(m_pnMenu);
    // Only a bottom margin, so the banner reaches the page's top and side edges.
    page->setContentsMargins(0, 0, 0, 18);
    page->setSpacing(0);

    // Banner with the logo and the product name.
    const qreal ratio = devicePixelRatioF();
    auto *bandeau = new TImageEtiree(m_pnMenu);
    bandeau->setObjectName(QStringLiteral("AdvPicture1"));
    // The picture is requested for the screen's device pixel ratio taken just above.
    bandeau->setPixmap(ImageInterface(kImageBandeau, ratio));
    // 120 in height minus the 12 + 12 margins leaves exactly 96, the logo's fixed height.
    bandeau->setFixedHeight(120);
    auto *dispositionBandeau = new QHBoxLayout(bandeau);
    dispositionBandeau->setContentsMargins(32, 12, 32, 12);
    dispositionBandeau->setSpacing(20);
    auto *logo = libelle(bandeau, "Image3", QString());
    logo->setPixmap(ImageInterface(kImageLogo, ratio));
    logo->setFixedSize(96, 96);
    dispositionBandeau->addWidget(logo);
    auto *titres = new QVBoxLayout();
    titres->setSpacing(2);
    titres->addStretch();
    titres->addWidget(libelle(bandeau, "lbTitre", QStringLiteral("Tromalyxe")));
    titres->addWidget(libelle(bandeau, "lbSousTitre", QStringLiteral("Conception et chiffrage des installations de désenfumage")));
    titres->addStretch();
    dispositionBandeau->addLayout(titres);
    dispositionBandeau->addStretch();
    // The picture stretches to the page's width and asks for none of its
    // own: the logo and the titles give the banner its smallest width.
    bandeau->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Read after the logo and titles are in the layout. With the Ignored policy the pixmap's own
    // size hint no longer widens the window, so this is the banner's only lower bound.
    bandeau->setMinimumWidth(dispositionBandeau->minimumSize().width());
    page->addWidget(bandeau);

    // Version, right-aligned under the banner, with the change log.
    auto *ligneVersion = new QHBoxLayout();
    // Side margins of 32 line the version up with the banner's 32-pixel content margins.
    ligneVersion->setContentsMargins(32, 8, 32, 0);
    ligneVersion->addStretch();
    m_lbVersion = libelle(m_pnMenu, "lbVersion", QString());
    m_lbVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ligneVersion->addWidget(m_lbVersion);
    ligneVersion->addSpacing(12);
    auto *changements = bouton(m_pnMenu, "AdvGlowButton6", QStringLiteral("Afficher les changements"));
    // Each control handler goes through sansEchappement, so an exception shows a message instead
    // of reaching Qt's event loop.
    connect(changements, &QPushButton::clicked, this, [this] { sansEchappement([this] { Button1Click(); }); });
    ligneVersion->addWidget(changements);
    page->addLayout(ligneVersion);
    // The stretches 2, 2 and 1 share spare height among the gaps above the tiles, above the update
    // box and above the disclaimer: 100 spare pixels give 40, 40 and 20.
    page->addStretch(2);

    // The four tiles, side by side.
    auto *tuiles = new QHBoxLayout();
    tuiles->setSpacing(8);
    tuiles->addStretch();
    // The object names given here are the ones the tiles' widgets carry.
    m_tuileProjet = creeTuile("Image8", "Label5", QStringLiteral("Gestion de projet"), kImageTuileProjet);
    m_tuileVolet = creeTuile("Image5", "Label3", QStringLiteral("Gestion volet"), kImageTuileVolet);
    m_tuileVentilateur = creeTuile("Image7", "Label4", QStringLiteral("Gestion ventilateur"), kImageTuileVentilateur);
    m_tuileDocuments = creeTuile("Image15", "Label6", QStringLiteral("Documents et tutoriels"), kImageTuileDocuments);
    // Pairs each tile with its handler, so one loop lays out and connects all four.
    const std::pair<Tuile *, void (Tfrm_menu::*)()> liaisons[] = {
        {&m_tuileProjet, &Tfrm_menu::Image1Click},
        {&m_tuileVolet, &Tfrm_menu::Image2Click},
        {&m_tuileVentilateur, &Tfrm_menu::Image4Click},
        {&m_tuileDocuments, &Tfrm_menu::Image15Click},
    };
    for (const auto &[tuile, gestionnaire] : liaisons) {
        auto *colonne = new QVBoxLayout();
        colonne->setSpacing(10);
        // Each column is 228 wide, which is wider than the 168 image, so four columns with 8
        // between them take 4 × 228 + 3 × 8 = 936 pixels, within the designed width of 1008.
        tuile->libelle->setFixedWidth(228); // evenly spaced tiles whatever their captions
        colonne->addWidget(tuile->image, 0, Qt::AlignHCenter);
        colonne->addWidget(tuile->libelle, 0, Qt::AlignHCenter);
        tuiles->addLayout(colonne);
        const auto methode = gestionnaire; // a structured binding cannot be captured everywhere
        // The image and the caption share one action, so a click on either runs the same handler
        // through the member pointer.
        const auto action = [this, methode] { sansEchappement([this, methode] { (this->*methode)(); }); };
        connect(tuile->image, &Platform::LabelCliquable::clicked, this, action);
        connect(tuile->libelle, &Platform::LabelCliquable::clicked, this, action);
    }
    tuiles->addStretch();
    page->addLayout(tuiles);
    page->addStretch(2);

    // Update box.
    auto *pnMaj = new QWidget(m_pnMenu);
    pnMaj->setObjectName(QStringLiteral("pnMaj"));
    pnMaj->setAttribute(Qt::WA_StyledBackground, true);
    // Fixed at 780 and centred between two stretches below.
    pnMaj->setFixedWidth(780);
    auto *maj = new QVBoxLayout(pnMaj);
    maj->setContentsMargins(24, 16, 24, 16);
    maj->setSpacing(10);
    maj->addWidget(libelle(pnMaj, "lbTitreMaj", QStringLiteral("Mises à jour")));
    auto *boutonsMaj = new QHBoxLayout();
    m_btVerifierMaj = bouton(pnMaj, "btVerifierMaj", QStringLiteral("Vérifier si une mise-à-jour est disponible."));
    connect(m_btVerifierMaj, &QPushButton::clicked, this, [this] { sansEchappement([this] { btVerifierMajClick(); }); });
    boutonsMaj->addWidget(m_btVerifierMaj);
    m_btOptionsInternet = bouton(pnMaj, "AdvGlowButton1", QStringLiteral("Configuration Internet"));
    connect(m_btOptionsInternet, &QPushButton::clicked, this, [this] { sansEchappement([this] { AdvGlowButton1Click(); }); });
    boutonsMaj->addWidget(m_btOptionsInternet);
    boutonsMaj->addStretch();
    maj->addLayout(boutonsMaj);
    m_cbMajAuto = new QCheckBox(QStringLiteral("Vérifier les mises-à-jour automatiquement."), pnMaj);
    m_cbMajAuto->setObjectName(QStringLiteral("cbMajAuto"));
    // clicked fires only on a user's click, not on setChecked, so Afficher can load the saved
    // state without writing it back.
    connect(m_cbMajAuto, &QCheckBox::clicked, this, [this] { cbMajAutoClick(); });
    maj->addWidget(m_cbMajAuto);
    auto *label1 = libelle(pnMaj, "Label1",
                           QStringLiteral("Les mises-à-jour peuvent aussi être téléchargées depuis notre site internet : ")
                               + kSiteInternet);
    label1->setWordWrap(true);
    maj->addWidget(label1);
    auto *ligneMaj = new QHBoxLayout();
    ligneMaj->addStretch();
    ligneMaj->addWidget(pnMaj);
    ligneMaj->addStretch();
    page->addLayout(ligneMaj);
    page->addStretch(1);

    auto *label2 = libelle(m_pnMenu, "Label2",
                           QStringLiteral("En aucun cas, la sélection de produits établie par ce logiciel ne peut être "
                                          "considérée comme une étude de l'installation réalisée. "));
    label2->setAlignment(Qt::AlignCenter);
    label2->setWordWrap(true);
    page->addWidget(label2);

    // Controls of the internal version, never shown in this program.
    m_gbInterne = new QGroupBox(m_pnMenu);
    m_gbInterne->setObjectName(QStringLiteral("gbInterne"));
    auto *interne = new QVBoxLayout(m_gbInterne);
    auto *btServeur = bouton(m_gbInterne, "btVerifierServeur", QStringLiteral("Vérifier la version disponible sur le serveur."));
    connect(btServeur, &QPushButton::clicked, this, [this] { sansEchappement([this] { btVerifierServeurClick(); }); });
    interne->addWidget(btServeur);
    // Parented to pnMenu but placed in no layout; they stay hidden.
    m_lbInterne = libelle(m_pnMenu, "lbInterne", QString());
    m_lbExterne = libelle(m_pnMenu, "lbExterne", QString());
    m_imgCe = libelle(m_pnMenu, "imgCe", QString());
    for (QWidget *w : {static_cast<QWidget *>(m_gbInterne), static_cast<QWidget *>(m_lbInterne),
                       static_cast<QWidget *>(m_lbExterne), static_cast<QWidget *>(m_imgCe)})
        w->hide();

    // Host of the fan module's pages, over the whole page while it is open.
    m_pnMainParent = new QWidget(m_pnMenu);
    m_pnMainParent->setObjectName(QStringLiteral("pnMainParent"));
    m_pnMainParent->setAttribute(Qt::WA_StyledBackground, true);
    auto *hoteModule = new QVBoxLayout(m_pnMainParent);
    hoteModule->setContentsMargins(0, 0, 0, 0);
    m_pnMainParent->hide();

    // Keeps the background picture below every other child of pnMenu.
    m_fond->lower();
    // Lets eventFilter follow pnMenu's resizes.
    m_pnMenu->installEventFilter(this);
    // The project tile depends on pageDisponible(kPageGestion), so every page registration
    // refreshes the controls.
    connect(&m_principale, &TfrmPrincipale::pageEnregistree, this, [this] { metAJourCommandes(); });
    // Sets the initial state: controls whose commands have not been handed in yet start disabled.
    metAJourCommandes();
    // The main window moves this widget into its PanelMenu host and later calls Afficher when page
    // 0 becomes current and Fermer when the window is closed on it.
    m_principale.enregistrePage(TfrmPrincipale::kPageMenu, {this, [this] { Afficher(); }, [this] { Fermer(); }});
}

// Returns the file names of the constants above.
QStringList Tfrm_menu::ImagesAffichees()
{
    return {kImageBandeau, kImageLogo, kImageTuileProjet, kImageTuileVolet, kImageTuileVentilateur, kImageTuileDocuments,
            kImageFond};
}

Tfrm_menu::~Tfrm_menu()
{
    // Guards against clearing the pointer of a newer page.
    if (g_menu == this)
        g_menu = nullptr;
}

// Both labels are parented to pnMenu and left for the caller to lay out. Their "role" property
// selects the tile rules of the style sheet, including the greyed look when disabled.
Tfrm_menu::Tuile Tfrm_menu::creeTuile(const char *nomImage, const char *nomLibelle, const QString &texte,
                                      const QString &fichierImage)
{
    Tuile t;
    t.image = new Platform::LabelCliquable(m_pnMenu);
    t.image->setObjectName(QLatin1String(nomImage));
    t.image->setProperty("role", QStringLiteral("tuileImage"));
    t.image->setFixedSize(168, 168);
    t.image->setAlignment(Qt::AlignCenter);
    // Uses the same device-pixel-ratio loading as the banner.
    t.image->setPixmap(ImageInterface(fichierImage, devicePixelRatioF()));
    t.libelle = new Platform::LabelCliquable(m_pnMenu);
    t.libelle->setObjectName(QLatin1String(nomLibelle));
    t.libelle->setProperty("role", QStringLiteral("tuileLibelle"));
    t.libelle->setText(texte);
    t.libelle->setAlignment(Qt::AlignHCenter);
    return t;
}

// Enables or disables the image and the caption together, so neither stays clickable alone.
void Tfrm_menu::activeTuile(const Tuile &tuile, bool active)
{
    tuile.image->setEnabled(active);
    tuile.libelle->setEnabled(active);
}

// A command's presence in m_commandes enables its control. The project tile follows the main
// window's registry, so a deferred page counts too. The fan tile is live once the module is given
// or a creation is pending.
void Tfrm_menu::metAJourCommandes()
{
    activeTuile(m_tuileProjet, m_principale.pageDisponible(TfrmPrincipale::kPageGestion));
    activeTuile(m_tuileVolet, m_commandes.count(CommandeMenu::ModeVolet) > 0);
    activeTuile(m_tuileVentilateur, m_pnFondVentilateur != nullptr || m_creationModuleVentilateur);
    activeTuile(m_tuileDocuments, m_commandes.count(CommandeMenu::Documents) > 0);
    m_btOptionsInternet->setEnabled(m_commandes.count(CommandeMenu::OptionsInternet) > 0);
    m_btVerifierMaj->setEnabled(static_cast<bool>(m_verificationMaj));
}

// Replaces any action given earlier for the same command.
void Tfrm_menu::definitCommande(CommandeMenu commande, std::function<void()> action)
{
    m_commandes[commande] = std::move(action);
    metAJourCommandes();
}

void Tfrm_menu::definitVerificationMaj(std::function<void(QObject *)> action)
{
    m_verificationMaj = std::move(action);
    metAJourCommandes();
}

// pnFond is not shown here; Image4Click places it in the host when the tile is used.
void Tfrm_menu::definitModuleVentilateur(QWidget *pnFond, std::function<void()> initForm)
{
    m_pnFondVentilateur = pnFond;
    m_initModuleVentilateur = std::move(initForm);
    metAJourCommandes();
}

void Tfrm_menu::definitCreationModuleVentilateur(std::function<void()> creation)
{
    m_creationModuleVentilateur = std::move(creation);
    metAJourCommandes();
}

// Does nothing for a command never given, or given as an empty function.
void Tfrm_menu::executeCommande(CommandeMenu commande)
{
    const auto it = m_commandes.find(commande);
    if (it != m_commandes.end() && it->second)
        it->second();
}

// Runs each time page 0 becomes current, from ActualiseFrame.
void Tfrm_menu::Afficher()
{
    // setChecked emits no clicked, so loading the saved value does not trigger cbMajAutoClick.
    m_cbMajAuto->setChecked(PreferencesMaj().LecturePreferenceUtilisateur(m_cheminPreferences));
    // CodeLogicielMaj returns an assignable value, set again on each showing.
    CodeLogicielMaj() = QStringLiteral("TROMALYXE");
    m_principale.setWindowTitle(QStringLiteral("Tromalyxe"));
    m_lbVersion->setText(QStringLiteral("Version : ") + GetVersionFichier());
    m_gbInterne->hide();
    m_lbInterne->hide();
    m_lbExterne->hide();
    m_imgCe->hide();
    // repaint draws at once rather than waiting for the event loop.
    repaint();
}

// Saves the update preferences whenever the page is left, either from a tile or by closing the
// window.
void Tfrm_menu::Fermer() { PreferencesMaj().EcriturePreferenceUtilisateur(m_cheminPreferences); }

// Does nothing while the project page is neither registered nor deferred. Otherwise it marks a
// first display, saves the preferences as the page is left, then lets ActualiseFrame create the
// page if needed and show it.
void Tfrm_menu::Image1Click()
{
    if (!m_principale.pageDisponible(TfrmPrincipale::kPageGestion))
        return;
    m_principale.PremierLancement = true;
    m_principale.FPage = TfrmPrincipale::kPageGestion;
    Fermer();
    m_principale.ActualiseFrame();
}

void Tfrm_menu::Image2Click() { executeCommande(CommandeMenu::ModeVolet); }

// The creation is expected to call definitModuleVentilateur. If it gives no panel, the method
// returns after the creation has been used up, and the tile then turns off at the next
// metAJourCommandes.
void Tfrm_menu::Image4Click()
{
    if (!m_pnFondVentilateur && m_creationModuleVentilateur) {
        // Taken out before it runs: it is not run again half-way through.
        const std::function<void()> creation = std::move(m_creationModuleVentilateur);
        // A moved-from std::function is valid but unspecified; assigning nullptr makes sure it is
        // empty.
        m_creationModuleVentilateur = nullptr;
        creation();
    }
    if (!m_pnFondVentilateur)
        return;
    // Covers the whole page now; eventFilter keeps it covering after resizes.
    m_pnMainParent->setGeometry(m_pnMenu->rect());
    // Adding the panel to the host's layout reparents it into pnMainParent.
    m_pnMainParent->layout()->addWidget(m_pnFondVentilateur);
    m_pnFondVentilateur->show();
    if (m_initModuleVentilateur)
        m_initModuleVentilateur();
    // Raised above the tiles and the update box before it is shown, since it sits in no layout.
    m_pnMainParent->raise();
    m_pnMainParent->show();
}

void Tfrm_menu::Image15Click() { executeCommande(CommandeMenu::Documents); }

void Tfrm_menu::AdvSmoothButton4Click() { executeCommande(CommandeMenu::Documentation); }

void Tfrm_menu::Button1Click()
{
    // Shown in a window of the program: a desktop without a handler for text
    // files would otherwise open nothing, and say nothing.
    AfficheFichierTexte(this, GetRepertoireExe() + QStringLiteral("Changement.txt"),
                        QStringLiteral("Changements de Tromalyxe"));
}

// The value is only stored here; Fermer writes it to the preferences file.
void Tfrm_menu::cbMajAutoClick() { PreferencesMaj().MajAuto = m_cbMajAuto->isChecked(); }

void Tfrm_menu::AdvGlowButton1Click() { executeCommande(CommandeMenu::OptionsInternet); }

// The button is passed as the emitter given to the update check.
void Tfrm_menu::btVerifierMajClick()
{
    if (m_verificationMaj)
        m_verificationMaj(m_btVerifierMaj);
}

void Tfrm_menu::btVerifierServeurClick()
{
    // ouvrirDansShell reports failure through its result, which turns into the message here.
    if (!Platform::ouvrirDansShell(kDossierReseau))
        Platform::afficherErreur(QStringLiteral("Erreur lors de l'ouverture du répertoire destination."));
}

void Tfrm_menu::AdvGlowButton2Click() { Platform::ouvrirDansShell(kPageLogiciel); }

// The program is looked for in the executable's own folder.
void Tfrm_menu::trobanikQuarbelClick()
{
    const QString programme = GetRepertoireExe() + QStringLiteral("TrobanikQuarbel.exe");
    if (!Platform::ouvrirDansShell(programme))
        Platform::afficherErreur(QStringLiteral("Impossible de lancer le programme :\n") + programme);
}

// Only watches; the event is never consumed and goes on through the base class.
bool Tfrm_menu::eventFilter(QObject *objet, QEvent *event)
{
    // The background and the fan module's host follow the page's size.
    if (objet == m_pnMenu && event->type() == QEvent::Resize) {
        m_fond->setGeometry(m_pnMenu->rect());
        m_pnMainParent->setGeometry(m_pnMenu->rect());
    }
    return QWidget::eventFilter(objet, event);
}
