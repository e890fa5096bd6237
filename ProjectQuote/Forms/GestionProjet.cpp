/*
 * Builds the project page. A start panel offers two tiles, new and open; the study view has a
 * header form, hidden default fields and tabs listing extraction conduits, supply conduits and
 * their print order. The study itself is handled by a TControleurGestionProjet. Its state (Depart,
 * Entete, Listes) decides in rafraichit what is visible, and the grids are rebuilt from the study
 * after each command. The page registers with the main window as kPageGestion with Afficher and
 * Fermer as callbacks, and with the shared command registry for button availability and two header
 * commands. m_lignesSignalees holds (type, number) pairs whose rows are tinted after a range
 * replacement.
 */
#include "ProjectQuote/Forms/GestionProjet.h"

#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/ClavierListe.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/ImageDeFond.h"
#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/LabelCliquable.h"
#include "PressureDrop/Engine/ResultatsVolets.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/LignesConduits.h"
#include "ProjectQuote/Engine/OrganisationConduits.h"
#include "ProjectQuote/Forms/DemandeurFenetres.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/Principale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// Set by the constructor and cleared by the destructor only while it still points to that page;
// frm_gestion_projet returns it and may return nullptr.
Tfrm_gestion_projet *g_gestionProjet = nullptr;

// The tint that SetDonneesColonne applies to rows listed in m_lignesSignalees.
const QColor kCouleurSignalee(255, 183, 183);

// Applied to m_pnParent, so it cascades to every widget of the page. Its selectors match object
// names (#AdvDockPanel1, #pnEtude …) and the "role" property set on labels, so renaming either of
// these changes the look.
const char kStyle[] = R"(
#pnParent { background: #f4f7fb; }
#AdvDockPanel1 { background: #1d3f66; }
#AdvDockPanel1 QPushButton { background: transparent; color: white; border: none; border-radius: 5px;
                             padding: 7px 14px; font-weight: bold; }
#AdvDockPanel1 QPushButton:hover { background: #2b5a8f; }
#AdvDockPanel1 QPushButton:pressed { background: #163250; }
#AdvDockPanel1 QPushButton:disabled { color: #7d93ad; }
#AdvDockPanel1 QPushButton::menu-indicator { subcontrol-position: right center; right: 4px; }
#AdvPicture1 { background: #1d3f66; }
#lbTitre { color: white; font-size: 26pt; font-weight: bold; }
#lbSousTitre { color: #d5e4f3; font-size: 13pt; }
QLabel[role="tuileImage"] { background: white; border: 1px solid #d3dce7; border-radius: 14px; }
QLabel[role="tuileImage"]:hover { border: 2px solid #e2742b; }
QLabel[role="tuileLibelle"] { color: #1d3f66; font-size: 12pt; font-weight: bold; }
QGroupBox { background: white; border: 1px solid #d3dce7; border-radius: 8px; margin-top: 16px;
            font-weight: bold; color: #1d3f66; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 12px; padding: 0 4px;
                   color: #1d3f66; font-weight: bold; }
#pnEtude QPushButton { background: #1d3f66; color: white; border: none; border-radius: 5px; padding: 6px 14px; }
#pnEtude QPushButton:hover { background: #2b5a8f; }
#pnEtude QPushButton:pressed { background: #163250; }
#pnEtude QPushButton:disabled { background: #c3ccd7; color: #eef1f5; }
QLabel[role="indication"] { color: #5b6b7c; font-style: italic; }
)";

// The name is appended directly to the images folder, so the folder text must already end with its
// separator.
QIcon ImageInterface(const QString &nom) { return QIcon(GetRepertoireImages() + nom); }

// The tooltip is also kept in the "bulle" property, because metAJourCommandes replaces the tooltip
// with a reason when a command is missing and restores it from there.
QPushButton *Bouton(QWidget *parent, const char *nom, const QString &texte, const QString &bulle = QString())
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setToolTip(bulle);
    b->setProperty("bulle", bulle);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *Libelle(QWidget *parent, const char *nom, const QString &texte)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    return l;
}

QLineEdit *Saisie(QWidget *parent, const char *nom)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nom));
    return e;
}

// Runs a handler; a failure is reported, never left to escape into the event loop.
template <typename F>
void sansEchappement(F &&f)
{
    // Only exceptions derived from std::exception are caught here. Their message is converted from
    // the local 8-bit encoding before it is shown.
    try {
        f();
    } catch (const std::exception &e) {
        Platform::afficherErreur(QString::fromLocal8Bit(e.what()));
    }
}

// Draws a cell's picture in the middle of the cell.
class DelegueImageCentree : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cell is first drawn by the style without its icon (background, selection and text).
        // The icon is then painted at its decoration size around the cell's centre, instead of at
        // the left where the default drawing puts it. With no style, only the icon is drawn.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QIcon icone = opt.icon;
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyle *style = opt.widget ? opt.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        if (icone.isNull())
            return;
        const QSize taille = opt.decorationSize;
        QRect zone(QPoint(0, 0), taille);
        zone.moveCenter(opt.rect.center());
        icone.paint(painter, zone);
    }
};

// The flags allow selection but not editing, so the lists cannot be typed into even if their edit
// triggers change.
QTableWidgetItem *Cellule(const QString &texte, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(texte);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignement);
    return item;
}

// The numbers of column 0 of the selected rows, in row order.
std::vector<uint16_t> NumerosSelectionnes(const QTableWidget &grille)
{
    // A set merges rows that overlapping ranges share and sorts them. For example, ranges 2–3 and
    // 3–5 give rows 2, 3, 4 and 5 once each.
    std::set<int> lignes;
    for (const QTableWidgetSelectionRange &plage : grille.selectedRanges())
        for (int l = plage.topRow(); l <= plage.bottomRow(); ++l)
            lignes.insert(l);
    std::vector<uint16_t> numeros;
    for (const int l : lignes) {
        const QTableWidgetItem *item = grille.item(l, 0);
        // The empty placeholder row has no item and gives 0, so it never adds a number.
        const int n = item ? StrToIntSansErreur(item->text()) : 0;
        if (n > 0)
            numeros.push_back(static_cast<uint16_t>(n));
    }
    return numeros;
}

// The number of columns follows the titles, while widths are applied only to as many columns as
// largeurs lists. Column 1 (the name) takes the extra width, and the grid starts with one empty
// row.
void PrepareGrilleOrganisation(QTableWidget &grille, const QStringList &entetes, const std::vector<int> &largeurs)
{
    grille.setColumnCount(static_cast<int>(entetes.size()));
    grille.setHorizontalHeaderLabels(entetes);
    grille.setSelectionBehavior(QAbstractItemView::SelectRows);
    grille.setSelectionMode(QAbstractItemView::ExtendedSelection);
    grille.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille.verticalHeader()->hide();
    // A selected row leaves the column titles as they are, readable.
    grille.horizontalHeader()->setHighlightSections(false);
    grille.setIconSize(QSize(20, 20));
    grille.setAlternatingRowColors(true);
    for (int c = 0; c < static_cast<int>(largeurs.size()); ++c)
        grille.setColumnWidth(c, largeurs[static_cast<std::size_t>(c)]);
    grille.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grille.setRowCount(1);
}

// Texts of the commands whose form is not part of the program.
QString RaisonIndisponible(CommandeGestionProjet commande)
{
    // The texts used as tooltips when the command registry has no handler. Every command not
    // listed, which means each print entry, falls to the last text.
    switch (commande) {
    case CommandeGestionProjet::Documentation:
        return QStringLiteral("La fenêtre des documentations n'est pas disponible dans cette version.");
    case CommandeGestionProjet::Contact:
        return QStringLiteral("La fenêtre de contact n'est pas disponible dans cette version.");
    case CommandeGestionProjet::ModeExpert:
        return QStringLiteral("Les paramètres experts ne sont pas disponibles dans cette version.");
    case CommandeGestionProjet::Devis:
        return QStringLiteral("La création du devis n'est pas disponible dans cette version.");
    default:
        return QStringLiteral("Cette impression n'est pas disponible dans cette version.");
    }
}

