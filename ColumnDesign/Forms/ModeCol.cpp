#include "ColumnDesign/Forms/ModeCol.h"

#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/CaracTourelles.h"
#include "ColumnDesign/Engine/ChoixTaille.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/EditionEtages.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Engine/LiaisonEtage.h"
#include "ColumnDesign/Engine/OptionsVentilateurs.h"
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "ColumnDesign/Engine/RapportHtml.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "ColumnDesign/Engine/RenduEtage.h"
#include "ColumnDesign/Engine/ScenariosColonne.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "ColumnDesign/Engine/TextesPageColonne.h"
#include "ColumnDesign/Forms/WidgetsPageColonne.h"
#include "ColumnDesign/Forms/ZoomGraph.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/FicheVentilateur.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "DesignDialogs/Engine/InitCol/DescripteursInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "ColumnDesign/Engine/OptionsEtagesPage.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/ClavierListe.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/Impression.h"
#include "Platform/Ui/ImpressionGrille.h"
#include "Platform/Ui/LabelCliquable.h"
#include "Platform/Ui/OrdreTabulation.h"
#include "Platform/Ui/PremierChamp.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/ResultatsVolets.h"
#include "PressureDrop/Forms/FrmRaccordement.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QScrollArea>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <optional>

using C = TControleColonne;
using IC = TControleInitCol;

namespace {

TFrm_mode_col *g_page = nullptr;
TCaracTourelles g_caracTourelles;

constexpr int kHauteurLigne = 200;
// The floor drawing's picture file, kept in its cell to draw it at the
// cell's size.
constexpr int kRoleImage = Qt::UserRole + 1;
// Width the product panel needs for its inputs and result grids.
constexpr int kLargeurPanneau = 470;
// Below this panel width the fan list and its curve stand one above the other.
constexpr int kLargeurListeEtCourbe = 720;
const QString kDispositionListeCourbe = QStringLiteral("dispositionListeCourbe");

// The width a text column needs so that no row's text is cut: its longest
// line and the cell's margins; the product column (2) also holds the
// warning picture beside its text. Laying out a row's rich text is what
// costs: each text is measured once (`mesures`, by text, kept by the page),
// and a column measured again after one row changed lays out that row only.
int LargeurTexteColonne(const QTableWidget *grille, int colonne, QHash<QString, int> &mesures)
{
    QStyleOptionViewItem option;
    option.initFrom(grille);
    // A bound on what is kept: a long session meets many texts.
    if (mesures.size() > 4000)
        mesures.clear();
    int largeur = 0;
    for (int r = 0; r < grille->rowCount(); ++r) {
        const QTableWidgetItem *item = grille->item(r, colonne);
        if (!item || item->text().isEmpty())
            continue;
        auto mesure = mesures.constFind(item->text());
        if (mesure == mesures.cend()) {
            const QModelIndex index = grille->model()->index(r, colonne);
            mesure = mesures.insert(item->text(), grille->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        largeur = std::max(largeur, *mesure);
    }
    if (largeur == 0)
        return 0;
    return largeur + 16 + (colonne == 2 ? 24 : 0);
}

// The picture of that file scaled to fit `taille` (aspect kept, smooth),
// scaled once for each size and kept with the loaded file in the pixmap
// cache: the floor rows draw the same few pictures again and again.
QPixmap ImageALaTaille(const QString &chemin, const QSize &taille)
{
    if (chemin.isEmpty() || taille.width() <= 0 || taille.height() <= 0)
        return {};
    const QString cle = QStringLiteral("%1@%2x%3").arg(chemin).arg(taille.width()).arg(taille.height());
    QPixmap echelle;
    if (QPixmapCache::find(cle, &echelle))
        return echelle;
    QPixmap source;
    if (!QPixmapCache::find(chemin, &source)) {
        source.load(chemin);
        QPixmapCache::insert(chemin, source);
    }
    if (source.isNull())
        return {};
    echelle = source.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(cle, echelle);
    return echelle;
}

// The size the fan curve is drawn at in its picture: the picture's, never
// smaller than a readable graph.
QSize TailleCourbe(const QWidget &image) { return image.size().expandedTo(QSize(200, 150)); }

// Calls `action` when the watched widget is resized or shown.
class RedessinSurRedimension : public QObject {
public:
    RedessinSurRedimension(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        // Resized while hidden (the page's panels are hidden while the fan
        // row's flows are computed), it is drawn again once shown.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_action();
        return QObject::eventFilter(objet, event);
    }

private:
    std::function<void()> m_action;
};

Platform::Grille *NouvelleGrille(QWidget *parent, const QString &nom, const QStringList &entetes)
{
    auto *g = new Platform::Grille(parent);
    g->setObjectName(nom);
    g->setColumnCount(static_cast<int>(entetes.size()));
    g->setHorizontalHeaderLabels(entetes);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setMouseTracking(true);
    return g;
}

QPushButton *Bouton(QWidget *parent, const char *nom, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    return b;
}

bool EstLigneEtage(const TEtage &e) { return e.Nature == 0 || e.Nature == 3 || e.Nature == 4 || e.Nature == 5; }

// The conduit's fan row (its first row of nature 1); null when none.
TEtage *LigneTourelle(const TColonne &colonne)
{
    for (TEtage *e : colonne)
        if (e->Nature == 1)
            return e;
    return nullptr;
}

QString Nombre(double v, int decimales)
{
    return QLocale(QLocale::French).toString(Arrondi(decimales, v), 'f', decimales);
}

} // namespace

TFrm_mode_col *Frm_mode_col() { return g_page; }

std::function<void()> &TFrm_mode_col::CommandeImpressionDetaillee()
{
    static std::function<void()> commande;
    return commande;
}

std::function<int()> &TFrm_mode_col::CommandeOptionsImpressionConduit()
{
    static std::function<int()> commande;
    return commande;
}

TFrm_mode_col::TFrm_mode_col(TfrmPrincipale &principale) : QWidget(nullptr), m_principale(principale)
{
    setObjectName(QStringLiteral("P_fond"));
    g_page = this;
    construit();
    EnregistrePartColonne(this);
    m_principale.enregistrePage(TfrmPrincipale::kPageConduit, {this, [this] { Afficher(); }, [this] { Fermer(); }});
    TCommandesGestionProjet &commandes = CommandesGestionProjet();
    // The page builds its inputs from the conduit itself when it shows it:
    // nothing is prepared in a dialog that another conduit could read.
    commandes.definitPreparationConduit([](TColonne &, uint8_t) {});
    commandes.definitOuvertureConduit([this](TColonne &, uint8_t) {
        m_principale.FPage = TfrmPrincipale::kPageConduit;
        m_principale.ActualiseFrame();
    });
}

TFrm_mode_col::~TFrm_mode_col()
{
    if (PartColonne() == this)
        EnregistrePartColonne(nullptr);
    if (g_page == this)
        g_page = nullptr;
}

// Construction --------------------------------------------------------------------

void TFrm_mode_col::construit()
{
    TControlesColonne &page = ControlesColonne();
    m_widgets = new TWidgetsPageColonne(page, this);
    m_widgets->apresAction = [this](C id) { actionControle(id); };

    auto *racine = new QHBoxLayout(this);
    // The floor grid, and under it the band the product panel takes when it
    // cannot lie beside a floor's texts (see zonePanneau).
    m_gauche = new QWidget(this);
    auto *gauche = new QVBoxLayout(m_gauche);
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->setSpacing(0);
    m_grille = NouvelleGrille(m_gauche, QStringLiteral("AdvStringGrid2"), {QString(), QString(), QString(), QString()});
    m_bande = new QWidget(m_gauche);
    m_bande->setObjectName(QStringLiteral("bandePanneau"));
    m_bande->setFixedHeight(0);
    gauche->addWidget(m_grille, 1);
    gauche->addWidget(m_bande);
    m_grille->horizontalHeader()->hide();
    m_grille->setItemDelegate(new Platform::DelegueTexteRiche(m_grille));
    m_grille->verticalHeader()->setDefaultSectionSize(kHauteurLigne);
    m_grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grille->setColumnWidth(0, 175);
    m_grille->setColumnWidth(1, 122);
    m_grille->setColumnWidth(2, 215);
    // The text columns take the width their lines need; the last column,
    // a picture, takes what is left (see CBNombreEtageChange) and the grid
    // never scrolls sideways, which would move the floors' labels out of view.
    m_grille->horizontalHeader()->setMinimumSectionSize(40);
    m_grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab and Shift+Tab go along the page, never from floor to floor.
    m_grille->setTabKeyNavigation(false);
    m_grille->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    racine->addWidget(m_gauche, 1);
    m_droite = construitColonneDroite();
    racine->addWidget(m_droite);

    // The mouse and the keys select a floor (see eventFilter): the row
    // highlighted is always the floor the product panel shows.
    m_grille->installEventFilter(this);
    m_grille->viewport()->installEventFilter(this);
    // A scroll by the user (wheel, the scroll bar's arrows, trough or thumb)
    // hides the product panel until a row is clicked again, and the rows
    // stay where the user took them; the page's own scrolling keeps the
    // panel over its row, without scrolling back.
    connect(m_grille->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        // Hiding the panel gives the band under the rows back to them: the
        // scroll range changes while the bar moves, and the bar would take
        // its former value back in place of the one the user is moving it
        // to (a first move to the top would snap back to the bottom).
        QScrollBar *barre = m_grille->verticalScrollBar();
        const int position = barre->sliderPosition();
        cachePanneaux();
        barre->setSliderPosition(position);
    });
    connect(m_grille->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Shown, or to be shown with the page.
        if (!m_pnDimensions->isHidden())
            placePanneau(false);
    });
    // Floor popup: the floor list edits for a floor, the reset alone for
    // the fan row.
    m_grille->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grille, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const int ligne = m_grille->rowAt(position.y());
        if (ligne < 0 || !colonne())
            return;
        SelectionnerEtage(ligne);
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopupEtage"));
        if (m_etat.NumEtageEnCours > 0) {
            QAction *options = menu.addAction(QStringLiteral("Option de l'étage"), this, &TFrm_mode_col::miOptionEtageClick);
            options->setObjectName(QStringLiteral("miOptionEtage"));
            options->setEnabled(frm_def_etage() != nullptr);
            if (!frm_def_etage())
                options->setToolTip(QStringLiteral("La définition de l'étage n'est pas disponible dans cette installation."));
            menu.setToolTipsVisible(true);
            menu.addSeparator();
            menu.addAction(QStringLiteral("Supprimer l'étage en cours"), this, &TFrm_mode_col::btSupprimerEtageClick);
            menu.addAction(QStringLiteral("Insérer un étage"), this, &TFrm_mode_col::miInsererEtageClick);
        }
        menu.addAction(QStringLiteral("Réinitialiser l'étage en cours"), this, &TFrm_mode_col::miReinitEtageClick);
        menu.exec(m_grille->viewport()->mapToGlobal(position));
    });

    // Product panel of the selected row: over the grid's last column or in
    // the band under the rows.
    m_pnDimensions = new QWidget(m_gauche);
    m_pnDimensions->setObjectName(QStringLiteral("pn_dimensions"));
    m_pnDimensions->setAutoFillBackground(true);
    auto *pn = new QVBoxLayout(m_pnDimensions);
    pn->setContentsMargins(2, 2, 2, 2);
    // The shutter inputs: flow and velocity, then the search and the
    // floor's options.
    auto *saisies = new QHBoxLayout;
    for (C id : {C::ed_debit_onglet, C::ed_vitesse_onglet}) {
        saisies->addWidget(m_widgets->Etiquette(id));
        saisies->addWidget(m_widgets->Widget(id));
        m_widgets->Widget(id)->setProperty("tmxPlace", true);
    }
    auto *unite = new QLabel(QStringLiteral("m/s"), m_pnDimensions);
    unite->setObjectName(QStringLiteral("lbUniteVitesse"));
    saisies->addWidget(unite);
    auto *btRech = Bouton(m_pnDimensions, "bt_rech", QStringLiteral("Rechercher et Calculs PDC"));
    connect(btRech, &QPushButton::clicked, this, [this] {
        // A flow left with a text that is no value is said, not searched.
        if (const QString erreur = PremiereSaisieNonValide(m_pnDimensions); !erreur.isEmpty()) {
            Platform::afficherAvertissement(erreur);
            return;
        }
        bt_rechClick();
    });
    // Enter in the flow or the velocity searches at once.
    for (C id : {C::ed_debit_onglet, C::ed_vitesse_onglet}) {
        QWidget *w = m_widgets->Widget(id);
        auto *champ = qobject_cast<QLineEdit *>(w);
        if (!champ)
            champ = w->findChild<QLineEdit *>();
        if (champ)
            connect(champ, &QLineEdit::returnPressed, this, &TFrm_mode_col::bt_rechClick);
    }
    saisies->addWidget(btRech);
    m_btRech = btRech;
    saisies->addStretch();
    pn->addLayout(saisies);
    m_pager = new QTabWidget(m_pnDimensions);
    m_pager->setObjectName(QStringLiteral("adv_liste_dim_1V_2V"));
    m_pager->setDocumentMode(true);
    pn->addWidget(m_pager, 1);
    auto *btOptions = new QToolButton(m_pager);
    btOptions->setObjectName(QStringLiteral("AdvToolButton1"));
    btOptions->setText(QStringLiteral("Options du volet pour cet étage"));
    // Clicked, it takes the keyboard as the page's other buttons do, and
    // has it back once its dialog closes.
    btOptions->setFocusPolicy(Qt::StrongFocus);
    btOptions->setEnabled(frm_init_col() != nullptr);
    if (!frm_init_col())
        btOptions->setToolTip(QStringLiteral("Les options du volet ne sont pas disponibles dans cette installation."));
    connect(btOptions, &QToolButton::clicked, this, &TFrm_mode_col::AdvToolButton1Click);
    m_pager->setCornerWidget(btOptions, Qt::TopRightCorner);
    m_btOptionsVolet = btOptions;
    for (int i = 0; i < kNombreGrillesColonne; ++i) {
        const auto g = static_cast<TGrilleColonne>(i);
        const bool lh = g == TGrilleColonne::Krabel1V || g == TGrilleColonne::Krabel2V;
        auto *grille = NouvelleGrille(m_pager, NomGrilleColonne(g), EntetesGrilleVolet(lh));
        grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        m_grillesRes[static_cast<std::size_t>(i)] = grille;
        connect(grille, &QTableWidget::cellDoubleClicked, this, [this, g](int ligne, int) { ChoisitTaille(g, ligne + 1); });
        // Enter on a size places it, as a double click does.
        Platform::brancheClavierListe(*grille, [this, g](const QModelIndex &i) { ChoisitTaille(g, i.row() + 1); });
        grille->setWordWrap(true);
        grille->installEventFilter(new RedessinSurRedimension(grille, [grille] { grille->ajusteLigneMessage(); }));
        QWidget *onglet = grille;
        if (g == TGrilleColonne::Zobu) {
            onglet = new QWidget(m_pager);
            auto *v = new QVBoxLayout(onglet);
            v->setContentsMargins(0, 0, 0, 0);
            auto *l = new QLabel(QStringLiteral("Volet remplacer par Hovimat suite au marquage CE obligatoire depuis février 2013."), onglet);
            l->setWordWrap(true);
            v->addWidget(l);
            v->addWidget(grille);
        }
        m_onglets[static_cast<std::size_t>(i)] = onglet;
    }
    m_onglets[static_cast<std::size_t>(TOngletProduit::Tourelle)] = construitPageVentilateur(false);
    m_onglets[static_cast<std::size_t>(TOngletProduit::Caisson)] = construitPageVentilateur(true);
    m_onglets[static_cast<std::size_t>(TOngletProduit::Souche)] = construitPageSouche();
    for (int i = 0; i < kNombreOngletsProduit; ++i)
        m_pager->addTab(m_onglets[static_cast<std::size_t>(i)], LegendeOngletProduit(static_cast<TOngletProduit>(i)));
    m_pager->setTabToolTip(static_cast<int>(TOngletProduit::Duja2V), QStringLiteral("2 vantaux"));
    connect(m_pager, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == static_cast<int>(TOngletProduit::Tourelle))
            m_pagerTourelle->setCurrentIndex(0);
        else if (i == static_cast<int>(TOngletProduit::Caisson))
            m_pagerCaisson->setCurrentIndex(0);
        if (!m_rafraichissement && (i == static_cast<int>(TOngletProduit::Tourelle) || i == static_cast<int>(TOngletProduit::Caisson)))
            bt_valid_TourClick();
    });
    m_pnDimensions->hide();

    // Krabel alternatives beside a Dujamir choice.
    m_pnKrabels = new QWidget(m_gauche);
    m_pnKrabels->setObjectName(QStringLiteral("pnKrabels"));
    m_pnKrabels->setAutoFillBackground(true);
    auto *pk = new QVBoxLayout(m_pnKrabels);
    pk->setContentsMargins(2, 2, 2, 2);
    auto *fermeKrabels = new QToolButton(m_pnKrabels);
    fermeKrabels->setObjectName(QStringLiteral("imgClosePnKrabel"));
    fermeKrabels->setText(QStringLiteral("×"));
    fermeKrabels->setToolTip(QStringLiteral("Fermer"));
    connect(fermeKrabels, &QToolButton::clicked, this, [this] {
        m_krabelsFermes = true;
        m_pnKrabels->hide();
    });
    auto *titreKrabels = new QHBoxLayout;
    titreKrabels->addWidget(new QLabel(QStringLiteral("Krabels équivalents"), m_pnKrabels), 1);
    titreKrabels->addWidget(fermeKrabels);
    m_fermeKrabels = fermeKrabels;
    pk->addLayout(titreKrabels);
    m_pagerKrabels = new QTabWidget(m_pnKrabels);
    m_pagerKrabels->setDocumentMode(true);
    pk->addWidget(m_pagerKrabels, 1);
    m_pnKrabels->hide();

    // The panels take the wheel turns their lists leave at their ends, and
    // those their fields pass on when the user is not in them: the floor
    // grid under them does not scroll away.
    m_pnDimensions->installEventFilter(this);
    m_pnKrabels->installEventFilter(this);
    // The fan-row values typed on the fan pages are taken when confirmed.
    for (C id : {C::ed_P_tourelle, C::edPDCSuppCaisson, C::edRefoulement, C::ed_souche_t, C::ed_deb_tourelle,
                 C::edDebMaxCaisson, C::edDebitMaxSouche})
        if (auto *champ = qobject_cast<QLineEdit *>(m_widgets->Widget(id))) {
            m_champsTourelle[champ] = id;
            champ->installEventFilter(this);
            connect(champ, &QLineEdit::returnPressed, this, [this, id] { valideSaisieTourelle(id); });
        }
    // The page's spin boxes take a typed value once it is confirmed (Enter,
    // leaving the field), not at each key; Escape gives back their value.
    for (C id : {C::ed_vitesse_onglet, C::seDebitDeFuiteTolerableT, C::seDebitDeFuiteTolerableC})
        if (auto *spin = qobject_cast<QSpinBox *>(m_widgets->Widget(id))) {
            spin->setKeyboardTracking(false);
            m_champsTourelle[spin] = id;
            spin->installEventFilter(this);
        }

    m_zoom = new TfrmZoomGraph(this);
    m_zoom->imprimer = [this] { btImprimerVentiloClick(); };
    m_zoom->hide();
    // The product pages' scroll areas follow the field the keyboard is in;
    // they are no stop of their own.
    for (QScrollArea *zone : m_pnDimensions->findChildren<QScrollArea *>())
        zone->setFocusPolicy(Qt::NoFocus);
    // A tab widget's bar alone is its stop.
    for (QTabWidget *onglets : findChildren<QTabWidget *>())
        Platform::arretSurLaBarreSeule(onglets);
    ordreTabulation();
}

