/*
 * Builds the hypotheses page of the fan module and switches it with the results page. A header
 * band sits above a row of back and next side panels around a page area. The page area holds three
 * picture-choice panels (type, drive, speed) and a flow and pressure panel. The chosen codes live
 * in fTypeVentilo, fEntrainement and fVitesseVentilo. Entree() gathers them with the raw field
 * texts, and the field ranges, the totals and RemplirHypotheses all read that snapshot. Next
 * checks the inputs, fills the hypotheses and moves the results form's panel into the page area
 * (page 2). Back puts it back. m_pnFond is handed to the menu together with InitForm.
 */
#include "DesignDialogs/Forms/ModuleVentilateurHypotheses.h"

#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "DesignDialogs/Forms/ModuleVentilateurResultats.h"
#include "DesignDialogs/Forms/OutilsFormesVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Forms/Menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>


namespace {
// The form returned by frmModuleVentilateurHypotheses(). The constructor sets it and the
// destructor clears it.
TfrmModuleVentilateurHypotheses *g_forme = nullptr;

// The [choisi] and [survol] selectors depend on dynamic properties. metEnValeur and survol
// re-polish the widgets after setting them.
const char kStyle[] = R"(
#pnFond { background: white; }
#pnEntete { background: #1d3f66; }
#lbTitreModule { color: white; font-size: 20pt; font-weight: bold; }
#lbSousTitreModule { color: #d5e4f3; font-size: 11pt; }
#pnParent { background: #f4f7fb; }
QLabel[role="titreBloc"] { background: #8d97a5; color: white; font-weight: bold; font-size: 11pt;
                           border-top-left-radius: 10px; border-bottom-left-radius: 10px; padding: 8px; }
QWidget[role="blocChoix"] { background: white; border: 1px solid #d3dce7; border-left: none;
                            border-top-right-radius: 10px; border-bottom-right-radius: 10px; }
QLabel[role="libelleChoix"] { color: #1d3f66; font-weight: bold; }
QLabel[role="libelleChoix"]:disabled { color: #b6bec8; }
QLabel[role="libelleChoix"][choisi="true"] { color: #e61e41; }
QWidget[role="cote"] { background: rgba(230, 30, 65, 100); }
QWidget[role="cote"][survol="true"] { background: rgba(230, 30, 65, 180); }
)";

} // namespace

using OutilsFormesVentilateur::sansEchappement;
using OutilsFormesVentilateur::tagDe;

// Returns null before the form is built and after it is destroyed.
TfrmModuleVentilateurHypotheses *frmModuleVentilateurHypotheses() { return g_forme; }

TfrmModuleVentilateurHypotheses::TfrmModuleVentilateurHypotheses(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    g_forme = this;
    // Every child is built inside m_pnFond rather than the window itself, so the whole page can be
    // given to the menu as one widget.
    m_pnFond = OutilsFormesVentilateur::CreePanneauUnique(*this, QStringLiteral("frmModuleVentilateurHypotheses"),
                                                          QStringLiteral("Tromalyxe - Module Ventilateur"),
                                                          QStringLiteral("pnFond"), kStyle);
    auto *fond = new QVBoxLayout(m_pnFond);
    fond->setContentsMargins(0, 0, 0, 0);
    fond->setSpacing(0);

    // Header band: the module's pictogram and title, the maker's logo.
    auto *entete = new QWidget(m_pnFond);
    entete->setObjectName(QStringLiteral("pnEntete"));
    entete->setAttribute(Qt::WA_StyledBackground, true);
    entete->setFixedHeight(100);
    auto *dispositionEntete = new QHBoxLayout(entete);
    dispositionEntete->setContentsMargins(24, 14, 24, 14);
    dispositionEntete->setSpacing(16);
    auto *pictogramme = new QLabel(entete);
    pictogramme->setObjectName(QStringLiteral("imgEntete"));
    Platform::imageDifferee(pictogramme, GetRepertoireImages() + QStringLiteral("ModuleEntete.png"));
    dispositionEntete->addWidget(pictogramme);
    auto *titres = new QVBoxLayout();
    titres->setSpacing(2);
    titres->addStretch();
    auto *titre = new QLabel(QStringLiteral("Module Ventilateur"), entete);
    titre->setObjectName(QStringLiteral("lbTitreModule"));
    titres->addWidget(titre);
    auto *sousTitre = new QLabel(QStringLiteral("Sélection d'un ventilateur de désenfumage seul"), entete);
    sousTitre->setObjectName(QStringLiteral("lbSousTitreModule"));
    titres->addWidget(sousTitre);
    titres->addStretch();
    dispositionEntete->addLayout(titres);
    dispositionEntete->addStretch();
    auto *logo = new QLabel(entete);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setFixedSize(72, 72);
    // The logo is read on first display and scaled to 72 by 72 keeping its aspect ratio. If the
    // file does not load, the label stays empty.
    Platform::auPremierAffichage(logo, QStringLiteral("image"), [logo] {
        const QPixmap pixmapLogo = Platform::lireImage(GetRepertoireImages() + QStringLiteral("Logo.png"));
        if (!pixmapLogo.isNull())
            logo->setPixmap(pixmapLogo.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    dispositionEntete->addWidget(logo);
    fond->addWidget(entete);

    // Back panel, page area, next panel.
    auto *rangee = new QHBoxLayout();
    rangee->setSpacing(0);
    // Tag 1 marks the back panel and tag 2 the next panel. creeCotePanneau picks the action from
    // the tag, and survol picks the panel to highlight from it.
    m_pnBack = creeCotePanneau("pnBack", "imgBack", QStringLiteral("ModuleRetour.png"), 1);
    m_pnBack->setToolTip(QStringLiteral("Retour"));
    rangee->addWidget(m_pnBack);
    m_pnParent = new QWidget(m_pnFond);
    m_pnParent->setObjectName(QStringLiteral("pnParent"));
    m_pnParent->setAttribute(Qt::WA_StyledBackground, true);
    m_dispositionParent = new QVBoxLayout(m_pnParent);
    m_dispositionParent->setContentsMargins(24, 25, 24, 12);
    m_dispositionParent->setSpacing(10);
    rangee->addWidget(m_pnParent, 1);
    m_pnNext = creeCotePanneau("pnNext", "imgNext", QStringLiteral("ModuleSuivant.png"), 2);
    m_pnNext->setToolTip(QStringLiteral("Rechercher les ventilateurs"));
    rangee->addWidget(m_pnNext);
    fond->addLayout(rangee, 1);

    // Each tuple is a choice code, its caption and the base name of its picture files. The code
    // becomes the key in m_types and the "Tag" read back by the click handler.
    m_pnTypeVentilo = creePanneauChoix("pnTypeVentilo", QStringLiteral("Type de ventilateur"), "Type",
                                       {{kTypeCaisson, QStringLiteral("Caisson"), QStringLiteral("TypeCaisson")},
                                        {kTypeTourelleVerticale, QStringLiteral("Tourelle rejet vertical"),
                                         QStringLiteral("TypeTourelleVerticale")},
                                        {kTypeTourelleHorizontale, QStringLiteral("Tourelle rejet horizontal"),
                                         QStringLiteral("TypeTourelleHorizontale")}},
                                       m_types, &TfrmModuleVentilateurHypotheses::TypeVentiloClick);
    m_pnEntrainement = creePanneauChoix(
        "pnEntrainement", QStringLiteral("Entrainement"), "Entrainement",
        {{kEntrainementTous, QStringLiteral("Tous"), QStringLiteral("EntrainementTous")},
         {kTransmissionReaction, QStringLiteral("Transmission roue à réaction"),
          QStringLiteral("EntrainementTransmissionReaction")},
         {kDirectReaction, QStringLiteral("Direct roue à réaction"), QStringLiteral("EntrainementDirectReaction")},
         {kTransmissionAction, QStringLiteral("Transmission roue à action"),
          QStringLiteral("EntrainementTransmissionAction")}},
        m_entrainements, &TfrmModuleVentilateurHypotheses::entrainementClick);
    m_pnVitesse = creePanneauChoix("pnVitesse", QStringLiteral("Vitesse"), "Vitesse",
                                   {{kVitesse1V, QStringLiteral("1V"), QStringLiteral("Vitesse1V")},
                                    {kVitesse2V, QStringLiteral("2V (Tous)"), QStringLiteral("Vitesse2V")},
                                    {kVitesse2VBI, QStringLiteral("2V BI"), QStringLiteral("Vitesse2VBI")},
                                    {kVitesse2VDAH, QStringLiteral("2V DAH"), QStringLiteral("Vitesse2VDAH")}},
                                   m_vitesses, &TfrmModuleVentilateurHypotheses::VitesseClick);
    m_pnDebitPression = creePanneauDebitPression();
    for (QWidget *p : {m_pnTypeVentilo, m_pnEntrainement, m_pnVitesse, m_pnDebitPression})
        m_dispositionParent->addWidget(p, 0, Qt::AlignTop);
    m_dispositionParent->addStretch(1);

    // Start values: type 2, drive 0, speed 1; the discharge question off.
    AfficherTypeVentilo();
    AfficherVitesse();
    cbRefoulementSelect();
    InitTextesInterface();

    // Without a menu the page is never handed over and stays inside this window.
    if (Tfrm_menu *menu = frm_menu())
        menu->definitModuleVentilateur(m_pnFond, [this] { InitForm(); });
}

TfrmModuleVentilateurHypotheses::~TfrmModuleVentilateurHypotheses()
{
    if (g_forme == this)
        g_forme = nullptr;
}

// Both the panel and its image carry the tag and the event filter, so hovering either one
// highlights the same panel through survol.
QWidget *TfrmModuleVentilateurHypotheses::creeCotePanneau(const char *nomPanneau, const char *nomImage,
                                                          const QString &fichier, int tag)
{
    auto *panneau = new QWidget(m_pnFond);
    panneau->setObjectName(QLatin1String(nomPanneau));
    panneau->setAttribute(Qt::WA_StyledBackground, true);
    panneau->setProperty("role", QStringLiteral("cote"));
    panneau->setProperty("Tag", tag);
    panneau->setFixedWidth(64);
    // The arrow fills its side panel: a click anywhere on the panel is its.
    auto *disposition = new QVBoxLayout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto *img = new Platform::LabelCliquable(panneau);
    img->setObjectName(QLatin1String(nomImage));
    img->setProperty("Tag", tag);
    Platform::imageDifferee(img, GetRepertoireImages() + fichier);
    img->setAlignment(Qt::AlignCenter);
    disposition->addWidget(img);
    // Tag 1 goes to the previous page. Any other tag goes to the results page.
    const auto action = tag == 1 ? &TfrmModuleVentilateurHypotheses::AfficherPagePrecedente
                                 : &TfrmModuleVentilateurHypotheses::AfficherPageResultats;
    connect(img, &Platform::LabelCliquable::clicked, this, [this, action] { sansEchappement([&] { (this->*action)(); }); });
    panneau->installEventFilter(this);
    img->installEventFilter(this);
    return panneau;
}

// Builds a titled strip of picture choices. For each code it makes a normal image, a "Neg" image
// and a caption, plus a grey image for some drive choices. All the images share grid cell (0,0),
// so the visible one decides what shows. The Choix record is stored under its code, and a repeated
// code replaces the earlier record.
QWidget *TfrmModuleVentilateurHypotheses::creePanneauChoix(
    const char *nom, const QString &titre, const char *groupe, const std::vector<std::tuple<int, QString, QString>> &choix,
    std::map<int, Choix> &cibles, void (TfrmModuleVentilateurHypotheses::*clic)(QObject *))
{
    auto *panneau = new QWidget(m_pnParent);
    panneau->setObjectName(QLatin1String(nom));
    auto *disposition = new QHBoxLayout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    auto *lbTitre = new QLabel(titre, panneau);
    lbTitre->setProperty("role", QStringLiteral("titreBloc"));
    lbTitre->setFixedWidth(190);
    lbTitre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbTitre->setWordWrap(true);
    disposition->addWidget(lbTitre);
    auto *bloc = new QWidget(panneau);
    bloc->setProperty("role", QStringLiteral("blocChoix"));
    bloc->setAttribute(Qt::WA_StyledBackground, true);
    auto *dispositionBloc = new QHBoxLayout(bloc);
    dispositionBloc->setContentsMargins(16, 8, 16, 8);
    dispositionBloc->setSpacing(12);
    for (const auto &[code, libelle, fichier] : choix) {
        Choix c;
        auto *colonne = new QVBoxLayout();
        colonne->setSpacing(4);
        auto *images = new QGridLayout();
        const QString base = QStringLiteral("img") + QLatin1String(groupe) + QString::number(code);
        const auto tag = code; // clang 14 cannot capture a structured binding in a lambda
        auto creeImage = [&](const QString &suffixe, const QString &fichierImage) {
            auto *img = new Platform::LabelCliquable(bloc);
            img->setObjectName(base + suffixe);
            img->setProperty("Tag", tag);
            Platform::imageDifferee(img, GetRepertoireImages() + fichierImage + QStringLiteral(".png"));
            img->setAlignment(Qt::AlignCenter);
            img->setFixedSize(96, 64);
            images->addWidget(img, 0, 0);
            // The click passes the clicked widget to the handler, which reads the code back from
            // its "Tag" property.
            connect(img, &Platform::LabelCliquable::clicked, this,
                    [this, img, clic] { sansEchappement([&] { (this->*clic)(img); }); });
            return img;
        };
        c.image = creeImage(QString(), fichier);
        c.imageNeg = creeImage(QStringLiteral("Neg"), fichier + QStringLiteral("Neg"));
        // Only drive choices other than direct reaction get a disabled grey image.
        // AfficherEntrainement shows it in place of the other two when that drive is unavailable
        // for the type.
        if (QLatin1String(groupe) == QLatin1String("Entrainement") && code != kDirectReaction) {
            c.imageGrise = creeImage(QStringLiteral("Gris"), fichier + QStringLiteral("Gris"));
            c.imageGrise->setEnabled(false);
            c.imageGrise->setToolTip(QStringLiteral("Une tourelle est toujours entraînée en direct."));
        }
        colonne->addLayout(images);
        c.libelle = new Platform::LabelCliquable(bloc);
        c.libelle->setObjectName(QStringLiteral("lb") + QLatin1String(groupe) + QString::number(code));
        c.libelle->setProperty("Tag", code);
        c.libelle->setProperty("role", QStringLiteral("libelleChoix"));
        c.libelle->setText(libelle);
        c.libelle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        c.libelle->setWordWrap(true);
        c.libelle->setFixedWidth(150);
        Platform::LabelCliquable *lb = c.libelle;
        connect(lb, &Platform::LabelCliquable::clicked, this, [this, lb, clic] { sansEchappement([&] { (this->*clic)(lb); }); });
        colonne->addWidget(c.libelle, 0, Qt::AlignHCenter);
        dispositionBloc->addLayout(colonne);
        // Codes are keys, so metEnValeur and AfficherEntrainement walk the choices in ascending
        // code order.
        cibles[code] = c;
    }
    dispositionBloc->addStretch();
    disposition->addWidget(bloc, 1);
    return panneau;
}

// Makes a right-aligned numeric field. Its range is asked for with the current Entree(), so the
// range can change with the choices and the other fields.
QLineEdit *TfrmModuleVentilateurHypotheses::champ(const char *nom, const QString &texte)
{
    auto *e = new QLineEdit(texte, m_pnParent);
    e->setObjectName(QLatin1String(nom));
    // A value of the field's range, exactly as typed; a text the range
    // refuses stays, marked, and a note beside the field names it and its
    // range.
    const QString nomChamp = QLatin1String(nom);
    LieChampNumerique(e, [this, nomChamp] { return PlageModuleVentilateur(nomChamp, Entree()); }, nullptr);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    // Enter in any field acts like the next panel. The step is ignored outside page 1.
    connect(e, &QLineEdit::returnPressed, this, [this] { sansEchappement([this] { AfficherPageResultats(); }); });
    return e;
}

QWidget *TfrmModuleVentilateurHypotheses::creePanneauDebitPression()
{
    auto *panneau = new QWidget(m_pnParent);
    panneau->setObjectName(QStringLiteral("pnDebitPression"));
    auto *disposition = new QHBoxLayout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    auto *lbTitre = new QLabel(QStringLiteral("Débits et pressions"), panneau);
    lbTitre->setProperty("role", QStringLiteral("titreBloc"));
    lbTitre->setFixedWidth(190);
    disposition->addWidget(lbTitre);
    auto *bloc = new QWidget(panneau);
    bloc->setProperty("role", QStringLiteral("blocChoix"));
    bloc->setAttribute(Qt::WA_StyledBackground, true);
    auto *grille = new QGridLayout(bloc);
    grille->setContentsMargins(16, 10, 16, 10);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(6);

    // activated fires only on a user choice. The programmatic index changes made elsewhere on this
    // combo start no handler.
    cbTypeVentilation = new QComboBox(bloc);
    cbTypeVentilation->setObjectName(QStringLiteral("cbTypeVentilation"));
    cbTypeVentilation->addItems({QStringLiteral("Extraction"), QStringLiteral("Soufflage")});
    connect(cbTypeVentilation, &QComboBox::activated, this,
            [this] { sansEchappement([this] { cbTypeVentilationSelect(cbTypeVentilation); }); });
    edDebitMax = champ("edDebitMax", QStringLiteral("0"));
    edPdcReseau = champ("edPdcReseau", QStringLiteral("0"));
    edPdcSupp = champ("edPdcSupp", QStringLiteral("80"));
    cbRefoulement = new QComboBox(bloc);
    cbRefoulement->setObjectName(QStringLiteral("cbRefoulement"));
    cbRefoulement->addItems({QStringLiteral("Non"), QStringLiteral("Oui")});
    // Only user choices run cbRefoulementSelect here. The code paths that set the index call it
    // themselves.
    connect(cbRefoulement, &QComboBox::activated, this, [this] { cbRefoulementSelect(); });
    edRefoulement = champ("edRefoulement", QStringLiteral("0"));
    // setCurrentIndex emits no activated, so cbRefoulementSelect is called by hand after switching
    // to "Oui". A drop of 0 or less leaves the combo as it is.
    connect(edRefoulement, &QLineEdit::textEdited, this, [this] {
        // A discharge drop typed means a connected discharge.
        if (StrToIntSansErreur(edRefoulement->text()) > 0 && cbRefoulement->currentIndex() != 1) {
            cbRefoulement->setCurrentIndex(1);
            cbRefoulementSelect();
        }
    });
    cbTestDebitMax = new QCheckBox(QStringLiteral("Vérification par rapport au débit max"), bloc);
    cbTestDebitMax->setObjectName(QStringLiteral("cbTestDebitMax"));
    edDebitMin = champ("edDebitMin", QStringLiteral("0"));
    edPressionMin = champ("edPressionMin", QStringLiteral("0"));
    edTauxDeFuite = champ("edTauxDeFuite", QStringLiteral("20"));

    // The caption is right-aligned and set as the field's buddy. Only the captions the code
    // changes later get an object name.
    auto libelle = [&](const char *nom, const QString &texte, QWidget *pour) {
        auto *l = new QLabel(texte, bloc);
        if (nom)
            l->setObjectName(QLatin1String(nom));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(pour);
        return l;
    };
    Label6 = libelle("Label6", QStringLiteral("Refoulement raccordé"), cbRefoulement);
    Label8 = libelle("Label8", QStringLiteral("Pertes de charge du refoulement (Pa)"), edRefoulement);
    Label20 = libelle("Label20", QStringLiteral("Débit MIN au ventilateur (m³/h)"), edDebitMin);
    Label5 = libelle("Label5", QStringLiteral("Pression MIN totale (Pa)"), edPressionMin);
    // The left column fills rows 0 to 5 of grid columns 0 and 1.
    const std::pair<QLabel *, QWidget *> gauche[] = {
        {libelle(nullptr, QStringLiteral("Type de ventilation"), cbTypeVentilation), cbTypeVentilation},
        {libelle(nullptr, QStringLiteral("Débit MAX au ventilateur (m³/h)"), edDebitMax), edDebitMax},
        {libelle(nullptr, QStringLiteral("Perte de charge du réseau (Pa)"), edPdcReseau), edPdcReseau},
        {libelle(nullptr, QStringLiteral("Perte de charge supplémentaire (Pa)"), edPdcSupp), edPdcSupp},
        {Label6, cbRefoulement},
        {Label8, edRefoulement},
    };
    int ligne = 0;
    for (const auto &[l, c] : gauche) {
        grille->addWidget(l, ligne, 0);
        grille->addWidget(c, ligne++, 1, Qt::AlignLeft);
    }
    // The right column uses grid columns 3 and 4. The checkbox spans row 0, and the three fields
    // follow on rows 1 to 3.
    grille->addWidget(cbTestDebitMax, 0, 3, 1, 2);
    const std::pair<QLabel *, QWidget *> droite[] = {
        {Label20, edDebitMin},
        {Label5, edPressionMin},
        {libelle(nullptr, QStringLiteral("Taux de fuite (%)"), edTauxDeFuite), edTauxDeFuite},
    };
    ligne = 1;
    for (const auto &[l, c] : droite) {
        grille->addWidget(l, ligne, 3);
        grille->addWidget(c, ligne++, 4, Qt::AlignLeft);
    }
    // Column 2 is an empty 24-pixel gap between the two columns, and column 5 takes the spare
    // width.
    grille->setColumnMinimumWidth(2, 24);
    grille->setColumnStretch(5, 1);
    for (QWidget *w : {static_cast<QWidget *>(Label20), static_cast<QWidget *>(edDebitMin),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(edPressionMin)})
        w->setToolTip(QStringLiteral("Le débit et la pression minimum ne comptent que pour un ventilateur deux vitesses."));
    disposition->addWidget(bloc, 1);
    return panneau;
}

// Choices -----------------------------------------------------------------------------

void TfrmModuleVentilateurHypotheses::metEnValeur(std::map<int, Choix> &groupe, int code)
{
    // Shows the "Neg" image and sets choisi for the chosen code only, and the normal image for
    // every other code. Re-polishing is needed because Qt style sheets do not react to a dynamic
    // property change on their own.
    for (auto &[c, choix] : groupe) {
        const bool choisi = c == code;
        choix.image->setVisible(!choisi);
        choix.imageNeg->setVisible(choisi);
        choix.libelle->setProperty("choisi", choisi);
        choix.libelle->style()->unpolish(choix.libelle);
        choix.libelle->style()->polish(choix.libelle);
    }
}

void TfrmModuleVentilateurHypotheses::AfficherTypeVentilo()
{
    // The discharge row shows only for the box type. Hidden widgets still keep their values, so
    // Entree() reads them whatever the type.
    const bool caisson = fTypeVentilo == kTypeCaisson;
    for (QWidget *w : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(cbRefoulement),
                       static_cast<QWidget *>(Label8), static_cast<QWidget *>(edRefoulement)})
        w->setVisible(caisson);
    // The drive is corrected for the new type before it is highlighted, so an unavailable drive
    // never stays selected.
    fEntrainement = EntrainementApresType(fTypeVentilo, fEntrainement);
    metEnValeur(m_types, fTypeVentilo);
    AfficherEntrainement();
}

void TfrmModuleVentilateurHypotheses::AfficherEntrainement()
{
    // metEnValeur runs first because it shows one of the two images for every choice. Hiding both
    // images for an unavailable drive afterwards is what keeps the grey image alone in view.
    metEnValeur(m_entrainements, fEntrainement);
    for (auto &[code, choix] : m_entrainements) {
        const bool disponible = EntrainementDisponible(fTypeVentilo, code);
        choix.libelle->setEnabled(disponible);
        choix.libelle->setToolTip(disponible ? QString() : QStringLiteral("Une tourelle est toujours entraînée en direct."));
        // Choices without a grey image, such as direct reaction, keep only the enabled state of
        // their caption.
        if (!choix.imageGrise)
            continue;
        choix.imageGrise->setVisible(!disponible);
        if (!disponible) {
            choix.image->hide();
            choix.imageNeg->hide();
        }
    }
}

void TfrmModuleVentilateurHypotheses::AfficherVitesse()
{
    metEnValeur(m_vitesses, fVitesseVentilo);
    // The minimum flow and pressure fields are enabled only for speeds that MinimumsActifs
    // accepts.
    const bool actifs = MinimumsActifs(fVitesseVentilo);
    for (QWidget *w : {static_cast<QWidget *>(Label20), static_cast<QWidget *>(edDebitMin),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(edPressionMin)})
        w->setEnabled(actifs);
}

void TfrmModuleVentilateurHypotheses::TypeVentiloClick(QObject *sender)
{
    const int code = tagDe(sender);
    // A sender without a usable tag gives a negative code. Both that and a click on the current
    // type are ignored.
    if (code < 0 || code == fTypeVentilo)
        return;
    fTypeVentilo = code;
    AfficherTypeVentilo();
}

void TfrmModuleVentilateurHypotheses::entrainementClick(QObject *sender)
{
    const int code = tagDe(sender);
    const auto *w = qobject_cast<const QWidget *>(sender);
    // A click on a disabled caption or on a grey image, or on a drive the type does not allow,
    // changes nothing.
    if (code < 0 || code == fEntrainement || (w && !w->isEnabled()) || !EntrainementDisponible(fTypeVentilo, code))
        return;
    fEntrainement = code;
    AfficherEntrainement();
}

void TfrmModuleVentilateurHypotheses::VitesseClick(QObject *sender)
{
    const int code = tagDe(sender);
    if (code < 0 || code == fVitesseVentilo)
        return;
    fVitesseVentilo = code;
    AfficherVitesse();
}

void TfrmModuleVentilateurHypotheses::cbRefoulementSelect()
{
    // The discharge drop can be typed only when RefoulementActif accepts the combo index.
    const bool actif = RefoulementActif(cbRefoulement->currentIndex());
    Label8->setEnabled(actif);
    edRefoulement->setEnabled(actif);
    edRefoulement->setToolTip(actif ? QString() : QStringLiteral("Choisir « Oui » pour un refoulement raccordé."));
}

void TfrmModuleVentilateurHypotheses::cbTypeVentilationSelect(QObject *sender)
{
    // Only the ventilation type combo may start this. Any other sender, or none, is ignored.
    if (!sender || sender->objectName() != QLatin1String("cbTypeVentilation"))
        return;
    // Extraction resets the extra drop to 80 and sets the connection to "Non". Supply sets 0 and
    // "Oui" and renames the caption. The setText calls do not fire textEdited.
    if (cbTypeVentilation->currentIndex() == 0) {
        edPdcSupp->setText(QStringLiteral("80"));
        cbRefoulement->setCurrentIndex(0);
        Label6->setText(QStringLiteral("Refoulement raccordé"));
    } else if (cbTypeVentilation->currentIndex() == 1) {
        edPdcSupp->setText(QStringLiteral("0"));
        cbRefoulement->setCurrentIndex(1);
        Label6->setText(QStringLiteral("Aspiration raccordée"));
    }
    // The discharge edit follows the combo, also after "Soufflage".
    cbRefoulementSelect();
}

// Inputs ---------------------------------------------------------------------------------

TEntreeModuleVentilateur TfrmModuleVentilateurHypotheses::Entree() const
{
    // A snapshot of the choices and the raw field texts. Parsing and checking are left to the
    // functions that receive it.
    TEntreeModuleVentilateur e;
    e.typeVentilo = fTypeVentilo;
    e.entrainement = fEntrainement;
    e.vitesse = fVitesseVentilo;
    e.typeVentilation = cbTypeVentilation->currentIndex();
    e.debitMax = edDebitMax->text();
    e.pdcReseau = edPdcReseau->text();
    e.pdcSupp = edPdcSupp->text();
    e.refoulement = cbRefoulement->currentIndex();
    e.pdcRefoulement = edRefoulement->text();
    e.testDebitMax = cbTestDebitMax->isChecked();
    e.debitMin = edDebitMin->text();
    e.pressionMin = edPressionMin->text();
    e.tauxDeFuite = edTauxDeFuite->text();
    return e;
}

// Each getter forwards a fresh Entree() snapshot to the free function of the same name.
int TfrmModuleVentilateurHypotheses::GetPdcTotale() const { return ::GetPdcTotale(Entree()); }
int TfrmModuleVentilateurHypotheses::GetTypeVentilation() const { return ::GetTypeVentilation(Entree()); }
int TfrmModuleVentilateurHypotheses::GetTechnique() const { return ::GetTechnique(Entree()); }

void TfrmModuleVentilateurHypotheses::RemplirHypotheses()
{
    // The hypotheses object is created on first use and refilled in place afterwards.
    if (!Hypotheses())
        Hypotheses() = std::make_unique<THypotheses>();
    ::RemplirHypotheses(Entree(), *Hypotheses());
}

// Pages -------------------------------------------------------------------------------------

void TfrmModuleVentilateurHypotheses::InitForm()
{
    // On page 2 the results panel is handed back first, so the reset always starts from the input
    // page.
    if (FPageActuelle == 2)
        AfficherPagePrecedente();
    FPageActuelle = 1;
    AfficherEntrainement();
    AfficherTypeVentilo();
    AfficherVitesse();
}

void TfrmModuleVentilateurHypotheses::FormShow()
{
    FPageActuelle = 1;
    AfficherEntrainement();
}

void TfrmModuleVentilateurHypotheses::AfficherPageResultats()
{
    // The results page can be reached only from page 1. A second Enter or click on page 2 does
    // nothing.
    if (FPageActuelle != 1)
        return;
    // A field that holds no value (or no pressure at all): the page stays and
    // the note under the field says why.
    const TChampRefuse manque = ValeurManquante(Entree());
    if (!manque.Aucun()) {
        // The note goes to the flow and pressure panel, under the field named by ValeurManquante.
        MontreNoteChamp(m_pnDebitPression, manque.Nom, manque.Message);
        return;
    }
    RemplirHypotheses();
    // The page number changes even without a results form. In that case the inputs are still
    // hidden and the page area stays empty.
    FPageActuelle = 2;
    const QList<QWidget *> saisies{m_pnTypeVentilo, m_pnEntrainement, m_pnVitesse, m_pnDebitPression};
    // The results are shown before the inputs go, so that the keyboard the
    // user had in a field passes to them rather than to the start page.
    TfrmModuleVentilateurResultats *resultats = frmModuleVentilateurResultats();
    if (resultats) {
        QWidget *panneau = resultats->AdvSmoothPanel1();
        // Index 0 puts the results above the hidden inputs. The layout's last item is the stretch
        // added in the constructor, and setting it to 0 gives the results the spare height.
        m_dispositionParent->insertWidget(0, panneau, 1);
        // The results take the whole page area.
        m_dispositionParent->setStretch(m_dispositionParent->count() - 1, 0);
        panneau->show();
        resultats->InitForm();
        OutilsFormesVentilateur::PasseLeClavier(saisies, panneau);
    }
    for (QWidget *p : saisies)
        p->hide();
    // Page 2 uses a 5-pixel top margin, and AfficherPagePrecedente puts back the 25 of page 1.
    QMargins marges = m_dispositionParent->contentsMargins();
    marges.setTop(5);
    m_dispositionParent->setContentsMargins(marges);
    m_pnNext->hide();
}

void TfrmModuleVentilateurHypotheses::AfficherPagePrecedente()
{
    // On page 1, back hides the menu's main panel and takes m_pnFond back into this window's
    // layout.
    if (FPageActuelle == 1) {
        // Back to the start page: its menu shows again.
        if (Tfrm_menu *menu = frm_menu())
            menu->pnMainParent()->hide();
        m_pnFond->setParent(this);
        layout()->addWidget(m_pnFond);
        return;
    }
    // The steps of AfficherPageResultats are undone: top margin 25, inputs and next panel shown,
    // the results panel removed and its stretch reset to 1.
    FPageActuelle = 1;
    QMargins marges = m_dispositionParent->contentsMargins();
    marges.setTop(25);
    m_dispositionParent->setContentsMargins(marges);
    // The inputs are shown before the results go: the keyboard comes back
    // to the field the user left.
    for (QWidget *p : {m_pnTypeVentilo, m_pnEntrainement, m_pnVitesse, m_pnDebitPression})
        p->show();
    m_pnNext->show();
    if (TfrmModuleVentilateurResultats *resultats = frmModuleVentilateurResultats()) {
        QWidget *panneau = resultats->AdvSmoothPanel1();
        OutilsFormesVentilateur::PasseLeClavier({panneau}, m_pnDebitPression);
        m_dispositionParent->removeWidget(panneau);
        m_dispositionParent->setStretch(m_dispositionParent->count() - 1, 1);
        panneau->hide();
        // The panel goes back under the results form, and that form's graph is retired.
        panneau->setParent(resultats);
        resultats->RetireGraphe();
    }
}

void TfrmModuleVentilateurHypotheses::survol(int tag, bool dedans)
{
    // Only tags 1 (back) and 2 (next) have a panel. Other tags are ignored.
    QWidget *cote = tag == 1 ? m_pnBack : tag == 2 ? m_pnNext : nullptr;
    if (!cote)
        return;
    cote->setProperty("survol", dedans);
    cote->style()->unpolish(cote);
    cote->style()->polish(cote);
}

bool TfrmModuleVentilateurHypotheses::eventFilter(QObject *objet, QEvent *event)
{
    // Enter and Leave on a side panel or its image set its hover state. The event is always passed
    // on, so the clicks still reach the images.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        survol(tagDe(objet), event->type() == QEvent::Enter);
    return QWidget::eventFilter(objet, event);
}