// Ties an action's object name and label to its command. The command is stored in the action's
// data so that metAJourCommandes can tell command entries apart from the submenu and the
// separator, which have no data.
struct ElementMenu {
    const char *nom;
    const char *texte;
    CommandeGestionProjet commande;
};
const ElementMenu kMenuImprimer[] = {
    {"miColonnesExtraction", "Colonnes Extraction", CommandeGestionProjet::ImprimerColonnesExtraction},
    {"miColonnesAmenee", "Colonnes Amenée d'air", CommandeGestionProjet::ImprimerColonnesAmenee},
    {"miImpressionsTolmuz", "Impressions de type Tolmuz", CommandeGestionProjet::ImprimerTolmuz},
    {"miImpressionScenarii", "Impression des scénarii", CommandeGestionProjet::ImprimerScenarii},
};
const ElementMenu kMenuVentilateurs[] = {
    {"miVentilateursExtraction", "Extractions", CommandeGestionProjet::ImprimerVentilateursExtraction},
    {"miVentilateursAmenee", "Amenée d'air", CommandeGestionProjet::ImprimerVentilateursAmenee},
    {"miVentilateursTous", "Tous", CommandeGestionProjet::ImprimerVentilateursTous},
};

} // namespace

Tfrm_gestion_projet *frm_gestion_projet() { return g_gestionProjet; }

Tfrm_gestion_projet::Tfrm_gestion_projet(TfrmPrincipale &principale, QWidget *parent)
    : QWidget(parent)
    , m_principale(principale)
{
    // Recorded before anything else, so the page can be reached while it is still being built.
    g_gestionProjet = this;
    setObjectName(QStringLiteral("frm_gestion_projet"));
    // The window requester is the controller's default requester; definitDemandeur(nullptr) goes
    // back to it.
    m_demandeurFenetres = std::make_unique<TDemandeurFenetres>(&principale);
    TConfigurationGestionProjet configuration;
    configuration.cheminPreferences = CheminPreferenceUtilisateur();
    configuration.fichierLibelles = GetRepertoireDonnees() + QStringLiteral("Lib_comp.csv");
    configuration.versionProgramme = GetVersionExe();
    // The controller gets the preferences path, the labels file Lib_comp.csv in the data folder,
    // and the program version.
    m_controleur = std::make_unique<TControleurGestionProjet>(*m_demandeurFenetres, configuration);

    auto *dispositionForm = new QVBoxLayout(this);
    dispositionForm->setContentsMargins(0, 0, 0, 0);
    m_pnParent = new QWidget(this);
    m_pnParent->setObjectName(QStringLiteral("pnParent"));
    m_pnParent->setAttribute(Qt::WA_StyledBackground, true);
    m_pnParent->setStyleSheet(QString::fromUtf8(kStyle));
    dispositionForm->addWidget(m_pnParent);
    auto *page = new QVBoxLayout(m_pnParent);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // Each builder creates the member widget that the next line adds. m_pnEtude has to exist
    // before construitEntete and construitListes, which create their group boxes inside it.
    construitBarreOutils();
    page->addWidget(m_AdvDockPanel1);
    construitDepart();
    page->addWidget(m_pnDepart, 1);
    m_pnEtude = new QWidget(m_pnParent);
    m_pnEtude->setObjectName(QStringLiteral("pnEtude"));
    auto *etude = new QVBoxLayout(m_pnEtude);
    etude->setContentsMargins(12, 4, 12, 12);
    etude->setSpacing(8);
    construitEntete();
    etude->addWidget(m_adv_p_carac_etude);
    etude->addWidget(m_adv_contrainte_etude);
    construitListes();
    etude->addWidget(m_adv_p_gestion, 1);
    page->addWidget(m_pnEtude, 1);

    // Loading overlay of the page: only reset, never shown (the quote form
    // shows its own).
    m_lyLoading = new QWidget(m_pnParent);
    m_lyLoading->setObjectName(QStringLiteral("lyLoading"));
    Libelle(m_lyLoading, "AniLoading", QString())->setEnabled(false);
    m_lyLoading->hide();

    // Every change in the command registry makes metAJourCommandes run again. The token is kept so
    // the destructor can unsubscribe.
    m_abonnement = CommandesGestionProjet().abonne([this] { metAJourCommandes(); });
    // On a header change coming from elsewhere, the fields are reloaded from the study and the
    // main window's title is set from the controller.
    CommandesGestionProjet().definit(CommandeGestionProjet::EnteteModifie, [this] {
        SetDonneesEtude();
        m_principale.setWindowTitle(m_controleur->Titre());
    });
    CommandesGestionProjet().definit(CommandeGestionProjet::NomEtudeParDefaut, [this] {
        // Shown in the box only: typing in it is what names the study.
        if (m_ed_nomE->text().isEmpty())
            m_ed_nomE->setText(QStringLiteral("Nouvelle Etude"));
    });
    // rafraichit runs only once every widget exists. Then the page is registered so that the main
    // window calls Afficher when it shows the page and Fermer when it closes it.
    rafraichit();
    m_principale.enregistrePage(TfrmPrincipale::kPageGestion, {this, [this] { Afficher(); }, [this] { Fermer(); }});
}

Tfrm_gestion_projet::~Tfrm_gestion_projet()
{
    // The two handlers are removed only while this page is still the recorded one, so they are not
    // taken from another page that replaced it.
    CommandesGestionProjet().desabonne(m_abonnement);
    if (g_gestionProjet == this) {
        g_gestionProjet = nullptr;
        CommandesGestionProjet().definit(CommandeGestionProjet::EnteteModifie, nullptr);
        CommandesGestionProjet().definit(CommandeGestionProjet::NomEtudeParDefaut, nullptr);
    }
}

void Tfrm_gestion_projet::definitDemandeur(TDemandeurGestionProjet *demandeur)
{
    // A null requester puts back the page's own window requester.
    m_controleur->DefinitDemandeur(demandeur != nullptr ? *demandeur : *m_demandeurFenetres);
}

// Construction -------------------------------------------------------------------