void TFrm_mode_col::ordreTabulation()
{
    // The keyboard's way through the page, as it reads: the floor list; the
    // product panel (the floor's flow, velocity and search, the product
    // pages' tabs and the floor's options, then each page: its lists, on the
    // fan pages their fields, list and buttons, then their options); the
    // Krabel alternatives beside it; the side column; the floor list again.
    // Widgets placed after their page was built (the fields) or moved from
    // one panel to another (the Krabel lists) would otherwise be met where
    // they were last put. Each part's own stops are taken once, as the page
    // was built (the chain is then in the order of building).
    if (m_arretsParties.empty()) {
        for (QWidget *page : m_onglets) {
            std::vector<QWidget *> &arrets = m_arretsParties[page];
            const auto ordre = m_ordrePages.find(page);
            if (ordre == m_ordrePages.end()) {
                arrets = Platform::arretsTabulation(page);
                continue;
            }
            for (QWidget *partie : ordre->second) {
                const std::vector<QWidget *> a = Platform::arretsTabulation(partie);
                arrets.insert(arrets.end(), a.begin(), a.end());
            }
        }
        m_arretsParties[m_droite] = Platform::arretsTabulation(m_droite);
    }
    std::vector<QWidget *> ordre{m_grille, m_widgets->Widget(C::ed_debit_onglet), m_widgets->Widget(C::ed_vitesse_onglet),
                                 m_btRech, Platform::barreOnglets(m_pager), m_btOptionsVolet};
    const auto ajoute = [&](QWidget *partie) {
        const std::vector<QWidget *> &arrets = m_arretsParties[partie];
        ordre.insert(ordre.end(), arrets.begin(), arrets.end());
    };
    for (int i = 0; i < m_pager->count(); ++i)
        ajoute(m_pager->widget(i));
    ordre.insert(ordre.end(), {m_fermeKrabels, Platform::barreOnglets(m_pagerKrabels)});
    for (int i = 0; i < m_pagerKrabels->count(); ++i)
        ajoute(m_pagerKrabels->widget(i));
    ajoute(m_droite);
    Platform::enchaineTabulation(ordre);
}

QWidget *TFrm_mode_col::construitPageVentilateur(bool caisson)
{
    auto *page = new QWidget(m_pager);
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    auto *pager = new QTabWidget(page);
    pager->setDocumentMode(true);
    v->addWidget(pager);
    (caisson ? m_pagerCaisson : m_pagerTourelle) = pager;

    // Selection page: the duty, the fan grid and the curve.
    auto *selection = new QWidget(pager);
    auto *sl = new QGridLayout(selection);
    sl->setContentsMargins(2, 2, 2, 2);
    auto *duty = new QGridLayout;
    const std::vector<C> champs = caisson
        ? std::vector<C>{C::edDebMaxCaisson, C::lbPdcReseauCaisson, C::edPDCSuppCaisson, C::lbPdcTotalCaisson,
                         C::seDebitDeFuiteTolerableC}
        : std::vector<C>{C::ed_deb_tourelle, C::lbPdcReseauTourelle, C::ed_P_tourelle, C::lbPdcTotalTourelle,
                         C::seDebitDeFuiteTolerableT};
    int ligne = 0;
    for (C id : champs)
        m_widgets->Place(duty, id, ligne++);
    // Help pictures: vertical network, extra pressure drop, tolerable leak;
    // the last two come and go with their fields.
    QWidget *aideReseau = aide(selection, caisson ? "Image6" : "Image3", 2);
    duty->addWidget(aideReseau, 1, 2);
    QWidget *aideSupp = aide(selection, caisson ? "Image7" : "Image2", 3);
    duty->addWidget(aideSupp, 2, 2);
    m_widgets->Accompagne(caisson ? C::edPDCSuppCaisson : C::ed_P_tourelle, aideSupp);
    QWidget *aideFuite = aide(selection, caisson ? "Image11" : "Image10", 1);
    duty->addWidget(aideFuite, 4, 2);
    m_widgets->Accompagne(caisson ? C::seDebitDeFuiteTolerableC : C::seDebitDeFuiteTolerableT, aideFuite);
    for (C id : caisson ? std::vector<C>{C::cbRefoulement, C::cb2VitessesCaissons, C::cbAucunTestPDCCaisson}
                        : std::vector<C>{C::cb2Vitesses, C::cbAucunTestPDC}) {
        duty->addWidget(m_widgets->Widget(id), ligne++, 0, 1, 2);
        m_widgets->Widget(id)->setProperty("tmxPlace", true);
    }
    // "Pas de test sur PDC" and its help stay hidden: the option is off.
    QWidget *aidePdc = aide(selection, caisson ? "Image9" : "Image5", 4);
    aidePdc->hide();
    duty->addWidget(aidePdc, ligne - 1, 2);
    if (caisson) {
        duty->addWidget(m_widgets->Widget(C::edRefoulement), ligne - 3, 2);
        m_widgets->Widget(C::edRefoulement)->setProperty("tmxPlace", true);
    }
    sl->addLayout(duty, 0, 0, 1, 2);

    auto *img = new Platform::LabelCliquable(selection);
    img->setObjectName(caisson ? QStringLiteral("imgDebitPressionCaisson") : QStringLiteral("imgDebitPressionTourelle"));
    // The curve is drawn at the size its place gives it, so its pixmap never
    // pushes the layout; it is drawn again when that place changes.
    img->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The graph gives its title a band of 8 % of its height: below
    // 220 pixels the title's foot is cut.
    img->setMinimumSize(240, 220);
    img->setMaximumHeight(320);
    img->setAlignment(Qt::AlignCenter);
    img->installEventFilter(new RedessinSurRedimension(img, [this, img] {
        if (img->isVisible() && colonne() && !img->pixmap().isNull()
            && img->pixmap().size() != TailleCourbe(*img))
            afficheCourbe();
    }));
    img->setToolTip(QStringLiteral("Cliquer pour agrandir la courbe"));
    img->setCursor(Qt::PointingHandCursor);
    connect(img, &Platform::LabelCliquable::clicked, this, &TFrm_mode_col::GraphiqueClick);
    (caisson ? m_imgCaisson : m_imgTourelle) = img;

    auto *grille = NouvelleGrille(selection, caisson ? QStringLiteral("sgCaisson") : QStringLiteral("Adv_tourelle"),
                                  {QStringLiteral("Désignation"), QStringLiteral("P.courbe"), QStringLiteral("P.sélect")});
    grille->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grille->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grille->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    grille->setToolTip(QStringLiteral("Un clic affiche la courbe, un double clic choisit le ventilateur."));
    connect(grille, &QTableWidget::cellClicked, this, [this](int l, int) { ClicVentilateur(l + 1); });
    connect(grille, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ChoisitVentilateur(l + 1); });
    // By the keyboard: the line reached by the arrows shows its curve,
    // Enter chooses the fan.
    Platform::brancheClavierListe(
        *grille, [this](const QModelIndex &i) { ChoisitVentilateur(i.row() + 1); },
        [this](const QModelIndex &i) { ClicVentilateur(i.row() + 1); });
    (caisson ? m_sgCaisson : m_advTourelle) = grille;
    // The list and its curve side by side on a wide panel, one above the
    // other on a narrow one (see placePanneau), so neither the fan names nor
    // the curve's texts are cut.
    auto *listeCourbe = new QBoxLayout(QBoxLayout::LeftToRight);
    listeCourbe->setObjectName(kDispositionListeCourbe);
    listeCourbe->addWidget(grille, 2);
    listeCourbe->addWidget(img, 3);
    sl->addLayout(listeCourbe, 1, 0, 1, 2);
    sl->setRowStretch(1, 1);

    auto *boutons = new QHBoxLayout;
    // The box-fan range filters on a row of their own, so that the page
    // stays narrow enough to stand beside the floor drawings.
    if (caisson) {
        auto *filtres = new QHBoxLayout;
        const char *noms[] = {"btFiltreR", "btFiltreEL", "btFiltreTA", "btFiltreTR"};
        const char *textes[] = {"R", "EL", "TA", "TR"};
        for (int i = 0; i < 4; ++i) {
            auto *b = Bouton(selection, noms[i], QLatin1String(textes[i]));
            b->setCheckable(true);
            b->setMaximumWidth(40);
            connect(b, &QPushButton::clicked, this, &TFrm_mode_col::bt_valid_TourClick);
            m_filtres[static_cast<std::size_t>(i)] = b;
            filtres->addWidget(b);
        }
        filtres->addStretch();
        sl->addLayout(filtres, 2, 0, 1, 2);
    }
    QPushButton *raccordement = nullptr, *refoulement = nullptr;
    if (caisson) {
        raccordement = Bouton(selection, "AdvGlowButton6", QStringLiteral("Réseau de raccordement"));
        connect(raccordement, &QPushButton::clicked, this, [this] { EditeReseauTourelle(4); });
        refoulement = Bouton(selection, "AdvGlowButton7", QStringLiteral("Réseau de refoulement"));
        connect(refoulement, &QPushButton::clicked, this, [this] { EditeReseauTourelle(5); });
        auto *reseaux = new QHBoxLayout;
        reseaux->addWidget(raccordement);
        reseaux->addWidget(refoulement);
        reseaux->addStretch();
        sl->addLayout(reseaux, 4, 0, 1, 2);
    }
    QWidget *aideScenarios = aide(selection, caisson ? "Image13" : "Image12", 5);
    boutons->addWidget(aideScenarios);
    auto *scenarii = Bouton(selection, caisson ? "bt_visu_scenario2" : "bt_visu_scenario", QStringLiteral("Afficher les scénarii"));
    connect(scenarii, &QPushButton::clicked, this, &TFrm_mode_col::bt_visu_scenarioClick);
    boutons->addWidget(scenarii);
    auto *debit = Bouton(selection, caisson ? "AdvGlowButton4" : "Bt_deb_trappe", QStringLiteral("Débit au volet"));
    connect(debit, &QPushButton::clicked, this, &TFrm_mode_col::Bt_deb_trappeClick);
    boutons->addWidget(debit);
    boutons->addStretch();
    sl->addLayout(boutons, 3, 0, 1, 2);
    // On a low page (the panel then lies over the rows below the fan row)
    // the selection page scrolls rather than squeezing its curve and list.
    auto *defilementSelection = new QScrollArea(pager);
    defilementSelection->setObjectName(caisson ? QStringLiteral("defilementSelectionCaisson")
                                               : QStringLiteral("defilementSelectionTourelle"));
    defilementSelection->setFrameShape(QFrame::NoFrame);
    defilementSelection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilementSelection->setWidgetResizable(true);
    defilementSelection->setWidget(selection);
    pager->addTab(defilementSelection, caisson ? QStringLiteral("Sélection") : QStringLiteral("Selection"));

    // Options page: the accessory groups of the ranges.
    auto *options = new QWidget(pager);
    auto *ol = new QVBoxLayout(options);
    // The selection page's narrow margins: the groups' lists are wide.
    ol->setContentsMargins(2, 2, 2, 2);
    const std::vector<C> cadres = caisson
        ? std::vector<C>{C::gbOptionsZumerak, C::gbOptionsZUD, C::GBOptionsNorbaxi, C::gbOptionsMafru,
                         C::gbOptionsWistorelagCaisson, C::gbOptionsWistorelagT, C::gbOptionsMorbuli}
        : std::vector<C>{C::gbOptionsGurbix, C::gbOptionsMafruT};
    for (C cadre : cadres)
        ol->addWidget(m_widgets->Cadre(cadre, true));
    ol->addStretch();
    auto *defilement = new QScrollArea(pager);
    defilement->setWidget(options);
    defilement->setWidgetResizable(true);
    // The user's default accessories of every range, kept in the preferences.
    auto *ongletOptions = new QWidget(pager);
    auto *ool = new QVBoxLayout(ongletOptions);
    ool->setContentsMargins(0, 0, 0, 0);
    ool->addWidget(defilement, 1);
    auto *preferences = new QHBoxLayout;
    preferences->addStretch();
    auto *enregistrer = Bouton(ongletOptions, "Button2", QStringLiteral("Enregistrer"));
    enregistrer->setToolTip(QStringLiteral("Enregistre ces options comme options par défaut des prochains conduits."));
    connect(enregistrer, &QPushButton::clicked, this, &TFrm_mode_col::Button2Click);
    auto *parDefaut = Bouton(ongletOptions, "Button3", QStringLiteral("Options par défaut"));
    parDefaut->setToolTip(QStringLiteral("Rétablit les options d'origine du logiciel et les enregistre."));
    connect(parDefaut, &QPushButton::clicked, this, &TFrm_mode_col::Button3Click);
    preferences->addWidget(enregistrer);
    preferences->addWidget(parDefaut);
    ool->addLayout(preferences);
    pager->addTab(ongletOptions, QStringLiteral("Options"));
    // The keyboard's way through the page, as it reads: its two pages' tabs,
    // the duty's fields, the list and what lies under it, then the options
    // and the preference buttons under them.
    const auto w = [this](C id) { return m_widgets->Widget(id); };
    std::vector<QWidget *> &ordre = m_ordrePages[page];
    ordre = caisson
        ? std::vector<QWidget *>{Platform::barreOnglets(pager), w(C::edDebMaxCaisson), aideReseau, w(C::edPDCSuppCaisson), aideSupp,
                                 w(C::seDebitDeFuiteTolerableC), aideFuite, w(C::cbRefoulement), w(C::edRefoulement),
                                 w(C::cb2VitessesCaissons), w(C::cbAucunTestPDCCaisson), aidePdc, grille}
        : std::vector<QWidget *>{Platform::barreOnglets(pager), w(C::ed_deb_tourelle), aideReseau, w(C::ed_P_tourelle), aideSupp,
                                 w(C::seDebitDeFuiteTolerableT), aideFuite, w(C::cb2Vitesses), w(C::cbAucunTestPDC),
                                 aidePdc, grille};
    if (caisson)
        ordre.insert(ordre.end(), m_filtres.begin(), m_filtres.end());
    ordre.insert(ordre.end(), {aideScenarios, scenarii, debit});
    if (caisson)
        ordre.insert(ordre.end(), {raccordement, refoulement});
    ordre.insert(ordre.end(), {options, enregistrer, parDefaut});
    connect(pager, &QTabWidget::currentChanged, this, [this, caisson, pager](int i) {
        if (i != 1)
            return;
        const TColonne *col = colonne();
        const TEtage *tourelle = col ? LigneTourelle(*col) : nullptr;
        const bool accessibles = caisson ? OptionsCaissonAccessibles(tourelle, col ? col->TypeColonne : 0)
                                         : OptionsTourelleAccessibles(tourelle);
        if (!accessibles) {
            QSignalBlocker b(pager);
            pager->setCurrentIndex(0);
            Platform::afficherInformation(QStringLiteral("Choisissez d'abord un ventilateur (double clic dans la liste) "
                                                         "pour régler ses options."));
        } else if (caisson && tourelle) {
            PrepareOptionsCaisson(ControlesColonne(), *tourelle);
        }
        // Saving preferences needs a product on the fan row.
        majBoutonsPreferences(tourelle && tourelle->ComposantPose);
    });
    return page;
}

