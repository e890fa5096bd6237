/*
 * Hosts the conduit initialisation wizard and its two option dialogs. TControlesInitCol builds
 * every control over the TOptionsInitCol store; this dialog lays them out in four step panels
 * inside a scroll area, with the navigation buttons below. Typing and clicks come back through
 * callbacks and go either to TAssistantInitCol or to the store, while the store's signals drive
 * tab visibility, tooltips and focus. Execute sets the nature (wizard, conduit options or floor
 * options), AppliqueMode chooses the panels and sizes the dialog, and layout requests then widen
 * or heighten it. The constructor registers ExecuteAssistant as the conduit wizard command, and
 * the destructor clears it.
 */
#include "DesignDialogs/Forms/FrmInitCol.h"

#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/DocumentsInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/InitCol/PreferencesInitCol.h"
#include "DesignDialogs/Forms/ControlesInitCol.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "PressureDrop/Forms/FrmRaccordement.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using C = TControleInitCol;

namespace {

// Set at the end of the constructor; the destructor clears it only while it still points to that
// dialog.
Tfrm_init_col *g_instance = nullptr;

// The titles and page names follow the order CreePager adds the tabs; kNomsSousPagers is indexed
// by the page constant CreePageProduit receives.
const char *const kTitresPages[] = {"Krabel", "Dujamir", "Volet tunnel", "Ouvrant"};
const char *const kNomsPages[] = {"opKrabel", "AdvOfficePager11", "AdvOfficePage1", "opOuvrant"};
const char *const kNomsSousPagers[] = {"pgKrabel", "pgDujamir", "pgZobu", "pgOuvrant"};

// Disabled controls say why.
struct TBulle {
    C id;
    const char *raison;
};
// MetAJourAides walks this whole table; several controls share the same reason text.
const TBulle kBulles[] = {
    {C::rbGrilleKrabelFusion, "La grille « +Grille » n'existe pas en degré coupe-feu CF2h : choisissez CF1h30 pour la retrouver."},
    {C::cbKrabelClipsBlocage, "Les clips de blocage ne s'utilisent qu'avec la grille « +Grille »."},
    {C::cbContrainteL, "Disponible en montage « Trainasse » seulement."},
    {C::btConduitZobu, "Disponible en montage « Trainasse » seulement."},
    {C::btZobuGrille, "Disponible en montage « Trainasse » seulement."},
    {C::ed_faux_plaf, "Disponible en montage « Trainasse » seulement."},
    {C::rbProfConduit, "Disponible en montage « Trainasse » seulement."},
    {C::rbLargConduit, "Disponible en montage « Trainasse » seulement."},
    {C::seManchon, "Le montage 2 (pénétrant) n'a pas de manchette : sa profondeur découle des épaisseurs."},
    {C::seEpManchonKrabel, "Le montage 2 (pénétrant) n'a pas de manchette : sa profondeur découle des épaisseurs."},
    {C::btSuivant, "Remplissez d'abord les champs de cette étape."},
    {C::checkHovimatContac, "Option toujours fournie avec le volet Hovimat."},
    {C::checkDeclencheurSepluk, "Le déclencheur est toujours fourni avec l'ouvrant Sepluk."},
    {C::cbFenlurkFCU, "Remplacé par l'option « FCU1+DCU1 FENLURK »."},
    {C::cbFenlurkDCU, "Remplacé par l'option « FCU1+DCU1 FENLURK »."},
    {C::gr_Option_1, "Choisissez « Option 1 » pour saisir les dimensions du conduit."},
    {C::gr_Option_3, "Choisissez « Option 2 » pour des amenées d'air en façade."},
};

// A step's title band: bold at 1.15 times the label's size (a 9 pt font gives 10.35 pt), inside
// the panel it is given as parent.
QLabel *Titre(const QString &texte, QWidget *parent)
{
    auto *l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    l->setContentsMargins(12, 6, 6, 6);
    l->setStyleSheet(QStringLiteral("QLabel { background: #dfe7f2; border-bottom: 1px solid #b9c7da; color: #1f3553; }"));
    return l;
}

} // namespace

// nullptr before the constructor ends and after the registered dialog is destroyed.
Tfrm_init_col *frm_init_col() { return g_instance; }