void Tfrm_gestion_projet::construitBarreOutils()
{
    m_AdvDockPanel1 = new QWidget(m_pnParent);
    m_AdvDockPanel1->setObjectName(QStringLiteral("AdvDockPanel1"));
    m_AdvDockPanel1->setAttribute(Qt::WA_StyledBackground, true);
    auto *barre = new QHBoxLayout(m_AdvDockPanel1);
    barre->setContentsMargins(8, 6, 8, 6);
    barre->setSpacing(2);
    m_btNouveau = Bouton(m_AdvDockPanel1, "btNouveau", QStringLiteral("Nouveau"), QStringLiteral("Nouveau projet"));
    m_btOuvrir = Bouton(m_AdvDockPanel1, "btOuvrir", QStringLiteral("Ouvrir"), QStringLiteral("Ouvrir projet"));
    m_btEnregistrer = Bouton(m_AdvDockPanel1, "btEnregistrer", QStringLiteral("Enregistrer"),
                             QStringLiteral("Enregistrer projet"));
    m_btFermer = Bouton(m_AdvDockPanel1, "btFermer", QStringLiteral("Fermer"),
                        QStringLiteral("Fermer la gestion de projet"));
    m_btImprimer = Bouton(m_AdvDockPanel1, "btImprimer", QStringLiteral("Imprimer"), QStringLiteral("Imprimer"));
    m_btCreationDuDevis = Bouton(m_AdvDockPanel1, "btCreationDuDevis", QStringLiteral("Devis"),
                                 QStringLiteral("Création du devis"));
    m_btDocumentation = Bouton(m_AdvDockPanel1, "btDocumentation", QStringLiteral("Docs"),
                               QStringLiteral("Documentations"));
    m_btAide = Bouton(m_AdvDockPanel1, "btAide", QStringLiteral("Aide"), QStringLiteral("Aide au logiciel"));
    m_btContact = Bouton(m_AdvDockPanel1, "btContact", QStringLiteral("Contact"), QStringLiteral("Contact"));
    m_btExpert = Bouton(m_AdvDockPanel1, "btExpert", QStringLiteral("..."), QStringLiteral("Mode expert"));
    m_btKrabelAuto = Bouton(m_AdvDockPanel1, "btKrabelAuto", QStringLiteral("Remplacer Dujamirs par Krabels"));
    // metAJourCommandes never changes this button, so it stays hidden and disabled.
    m_btAide->hide();
    m_btAide->setEnabled(false);

    m_pmImprimer = new QMenu(m_btImprimer);
    m_pmImprimer->setObjectName(QStringLiteral("pmImprimer"));
    // e is captured by value, so each action keeps its own command after the loop ends. The
    // command is stored as an int in the action's data for metAJourCommandes.
    const auto ajoute = [this](QMenu *menu, const ElementMenu &e) {
        QAction *action = menu->addAction(QString::fromUtf8(e.texte));
        action->setObjectName(QLatin1String(e.nom));
        action->setData(static_cast<int>(e.commande));
        connect(action, &QAction::triggered, this, [this, e] { executeCommande(static_cast<int>(e.commande)); });
    };
    for (const ElementMenu &e : kMenuImprimer)
        ajoute(m_pmImprimer, e);
    m_pmImprimer->addSeparator();
    QMenu *ventilateurs = m_pmImprimer->addMenu(QStringLiteral("Les ventilateurs"));
    ventilateurs->setObjectName(QStringLiteral("miLesVentilateurs"));
    for (const ElementMenu &e : kMenuVentilateurs)
        ajoute(ventilateurs, e);
    m_btImprimer->setMenu(m_pmImprimer);

    // The file commands are wrapped here; the registry commands go through executeCommande, which
    // wraps itself.
    connect(m_btNouveau, &QPushButton::clicked, this, [this] { sansEchappement([this] { NouveauProjet1Click(); }); });
    connect(m_btOuvrir, &QPushButton::clicked, this, [this] { sansEchappement([this] { OuvrirProjet1Click(); }); });
    connect(m_btEnregistrer, &QPushButton::clicked, this,
            [this] { sansEchappement([this] { EnregistrerProjet1Click(); }); });
    connect(m_btFermer, &QPushButton::clicked, this, [this] { sansEchappement([this] { Quitter1Click(); }); });
    connect(m_btCreationDuDevis, &QPushButton::clicked, this,
            [this] { executeCommande(static_cast<int>(CommandeGestionProjet::Devis)); });
    connect(m_btDocumentation, &QPushButton::clicked, this,
            [this] { executeCommande(static_cast<int>(CommandeGestionProjet::Documentation)); });
    connect(m_btContact, &QPushButton::clicked, this,
            [this] { executeCommande(static_cast<int>(CommandeGestionProjet::Contact)); });
    connect(m_btExpert, &QPushButton::clicked, this,
            [this] { executeCommande(static_cast<int>(CommandeGestionProjet::ModeExpert)); });
    connect(m_btKrabelAuto, &QPushButton::clicked, this, [this] { sansEchappement([this] { btKrabelAutoClick(); }); });

    // File and study commands sit on the left; the help and contact group is pushed to the right
    // by the stretch.
    for (QPushButton *b : {m_btNouveau, m_btOuvrir, m_btEnregistrer, m_btFermer, m_btImprimer, m_btCreationDuDevis})
        barre->addWidget(b);
    barre->addStretch();
    for (QPushButton *b : {m_btKrabelAuto, m_btDocumentation, m_btAide, m_btContact, m_btExpert})
        barre->addWidget(b);
}

void Tfrm_gestion_projet::construitDepart()
{
    m_pnDepart = new QWidget(m_pnParent);
    m_pnDepart->setObjectName(QStringLiteral("pnDepart"));
    auto *depart = new QVBoxLayout(m_pnDepart);
    depart->setContentsMargins(0, 0, 0, 0);
    depart->setSpacing(0);

    // Banner, as on the start page.
    auto *bandeau = new QLabel(m_pnDepart);
    m_AdvPicture1 = bandeau;
    bandeau->setObjectName(QStringLiteral("AdvPicture1"));
    bandeau->setPixmap(Platform::lireImage(GetRepertoireImages() + QStringLiteral("Bandeau.png")));
    bandeau->setScaledContents(true);
    // The banner has a fixed height of 120 pixels, enough for the 96-pixel logo with its 12-pixel
    // margins.
    bandeau->setFixedHeight(120);
    auto *dispositionBandeau = new QHBoxLayout(bandeau);
    dispositionBandeau->setContentsMargins(32, 12, 32, 12);
    dispositionBandeau->setSpacing(20);
    auto *logo = Libelle(bandeau, "ImageLogo", QString());
    logo->setPixmap(ImageInterface(QStringLiteral("Logo.png")).pixmap(QSize(96, 96)));
    logo->setFixedSize(96, 96);
    dispositionBandeau->addWidget(logo);
    auto *titres = new QVBoxLayout();
    titres->setSpacing(2);
    titres->addStretch();
    titres->addWidget(Libelle(bandeau, "lbTitre", QStringLiteral("Gestion de projet")));
    titres->addWidget(Libelle(bandeau, "lbSousTitre", QStringLiteral("Créez une nouvelle étude ou ouvrez une étude enregistrée")));
    titres->addStretch();
    dispositionBandeau->addLayout(titres);
    dispositionBandeau->addStretch();
    // The picture stretches to the page's width and asks for none of its
    // own: the logo and the titles give the banner its smallest width.
    bandeau->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    bandeau->setMinimumWidth(dispositionBandeau->minimumSize().width());
    depart->addWidget(bandeau);

    // Background with the start panel in its middle.
    auto *zone = new QWidget(m_pnDepart);
    // The background and the tile panel share grid cell (0, 0), so the centred panel lies over the
    // picture.
    auto *grilleZone = new QGridLayout(zone);
    grilleZone->setContentsMargins(0, 0, 0, 0);
    // The background picture, decoded at the size it is shown.
    m_Image3 = new Platform::ImageDeFond(GetRepertoireImages() + QStringLiteral("Fond.png"), zone);
    m_Image3->setObjectName(QStringLiteral("Image3"));
    m_Image3->setMinimumSize(1, 1);
    m_Image3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grilleZone->addWidget(m_Image3, 0, 0);
    m_Panel1 = new QWidget(zone);
    m_Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *tuiles = new QHBoxLayout(m_Panel1);
    tuiles->setSpacing(48);
    // Each tile is a clickable picture and a clickable label in one column. Both run the same
    // member function, given as a pointer, with exceptions caught.
    const auto tuile = [this, tuiles](const char *nomImage, const char *nomLibelle, const QString &texte,
                                      const QString &image, void (Tfrm_gestion_projet::*action)()) {
        auto *colonne = new QVBoxLayout();
        colonne->setSpacing(10);
        auto *img = new Platform::LabelCliquable(m_Panel1);
        img->setObjectName(QLatin1String(nomImage));
        img->setProperty("role", QStringLiteral("tuileImage"));
        img->setFixedSize(168, 168);
        img->setAlignment(Qt::AlignCenter);
        img->setPixmap(ImageInterface(image).pixmap(QSize(140, 140)));
        auto *lib = new Platform::LabelCliquable(m_Panel1);
        lib->setObjectName(QLatin1String(nomLibelle));
        lib->setProperty("role", QStringLiteral("tuileLibelle"));
        lib->setText(texte);
        lib->setAlignment(Qt::AlignHCenter);
        colonne->addWidget(img, 0, Qt::AlignHCenter);
        colonne->addWidget(lib, 0, Qt::AlignHCenter);
        tuiles->addLayout(colonne);
        const auto clic = [this, action] { sansEchappement([this, action] { (this->*action)(); }); };
        connect(img, &Platform::LabelCliquable::clicked, this, clic);
        connect(lib, &Platform::LabelCliquable::clicked, this, clic);
    };
    tuile("Image8", "Label14", QStringLiteral("Nouveau Projet"), QStringLiteral("NouveauProjet.png"),
          &Tfrm_gestion_projet::NouveauProjet1Click);
    tuile("Image5", "Label8", QStringLiteral("Ouvrir Projet"), QStringLiteral("OuvrirProjet.png"),
          &Tfrm_gestion_projet::OuvrirProjet1Click);
    grilleZone->addWidget(m_Panel1, 0, 0, Qt::AlignCenter);
    depart->addWidget(zone, 1);
}