QWidget *TFrm_mode_col::construitPageSouche()
{
    auto *page = new QWidget(m_pager);
    auto *l = new QGridLayout(page);
    l->addWidget(m_widgets->Widget(C::rgSelectionSouche), 0, 0, 1, 2);
    m_widgets->Widget(C::rgSelectionSouche)->setProperty("tmxPlace", true);
    // The outlet's dimensions on a row of their own across the page: beside
    // the validation button's column their captions would be cut.
    auto *dimensions = new QHBoxLayout;
    dimensions->addWidget(m_widgets->Cadre(C::gbLT514));
    dimensions->addWidget(m_widgets->Cadre(C::gbLH514));
    dimensions->addStretch();
    l->addLayout(dimensions, 1, 0, 1, 2);
    auto *donnees = new QGroupBox(QStringLiteral("Données à la grille"), page);
    donnees->setObjectName(QStringLiteral("gbDonneesGrille"));
    auto *valeurs = new QGridLayout(donnees);
    int ligne = 0;
    for (C id : {C::edDebitMaxSouche, C::lbPDCReseauSouche, C::lbPDCSouche, C::lbPDCTotalSouche})
        m_widgets->Place(valeurs, id, ligne++);
    m_lbSoucheVitesse = new QLabel(donnees);
    m_lbSoucheVitesse->setObjectName(QStringLiteral("lbVitesseSoucheTexte"));
    valeurs->addWidget(m_lbSoucheVitesse, ligne++, 0, 1, 2);
    l->addWidget(donnees, 2, 0, 1, 2);
    // The requirements on a row of their own: their texts are long.
    m_exigencesSouche = CreeExigencesSouche(page);
    l->addWidget(m_exigencesSouche, 4, 0, 1, 2);
    auto *valider = Bouton(page, "btValiderSouche", QStringLiteral("Valider la sélection"));
    connect(valider, &QPushButton::clicked, this, &TFrm_mode_col::AdvGlowButton3Click);
    l->addWidget(valider, 3, 0, Qt::AlignLeft);
    l->setRowStretch(5, 1);
    // Under the fan row on a low page the outlet page scrolls rather than
    // squeezing its captions.
    auto *defilement = new QScrollArea(m_pager);
    defilement->setObjectName(QStringLiteral("defilementSouche"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement->setWidgetResizable(true);
    defilement->setWidget(page);
    // The keyboard's way through the page, as it reads: the outlet's kind,
    // its sizes, the flow, the validation, then the requirements.
    const auto w = [this](C id) { return m_widgets->Widget(id); };
    m_ordrePages[defilement] = {w(C::rgSelectionSouche), w(C::gbLT514), w(C::gbLH514),
                                w(C::edDebitMaxSouche), valider, m_exigencesSouche};
    return defilement;
}

QWidget *TFrm_mode_col::construitColonneDroite()
{
    auto *droite = new QWidget(this);
    droite->setFixedWidth(265);
    auto *v = new QVBoxLayout(droite);
    v->setContentsMargins(0, 0, 0, 0);

    auto *gestion = new QGroupBox(QStringLiteral("Gestion de la colonne"), droite);
    gestion->setObjectName(QStringLiteral("gbGestionColonne"));
    auto *gl = new QVBoxLayout(gestion);
    m_btDebitOptimise = Bouton(gestion, "btDebitOptimise", QStringLiteral("Débit au volet"));
    connect(m_btDebitOptimise, &QPushButton::clicked, this, &TFrm_mode_col::Bt_deb_trappeClick);
    m_btDetailsCalculs = Bouton(gestion, "btDetailsCalculs", QStringLiteral("Détails des calculs"));
    connect(m_btDetailsCalculs, &QPushButton::clicked, this, &TFrm_mode_col::btDetailsCalculsClick);
    m_btAjouterEtage = Bouton(gestion, "btAjouterEtage", QStringLiteral("Ajouter un étage"));
    connect(m_btAjouterEtage, &QPushButton::clicked, this, &TFrm_mode_col::btAjouterEtageClick);
    auto *btOptionsConduit = Bouton(gestion, "AdvGlowButton1", QStringLiteral("Options du conduit"));
    connect(btOptionsConduit, &QPushButton::clicked, this, &TFrm_mode_col::AdvGlowButton1Click);
    for (QPushButton *b : {m_btDebitOptimise, m_btDetailsCalculs, m_btAjouterEtage, btOptionsConduit}) {
        b->setToolTip(QString());
        gl->addWidget(b);
    }
    // The conduit optimisation and the automatic Krabel replacement keep
    // their buttons, hidden: the page offers neither command to the user.
    auto *btOptimisation = Bouton(gestion, "bt_optimisation_conduit", QStringLiteral("Optimisation de la taille du conduit."));
    connect(btOptimisation, &QPushButton::clicked, this, &TFrm_mode_col::bt_optimisation_conduitClick);
    auto *btKrabelAuto = Bouton(gestion, "btKrabelAuto", QStringLiteral("Remplacer Dujamirs par Krabels"));
    connect(btKrabelAuto, &QPushButton::clicked, this, &TFrm_mode_col::btKrabelAutoClick);
    for (QPushButton *b : {btOptimisation, btKrabelAuto}) {
        gl->addWidget(b);
        b->hide();
    }
    btOptionsConduit->setEnabled(frm_init_col() != nullptr);
    if (!frm_init_col())
        btOptionsConduit->setToolTip(QStringLiteral("Les options du conduit ne sont pas disponibles dans cette installation."));
    m_btDebitOptimise->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
    v->addWidget(gestion);

    auto *impressions = new QGroupBox(QStringLiteral("Gestion des impressions"), droite);
    impressions->setObjectName(QStringLiteral("gbGestionImpressions"));
    auto *il = new QVBoxLayout(impressions);
    auto *imp = Bouton(impressions, "bt_imp", QStringLiteral("Imprimer le conduit"));
    connect(imp, &QPushButton::clicked, this, &TFrm_mode_col::bt_impClick);
    m_btImpTolmuz = Bouton(impressions, "bt_imp_tolmuz", QStringLiteral("Impression détaillée"));
    connect(m_btImpTolmuz, &QPushButton::clicked, this, &TFrm_mode_col::bt_imp_tolmuzClick);
    m_btFicheVentilateur = Bouton(impressions, "btImprimerVentilo", QStringLiteral("Voir la fiche ventilateur"));
    connect(m_btFicheVentilateur, &QPushButton::clicked, this, [this] { btImprimerVentiloClick(); });
    for (QPushButton *b : {imp, m_btImpTolmuz, m_btFicheVentilateur})
        il->addWidget(b);
    v->addWidget(impressions);

    m_gbEtagesEcran = new QGroupBox(QStringLiteral(" Etages à l'écran "), droite);
    m_gbEtagesEcran->setObjectName(QStringLiteral("gbEtagesEcran"));
    auto *el = new QHBoxLayout(m_gbEtagesEcran);
    auto *dec = Bouton(m_gbEtagesEcran, "btDecEtage", QStringLiteral("−"));
    m_cbNombreEtage = new QComboBox(m_gbEtagesEcran);
    m_cbNombreEtage->setObjectName(QStringLiteral("CBNombreEtage"));
    auto *inc = Bouton(m_gbEtagesEcran, "btIncEtage", QStringLiteral("+"));
    for (QPushButton *b : {dec, inc})
        b->setMaximumWidth(32);
    el->addWidget(dec);
    el->addWidget(m_cbNombreEtage, 1);
    el->addWidget(inc);
    connect(m_cbNombreEtage, &QComboBox::activated, this, &TFrm_mode_col::CBNombreEtageChange);
    connect(dec, &QPushButton::clicked, this, [this] {
        if (m_cbNombreEtage->currentIndex() > 0)
            m_cbNombreEtage->setCurrentIndex(m_cbNombreEtage->currentIndex() - 1);
        CBNombreEtageChange();
    });
    connect(inc, &QPushButton::clicked, this, [this] {
        if (m_cbNombreEtage->currentIndex() + 1 < m_cbNombreEtage->count())
            m_cbNombreEtage->setCurrentIndex(m_cbNombreEtage->currentIndex() + 1);
        CBNombreEtageChange();
    });
    v->addWidget(m_gbEtagesEcran);

    m_pnAide = new QGroupBox(droite);
    m_pnAide->setObjectName(QStringLiteral("pnAide"));
    auto *al = new QGridLayout(m_pnAide);
    m_lbNomDescription = new QLabel(m_pnAide);
    m_lbNomDescription->setObjectName(QStringLiteral("lbNomDescription"));
    QFont titre = m_lbNomDescription->font();
    titre.setBold(true);
    m_lbNomDescription->setFont(titre);
    m_lbNomDescription->setWordWrap(true);
    auto *fermeAide = new QToolButton(m_pnAide);
    fermeAide->setObjectName(QStringLiteral("imgClosePnAide"));
    fermeAide->setText(QStringLiteral("×"));
    fermeAide->setToolTip(QStringLiteral("Fermer l'aide"));
    connect(fermeAide, &QToolButton::clicked, this, &TFrm_mode_col::imgClosePnAideClick);
    m_lbDescriptionAide = new QLabel(m_pnAide);
    m_lbDescriptionAide->setObjectName(QStringLiteral("lbDescriptionAide"));
    m_lbDescriptionAide->setWordWrap(true);
    m_lbDescriptionAide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    al->addWidget(m_lbNomDescription, 0, 0);
    al->addWidget(fermeAide, 0, 1, Qt::AlignTop);
    al->addWidget(m_lbDescriptionAide, 1, 0, 1, 2);
    m_pnAide->hide();
    v->addWidget(m_pnAide);

    m_lbScenario = new QLabel(droite);
    m_lbScenario->setObjectName(QStringLiteral("lbScenarioDefavorise"));
    m_lbScenario->setWordWrap(true);
    v->addWidget(m_lbScenario);
    v->addStretch();

    m_btValider = Bouton(droite, "AdvGlowButton2", QStringLiteral("Valider le conduit"));
    m_btValider->setMinimumHeight(40);
    connect(m_btValider, &QPushButton::clicked, this, &TFrm_mode_col::Fermer);
    v->addWidget(m_btValider);
    return droite;
}

QWidget *TFrm_mode_col::aide(QWidget *parent, const char *nom, int sujet)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(QStringLiteral("?"));
    b->setToolTip(AideColonne(sujet).Titre);
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, [this, sujet] { Image10Click(sujet); });
    return b;
}