// The controls are created before the steps, because every step places widgets that
// TControlesInitCol owns. Text and clicks go back to SaisieTexte and ClicBouton, and apresAction
// tells the assistant the conduit option after each of the two option buttons: true for option 3,
// false for option 1.
Tfrm_init_col::Tfrm_init_col(TOptionsInitCol &options, TAssistantInitCol &assistant, const QString &cheminPreferences,
                             QWidget *parent)
    : QDialog(parent), m_options(options), m_assistant(assistant), m_cheminPreferences(cheminPreferences)
{
    setObjectName(QStringLiteral("frm_init_col"));
    setWindowTitle(m_assistant.Legende());
    setModal(true);

    m_controles = new TControlesInitCol(m_options, this);
    m_controles->saisieTexte = [this](C id, const QString &t) { SaisieTexte(static_cast<int>(id), t); };
    m_controles->clicBouton = [this](C id) { ClicBouton(static_cast<int>(id)); };
    m_controles->apresAction = [this](C id) {
        if (id == C::bt_option_1 || id == C::bt_option_3)
            m_assistant.ChoisitOptionConduit(id == C::bt_option_3);
    };
    m_controles->Cree();

    // Each step goes in row 1 of its panel's grid under its title in row 0; the pager step, index
    // 2, gets stretch 1, so it takes the spare height of the column.
    QWidget *etapes[4] = {CreeEtape1(), CreeEtape2(), CreePager(), CreeEtape4()};
    const C panneaux[4] = {C::pnEtape1, C::pnEtape2, C::pnEtape3, C::pnEtape4};
    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 8);
    // The steps scroll inside the dialog on a screen lower (or narrower) than
    // they are; the buttons stay below them, always in view.
    m_defilement = new QScrollArea(this);
    m_defilement->setObjectName(QStringLiteral("defilementEtapes"));
    m_defilement->setWidgetResizable(true);
    m_defilement->setFrameShape(QFrame::NoFrame);
    m_etapes = new QWidget(m_defilement);
    m_etapes->setObjectName(QStringLiteral("contenuEtapes"));
    auto *colonne = new QVBoxLayout(m_etapes);
    colonne->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        QWidget *panneau = m_controles->Widget(panneaux[i]);
        auto *grille = m_controles->Grille(panneaux[i]);
        grille->setContentsMargins(0, 0, 0, 0);
        grille->setColumnStretch(0, 1);
        grille->setColumnStretch(1, 0);
        // The title's text is the legend the store holds for that panel.
        m_titres[static_cast<std::size_t>(i)] = Titre(m_options.Etat(panneaux[i]).legende, panneau);
        m_titres[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lbTitreEtape%1").arg(i + 1));
        grille->addWidget(m_titres[static_cast<std::size_t>(i)], 0, 0);
        grille->addWidget(etapes[i], 1, 0);
        grille->setRowStretch(1, 1);
        colonne->addWidget(panneau, i == 2 ? 1 : 0);
    }
    colonne->addStretch(0);
    m_defilement->setWidget(m_etapes);
    principal->addWidget(m_defilement, 1);
    // A field that takes the focus, by the keyboard or by the dialog itself,
    // is brought into view: what is typed is seen, with its note.
    // A page shown that needs more width (a choice's text, a picture)
    // widens the dialog, not its scroll area.
    m_etapes->installEventFilter(this);
    // focusChanged is application-wide; only widgets inside the steps are scrolled to. Connecting
    // with this as context ends the link when the dialog is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *maintenant) {
        if (maintenant && m_etapes->isAncestorOf(maintenant))
            m_defilement->ensureWidgetVisible(maintenant);
    });
    auto *boutons = new QHBoxLayout;
    boutons->setContentsMargins(12, 0, 12, 0);
    boutons->addStretch();
    // These four buttons are the ones AppliqueMode shows or hides by mode. autoDefault is off so
    // that Enter does not press them; Enter in a field is handled by eventFilter.
    for (C id : {C::btPrecedent, C::btSuivant, C::btValider2, C::btAbandon2}) {
        auto *b = static_cast<QPushButton *>(m_controles->Widget(id));
        b->setMinimumWidth(110);
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    // The buttons are cast to QPushButton, so TControlesInitCol must make these ids push buttons.
    static_cast<QPushButton *>(m_controles->Widget(C::btPrecedent))->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    static_cast<QPushButton *>(m_controles->Widget(C::btSuivant))->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    principal->addLayout(boutons);

    // Runs after the steps: it finds each anchor control's row in its group's grid and puts the
    // document button beside it.
    AjouteBoutonsDocuments();

    // The step-2 options in the colours of their state.
    m_controles->Widget(C::gr_Option_1)->setStyleSheet(QStringLiteral(
        "QGroupBox#gr_Option_1:enabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(164,188,227), "
        "stop:1 rgb(208,224,242)); border: 1px solid #8ea6cc; border-radius: 4px; margin-top: 1.4em; }"
        "QGroupBox#gr_Option_1:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(128,128,128), "
        "stop:1 white); border: 1px solid #a0a0a0; border-radius: 4px; margin-top: 1.4em; }"
        "QGroupBox#gr_Option_1::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"));
    // Each sheet selects its group by object name and by the enabled or disabled state, so the
    // colours follow what the store enables with no further code.
    m_controles->Widget(C::gr_Option_3)->setStyleSheet(QStringLiteral(
        "QGroupBox#gr_Option_3:enabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255,128,255), "
        "stop:1 rgb(255,128,192)); border: 1px solid #c070b0; border-radius: 4px; margin-top: 1.4em; }"
        "QGroupBox#gr_Option_3:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(128,128,128), "
        "stop:1 white); border: 1px solid #a0a0a0; border-radius: 4px; margin-top: 1.4em; }"
        "QGroupBox#gr_Option_3::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"));

    // The opening products with their pictures.
    auto *ouvrants = static_cast<QComboBox *>(m_controles->Widget(C::cbOuvrants));
    // Pictures go to the items by position: only the first three items get one, and a list with
    // fewer items gets fewer.
    const char *const images[] = {"Ouvrant_FenlurkLames.png", "Ouvrant_FenlurkPanneau.png", "Ouvrant_Sepluk.png"};
    ouvrants->setIconSize(QSize(40, 40));
    for (int i = 0; i < ouvrants->count() && i < 3; ++i)
        ouvrants->setItemIcon(i, QIcon(ImageInterface(QString::fromLatin1(images[i]))));

    // Enter in the fields acts as "Suivant".
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->installEventFilter(this);
    // Only the line edits and spin boxes that exist at this point get the filter.
    for (QSpinBox *s : findChildren<QSpinBox *>())
        s->installEventFilter(this);

    // changePages resyncs the tabs, change(id) refreshes that control's tooltip and icon, and
    // demandeFocus moves the focus only while the dialog is visible.
    connect(&m_options, &TOptionsInitCol::changePages, this, &Tfrm_init_col::MetAJourPages);
    connect(&m_options, &TOptionsInitCol::change, this, &Tfrm_init_col::MetAJourAides);
    connect(&m_options, &TOptionsInitCol::demandeFocus, this, [this](int id) {
        QWidget *w = m_controles->Widget(static_cast<C>(id));
        if (w && isVisible())
            w->setFocus();
    });
    connect(&m_assistant, &TAssistantInitCol::legendeChangee, this, &QWidget::setWindowTitle);
    // An initial sync: -1 makes MetAJourAides update every tooltip and network icon.
    MetAJourPages();
    MetAJourAides(-1);

    DefinitCommandeAssistantConduit([this] { return ExecuteAssistant(); });
    g_instance = this;
}