void Tfrm_gestion_projet::construitEntete()
{
    // Header fields are laid out on three rows of label and box pairs. The comment box spans three
    // columns, and the fourth row holds the check box and the next-step button.
    auto *groupe = new QGroupBox(QStringLiteral("Informations générales :"), m_pnEtude);
    m_adv_p_carac_etude = groupe;
    groupe->setObjectName(QStringLiteral("adv_p_carac_etude"));
    auto *grille = new QGridLayout(groupe);
    grille->setContentsMargins(14, 18, 14, 12);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(8);
    const auto libelle = [groupe](const char *nom, const QString &texte) {
        QLabel *l = Libelle(groupe, nom, texte);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    m_ed_nomE = Saisie(groupe, "ed_nomE");
    m_ed_commE = Saisie(groupe, "ed_commE");
    m_ed_dateE = Saisie(groupe, "ed_dateE");
    m_Ed_emetE = Saisie(groupe, "Ed_emetE");
    m_Ed_destE = Saisie(groupe, "Ed_destE");
    grille->addWidget(libelle("lbNomE", QStringLiteral("Nom Etude : ")), 0, 0);
    grille->addWidget(m_ed_nomE, 0, 1);
    grille->addWidget(libelle("lbDateE", QStringLiteral("Date : ")), 0, 2);
    grille->addWidget(m_ed_dateE, 0, 3);
    grille->addWidget(libelle("lbCommE", QStringLiteral("Commentaire :")), 1, 0);
    grille->addWidget(m_ed_commE, 1, 1, 1, 3);
    grille->addWidget(libelle("lbEmetE", QStringLiteral("Emetteur : ")), 2, 0);
    grille->addWidget(m_Ed_emetE, 2, 1);
    grille->addWidget(libelle("lbDestE", QStringLiteral("Nom du client :")), 2, 2);
    grille->addWidget(m_Ed_destE, 2, 3);
    m_checkTransfoPlenum = new QCheckBox(
        QStringLiteral("Pièce de raccordement colonne/réseau horizontal avec réduction de perte de charge."), groupe);
    m_checkTransfoPlenum->setObjectName(QStringLiteral("checkTransfoPlenum"));
    grille->addWidget(m_checkTransfoPlenum, 3, 1, 1, 2);
    m_bt_valid_carac = Bouton(groupe, "bt_valid_carac", QStringLiteral("Etape Suivante"));
    grille->addWidget(m_bt_valid_carac, 3, 3, Qt::AlignRight);
    grille->setColumnStretch(1, 3);
    grille->setColumnStretch(3, 2);

    // textEdited fires only for the user's typing, not for setText. Because of that,
    // SetDonneesEtude can reload the boxes without sending the header back to the controller.
    for (QLineEdit *e : {m_ed_nomE, m_ed_commE, m_ed_dateE, m_Ed_emetE, m_Ed_destE})
        connect(e, &QLineEdit::textEdited, this, [this] { ed_nomEKeyUp(); });
    // clicked is emitted for the user's click only, not for setChecked in SetDonneesEtude.
    connect(m_checkTransfoPlenum, &QCheckBox::clicked, this, [this] { checkTransfoPlenumClick(); });
    connect(m_bt_valid_carac, &QPushButton::clicked, this, [this] { sansEchappement([this] { bt_valid_caracClick(); }); });

    // Study defaults: kept for the forms that read them, never shown.
    auto *defauts = new QGroupBox(QStringLiteral("Par Défaut :"), m_pnEtude);
    m_adv_contrainte_etude = defauts;
    defauts->setObjectName(QStringLiteral("adv_contrainte_etude"));
    auto *d = new QHBoxLayout(defauts);
    // Init_carac fills these hidden fields with their defaults; index 0 of the combo box is
    // "Promat".
    m_ed_haut = Saisie(defauts, "ed_haut");
    m_ed_cond = Saisie(defauts, "ed_cond");
    m_ed_vol = Saisie(defauts, "ed_vol");
    m_ep_manchon = Saisie(defauts, "ep_manchon");
    m_AdvComboBox1 = new QComboBox(defauts);
    m_AdvComboBox1->setObjectName(QStringLiteral("AdvComboBox1"));
    m_AdvComboBox1->addItems({QStringLiteral("Promat"), QStringLiteral("Beton")});
    for (QWidget *w : std::initializer_list<QWidget *>{m_ed_haut, m_ed_cond, m_ed_vol, m_ep_manchon, m_AdvComboBox1}) {
        d->addWidget(w);
        w->hide();
    }
    defauts->hide();
}

void Tfrm_gestion_projet::construitListes()
{
    auto *groupe = new QGroupBox(QStringLiteral("Liste des conduits :"), m_pnEtude);
    m_adv_p_gestion = groupe;
    groupe->setObjectName(QStringLiteral("adv_p_gestion"));
    auto *disposition = new QVBoxLayout(groupe);
    disposition->setContentsMargins(12, 18, 12, 12);
    // This picture is shown in the Entete state and the tab widget in the Listes state (see
    // rafraichit), so they take the same place in turn.
    m_Image2 = Libelle(groupe, "Image2", QString());
    m_Image2->setAlignment(Qt::AlignCenter);
    m_Image2->setPixmap(ImageInterface(QStringLiteral("ListeConduits.png")).pixmap(QSize(360, 240)));
    disposition->addWidget(m_Image2, 1);
    m_PageControl1 = new QTabWidget(groupe);
    m_PageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_PageControl1->addTab(construitOngletConduits(0), QStringLiteral("Conduits Extraction"));
    m_PageControl1->addTab(construitOngletConduits(1), QStringLiteral("Conduits Amenee d'Air"));
    m_PageControl1->addTab(construitOngletOrganisation(), QStringLiteral("Organisation Conduits"));
    disposition->addWidget(m_PageControl1, 1);
    // Entering the organisation tab refills both of its lists.
    connect(m_PageControl1, &QTabWidget::currentChanged, this, [this](int onglet) {
        // Index 2 is the third tab added, the organisation tab.
        if (onglet == 2) {
            AffichageGrilleIndex();
            AffichageGrilleOrdre();
        }
    });
}

QWidget *Tfrm_gestion_projet::construitOngletConduits(uint8_t type)
{
    // Type 0 builds the extraction tab and type 1 the supply tab. The type also indexes
    // m_indications, m_popup and m_miRenommer, so only 0 or 1 may be passed.
    auto *onglet = new QWidget();
    onglet->setObjectName(type == 0 ? QStringLiteral("tsExtraction") : QStringLiteral("tsAmenee"));
    auto *disposition = new QVBoxLayout(onglet);
    QLabel *indication = Libelle(onglet, type == 0 ? "lbIndicationExtraction" : "lbIndicationAmenee",
                                 QStringLiteral("Double-cliquer sur une ligne de tableau pour accéder au mode conduit"));
    indication->setProperty("role", QStringLiteral("indication"));
    m_indications[type] = indication;
    disposition->addWidget(indication);
    auto *ligne = new QHBoxLayout();
    disposition->addLayout(ligne, 1);

    auto *g = new Platform::Grille(onglet);
    g->setObjectName(type == 0 ? QStringLiteral("adv_extrac") : QStringLiteral("adv_amenee"));
    (type == 0 ? m_adv_extrac : m_adv_amenee) = g;
    g->setColumnCount(5);
    g->setHorizontalHeaderLabels({type == 0 ? QStringLiteral("Nom conduit extraction") : QStringLiteral("Nom conduit amenée"),
                                  QStringLiteral("Nombre Etage"), QStringLiteral("Ventilateur"),
                                  QStringLiteral("Débit de sélection"), QStringLiteral("Optimisé")});
    const int largeurs[] = {300, 91, 185, 120, 60};
    for (int c = 0; c < 5; ++c)
        g->setColumnWidth(c, largeurs[c]);
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    g->horizontalHeader()->setHighlightSections(false);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setIconSize(QSize(20, 20));
    g->setAlternatingRowColors(true);
    // Column 4 shows only the status icon, centred by this delegate.
    g->setItemDelegateForColumn(4, new DelegueImageCentree(g));
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    g->setRowCount(1);
    ligne->addWidget(g, 1);
    // Grid rows start at 0 and the controller's conduit numbers at 1: row 0 is conduit 1.
    const auto selectionne = [this, type](int rangee) { m_controleur->SelectionneConduit(type, rangee + 1); };
    const auto ouvre = [this, type](int rangee) { sansEchappement([this, type, rangee] { OuvreConduit(type, rangee); }); };
    connect(g, &QTableWidget::cellClicked, this, [selectionne](int rangee, int) { selectionne(rangee); });
    connect(g, &QTableWidget::cellDoubleClicked, this, [ouvre](int rangee, int) { ouvre(rangee); });
    // From the keyboard: the row the arrows reach is selected as a click
    // selects it, and Enter opens the conduit as a double click does.
    Platform::brancheClavierListe(
        *g, [ouvre](const QModelIndex &l) { ouvre(l.row()); }, [selectionne](const QModelIndex &l) { selectionne(l.row()); });
    connect(g, &QWidget::customContextMenuRequested, this,
            [this, type](const QPoint &position) { menuContextuel(type, position); });

    auto *boutons = new QVBoxLayout();
    boutons->setSpacing(8);
    const bool extraction = type == 0;
    QPushButton *nouveau = Bouton(onglet, extraction ? "bt_newcol" : "bt_new_A", QStringLiteral("Nouveau Conduit"));
    QPushButton *supprime = Bouton(onglet, extraction ? "bt_supcol" : "Bt_Sup_A", QStringLiteral("Supprimer Conduit"));
    QPushButton *copie = Bouton(onglet, extraction ? "bt_copcol" : "Bt_Cop_A", QStringLiteral("Copier Conduit"),
                                extraction ? QStringLiteral("Mise en mémoire de la colonne") : QString());
    QPushButton *colle = Bouton(onglet, extraction ? "bt_colcol" : "Bt_Inser_A", QStringLiteral("Coller Conduit"));
    for (QPushButton *b : {nouveau, supprime, copie, colle}) {
        b->setMinimumWidth(150);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    ligne->addLayout(boutons);
    connect(nouveau, &QPushButton::clicked, this, [this, type] { sansEchappement([this, type] { NouveauConduit(type); }); });
    connect(supprime, &QPushButton::clicked, this, [this, type] { sansEchappement([this, type] { SupprimeConduit(type); }); });
    connect(copie, &QPushButton::clicked, this, [this, type] { CopieConduit(type); });
    connect(colle, &QPushButton::clicked, this, [this, type] { sansEchappement([this, type] { ColleConduit(type); }); });

    // Context menu: the same commands.
    auto *menu = new QMenu(g);
    menu->setObjectName(extraction ? QStringLiteral("popup_col") : QStringLiteral("PopUpCol2"));
    m_popup[type] = menu;
    menu->addAction(QStringLiteral("Nouveau Conduit"), this, [this, type] { NouveauConduit(type); });
    menu->addAction(QStringLiteral("Supprimer conduit"), this, [this, type] { SupprimeConduit(type); });
    menu->addAction(QStringLiteral("Copier Conduit"), this, [this, type] { CopieConduit(type); });
    menu->addAction(QStringLiteral("Coller Conduit"), this, [this, type] { ColleConduit(type); });
    // A hidden entry with no action.
    menu->addAction(QStringLiteral("Saisir Conduit"))->setVisible(false);
    // menuContextuel shows or hides this entry each time the menu opens, depending on what the
    // controller reports.
    m_miRenommer[type] = menu->addAction(QStringLiteral("Renommer le conduit"), this, [this, type] { RenommeConduit(type); });
    m_miRenommer[type]->setObjectName(extraction ? QStringLiteral("miRenommerConduit") : QStringLiteral("miRenommerConduit2"));
    return onglet;
}

QWidget *Tfrm_gestion_projet::construitOngletOrganisation()
{
    auto *onglet = new QWidget();
    onglet->setObjectName(QStringLiteral("tsOrganisation"));
    auto *disposition = new QHBoxLayout(onglet);
    disposition->setSpacing(12);

    // The left list shows the study's conduits by index; the right one shows the print order with
    // an "Inversé" box per row. The middle buttons move conduits between them.
    m_sgAffichageListe = new QTableWidget(onglet);
    m_sgAffichageListe->setObjectName(QStringLiteral("sgAffichageListe"));
    PrepareGrilleOrganisation(*m_sgAffichageListe, {QStringLiteral("Index"), QStringLiteral("Nom conduit")}, {45, 187});
    disposition->addWidget(m_sgAffichageListe, 1);

    auto *milieu = new QVBoxLayout();
    milieu->addStretch();
    QPushButton *ajouter = Bouton(onglet, "btAjouter", QStringLiteral("--> Ajouter -->"));
    QPushButton *enlever = Bouton(onglet, "btEnlever", QStringLiteral("<-- Enlever <--"));
    QPushButton *toutAjouter = Bouton(onglet, "btToutAjouter", QStringLiteral("-->> Tout ajouter -->>"));
    QPushButton *toutEnlever = Bouton(onglet, "btToutEnlever", QStringLiteral("<<-- Tout enlever <<--"));
    for (QPushButton *b : {ajouter, enlever, toutAjouter, toutEnlever}) {
        b->setMinimumWidth(190);
        milieu->addWidget(b);
    }
    milieu->addStretch();
    disposition->addLayout(milieu);

    auto *droite = new QVBoxLayout();
    m_sgOrdreConduits = new QTableWidget(onglet);
    m_sgOrdreConduits->setObjectName(QStringLiteral("sgOrdreConduits"));
    PrepareGrilleOrganisation(*m_sgOrdreConduits,
                              {QStringLiteral("Ordre"), QStringLiteral("Nom conduit"), QStringLiteral("Inversé")},
                              {45, 187, 60});
    droite->addWidget(m_sgOrdreConduits, 1);
    m_btImpressionConduitsOrganises = Bouton(onglet, "btImpressionConduitsOrganises",
                                             QStringLiteral("Imprimer les conduits dans cet ordre"));
    droite->addWidget(m_btImpressionConduitsOrganises, 0, Qt::AlignRight);
    disposition->addLayout(droite, 1);

    // A click in one list hides the other's selection; so does a row reached
    // from the keyboard.
    for (const auto &paire : {std::pair{m_sgAffichageListe, m_sgOrdreConduits}, std::pair{m_sgOrdreConduits, m_sgAffichageListe}}) {
        QTableWidget *autre = paire.second;
        connect(paire.first, &QTableWidget::cellClicked, autre, &QTableWidget::clearSelection);
        // The first callback is empty, so Enter does nothing in these lists.
        Platform::brancheClavierListe(*paire.first, {}, [autre](const QModelIndex &) { autre->clearSelection(); });
    }
    connect(ajouter, &QPushButton::clicked, this, [this] { btAjouterClick(); });
    connect(enlever, &QPushButton::clicked, this, [this] { btEnleverClick(); });
    connect(toutAjouter, &QPushButton::clicked, this, [this] { btToutAjouterClick(); });
    connect(toutEnlever, &QPushButton::clicked, this, [this] { btToutEnleverClick(); });
    connect(m_btImpressionConduitsOrganises, &QPushButton::clicked, this,
            [this] { executeCommande(static_cast<int>(CommandeGestionProjet::ImprimerConduitsOrganises)); });
    return onglet;
}

// Page ------------------------------------------------------------------------

void Tfrm_gestion_projet::Afficher()
{
    // On the first launch the controller is told to start afresh.
    const bool premier = m_principale.PremierLancement;
    if (!premier && m_controleur->Etat() != TEtatPageProjet::Depart)
        m_lignesSignalees.erase({TypeColonneEnCours, NumColonneEnCours}); // back from that conduit
    m_lyLoading->hide();
    // The overlay is resized to cover the whole page even though it stays hidden.
    m_lyLoading->setGeometry(rect());
    m_controleur->Afficher(premier);
    m_adv_extrac->clearSelection();
    m_adv_amenee->clearSelection();
    // Back at the start panel, all conduit state is cleared: tints, both conduit grids, and both
    // organisation lists down to one empty row.
    if (m_controleur->Etat() == TEtatPageProjet::Depart) {
        m_lignesSignalees.clear();
        init_t();
        m_sgAffichageListe->setRowCount(1);
        m_sgOrdreConduits->setRowCount(1);
        m_sgAffichageListe->clearContents();
        m_sgOrdreConduits->clearContents();
    }
    rafraichit();
}

void Tfrm_gestion_projet::Fermer()
{
    // The controller may refuse to close; the page then stays as it is.
    if (!m_controleur->Fermer())
        return;
    m_lignesSignalees.clear();
    // The next showing is no longer treated as a first launch, and the main window switches to the
    // menu page.
    m_principale.PremierLancement = false;
    m_principale.FPage = TfrmPrincipale::kPageMenu;
    m_principale.ActualiseFrame();
}

void Tfrm_gestion_projet::Quitter1Click() { Fermer(); }

void Tfrm_gestion_projet::rafraichit()
{
    const TEtatPageProjet etat = m_controleur->Etat();
    const bool depart = etat == TEtatPageProjet::Depart;
    // At the start state only the start panel shows, without the toolbar. Otherwise the study view
    // shows, with the picture in Entete and the tabs in Listes.
    m_AdvDockPanel1->setVisible(!depart);
    m_pnDepart->setVisible(depart);
    m_pnEtude->setVisible(!depart);
    m_Image2->setVisible(etat == TEtatPageProjet::Entete);
    m_PageControl1->setVisible(etat == TEtatPageProjet::Listes);
    m_bt_valid_carac->setEnabled(etat == TEtatPageProjet::Entete);
    // The range replacement button is visible only in the internal build.
    m_btKrabelAuto->setVisible(VersionInterne);
    if (!depart) {
        SetDonneesEtude();
        afficheGrille(0);
        afficheGrille(1);
        // The organisation lists are refilled here only when their tab is showing; otherwise
        // switching to that tab refills them.
        if (m_PageControl1->currentIndex() == 2) {
            AffichageGrilleIndex();
            AffichageGrilleOrdre();
        }
    }
    metAJourCommandes();
    // The title is set only while this page is the main window's current page.
    if (m_principale.FPage == TfrmPrincipale::kPageGestion)
        m_principale.setWindowTitle(m_controleur->Titre());
}

void Tfrm_gestion_projet::metAJourCommandes()
{
    const bool etude = m_controleur->Etat() != TEtatPageProjet::Depart;
    const TCommandesGestionProjet &commandes = CommandesGestionProjet();
    // A button is enabled only if its command is registered and its own condition holds. Its
    // tooltip is the one kept in "bulle", or the reason from RaisonIndisponible.
    const auto regle = [&commandes](QPushButton *b, CommandeGestionProjet commande, bool actif) {
        const bool existe = commandes.existe(commande);
        b->setEnabled(actif && existe);
        b->setToolTip(existe ? b->property("bulle").toString() : RaisonIndisponible(commande));
    };
    m_btEnregistrer->setEnabled(etude);
    // The quote and expert commands also need an open study; documentation, contact and the
    // ordered print need only a registered command.
    regle(m_btCreationDuDevis, CommandeGestionProjet::Devis, etude);
    regle(m_btExpert, CommandeGestionProjet::ModeExpert, etude);
    regle(m_btDocumentation, CommandeGestionProjet::Documentation, true);
    regle(m_btContact, CommandeGestionProjet::Contact, true);
    regle(m_btImpressionConduitsOrganises, CommandeGestionProjet::ImprimerConduitsOrganises, true);
    m_btKrabelAuto->setEnabled(etude);

    bool uneImpression = false;
    // The search goes into the "Les ventilateurs" submenu as well, because findChildren is
    // recursive. The submenu's own entry and the separator carry no data and are skipped.
    const QList<QAction *> actions = m_pmImprimer->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (!action->data().isValid())
            continue;
        const auto commande = static_cast<CommandeGestionProjet>(action->data().toInt());
        const bool existe = commandes.existe(commande);
        uneImpression = uneImpression || existe;
        action->setEnabled(existe);
        action->setToolTip(existe ? QString() : RaisonIndisponible(commande));
    }
    // Needed so that the reasons on disabled entries show in the menu.
    m_pmImprimer->setToolTipsVisible(true);
    // Example: with a study open but no print command registered, uneImpression stays false and
    // the button is disabled with the "not available" text.
    m_btImprimer->setEnabled(etude && uneImpression);
    m_btImprimer->setToolTip(uneImpression ? QStringLiteral("Imprimer")
                                           : QStringLiteral("Les impressions ne sont pas disponibles dans cette version."));

    const QString indisponible =
        QStringLiteral("Le mode conduit n'est pas disponible dans cette version : les conduits ne peuvent pas être ouverts.");
    for (QLabel *l : m_indications)
        l->setToolTip(m_controleur->OuvertureConduitDisponible() ? QString() : indisponible);
}

void Tfrm_gestion_projet::executeCommande(int commande)
{
    // The int comes from actions and lambdas and is turned back into the command here.
    sansEchappement([commande] { CommandesGestionProjet().execute(static_cast<CommandeGestionProjet>(commande)); });
}

// Study commands ------------------------------------------------------------------

void Tfrm_gestion_projet::NouveauProjet1Click()
{
    // If the controller does not create a project, nothing on the page changes.
    if (!m_controleur->NouveauProjet())
        return;
    // The wait cursor lasts until the function returns.
    Platform::CurseurAttente attente;
    m_lignesSignalees.clear();
    m_PageControl1->setCurrentIndex(0);
    init_t();
    Init_carac();
    // The next showing of the column page is treated as a first launch.
    m_principale.PremierLancement = true;
    rafraichit();
    // The cursor is put in the name box, the first field to fill.
    m_ed_nomE->setFocus();
}

void Tfrm_gestion_projet::OuvrirProjet1Click()
{
    if (m_controleur->OuvrirProjet()) {
        m_lignesSignalees.clear();
        init_t();
        // A study replaced: the column page prepares itself again.
        m_principale.PremierLancement = true;
    }
    // The page is refreshed whether or not the opening succeeded.
    rafraichit();
}

void Tfrm_gestion_projet::EnregistrerProjet1Click()
{
    m_controleur->EnregistrerProjet(true);
    // The refresh shows the title and command state that the controller reports after saving.
    rafraichit();
}

void Tfrm_gestion_projet::bt_valid_caracClick()
{
    // The button acts only at the header step, which is also the only state in which rafraichit
    // enables it.
    if (m_controleur->Etat() != TEtatPageProjet::Entete)
        return;
    if (m_ed_nomE->text().isEmpty())
        m_ed_nomE->setText(QStringLiteral("Nouvelle Etude"));
    // The header is stored, with the default name if needed, before the controller moves on, so
    // the next step already has a name.
    m_controleur->ModifieEntete(enteteSaisi());
    m_controleur->EtapeSuivante();
    rafraichit();
}

TEnteteEtude Tfrm_gestion_projet::enteteSaisi() const
{
    // Fields in the order TEnteteEtude takes them: name, comment, date, sender, client, then the
    // plenum box.
    return {m_ed_nomE->text(), m_ed_commE->text(), m_ed_dateE->text(), m_Ed_emetE->text(), m_Ed_destE->text(),
            m_checkTransfoPlenum->isChecked()};
}

void Tfrm_gestion_projet::ed_nomEKeyUp()
{
    // Called on every keystroke in any header box and on each click of the plenum box. The whole
    // header is sent, the title follows it, and the registry is told that the page changed the
    // header.
    m_controleur->ModifieEntete(enteteSaisi());
    m_principale.setWindowTitle(m_controleur->Titre());
    CommandesGestionProjet().execute(CommandeGestionProjet::EnteteModifieDansLaPage);
}

void Tfrm_gestion_projet::checkTransfoPlenumClick() { ed_nomEKeyUp(); }

void Tfrm_gestion_projet::SetDonneesEtude()
{
    const TBatimentTmx *etude = BatimentEnCours;
    // With no study loaded the boxes keep their text.
    if (etude == nullptr)
        return;
    const std::pair<QLineEdit *, QString> champs[] = {{m_ed_nomE, etude->NomEtude},   {m_ed_commE, etude->Commentaire},
                                                      {m_ed_dateE, etude->Date},      {m_Ed_emetE, etude->Emetteur},
                                                      {m_Ed_destE, etude->Destinataire}};
    for (const auto &[edit, valeur] : champs) {
        if (edit->text() == valeur)
            continue; // the field being typed keeps its cursor
        edit->setText(valeur);
        // The cursor goes back to the start only in boxes whose text actually changed.
        edit->setCursorPosition(0); // a long comment shows its beginning
    }
    m_checkTransfoPlenum->setChecked(etude->TransfoPlenum);
}

void Tfrm_gestion_projet::Init_carac()
{
    m_ed_haut->setText(QStringLiteral("2700"));
    m_AdvComboBox1->setCurrentIndex(0);
    m_ed_cond->setText(QStringLiteral("30"));
    m_ed_vol->setText(QStringLiteral("110"));
    m_ep_manchon->setText(QStringLiteral("80"));
}

// Conduit lists -------------------------------------------------------------------

void Tfrm_gestion_projet::init_t()
{
    // Both conduit grids go back to one empty, unselected row.
    for (Platform::Grille *g : {m_adv_extrac, m_adv_amenee}) {
        g->clearContents();
        g->setRowCount(1);
        g->clearSelection();
    }
}

void Tfrm_gestion_projet::afficheGrille(uint8_t type)
{
    Platform::Grille *g = grille(type);
    // At least one row is kept, so an empty study still shows an empty grid.
    const int rangees = std::max(1, m_controleur->NombreConduits(type));
    // Rows are rebuilt from the study: the selection shown stays on its row.
    const int selection = g->selectedRanges().isEmpty() ? -1 : g->currentRow();
    g->clearContents();
    g->setRowCount(rangees);
    for (int r = 0; r < rangees; ++r)
        SetDonneesColonne(r, type);
    // The selection comes back only if its row still exists. For example, with row 4 (0-based)
    // selected, a rebuild with 3 conduits leaves nothing selected, while one with 5 selects row 4
    // again.
    if (selection >= 0 && selection < rangees)
        g->selectRow(selection);
}

void Tfrm_gestion_projet::SetDonneesColonne(int ligne, uint8_t type)
{
    Platform::Grille *g = grille(type);
    const TColonne *conduit = m_controleur->Conduit(type, ligne + 1);
    // With no conduit for that number, or a row outside the grid, the row is left as it is.
    if (conduit == nullptr || ligne < 0 || ligne >= g->rowCount())
        return;
    const TLigneConduit l = LigneConduit(*conduit);
    g->setItem(ligne, 0, Cellule(l.nom));
    g->setItem(ligne, 1, Cellule(l.nombreEtage, Qt::AlignCenter));
    // The fan and flow cells stay empty while the fan is unknown.
    QTableWidgetItem *ventilateur = Cellule(l.ventilateurConnu ? l.ventilateur : QString());
    QTableWidgetItem *debit = Cellule(l.ventilateurConnu ? l.debit : QString(), Qt::AlignCenter);
    QTableWidgetItem *image = Cellule(QString(), Qt::AlignCenter);
    if (l.sansVentilateur) {
        QFont gras = ventilateur->font();
        gras.setBold(true);
        ventilateur->setFont(gras);
        ventilateur->setForeground(Qt::white);
        ventilateur->setBackground(kCouleurSansVentilateur);
        debit->setBackground(kCouleurSansVentilateur);
    }
    // The status icon is set only for the computed and problem states; other states leave the cell
    // empty.
    if (l.image == EtatVentilateursCalcule) {
        image->setIcon(ImageInterface(QStringLiteral("EtatSucces.png")));
        image->setToolTip(kBulleEtatCalcule);
    } else if (l.image == EtatVentilateursProbleme) {
        image->setIcon(ImageInterface(QStringLiteral("EtatProbleme.png")));
        image->setToolTip(kBulleEtatProbleme);
    }
    g->setItem(ligne, 2, ventilateur);
    g->setItem(ligne, 3, debit);
    g->setItem(ligne, 4, image);
    // A row left unreplaced by the range replacement, light red (the "no
    // fan" warning keeps its own red).
    if (m_lignesSignalees.count({type, ligne + 1}) > 0)
        for (int c = 0; c < 5; ++c)
            if (!(l.sansVentilateur && (c == 2 || c == 3)))
                g->item(ligne, c)->setBackground(kCouleurSignalee);
}

void Tfrm_gestion_projet::NouveauConduit(uint8_t type)
{
    if (BatimentEnCours == nullptr)
        return;
    // 0 means no conduit was added.
    const int numero = m_controleur->NouveauConduit(type);
    if (numero == 0)
        return;
    // The grid is rebuilt before selecting, so the new conduit's row (numero − 1) exists.
    afficheGrille(type);
    grille(type)->selectRow(numero - 1);
    // The whole page is refreshed only while the main window still shows it.
    if (m_principale.FPage == TfrmPrincipale::kPageGestion)
        rafraichit();
}

void Tfrm_gestion_projet::SupprimeConduit(uint8_t type)
{
    Platform::Grille *g = grille(type);
    // Only the row whose selection is shown.
    if (g->selectedRanges().isEmpty())
        return;
    // currentRow is 0-based and the controller works with conduit numbers, hence the + 1.
    const int numero = g->currentRow() + 1;
    if (!m_controleur->SupprimeConduit(type, numero))
        return;
    // All tints are dropped, because they are keyed by conduit number.
    m_lignesSignalees.clear();
    g->clearSelection();
    rafraichit();
}

void Tfrm_gestion_projet::CopieConduit(uint8_t type)
{
    Platform::Grille *g = grille(type);
    // 0 is passed when no row is selected.
    const int numero = g->selectedRanges().isEmpty() ? 0 : g->currentRow() + 1;
    m_controleur->CopieConduit(type, numero);
}

void Tfrm_gestion_projet::ColleConduit(uint8_t type)
{
    const int numero = m_controleur->ColleConduit(type);
    if (numero == 0)
        return;
    // The refresh rebuilds the rows, so the pasted conduit is selected afterwards.
    rafraichit();
    grille(type)->selectRow(numero - 1);
}

void Tfrm_gestion_projet::RenommeConduit(uint8_t type)
{
    if (m_controleur->RenommeConduit(type))
        rafraichit();
}

void Tfrm_gestion_projet::OuvreConduit(uint8_t type, int ligne)
{
    const QTableWidgetItem *nom = grille(type)->item(ligne, 0);
    // The empty placeholder row, and rows without a name, open nothing.
    if (nom == nullptr || nom->text().isEmpty())
        return;
    m_controleur->OuvreConduit(type, ligne + 1);
    // Still on this page (the set-up dialog was cancelled, or no column page).
    if (m_principale.FPage == TfrmPrincipale::kPageGestion)
        rafraichit();
}

void Tfrm_gestion_projet::menuContextuel(uint8_t type, const QPoint &position)
{
    Platform::Grille *g = grille(type);
    // The click position is in the viewport's coordinates. A click below the last row gives −1 and
    // leaves the controller's selection unchanged.
    const int rangee = g->rowAt(position.y());
    if (rangee >= 0)
        m_controleur->SelectionneConduit(type, rangee + 1);
    m_miRenommer[type]->setVisible(m_controleur->RenommageDisponible(type));
    // The position is mapped to the screen so the menu opens under the pointer.
    m_popup[type]->popup(g->viewport()->mapToGlobal(position));
}

// Organisation tab ------------------------------------------------------------

void Tfrm_gestion_projet::AffichageGrilleIndex()
{
    if (BatimentEnCours == nullptr)
        return;
    const std::vector<TLigneOrganisation> lignes = LignesIndex(*BatimentEnCours);
    m_sgAffichageListe->clearContents();
    // One row is kept even when the study lists no conduit.
    m_sgAffichageListe->setRowCount(std::max<int>(1, static_cast<int>(lignes.size())));
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        const TLigneOrganisation &l = lignes[static_cast<std::size_t>(r)];
        m_sgAffichageListe->setItem(r, 0, Cellule(QString::number(l.numero), Qt::AlignCenter));
        QTableWidgetItem *nom = Cellule(l.nom);
        // The icon tells the conduit's type: 0 is extraction, anything else supply.
        nom->setIcon(ImageInterface(l.type == 0 ? QStringLiteral("ConduitExtraction.png") : QStringLiteral("ConduitAmenee.png")));
        nom->setToolTip(l.nom);
        m_sgAffichageListe->setItem(r, 1, nom);
    }
}