void TFrm_mode_col::Image10Click(int sujet)
{
    const TAide a = AideColonne(sujet);
    if (a.Titre.isEmpty())
        return;
    m_lbNomDescription->setText(a.Titre);
    m_lbDescriptionAide->setText(QString(a.Texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_pnAide->show();
}

void TFrm_mode_col::imgClosePnAideClick() { m_pnAide->hide(); }

// State ------------------------------------------------------------------------------

TColonne *TFrm_mode_col::colonne() const { return ColonneEnCours(); }

PageVentilateur TFrm_mode_col::pageActive() const
{
    const int i = m_pager->currentIndex();
    if (i == static_cast<int>(TOngletProduit::Tourelle))
        return PageVentilateur::Tourelle;
    if (i == static_cast<int>(TOngletProduit::Caisson))
        return PageVentilateur::Caisson;
    return PageVentilateur::Autre;
}

void TFrm_mode_col::prepareReglages()
{
    TFiltresCaisson &f = m_controleur.Filtres;
    f.R = m_filtres[0]->isChecked();
    f.EL = m_filtres[1]->isChecked();
    f.TA = m_filtres[2]->isChecked();
    f.TR = m_filtres[3]->isChecked();
    m_controleur.PrepareReglages(pageActive());
}

Platform::Grille *TFrm_mode_col::GrilleVentilateurs() const
{
    return pageActive() == PageVentilateur::Caisson ? m_sgCaisson : m_advTourelle;
}

// Entry and exit ----------------------------------------------------------------------

void TFrm_mode_col::Afficher()
{
    // The page's state is the conduit's: made anew, the inputs back to
    // their designed state, nothing kept from the conduit shown before.
    m_controleur = TControleurPageColonne([] { return EnvironnementPageColonneEnCours(); });
    m_avertissementDujamir = true;
    m_attente = TAttente{};
    m_rechercheAJour = false;
    m_krabelsFermes = false;
    TControlesColonne &page = ControlesColonne();
    page.Reinitialise();
    m_saisieTourelle.clear();
    for (QPushButton *b : m_filtres)
        b->setChecked(false);
    for (QTabWidget *pager : {m_pagerTourelle, m_pagerCaisson})
        pager->setCurrentIndex(0);
    pagesVentilateurEnHaut();
    m_rafraichissement = true;
    Platform::CurseurAttente attente;
    const auto fin = qScopeGuard([this] {
        m_rafraichissement = false;
        m_affichage = false;
        placePanneau();
    });
    m_grille->clearContents();
    m_grille->setRowCount(0);
    m_couleursLignes.clear();
    m_pnAide->hide();
    for (C id : {C::cbAucunTestPDC, C::cbAucunTestPDCCaisson}) {
        page.DefinitCoche(id, false);
        page.DefinitVisible(id, false);
    }
    if (m_premierAffichage) {
        // The page's own first display: the project page raises
        // PremierLancement again for its own needs.
        m_premierAffichage = false;
        QString erreur;
        if (!g_caracTourelles.Charge(GetRepertoireDonnees() + kFichierCaracTourelles, erreur))
            Platform::afficherAvertissement(MessageCaracTourellesAbsent(erreur));
        const QScreen *ecran = screen();
        const QStringList choix = ChoixEtagesAEcran(ecran ? ecran->geometry().height() : 1024);
        m_cbNombreEtage->clear();
        m_cbNombreEtage->addItems(choix);
        m_cbNombreEtage->setCurrentIndex(0);
        m_gbEtagesEcran->setEnabled(choix.size() > 1);
        if (choix.size() <= 1)
            m_gbEtagesEcran->setToolTip(QStringLiteral("L'écran n'est pas assez haut pour montrer plus de 3 étages."));
    }
    m_lbScenario->clear();   // never an earlier conduit's figures
    m_zoom->FermerFond();    // nor its enlarged curve
    TColonne *col = colonne();
    if (!col)
        return;

    m_controleur.Ouvre(*col);
    const TOptionsInitCol &o = m_controleur.Saisies();
    page.DefinitTexte(C::ed_dimX, o.Texte(IC::ed_l));
    page.DefinitTexte(C::Ed_dimY, o.Texte(IC::ed_h));
    m_hauteurEtage = StrToIntSansErreur(o.Texte(IC::ed_haut));
    m_nombreNiveaux = StrToIntSansErreur(o.Texte(IC::Edit2)) + 1;
    page.DefinitTexte(C::lb_nom_col, o.Texte(IC::Edit1));
    m_controleur.DimensionsConduitModifiees = false;
    m_affichage = true;

    ValeursDeDepartPagesVentilateur(page, col->TypeColonne, ParametresExpert().VitesseMaxi());
    const bool amenee = col->TypeColonne == 1;
    m_principale.setWindowTitle(TitrePageColonne(amenee, col->NomColonne));
    for (QPushButton *b : m_filtres)
        b->setVisible(!amenee);

    if (const TListesTaillesSorties *t = TaillesSorties()) {
        const std::pair<C, const QStringList *> listes[] = {{C::cbLargeurSG, &t->cbLargeurSG}, {C::cbHauteurSG, &t->cbHauteurSG},
            {C::cbLargeurSP, &t->cbLargeurSP}, {C::cbHauteurSP, &t->cbHauteurSP}, {C::cbProfondeurSP, &t->cbProfondeurSP}};
        for (const auto &[id, items] : listes)
            page.DefinitItems(id, *items, items->isEmpty() ? -1 : 0);
    }
    m_etat = TEtatSelection{};
    ajusteLignes();
    dessineTout();
    CBNombreEtageChange();
    // The column update: every placed product searched with its floor's own
    // options and chosen again, so that the floors show what the catalogue
    // gives today (a size no longer offered is flagged, never dropped).
    SpeedButton_maj_colClick();
    m_etat.DimXVoletEnCours.clear();
    m_etat.DimYVoletEnCours.clear();
    if (m_grille->rowCount() > 1) {
        const int derniere = m_grille->rowCount() - 1;
        m_placement = true;
        m_grille->setCurrentCell(derniere, 3);
        m_placement = false;
        SelectionnerEtage(derniere);
    }
    // The conduit's worst scenario and duty point, shown from the start.
    prepareReglages();
    CalculScenarios(ContexteColonneEnCours());
    affichePointDeFonctionnement();
    majBoutonsDebit();
    // Commands served by other modules: off, with the reason, until they are there.
    majCommandesVentilateurs();
    m_btImpTolmuz->setEnabled(static_cast<bool>(CommandeImpressionDetaillee()));
    m_btImpTolmuz->setToolTip(CommandeImpressionDetaillee()
                                  ? QString()
                                  : QStringLiteral("L'impression détaillée n'est pas disponible dans cette version."));
    if (TEtage *tourelle = LigneTourelle(*col); PorteVentilateur(tourelle))
        RemplirOptionsVentilateur(page, *tourelle);
}

void TFrm_mode_col::Fermer()
{
    // A fan-page value typed and not confirmed is taken as the field is
    // left; nothing waits for the field to lose the focus afterwards.
    for (const auto &[champ, id] : m_champsTourelle)
        if (champ->isWidgetType() && static_cast<QWidget *>(champ)->hasFocus())
            valideSaisieTourelle(id);
    m_saisieTourelle.clear();
    if (colonne())
        avecTourelleSelectionnee([this](TContexteColonne &c) { (void)m_controleur.CalculeDebitsReels(c); });
    cachePanneaux();
    m_grille->clearContents();
    m_grille->setRowCount(0);
    m_couleursLignes.clear();
    if (Tfrm_scenario *s = frm_scenarioExistant())
        s->Calcul_Form_Close();
    m_principale.FPage = TfrmPrincipale::kPageGestion;
    m_principale.ActualiseFrame();
}

void TFrm_mode_col::avecTourelleSelectionnee(const std::function<void(TContexteColonne &)> &travail)
{
    // The real flows read the fan row's settings: the calculation is shown
    // the fan row for the time of the work, and the floor selected before
    // after it. The page stays on the row the user is on: its widgets wait
    // meanwhile, so that nothing of the fan row flashes on them and the
    // field the user is in is neither hidden nor disabled on the way.
    const int ligne = m_etat.NumEtageEnCours;
    const int onglet = OngletActif();
    prepareReglages();
    {
        const TWidgetsPageColonne::TGel gel(*m_widgets);
        m_controleur.AvecTourelleSelectionnee(travail);
        // The fan row stays on the fan page the user turned to.
        if (ligne == 0)
            m_controleur.GardeOngletTourelle(onglet);
    }
    // The work searched the fan row's own fan page; the list shown is the
    // page's own again (within a command the redraw searches it).
    if (ligne == 0 && !enCommande() && !m_rafraichissement && m_plan.RechercheVentilateurs)
        rechercheVentilateurs();
    majCommandesVentilateurs();
}

// Rows ------------------------------------------------------------------------------

void TFrm_mode_col::ajusteLignes()
{
    const TColonne *col = colonne();
    int lignes = std::max(1, m_nombreNiveaux);
    if (col)
        for (const TEtage *e : *col)
            if (e->Nature != 2)
                lignes = std::max<int>(lignes, e->NumEtage + 1);
    m_grille->setRowCount(lignes);
}

void TFrm_mode_col::dessineLigne(int ligne)
{
    TColonne *col = colonne();
    if (!col || ligne < 0 || ligne >= m_grille->rowCount())
        return;
    TEtage *etage = nullptr;
    for (TEtage *e : *col)
        if (e->NumEtage == ligne && e->Nature != 2)
            etage = e;
    const auto couleur = qScopeGuard([this, ligne] { appliqueCouleurLigne(ligne); });
    // A cell is written only where it changes: a row drawn again as it
    // stands costs its composition, not its layout and pictures.
    const auto texte = [this, ligne](int c, const QString &html) {
        QTableWidgetItem *item = m_grille->item(ligne, c);
        if (item && item->text() == html)
            return item;
        item = new QTableWidgetItem(html);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_grille->setItem(ligne, c, item);
        m_largeursTextesAJour = false;
        return item;
    };
    if (!etage) {
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem *item = m_grille->item(ligne, c);
            if (!item || !item->text().isEmpty() || !item->data(Qt::DecorationRole).isNull()
                || !item->data(kRoleImage).isNull())
                m_grille->setItem(ligne, c, new QTableWidgetItem);
        }
        m_largeursTextesAJour = false;
        return;
    }
    const TRenduEtage r = ComposeRenduEtage(*col, *etage, m_grille->rowCount(), m_modeImpression);
    if (!r.Dessine)
        return;
    texte(0, r.HtmlNiveau());
    QTableWidgetItem *image = m_grille->item(ligne, 1);
    if (!image || !image->text().isEmpty() || image->data(kRoleImage).toString() != r.Image) {
        image = new QTableWidgetItem;
        image->setData(kRoleImage, r.Image);
        m_grille->setItem(ligne, 1, image);
        metImageALaTaille(ligne);
    }
    QTableWidgetItem *produit = texte(2, r.HtmlProduit());
    const QString bulle = !r.Avertissement                          ? QString()
                          : ligne == 0 && col->TypeColonne == 1 ? AideSoucheNonConforme()
                                                                  : AideDimensionsChangees();
    if (produit->toolTip() != bulle || produit->data(Qt::DecorationRole).isNull() == r.Avertissement) {
        const QPixmap w = r.Avertissement ? ImageALaTaille(GetRepertoireImages() + kImageAvertissement, QSize(24, 24))
                                          : QPixmap();
        produit->setData(Qt::DecorationRole, w.isNull() ? QVariant() : QVariant(w));
        produit->setToolTip(bulle);
        m_largeursTextesAJour = false;
    }
    if (!m_grille->item(ligne, 3)) {
        auto *feu = new QTableWidgetItem;
        const QPixmap f = ImageALaTaille(GetRepertoireImages() + kImageFeu, QSize(60, 60));
        if (!f.isNull())
            feu->setData(Qt::DecorationRole, f);
        m_grille->setItem(ligne, 3, feu);
    }
}

void TFrm_mode_col::metImageALaTaille(int ligne)
{
    QTableWidgetItem *image = m_grille->item(ligne, 1);
    if (!image)
        return;
    const QPixmap p = ImageALaTaille(image->data(kRoleImage).toString(),
                                     QSize(m_grille->columnWidth(1) - 12, m_grille->rowHeight(ligne) - 12));
    if (p.isNull())
        image->setData(Qt::DecorationRole, QVariant());
    else
        image->setData(Qt::DecorationRole, p);
}

void TFrm_mode_col::couleurLigne(int ligne, const QColor &couleur)
{
    if (ligne < 0)
        return;
    if (static_cast<int>(m_couleursLignes.size()) <= ligne)
        m_couleursLignes.resize(static_cast<std::size_t>(ligne) + 1);
    m_couleursLignes[static_cast<std::size_t>(ligne)] = couleur;
    appliqueCouleurLigne(ligne);
}

void TFrm_mode_col::appliqueCouleurLigne(int ligne)
{
    const QColor couleur =
        ligne >= 0 && ligne < static_cast<int>(m_couleursLignes.size()) ? m_couleursLignes[static_cast<std::size_t>(ligne)]
                                                                        : QColor();
    for (int c = 0; c < m_grille->columnCount(); ++c)
        if (QTableWidgetItem *item = m_grille->item(ligne, c))
            item->setBackground(couleur.isValid() ? QBrush(couleur) : QBrush());
}

void TFrm_mode_col::dessineTout()
{
    for (int r = 0; r < m_grille->rowCount(); ++r)
        dessineLigne(r);
    // The level and product columns follow their longest lines, measured
    // again when a line changed.
    if (!m_largeursTextesAJour) {
        m_largeursTextesAJour = true;
        for (int c : {0, 2}) {
            const int largeur = LargeurTexteColonne(m_grille, c, m_mesuresTextes);
            if (m_grille->columnWidth(c) < largeur)
                m_grille->setColumnWidth(c, largeur);
        }
    }
    largeurDerniereColonne();
}

void TFrm_mode_col::largeurDerniereColonne()
{
    const int occupee = m_grille->columnWidth(0) + m_grille->columnWidth(1) + m_grille->columnWidth(2);
    m_grille->setColumnWidth(3, std::max(m_grille->horizontalHeader()->minimumSectionSize(),
                                         m_grille->viewport()->width() - occupee));
    m_grille->horizontalScrollBar()->setValue(0);
}

void TFrm_mode_col::CBNombreEtageChange()
{
    const int n = std::max(3, m_cbNombreEtage->currentText().toInt());
    // The rows share the grid's whole height, the band the product panel
    // may keep under them included, so that they keep one height whether
    // the panel lies over a row or under the rows.
    const int hauteurGrille = m_grille->viewport()->height() + m_bande->height();
    const int hauteur = std::max(170, (hauteurGrille - 2) / n);
    m_grille->verticalHeader()->setDefaultSectionSize(hauteur);
    // The first three columns give room to the product panel on a narrow
    // page, down to their smallest widths.
    const int largeurs[] = {175, 122, 215};
    const int minima[] = {152, 96, 170};
    const bool etroit = largeurLignes() - (175 + 122 + 215) < kLargeurPanneau;
    for (int c = 0; c < 3; ++c)
        m_grille->setColumnWidth(c, std::max(etroit ? minima[c] : largeurs[c], c == 1 ? 0 : LargeurTexteColonne(m_grille, c, m_mesuresTextes)));
    largeurDerniereColonne();
    // Every floor's drawing follows its cell at once, not only the floors
    // drawn again later: none cut, none of another size.
    const QSize cellule(m_grille->columnWidth(1), hauteur);
    if (m_grille->property("tmxCelluleImages").toSize() != cellule) {
        m_grille->setProperty("tmxCelluleImages", cellule);
        for (int r = 0; r < m_grille->rowCount(); ++r)
            metImageALaTaille(r);
    }
    // A panel the user's scroll hid stays hidden: the band it leaves gives
    // the rows their room back, and that resize scrolls nothing back.
    if (!m_pnDimensions->isHidden())
        placePanneau();
}

bool TFrm_mode_col::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_grille->viewport() && event->type() == QEvent::Resize && m_cbNombreEtage->count() > 0)
        CBNombreEtageChange();
    if (objet == m_grille->viewport())
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A press on a row selects its floor there and then; the grid
            // never sees it, so that no press, drag or release elsewhere
            // leaves another row highlighted than the floor selected. The
            // right button's floor is selected by the popup.
            const auto *souris = static_cast<QMouseEvent *>(event);
            if (souris->button() == Qt::LeftButton)
                cliqueLigne(m_grille->rowAt(souris->position().toPoint().y()));
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseMove:
            // Hovering stays the grid's; a drag moves no highlight.
            if (static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
                return true;
            break;
        default:
            break;
        }
    if (objet == m_grille && event->type() == QEvent::KeyPress) {
        // The grid moves its highlight by its own keys (arrows, pages,
        // Ctrl+Home and Ctrl+End, Tab); the floor highlighted is then
        // selected as a click selects it. The event goes to the grid
        // itself, past this filter; ignored there, it goes on to the page.
        const int avant = m_grille->currentRow();
        static_cast<QObject *>(m_grille)->event(event);
        const int apres = m_grille->currentRow();
        if (apres >= 0 && apres != avant)
            cliqueLigne(apres);
        return true;
    }
    if ((objet == m_pnDimensions || objet == m_pnKrabels) && event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    if (const auto champ = m_champsTourelle.find(objet); champ != m_champsTourelle.end()) {
        const C id = champ->second;
        if (auto *spin = qobject_cast<QSpinBox *>(objet)) {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                QSignalBlocker b(spin);
                spin->setValue(ControlesColonne().Valeur(id));
                return true;
            }
            return QWidget::eventFilter(objet, event);
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            m_saisieTourelle[id] = ControlesColonne().Texte(id);
            break;
        case QEvent::FocusOut:
            valideSaisieTourelle(id);
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                annuleSaisieTourelle(id);
                return true;
            }
            // The text before the first key typed, should the field not
            // have been given the focus the usual way.
            if (!m_saisieTourelle.count(id))
                m_saisieTourelle[id] = ControlesColonne().Texte(id);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objet, event);
}

int TFrm_mode_col::OngletActif() const
{
    const auto it = std::find(m_onglets.begin(), m_onglets.end(), m_pager->currentWidget());
    return it == m_onglets.end() ? -1 : static_cast<int>(it - m_onglets.begin());
}

void TFrm_mode_col::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_cbNombreEtage && m_cbNombreEtage->count() > 0)
        CBNombreEtageChange();
}

void TFrm_mode_col::cachePanneaux()
{
    m_pnDimensions->hide();
    m_pnKrabels->hide();
    bandeSousLesLignes(0);
}

void TFrm_mode_col::bandeSousLesLignes(int hauteur)
{
    if (m_bande->height() == hauteur && m_bande->maximumHeight() == hauteur)
        return;
    m_bande->setFixedHeight(hauteur);
    // The grid takes its new height at once, its scroll range with it.
    m_gauche->layout()->activate();
}

void TFrm_mode_col::placePanneau(bool ligneEnVue)
{
    const int ligne = m_etat.NumEtageEnCours;
    if (!colonne() || ligne < 0 || ligne >= m_grille->rowCount()) {
        cachePanneaux();
        return;
    }
    // Placing the panel may scroll the grid or resize its rows, which asks
    // for the panel to be placed again: it is, once this placement is done.
    if (m_placementPanneau) {
        m_panneauAReplacer = true;
        return;
    }
    m_placementPanneau = true;
    const auto fin = qScopeGuard([this] { m_placementPanneau = false; });
    for (int essai = 0; essai < 3; ++essai) {
        m_panneauAReplacer = false;
        placePanneauUneFois(ligne, ligneEnVue);
        if (!m_panneauAReplacer)
            break;
    }
}

void TFrm_mode_col::placePanneauUneFois(int ligne, bool ligneEnVue)
{
    // Selecting a cell of the last column may have scrolled the grid sideways.
    m_grille->horizontalScrollBar()->setValue(0);
    constexpr int kLargeurMiniKrabels = 220;
    const int besoin = kLargeurPanneau + (m_plan.PanneauKrabels ? kLargeurMiniKrabels : 0);
    const TZonePanneau zone = zonePanneau(ligne, besoin, ligneEnVue);
    // The Krabel alternatives on the left of the zone, the panel on its right.
    const int droite = zone.Gauche + zone.Largeur;
    const int x = m_plan.PanneauKrabels ? std::max(zone.Gauche + kLargeurMiniKrabels, droite - kLargeurPanneau)
                                        : zone.Gauche;
    const int largeur = droite - x;
    const auto direction = largeur < kLargeurListeEtCourbe ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    for (auto *disposition : m_pnDimensions->findChildren<QBoxLayout *>(kDispositionListeCourbe))
        disposition->setDirection(direction);
    m_pnDimensions->setGeometry(x, zone.Haut, largeur, zone.Hauteur);
    m_pnDimensions->raise();
    m_pnDimensions->show();
    if (m_plan.PanneauKrabels) {
        m_pnKrabels->setGeometry(zone.Gauche, zone.Haut, x - zone.Gauche, zone.Hauteur);
        m_pnKrabels->raise();
        // Closed by the user, the alternatives stay closed (their room
        // kept) until a row is clicked.
        m_pnKrabels->setVisible(!m_krabelsFermes);
    } else {
        m_pnKrabels->hide();
    }
}

TFrm_mode_col::TZonePanneau TFrm_mode_col::zonePanneau(int ligne, int besoin, bool ligneEnVue)
{
    // The selected floor's label, drawing and product text stay in view and
    // no panel lies over a floor's row:
    // 1. over the last column of the floor's rows when the panel fits there
    //    beside the product text (the fan row's panel is three rows high);
    // 2. otherwise in a band under the rows, across the grid's width, the
    //    floor's row kept in view above it: one row high for a floor, the
    //    rest of the grid for the fan row (its fan pages are tall).
    const int lignes = m_panneauSurTourelle ? std::min(3, m_grille->rowCount() - ligne) : 1;
    const auto hauteurLignes = [this](int premiere, int derniere) {
        int hauteur = 0;
        for (int r = premiere; r <= derniere; ++r)
            hauteur += m_grille->rowHeight(r);
        return hauteur;
    };
    const auto vueGrille = [this] {
        return QRect(m_grille->viewport()->mapTo(m_gauche, QPoint(0, 0)), m_grille->viewport()->size());
    };
    QRect vue = vueGrille();
    const int colonne3 = m_grille->columnViewportPosition(3);
    if (largeurLignes() - colonne3 >= besoin) {
        bandeSousLesLignes(0);
        vue = vueGrille();
        return {vue.top() + m_grille->rowViewportPosition(ligne), hauteurLignes(ligne, ligne + lignes - 1),
                vue.left() + colonne3, vue.width() - colonne3};
    }
    const int hauteurGrille = vue.height() + m_bande->height();
    const int hauteurLigne = m_grille->rowHeight(ligne);
    const int reste = std::max(0, hauteurGrille - hauteurLigne);
    const int bande = m_panneauSurTourelle ? reste : std::min(hauteurLigne, reste);
    bandeSousLesLignes(bande);
    if (ligneEnVue)
        m_grille->scrollTo(m_grille->model()->index(ligne, 0), QAbstractItemView::EnsureVisible);
    vue = vueGrille();
    // The band is the bottom of the grid's side; read from there, not from
    // the band's geometry, which the layout may not have moved yet when the
    // grid's own resize asks for this placement.
    return {m_gauche->height() - bande, bande, vue.left(), vue.width()};
}