// Only the registered dialog clears the global and the command, so destroying an older dialog
// leaves a newer one's registration in place.
Tfrm_init_col::~Tfrm_init_col()
{
    if (g_instance == this) {
        g_instance = nullptr;
        DefinitCommandeAssistantConduit({});
    }
}

// Names known to the descriptor table give their control; any other name is searched among the
// children by object name, such as "imgAmeneeFacade" or "btEnregistrerOptions0".
QWidget *Tfrm_init_col::Controle(const QString &nom) const
{
    const TDescripteurControle *d = DescripteurControle(nom);
    return d ? m_controles->Widget(d->id) : findChild<QWidget *>(nom);
}

// Steps -------------------------------------------------------------------------

QWidget *Tfrm_init_col::CreeEtape1()
{
    // Step 1 has the picture on the left, loaded through imageDifferee, and the welcome text, name
    // and level fields on the right; Edit2 is narrowed to 70 pixels, and the note beside it takes
    // the stretching column 2.
    auto *etape = new QWidget(this);
    auto *h = new QHBoxLayout(etape);
    h->setContentsMargins(16, 16, 16, 16);
    auto *image = new QLabel(etape);
    image->setObjectName(QStringLiteral("imgEtape1"));
    Platform::imageDifferee(image, GetRepertoireImages() + QStringLiteral("Assistant_Conduit.png"));
    image->setAlignment(Qt::AlignTop);
    h->addWidget(image);
    auto *v = new QVBoxLayout;
    h->addLayout(v, 1);
    v->addWidget(m_controles->Widget(C::lbBienvenue));
    auto *grille = new QGridLayout;
    grille->addWidget(m_controles->Etiquette(C::Edit1), 0, 0);
    grille->addWidget(m_controles->Widget(C::Edit1), 0, 1, 1, 2);
    grille->addWidget(m_controles->Etiquette(C::Edit2), 1, 0);
    static_cast<QLineEdit *>(m_controles->Widget(C::Edit2))->setMaximumWidth(70);
    grille->addWidget(m_controles->Widget(C::Edit2), 1, 1);
    grille->addWidget(m_controles->Widget(C::lbHorsVentilateur), 1, 2);
    grille->setColumnStretch(2, 1);
    v->addSpacing(12);
    v->addLayout(grille);
    v->addSpacing(12);
    QWidget *note = m_controles->Widget(C::Label20);
    note->setStyleSheet(QStringLiteral("color: #44546a; font-style: italic;"));
    v->addWidget(note);
    v->addStretch();
    return etape;
}