void Tfrm_gestion_projet::AffichageGrilleOrdre()
{
    if (BatimentEnCours == nullptr)
        return;
    const std::vector<TLigneOrganisation> lignes = LignesOrdre(*BatimentEnCours);
    m_sgOrdreConduits->setRowCount(0); // releases the boxes of the previous rows

    m_sgOrdreConduits->setRowCount(std::max<int>(1, static_cast<int>(lignes.size())));
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        const TLigneOrganisation &l = lignes[static_cast<std::size_t>(r)];
        m_sgOrdreConduits->setItem(r, 0, Cellule(QString::number(l.numero), Qt::AlignCenter));
        QTableWidgetItem *nom = Cellule(l.nom);
        nom->setIcon(ImageInterface(l.type == 0 ? QStringLiteral("ConduitExtraction.png") : QStringLiteral("ConduitAmenee.png")));
        nom->setToolTip(l.nom);
        m_sgOrdreConduits->setItem(r, 1, nom);
        // The "Inversé" box, centred in its cell.
        auto *hote = new QWidget();
        auto *centre = new QHBoxLayout(hote);
        centre->setContentsMargins(0, 0, 0, 0);
        auto *caseInverse = new QCheckBox(hote);
        // Box names are numbered from 1, as the rows' order numbers are.
        caseInverse->setObjectName(QStringLiteral("cbInverse%1").arg(r + 1));
        caseInverse->setChecked(l.inverse);
        centre->addWidget(caseInverse, 0, Qt::AlignCenter);
        // Any box click sends the states of every row, not only the one clicked.
        connect(caseInverse, &QCheckBox::clicked, this, [this] { sgOrdreConduitsCheckBoxMouseUp(); });
        m_sgOrdreConduits->setCellWidget(r, 2, hote);
    }
}