int TFrm_mode_col::largeurLignes() const
{
    int largeur = m_grille->maximumViewportSize().width() - m_grille->verticalScrollBar()->sizeHint().width();
    if (m_grille->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, m_grille))
        largeur -= m_grille->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, m_grille);
    return largeur;
}

void TFrm_mode_col::SpeedButton_maj_colClick()
{
    if (!colonne())
        return;
    const TMajColonne maj = m_controleur.MajColonne();
    if (!maj.Fait)
        return;
    ajusteLignes();
    dessineTout();
    // Every placed product chosen again from its new list, in list order.
    for (TEtage *e : maj.Poses) {
        if (e->Nature == 1) {
            SelectionnerEtage(0);
            continue;
        }
        m_etat.DimXVoletEnCours.clear();
        m_etat.DimYVoletEnCours.clear();
        SelectionnerEtage(e->NumEtage);
        replaceTaille(*e);
        dessineLigne(e->NumEtage);
    }
}

void TFrm_mode_col::cliqueEtage(int ligne)
{
    m_krabelsFermes = false;
    SelectionnerEtage(ligne);
    if (!m_rafraichissement)
        m_pnDimensions->show();
}

void TFrm_mode_col::cliqueLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_grille->rowCount())
        return;
    m_placement = true;
    m_grille->setCurrentCell(ligne, m_grille->columnCount() - 1);
    m_placement = false;
    cliqueEtage(ligne);
}

void TFrm_mode_col::bt_optimisation_conduitClick()
{
    const TChangement changement(*this);
    if (!colonne())
        return;
    const TPropositionConduit proposition = m_controleur.ProposeSectionConduit();
    if (proposition.Proposee) {
        if (Platform::poserQuestionOuiNon(QStringLiteral("Confirmation"), proposition.Question())
            != Platform::Answer::Yes) {
            recalcul();
            return;
        }
        // The section into the conduit's defaults and the page's fields,
        // then, by "Maj colonne", into the conduit and its shutter floors,
        // whose sizes are chosen again.
        Platform::CurseurAttente attente;
        m_rafraichissement = true;
        const auto fin = qScopeGuard([this] { m_rafraichissement = false; });
        // "Maj colonne" selects each floor in turn; the row the user had is
        // clicked again after it.
        const int ligne = m_grille->currentRow();
        m_controleur.AccepteSectionConduit(proposition);
        SpeedButton_maj_colClick();
        cliqueLigne(ligne);
    }
    recalcul();
}

void TFrm_mode_col::btKrabelAutoClick()
{
    const TChangement changement(*this);
    if (!colonne())
        return;
    if (m_controleur.NombreDujamirs() == 0) {
        Platform::afficherInformation(MessagePasDeDujamirs());
        return;
    }
    if (Platform::poserQuestionOuiNon(QStringLiteral("Confirmation"), QuestionRemplacementKrabels())
        != Platform::Answer::Yes)
        return;
    const int ligne = m_grille->currentRow();
    for (int r = 0; r < m_grille->rowCount(); ++r)
        couleurLigne(r, Qt::white);
    TRemplacementKrabel remplacement;
    {
        Platform::CurseurAttente attente;
        remplacement = m_controleur.RemplaceDujamirs();
    }
    // A floor left with its Dujamir shows light red until a Krabel is chosen for it.
    for (int n : remplacement.EtagesSignales)
        couleurLigne(n, QColor(0xFF, 0xB7, 0xB7));
    const QString avertissement = remplacement.Avertissement();
    if (!avertissement.isEmpty())
        Platform::afficherAvertissement(QString(avertissement).remove(QLatin1Char('\r')));
    SpeedButton_maj_colClick();
    cliqueLigne(ligne);
    recalcul();
}

void TFrm_mode_col::replaceTaille(TEtage &e)
{
    TGrilleColonne g{};
    if (!GrilleDeLEtage(e, g))
        return;
    // The size is found in the floor's own lists, searched with its options
    // as they now stand.
    if (!m_rechercheAJour)
        rechercheVolets();
    const QString X = QString::number(e.DimensionX), Y = QString::number(e.DimensionY);
    const TModeleGrilleVolet &tailles = m_resultats[static_cast<std::size_t>(g)].modele;
    const int ligne = LigneDeTaille(tailles, X, Y);
    // A size no longer offered: the first one is placed, and the floor is
    // flagged as changed automatically once it is stored (storing clears
    // the flag). With no size offered at all nothing is placed: the floor
    // keeps its size, with the mark its search gave it.
    ChoisitTaille(g, ligne == 0 ? 1 : ligne);
    if (ligne == 0 && tailles.AResultats()) {
        e.AutoChange = kAutoChangeTailleRemplacee;
        dessineLigne(e.NumEtage);
    }
}

void TFrm_mode_col::AdvToolButton1Click()
{
    // The list comes back as the user left it, once the change is drawn.
    const auto vue = qScopeGuard([this, v = vueListe()] { rendVueListe(v); });
    std::optional<TChangement> changement;   // drawn again once validated
    TColonne *col = colonne();
    Tfrm_init_col *dialogue = frm_init_col();
    if (!col || !dialogue)
        return;
    const int n = m_etat.NumEtageEnCours;
    TEtage *etage = nullptr;
    for (TEtage *e : *col)
        if (e->NumEtage == n) {
            etage = e;
            break;
        }
    // The dialog opens on a copy of the floor's options as the page shows
    // them: abandoned, nothing of it comes back; validated, the page takes
    // what it holds.
    TOptionsInitCol &saisies = m_controleur.Saisies();
    TOptionsInitCol &o = dialogue->Options();
    o.CopieEtatDe(saisies);
    const int ouvrantAvant = PrepareOptionsVolet(o, OngletActif(), col->TypeColonne);
    const int pageAvant = o.PageActive();
    if (dialogue->ExecuteOptionsEtage() != QDialog::Accepted) {
        SelectionnerEtage(n);
        return;
    }
    changement.emplace(*this);
    saisies.CopieEtatDe(o);
    if (!etage)
        return;
    ValideOptionsVolet(*etage, saisies, col->TypeColonne, pageAvant, ouvrantAvant, m_etat);
    SelectionnerEtage(n);
    if (etage->ComposantPose) {
        replaceTaille(*etage);
        SelectionnerEtage(n);
    } else {
        if (etage->Nature == NatureZobu)
            m_pager->setCurrentWidget(m_onglets[static_cast<std::size_t>(TOngletProduit::Zobu)]);
        else if (etage->Nature == NatureHovimat)
            m_pager->setCurrentWidget(m_onglets[static_cast<std::size_t>(TOngletProduit::Hovimat)]);
        SelectionnerEtage(n);
    }
    // The options may have taken the floor's shutter away, which no size
    // choice follows: the scenarios, the duty and the fan are brought up to
    // the design as it now stands, so that the fan row never keeps the duty
    // of a shutter that is gone.
    recalcul();
}

void TFrm_mode_col::AdvGlowButton1Click()
{
    // The list comes back as the user left it, once the change is drawn.
    const auto vue = qScopeGuard([this, v = vueListe()] { rendVueListe(v); });
    std::optional<TChangement> changement;   // drawn again once validated
    Tfrm_init_col *dialogue = frm_init_col();
    if (!dialogue || !colonne())
        return;
    const bool panneau = m_pnDimensions->isVisible();
    const int ligneGrille = m_grille->currentRow();
    const int n = m_etat.NumEtageEnCours;
    // A copy of the page's inputs, the conduit's defaults shown on it; what
    // the dialog showed tells, once validated, what the user changed.
    TOptionsInitCol &saisies = m_controleur.Saisies();
    TOptionsInitCol &o = dialogue->Options();
    const int pageAvant = saisies.PageActive();
    m_controleur.OuvreOptionsConduit(o, OngletActif());
    TOptionsInitCol affiche;
    const bool valide = dialogue->ExecuteOptionsConduit(&affiche) == QDialog::Accepted;
    if (valide)
        changement.emplace(*this);
    TSuiteOptionsConduit suite;
    {
        const auto fin = qScopeGuard([&] {
            m_pnDimensions->setVisible(panneau);
            m_rafraichissement = false;
        });
        std::optional<Platform::CurseurAttente> attente;
        if (valide) {
            saisies.CopieEtatDe(o);
            saisies.ChangePage(pageAvant);
            attente.emplace();
            m_rafraichissement = true;
        }
        // Cancelled, the controller changes nothing and the page shows again
        // the floor it showed; either way the conduit is computed again.
        suite = m_controleur.OptionsConduitFermees(valide, &affiche);
        if (valide && suite.Recalcul)
            m_pnDimensions->hide();
        for (const TEtageApresOptions &e : suite.Etages) {
            SelectionnerEtage(e.Etage->NumEtage);
            if (e.PlaceTaille) {
                replaceTaille(*e.Etage);
                dessineLigne(e.Etage->NumEtage);
            }
        }
        attente.reset();
        if (ligneGrille >= 0)
            m_grille->setCurrentCell(ligneGrille, m_grille->currentColumn() < 0 ? 0 : m_grille->currentColumn());
        SelectionnerEtage(n);
    }
    if (suite.Recalcul)
        recalcul();
}

void TFrm_mode_col::miOptionEtageClick()
{
    // The list comes back as the user left it, once the change is drawn.
    const auto vue = qScopeGuard([this, v = vueListe()] { rendVueListe(v); });
    std::optional<TChangement> changement;   // drawn again once validated
    TColonne *col = colonne();
    Tfrm_def_etage *dialogue = frm_def_etage();
    const int n = m_grille->currentRow();
    if (!col || !dialogue || n < 0)
        return;
    m_etat.NumEtageEnCours = n;
    TEtage *etage = nullptr;
    for (TEtage *e : *col)
        if (e->NumEtage == n && e->Nature != NatureDefaut) {
            etage = e;
            break;
        }
    if (!etage)
        return;
    TDefinitionEtage &d = DefinitionEtage();
    TOptionsInitCol &o = m_controleur.Saisies();
    PrepareDefinitionEtage(*col, *etage, n, m_grille->rowCount(), d, o);
    const bool valide = dialogue->Execute() == 1;
    if (valide) {
        changement.emplace(*this);
        ValideDefinitionEtage(*etage, d, o);
        const uint8_t nature = etage->Nature;
        if (nature == NatureOuvrant || nature == NatureVolet || nature == NatureZobu || nature == NatureHovimat) {
            GetDonneesEtage(static_cast<uint8_t>(n));
            SelectionnerEtage(n);
            if (etage->ComposantPose)
                replaceTaille(*etage);
        }
        dessineLigne(n);
    }
    // Whatever the dialog's result: the row clicked again, and the conduit
    // computed again as its design stands.
    m_grille->setFocus();
    m_grille->setCurrentCell(n, 2);
    SelectionnerEtage(n);
    recalcul();
}

// Selection --------------------------------------------------------------------------

void TFrm_mode_col::SelectionnerEtage(int n) { selectionne(n, -1); }

void TFrm_mode_col::selectionne(int n, int ongletGarde)
{
    if (!colonne())
        return;
    // A selection opens the row as a click opens it. Within a command, the
    // row the command keeps is not opened again: its fan pages stay where
    // the user turned them and the list where he scrolled it (the redraw
    // that ends the command places the panels); another row the command
    // goes to opens as a click opens it.
    const bool autreLigne = n != m_etat.NumEtageEnCours;
    const bool ouvre = !enCommande() || autreLigne;
    if (autreLigne && !enCommande())
        m_krabelsFermes = false;
    // The fan row's panel opens when the fan row is selected from a floor,
    // or shown again after the user's scroll hid it; selected again under
    // its open panel (a fan chosen), its pages stay where the user took them.
    const bool ouverture = m_etat.NumEtageEnCours != 0 || m_pnDimensions->isHidden();
    const int onglet = OngletActif();
    m_controleur.SelectionneEtage(n, onglet == static_cast<int>(TOngletProduit::Caisson));
    if (ongletGarde >= 0)
        m_controleur.GardeOngletTourelle(ongletGarde);
    else if (!ouvre)
        m_controleur.GardeOngletTourelle(onglet);
    appliquePlan(m_plan);
    // The fan row selected opens its fan pages on their list, whatever page
    // an earlier fan row was left on, and opening them shows their top.
    if (m_plan.PagesSelectionVentilateur && ouvre) {
        for (QTabWidget *pager : {m_pagerTourelle, m_pagerCaisson})
            pager->setCurrentIndex(0);
        if (ouverture)
            pagesVentilateurEnHaut();
    }
    dessineLigne(m_etat.NumEtageEnCours);
    if (m_plan.LigneGrille != m_grille->currentRow()) {
        QSignalBlocker b(m_grille);
        m_placement = true;
        m_grille->setCurrentCell(m_plan.LigneGrille, 3);
        m_placement = false;
    }
    if (ouvre)
        placePanneau();
    // The row's search: at once, or once by the redraw of the command.
    m_rechercheAJour = false;
    if (enCommande()) {
        m_attente.Recherche = true;
        return;
    }
    rechercheDeLaLigne();
}

void TFrm_mode_col::rechercheDeLaLigne()
{
    if (m_plan.RechercheVolets)
        rechercheVolets();
    if (m_plan.RechercheVentilateurs)
        rechercheVentilateurs();
    if (m_plan.DimensionneSouche)
        souche(true);
    else if (m_plan.OngletActif == static_cast<int>(TOngletProduit::Souche))
        souche();   // the outlet placed: its figures and requirements shown
}

void TFrm_mode_col::appliquePlan(const TPlanSelection &plan)
{
    if (!plan.Conduit)
        return;
    TControlesColonne &page = ControlesColonne();
    QSignalBlocker b(m_pager);
    // The Krabel grids live in the side panel beside a Dujamir choice.
    auto *k1 = m_grillesRes[static_cast<std::size_t>(TGrilleColonne::Krabel1V)];
    auto *k2 = m_grillesRes[static_cast<std::size_t>(TGrilleColonne::Krabel2V)];
    const bool dansPanneau = m_pagerKrabels->indexOf(k1) >= 0;
    // A grid that moves keeps the keyboard it had (a Krabel chosen in the
    // alternatives beside a Dujamir: its grid goes back to the pager).
    QWidget *clavier = QApplication::focusWidget();
    if (clavier != k1 && clavier != k2)
        clavier = nullptr;
    const auto rendClavier = qScopeGuard([clavier] {
        if (clavier && clavier->isVisible() && !clavier->hasFocus())
            clavier->setFocus(Qt::OtherFocusReason);
    });
    if (plan.PanneauKrabels && !dansPanneau) {
        m_pager->removeTab(m_pager->indexOf(k1));
        m_pager->removeTab(m_pager->indexOf(k2));
        m_pagerKrabels->addTab(k1, QStringLiteral("Kra.1V"));
        m_pagerKrabels->addTab(k2, QStringLiteral("2V"));
    } else if (!plan.PanneauKrabels && dansPanneau) {
        m_pagerKrabels->clear();
        m_pager->insertTab(static_cast<int>(TOngletProduit::Kra1V), k1, LegendeOngletProduit(TOngletProduit::Kra1V));
        m_pager->insertTab(static_cast<int>(TOngletProduit::Kra2V), k2, LegendeOngletProduit(TOngletProduit::Kra2V));
    }
    // The lists moved are met in the tab order where they now lie.
    if (plan.PanneauKrabels != dansPanneau)
        ordreTabulation();
    // Only the tabs that change: giving a tab the visibility it already has
    // makes the bar forget to lay out the tabs made visible with it.
    for (int i = 0; i < kNombreOngletsProduit; ++i) {
        const int index = m_pager->indexOf(m_onglets[static_cast<std::size_t>(i)]);
        const bool visible = plan.Onglets[static_cast<std::size_t>(i)];
        if (index >= 0 && m_pager->isTabVisible(index) != visible)
            m_pager->setTabVisible(index, visible);
    }
    if (plan.OngletActif >= 0) {
        const int index = m_pager->indexOf(m_onglets[static_cast<std::size_t>(plan.OngletActif)]);
        if (index >= 0)
            m_pager->setCurrentIndex(index);
    }
    m_btValider->setText(plan.LegendeValider);
    for (QWidget *w : m_pnDimensions->findChildren<QWidget *>()) {
        const QString nom = w->objectName();
        if (nom == QLatin1String("bt_rech") || nom == QLatin1String("AdvToolButton1") || nom == QLatin1String("lbUniteVitesse"))
            w->setVisible(plan.SaisiesVolet);
    }
    for (C id : {C::ed_debit_onglet, C::ed_vitesse_onglet})
        page.DefinitVisible(id, plan.SaisiesVolet);
    for (C id : {C::ed_P_tourelle, C::seDebitDeFuiteTolerableT, C::seDebitDeFuiteTolerableC})
        page.DefinitVisible(id, plan.SaisiesExtraction);
    page.DefinitVisible(C::edPDCSuppCaisson, plan.PdcSuppCaisson);
    MontreGroupesOptions(page, plan.Groupes);
    page.DefinitActif(C::cb2VitessesCaissons, plan.DeuxVitessesCaissons);
    if (plan.PanneauSurTourelle)
        majBoutonsPreferences(plan.BoutonsPreferences);
    m_panneauSurTourelle = plan.PanneauSurTourelle;
    // Tunnel mounting in the set-up dialog: a trailing run above another
    // floor, the column foot on the lowest one.
    if (plan.MontageZobu == 3)
        m_controleur.Saisies().Clique(IC::cb_grille_zobu, true);
    else if (plan.MontageZobu == 4)
        m_controleur.Saisies().Clique(IC::cb_mont_pied, true);
}