// Step 2 is a two-column grid: the height on row 0, the two option buttons on row 1, their groups
// on row 2, and a stretching row 3 below.
QWidget *Tfrm_init_col::CreeEtape2()
{
    auto *etape = new QWidget(this);
    auto *g = new QGridLayout(etape);
    g->setContentsMargins(16, 8, 16, 8);
    auto *hauteur = new QHBoxLayout;
    hauteur->addWidget(m_controles->Etiquette(C::ed_haut));
    hauteur->addWidget(m_controles->Widget(C::ed_haut));
    hauteur->addStretch();
    g->addLayout(hauteur, 0, 0, 1, 2);
    g->addWidget(m_controles->Widget(C::bt_option_1), 1, 0);
    m_controles->RemplitCadre(C::gr_Option_1);
    // Width and depth on one line.
    QGridLayout *dimensions = m_controles->Grille(C::gr_Option_1);
    dimensions->setContentsMargins(12, 18, 12, 8);
    // RemplitCadre must have filled the group first: ed_h and its label are taken out and put in
    // columns 2 and 3 of row 0, beside the width, and column 4 takes the spare width.
    for (QWidget *w : {static_cast<QWidget *>(m_controles->Etiquette(C::ed_h)), m_controles->Widget(C::ed_h)})
        dimensions->removeWidget(w);
    dimensions->addWidget(m_controles->Etiquette(C::ed_h), 0, 2);
    dimensions->addWidget(m_controles->Widget(C::ed_h), 0, 3, Qt::AlignLeft);
    dimensions->setColumnStretch(1, 0);
    dimensions->setColumnStretch(4, 1);
    g->addWidget(m_controles->Widget(C::gr_Option_1), 2, 0);
    g->addWidget(m_controles->Widget(C::bt_option_3), 1, 1);
    // The facade picture is parented to the option-3 group; AppliqueMode finds it by its object
    // name and shows it only in the wizard.
    auto *facade = new QLabel(m_controles->Widget(C::gr_Option_3));
    facade->setObjectName(QStringLiteral("imgAmeneeFacade"));
    Platform::imageDifferee(facade, GetRepertoireImages() + QStringLiteral("Amenee_Facade.png"));
    m_controles->Grille(C::gr_Option_3)->setContentsMargins(12, 18, 12, 8);
    m_controles->Grille(C::gr_Option_3)->addWidget(facade, 0, 0, Qt::AlignCenter);
    g->addWidget(m_controles->Widget(C::gr_Option_3), 2, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    return etape;
}

// One tab per product, each with a data sub-tab and an options sub-tab built by CreeSousPage from
// the prefix and group names passed as given.
QWidget *Tfrm_init_col::CreePager()
{
    auto *etape = new QWidget(this);
    auto *v = new QVBoxLayout(etape);
    v->setContentsMargins(8, 8, 8, 0);
    m_pager = new QTabWidget(etape);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager1"));
    m_pager->addTab(CreePageProduit(PageKrabel, QStringLiteral("KD"),
                                    {QStringLiteral("gbDebitKrabel"), QStringLiteral("gbMontageKrabel")},
                                    QStringLiteral("KO"), {QStringLiteral("gbOptionsKrabel")}),
                    QString::fromUtf8(kTitresPages[0]));
    m_pager->addTab(CreePageProduit(PageDujamir, QStringLiteral("DD"),
                                    {QStringLiteral("gbDebitDujamir"), QStringLiteral("gbMontageDujamir")},
                                    QStringLiteral("DO"), {QStringLiteral("gbOptionsVolet")}),
                    QString::fromUtf8(kTitresPages[1]));
    m_pager->addTab(CreePageProduit(PageTunnel, QStringLiteral("TD"),
                                    {QStringLiteral("gbDebitZobu"), QStringLiteral("gbDegreCFHovimat"),
                                     QStringLiteral("gbPhotoTrainasse")},
                                    QStringLiteral("TO"), {QStringLiteral("gbOptionsZobu"), QStringLiteral("gbOptionsHovimat")}),
                    QString::fromUtf8(kTitresPages[2]));
    m_pager->setTabToolTip(PageTunnel, QStringLiteral("Zobu-Des"));
    m_pager->addTab(CreePageProduit(PageOuvrant, QStringLiteral("OD"),
                                    {QStringLiteral("gbDebitOuvrant"), QStringLiteral("gbGrillesOuvrant")},
                                    QStringLiteral("OO"),
                                    {QStringLiteral("gbBrodimexa"), QStringLiteral("gbFenlurk"),
                                     QStringLiteral("gbFenlurkPanneau"), QStringLiteral("gbSepluk")}),
                    QString::fromUtf8(kTitresPages[3]));
    // Assumes kNombrePagesInitCol is the four tabs just added and the length of the name tables.
    for (int i = 0; i < kNombrePagesInitCol; ++i)
        m_pager->widget(i)->setObjectName(QString::fromLatin1(kNomsPages[i]));
    // The store learns whether the dialog is on screen when the page changes.
    connect(m_pager, &QTabWidget::currentChanged, this, [this](int page) { m_options.ChangePage(page, isVisible()); });
    v->addWidget(m_pager);
    return etape;
}

// The sub-pager is kept at m_sousPagers[page], where MetAJourPages and elargitSiBesoin read it.
// The options page must come with a box layout from CreeSousPage, since the save group is added to
// it through a QBoxLayout cast.
QWidget *Tfrm_init_col::CreePageProduit(int page, const QString &donnees, const QStringList &gaucheDonnees,
                                        const QString &options, const QStringList &gaucheOptions)
{
    auto *conteneur = new QWidget(this);
    auto *v = new QVBoxLayout(conteneur);
    v->setContentsMargins(0, 4, 0, 0);
    auto *sousPager = new QTabWidget(conteneur);
    sousPager->setObjectName(QString::fromLatin1(kNomsSousPagers[page]));
    sousPager->setDocumentMode(true);
    sousPager->addTab(m_controles->CreeSousPage(donnees, gaucheDonnees), QStringLiteral("Données"));

    QWidget *pageOptions = m_controles->CreeSousPage(options, gaucheOptions);
    auto *enregistrement = new QGroupBox(QStringLiteral("Options par défaut des prochains conduits"), pageOptions);
    auto *ge = new QHBoxLayout(enregistrement);
    auto *btEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), enregistrement);
    // The names carry the page number (page 2 gives "btEnregistrerOptions2"), so each page's
    // copies are distinct; every copy calls the same two slots.
    btEnregistrer->setObjectName(QStringLiteral("btEnregistrerOptions%1").arg(page));
    btEnregistrer->setAutoDefault(false);
    auto *btDefaut = new QPushButton(QStringLiteral("Options par défaut"), enregistrement);
    btDefaut->setObjectName(QStringLiteral("btOptionsParDefaut%1").arg(page));
    btDefaut->setAutoDefault(false);
    ge->addWidget(new QLabel(QStringLiteral("Pour enregistrer les options saisies :"), enregistrement));
    ge->addWidget(btEnregistrer);
    ge->addSpacing(24);
    ge->addWidget(new QLabel(QStringLiteral("Pour utiliser les options par défaut du logiciel :"), enregistrement));
    ge->addWidget(btDefaut);
    ge->addStretch();
    connect(btEnregistrer, &QPushButton::clicked, this, &Tfrm_init_col::Enregistrer);
    connect(btDefaut, &QPushButton::clicked, this, &Tfrm_init_col::OptionsParDefautClick);
    static_cast<QBoxLayout *>(pageOptions->layout())->addWidget(enregistrement);
    sousPager->addTab(pageOptions, QStringLiteral("Options"));

    // The sub-tab change is stored per page, which MetAJourPages later restores.
    connect(sousPager, &QTabWidget::currentChanged, this, [this, page](int i) { m_options.ChangeSousPage(page, i); });
    m_sousPagers[static_cast<std::size_t>(page)] = sousPager;
    v->addWidget(sousPager);
    return conteneur;
}

// In step 4 the validate button is the default one; the abandon button is kept from taking Enter.
QWidget *Tfrm_init_col::CreeEtape4()
{
    auto *etape = new QWidget(this);
    auto *h = new QHBoxLayout(etape);
    h->setContentsMargins(16, 16, 16, 16);
    auto *image = new QLabel(etape);
    image->setObjectName(QStringLiteral("imgEtape4"));
    Platform::imageDifferee(image, GetRepertoireImages() + QStringLiteral("Assistant_Fin.png"));
    image->setAlignment(Qt::AlignTop);
    h->addWidget(image);
    auto *v = new QVBoxLayout;
    h->addLayout(v, 1);
    v->addWidget(m_controles->Widget(C::lbEtapeFinale));
    v->addSpacing(16);
    auto *b = new QHBoxLayout;
    auto *valider = static_cast<QPushButton *>(m_controles->Widget(C::bt_valid_col));
    valider->setDefault(true);
    valider->setMinimumWidth(110);
    auto *abandon = static_cast<QPushButton *>(m_controles->Widget(C::Bt_annul_col));
    abandon->setAutoDefault(false);
    abandon->setMinimumWidth(110);
    b->addWidget(valider);
    b->addWidget(abandon);
    b->addStretch();
    v->addLayout(b);
    v->addStretch();
    return etape;
}