void Tfrm_gestion_projet::btAjouterClick()
{
    const std::vector<uint16_t> index = NumerosSelectionnes(*m_sgAffichageListe);
    if (index.empty())
        return;
    // Selected conduits are added by their index numbers. Both lists are then refilled and both
    // selections cleared, because the rows no longer match what was selected.
    m_controleur->AjouteConduitsOrdre(index);
    AffichageGrilleIndex();
    AffichageGrilleOrdre();
    m_sgAffichageListe->clearSelection();
    m_sgOrdreConduits->clearSelection();
}

void Tfrm_gestion_projet::btEnleverClick()
{
    const std::vector<uint16_t> ordres = NumerosSelectionnes(*m_sgOrdreConduits);
    if (ordres.empty())
        return;
    // Selected conduits are taken out by their order numbers, and both lists are refilled.
    m_controleur->EnleveConduitsOrdre(ordres);
    AffichageGrilleOrdre();
    AffichageGrilleIndex();
    m_sgAffichageListe->clearSelection();
    m_sgOrdreConduits->clearSelection();
}

void Tfrm_gestion_projet::btToutAjouterClick()
{
    m_controleur->ToutAjouterOrdre();
    AffichageGrilleIndex();
    AffichageGrilleOrdre();
    m_sgAffichageListe->clearSelection();
    m_sgOrdreConduits->clearSelection();
}