// Shutter searches and choices ------------------------------------------------------------

void TFrm_mode_col::bt_rechClick()
{
    if (enCommande()) {
        m_attente.Recherche = true;
        m_rechercheAJour = false;
        return;
    }
    rechercheVolets();
}

void TFrm_mode_col::rechercheVolets()
{
    if (!colonne() || m_etat.NumEtageEnCours <= 0)
        return;
    Platform::CurseurAttente attente;
    afficheResultats(m_controleur.RechercheVolets(OngletActif()));
    m_rechercheAJour = true;
}

void TFrm_mode_col::afficheResultats(const TReselection &reselection)
{
    if (!colonne())
        return;
    const TOptionsInitCol &o = m_controleur.Saisies();
    for (int i = 0; i < kNombreGrillesColonne; ++i) {
        const auto gc = static_cast<TGrilleColonne>(i);
        Platform::Grille *g = m_grillesRes[static_cast<std::size_t>(i)];
        const TGrilleResultats &r = m_resultats[static_cast<std::size_t>(i)];
        const TModeleGrilleVolet &m = r.modele;
        QSignalBlocker bloque(g);
        g->clearSpans();
        g->clearContents();
        g->setHorizontalHeaderLabels(m.entetes);
        g->setRowCount(std::max<int>(1, static_cast<int>(m.lignes.size())));
        if (m.lignes.empty()) {
            if (!m.message.isEmpty()) {
                g->setSpan(0, 0, 1, 5);
                g->setCellule(0, 0, m.message);
                if (QTableWidgetItem *item = g->item(0, 0))
                    item->setToolTip(m.message);
            }
            g->ajusteLigneMessage();
            continue;
        }
        g->ajusteLigneMessage();
        for (int ligne = 0; ligne < static_cast<int>(m.lignes.size()); ++ligne) {
            const TLigneGrilleVolet &l = m.lignes[static_cast<std::size_t>(ligne)];
            const QString bulle = AideLigneResultat(gc, r, ligne + 1, o);
            const bool bleu = ligne < static_cast<int>(r.bleuGras.size()) && r.bleuGras[static_cast<std::size_t>(ligne)];
            for (int c = 0; c < 5; ++c) {
                auto *item = new QTableWidgetItem(l.textes.value(c));
                const TAlignementCellule a = AlignementCellule(gc, c);
                item->setTextAlignment((a == TAlignementCellule::Centre ? Qt::AlignHCenter
                                        : a == TAlignementCellule::Gauche ? Qt::AlignLeft
                                                                          : Qt::AlignRight)
                                       | Qt::AlignVCenter);
                item->setToolTip(bulle);
                if (l.bande >= 0)
                    item->setBackground(CouleurBande(l.bande));
                if (l.rouge)
                    item->setForeground(QColor(Qt::red));
                if (bleu) {
                    item->setForeground(QColor(Qt::blue));
                    QFont f = item->font();
                    f.setBold(true);
                    item->setFont(f);
                }
                g->setItem(ligne, c, item);
            }
        }
    }
    // The size the floor carries, selected again in the active grid.
    const int actif = OngletActif();
    if (actif >= 0 && actif < kNombreGrillesColonne) {
        if (reselection.Desinstalle || reselection.Retablie) {
            dessineLigne(m_etat.NumEtageEnCours);
            if (reselection.Signale)
                for (const TEtage *e : *colonne())
                    if (e->NumEtage == m_etat.NumEtageEnCours && EstLigneEtage(*e))
                        Platform::afficherInformation(MessageTailleNonProposee(*colonne(), *e));
        }
        Platform::Grille *g = m_grillesRes[static_cast<std::size_t>(actif)];
        QSignalBlocker bloque(g);
        if (reselection.Ligne >= 1 && reselection.Ligne <= g->rowCount())
            g->selectRow(reselection.Ligne - 1);
    }
}

void TFrm_mode_col::ChoisitTaille(TGrilleColonne grille, int ligne)
{
    const TChangement changement(*this);
    if (!colonne())
        return;
    const TResultatChoixTaille r = m_controleur.ChoisitTaille(grille, ligne);
    if (!r.Message.isEmpty())
        Platform::afficherInformation(r.Message);
    if (!r.Stocke)
        return;
    Platform::CurseurAttente attente;
    m_rechercheAJour = false;
    dessineLigne(m_etat.NumEtageEnCours);
    // The old-range note joins the fan check's message: one box, not two.
    QString note = r.AvertissementDujamir ? MessageAvertissementDujamir() : QString();
    switch (r.Suite) {
    case TSuiteChoix::Rien:
        break;
    case TSuiteChoix::Recalcul:
    case TSuiteChoix::RecalculKrabel:
        // A Krabel chosen takes away the colour of an automatic replacement.
        if (r.Suite == TSuiteChoix::RecalculKrabel)
            couleurLigne(m_etat.NumEtageEnCours, Qt::white);
        recalcul(note);
        note.clear();
        // The floor's list shows its new size: searched again once the
        // command is done.
        m_attente.Recherche = true;
        break;
    case TSuiteChoix::Ouvrant:
        m_btDetailsCalculs->setEnabled(false);
        m_btDebitOptimise->setEnabled(false);
        m_btDebitOptimise->setText(QStringLiteral("Débit au volet"));
        m_attente.Recherche = true;
        break;
    }
    if (!note.isEmpty())
        Platform::afficherInformation(note);
}

// Calculations -------------------------------------------------------------------------

void TFrm_mode_col::recalcul(const QString &note)
{
    const TChangement changement(*this);
    m_attente.AvertitEchecs = true;
    verifieVentilateur(note);
}

void TFrm_mode_col::verifieVentilateur(const QString &note)
{
    const TChangement changement(*this);
    m_attente.Verification = true;
    if (!note.isEmpty())
        m_attente.Note += (m_attente.Note.isEmpty() ? QString() : QStringLiteral("\n\n")) + note;
}

TFrm_mode_col::TChangement::TChangement(TFrm_mode_col &page) : m_page(page)
{
    if (m_page.m_changements++ > 0)
        return;
    // Where the user stands: the row, the fan page and sub-page, the list's
    // scroll and panels, the widget with the keyboard.
    TDebutCommande &d = m_page.m_debutCommande;
    d.Ligne = m_page.m_etat.NumEtageEnCours;
    d.Onglet = m_page.OngletActif();
    const QTabWidget *sousPages = m_page.sousPagesVentilateur();
    d.SousPage = sousPages ? sousPages->currentIndex() : 0;
    d.Vue = m_page.vueListe();
    // Only a widget of the page: a dialog that just closed may hold the
    // keyboard until the window manager gives it back to the page.
    QWidget *clavier = QApplication::focusWidget();
    d.Clavier = clavier && m_page.isAncestorOf(clavier) ? clavier : nullptr;
    m_page.m_attente = TAttente{};
}

TFrm_mode_col::TChangement::~TChangement()
{
    if (--m_page.m_changements == 0 && std::uncaught_exceptions() == 0)
        m_page.finCommande();
}

void TFrm_mode_col::finCommande()
{
    // The page being opened or rebuilt draws itself when that is done; what
    // the command asked is done at once, as the rebuilding goes on.
    if (m_rafraichissement)
        faitAttente(std::exchange(m_attente, TAttente{}));
    else
        redessinePage();
}

void TFrm_mode_col::faitAttente(const TAttente &attente)
{
    TColonne *col = colonne();
    if (!col)
        return;
    // The real flows need the scenarios of the design as it stands.
    const bool debits = !m_controleur.DebitsReelsAJour();
    if (attente.Verification || debits) {
        prepareReglages();
        const TResultatScenarios s = CalculScenarios(ContexteColonneEnCours());
        if (attente.AvertitEchecs && !s.Echecs.isEmpty())
            Platform::afficherAvertissement(MessageEchecsScenarios(col->NomColonne), s.Echecs.join(QLatin1Char('\n')));
        QString message = attente.Verification ? verificationVentilateur() : QString();
        {
            const TWidgetsPageColonne::TGel gel(*m_widgets);
            (void)m_controleur.DebitsReelsSuivent();
        }
        affichePointDeFonctionnement();
        majBoutonsDebit();
        dessineTout();
        if (!attente.Note.isEmpty())
            message += (message.isEmpty() ? QString() : QStringLiteral("\n\n")) + attente.Note;
        if (!message.isEmpty())
            Platform::afficherInformation(message);
    }
    if (attente.Recherche)
        rechercheDeLaLigne();
}

void TFrm_mode_col::redessinePage()
{
    const TAttente attente = std::exchange(m_attente, TAttente{});
    TColonne *col = colonne();
    if (!col)
        return;
    const TDebutCommande debut = m_debutCommande;
    QString echecs, message = attente.Note;
    {
        // Every control drawn once, with what it shows at the end.
        const TWidgetsPageColonne::TGel gel(*m_widgets);
        // The row the command leaves, shown to the calculation as the study
        // now stands: its inputs are the floor's own.
        const int ligne = m_etat.NumEtageEnCours;
        const int onglet = ligne == debut.Ligne ? debut.Onglet : OngletActif();
        m_controleur.SelectionneEtage(ligne, onglet == static_cast<int>(TOngletProduit::Caisson));
        // The conduit's scenarios and duty point, whatever row is shown;
        // the fan checked on them when the work asked for it.
        prepareReglages();
        const TResultatScenarios s = CalculScenarios(ContexteColonneEnCours());
        if (attente.AvertitEchecs && !s.Echecs.isEmpty())
            echecs = s.Echecs.join(QLatin1Char('\n'));
        if (attente.Verification) {
            const QString verification = verificationVentilateur();
            if (!verification.isEmpty())
                message = verification + (message.isEmpty() ? QString() : QStringLiteral("\n\n")) + message;
        }
        // The real flows of the design the work left, with the fan the fan
        // row now holds (none: cleared).
        (void)m_controleur.DebitsReelsSuivent();
        // Its product pages as its product now asks (the Krabel
        // alternatives beside a Dujamir chosen, a page the product no longer
        // offers left), the fan row on the fan page and sub-page the user is
        // on, and the search they show, run once.
        m_controleur.GardeOngletTourelle(onglet);
        appliquePlan(m_plan);
        if (QTabWidget *sousPages = sousPagesVentilateur()) {
            const TEtage *tourelle = LigneTourelle(*col);
            const bool caisson = sousPages == m_pagerCaisson;
            const bool accessibles = caisson ? OptionsCaissonAccessibles(tourelle, col->TypeColonne)
                                             : OptionsTourelleAccessibles(tourelle);
            int sousPage = ligne == debut.Ligne && OngletActif() == debut.Onglet ? debut.SousPage : sousPages->currentIndex();
            if (!accessibles)
                sousPage = 0;
            if (sousPages->currentIndex() != sousPage) {
                const QSignalBlocker b(sousPages);
                sousPages->setCurrentIndex(sousPage);
            }
            // The options shown as turning to them shows them.
            if (sousPage == 1 && caisson && tourelle)
                PrepareOptionsCaisson(ControlesColonne(), *tourelle);
        }
        rechercheDeLaLigne();
        affichePointDeFonctionnement();
        dessineTout();
        majBoutonsDebit();
        majCommandesVentilateurs();
    }
    // The floor list stays where the user scrolled it, its panels as he left
    // them; a row the command went to is placed as a selection places it.
    if (m_etat.NumEtageEnCours == debut.Ligne) {
        rendVueListe(debut.Vue);
    } else {
        m_krabelsFermes = false;
        if (!m_pnDimensions->isHidden())
            placePanneau(false);
    }
    // The keyboard stays where the user is. Only a field the change hid
    // (a page the product no longer offers) gives it up, to the page now
    // shown, never to the floor list.
    // (Qt hands it to the next widget of the window's tab order, whatever
    // that is: the page takes it back, unless the command itself gave it
    // elsewhere.)
    if (debut.Clavier && !(debut.Clavier->isVisible() && debut.Clavier->isEnabled())) {
        QWidget *clavier = QApplication::focusWidget();
        if (!clavier || clavier == m_grille || m_pnDimensions->isAncestorOf(clavier))
            clavierSurLaPage();
    }
    if (!echecs.isEmpty())
        Platform::afficherAvertissement(MessageEchecsScenarios(col->NomColonne), echecs);
    if (!message.isEmpty())
        Platform::afficherInformation(message);
}

TFrm_mode_col::TVueListe TFrm_mode_col::vueListe() const
{
    return {m_grille->verticalScrollBar()->value(), !m_pnDimensions->isHidden()};
}

void TFrm_mode_col::rendVueListe(const TVueListe &vue)
{
    if (!colonne())
        return;
    // The panel first: its band under the rows sets the list's scroll range.
    if (vue.Panneau)
        placePanneau(false);
    else
        cachePanneaux();
    m_grille->verticalScrollBar()->setValue(vue.Defilement);
}

QTabWidget *TFrm_mode_col::sousPagesVentilateur() const
{
    const int onglet = OngletActif();
    if (onglet == static_cast<int>(TOngletProduit::Caisson))
        return m_pagerCaisson;
    if (onglet == static_cast<int>(TOngletProduit::Tourelle))
        return m_pagerTourelle;
    return nullptr;
}

void TFrm_mode_col::clavierSurLaPage()
{
    // The first field of the product page shown, in the page's tab order:
    // the fan page's sub-page shown, or the floor's flow above its lists.
    QWidget *page = m_pnDimensions;
    if (QTabWidget *sousPages = sousPagesVentilateur())
        page = sousPages->currentWidget();
    if (QWidget *champ = Platform::premierChampClavier(page))
        champ->setFocus(Qt::OtherFocusReason);
}

QString TFrm_mode_col::verificationVentilateur()
{
    // The fan the row holds, found again by the fan row's own search (its
    // own settings, whatever list, tab or filter the page shows), is checked
    // on the new duty point (the real flows follow the design it leaves at
    // the end of the command). A roof outlet or an empty fan row has no fan
    // to find: the outlet's pressure drop is taken where it stands, the
    // outlet page left as the user set it.
    TVerificationVentilateur v;
    const TColonne *col = colonne();
    const auto verifie = [&v](TContexteColonne &c) { v = VerifierVentilateurApresCalcul(c); };
    if (col && PorteVentilateur(LigneTourelle(*col)))
        avecTourelleSelectionnee(verifie);
    else
        verifie(ContexteColonneEnCours());
    return v.Message;
}

void TFrm_mode_col::bt_valid_TourClick()
{
    if (enCommande()) {
        m_attente.Recherche = true;
        return;
    }
    rechercheVentilateurs();
}

void TFrm_mode_col::rechercheVentilateurs()
{
    TColonne *col = colonne();
    if (!col)
        return;
    Platform::CurseurAttente attente;
    prepareReglages();
    TContexteColonne &c = ContexteColonneEnCours();
    const TResultatRechercheVentilateurs r = RechercheVentilateurs(c);
    affichePointDeFonctionnement();
    afficheVentilateurs(r.MotifAucunVentilateur);
    if (r.Effectuee && r.NombreLignes > 0) {
        const int ligne = r.LigneChoisie > 0 ? r.LigneChoisie : 1;
        QSignalBlocker b(GrilleVentilateurs());
        GrilleVentilateurs()->selectRow(ligne - 1);
        ClicVentilateur(ligne);
    }
    ControlesColonne().DefinitActif(C::cb2VitessesCaissons, r.DeuxVitessesPossible);
    if (r.LigneChoisie > 0)
        dessineLigne(0);
    majCommandesVentilateurs();
}