// The document buttons: the teaching summary beside each flow, the fire
// rating and mounting helps, the rearming motor's catalogue.
void Tfrm_init_col::AjouteBoutonsDocuments()
{
    // Each button captures its own document path; the icon is loaded through iconeDifferee.
    auto bouton = [this](const QString &nom, const QString &bulle, const QString &document) {
        auto *b = new QToolButton(this);
        b->setObjectName(nom);
        Platform::iconeDifferee(b, GetRepertoireImages() + QStringLiteral("Documentation.png"));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        b->setToolTip(bulle);
        connect(b, &QToolButton::clicked, this, [this, document] { OuvreDocument(document); });
        return b;
    };
    const struct {
        C cadre;
        C champ;
        const char *nom;
    } debits[] = {{C::gbDebitKrabel, C::edDebitKrabel, "imgDocDebitKrabel"},
                  {C::gbDebitDujamir, C::ed_deb_volet, "imgDocDebitDujamir"},
                  {C::gbDebitZobu, C::ed_deb_zobu, "imgDocDebitZobu"},
                  {C::gbDebitOuvrant, C::edDebitOuvrant, "imgDocDebitOuvrant"}};
    // The summary button goes in column 2 of the row that holds the flow field.
    for (const auto &d : debits) {
        QGridLayout *g = m_controles->Grille(d.cadre);
        int ligne = 0, colonne = 0, l = 0, c = 0;
        g->getItemPosition(g->indexOf(m_controles->Widget(d.champ)), &ligne, &colonne, &l, &c);
        g->addWidget(bouton(QString::fromLatin1(d.nom), QStringLiteral("Synthèse pédagogique (document PDF)"),
                            CheminSynthesePedagogique()),
                     ligne, 2);
    }
    const struct {
        C cadre;
        C ancre;
        const char *nom;
        const char *bulle;
        QString document;
    } aides[] = {
        {C::gbDegreKrabel, C::rbDegreKrabel1h30, "imgAideDegreKrabel",
         "Degré coupe-feu des volets selon le bâtiment (document PDF)", CheminAideDegreCoupeFeu()},
        {C::gbChoixDujamir, C::rb_cf, "imgAideDegreDujamir",
         "Degré coupe-feu des volets selon le bâtiment (document PDF)", CheminAideDegreCoupeFeu()},
        {C::gbMontageKrabel, C::rbMontage1Krabel, "imgAideMontageKrabel",
         "Paramètres de création d'un conduit d'extraction (document PDF)", CheminAideMontage()},
        {C::gbMontageDujamir, C::Rb_Arras, "imgAideMontageDujamir",
         "Paramètres de création d'un conduit d'extraction (document PDF)", CheminAideMontage()},
    };
    // The mounting pictures stand beside their radio buttons.
    for (const auto &[cadre, image] : {std::pair{C::gbMontageDujamir, C::imgMontageDujamir},
                                       std::pair{C::gbMontageKrabel, C::imgMontageKrabel}}) {
        // Each mounting picture moves to column 3, spanning rows 0 to 3 at the top right, before
        // the help buttons take column 2.
        QGridLayout *g = m_controles->Grille(cadre);
        QWidget *w = m_controles->Widget(image);
        g->removeWidget(w);
        g->addWidget(w, 0, 3, 4, 1, Qt::AlignTop | Qt::AlignRight);
    }
    // Each help button goes in column 2 of its anchor radio button's row, vertically centred and
    // aligned right.
    for (const auto &a : aides) {
        QGridLayout *g = m_controles->Grille(a.cadre);
        int ligne = 0, colonne = 0, l = 0, c = 0;
        g->getItemPosition(g->indexOf(m_controles->Widget(a.ancre)), &ligne, &colonne, &l, &c);
        g->addWidget(bouton(QString::fromLatin1(a.nom), QString::fromUtf8(a.bulle), a.document), ligne, 2,
                     Qt::AlignVCenter | Qt::AlignRight);
    }
    // The rearming motor's picture opens its catalogue.
    auto *moteur = new QToolButton(this);
    moteur->setObjectName(QStringLiteral("imgMoteurKrabel"));
    Platform::iconeDifferee(moteur, GetRepertoireImages() + QStringLiteral("Moteur_Brefanux.png"));
    moteur->setIconSize(QSize(96, 72));
    moteur->setAutoRaise(true);
    moteur->setToolTip(QStringLiteral("Catalogue du moteur de réarmement (document PDF)"));
    connect(moteur, &QToolButton::clicked, this, [this] { OuvreDocument(CheminCatalogueMoteur()); });
    // The motor button spans two rows in column 2, starting on the motor box's row.
    QGridLayout *g = m_controles->Grille(C::gbOptionsKrabel);
    int ligne = 0, c = 0, l = 0, n = 0;
    g->getItemPosition(g->indexOf(m_controles->Widget(C::cb_MoteurKrabel)), &ligne, &c, &l, &n);
    g->addWidget(moteur, ligne, 2, 2, 1, Qt::AlignCenter);
}

// Pager and helps ---------------------------------------------------------------

void Tfrm_init_col::MetAJourPages()
{
    // Does nothing before CreePager has made the pager. The blockers stop currentChanged from
    // sending the store's own page back to ChangePage and ChangeSousPage.
    if (!m_pager)
        return;
    QSignalBlocker b(m_pager);
    // Only the tabs that change: setting a tab to the visibility it already
    // has makes the bar forget that it must lay out its tabs again.
    for (int i = 0; i < kNombrePagesInitCol; ++i)
        if (m_pager->isTabVisible(i) != m_options.OngletVisible(i))
            m_pager->setTabVisible(i, m_options.OngletVisible(i));
    m_pager->setCurrentIndex(m_options.PageActive());
    for (int i = 0; i < kNombrePagesInitCol; ++i) {
        QTabWidget *s = m_sousPagers[static_cast<std::size_t>(i)];
        QSignalBlocker bs(s);
        s->setCurrentIndex(m_options.SousPage(i));
    }
}