void Tfrm_gestion_projet::btToutEnleverClick()
{
    m_controleur->ToutEnleverOrdre();
    AffichageGrilleOrdre();
    AffichageGrilleIndex();
    m_sgAffichageListe->clearSelection();
    m_sgOrdreConduits->clearSelection();
}

void Tfrm_gestion_projet::sgOrdreConduitsCheckBoxMouseUp()
{
    // Collects (order number, checked) for each row that has a positive number and a box. The
    // placeholder row has neither and is left out.
    std::vector<std::pair<uint16_t, bool>> lignes;
    for (int r = 0; r < m_sgOrdreConduits->rowCount(); ++r) {
        const QTableWidgetItem *numero = m_sgOrdreConduits->item(r, 0);
        const QWidget *hote = m_sgOrdreConduits->cellWidget(r, 2);
        const QCheckBox *caseInverse = hote ? hote->findChild<QCheckBox *>() : nullptr;
        const int n = numero ? StrToIntSansErreur(numero->text()) : 0;
        if (n > 0 && caseInverse != nullptr)
            lignes.emplace_back(static_cast<uint16_t>(n), caseInverse->isChecked());
    }
    m_controleur->DefinitConduitsInverses(lignes);
}

// Range replacement ---------------------------------------------------------------

void Tfrm_gestion_projet::btKrabelAutoClick()
{
    const std::optional<TBilanRemplacement> bilan = m_controleur->RemplaceDujamirs(Lst_Volets(), ResultatsVolets());
    // With no result, the earlier tints stay.
    if (!bilan.has_value())
        return;
    // The conduits the replacement reports replace the previous tinted set; the refresh then draws
    // them in kCouleurSignalee.
    m_lignesSignalees.clear();
    for (const TConduitSignale &c : bilan->conduitsSignales)
        m_lignesSignalees.insert({c.type, c.numero});
    rafraichit();
}