void TFrm_mode_col::affichePointDeFonctionnement()
{
    TContexteColonne &c = ContexteColonneEnCours();
    const TPointDeFonctionnement p = PointDeFonctionnement(c);
    TControlesColonne &page = ControlesColonne();
    const auto entier = [](double v) { return QString::number(static_cast<long long>(Arrondi(0, v))); };
    page.DefinitTexte(C::ed_deb_tourelle, entier(p.Debit));
    page.DefinitTexte(C::edDebMaxCaisson, entier(p.Debit));
    page.DefinitTexte(C::edDebitMaxSouche, entier(p.DebitColonne));
    for (C id : {C::lbPdcTotalTourelle, C::lbPdcTotalCaisson})
        page.DefinitTexte(id, entier(p.PdcTotale));
    for (C id : {C::lbPdcReseauTourelle, C::lbPdcReseauCaisson, C::lbPDCReseauSouche})
        page.DefinitTexte(id, entier(p.PdcReseauVertical));
    const TResumeScenarios &resume = ResumeScenarios();
    m_lbScenario->setText(resume.ScenarioDefavorise() > 0
                              ? QStringLiteral("Scénario le plus défavorisé : n° %1\nPdc total : %2 Pa\nDébit total : %3 m3/h")
                                    .arg(resume.ScenarioDefavorise())
                                    .arg(resume.TextePdcDefavorable(), resume.TexteDebitTotal())
                              : QString());
    // A supply conduit's outlet at that duty, whatever its fan row holds.
    afficheSouche();
}