// -1 refreshes every entry, any other id only that control's entries. For the two network buttons
// a store value of 0 shows "Reseau_Defini.png" and any other value shows "Reseau_Vide.png".
void Tfrm_init_col::MetAJourAides(int controle)
{
    for (const TBulle &b : kBulles) {
        if (controle >= 0 && static_cast<int>(b.id) != controle)
            continue;
        QWidget *w = m_controles->Widget(b.id);
        w->setToolTip(m_options.Etat(b.id).actif ? QString() : QString::fromUtf8(b.raison));
    }
    // The run-network buttons show whether their network holds components.
    for (C id : {C::btConduitZobu, C::btZobuGrille})
        if (controle < 0 || static_cast<int>(id) == controle)
            static_cast<QPushButton *>(m_controles->Widget(id))
                ->setIcon(QIcon(ImageInterface(m_options.Valeur(id) == 0 ? QStringLiteral("Reseau_Defini.png")
                                                                         : QStringLiteral("Reseau_Vide.png"))));
}

// Modes -------------------------------------------------------------------------

void Tfrm_init_col::AppliqueMode()
{
    // All four navigation buttons and both labels are hidden first, then shown by nature. The
    // wizard shows only Suivant and lets the assistant prepare and show its step. The option modes
    // show Valider2 and Abandon2, always panel 3, and panel 2 only for a conduit's options when
    // the active page is not the opening product.
    const uint8_t nature = m_assistant.Nature;
    for (C id : {C::btPrecedent, C::btSuivant, C::btValider2, C::btAbandon2})
        m_options.DefinitVisible(id, false);
    m_options.DefinitVisible(C::lbQWEAmeneeDAir, false);
    m_options.DefinitVisible(C::lbCoteNominalesQWE, false);
    for (QLabel *t : m_titres)
        t->setVisible(nature == NatureAssistant);
    // Above the product pages the facade option needs no picture.
    findChild<QLabel *>(QStringLiteral("imgAmeneeFacade"))->setVisible(nature == NatureAssistant);
    if (nature == NatureAssistant) {
        m_assistant.PrepareAssistant();
        m_options.DefinitVisible(C::btSuivant, true);
        m_assistant.AfficherEtape();
    } else {
        m_options.DefinitVisible(C::btValider2, true);
        m_options.DefinitVisible(C::btAbandon2, true);
        m_options.DefinitVisible(C::pnEtape1, false);
        m_options.DefinitVisible(C::pnEtape4, false);
        m_options.DefinitVisible(C::pnEtape3, true);
        const bool ouvrant = m_options.PageActive() == PageOuvrant;
        m_options.DefinitVisible(C::pnEtape2, nature == NatureOptionsConduit && !ouvrant);
        m_options.DefinitActif(C::cb_MoteurKrabel, true);
        // The tunnel page serves the ceiling shutter here; a floor's options
        // keep the tunnel or ceiling groups its caller chose.
        if (nature != NatureOptionsEtage) {
            m_options.DefinitVisible(C::gbOptionsZobu, false);
            m_options.DefinitVisible(C::gbOptionsHovimat, true);
        }
        m_options.GrilleKrabelClick();
    }
    // The store's visibility is copied onto the panels and buttons only here; the other controls
    // follow it while Execute is running.
    for (C id : {C::pnEtape1, C::pnEtape2, C::pnEtape3, C::pnEtape4, C::btPrecedent, C::btSuivant, C::btValider2,
                 C::btAbandon2})
        m_controles->Widget(id)->setVisible(m_options.Etat(id).visible);
    // Valider2 is the default button only outside the wizard.
    static_cast<QPushButton *>(m_controles->Widget(C::btValider2))->setDefault(nature != NatureAssistant);
    // The designed height, or the height the steps shown need when they need
    // more; the screen's room bounds both, and the steps then scroll.
    const int hauteurDessin = nature == NatureAssistant ? 725 : (nature == NatureOptionsEtage ? 530 : 740);
    // Invalidated so that the size hint counts the panels just shown or hidden.
    m_etapes->layout()->invalidate();
    const QMargins marges = layout()->contentsMargins();
    const QWidget *boutons = m_controles->Widget(C::btSuivant);
    const int hauteurBesoin = m_etapes->layout()->sizeHint().height() + marges.top() + marges.bottom()
        + layout()->spacing() + boutons->sizeHint().height();
    const QSize place = Platform::placeDansEcran(*this);
    const int hauteur = std::max(hauteurDessin, hauteurBesoin);
    int largeur = LargeurEtapes();
    if (hauteur > place.height())
        largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_defilement);
    // One width for every step: the widest step's, so that the dialog does
    // not change width from one step to the next; never wider than the
    // screen's room.
    largeur = std::min(largeur, place.width());
    setMinimumWidth(largeur);
    Platform::placerDansEcran(*this, QSize(largeur, hauteur), parentWidget() ? parentWidget()->window() : nullptr);
}

// At least 760: the widest of the four panels, visible or not, by the larger of its hint and its
// minimum, plus the dialog's side margins.
int Tfrm_init_col::LargeurEtapes() const
{
    int largeur = 760;
    const QMargins marges = layout()->contentsMargins();
    // A step's minimum may exceed its size hint (a group of long choices
    // beside a picture): below it, the choices' texts would be cut.
    for (C id : {C::pnEtape1, C::pnEtape2, C::pnEtape3, C::pnEtape4}) {
        const QWidget *etape = m_controles->Widget(id);
        largeur = std::max(largeur, etape->sizeHint().expandedTo(etape->minimumSizeHint()).width() + marges.left() + marges.right());
    }
    return largeur;
}

