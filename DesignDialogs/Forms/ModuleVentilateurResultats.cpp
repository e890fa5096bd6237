/*
 * Searches the loaded fan base for the fans that meet the module's duty and shows them as a page:
 * a scrolling column of cards, one per fan found, beside the detail of the selected fan in three
 * tabs (flow-pressure chart, technical page, download links). InitForm clears the old run, runs
 * the search into m_resultats, builds the cards with AfficherCartes and selects the first.
 * SelectionnerVentilateur sets the shared GlVentilateurEnCours and highlights its card, and
 * AfficherOnglet rebuilds the tab named by GlOngletEnCours for that fan, so a new selection
 * redraws the same tab. eventFilter turns clicks on cards, list keys and resizes into these calls.
 * The on-screen chart is registered for export and withdrawn in the destructor.
 */
#include "DesignDialogs/Forms/ModuleVentilateurResultats.h"

#include "DesignDialogs/Engine/FicheVentilateur.h"
#include "DesignDialogs/Engine/LiensFabricant.h"
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"
#include "DesignDialogs/Forms/OutilsFormesVentilateur.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "Platform/Core/ErreursFichier.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>


namespace {
// The live results form: set by the constructor, cleared by the destructor only while it still
// points to that form, and handed out by frmModuleVentilateurResultats through FormeALaDemande.
TfrmModuleVentilateurResultats *g_forme = nullptr;

// The technical page sizes its pictures in pixels. A picture wider than the
// room the viewer gives it (the viewer's width, shared by the columns of the
// table that holds it) is shown narrower, its proportions kept, rather than
// cut at the right; it takes its own size back when the room grows.
void AjusteImagesALaLargeur(QTextBrowser &navigateur)
{
    // Two property ids above UserProperty keep each picture's own pixel size in its format, so
    // every fitting starts from the original size rather than from a shrunk one, which lets a
    // picture grow back when the room grows.
    constexpr int kLargeurPage = QTextFormat::UserProperty + 1;
    constexpr int kHauteurPage = QTextFormat::UserProperty + 2;
    QTextDocument *document = navigateur.document();
    // The page's own margins (its body's) come off the viewer's width.
    const QTextFrameFormat page = document->rootFrame()->frameFormat();
    // The room for a picture outside any table: the viewport width less the root frame's margins,
    // padding, border and 2 more pixels; e.g. 800 with margins 10 and 10, padding 4 and border 1
    // gives 800 - 20 - 10 - 2 = 768.
    const qreal largeurVue = navigateur.viewport()->width() - page.leftMargin() - page.rightMargin()
                             - 2 * (page.padding() + page.border()) - 2;
    struct Image {
        int position, longueur;
        QTextImageFormat format;
    };
    // The pictures are gathered first and edited afterwards, since changing character formats
    // while walking the fragments can merge or split the fragments being walked.
    std::vector<Image> images;
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
            if (const QTextFragment f = it.fragment(); f.isValid() && f.charFormat().isImageFormat())
                images.push_back({f.position(), f.length(), f.charFormat().toImageFormat()});
    QTextCursor curseur(document);
    // One edit block groups all the picture changes into one edit of the document.
    curseur.beginEditBlock();
    for (Image &i : images) {
        QTextImageFormat &image = i.format;
        // Only the first fitting stores the size: later ones find the property and keep the
        // original.
        if (!image.hasProperty(kLargeurPage)) {
            image.setProperty(kLargeurPage, image.width());
            image.setProperty(kHauteurPage, image.height());
        }
        const qreal largeur = image.property(kLargeurPage).toReal(), hauteur = image.property(kHauteurPage).toReal();
        // A picture whose size the page does not give (width or height 0) is left as the viewer
        // lays it out.
        if (largeur <= 0 || hauteur <= 0)
            continue;
        curseur.setPosition(i.position);
        qreal place = largeurVue;
        // In a table cell the room is an even share of the width: 768 wide, no table margins,
        // spacing 2, border 1 and 3 columns give (768 - 2*4 - 2*1*3) / 3 = 251.3, less cell
        // paddings 4 and 4 = 243.3.
        if (const QTextTable *table = curseur.currentTable()) {
            const QTextTableFormat t = table->format();
            const QTextTableCellFormat cellule = table->cellAt(curseur).format().toTableCellFormat();
            place = (largeurVue - t.leftMargin() - t.rightMargin() - t.cellSpacing() * (table->columns() + 1)
                     - 2 * t.border() * table->columns())
                        / table->columns()
                    - cellule.leftPadding() - cellule.rightPadding();
        }
        // Never wider than its own width, never narrower than 16; e.g. a 600 by 300 picture in
        // 243.3 of room shows at 243.3 by 121.7, the height following the width's ratio.
        const qreal montree = std::max<qreal>(16, std::min(largeur, place));
        image.setWidth(montree);
        image.setHeight(hauteur * montree / largeur);
        // The cursor selects the picture's own fragment, from its position over its length, so
        // only that picture takes the new size.
        curseur.setPosition(i.position + i.longueur, QTextCursor::KeepAnchor);
        curseur.setCharFormat(image);
    }
    curseur.endEditBlock();
}

// The same two colours are written as rgb values in the style sheet below; a change here has to be
// made there too.
const QColor kSurbrillance(230, 30, 65); // selected tab, selected card, the action panel
const QColor kBande(242, 142, 159);      // other tabs, name strips of the cards

// Rules are keyed on object names and on the "role" and "actif" properties set in code; a rule on
// a property only takes effect once the widget is polished again after the property changes.
const char kStyle[] = R"(
#AdvSmoothPanel1 { background: #c0c0c0; }
#pnColonneListe, #pnDetail { background: white; border-radius: 10px; }
#lbTitreListe { color: #1d3f66; font-size: 12pt; font-weight: bold; }
#pnListe { background: white; color: #5b6b7c; font-size: 11pt; }
#lbNomVentilateur { color: #1d3f66; font-size: 15pt; font-weight: bold; }
#pnImprimer { background: rgb(230, 30, 65); border-radius: 6px; }
#pnImprimer:disabled { background: #c3ccd7; }
#btImprimer { color: white; font-weight: bold; padding: 8px 16px; }
QWidget[role="onglet"] { background: rgb(242, 142, 159); border-top-left-radius: 6px; border-top-right-radius: 6px; }
QWidget[role="onglet"][actif="true"] { background: rgb(230, 30, 65); }
QLabel[role="libelleOnglet"] { color: white; font-weight: bold; padding: 8px 8px; }
#pnOnglets { background: white; border: 2px solid rgb(230, 30, 65); }
#lbFicheIndisponible { color: #5b6b7c; font-size: 12pt; }
QWidget[role="blocLien"] { background: #f4f7fb; border: 1px solid #d3dce7; border-radius: 10px; }
QLabel[role="titreLien"] { color: #1d3f66; font-size: 13pt; font-weight: bold; }
QLabel[role="go"] { background: rgb(230, 30, 65); color: white; font-weight: bold; border-radius: 6px; padding: 8px 22px; }
)";

// Owner name put on the exported chart's registration.
const QString kProprietaire = QStringLiteral("frmModuleVentilateurResultats");

// Style-sheet property selectors are matched when a widget is polished, so after setProperty a
// widget must be unpolished and polished again to show its new rule.
void repolit(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// The program's duty is made on first use, so the search, the chart and the sheet always have one
// to read; it is held by Hypotheses().
THypotheses &hypotheses()
{
    if (!Hypotheses())
        Hypotheses() = std::make_unique<THypotheses>();
    return *Hypotheses();
}
} // namespace

using OutilsFormesVentilateur::sansEchappement;
using OutilsFormesVentilateur::tagDe;

TfrmModuleVentilateurResultats *frmModuleVentilateurResultats() { return FormeALaDemande(g_forme); }

// m_resultats owns the list of fans found by the search; it starts empty, so the first selection
// below shows no fan.
TfrmModuleVentilateurResultats::TfrmModuleVentilateurResultats(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_resultats(std::make_unique<TBaseZelbor>())
{
    g_forme = this;
    // The form's background panel, with its name, title and the style sheet above; everything
    // below is built inside it.
    m_panneau = OutilsFormesVentilateur::CreePanneauUnique(*this, QStringLiteral("frmModuleVentilateurResultats"),
                                                           QStringLiteral("Tromalyxe - Module Ventilateur"),
                                                           QStringLiteral("AdvSmoothPanel1"), kStyle);
    auto *page = new QHBoxLayout(m_panneau);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(10);

    // The list column.
    auto *colonne = new QWidget(m_panneau);
    colonne->setObjectName(QStringLiteral("pnColonneListe"));
    colonne->setAttribute(Qt::WA_StyledBackground, true);
    colonne->setFixedWidth(250);
    auto *dispositionColonne = new QVBoxLayout(colonne);
    dispositionColonne->setContentsMargins(8, 10, 8, 8);
    auto *titreListe = new QLabel(QStringLiteral("Résultats de la recherche"), colonne);
    titreListe->setObjectName(QStringLiteral("lbTitreListe"));
    titreListe->setAlignment(Qt::AlignCenter);
    dispositionColonne->addWidget(titreListe);
    sbListe = new QScrollArea(colonne);
    sbListe->setObjectName(QStringLiteral("sbListe"));
    sbListe->setFrameShape(QFrame::NoFrame);
    // The list widget is not resized by the scroll area: AfficherCartes and the viewport's resize
    // events set its size by hand from the number of cards.
    sbListe->setWidgetResizable(false);
    sbListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is a label so that, with no card, it can show its own text ("Aucun résultat."); the
    // cards sit in its layout.
    pnListe = new QLabel;
    pnListe->setObjectName(QStringLiteral("pnListe"));
    pnListe->setAlignment(Qt::AlignCenter);
    pnListe->setWordWrap(true);
    m_dispositionListe = new QVBoxLayout(pnListe);
    m_dispositionListe->setContentsMargins(5, 5, 5, 5);
    m_dispositionListe->setSpacing(5);
    // The stretch stays last so the cards gather at the top; each card is inserted at its own
    // position, before it.
    m_dispositionListe->addStretch();
    sbListe->setWidget(pnListe);
    // The viewport's resizes are watched to refit the list's width and height.
    sbListe->viewport()->installEventFilter(this);
    // The keyboard goes from card to card in the list.
    sbListe->installEventFilter(this);
    dispositionColonne->addWidget(sbListe, 1);
    page->addWidget(colonne);

    // The detail of the selected fan.
    auto *detail = new QWidget(m_panneau);
    detail->setObjectName(QStringLiteral("pnDetail"));
    detail->setAttribute(Qt::WA_StyledBackground, true);
    auto *dispositionDetail = new QVBoxLayout(detail);
    dispositionDetail->setContentsMargins(12, 12, 12, 12);
    dispositionDetail->setSpacing(8);
    auto *ligneNom = new QHBoxLayout();
    lbNomVentilateur = new QLabel(detail);
    lbNomVentilateur->setObjectName(QStringLiteral("lbNomVentilateur"));
    lbNomVentilateur->setWordWrap(true);
    ligneNom->addWidget(lbNomVentilateur, 1);
    m_pnImprimer = new QWidget(detail);
    m_pnImprimer->setObjectName(QStringLiteral("pnImprimer"));
    m_pnImprimer->setAttribute(Qt::WA_StyledBackground, true);
    auto *dispositionImprimer = new QVBoxLayout(m_pnImprimer);
    dispositionImprimer->setContentsMargins(0, 0, 0, 0);
    btImprimer = new Platform::LabelCliquable(m_pnImprimer);
    btImprimer->setObjectName(QStringLiteral("btImprimer"));
    btImprimer->setText(QStringLiteral("Voir la fiche ventilateur"));
    connect(btImprimer, &Platform::LabelCliquable::clicked, this, [this] { sansEchappement([this] { ImprimerClick(); }); });
    dispositionImprimer->addWidget(btImprimer);
    ligneNom->addWidget(m_pnImprimer, 0, Qt::AlignVCenter);
    dispositionDetail->addLayout(ligneNom);

    auto *ligneOnglets = new QHBoxLayout();
    ligneOnglets->setSpacing(4);
    m_onglets[0] = creeOnglet("pnOngletDebitPression", "btDebitPression", QStringLiteral("Courbes débit pression"), 1);
    m_onglets[1] = creeOnglet("pnOngletCaracTech", "btCaracTech", QStringLiteral("Caractéristiques techniques"), 2);
    m_onglets[2] = creeOnglet("pnOngletDownload", "btDownload", QStringLiteral("Téléchargements divers"), 3);
    for (QWidget *o : m_onglets)
        ligneOnglets->addWidget(o);
    ligneOnglets->addStretch();
    dispositionDetail->addLayout(ligneOnglets);

    pnOnglets = new QWidget(detail);
    pnOnglets->setObjectName(QStringLiteral("pnOnglets"));
    pnOnglets->setAttribute(Qt::WA_StyledBackground, true);
    m_dispositionOnglets = new QVBoxLayout(pnOnglets);
    m_dispositionOnglets->setContentsMargins(2, 2, 2, 2);
    imgDebitPression = new QLabel(pnOnglets);
    imgDebitPression->setObjectName(QStringLiteral("imgDebitPression"));
    imgDebitPression->setAlignment(Qt::AlignCenter);
    imgDebitPression->setMinimumSize(200, 150);
    // Ignored size policy: the pixmap does not size the label, the label's room sizes the chart,
    // which is redrawn to fit it on each resize.
    imgDebitPression->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Its resizes trigger a redraw of the chart at the new size.
    imgDebitPression->installEventFilter(this);
    m_dispositionOnglets->addWidget(imgDebitPression);
    pnLiens = creeLiens();
    m_dispositionOnglets->addWidget(pnLiens);
    // The links panel shows only on the third tab.
    pnLiens->hide();
    dispositionDetail->addWidget(pnOnglets, 1);
    page->addWidget(detail, 1);

    // Start state: with no result the button is disabled with its reason and the list says there
    // is no result.
    metAJourBoutonImprimer();
    SelectionnerVentilateur(0);
}

TfrmModuleVentilateurResultats::~TfrmModuleVentilateurResultats()
{
    RetireGraphe();
    if (g_forme == this)
        g_forme = nullptr;
}

// A tab is a styled panel holding a clickable label; both carry the tab's number in "Tag", and
// only the label's click reaches OngletsClick.
QWidget *TfrmModuleVentilateurResultats::creeOnglet(const char *nomPanneau, const char *nomLibelle,
                                                   const QString &texte, int tag)
{
    auto *panneau = new QWidget(m_panneau);
    panneau->setObjectName(QLatin1String(nomPanneau));
    panneau->setAttribute(Qt::WA_StyledBackground, true);
    panneau->setProperty("role", QStringLiteral("onglet"));
    panneau->setProperty("Tag", tag);
    auto *disposition = new QVBoxLayout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto *libelle = new Platform::LabelCliquable(panneau);
    libelle->setObjectName(QLatin1String(nomLibelle));
    libelle->setProperty("role", QStringLiteral("libelleOnglet"));
    libelle->setProperty("Tag", tag);
    libelle->setText(texte);
    connect(libelle, &Platform::LabelCliquable::clicked, this,
            [this, libelle] { sansEchappement([&] { OngletsClick(libelle); }); });
    disposition->addWidget(libelle);
    return panneau;
}

// Two link blocks, each built by the lambda, which returns its "GO !" label so its click can be
// wired.
QWidget *TfrmModuleVentilateurResultats::creeLiens()
{
    auto *liens = new QWidget(pnOnglets);
    liens->setObjectName(QStringLiteral("pnLiens"));
    auto *disposition = new QVBoxLayout(liens);
    disposition->setContentsMargins(24, 24, 24, 24);
    disposition->setSpacing(20);
    auto bloc = [&](const QString &titre, const QString &texte, const char *nomGo, const QString &image) {
        auto *b = new QWidget(liens);
        b->setProperty("role", QStringLiteral("blocLien"));
        b->setAttribute(Qt::WA_StyledBackground, true);
        auto *ligne = new QHBoxLayout(b);
        ligne->setContentsMargins(20, 16, 20, 16);
        ligne->setSpacing(18);
        // Only the block given a picture file shows one, loaded from the images folder.
        if (!image.isEmpty()) {
            auto *img = new QLabel(b);
            img->setObjectName(QStringLiteral("imgObjetsCao"));
            Platform::imageDifferee(img, GetRepertoireImages() + image);
            ligne->addWidget(img);
        }
        auto *textes = new QVBoxLayout();
        if (!titre.isEmpty()) {
            auto *t = new QLabel(titre, b);
            t->setProperty("role", QStringLiteral("titreLien"));
            textes->addWidget(t);
        }
        auto *l = new QLabel(texte, b);
        l->setWordWrap(true);
        textes->addWidget(l);
        ligne->addLayout(textes, 1);
        auto *go = new Platform::LabelCliquable(b);
        go->setObjectName(QLatin1String(nomGo));
        go->setProperty("role", QStringLiteral("go"));
        go->setText(QStringLiteral("GO !"));
        ligne->addWidget(go, 0, Qt::AlignVCenter);
        disposition->addWidget(b);
        return go;
    };
    auto *lbPro = bloc(QStringLiteral("ESPACE PROFESSIONNELS"), QStringLiteral("Toutes les informations utiles pour vos chantiers"),
                       "lbPro", QString());
    connect(lbPro, &Platform::LabelCliquable::clicked, this, [this] { lbProClick(); });
    auto *btCad = bloc(QString(), QStringLiteral("La plateforme de téléchargement d'objets 3D intelligents signée KELVO"),
                       "btCad", QStringLiteral("ObjetsCao.png"));
    connect(btCad, &Platform::LabelCliquable::clicked, this, [this] { btCadClick(); });
    disposition->addStretch();
    return liens;
}

// The search and the cards ------------------------------------------------------------

void TfrmModuleVentilateurResultats::InitForm()
{
    // The wait cursor lasts for the whole search.
    Platform::CurseurAttente attente;
    // The previous fan is forgotten before the results list it points into is cleared below.
    GlVentilateurEnCours = nullptr;
    // Each opening goes back to the first tab; the tab's label is passed because OngletsClick
    // ignores senders that are not labels.
    OngletsClick(m_onglets[0]->findChild<QLabel *>(QStringLiteral("btDebitPression")));
    SupprimerCartes();
    // Any technical page from the previous run is dropped with the old results.
    delete GlWebBrowser;
    m_resultats->Clear();
    // Without a loaded base the list stays empty and the page shows no result.
    if (BaseZelbor())
        RechercheVentilateursModule(*BaseZelbor(), hypotheses(), *m_resultats);
    AfficherCartes();
    SelectionnerVentilateur(0);
    // The list scrolls back to its top for the new results.
    sbListe->verticalScrollBar()->setValue(0);
}

void TfrmModuleVentilateurResultats::SupprimerCartes()
{
    // Direct QFrame children of the list are the cards only; the name strips are frames inside the
    // cards, so they go with their card.
    const QList<QFrame *> cartes = pnListe->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = cartes.rbegin(); it != cartes.rend(); ++it)
        delete *it;
}

void TfrmModuleVentilateurResultats::AfficherCartes()
{
    sbListe->hide();
    for (int i = 0; i < m_resultats->Count(); ++i)
        AjouterCarte(i, *m_resultats->Item(i));
    // Counted from the widgets, not the results, so the list's height matches the cards actually
    // shown.
    const int cartes = static_cast<int>(pnListe->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size());
    // Width is the viewport's, so nothing scrolls sideways; the height comes from the card count
    // and the viewport's height.
    pnListe->setFixedSize(sbListe->viewport()->width(), HauteurListeCartes(cartes, sbListe->viewport()->height()));
    sbListe->show();
}

void TfrmModuleVentilateurResultats::AjouterCarte(int position, const TBaseVentilateur &ventilateur)
{
    auto *carte = new QFrame(pnListe);
    // Every name made by NomCarte for a card's parts contains "Ventilo", which eventFilter uses to
    // tell a click on a card, and "Tag" holds the card's index in the results.
    carte->setObjectName(NomCarte(QStringLiteral("cardVentilo"), position));
    carte->setProperty("Tag", position);
    carte->setFixedHeight(kHauteurCarte);
    carte->setCursor(Qt::PointingHandCursor);
    // The rule is scoped to the card's own name so its border does not spread to the name strip,
    // which is a QFrame too.
    carte->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 2px solid silver; }").arg(carte->objectName()));
    auto *disposition = new QVBoxLayout(carte);
    disposition->setContentsMargins(5, 5, 5, 5);
    disposition->setSpacing(5);
    auto *img = new QLabel(carte);
    img->setObjectName(NomCarte(QStringLiteral("imgVentilo"), position));
    img->setProperty("Tag", position);
    img->setAlignment(Qt::AlignCenter);
    img->setStyleSheet(QStringLiteral("border: none;"));
    // Without Sys the photo folder is empty; a missing or unreadable photo leaves the card without
    // a picture.
    const QString photo = CheminPhotoVentilateur(Sys() ? Sys()->PathPhotoVentilateur : QString(), ventilateur);
    if (!photo.isEmpty()) {
        const QPixmap p(photo);
        if (!p.isNull())
            img->setPixmap(p.scaled(240, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    disposition->addWidget(img, 1);
    auto *bande = new QFrame(carte);
    bande->setObjectName(NomCarte(QStringLiteral("pnVentilo"), position));
    bande->setProperty("Tag", position);
    bande->setFixedHeight(50);
    auto *dispositionBande = new QVBoxLayout(bande);
    dispositionBande->setContentsMargins(5, 5, 5, 5);
    auto *nom = new QLabel(ventilateur.Nom, bande);
    nom->setObjectName(NomCarte(QStringLiteral("lbVentilo"), position));
    nom->setProperty("Tag", position);
    nom->setAlignment(Qt::AlignCenter);
    nom->setWordWrap(true);
    QFont police = nom->font();
    police.setPointSize(9);
    police.setBold(true);
    nom->setFont(police);
    dispositionBande->addWidget(nom);
    disposition->addWidget(bande);
    // The card, picture, strip and name all get the filter, so a click on any of them selects the
    // card.
    for (QWidget *w : {static_cast<QWidget *>(carte), static_cast<QWidget *>(img), static_cast<QWidget *>(bande),
                       static_cast<QWidget *>(nom)}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
    // Inserted at its index, before the stretch; the cards are added in result order 0, 1, 2 and
    // so on.
    m_dispositionListe->insertWidget(position, carte);
}

void TfrmModuleVentilateurResultats::CardVentilateurClick(QObject *sender)
{
    // A sender without a usable tag gives a negative index, which is ignored.
    const int position = tagDe(sender);
    if (position >= 0)
        SelectionnerVentilateur(position);
}

// The arrows, the page keys, Home and End go from card to card: the card
// reached shows its fan as a click on it does, and comes into view.
bool TfrmModuleVentilateurResultats::CarteAuClavier(int touche)
{
    // The current card is found by matching pointers; with no fan selected it stays -1.
    const int nombre = m_resultats->Count();
    int courante = -1;
    for (int i = 0; i < nombre; ++i)
        if (m_resultats->Item(i) == GlVentilateurEnCours)
            courante = i;
    // A page step is the number of whole cards the viewport holds, at least 1; a viewport holding
    // 3.5 cards steps by 3.
    const int parPage = std::max(1, sbListe->viewport()->height() / kHauteurCarte);
    int position = courante;
    switch (touche) {
    case Qt::Key_Up: position = courante - 1; break;
    case Qt::Key_Down: position = courante + 1; break;
    case Qt::Key_PageUp: position = courante - parPage; break;
    case Qt::Key_PageDown: position = courante + parPage; break;
    case Qt::Key_Home: position = 0; break;
    case Qt::Key_End: position = nombre - 1; break;
    default: return false;
    }
    // Clamped to the cards: with 10 cards, card 8 and a step of 3, PageDown gives 11, then 9; with
    // none selected, Down gives 0 and Up gives -2, then 0.
    position = std::clamp(position, 0, std::max(0, nombre - 1));
    // With no card, or on the card already selected, the key is still taken so the scroll area
    // does not move.
    if (nombre == 0 || position == courante)
        return true;
    SelectionnerVentilateur(position);
    if (auto *carte = pnListe->findChild<QFrame *>(NomCarte(QStringLiteral("cardVentilo"), position)))
        sbListe->ensureWidgetVisible(carte, 0, 5);
    return true;
}

void TfrmModuleVentilateurResultats::SelectionnerVentilateur(int position)
{
    // Name, list text and selection are cleared first, so a position out of range leaves nothing
    // from the previous fan.
    GlVentilateurEnCours = nullptr;
    pnListe->clear();
    lbNomVentilateur->clear();
    const QList<QFrame *> cartes = pnListe->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    // With no card the list says so; with a position out of range no fan is selected; either way
    // the current tab is redrawn empty and the button updated.
    if (cartes.isEmpty() || position < 0 || position >= m_resultats->Count()) {
        if (cartes.isEmpty())
            pnListe->setText(QStringLiteral("Aucun résultat."));
        AfficherOnglet(GlOngletEnCours);
        metAJourBoutonImprimer();
        return;
    }
    GlVentilateurEnCours = m_resultats->Item(position);
    lbNomVentilateur->setText(GlVentilateurEnCours->Nom);
    // The same tab is shown again, now for the new fan.
    AfficherOnglet(GlOngletEnCours);
    for (QFrame *carte : cartes) {
        // The selected card gets the highlight colour on its border and strip; the others get a
        // silver border and the lighter strip.
        const bool choisie = tagDe(carte) == position;
        carte->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 2px solid %2; }")
                                 .arg(carte->objectName(), choisie ? kSurbrillance.name() : QStringLiteral("silver")));
        if (auto *bande = carte->findChild<QFrame *>(NomCarte(QStringLiteral("pnVentilo"), tagDe(carte))))
            bande->setStyleSheet(QStringLiteral("QFrame { background: %1; border: none; } QLabel { color: white; }")
                                     .arg((choisie ? kSurbrillance : kBande).name()));
    }
    metAJourBoutonImprimer();
}

// Tabs ---------------------------------------------------------------------------------

void TfrmModuleVentilateurResultats::OngletsClick(QObject *sender)
{
    const int tag = tagDe(sender);
    // Tags of 0 or less and senders that are not labels are ignored; a tab's panel carries the
    // same tag as its label.
    if (tag <= 0 || !qobject_cast<QLabel *>(sender))
        return;
    for (QWidget *o : m_onglets) {
        // The "actif" property selects the highlighted tab rule, hence the repolish on each tab.
        o->setProperty("actif", tagDe(o) == tag);
        repolit(o);
    }
    AfficherOnglet(tag);
}

void TfrmModuleVentilateurResultats::AfficherOnglet(int onglet)
{
    // The tab is remembered so that a new selection reshows it.
    GlOngletEnCours = onglet;
    // Everything from the tab shown before is removed or hidden first; the technical viewer and
    // the "sheet unavailable" label are recreated each time so they always match the current fan.
    imgDebitPression->hide();
    delete GlWebBrowser;
    if (QLabel *indisponible = pnOnglets->findChild<QLabel *>(QStringLiteral("lbFicheIndisponible")))
        delete indisponible;
    pnLiens->hide();
    const bool courant = GlVentilateurEnCours != nullptr;
    switch (onglet) {
    case 1:
        // With no fan the chart stays hidden, and AfficherCourbe clears it and withdraws its
        // export.
        imgDebitPression->setVisible(courant);
        AfficherCourbe(GlVentilateurEnCours, 1);
        break;
    case 2:
        // Without the sheet engine a label gives the reason; it is found by its name and deleted
        // on the next call.
        if (!FicheVentilateur()) {
            auto *l = new QLabel(kFicheIndisponible, pnOnglets);
            l->setObjectName(QStringLiteral("lbFicheIndisponible"));
            l->setAlignment(Qt::AlignCenter);
            m_dispositionOnglets->addWidget(l);
            l->setVisible(courant);
            break;
        }
        GlWebBrowser = new QTextBrowser(pnOnglets);
        GlWebBrowser->setObjectName(QStringLiteral("GlWebBrowser"));
        GlWebBrowser->setFrameShape(QFrame::NoFrame);
        GlWebBrowser->setContentsMargins(10, 10, 10, 10);
        // Nothing is fetched: the page and its pictures are local files, its
        // links open in the user's browser.
        GlWebBrowser->setOpenLinks(false);
        connect(GlWebBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
            // Web and mail links open outside; a link to an anchor scrolls within the page; any
            // other link does nothing.
            if (url.scheme().startsWith(QLatin1String("http")) || url.scheme() == QLatin1String("mailto"))
                Platform::ouvrirDansShell(url.toString());
            else if (!url.fragment().isEmpty() && GlWebBrowser)
                GlWebBrowser->scrollToAnchor(url.fragment());
        });
        m_dispositionOnglets->addWidget(GlWebBrowser);
        GlWebBrowser->setVisible(courant);
        // The viewport's resizes refit the page's pictures.
        GlWebBrowser->viewport()->installEventFilter(this);
        AfficherFicheTechnique(GlVentilateurEnCours);
        break;
    case 3:
        pnLiens->setVisible(courant);
        break;
    default:
        break;
    }
}

void TfrmModuleVentilateurResultats::AfficherCourbe(const TBaseVentilateur *ventilateur, int mode)
{
    if (!ventilateur) {
        imgDebitPression->clear();
        m_imageCourbe = QImage();
        RetireGraphe();
        return;
    }
    // The chart's input is kept in the form, since the export drawing below reads it again later.
    m_saisieCourbe = SaisieCourbe(hypotheses());
    // The chart is drawn at least 400 by 300 and then scaled to the label, keeping its
    // proportions.
    const QSize taille = imgDebitPression->size().expandedTo(QSize(400, 300));
    m_imageCourbe = GraphePressionVentilateur(*ventilateur, *m_saisieCourbe, true, 1.0, taille.width(), taille.height(), mode);
    imgDebitPression->hide();
    imgDebitPression->setPixmap(QPixmap::fromImage(m_imageCourbe)
                                    .scaled(imgDebitPression->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgDebitPression->show();

    // The chart on screen can be exported, redrawn at any size.
    if (m_graphe)
        RegistreGraphes().MetAJourTaille(m_graphe, m_imageCourbe.size());
    else {
        TGrapheExportable g;
        g.type = QStringLiteral("Pression");
        g.taille = m_imageCourbe.size();
        g.bitmap = true;
        g.proprietaire = kProprietaire;
        // Both lambdas use this form, so the registration is withdrawn in the destructor before
        // the form goes.
        g.image = [this] { return m_imageCourbe; };
        g.dessine = [this](QPainter &p, const QRect &r) {
            if (GlVentilateurEnCours && m_saisieCourbe) {
                p.save();
                p.translate(r.topLeft());
                // An export is drawn afresh into the requested rectangle, moved to its corner, for
                // the fan selected at that moment.
                GraphePressionVentilateur(p, *GlVentilateurEnCours, *m_saisieCourbe, true, 1.0, r.width(), r.height(), 2);
                p.restore();
            }
        };
        m_graphe = RegistreGraphes().Enregistre(std::move(g));
    }
}

void TfrmModuleVentilateurResultats::redessineCourbe()
{
    // Only a chart on the visible first tab with a fan is redrawn.
    if (GlOngletEnCours == 1 && GlVentilateurEnCours && imgDebitPression->isVisible())
        AfficherCourbe(GlVentilateurEnCours, 1);
}

void TfrmModuleVentilateurResultats::RetireGraphe()
{
    if (m_graphe)
        RegistreGraphes().Retire(m_graphe);
    // Zero marks that no chart is registered, in every case.
    m_graphe = 0;
}

void TfrmModuleVentilateurResultats::AfficherFicheTechnique(const TBaseVentilateur *ventilateur)
{
    TFicheVentilateur *fiche = FicheVentilateur();
    if (!ventilateur || !fiche || !GlWebBrowser)
        return;
    Platform::CurseurAttente attente;
    // The sheet engine writes the technical page to a file and returns its path; a failure shows
    // its error, or the generic reason when it gives none.
    const auto saisie = SaisieFicheTechnique(hypotheses());
    QString chemin, erreur;
    if (!fiche->EcrirePageTechnique(*ventilateur, *saisie, hypotheses().isRefoulementRaccorde, chemin, erreur)) {
        GlWebBrowser->setPlainText(erreur.isEmpty() ? kFicheIndisponible : erreur);
        return;
    }
    QFile page(chemin);
    if (!page.open(QIODevice::ReadOnly)) {
        // A page that cannot be read shows a message naming the file and the read error.
        GlWebBrowser->setPlainText(Platform::messageEchecFichier(chemin, Platform::OperationFichier::Lecture, page.error()));
        return;
    }
    // The page sizes its pictures in plain pixels and lays them out in
    // tables, which this viewer renders as a browser does.
    const QString html = QString::fromUtf8(page.readAll());
    // Its style sheet and pictures lie beside it.
    GlWebBrowser->setSearchPaths({QFileInfo(chemin).path()});
    GlWebBrowser->document()->setBaseUrl(QUrl::fromLocalFile(chemin));
    GlWebBrowser->setHtml(html);
    // Fitting comes after setHtml, since the pictures' sizes come from the page just loaded.
    AjusteImagesALaLargeur(*GlWebBrowser);
}

void TfrmModuleVentilateurResultats::metAJourBoutonImprimer()
{
    // The button is usable only with the sheet engine and at least one result; its tooltip gives
    // the reason otherwise and is empty when it is usable.
    const bool fiche = FicheVentilateur() != nullptr;
    const bool resultats = m_resultats->Count() > 0;
    m_pnImprimer->setEnabled(fiche && resultats);
    btImprimer->setEnabled(fiche && resultats);
    const QString raison = !fiche ? kFicheIndisponible
                                  : (!resultats ? QStringLiteral("Aucun ventilateur ne répond à la demande.") : QString());
    m_pnImprimer->setToolTip(raison);
    btImprimer->setToolTip(raison);
}

void TfrmModuleVentilateurResultats::ImprimerClick()
{
    TFicheVentilateur *fiche = FicheVentilateur();
    // Nothing happens without results or without the sheet engine, as the disabled button shows.
    if (m_resultats->Count() == 0 || !fiche)
        return;
    const QString chemin = fiche->NomFichierRapport();
    // A report file that cannot be written to is refused before anything is built; the message is
    // interface text 224, or a built-in French text when that entry is empty.
    if (!FichierNonVerrouille(chemin)) {
        Platform::afficherErreur(TextesInterface()[224].isEmpty()
                                     ? QStringLiteral("Impossible de créer le fichier de sortie car il est peut être déjà "
                                                      "ouvert dans une application")
                                     : TextesInterface()[224]);
        return;
    }
    QString erreur;
    {
        Platform::CurseurAttente attente;
        const auto saisie = SaisieFicheTechnique(hypotheses());
        // The module's duty belongs to no study.
        erreur = fiche->ImprimerRapport(*m_resultats, *saisie, IndiceVignette(*m_resultats, GlVentilateurEnCours), chemin,
                                        hypotheses().isRefoulementRaccorde, QString());
    }
    // Only a sheet written whole is opened: after a failed write the name
    // holds no file, or one written earlier in the same second, and opening
    // it would show the wrong sheet or say that the sheet was saved.
    if (erreur.isEmpty())
        OuvrirDocument(chemin);
    else
        Platform::afficherErreur(QStringLiteral("La fiche ventilateur « %1 » n'a pas pu être écrite :\n%2").arg(chemin, erreur));
}

void TfrmModuleVentilateurResultats::lbProClick()
{
    // Country 1 is used without Sys; an empty address opens nothing.
    const QString adresse = AdresseEspacePro(Sys() ? Sys()->CurrentCountry : 1);
    if (!adresse.isEmpty())
        Platform::ouvrirDansShell(adresse);
}

void TfrmModuleVentilateurResultats::btCadClick()
{
    // Country and language default to 1 without Sys; an empty address opens nothing.
    const QString adresse = AdresseObjetsCao(Sys() ? Sys()->CurrentCountry : 1, Sys() ? Sys()->CurrentLanguage : 1);
    if (!adresse.isEmpty())
        Platform::ouvrirDansShell(adresse);
}

bool TfrmModuleVentilateurResultats::eventFilter(QObject *objet, QEvent *event)
{
    // Keys on the list go to the card navigation; a key it takes is consumed, the others reach the
    // scroll area as usual.
    if (objet == sbListe && event->type() == QEvent::KeyPress) {
        bool carte = false;
        sansEchappement([&] { carte = CarteAuClavier(static_cast<QKeyEvent *>(event)->key()); });
        if (carte)
            return true;
    }
    // A button release on any object whose name contains "Ventilo" (card, picture, strip or name)
    // selects that card and is consumed.
    if (event->type() == QEvent::MouseButtonRelease && objet->objectName().contains(QLatin1String("Ventilo"))) {
        sansEchappement([&] { CardVentilateurClick(objet); });
        return true;
    }
    if (event->type() == QEvent::Resize) {
        if (objet == sbListe->viewport()) {
            // The list follows the viewport's width and height so the cards keep filling it.
            const int cartes =
                static_cast<int>(pnListe->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size());
            pnListe->setFixedSize(sbListe->viewport()->width(), HauteurListeCartes(cartes, sbListe->viewport()->height()));
        } else if (GlWebBrowser && objet == GlWebBrowser->viewport() && !m_ajustementImages) {
            // Fitting the pictures may bring a scroll bar in, which resizes
            // the viewport again: once is enough.
            m_ajustementImages = true;
            // The guard around this call stops the resize caused by a scroll bar appearing from
            // fitting a second time.
            AjusteImagesALaLargeur(*GlWebBrowser);
            m_ajustementImages = false;
        } else if (objet == imgDebitPression && !m_imageCourbe.isNull()) {
            // Redrawn at the new size once the resizing pauses.
            QTimer::singleShot(0, this, [this] { redessineCourbe(); });
        }
    }
    // Every event not consumed above goes on to the default handling.
    return QWidget::eventFilter(objet, event);
}