void TFrm_mode_col::afficheVentilateurs(const QString &motifAucun)
{
    const std::vector<QStringList> lignes = LignesGrilleVentilateurs(ContexteColonneEnCours());
    for (Platform::Grille *g : {m_advTourelle, m_sgCaisson}) {
        QSignalBlocker b(g);
        g->clearSpans();
        g->clearContents();
        g->setRowCount(std::max<int>(1, static_cast<int>(lignes.size())));
        if (g != GrilleVentilateurs()) {
            g->ajusteLigneMessage();
            continue;
        }
        // A search that found no fan says so, and why, on the grid's line.
        if (lignes.empty() && !motifAucun.isEmpty()) {
            g->setSpan(0, 0, 1, 3);
            g->setCellule(0, 0, motifAucun);
            if (QTableWidgetItem *item = g->item(0, 0))
                item->setToolTip(motifAucun);
        }
        g->ajusteLigneMessage();
        for (int l = 0; l < static_cast<int>(lignes.size()); ++l)
            for (int c = 0; c < 3; ++c) {
                auto *item = new QTableWidgetItem(lignes[static_cast<std::size_t>(l)].value(c));
                item->setTextAlignment(c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
                if (c == 0)
                    item->setToolTip(item->text());
                g->setItem(l, c, item);
            }
    }
    if (lignes.empty()) {
        m_imgTourelle->clear();
        m_imgCaisson->clear();
    }
}

void TFrm_mode_col::ClicVentilateur(int ligne)
{
    TContexteColonne &c = ContexteColonneEnCours();
    const OptionsVentilateur options = SelectionneLigneVentilateur(c, ligne);
    TControlesColonne &page = ControlesColonne();
    const TColonne *col = colonne();
    const TEtage *tourelle = col ? LigneTourelle(*col) : nullptr;
    if (PorteVentilateur(tourelle)) {
        // The options page describes the fan the row holds, as the row
        // stores it, whichever line of the list is looked at: the group of
        // its format.
        if (tourelle->FormatVentil == 0) {
            ChargerOptionsElectriquesTourelle(page, g_caracTourelles.ParDesignation(tourelle->Libelle()));
            AfficheOptionsTourelle(page, *tourelle, C::gbOptionsGurbix);
        }
        MontreGroupesOptions(page, GroupesOptionsTourelle(tourelle, col->TypeColonne));
    } else {
        if (pageActive() == PageVentilateur::Tourelle && c.Selection && TVentilateursSelectionnes::Valide(ligne))
            ChargerOptionsElectriquesTourelle(page, g_caracTourelles.ParDesignation((*c.Selection)[ligne].FDesignation));
        MontreGroupesOptions(page, GroupesOptionsLigne(options));
    }
    afficheCourbe();
}

void TFrm_mode_col::afficheCourbe()
{
    QLabel *img = pageActive() == PageVentilateur::Caisson ? m_imgCaisson : m_imgTourelle;
    const QSize taille = TailleCourbe(*img);
    const QImage courbe = GrapheVentilateurEnCours(ContexteColonneEnCours(), 3, taille.width(), taille.height());
    if (courbe.isNull())
        img->clear();
    else
        img->setPixmap(QPixmap::fromImage(courbe));
}

void TFrm_mode_col::GraphiqueClick()
{
    const QImage courbe = GrapheVentilateurEnCours(ContexteColonneEnCours(), 1, std::max(600, width() - 80),
                                                   std::max(400, height() - 140));
    if (courbe.isNull())
        return;
    m_zoom->AfficherZoom(courbe);
}

void TFrm_mode_col::ChoisitVentilateur(int ligne)
{
    const TChangement changement(*this);
    TColonne *col = colonne();
    if (!col)
        return;
    Platform::CurseurAttente attente;
    prepareReglages();
    TContexteColonne &c = ContexteColonneEnCours();
    QString code;
    const TCaracTourelle *carac = nullptr;
    if (c.Selection && TVentilateursSelectionnes::Valide(ligne))
        if ((carac = g_caracTourelles.ParDesignation((*c.Selection)[ligne].FDesignation)))
            code = carac->CodeArticle;
    const QString motif = MotifVentilateurNonEnregistre(c, ligne);
    const TResultatChoix r = m_controleur.ChoisitVentilateur(c, ligne, code);
    if (!r.Enregistre) {
        if (!motif.isEmpty())
            Platform::afficherInformation(motif);
        return;
    }
    // The chosen roof fan's own electrical options; the fan row takes what
    // the choice names (the settings it was searched with, a roof fan's
    // accessories), then is shown as selecting it shows it: the group of
    // its new fan with the options it stores, its line in the list.
    if (pageActive() == PageVentilateur::Tourelle)
        ChargerOptionsElectriquesTourelle(ControlesColonne(), carac);
    GetDonneesChoixTourelle(LiaisonEtageEnCours(m_affichage, &m_controleur.Saisies()));
    SelectionnerEtage(0);
    dessineTout();
    majBoutonsDebit();
    if (r.Debits.Avertissement)
        Platform::afficherAvertissement(TResultatDebitsReels::TexteAvertissement());
}

void TFrm_mode_col::Bt_deb_trappeClick()
{
    const TChangement changement(*this);
    if (!colonne())
        return;
    Platform::CurseurAttente attente;
    TResultatDebitsReels r;
    avecTourelleSelectionnee([this, &r](TContexteColonne &c) { r = m_controleur.CalculeDebitsReels(c); });
    majBoutonsDebit();
    dessineTout();
    if (r.Avertissement)
        Platform::afficherAvertissement(TResultatDebitsReels::TexteAvertissement());
}

void TFrm_mode_col::pagesVentilateurEnHaut()
{
    // The fan and outlet pages scroll on a low page; each opens at its top,
    // where the duty's flow is, not where an earlier fan row left it.
    for (QWidget *page : {m_onglets[static_cast<std::size_t>(TOngletProduit::Tourelle)],
                          m_onglets[static_cast<std::size_t>(TOngletProduit::Caisson)],
                          m_onglets[static_cast<std::size_t>(TOngletProduit::Souche)]}) {
        QList<QScrollArea *> zones = page->findChildren<QScrollArea *>();
        if (auto *zone = qobject_cast<QScrollArea *>(page))
            zones.append(zone);
        for (QScrollArea *zone : zones)
            for (QScrollBar *barre : {zone->verticalScrollBar(), zone->horizontalScrollBar()})
                barre->setValue(barre->minimum());
    }
}

void TFrm_mode_col::majBoutonsPreferences(bool actifs)
{
    for (QTabWidget *pager : {m_pagerTourelle, m_pagerCaisson})
        for (const char *nom : {"Button2", "Button3"})
            if (auto *b = pager->widget(1)->findChild<QPushButton *>(QLatin1String(nom)))
                b->setEnabled(actifs);
}

void TFrm_mode_col::majBoutonsDebit()
{
    const TColonne *col = colonne();
    const TEtage *tourelle = col ? LigneTourelle(*col) : nullptr;
    const bool ventilateur = PorteVentilateur(tourelle);
    m_btDetailsCalculs->setEnabled(ventilateur);
    m_btDebitOptimise->setEnabled(ventilateur);
    // The fan pages' own "Débit au volet" as well.
    for (const char *nom : {"Bt_deb_trappe", "AdvGlowButton4"})
        if (auto *b = findChild<QPushButton *>(QLatin1String(nom))) {
            b->setEnabled(ventilateur);
            b->setToolTip(ventilateur ? QString() : QStringLiteral("Choisissez d'abord le ventilateur du conduit."));
        }
    // The fan's name on a line of its own: the side column is narrow.
    m_btDebitOptimise->setText(ventilateur ? QStringLiteral("Débit au volet pour :\n") + tourelle->Libelle()
                                           : QStringLiteral("Débit au volet"));
    const QString raison = QStringLiteral("Choisissez d'abord le ventilateur du conduit.");
    m_btDetailsCalculs->setToolTip(ventilateur ? QString() : raison);
    m_btDebitOptimise->setToolTip(ventilateur ? m_btDebitOptimise->text() : raison);
}

void TFrm_mode_col::majCommandesVentilateurs()
{
    const QString motif = MotifSansVentilateurListe(ContexteColonneEnCours());
    const bool fiche = FicheVentilateur() != nullptr;
    m_btFicheVentilateur->setEnabled(fiche && motif.isEmpty());
    m_btFicheVentilateur->setToolTip(!fiche ? kFicheIndisponible : motif);
    for (QLabel *img : {m_imgTourelle, m_imgCaisson})
        img->setToolTip(motif.isEmpty() ? QStringLiteral("Cliquer pour agrandir la courbe") : motif);
}

void TFrm_mode_col::btDetailsCalculsClick()
{
    if (!colonne())
        return;
    Platform::CurseurAttente attente;
    TResultatRapport r;
    avecTourelleSelectionnee(
        [&r](TContexteColonne &c) { r = DetailsCalculs(c, DossiersRapportProgramme(), InfosRapport(c)); });
    dessineTout();
    // A file that could not be written is an error naming it, its cause and
    // its folder; a conduit without scenario is told as such; a report no
    // program opens is said to be where it was written.
    if (r.Etat == EtatRapport::ErreurCopie || r.Etat == EtatRapport::ErreurEcriture)
        Platform::afficherErreur(r.Message);
    else if (!r.Message.isEmpty())
        Platform::afficherInformation(r.Message);
    if (!r.Chemin.isEmpty())
        OuvrirDocument(r.Chemin);
}

const TListesTaillesSorties *&TFrm_mode_col::TaillesSorties()
{
    static const TListesTaillesSorties *tailles = nullptr;
    return tailles;
}

TDimensionsSouche TFrm_mode_col::dimensionsSouchePage() const
{
    const TControlesColonne &page = ControlesColonne();
    TDimensionsSouche d;
    d.Type = static_cast<TypeSouche>(std::clamp(page.Valeur(C::rgSelectionSouche), 0, 2));
    if (d.Type == TypeSouche::KT514) {
        d.Largeur = page.TexteListe(C::cbLargeurSP).toInt();
        d.Hauteur = page.TexteListe(C::cbHauteurSP).toInt();
        d.Profondeur = page.TexteListe(C::cbProfondeurSP).toInt();
    } else {
        d.Largeur = page.TexteListe(C::cbLargeurSG).toInt();
        d.Hauteur = page.TexteListe(C::cbHauteurSG).toInt();
    }
    return d;
}

void TFrm_mode_col::AdvGlowButton3Click()
{
    const TChangement changement(*this);
    if (!colonne())
        return;
    const TValidationSouche v = m_controleur.ValideSouche(dimensionsSouchePage());
    if (!v.Avertissement.isEmpty())
        Platform::afficherAvertissement(v.Avertissement);
    if (!v.Enregistree)
        return;
    // The fan row holds an outlet: no real flow to show or detail.
    majBoutonsDebit();
    dessineTout();
}

void TFrm_mode_col::souche(bool proposer)
{
    TColonne *col = colonne();
    TContexteColonne &c = ContexteColonneEnCours();
    if (!col || !c.Grilles || col->TypeColonne != 1)
        return;
    if (proposer) {
        // The smallest outlet of the kind chosen within 5 m/s, while the
        // fan row holds no product.
        TControlesColonne &page = ControlesColonne();
        const TListesTaillesSorties *tailles = TaillesSorties();
        TDimensionsSouche proposition;
        double vitesse = 0.0;
        const auto type = static_cast<TypeSouche>(std::clamp(page.Valeur(C::rgSelectionSouche), 0, 2));
        if (tailles
            && m_controleur.ProposeSouche(type, tailles->cbLargeurSP, tailles->cbHauteurSP, tailles->cbProfondeurSP,
                                          proposition, vitesse)) {
            const bool kt = proposition.Type == TypeSouche::KT514;
            ChoisitDimensionSouche(page, kt ? C::cbLargeurSP : C::cbLargeurSG, static_cast<uint32_t>(proposition.Largeur));
            ChoisitDimensionSouche(page, kt ? C::cbHauteurSP : C::cbHauteurSG, static_cast<uint32_t>(proposition.Hauteur));
            if (kt)
                ChoisitDimensionSouche(page, C::cbProfondeurSP, static_cast<uint32_t>(proposition.Profondeur));
        }
    }
    // The duty point as the last calculation left it, the outlet of the
    // lists computed on it: a size or a kind looked at computes no scenario.
    affichePointDeFonctionnement();
}

void TFrm_mode_col::afficheSouche()
{
    TColonne *col = colonne();
    TContexteColonne &c = ContexteColonneEnCours();
    if (!col || col->TypeColonne != 1 || !LigneTourelle(*col))
        return;
    const TPointDeFonctionnement p = PointDeFonctionnement(c);
    TControlesColonne &page = ControlesColonne();
    const bool kt = page.Valeur(C::rgSelectionSouche) == 0;
    page.DefinitVisible(C::gbLT514, kt);
    page.DefinitVisible(C::gbLH514, !kt);
    const TResultatSouche r = CalculerSouche(*col, dimensionsSouchePage(), p.DebitSouche(), p.PdcReseauSouche());
    const auto entier = [](double v) { return QString::number(static_cast<long long>(Arrondi(0, v))); };
    page.DefinitTexte(C::lbPDCSouche, entier(r.PdcSouche));
    page.DefinitTexte(C::lbPDCTotalSouche, entier(r.PdcTotale));
    m_lbSoucheVitesse->setText(r.TexteVitesse());
    // A KT 514 size missing from the free-area table shows in bold red.
    m_lbSoucheVitesse->setStyleSheet(r.DimensionDisponible ? QString()
                                                           : QStringLiteral("color: red; font-weight: bold;"));
    AfficheExigencesSouche(m_exigencesSouche, IndicateursExigences(r));
    dessineLigne(0);
}

void TFrm_mode_col::EditeReseauTourelle(uint8_t mode)
{
    // The list comes back as the user left it, once the change is drawn.
    const auto vue = qScopeGuard([this, v = vueListe()] { rendVueListe(v); });
    std::optional<TChangement> changement;   // drawn again once validated
    TColonne *col = colonne();
    TEtage *tourelle = col ? LigneTourelle(*col) : nullptr;
    if (!tourelle)
        return;
    if (const QString refus = RefusReseauTourelle(*tourelle, mode); !refus.isEmpty()) {
        Platform::afficherInformation(refus);
        return;
    }
    TfrmRaccordement *editeur = frmRaccordement();
    if (!editeur)
        return;
    // The editor works on a copy opened on the fan row's flow and the fan's
    // own sizes; the fan row takes it, and the conduit is computed again,
    // only when it is validated.
    TContexteColonne &c = ContexteColonneEnCours();
    const TEnr_Vent_Selec *ligne = c.Selection ? c.Selection->Ligne(c.LigneVentilateur) : nullptr;
    TReseau reseau;
    PrepareReseauTourelle(*tourelle, mode, ligne, c.TableVentilateurs, reseau);
    if (!editeur->EditeReseau(reseau, mode))
        return;
    changement.emplace(*this);
    (mode == 5 ? tourelle->ReseauRefoulement : tourelle->ReseauRaccordement).Assign(&reseau);
    bt_valid_TourClick();
    if (mode != 5)
        recalcul();
    else
        verifieVentilateur();
    dessineLigne(0);
}

// Scenarios and prints ---------------------------------------------------------------------

void TFrm_mode_col::bt_visu_scenarioClick()
{
    // The list comes back as the user left it.
    const auto vue = qScopeGuard([this, v = vueListe()] { rendVueListe(v); });
    Tfrm_scenario *s = frm_scenario();
    if (!s || !colonne())
        return;
    s->DefinitChargeur([](int numero) {
        QList<QStringList> lignes;
        std::vector<TLigneElementScenario> elements;
        if (!charge_scenario(ContexteColonneEnCours(), numero, elements))
            return lignes;
        for (const TLigneElementScenario &e : elements)
            lignes << QStringList{QString::number(e.Code), e.Libelle, QString::number(e.DebitCumule), Nombre(e.Pdc, 2),
                                  Nombre(e.Longueur, 2), QString::number(e.Largeur), QString::number(e.Profondeur),
                                  QString::number(e.DebitEtage)};
        return lignes;
    });
    s->Actualise();
    s->TabControl1Change(0);
    s->exec();
}

void TFrm_mode_col::bt_impClick()
{
    TColonne *col = colonne();
    if (!col)
        return;
    // The list comes back as the user left it, whatever the options dialog
    // and the preview did.
    const auto vue = qScopeGuard([this, v = vueListe()] { rendVueListe(v); });
    const int mode = CommandeOptionsImpressionConduit() ? CommandeOptionsImpressionConduit()() : 2;
    if (mode == 0)
        return;
    // The rows are drawn for the print while the preview shows them, then
    // drawn again for the screen and the floor selected again, whatever
    // happens in between.
    const int etage = m_etat.NumEtageEnCours;
    struct Retour {
        TFrm_mode_col &page;
        int etage;
        ~Retour()
        {
            page.m_modeImpression = 0;
            page.dessineTout();
            page.SelectionnerEtage(etage);
        }
    } retour{*this, etage};
    m_modeImpression = mode;
    dessineTout();
    const QStringList titre = TitreImpressionConduit(col->NomColonne, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Every row of the conduit, paginated, without the last column (the
    // panel's place on screen).
    Platform::apercuAvantImpression(this, titre.value(0), [this, titre](QPagedPaintDevice &appareil) {
        m_pagesImpression = Platform::dessinerLignesGrille(appareil, *m_grille, titre, 3);
    });
}

void TFrm_mode_col::btImprimerVentiloClick()
{
    TFicheVentilateur *fiche = FicheVentilateur();
    TSaisie saisie;
    const TDemandeFicheVentilateur demande = DemandeFicheVentilateur(ContexteColonneEnCours(), saisie);
    if (!fiche || !demande.Ventilateurs)
        return;
    Platform::CurseurAttente attente;
    // A sheet asked twice in the same second gets a name of its own.
    const QString chemin = NomFichierLibre(fiche->NomFichierRapport());
    const QString erreur = fiche->ImprimerRapport(*demande.Ventilateurs, saisie, demande.IndiceVignette, chemin,
                                                  demande.RefoulementRaccorde,
                                                  BatimentEnCours ? BatimentEnCours->NomEtude : QString());
    if (!erreur.isEmpty()) {
        Platform::afficherErreur(erreur);
        return;
    }
    if (!Platform::ouvrirDansShell(chemin))
        Platform::afficherErreur(QStringLiteral("La fiche « %1 » a été écrite mais n'a pas pu être ouverte.").arg(chemin));
}

void TFrm_mode_col::bt_imp_tolmuzClick()
{
    if (!CommandeImpressionDetaillee())
        return;
    CommandeImpressionDetaillee()();
}

// Floor list --------------------------------------------------------------------------------

void TFrm_mode_col::btSupprimerEtageClick()
{
    const TChangement changement(*this);
    TColonne *col = colonne();
    if (!col || m_etat.NumEtageEnCours <= 0)
        return;
    const int haut = m_grille->verticalScrollBar()->value();
    if (!SupprimeEtage(*col, m_etat.NumEtageEnCours))
        return;
    m_grille->removeRow(m_etat.NumEtageEnCours);
    if (m_etat.NumEtageEnCours < static_cast<int>(m_couleursLignes.size()))
        m_couleursLignes.erase(m_couleursLignes.begin() + m_etat.NumEtageEnCours);
    --m_nombreNiveaux;
    dessineTout();
    SelectionnerEtage(std::min(m_etat.NumEtageEnCours, m_grille->rowCount() - 1));
    m_grille->verticalScrollBar()->setValue(haut);
}

void TFrm_mode_col::miInsererEtageClick()
{
    const TChangement changement(*this);
    TColonne *col = colonne();
    if (!col || m_etat.NumEtageEnCours <= 0)
        return;
    if (!InsereEtage(*col, m_etat.NumEtageEnCours))
        return;
    m_grille->insertRow(m_etat.NumEtageEnCours);
    if (m_etat.NumEtageEnCours < static_cast<int>(m_couleursLignes.size()))
        m_couleursLignes.insert(m_couleursLignes.begin() + m_etat.NumEtageEnCours, QColor());
    ++m_nombreNiveaux;
    dessineTout();
    SelectionnerEtage(m_etat.NumEtageEnCours);
}

void TFrm_mode_col::btAjouterEtageClick()
{
    const TChangement changement(*this);
    TColonne *col = colonne();
    if (!col)
        return;
    if (!AjouteEtage(*col, m_grille->rowCount())) {
        Platform::afficherInformation(
            QStringLiteral("Le conduit « %1 » n'a pas de valeurs par défaut : aucun étage n'a été ajouté.").arg(col->NomColonne));
        return;
    }
    m_grille->setRowCount(m_grille->rowCount() + 1);
    ++m_nombreNiveaux;
    dessineTout();
    SelectionnerEtage(m_grille->rowCount() - 1);
}

void TFrm_mode_col::miReinitEtageClick()
{
    const TChangement changement(*this);
    TColonne *col = colonne();
    if (!col)
        return;
    const TReinitialisation r = ReinitialiseEtage(*col, m_etat.NumEtageEnCours);
    if (!r.Fait)
        return;
    if (r.TourelleVidee)
        majBoutonsDebit();
    dessineTout();
    SelectionnerEtage(m_etat.NumEtageEnCours);
}

// The page's controls ------------------------------------------------------------------------

void TFrm_mode_col::actionControle(C id)
{
    TColonne *col = colonne();
    if (!col)
        return;
    TControlesColonne &page = ControlesColonne();
    const bool extraction = col->TypeColonne == 0;
    switch (id) {
    case C::ed_P_tourelle:
    case C::edPDCSuppCaisson:
    case C::edRefoulement:
    case C::ed_souche_t:
        // A value being typed: the two fan pages mirror each other on an
        // extraction conduit; the value is taken once confirmed (Enter or
        // leaving the field, valideSaisieTourelle), Escape gives back the
        // one the field had.
        if (extraction && id == C::ed_P_tourelle)
            page.DefinitTexte(C::edPDCSuppCaisson, page.Texte(C::ed_P_tourelle));
        else if (extraction && id == C::edPDCSuppCaisson)
            page.DefinitTexte(C::ed_P_tourelle, page.Texte(C::edPDCSuppCaisson));
        return;
    case C::seDebitDeFuiteTolerableT:
    case C::seDebitDeFuiteTolerableC: {
        const TChangement changement(*this);
        if (extraction)
            page.DefinitValeur(id == C::seDebitDeFuiteTolerableT ? C::seDebitDeFuiteTolerableC : C::seDebitDeFuiteTolerableT,
                               page.Valeur(id));
        GetDonneesControlesTourelle(LiaisonEtageEnCours(m_affichage, &m_controleur.Saisies()), {id});
        bt_valid_TourClick();
        verifieVentilateur();
        return;
    }
    case C::cbAucunTestPDC:
    case C::cbAucunTestPDCCaisson: {
        const TChangement changement(*this);
        page.DefinitCoche(id == C::cbAucunTestPDC ? C::cbAucunTestPDCCaisson : C::cbAucunTestPDC, page.Coche(id));
        bt_valid_TourClick();
        return;
    }
    case C::cb2Vitesses:
    case C::cb2VitessesCaissons:
        // A filter of the fan list: the fan row keeps its fan, its
        // accessories and its results until a fan is chosen.
        m_controleur.DeuxVitesses(id);
        bt_valid_TourClick();
        return;
    case C::cbRefoulement: {
        const TChangement changement(*this);
        TEtage *tourelle = LigneTourelle(*col);
        if (!tourelle)
            return;
        const std::vector<C> changes = changesDesRegles(id, [&] {
            const QString message = cbRefoulementClick(page, *tourelle);
            if (!message.isEmpty())
                Platform::afficherInformation(message);
        });
        if (m_etat.NumEtageEnCours == 0 && tourelle->ComposantPose) {
            GetDonneesControlesTourelle(LiaisonEtageEnCours(m_affichage, &m_controleur.Saisies()), changes);
            FormesRefoulementTourelle(*tourelle);
        }
        bt_valid_TourClick();
        // The fan's pressure kept in the fan row follows its discharge now,
        // not at the conduit's next visit.
        verifieVentilateur();
        return;
    }
    case C::ed_debit_onglet:
    case C::ed_vitesse_onglet:
        // The page's flow and velocity are the searches' own: typed, they
        // reach the set-up dialog and the sizes listed for the former ones
        // go.
        if (id == C::ed_debit_onglet)
            m_controleur.DebitSaisi();
        else
            m_controleur.VitesseSaisie();
        ViderGrillesResultats();
        return;
    case C::rgSelectionSouche:
    case C::cbLargeurSP:
    case C::cbProfondeurSP:
    case C::cbHauteurSP:
    case C::cbLargeurSG:
    case C::cbHauteurSG:
        // The outlet shown changes, the stored one only on "Valider la
        // sélection"; the kind clicked proposes its smallest size.
        souche(id == C::rgSelectionSouche);
        return;
    default:
        break;
    }
    // An accessory option of the fan row: its rules, then what changed
    // (the option and those the rules changed) stored in the fan row, its
    // networks' shapes set again and the conduit computed again.
    const TGenreControleColonne genre = DescripteurColonne(id).genre;
    if (genre == TGenreControleColonne::Case || genre == TGenreControleColonne::Liste
        || genre == TGenreControleColonne::Objets) {
        const TChangement changement(*this);
        const std::vector<C> changes = changesDesRegles(id, [&] {
            cb_interClick(page, id);
            const QString message = cbZumeRefoulClick(page, id);
            if (!message.isEmpty())
                Platform::afficherInformation(message);
        });
        TEtage *tourelle = LigneTourelle(*col);
        if (m_etat.NumEtageEnCours != 0 || !tourelle || !tourelle->ComposantPose)
            return;
        GetDonneesControlesTourelle(LiaisonEtageEnCours(m_affichage, &m_controleur.Saisies()), changes);
        FormesReseauxTourelle(*tourelle);
        bt_valid_TourClick();
        recalcul();
        dessineLigne(0);
    }
}

std::vector<C> TFrm_mode_col::changesDesRegles(C id, const std::function<void()> &regles)
{
    const TControlesColonne &page = ControlesColonne();
    std::vector<std::pair<int, QString>> avant;
    avant.reserve(DescripteursColonne().size());
    for (const TDescripteurControleColonne &d : DescripteursColonne())
        avant.emplace_back(page.Valeur(d.id), page.Texte(d.id));
    regles();
    std::vector<C> changes{id};
    for (const TDescripteurControleColonne &d : DescripteursColonne()) {
        const auto &[valeur, texte] = avant[static_cast<std::size_t>(d.id)];
        if (d.id != id && (page.Valeur(d.id) != valeur || page.Texte(d.id) != texte))
            changes.push_back(d.id);
    }
    return changes;
}

void TFrm_mode_col::valideSaisieTourelle(C id)
{
    TColonne *col = colonne();
    TControlesColonne &page = ControlesColonne();
    const auto entree = m_saisieTourelle.find(id);
    if (!col || entree == m_saisieTourelle.end())
        return;
    if (!SaisieAcceptee(m_widgets->Widget(id))) {
        // A text that is no value stays in the field, marked, and is not
        // taken: the page goes on with the value in use (the field keeps
        // the text until it is corrected or shows another conduit).
        {
            const QSignalBlocker garde(&page);
            page.DefinitTexte(id, entree->second);
        }
        if (col->TypeColonne == 0 && (id == C::ed_P_tourelle || id == C::edPDCSuppCaisson))
            page.DefinitTexte(id == C::ed_P_tourelle ? C::edPDCSuppCaisson : C::ed_P_tourelle, entree->second);
        return;
    }
    if (page.Texte(id) == entree->second)
        return;
    QString &avant = entree->second;
    avant = page.Texte(id);
    if (id == C::ed_P_tourelle || id == C::edPDCSuppCaisson)
        m_saisieTourelle[id == C::ed_P_tourelle ? C::edPDCSuppCaisson : C::ed_P_tourelle] = avant;
    // The duty flows are the calculation's: what is typed there is not kept.
    if (id == C::ed_deb_tourelle || id == C::edDebMaxCaisson || id == C::edDebitMaxSouche)
        return;
    const TChangement changement(*this);
    TEtage *tourelle = LigneTourelle(*col);
    const TLiaisonEtage liaison = LiaisonEtageEnCours(m_affichage, &m_controleur.Saisies());
    if (id == C::ed_souche_t) {
        if (m_etat.NumEtageEnCours == 0 && tourelle && tourelle->ComposantPose)
            GetDonneesControlesTourelle(liaison, {id});
        return;
    }
    if (id != C::edRefoulement)
        GetDonneesControlesTourelle(liaison, {id});
    bt_valid_TourClick();
    verifieVentilateur();
}

void TFrm_mode_col::annuleSaisieTourelle(C id)
{
    TControlesColonne &page = ControlesColonne();
    const auto it = m_saisieTourelle.find(id);
    if (it == m_saisieTourelle.end())
        return;
    page.DefinitTexte(id, it->second);
    if (colonne() && colonne()->TypeColonne == 0 && (id == C::ed_P_tourelle || id == C::edPDCSuppCaisson))
        page.DefinitTexte(id == C::ed_P_tourelle ? C::edPDCSuppCaisson : C::ed_P_tourelle, it->second);
    // The field may hold a refused text the page never took.
    m_widgets->MetAJour(static_cast<int>(id));
}

// The set-up dialogs' side -----------------------------------------------------------------

void TFrm_mode_col::GetDonneesEtage(uint8_t pIndiceEtage, TOptionsInitCol &saisies)
{
    ::GetDonneesEtage(LiaisonEtageEnCours(m_affichage, &saisies), pIndiceEtage);
}

void TFrm_mode_col::GetDonneesEtageNouveauConduit(uint8_t pIndiceEtage, TOptionsInitCol &saisies)
{
    ::GetDonneesEtageNouveauConduit(LiaisonEtageEnCours(false, &saisies), pIndiceEtage);
}

void TFrm_mode_col::GetDonneesEtage(uint8_t pIndiceEtage)
{
    GetDonneesEtage(pIndiceEtage, m_controleur.Saisies());
}

void TFrm_mode_col::LecturePreferenceUtilisateur()
{
    TColonne *col = colonne();
    if (!col)
        return;
    const QString chemin = CheminPreferenceUtilisateur(Sys() ? Sys()->PathUser : QString());
    if (!::LecturePreferenceUtilisateur(*col, chemin))
        Platform::afficherAvertissement(MessageEchecPreferencesVentilateurs(chemin));
}

void TFrm_mode_col::Button2Click()
{
    TColonne *col = colonne();
    if (!col)
        return;
    const QString chemin = CheminPreferenceUtilisateur(Sys() ? Sys()->PathUser : QString());
    if (!EcriturePreferenceUtilisateur(*col, chemin))
        Platform::afficherAvertissement(MessageEchecPreferencesVentilateurs(chemin));
}

void TFrm_mode_col::Button3Click()
{
    const TChangement changement(*this);
    TColonne *col = colonne();
    if (!col)
        return;
    PreferenceParDefaut(*col);
    Button2Click();
    // The fan row shows its restored options, on the page and in its row.
    if (m_etat.NumEtageEnCours == 0)
        SetDonneesEtage(LiaisonEtageEnCours(m_affichage, &m_controleur.Saisies()), 0);
    dessineLigne(0);
}

void TFrm_mode_col::DefinitDebitOnglet(const QString &texte) { ControlesColonne().DefinitTexte(C::ed_debit_onglet, texte); }
void TFrm_mode_col::DefinitVitesseOnglet(int valeur) { ControlesColonne().DefinitValeur(C::ed_vitesse_onglet, valeur); }
void TFrm_mode_col::DefinitVitesseMaxiOnglet(int maximum) { ControlesColonne().DefinitBornes(C::ed_vitesse_onglet, 1, maximum); }
bool TFrm_mode_col::ResultatsAffiches() const { return m_pnDimensions->isVisible(); }

void TFrm_mode_col::ViderGrillesResultats()
{
    for (TGrilleColonne g : {TGrilleColonne::Standard1V, TGrilleColonne::Standard2V, TGrilleColonne::Krabel1V,
                             TGrilleColonne::Krabel2V, TGrilleColonne::Hovimat}) {
        Platform::Grille *grille = m_grillesRes[static_cast<std::size_t>(g)];
        grille->clearSpans();
        grille->clearContents();
        grille->setRowCount(1);
    }
}