// singleShot(0) runs the widening after the show has been processed, once the page is laid out on
// screen.
void Tfrm_init_col::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The pictures and texts of the page shown are laid out once it is on
    // screen: the dialog then grows to the width they need, never cutting a
    // choice's text (and keeps that width for the steps after).
    QTimer::singleShot(0, this, &Tfrm_init_col::elargitSiBesoin);
    if (m_assistant.Nature == NatureAssistant)
        m_controles->Widget(C::Edit1)->setFocus();
}

// Does nothing while hidden, and only ever raises the minimum widths. If the page needs 640 and is
// laid out at 632, the steps' minimum becomes their width plus 8.
void Tfrm_init_col::elargitSiBesoin()
{
    if (!isVisible())
        return;
    // The product page shown may be laid out a few pixels narrower than its
    // minimum (its pagers' frames): the steps take what it lacks, so that
    // they scroll sideways rather than cut a choice's text on a narrow
    // screen.
    if (m_pager && m_pager->isVisible())
        if (const QTabWidget *sousPager = m_sousPagers[static_cast<std::size_t>(m_pager->currentIndex())])
            if (const QWidget *page = sousPager->currentWidget(); page && page->isVisible())
                if (const int manque = page->minimumSizeHint().width() - page->width(); manque > 0)
                    m_etapes->setMinimumWidth(m_etapes->width() + manque);
    // The dialog grows to the steps' width, within the screen's room.
    const QMargins marges = layout()->contentsMargins();
    // The steps' minimum plus the margins, plus the vertical scroll bar when it shows, capped by
    // the screen's room; the dialog is resized only when narrower.
    int minimum = std::max(m_etapes->minimumSizeHint().width(), m_etapes->minimumWidth()) + marges.left()
        + marges.right();
    if (m_defilement->verticalScrollBar()->isVisible())
        minimum += m_defilement->verticalScrollBar()->width();
    const QSize place = Platform::placeDansEcran(*this);
    minimum = std::min(minimum, place.width());
    if (width() < minimum) {
        setMinimumWidth(minimum);
        Platform::placerDansEcran(*this, QSize(minimum, height()), parentWidget() ? parentWidget()->window() : nullptr);
    }
    // The steps laid out at their width may need more height than their
    // hints gave before the dialog was shown (a text that wraps, a page laid
    // out on screen): the dialog grows so that they show whole, within the
    // screen's room; beyond it they scroll.
    const QSize vue = m_defilement->maximumViewportSize();
    // New height = current height + need − viewport height: a 700 dialog with a 600 viewport and
    // steps needing 650 becomes 750, capped by the screen's room, and is applied only when taller.
    int besoin = m_etapes->sizeHint().height();
    if (m_etapes->hasHeightForWidth())
        besoin = std::max(besoin, m_etapes->heightForWidth(vue.width()));
    const int hauteur = std::min(height() + besoin - vue.height(), place.height());
    if (hauteur > height())
        Platform::placerDansEcran(*this, QSize(width(), hauteur), parentWidget() ? parentWidget()->window() : nullptr);
}

// The base handles the event first; every layout request of the dialog then runs the widening, and
// the base's result is returned unchanged.
bool Tfrm_init_col::event(QEvent *event)
{
    const bool traite = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        elargitSiBesoin();
    return traite;
}

// The nature must be set before AppliqueMode reads it, and affiche copies the store only after the
// mode is applied. The visibility link lives only for this exec; it follows ids whose descriptor
// page is "F".
int Tfrm_init_col::Execute(uint8_t nature, TOptionsInitCol *affiche)
{
    m_assistant.Nature = nature;
    AppliqueMode();
    if (affiche)
        affiche->CopieEtatDe(m_options);
    // The store follows each step's visibility while the dialog is shown.
    auto lien = connect(&m_options, &TOptionsInitCol::change, this, [this](int id) {
        const C c = static_cast<C>(id);
        if (id >= 0 && DescripteurControle(c).page == QLatin1String("F"))
            m_controles->Widget(c)->setVisible(m_options.Etat(c).visible);
    });
    const int resultat = exec();
    disconnect(lien);
    return resultat;
}

// The conduit's name comes from the globals and is empty when no conduit is open. The store is
// reset before the preferences are read; a failed read only warns and the wizard still opens.
int Tfrm_init_col::ExecuteAssistant()
{
    TBatimentTmx *etude = BatimentEnCours;
    const uint8_t indice = IndiceColonne(static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours);
    const QString nom = etude && indice != 255 ? etude->GetItem(indice)->NomColonne : QString();
    // A new conduit's inputs: the designed state, its type's start values
    // and the user's saved options; nothing an earlier dialog left.
    m_options.Reinitialise();
    if (!m_options.InitAffichage(TypeColonneEnCours, m_cheminPreferences))
        Platform::afficherAvertissement(MessageEchecPreferences(m_cheminPreferences));
    m_options.DefinitTexte(C::Edit1, nom);
    m_assistant.DefinitLegende(QStringLiteral("Initialisation Conduit : ") + nom);
    // In the wizard the tunnel page is hidden and the two shutter pages are shown, whatever an
    // earlier mode left.
    m_options.DefinitOngletVisible(PageTunnel, false);
    m_options.DefinitOngletVisible(PageDujamir, true);
    m_options.DefinitOngletVisible(PageKrabel, true);
    m_options.DefinitVisible(C::Label20, false);
    static_cast<QLineEdit *>(m_controles->Widget(C::Edit2))->setReadOnly(false);
    return Execute(NatureAssistant);
}

int Tfrm_init_col::ExecuteOptionsConduit(TOptionsInitCol *affiche)
{
    m_assistant.PrepareOptionsConduit(BatimentEnCours);
    // Not validated, the dialog gives back the sizes it was opened with: the
    // column page reads them again for its calculation, and a refused value
    // left here would reach the conduit all the same.
    const C tailles[] = {C::ed_haut, C::ed_l, C::ed_h};
    QStringList avant;
    // The texts are kept in the order of tailles, so index i restores tailles[i].
    for (C id : tailles)
        avant << m_options.Texte(id);
    const int resultat = Execute(NatureOptionsConduit, affiche);
    if (resultat != ResultatValide)
        for (int i = 0; i < 3; ++i)
            m_options.DefinitTexte(tailles[i], avant.at(i));
    return resultat;
}

int Tfrm_init_col::ExecuteOptionsEtage()
{
    m_assistant.PrepareOptionsEtage(BatimentEnCours);
    return Execute(NatureOptionsEtage);
}

// Actions -------------------------------------------------------------------------

void Tfrm_init_col::SaisieTexte(int controle, const QString &texte)
{
    // Name, level and the two duct dimensions go to the assistant; any other text goes to the
    // store.
    const C id = static_cast<C>(controle);
    switch (id) {
    case C::Edit1:
        m_assistant.SaisitNom(texte);
        break;
    case C::Edit2:
        // The field refuses what is not a number of levels; should the store
        // refuse a text still, its note says why under the field.
        MontreNoteSaisie(m_controles->Widget(C::Edit2), m_assistant.SaisitNiveaux(texte));
        break;
    case C::ed_l:
    case C::ed_h:
        m_assistant.SaisitDimension(DescripteurControle(id).nom, texte);
        break;
    default:
        m_options.Saisit(id, texte);
        break;
    }
}

// The validate and abandon buttons of step 4 and of the option modes act alike; both network
// buttons pass their own id on, and any other id is ignored.
void Tfrm_init_col::ClicBouton(int controle)
{
    switch (static_cast<C>(controle)) {
    case C::btSuivant: Suivant(); break;
    case C::btPrecedent: m_assistant.Precedent(); break;
    case C::bt_valid_col:
    case C::btValider2: Valider(); break;
    case C::Bt_annul_col:
    case C::btAbandon2: done(ResultatAbandon); break;
    case C::btConduitZobu:
    case C::btZobuGrille: EditeReseauZobu(controle); break;
    default: break;
    }
}

// The assistant's step check runs only when every field holds a valid value; the first error found
// is the one shown.
void Tfrm_init_col::Suivant()
{
    // A field left with a text that is not a value stops the step.
    QString erreur = PremiereSaisieNonValide(this);
    if (erreur.isEmpty())
        erreur = m_assistant.Suivant();
    if (!erreur.isEmpty())
        Platform::afficherAvertissement(erreur);
}

// Any message is shown whether or not the dialog closes; a result of 0 keeps it open.
void Tfrm_init_col::Valider()
{
    if (const QString erreur = PremiereSaisieNonValide(this); !erreur.isEmpty()) {
        Platform::afficherAvertissement(erreur);
        return;
    }
    const TResultatValidation r = m_assistant.Valider(BatimentEnCours);
    if (!r.message.isEmpty())
        Platform::afficherAvertissement(r.message);
    if (r.resultat != 0)
        done(r.resultat);
}

void Tfrm_init_col::EditeReseauZobu(int controle)
{
    // Mode 1 for the conduit network, 2 for the grille's; the same mode picks the network to edit,
    // the editor's mode and the floor's network that receives it.
    const uint8_t mode = static_cast<C>(controle) == C::btConduitZobu ? 1 : 2;
    if (!BatimentEnCours || IndiceColonne(static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours) == 255) {
        Platform::afficherAvertissement(QStringLiteral("Aucun conduit n'est ouvert : le réseau de la trainasse ne "
                                                       "peut pas être défini."));
        return;
    }
    TEtage *etage = PremierEtageNumero(BatimentEnCours, static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours,
                                       NumEtageEnCours);
    if (!etage) {
        Platform::afficherAvertissement(
            QStringLiteral("Le conduit « %1 » n'a pas d'étage n° %2 : choisissez un étage sur la page du conduit "
                           "avant de définir le réseau de sa trainasse.")
                .arg(BatimentEnCours->GetItem(IndiceColonne(static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours))
                         ->NomColonne)
                .arg(NumEtageEnCours));
        return;
    }
    TReseau reseau = ReseauZobuAEditer(*etage, mode);
    if (!frmRaccordement()->EditeReseau(reseau, mode))
        return;
    // Stored only when the editor accepts; the button's picture then follows whether the network
    // has no component.
    ReseauEtage(*etage, mode).Assign(&reseau);
    m_options.ImageReseau(static_cast<C>(controle), reseau.Liste.Count() == 0);
}

void Tfrm_init_col::Enregistrer()
{
    // A failed save is reported with the preferences path; the options on screen are unchanged.
    if (!SauverPreferenceUtilisateur(m_options, m_cheminPreferences))
        Platform::afficherErreur(MessageEchecPreferences(m_cheminPreferences));
}

void Tfrm_init_col::OptionsParDefautClick()
{
    // The store is reset to the program's defaults through the preferences file; a failure is
    // reported with its path.
    if (!OptionsParDefaut(m_options, m_cheminPreferences))
        Platform::afficherErreur(MessageEchecPreferences(m_cheminPreferences));
}

void Tfrm_init_col::OuvreDocument(const QString &chemin)
{
    const QString erreur = OuvreDocumentInitCol(chemin);
    if (!erreur.isEmpty())
        Platform::afficherErreur(erreur);
}

bool Tfrm_init_col::eventFilter(QObject *objet, QEvent *evenement)
{
    // On the steps' layout request the layout is activated at once so the widening reads current
    // widths; the event still goes on to the base.
    if (objet == m_etapes && evenement->type() == QEvent::LayoutRequest) {
        // Laid out now, so that the page's width is known.
        m_etapes->layout()->activate();
        elargitSiBesoin();
    }
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        // Enter is consumed in every filtered widget even when Suivant is hidden or disabled, so
        // in the option modes it presses nothing, not even the default button.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            QWidget *suivant = m_controles->Widget(C::btSuivant);
            if (suivant->isVisible() && suivant->isEnabled())
                Suivant();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
