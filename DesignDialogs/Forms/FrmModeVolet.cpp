/*
 * Builds the shutter-selection form: a left column of site inputs, result grids and search and
 * print buttons, and a tab pager of four product pages, each with a data sub-tab and an options
 * sub-tab. The form makes no selection itself. Each user action writes into the TModeVolet it
 * drives, through its TSaisiesModeVolet or its option set, and then calls Actualise. Actualise
 * rewrites the controls from the engine with m_actualise set, so these changes made by the code do
 * not flow back into the engine. The option frames come from a TControlesInitCol kept under a
 * hidden reserve widget and are moved onto the pages. Recherche runs the engine's search once the
 * fields hold accepted values, and a click on a result row chooses it.
 */
#include "DesignDialogs/Forms/FrmModeVolet.h"

#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/DocumentsInitCol.h"
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "DesignDialogs/Forms/ControlesInitCol.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/ClavierListe.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/LabelCliquable.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "PressureDrop/Forms/FrmRaccordement.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Forms/Menu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSize>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

using C = TControleInitCol;

namespace {

// Set by the constructor, and cleared by the destructor only while it still points at that form.
TfrmModeVolet *g_frm = nullptr;

// Indexed by result tab. The grid's object name and its tab title share the index that m_grilles,
// the engine's Grille(onglet) and ClicGrille use.
const char *const kNomsGrilles[kNombreOngletsResultat] = {"adv_liste_dim_1V", "adv_liste_dim_2v", "sgHovimat",
                                                          "advst_list_zobu",  "sgBrodimexa",      "sgFenlurk",
                                                          "sgFenlurkPanneau", "sgSepluk"};
const char *const kTitresGrilles[kNombreOngletsResultat] = {"1V",          "2V",      "Hovimat",         "Zobu",
                                                            "Brodimexa",   "Fenlurk", "Fenlurk Panneau", "Sepluk"};
// The form's designed size: the main window's own at its smallest, the size
// it opens at when it has no main window to open over.
const QSize kTailleOuverture(1008, 729);
// Tooltip of the print button when no print service is registered. kChoisirDabord is used instead
// when a service exists but the engine does not allow printing yet.
const QString kSansImpression =
    QStringLiteral("L'impression des fiches de volet n'est pas encore disponible dans cette version de Tromalyxe.");
const QString kChoisirDabord = QStringLiteral("Choisissez d'abord une dimension dans les résultats de la recherche.");

// The %1 takes the product's plural as the page gives it, for example "volets KRABEL" for the
// Krabel page's note.
QString NoteHorsCouloirs(const QString &produit)
{
    return QStringLiteral("Attention, les %1 sélectionnés avec l'option \"Hors couloirs\" peuvent présenter un passage "
                          "d’air au-dessus de 1m, ils ne répondent pas au §6.1 de l’IT 246 et ne doivent pas être "
                          "utilisés pour le désenfumage d’un couloir.")
        .arg(produit);
}

// Finds a descendant of type T by object name, searching recursively. It returns null when no
// descendant has that name or the type does not match. Callers that dereference the result
// directly rely on a name this form created itself. The reserve renaming in the constructor keeps
// those names from being matched by a hidden set-up control.
template <typename T>
T *W(const QObject *racine, const char *nom)
{
    return racine->findChild<T *>(QLatin1String(nom));
}

// What the engine last gave a field. The field is set only when the engine
// gives it something else: a text the user typed that the engine did not
// take (one its range refuses) stays in the field as typed, marked, whatever
// else the user changes meanwhile.
const char *const kDonneMoteur = "tmxDonneMoteur";

// Stores the new engine text on the widget and reports whether it differs from the one stored
// before. A widget with no stored text, as after showEvent clears them, always counts as changed.
// Example: the engine gives "500", the user types "5000", which is refused, and the engine gives
// "500" again. The second call returns false, so the typed "5000" stays.
bool DonneAutreChose(QWidget *w, const QString &donne)
{
    const QVariant avant = w->property(kDonneMoteur);
    w->setProperty(kDonneMoteur, donne);
    return !avant.isValid() || avant.toString() != donne;
}

void Texte(const QObject *racine, const char *nom, const QString &texte)
{
    auto *e = W<QLineEdit>(racine, nom);
    // Both tests matter. The stored-value test keeps a refused typed text that the engine has not
    // replaced. The text comparison leaves a field alone when it already shows the engine's text,
    // so its cursor is not reset. Signals are blocked while writing, so listeners of textChanged
    // do not take the engine's own text for an edit.
    if (e && DonneAutreChose(e, texte) && e->text() != texte) {
        QSignalBlocker b(e);
        e->setText(texte);
    }
}

void Coche(const QObject *racine, const char *nom, bool coche)
{
    // QAbstractButton covers both check boxes and radio buttons. Its signals are blocked so that
    // mirroring the engine emits no toggled signal.
    if (auto *b = W<QAbstractButton>(racine, nom)) {
        QSignalBlocker bloque(b);
        b->setChecked(coche);
    }
}

// Enables and shows or hides a control together with its caption and unit labels. They are found
// by the lbl_ and unite_ prefixes that Nombre gives them. A name with no widget does nothing, and
// its labels are left as they are too. The enabled state is set even on a hidden control.
void Etat(const QObject *racine, const char *nom, bool actif, bool visible = true)
{
    if (auto *w = W<QWidget>(racine, nom)) {
        w->setEnabled(actif);
        w->setVisible(visible);
        if (auto *l = racine->findChild<QLabel *>(QStringLiteral("lbl_") + QLatin1String(nom)))
            l->setVisible(visible);
        if (auto *u = racine->findChild<QLabel *>(QStringLiteral("unite_") + QLatin1String(nom)))
            u->setVisible(visible);
    }
}

// Enablement follows the engine on every call. The range and value are rewritten only when the
// triple "mini maxi value" differs from the last one stored, so steps the user just made are not
// reset by an unchanged engine state.
void Spin(const QObject *racine, const char *nom, const TSpinModeVolet &spin)
{
    auto *s = W<QSpinBox>(racine, nom);
    if (!s)
        return;
    s->setEnabled(spin.actif);
    if (DonneAutreChose(s, QStringLiteral("%1 %2 %3").arg(spin.mini).arg(spin.maxi).arg(spin.valeur))) {
        QSignalBlocker b(s);
        // The upper bound never falls below the lower one: for example mini 3 and maxi 2 give the
        // range 3 to 3.
        s->setRange(spin.mini, std::max(spin.mini, spin.maxi));
        s->setValue(spin.valeur);
    }
}

// The radio buttons of a choice are named after it and their index.
void Choisit(const QObject *racine, const char *nom, int indice)
{
    // The radios are matched by the name Choix gives them, "<nom>_<index>". A button added later
    // under the same pattern, as Actualise does for rb_cf, is reached as well.
    auto *g = W<QGroupBox>(racine, nom);
    if (!g)
        return;
    for (QRadioButton *r : g->findChildren<QRadioButton *>()) {
        QSignalBlocker b(r);
        r->setChecked(r->objectName() == QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(indice));
    }
}

void Liste(const QObject *racine, const char *nom, int indice)
{
    // Signals are blocked, and activated is emitted only on a user choice, so setting the engine's
    // index never reaches the handlers that write back.
    if (auto *c = W<QComboBox>(racine, nom)) {
        QSignalBlocker b(c);
        c->setCurrentIndex(indice);
    }
}

// The result grids' captions with their units: sizes in mm, the free area in
// dm², the pressure drop in Pa, the velocity in m/s; the unit on a second
// line, so that the narrow columns keep their captions whole.
QStringList EntetesAvecUnites(QStringList entetes)
{
    static const char *const unites[] = {"mm", "mm", "dm²", "Pa", "m/s"};
    // Only the first five captions get a unit, in the order of the table above. For example the
    // third caption gets "(dm²)" on a second line, and any sixth caption is left as it is.
    for (int i = 0; i < entetes.size() && i < 5; ++i)
        entetes[i] += QStringLiteral("\n(%1)").arg(QString::fromUtf8(unites[i]));
    return entetes;
}

void Image(QLabel *l, const QString &fichier)
{
    // A picture that cannot be read leaves the frame empty; the rules run.
    Platform::imageDifferee(l, GetRepertoireImages() + fichier);
}

} // namespace

TfrmModeVolet *frmModeVolet() { return g_frm; }

TfrmModeVolet::TfrmModeVolet(TModeVolet *modeVolet, QWidget *parent) : QDialog(parent)
{
    // Without a mode from the caller, the form makes its own and keeps it alive through m_propre.
    // Every range lambda also copies m_propre, so none of them can outlive the mode it reads.
    if (!modeVolet) {
        m_propre = std::make_shared<TModeVolet>();
        modeVolet = m_propre.get();
    }
    m_mode = modeVolet;
    setObjectName(QStringLiteral("frmModeVolet"));
    setWindowTitle(QStringLiteral("Tromalyxe : Mode Volet"));
    setModal(true);

    // The set-up controls are built under this hidden widget. PageOptions and CreePageOuvrant
    // later move some frames into the pages through layouts. Everything else stays hidden here.
    m_reserve = new QWidget(this);
    m_reserve->hide();
    m_controles = new TControlesInitCol(m_mode->Options(), m_reserve);
    // The openings' site and reservation inputs: the mode's ranges, and what
    // is typed reaches the engine as the mode's own inputs do.
    m_controles->plage = [mode = m_mode, garde = m_propre](C id) {
        return PlageModeVolet(DescripteurControle(id).nom, mode->s, mode->Options());
    };
    m_controles->saisieIncomplete = true;
    m_controles->Cree();

    auto *principal = new QHBoxLayout(this);
    principal->addWidget(CreeColonneGauche());
    m_pager = new QTabWidget(this);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager1"));
    // The pages are built in tab order. Each builder registers its sub-pager in m_sousPagers
    // through SousPages, so that array is complete once this list is built.
    const std::pair<const char *, QWidget *> pages[] = {
        {"Krabel", CreePageKrabel()},
        {"Volet tunnel", CreePageZobu()},
        {"Ouvrant", CreePageOuvrant()},
        {"Dujamir", CreePageDujamir()},
    };
    // Object names of the scroll areas, in the same order as pages.
    const char *nomsPages[] = {"pageKrabel", "pageZobu", "pageBrodimexa", "pageDujamir"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto *defilement = new QScrollArea(m_pager);
        defilement->setObjectName(QLatin1String(nomsPages[i]));
        defilement->setWidgetResizable(true);
        defilement->setFrameShape(QFrame::NoFrame);
        // The scroll area gives its page the height the page needs at the
        // width it has (its notes wrap) only when the page says it depends
        // on its width; a tab pager does not by itself, and its page was
        // squeezed below its content at the main window's size.
        QSizePolicy politique = pages[i].second->sizePolicy();
        // Marking the page height-for-width lets the scroll area give a page with wrapping notes
        // the height it needs at its current width.
        politique.setHeightForWidth(true);
        pages[i].second->setSizePolicy(politique);
        defilement->setWidget(pages[i].second);
        m_pager->addTab(defilement, QString::fromUtf8(pages[i].first));
    }
    principal->addWidget(m_pager, 1);
    // Connected after the tabs are added, so the currentChanged emitted by the first addTab does
    // not reach ChangePage.
    connect(m_pager, &QTabWidget::currentChanged, this, &TfrmModeVolet::ChangePage);
    // ConnecteOptions rewires the set-up controls by id, so it needs them created. The renaming
    // that follows must come after the pages took their frames, so that only the controls still
    // under m_reserve get the inutilise_ prefix.
    ConnecteOptions();
    // The set-up dialog's controls that this form does not show stay hidden
    // under other names, so that every designed name is the shown control's.
    for (QWidget *w : m_reserve->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            w->setObjectName(QStringLiteral("inutilise_") + w->objectName());

    // When the expert parameters apply a new maximum velocity, the mode takes it and the form is
    // redrawn at once, whether or not the form is showing.
    connect(&m_mode->Expert(), &TParametresExpert::vitesseMaxiAppliquee, this, [this](int maximum) {
        m_mode->AppliqueVitesseMaxi(maximum);
        Actualise();
    });
    resize(kTailleOuverture);
    g_frm = this;
    // Registers Affiche as the menu's ModeVolet command. If no menu exists yet, nothing is
    // registered.
    if (Tfrm_menu *menu = frm_menu())
        menu->definitCommande(CommandeMenu::ModeVolet, [this] { Affiche(); });
}

TfrmModeVolet::~TfrmModeVolet()
{
    // A later form may have replaced the instance, so only the form the pointer still names clears
    // it.
    if (g_frm == this)
        g_frm = nullptr;
}

int TfrmModeVolet::Affiche()
{
    // Over the main window, at its size as the user left it (maximised
    // too): the mode takes the place of the start page it is opened from. A
    // main window not whole on its screen, frame included (larger than a
    // small screen), gives its size within the screen's room, so that the
    // title bar and the bottom buttons stay on the screen.
    const QWidget *principale = parentWidget() ? parentWidget()->window() : nullptr;
    // A maximised state left from the last opening is dropped first, so the geometry chosen below
    // takes effect.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (principale && principale->isVisible() && principale->isMaximized()) {
        // The window manager gives a maximised window the work area and a
        // frame of its own, often without the borders of a normal window:
        // the main window's inside, framed as a normal window, would be
        // larger than the screen. The mode is maximised as well; should the
        // window manager refuse, it opens within the screen's room.
        Platform::placerDansEcran(*this, principale->size(), principale);
        // Maximised after being placed, so that a refused maximise still leaves the form placed
        // within the screen.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (principale && principale->isVisible() && principale->screen()
               && principale->screen()->availableGeometry().contains(principale->frameGeometry())) {
        // Same place and inner size as the main window when its frame fits the screen's available
        // area.
        setGeometry(principale->geometry());
    } else {
        // Otherwise the form is placed within the screen's room, at the main window's size or at
        // kTailleOuverture when there is no main window.
        Platform::placerDansEcran(*this, principale ? principale->size() : kTailleOuverture);
    }
    // Runs the modal loop and returns the result that done() ends it with.
    return exec();
}

void TfrmModeVolet::showEvent(QShowEvent *event)
{
    // FormShow runs before anything is shown, so the first Actualise reflects the mode as it
    // opens.
    m_mode->FormShow();
    // Every field shows afresh what the engine gives it.
    for (QWidget *w : findChildren<QWidget *>())
        w->setProperty(kDonneMoteur, QVariant());
    // The tabs are reset with m_actualise set, so ChangePage and the sub-pager handlers return
    // without touching the engine. The Actualise call after that then sets the tabs from the
    // engine's own page numbers.
    m_actualise = true;
    m_pager->setCurrentIndex(PageMvKrabel);
    for (QTabWidget *p : m_sousPagers)
        p->setCurrentIndex(SousPageMvDonnees);
    m_actualise = false;
    Actualise();
    QDialog::showEvent(event);
}

void TfrmModeVolet::done(int resultat)
{
    // Each way of closing (accept, reject, Escape, the close box) goes through here, so FormClose
    // always runs before the dialog ends.
    m_mode->FormClose();
    QDialog::done(resultat);
}

// Building -----------------------------------------------------------------------

QGroupBox *TfrmModeVolet::Groupe(const QString &nom, const QString &titre)
{
    auto *g = new QGroupBox(titre, this);
    g->setObjectName(nom);
    auto *grille = new QGridLayout(g);
    // Column 3 stretches, so caption, field and unit stay packed in columns 0 to 2. Callers reach
    // this grid by casting the group's layout.
    grille->setColumnStretch(3, 1);
    return g;
}

std::function<TPlageSaisie()> TfrmModeVolet::SourcePlage(const QString &nom) const
{
    // Returns a source rather than a range, so each call reads the mode's current inputs and
    // options: a field's limits can move when another field changes.
    return [mode = m_mode, garde = m_propre, nom] { return PlageModeVolet(nom, mode->s, mode->Options()); };
}

QLineEdit *TfrmModeVolet::Nombre(QGridLayout *grille, int ligne, const QString &nom, const QString &legende,
                                 const QString &unite, std::function<void(const QString &)> saisie)
{
    auto *l = new QLabel(legende, this);
    l->setObjectName(QStringLiteral("lbl_") + nom);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *e = new QLineEdit(this);
    e->setObjectName(nom);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    // The form filters this field's keys so that Enter starts a search; see eventFilter.
    e->installEventFilter(this);
    grille->addWidget(l, ligne, 0);
    grille->addWidget(e, ligne, 1);
    // A field without a unit gets no unite_ label, so Etat only finds its caption.
    if (!unite.isEmpty()) {
        auto *u = new QLabel(unite, this);
        u->setObjectName(QStringLiteral("unite_") + nom);
        grille->addWidget(u, ligne, 2);
    }
    // A value of the field's range, exactly as typed; a text the range
    // refuses stays in the field, marked, with a note saying why, and the
    // search refuses it. A text that is not a value yet (emptied, or on its
    // way to the least value) reaches the engine as it stands, clearing the
    // results like any change; the search refuses it by name.
    const auto saisi = [this, saisie](const QString &t) {
        // Ignored while Actualise writes, so the engine is not fed its own values. Otherwise the
        // page's setter stores the text and the whole form is redrawn.
        if (m_actualise)
            return;
        saisie(t);
        Actualise();
    };
    // Whether the text stands refused, told first: the engine then reads
    // what follows from it (a flow so refused is no flow in its free area).
    connect(e, &QLineEdit::textEdited, this, [this, nom, plage = SourcePlage(nom)](const QString &t) {
        if (m_actualise)
            return;
        // Only a text the range refuses counts here. An incomplete text is not refused and reaches
        // the engine through saisi. The form is redrawn here only for a refusal, since saisi
        // redraws anyway.
        const bool refuse = AvisFrappe(plage(), t).Etat == TEtatSaisie::Refusee;
        m_mode->TexteRefuse(nom, refuse, t);
        if (refuse)
            Actualise();
    });
    // The refusal handler above was connected first, and slots connected to one signal run in the
    // order they were connected.
    LieChampNumerique(e, SourcePlage(nom), saisi, saisi);
    return e;
}

QSpinBox *TfrmModeVolet::Vitesse(QGridLayout *grille, int ligne, const QString &nom, TSpinModeVolet &spin,
                                 const QString &nomPassage, QLabel *&passage)
{
    auto *l = new QLabel(QStringLiteral("Vitesse* (m/s) :"), this);
    l->setObjectName(QStringLiteral("lbl_") + nom);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *s = new QSpinBox(this);
    s->setObjectName(nom);
    s->setAlignment(Qt::AlignRight);
    s->setMaximumWidth(90);
    s->findChild<QLineEdit *>()->setReadOnly(true); // the arrows only
    grille->addWidget(l, ligne, 0);
    grille->addWidget(s, ligne, 1);
    auto *lp = new QLabel(QStringLiteral("Passage libre (en dm²) = "), this);
    lp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // passage is an out-parameter. The caller's member receives the free-area label that Actualise
    // fills from the engine.
    passage = new QLabel(this);
    passage->setObjectName(nomPassage);
    grille->addWidget(lp, ligne + 1, 0);
    grille->addWidget(passage, ligne + 1, 1);
    // Points at the TSaisiesModeVolet member passed in, which lives in the mode as long as the
    // form does.
    TSpinModeVolet *valeur = &spin;
    connect(s, &QSpinBox::valueChanged, this, [this, valeur](int v) {
        if (m_actualise)
            return;
        // The step is stored, then the free areas are recomputed before the mode is marked
        // modified. That way the redraw shows the area for the new velocity.
        valeur->Definit(v);
        m_mode->MetAJourPassagesLibres();
        m_mode->Modifie();
        Actualise();
    });
    return s;
}

QRadioButton *TfrmModeVolet::Radio(const QString &nom, const QString &texte, std::function<void()> clic)
{
    auto *r = new QRadioButton(texte, this);
    r->setObjectName(nom);
    connect(r, &QRadioButton::clicked, this, [this, r, clic] {
        // Acts only when the form is not redrawing and the button is left checked. Then the choice
        // goes to the engine and the form is redrawn.
        if (m_actualise || !r->isChecked())
            return;
        clic();
        Actualise();
    });
    return r;
}

QGroupBox *TfrmModeVolet::Choix(const QString &nom, const QString &titre, const QStringList &items,
                                std::function<void(int)> clic, bool vertical)
{
    auto *g = new QGroupBox(titre, this);
    g->setObjectName(nom);
    // The buttons are named <nom>_0, <nom>_1 and so on in item order, which Choisit relies on.
    // Vertical groups stack them, the others lay them out in a row.
    QBoxLayout *l = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(g)) : new QHBoxLayout(g);
    for (int i = 0; i < items.size(); ++i)
        l->addWidget(Radio(QStringLiteral("%1_%2").arg(nom).arg(i), items.at(i), [clic, i] { clic(i); }));
    l->addStretch();
    return g;
}

QWidget *TfrmModeVolet::TypeDesenfumage(const QString &extraction, const QString &amenee, const QString &liste,
                                        int *type)
{
    auto *g = new QGroupBox(QStringLiteral("Type de désenfumage :"), this);
    g->setObjectName(QStringLiteral("gb_") + liste);
    auto *l = new QHBoxLayout(g);
    // The two radios call the mode's Extraction or Amenee. Actualise then checks the one matching
    // the page's amenee flag.
    l->addWidget(Radio(extraction, QStringLiteral("Extraction"), [this] { m_mode->Extraction(); }));
    l->addWidget(Radio(amenee, QStringLiteral("Amenée d'air"), [this] { m_mode->Amenee(); }));
    auto *c = new QComboBox(this);
    c->setObjectName(liste);
    c->addItems(ItemsTypeDesenfumage());
    // type may be null, as on the tunnel page. The list's choice then only marks the mode
    // modified. activated comes only from the user, never from Liste.
    connect(c, &QComboBox::activated, this, [this, type](int i) {
        if (type)
            *type = i;
        m_mode->Modifie();
        Actualise();
    });
    l->addWidget(c);
    l->addStretch();
    return g;
}

QLabel *TfrmModeVolet::Note(const QString &nom, const QString &texte)
{
    auto *l = new QLabel(texte, this);
    l->setObjectName(nom);
    l->setWordWrap(true);
    return l;
}

Platform::LabelCliquable *TfrmModeVolet::Aide(const QString &nom, const QString &document)
{
    auto *a = new Platform::LabelCliquable(this);
    a->setObjectName(nom);
    Platform::imageDifferee(a, GetRepertoireImages() + QStringLiteral("Documentation.png"));
    a->setToolTip(QStringLiteral("Afficher la documentation"));
    connect(a, &Platform::LabelCliquable::clicked, this, [document] {
        // An empty return means the document opened. Any other text is shown as an error.
        const QString erreur = OuvreDocumentInitCol(document);
        if (!erreur.isEmpty())
            Platform::afficherErreur(erreur);
    });
    return a;
}

QWidget *TfrmModeVolet::SousPages(const QString &nom, QWidget *donnees, QWidget *options)
{
    auto *p = new QTabWidget(this);
    p->setObjectName(nom);
    p->addTab(donnees, QStringLiteral("Données"));
    p->addTab(options, QStringLiteral("Options"));
    // The pager's name picks its page index. Any name other than the first three counts as the
    // Dujamir one.
    const int page = nom == QLatin1String("PagerKrabel") ? PageMvKrabel
        : nom == QLatin1String("PagerZobu")              ? PageMvZobu
        : nom == QLatin1String("PagerOuvrant")           ? PageMvOuvrant
                                                         : PageMvDujamir;
    // Stored under the page index, so Actualise and showEvent can set each sub-pager by the
    // engine's page numbering.
    m_sousPagers[static_cast<std::size_t>(page)] = p;
    connect(p, &QTabWidget::currentChanged, this, [this, page](int i) {
        if (m_actualise)
            return;
        // The engine is told which sub-tab of which page is open, then the form follows what it
        // keeps.
        m_mode->ChangeSousPage(page, i);
        Actualise();
    });
    return p;
}

QWidget *TfrmModeVolet::PageOptions(std::initializer_list<int> cadres, QWidget *enPlus)
{
    auto *page = new QWidget(this);
    auto *l = new QVBoxLayout(page);
    // The ints are TControleInitCol ids. Each frame is filled, then its widget is moved from the
    // reserve into this page. enPlus, when given, goes under the frames.
    for (int cadre : cadres) {
        const auto id = static_cast<C>(cadre);
        m_controles->RemplitCadre(id);
        l->addWidget(m_controles->Widget(id));
    }
    if (enPlus)
        l->addWidget(enPlus);
    l->addStretch();
    return page;
}

// The mounting group of the Krabel or Dujamir page: the three mountings,
// their picture and help, the wall thickness and the sleeve depth.
QGroupBox *TfrmModeVolet::GroupeMontage(int page)
{
    const bool krabel = page == PageMvKrabel;
    // The sleeve depth this page edits lives in the mode. The spin's handler below captures this
    // reference, so it writes the page's own value.
    TSpinModeVolet &valeur = krabel ? m_mode->s.seManchonKrabel : m_mode->s.seManchon;
    QGroupBox *montage = Groupe(krabel ? QStringLiteral("gbMontageKrabel") : QStringLiteral("gbMontageDujamir"),
                                QStringLiteral("Montage"));
    auto *gm = static_cast<QGridLayout *>(montage->layout());
    // Row 0 holds the Krabel names and row 1 the Dujamir ones. krabel ? 0 : 1 picks the row for
    // both names and texts.
    const char *const noms[2][3] = {{"rbMontage1Krabel", "rbMontage2Krabel", "rbMontage3Krabel"},
                                    {"Rb_Arras", "Rb_penet", "rbIntermediaire"}};
    const char *const textes[2][3] = {
        {"Montage 1 : volet hors veine d'air", "Montage 2 : volet pénétrant veine d'air", "Montage 3 : Intermédiaire"},
        {"Montage 1 : (Manchette déportée)", "Montage 2 : (Pénétrant)", "Montage 3 : (Intermédiaire)"}};
    for (int i = 0; i < 3; ++i)
        gm->addWidget(Radio(QLatin1String(noms[krabel ? 0 : 1][i]), QString::fromUtf8(textes[krabel ? 0 : 1][i]),
                            [this, page, i] { m_mode->Montage(page, i); }),
                      i, 0, 1, 3);
    auto *image = new QLabel(this);
    image->setObjectName(krabel ? QStringLiteral("imgMontageKrabel") : QStringLiteral("imgMontageDujamir"));
    // The picture spans rows 0 to 4 of column 3, beside the radios and inputs.
    gm->addWidget(image, 0, 3, 5, 1, Qt::AlignCenter);
    gm->addWidget(Aide(krabel ? QStringLiteral("HelpMontageKrabel") : QStringLiteral("HelpMontage"), CheminAideMontage()),
                  0, 4, Qt::AlignTop);
    // Wall thickness goes on row 3, under the three radios of rows 0 to 2. The sleeve depth goes
    // on row 4, and callers add their own rows from 5.
    Nombre(gm, 3, krabel ? QStringLiteral("edEpConduitKrabel") : QStringLiteral("Edit4"),
           QStringLiteral("Epaisseur conduit :"), QStringLiteral("mm"),
           [this, page](const QString &t) { m_mode->SaisitParoi(page, t); });
    auto *lm = new QLabel(QStringLiteral("Profondeur manchon :"), this);
    lm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typed or by its arrows, within the bounds its mounting gives it.
    auto *manchon = new TSpinNumerique(
        [] { return TPlageSaisie::De(QStringLiteral("Profondeur manchon"), 0, 0, QStringLiteral("mm")); }, this);
    // Its real bounds come from Spin in Actualise, from the engine's value for this page. After
    // that, the arrows step by 10 mm.
    manchon->setObjectName(krabel ? QStringLiteral("seManchonKrabel") : QStringLiteral("seManchon"));
    manchon->setSingleStep(10);
    manchon->setMaximumWidth(90);
    manchon->setAlignment(Qt::AlignRight);
    connect(manchon, &QSpinBox::valueChanged, this, [this, &valeur](int v) {
        if (m_actualise)
            return;
        valeur.Definit(v);
        m_mode->Modifie();
        Actualise();
    });
    gm->addWidget(lm, 4, 0);
    gm->addWidget(manchon, 4, 1);
    gm->addWidget(new QLabel(QStringLiteral("mm"), this), 4, 2);
    return montage;
}

QWidget *TfrmModeVolet::CreeColonneGauche()
{
    auto *colonne = new QWidget(this);
    colonne->setMaximumWidth(430);
    auto *l = new QVBoxLayout(colonne);
    l->setContentsMargins(0, 0, 0, 0);

    TSaisiesModeVolet &s = m_mode->s;
    QGroupBox *chantier = Groupe(QStringLiteral("gbDonneesChantier"), QStringLiteral("Données chantier :"));
    auto *g = static_cast<QGridLayout *>(chantier->layout());
    // Two pictures share the top of the group. Actualise shows the duct picture when the duct
    // sizes are shown and the opening picture otherwise.
    m_imageConduit = new QLabel(this);
    m_imageConduit->setObjectName(QStringLiteral("Image2"));
    m_imageConduit->setAlignment(Qt::AlignCenter);
    m_imageOuvrant = new QLabel(this);
    m_imageOuvrant->setObjectName(QStringLiteral("imgProduitOuvrant"));
    m_imageOuvrant->setAlignment(Qt::AlignCenter);
    g->addWidget(m_imageConduit, 0, 0, 1, 4);
    g->addWidget(m_imageOuvrant, 1, 0, 1, 4);
    // Makes a setter for one TSaisiesModeVolet text: it stores the text and marks the mode
    // modified. Nombre's wrapper then redraws the form.
    auto modifie = [this](QString &champ) {
        return [this, &champ](const QString &t) {
            champ = t;
            m_mode->Modifie();
        };
    };
    Nombre(g, 2, QStringLiteral("ed_l"), QStringLiteral("Largeur veine d'air :"), QStringLiteral("mm"), modifie(s.ed_l));
    Nombre(g, 3, QStringLiteral("ed_h"), QStringLiteral("Profondeur veine d'air :"), QStringLiteral("mm"),
           modifie(s.ed_h));
    Nombre(g, 4, QStringLiteral("ed_haut"), QStringLiteral("Hauteur sous plafond :"), QStringLiteral("mm"),
           modifie(s.ed_haut))
        ->setToolTip(QStringLiteral("Hauteur sous plafond"));
    Nombre(g, 5, QStringLiteral("edDecalageKrabel"), QStringLiteral("Hauteur corniche"), QStringLiteral("mm"),
           modifie(s.edDecalageKrabel));
    auto *hors = new QCheckBox(QStringLiteral("Hors circulation"), this);
    hors->setObjectName(QStringLiteral("checkHorsCouloirs"));
    hors->setToolTip(QStringLiteral("Offert en amenée d'air seulement"));
    // The mode is told by name that this box changed, then the form redraws, so the controls and
    // notes that depend on it follow.
    connect(hors, &QCheckBox::clicked, this, [this](bool coche) {
        m_mode->s.checkHorsCouloirs = coche;
        m_mode->Modifie(QStringLiteral("checkHorsCouloirs"));
        Actualise();
    });
    g->addWidget(hors, 6, 1, 1, 3);
    // The reference and site texts are free text of at most 60 characters. They have no range and
    // no redraw: each edit only stores the text.
    auto reference = [this, g](int ligne, const char *nom, const QString &legende, QString &champ) {
        auto *lb = new QLabel(legende, this);
        lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nom));
        e->setMaxLength(60);
        g->addWidget(lb, ligne, 0);
        g->addWidget(e, ligne, 1, 1, 3);
        connect(e, &QLineEdit::textEdited, this, [&champ](const QString &t) { champ = t; });
    };
    reference(7, "edRefCli", QStringLiteral("Références :"), s.edRefCli);
    reference(8, "edChantier", QStringLiteral("Chantier :"), s.edChantier);
    l->addWidget(chantier);

    m_resultats = new QTabWidget(this);
    m_resultats->setObjectName(QStringLiteral("adv_liste_dim_1V_2V"));
    // Each grid has five columns and selects one whole row at a time. Its index is the tab index
    // used by the engine and m_grilles.
    for (int i = 0; i < kNombreOngletsResultat; ++i) {
        auto *grille = new Platform::Grille(this);
        grille->setObjectName(QLatin1String(kNomsGrilles[i]));
        grille->setColumnCount(5);
        grille->verticalHeader()->hide();
        grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grille->setSelectionBehavior(QAbstractItemView::SelectRows);
        grille->setSelectionMode(QAbstractItemView::SingleSelection);
        grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grille->viewport()->setCursor(Qt::PointingHandCursor);
        grille->setMouseTracking(true);
        m_grilles[static_cast<std::size_t>(i)] = grille;
        // The engine counts rows from 1, so grid row 0 is passed as 1.
        connect(grille, &QTableWidget::cellClicked, this, [this, i](int ligne, int) { ClicGrille(i, ligne + 1); });
        // A click chooses the row's size: from the keyboard the arrows only
        // move, and Enter chooses.
        Platform::brancheClavierListe(*grille, [this, i](const QModelIndex &l) { ClicGrille(i, l.row() + 1); });
        grille->setWordWrap(true);
        // Calls ajusteLigneMessage whenever a column is resized, so the merged message row is
        // recomputed at the new widths.
        connect(grille->horizontalHeader(), &QHeaderView::sectionResized, grille,
                [grille] { grille->ajusteLigneMessage(); });
        QWidget *onglet = grille;
        if (i == OngletZobu) {
            // The tunnel shutter was replaced by the ceiling shutter: its grid
            // still chooses, behind the notice.
            onglet = new QWidget(this);
            auto *v = new QVBoxLayout(onglet);
            v->addWidget(Note(QStringLiteral("lbZobuRemplace"),
                              QStringLiteral("Volet remplacer par Hovimat suite au marquage CE obligatoire depuis "
                                             "février 2013.")));
            v->addWidget(grille);
            v->addStretch();
            grille->hide();
        }
        m_resultats->addTab(onglet, QLatin1String(kTitresGrilles[i]));
    }
    // A tab the user opens is reported to the engine. The engine's own tab changes, made during
    // Actualise, are not.
    connect(m_resultats, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_actualise)
            return;
        m_mode->ChangeOngletResultat(i);
        Actualise();
    });
    l->addWidget(m_resultats, 1);

    m_recherche = new QPushButton(QStringLiteral("Recherche des dimensions"), this);
    m_recherche->setObjectName(QStringLiteral("AdvGlowButton1"));
    m_recherche->setAutoDefault(false);
    // Like Enter in a number field, this runs Recherche, which checks the fields before searching.
    connect(m_recherche, &QPushButton::clicked, this, &TfrmModeVolet::Recherche);
    m_imprimer = new QPushButton(QStringLiteral("Imprimer la sélection"), this);
    m_imprimer->setObjectName(QStringLiteral("AdvGlowButton2"));
    m_imprimer->setAutoDefault(false);
    connect(m_imprimer, &QPushButton::clicked, this, &TfrmModeVolet::Imprime);
    auto *boutons = new QHBoxLayout;
    boutons->addWidget(m_recherche);
    boutons->addWidget(m_imprimer);
    l->addLayout(boutons);
    return colonne;
}

QWidget *TfrmModeVolet::CreePageKrabel()
{
    TSaisiesModeVolet &s = m_mode->s;
    auto *donnees = new QWidget(this);
    auto *l = new QVBoxLayout(donnees);

    QGroupBox *debit = Groupe(QStringLiteral("gbDebitKrabel"), QStringLiteral("Débit et vitesse"));
    auto *g = static_cast<QGridLayout *>(debit->layout());
    // The flow changes the free area, so the free areas are recomputed before the mode is marked
    // modified.
    Nombre(g, 0, QStringLiteral("edDebitKrabel"), QStringLiteral("Débit (m3/h) :"), QString(),
           [this, &s](const QString &t) {
               s.edDebitKrabel = t;
               m_mode->MetAJourPassagesLibres();
               m_mode->Modifie();
           });
    Vitesse(g, 1, QStringLiteral("seVitesseKrabel"), s.seVitesseKrabel, QStringLiteral("lbPassageLibreKrabel"),
            m_passageKrabel);
    g->addWidget(Note(QStringLiteral("lbNoteVitesseKrabel"), QStringLiteral("* : Vitesse maximum de sélection au volet.")),
                 3, 0, 1, 4);
    l->addWidget(debit);
    l->addWidget(TypeDesenfumage(QStringLiteral("rbExtractionKrabel"), QStringLiteral("rbAmeneeKrabel"),
                                 QStringLiteral("cbTypeKrabel"), &s.cbTypeKrabel));

    auto *ligne = new QHBoxLayout;
    // A single choice, "Avec": it gives 0 when chosen.
    ligne->addWidget(Choix(QStringLiteral("rgContreCadreKrabel"), QStringLiteral("Contrecadre"),
                           {QStringLiteral("Avec")}, [this, &s](int i) {
                               s.rgContreCadreKrabel = i;
                               m_mode->Modifie();
                           }));
    auto *degre = new QGroupBox(QStringLiteral("Degré Coupe feu"), this);
    degre->setObjectName(QStringLiteral("gbDegreKrabel"));
    auto *ld = new QHBoxLayout(degre);
    // Each radio carries its DegreKrabel constant rather than its position, so the display order
    // (1h, 2h, 1h30) does not have to match the constants.
    const std::pair<const char *, int> degres[] = {{"rbDegreKrabel1h", DegreKrabel1h},
                                                   {"rbDegreKrabel2h", DegreKrabel2h},
                                                   {"rbDegreKrabel1h30", DegreKrabel1h30}};
    const char *textesDegres[] = {"CF1h (EI 60 S)", "CF2h (EI 120 S)", "CF1h30 (EI 90 S)"};
    for (std::size_t i = 0; i < 3; ++i) {
        const QString nom = QLatin1String(degres[i].first);
        const int valeur = degres[i].second;
        ld->addWidget(Radio(nom, QLatin1String(textesDegres[i]), [this, &s, nom, valeur] {
            s.degreKrabel = valeur;
            m_mode->Modifie(nom);
        }));
    }
    ld->addWidget(Aide(QStringLiteral("imgAideDegreCF"), CheminAideDegreCoupeFeu()));
    ld->addStretch();
    ligne->addWidget(degre, 1);
    l->addLayout(ligne);

    QGroupBox *montage = GroupeMontage(PageMvKrabel);
    auto *gm = static_cast<QGridLayout *>(montage->layout());
    // Row 5 of the mounting grid, under the sleeve depth. Actualise keeps it hidden.
    Nombre(gm, 5, QStringLiteral("edEpLatKrabel"), QStringLiteral("Epaisseur latérale volet :"), QStringLiteral("mm"),
           [this, &s](const QString &t) {
               s.edEpLatKrabel = t;
               m_mode->Modifie();
           });
    l->addWidget(montage);

    auto *grille = new QGroupBox(QStringLiteral("Volet KRABEL"), this);
    grille->setObjectName(QStringLiteral("gbGrilleKrabel"));
    auto *lg = new QVBoxLayout(grille);
    const std::pair<const char *, const char *> grilles[] = {
        {"rbGrilleKrabelFusion", "\"+Grille\" - Aluminium anodisé (peinture impossible)"},
        {"rbGrilleKrabelSans", "\"Classic\" sans grille"},
        {"rbGrilleKrabelQWA", "\"Classic\" avec QWA 007"},
        {"rbKrabelGrilleAcier", "\"Classic\" + grille acier"},
        {"rbGrilleKrabelQWE", "\"Classic\" + QWE"},
    };
    // grilleKrabel is the button's position in this list, 0 to 4. Actualise checks them in the
    // same order.
    for (int i = 0; i < 5; ++i) {
        const QString nom = QLatin1String(grilles[i].first);
        lg->addWidget(Radio(nom, QString::fromUtf8(grilles[i].second), [this, &s, nom, i] {
            s.grilleKrabel = i;
            m_mode->Modifie(nom);
        }));
    }
    lg->addWidget(Note(QStringLiteral("lbCoteNominalesQWE"),
                       QStringLiteral("Les cotes nominales recommandées pour les QWE sont optimisées pour faciliter le "
                                      "démontage du volet au travers du noyau des QWE. Dimensionnement QWE effectué pour "
                                      "un montage centré vs volet désenfumage.")));
    lg->addWidget(Note(QStringLiteral("lbQWEAmeneeDAir"),
                       QStringLiteral("Pour usage en amenée d’air, ne pas rentrer systématiquement une valeur de hauteur "
                                      "plinthe sous peine de cumuler les cotes d’encombrement.")));
    l->addWidget(grille);
    l->addWidget(Note(QStringLiteral("lbHorsCouloirsKrabel"), NoteHorsCouloirs(QStringLiteral("volets KRABEL"))));
    l->addWidget(Note(QStringLiteral("lbNoteCotesKrabel"),
                      QStringLiteral("Toutes les cotes sont en mm / L et H sont les cotes nominales et correspondent aux "
                                     "cotes d'encastrement du contre-cadre.  Le réarmement par moteur électrique Brefanux "
                                     "est à saisir dans l'onglet \"Options\".")));
    l->addStretch();

    // This block goes under the option frames on the Options sub-tab. A click on the motor picture
    // opens the motor catalogue.
    auto *moteur = new QWidget(this);
    auto *lmot = new QHBoxLayout(moteur);
    auto *imageMoteur = new Platform::LabelCliquable(this);
    imageMoteur->setObjectName(QStringLiteral("AdvOfficeImage1"));
    Platform::imageDifferee(imageMoteur, GetRepertoireImages() + QStringLiteral("Moteur_Brefanux.png"));
    connect(imageMoteur, &Platform::LabelCliquable::clicked, this, [] {
        const QString erreur = OuvreDocumentInitCol(CheminCatalogueMoteur());
        if (!erreur.isEmpty())
            Platform::afficherErreur(erreur);
    });
    lmot->addWidget(imageMoteur);
    lmot->addWidget(Note(QStringLiteral("lbDocMoteur"), QStringLiteral("Cliquer pour afficher la documentation des moteurs.")), 1);
    return SousPages(QStringLiteral("PagerKrabel"), donnees,
                     PageOptions({static_cast<int>(C::gbOptionsKrabel), static_cast<int>(C::gbQWA007Krabel),
                                  static_cast<int>(C::gbModeleQWEKrabel), static_cast<int>(C::lbRappelKrabel)},
                                 moteur));
}

QWidget *TfrmModeVolet::CreePageZobu()
{
    TSaisiesModeVolet &s = m_mode->s;
    auto *donnees = new QWidget(this);
    auto *l = new QVBoxLayout(donnees);
    QGroupBox *debit = Groupe(QStringLiteral("gbDebitZobu"), QStringLiteral("Débit et vitesse"));
    auto *g = static_cast<QGridLayout *>(debit->layout());
    Nombre(g, 0, QStringLiteral("ed_deb_zobu"), QStringLiteral("Débit (m3/h) :"), QString(), [this, &s](const QString &t) {
        s.ed_deb_zobu = t;
        m_mode->MetAJourPassagesLibres();
        m_mode->Modifie();
    });
    // The velocity takes rows 1 and 2 (spin and free area), so the note sits on row 3.
    Vitesse(g, 1, QStringLiteral("ed_vit_zobu"), s.ed_vit_zobu, QStringLiteral("lbPassageLibreZobu"), m_passageZobu);
    g->addWidget(Note(QStringLiteral("lbNoteVitesseZobu"), QStringLiteral("* : Vitesse maximum de sélection au volet.")),
                 3, 0, 1, 4);
    g->addWidget(Choix(QStringLiteral("rb_cf_zobu"), QStringLiteral("Degré Coupe Feu"),
                       {QStringLiteral("CF 1H30"), QStringLiteral("CF 2H")},
                       [this, &s](int i) {
                           s.rb_cf_zobu = i;
                           m_mode->Modifie(QStringLiteral("rb_cf_zobu"));
                       }),
                 4, 0, 1, 4);
    l->addWidget(debit);
    l->addWidget(Choix(QStringLiteral("gbDegreCFHovimat"), QStringLiteral("Degré Coupe feu"),
                       {QStringLiteral("CF1h30 (EI 90 S)"), QStringLiteral("CF2h (EI 120 S)")}, [this, &s](int i) {
                           s.degreHovimat = i;
                           m_mode->Modifie();
                       }));
    // This page stores no type, hence nullptr. Actualise also keeps this list hidden and the
    // supply radio disabled.
    l->addWidget(TypeDesenfumage(QStringLiteral("cbExtractionTunnel"), QStringLiteral("cbAmeneeTunnel"),
                                 QStringLiteral("cbTypeDesenfumageTunnel"), nullptr));

    QGroupBox *montage = Groupe(QStringLiteral("gbMontageZobu"), QStringLiteral("Montage"));
    auto *gm = static_cast<QGridLayout *>(montage->layout());
    gm->addWidget(Radio(QStringLiteral("cb_mont_pied"), QStringLiteral("Pied de colonne"), [this] { m_mode->MontagePied(); }),
                  0, 0, 1, 2);
    gm->addWidget(Radio(QStringLiteral("cb_grille_zobu"), QStringLiteral("Trainasse"), [this] { m_mode->MontageTrainasse(); }),
                  0, 2, 1, 2);
    Nombre(gm, 1, QStringLiteral("ed_faux_plaf"), QStringLiteral("Hors tout (mm) : "), QString(), [this, &s](const QString &t) {
        s.ed_faux_plaf = t;
        m_mode->Modifie();
    });
    auto *piquage = new QWidget(this);
    auto *lp = new QVBoxLayout(piquage);
    lp->setContentsMargins(0, 0, 0, 0);
    const char *piquages[] = {"Piquage sur la profondeur du conduit (P)", "Piquage sur la largeur du conduit (L)"};
    const char *nomsPiquages[] = {"rbProfConduit", "rbLargConduit"};
    // piquage is 0 for the duct's depth and 1 for its width, the same order Actualise checks.
    for (int i = 0; i < 2; ++i)
        lp->addWidget(Radio(QLatin1String(nomsPiquages[i]), QLatin1String(piquages[i]), [this, &s, i] {
            s.piquage = i;
            m_mode->Modifie();
        }));
    gm->addWidget(piquage, 2, 0, 1, 4);
    auto *contrainte = new QCheckBox(QStringLiteral("Largeur sans contrainte"), this);
    contrainte->setObjectName(QStringLiteral("cbContrainteL"));
    connect(contrainte, &QCheckBox::clicked, this, [this, &s](bool c) {
        s.cbContrainteL = c;
        m_mode->Modifie();
        Actualise();
    });
    gm->addWidget(contrainte, 3, 0, 1, 4);
    const std::pair<const char *, const char *> reseaux[] = {{"btConduitZobu", "Trainasse : Conduit > Hovimat"},
                                                             {"btZobuGrille", "Trainasse :  Hovimat > Grille"}};
    auto *boutons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QLatin1String(reseaux[i].second), this);
        b->setObjectName(QLatin1String(reseaux[i].first));
        b->setAutoDefault(false);
        // The buttons pass 1 and 2 to ReseauZobu: "Conduit > Hovimat" is 1 and "Hovimat > Grille"
        // is 2.
        connect(b, &QPushButton::clicked, this, [this, i] { ReseauZobu(i + 1); });
        boutons->addWidget(b);
    }
    boutons->addStretch();
    gm->addLayout(boutons, 4, 0, 1, 4);
    // rbGrilleKN is 0, 1 or 2 in the order 600x600, 1200x600, Sans.
    gm->addWidget(Choix(QStringLiteral("rbGrilleKN"), QStringLiteral("Grille KN 476 Y"),
                        {QStringLiteral("600x600"), QStringLiteral("1200x600"), QStringLiteral("Sans")},
                        [this, &s](int i) {
                            s.rbGrilleKN = i;
                            m_mode->Modifie();
                        }),
                  5, 0, 1, 4);
    l->addWidget(montage);
    QGroupBox *divers = Groupe(QStringLiteral("gbDiversZobu"), QStringLiteral("Divers"));
    Nombre(static_cast<QGridLayout *>(divers->layout()), 0, QStringLiteral("edEpaisseurConduitZobu"),
           QStringLiteral("Epaisseur conduit (en mm) :"), QString(), [this, &s](const QString &t) {
               s.edEpaisseurConduitZobu = t;
               m_mode->Modifie();
           });
    l->addWidget(divers);
    QGroupBox *trainasse = Groupe(QStringLiteral("gbZobuTrainasse"), QStringLiteral("Hauteur disponible en trainasse"));
    auto *imageTrainasse = new QLabel(this);
    Platform::imageDifferee(imageTrainasse, GetRepertoireImages() + QStringLiteral("Tolmuz_trainasse.jpg"));
    static_cast<QGridLayout *>(trainasse->layout())->addWidget(imageTrainasse, 0, 0, Qt::AlignCenter);
    l->addWidget(trainasse);
    l->addStretch();
    return SousPages(QStringLiteral("PagerZobu"), donnees,
                     PageOptions({static_cast<int>(C::gbOptionsZobu), static_cast<int>(C::gbOptionsHovimat)}));
}

QWidget *TfrmModeVolet::CreePageOuvrant()
{
    TSaisiesModeVolet &s = m_mode->s;
    auto *donnees = new QWidget(this);
    auto *l = new QVBoxLayout(donnees);
    QGroupBox *debit = Groupe(QStringLiteral("gbDebitOuvrant"), QStringLiteral("Débit et produit"));
    auto *g = static_cast<QGridLayout *>(debit->layout());
    auto *lo = new QLabel(QStringLiteral("Produit :"), this);
    lo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *ouvrants = new QComboBox(this);
    ouvrants->setObjectName(QStringLiteral("cbOuvrants"));
    ouvrants->setIconSize(QSize(40, 40));
    ouvrants->setMinimumHeight(50);
    const char *icones[] = {"Ouvrant_FenlurkLames.png", "Ouvrant_FenlurkPanneau.png", "Ouvrant_Sepluk.png"};
    // The item texts come from the set-up vocabulary and the icons from this list, paired by
    // position. At most three items are added.
    const QStringList noms = DescripteurControle(C::cbOuvrants).items;
    for (int i = 0; i < noms.size() && i < 3; ++i)
        ouvrants->addItem(QIcon(ImageInterface(QLatin1String(icones[i]))), noms.at(i));
    // The list's index is read back in Actualise from the options' cbOuvrants, after ChangeOuvrant
    // has stored it there.
    connect(ouvrants, &QComboBox::activated, this, [this](int i) {
        m_mode->ChangeOuvrant(i);
        Actualise();
    });
    g->addWidget(lo, 0, 0);
    g->addWidget(ouvrants, 0, 1, 1, 3);
    Nombre(g, 1, QStringLiteral("edDebitOuvrant"), QStringLiteral("Débit (m3/h) :"), QString(), [this, &s](const QString &t) {
        s.edDebitOuvrant = t;
        m_mode->MetAJourPassagesLibres();
        m_mode->Modifie();
    });
    Vitesse(g, 2, QStringLiteral("seVitesseOuvrant"), s.seVitesseOuvrant, QStringLiteral("lbPassageLibreBrd"),
            m_passageOuvrant);
    g->addWidget(Note(QStringLiteral("lbNoteVitesseOuvrant"), QStringLiteral("* : Vitesse maximum de sélection à l'ouvrant.")),
                 4, 0, 1, 4);
    l->addWidget(debit);
    l->addWidget(TypeDesenfumage(QStringLiteral("cbExtractionOuvrant"), QStringLiteral("cbAmeneeOuvrant"),
                                 QStringLiteral("cbTypeDesenfumageOuvrant"), &s.cbTypeDesenfumageOuvrant));
    // These set-up frames are filled and moved onto the data sub-tab, not the options one. Their
    // inputs also get the Enter filter in ConnecteOptions.
    for (C cadre : {C::gbGrillesOuvrant, C::gbContraintes, C::gbReservation}) {
        m_controles->RemplitCadre(cadre);
        l->addWidget(m_controles->Widget(cadre));
    }
    l->addWidget(Note(QStringLiteral("lbHorsCouloirsOuvrant"), NoteHorsCouloirs(QStringLiteral("ouvrants"))));
    l->addStretch();
    return SousPages(QStringLiteral("PagerOuvrant"), donnees,
                     PageOptions({static_cast<int>(C::gbBrodimexa), static_cast<int>(C::gbFenlurk),
                                  static_cast<int>(C::gbFenlurkPanneau), static_cast<int>(C::gbSepluk)}));
}

QWidget *TfrmModeVolet::CreePageDujamir()
{
    TSaisiesModeVolet &s = m_mode->s;
    auto *donnees = new QWidget(this);
    auto *l = new QVBoxLayout(donnees);
    QGroupBox *debit = Groupe(QStringLiteral("gbDebitDujamir"), QStringLiteral("Débit et vitesse"));
    auto *g = static_cast<QGridLayout *>(debit->layout());
    Nombre(g, 0, QStringLiteral("ed_deb_volet"), QStringLiteral("Débit (m3/h) :"), QString(), [this, &s](const QString &t) {
        s.ed_deb_volet = t;
        m_mode->MetAJourPassagesLibres();
        m_mode->Modifie();
    });
    Vitesse(g, 1, QStringLiteral("ed_vit_volet"), s.ed_vit_volet, QStringLiteral("lbPassageLibre"), m_passageDujamir);
    g->addWidget(Note(QStringLiteral("lbNoteVitesseDujamir"), QStringLiteral("* : Vitesse maximum de sélection au volet.")),
                 3, 0, 1, 4);
    l->addWidget(debit);
    l->addWidget(TypeDesenfumage(QStringLiteral("cbExtraction"), QStringLiteral("cbSoufflage"),
                                 QStringLiteral("cbTypeDesenfumageVolet"), &s.cbTypeDesenfumageVolet));

    QGroupBox *montage = GroupeMontage(PageMvDujamir);
    auto *gm = static_cast<QGridLayout *>(montage->layout());
    Nombre(gm, 5, QStringLiteral("edDecalageV"), QStringLiteral("Hauteur corniche"), QStringLiteral("mm"),
           [this, &s](const QString &t) {
               s.edDecalageV = t;
               m_mode->Modifie();
           });
    Nombre(gm, 6, QStringLiteral("edELV"), QStringLiteral("Epaisseur latérale volet :"), QStringLiteral("mm"),
           [this, &s](const QString &t) {
               s.edELV = t;
               m_mode->Modifie();
           });
    l->addWidget(montage);

    QGroupBox *produit = Groupe(QStringLiteral("gbProduitDujamir"), QStringLiteral("Produit"));
    auto *gp = static_cast<QGridLayout *>(produit->layout());
    // Makes a radio handler that stores the index in the given int and marks the mode modified.
    auto choix = [this](int *champ) {
        return [this, champ](int i) {
            *champ = i;
            m_mode->Modifie();
        };
    };
    // rb_cf's items are the engine's current list. Actualise adds or hides buttons when that
    // list's length changes.
    gp->addWidget(Choix(QStringLiteral("rb_cf"), QStringLiteral("Degré Coupe feu"), s.rb_cfItems, choix(&s.rb_cf), true), 0, 0);
    gp->addWidget(Choix(QStringLiteral("rb_meca"), QStringLiteral("Mécanisme"), {QStringLiteral("Haut"), QStringLiteral("Bas")},
                        choix(&s.rb_meca), true),
                  0, 1);
    gp->addWidget(Choix(QStringLiteral("rb_mot"), QStringLiteral("Réarmement"),
                        {QStringLiteral("Standard manuel"), QStringLiteral("Motorisable"), QStringLiteral("Motorisé")},
                        choix(&s.rb_mot), true),
                  0, 2);
    gp->addWidget(Choix(QStringLiteral("rb_cc"), QStringLiteral("Contrecadre"), {QStringLiteral("Avec"), QStringLiteral("Sans")},
                        choix(&s.rb_cc), true),
                  1, 0);
    // The grid choice goes through ChangeGrilleDujamir, not through choix, so the mode handles it
    // itself.
    gp->addWidget(Choix(QStringLiteral("rb_grille"), QStringLiteral("Grille"), ItemsGrilleDujamir(),
                        [this](int i) { m_mode->ChangeGrilleDujamir(i); }, true),
                  1, 1);
    auto *joint = new QCheckBox(QStringLiteral("Joint DURNAPI"), this);
    joint->setObjectName(QStringLiteral("cbJointVisse"));
    connect(joint, &QCheckBox::clicked, this, [this, &s](bool c) {
        s.cbJointVisse = c;
        m_mode->Modifie();
        Actualise();
    });
    gp->addWidget(joint, 1, 2, Qt::AlignTop);
    auto *esthetiques = new QComboBox(this);
    esthetiques->setObjectName(QStringLiteral("cbGrillesEsthetiquesVolets"));
    esthetiques->addItems({QStringLiteral("QWA 007"), QStringLiteral("QWA Alu"),
                           QStringLiteral("QWE 007 - cadre apparent avec C.C. F4"),
                           QStringLiteral("QWE 007 - cadre apparent sans C.C."),
                           QStringLiteral("QWE - cadre apparent avec C.C. F4"), QStringLiteral("QWE - cadre apparent sans C.C."),
                           QStringLiteral("QWE 007 - liseré"), QStringLiteral("QWE - liseré"), QStringLiteral("Sans grille")});
    // Created hidden. Actualise still keeps its index on the engine's value.
    esthetiques->hide();
    connect(esthetiques, &QComboBox::activated, this, [this](int i) {
        m_mode->ChangeGrillesEsthetiques(i);
        Actualise();
    });
    gp->addWidget(esthetiques, 2, 0);
    l->addWidget(produit);
    l->addWidget(Note(QStringLiteral("lbHorsCouloirsDujamir"), NoteHorsCouloirs(QStringLiteral("volets DUJAMIR"))));
    l->addStretch();
    return SousPages(QStringLiteral("PagerDujamir"), donnees,
                     PageOptions({static_cast<int>(C::gbOptionsVolet), static_cast<int>(C::gb_qwa),
                                  static_cast<int>(C::gb_qzh)}));
}

// The option tabs and the openings' frames come from the set-up dialogs'
// vocabulary; their changes reach the engine here.
void TfrmModeVolet::ConnecteOptions()
{
    TOptionsInitCol &o = m_mode->Options();
    // Each text typed in a set-up control lands in the option set and is reported to the mode by
    // the control's name. Then the form redraws.
    m_controles->saisieTexte = [this, &o](C id, const QString &t) {
        o.DefinitTexte(id, t);
        m_mode->Modifie(DescripteurControle(id).nom);
        Actualise();
    };
    // Actions of the set-up controls are routed by control id to ApresOption.
    m_controles->apresAction = [this](C id) { ApresOption(static_cast<int>(id)); };
    // The mode's Dujamir contacts are independent boxes.
    for (C id : {C::cb_Dcu2, C::cb_dcb2, C::cb_fcb2}) {
        auto *c = static_cast<QCheckBox *>(m_controles->Widget(id));
        // The handler TControlesInitCol attached is removed first, so only this one runs. It
        // stores 1 when the box is checked and 0 otherwise.
        disconnect(c, &QCheckBox::clicked, m_controles, nullptr);
        connect(c, &QCheckBox::clicked, this, [this, &o, id](bool coche) {
            o.DefinitValeur(id, coche ? 1 : 0);
            ApresOption(static_cast<int>(id));
        });
    }
    // Enter in the openings' site and reservation inputs searches too.
    for (C id : {C::edLargeurOuvrant, C::edHauteurOuvrant, C::edDecalageO, C::edJeuSouhaite, C::edLargeurReservation,
                 C::edHauteurReservation})
        m_controles->Widget(id)->installEventFilter(this);
}

void TfrmModeVolet::ApresOption(int controle)
{
    const TDescripteurControle &d = DescripteurControle(static_cast<C>(controle));
    // Controls on the "TO" or "OO" pages, and cbUtiliserReservation, go through
    // OptionOuvrantOuZobu. Every other control is a plain Modifie with its name.
    if (d.page == QLatin1String("TO") || d.page == QLatin1String("OO") || d.nom == QLatin1String("cbUtiliserReservation"))
        m_mode->OptionOuvrantOuZobu(d.nom);
    else
        m_mode->Modifie(d.nom);
    Actualise();
}

// Number inputs: Enter searches and types nothing; every other key goes to
// the field, whose range takes it or refuses it with its note.
bool TfrmModeVolet::eventFilter(QObject *objet, QEvent *evenement)
{
    // Only key presses on line edits are examined. The filter sits on Nombre's fields and on the
    // six set-up fields from ConnecteOptions.
    if (evenement->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(objet)) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            Recherche();
            // Returning true consumes Enter, so the dialog's own handling of Enter does not run as
            // well.
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// Showing the engine --------------------------------------------------------------

void TfrmModeVolet::Actualise()
{
    const TSaisiesModeVolet &s = m_mode->s;
    // Set for the whole rewrite, so every handler that checks it returns instead of feeding the
    // engine. It is cleared at the very end.
    m_actualise = true;
    const QObject *r = this;
    Texte(r, "ed_l", s.ed_l);
    Texte(r, "ed_h", s.ed_h);
    Texte(r, "ed_haut", s.ed_haut);
    Texte(r, "edRefCli", s.edRefCli);
    Texte(r, "edChantier", s.edChantier);
    // The duct width and depth are enabled and visible together, and the two pictures below swap
    // on the same flag.
    Etat(r, "ed_l", s.dimensionsConduitVisibles, s.dimensionsConduitVisibles);
    Etat(r, "ed_h", s.dimensionsConduitVisibles, s.dimensionsConduitVisibles);
    m_imageConduit->setVisible(s.dimensionsConduitVisibles);
    Platform::imageDifferee(m_imageConduit, GetRepertoireImages() + QStringLiteral("Conduit_Veine.png"));
    m_imageOuvrant->setVisible(!s.dimensionsConduitVisibles);
    Image(m_imageOuvrant, s.imgProduitOuvrant);
    Texte(r, "edDecalageKrabel", s.edDecalageKrabel);
    Etat(r, "edDecalageKrabel", true, s.decalageKrabelVisible);
    // The caption text comes from the engine. The label was created by Nombre for
    // edDecalageKrabel.
    W<QLabel>(r, "lbl_edDecalageKrabel")->setText(s.lbDecalageKrabel);
    Coche(r, "checkHorsCouloirs", s.checkHorsCouloirs);
    Etat(r, "checkHorsCouloirs", s.checkHorsCouloirsActif);
    for (const char *n : {"lbHorsCouloirsKrabel", "lbHorsCouloirsOuvrant", "lbHorsCouloirsDujamir"})
        Etat(r, n, true, s.avertissementsHorsCouloirs);

    // Extraction or supply air of each page.
    const std::pair<const char *, const char *> types[] = {{"rbExtractionKrabel", "rbAmeneeKrabel"},
                                                           {"cbExtractionTunnel", "cbAmeneeTunnel"},
                                                           {"cbExtractionOuvrant", "cbAmeneeOuvrant"},
                                                           {"cbExtraction", "cbSoufflage"}};
    for (std::size_t i = 0; i < 4; ++i) {
        // amenee[i] per page, in tab order: true checks the supply radio, false the extraction
        // one.
        Coche(r, types[i].first, !s.amenee[i]);
        Coche(r, types[i].second, s.amenee[i]);
    }
    // Fixed states: the tunnel's supply radio is disabled, its type list is hidden, and the
    // openings' extraction radio is disabled.
    Etat(r, "cbAmeneeTunnel", false);
    Etat(r, "cbTypeDesenfumageTunnel", false, false);
    Etat(r, "cbExtractionOuvrant", false);
    Liste(r, "cbTypeKrabel", s.cbTypeKrabel);
    Liste(r, "cbTypeDesenfumageVolet", s.cbTypeDesenfumageVolet);
    Liste(r, "cbTypeDesenfumageOuvrant", s.cbTypeDesenfumageOuvrant);

    // Krabel.
    Texte(r, "edDebitKrabel", s.edDebitKrabel);
    Spin(r, "seVitesseKrabel", s.seVitesseKrabel);
    m_passageKrabel->setText(s.lbPassageLibreKrabel);
    Choisit(r, "rgContreCadreKrabel", s.rgContreCadreKrabel);
    Coche(r, "rbDegreKrabel1h", s.degreKrabel == DegreKrabel1h);
    Coche(r, "rbDegreKrabel2h", s.degreKrabel == DegreKrabel2h);
    Coche(r, "rbDegreKrabel1h30", s.degreKrabel == DegreKrabel1h30);
    Etat(r, "rbDegreKrabel1h", s.degreKrabel1hActif);
    if (auto *d = W<QWidget>(r, "rbDegreKrabel1h"))
        d->setToolTip(s.degreKrabel1hActif ? QString() : QStringLiteral("Offert en amenée d'air seulement"));
    for (int i = 0; i < 3; ++i)
        Coche(r, QStringLiteral("rbMontage%1Krabel").arg(i + 1).toLatin1().constData(), s.montageKrabel == i);
    Image(W<QLabel>(r, "imgMontageKrabel"), s.imgMontageKrabel);
    Texte(r, "edEpConduitKrabel", s.edEpConduitKrabel);
    Spin(r, "seManchonKrabel", s.seManchonKrabel);
    Texte(r, "edEpLatKrabel", s.edEpLatKrabel);
    // Kept in the engine and in the field, but never shown.
    Etat(r, "edEpLatKrabel", true, false);
    const char *grilles[] = {"rbGrilleKrabelFusion", "rbGrilleKrabelSans", "rbGrilleKrabelQWA", "rbKrabelGrilleAcier",
                             "rbGrilleKrabelQWE"};
    for (int i = 0; i < 5; ++i)
        Coche(r, grilles[i], s.grilleKrabel == i);
    Etat(r, "rbGrilleKrabelFusion", s.grilleFusionActive);
    if (auto *f = W<QWidget>(r, "rbGrilleKrabelFusion"))
        f->setToolTip(s.grilleFusionActive ? QString() : QStringLiteral("Le volet \"+Grille\" n'existe pas en CF2h."));
    Etat(r, "lbCoteNominalesQWE", true, s.lbCoteNominalesQWE);
    Etat(r, "lbQWEAmeneeDAir", true, s.lbQWEAmeneeDAir);

    // Tunnel.
    Texte(r, "ed_deb_zobu", s.ed_deb_zobu);
    Spin(r, "ed_vit_zobu", s.ed_vit_zobu);
    m_passageZobu->setText(s.lbPassageLibreZobu);
    Choisit(r, "rb_cf_zobu", s.rb_cf_zobu);
    // The tunnel page's rating is the ceiling shutter's group below; the
    // tunnel shutter's own one stays hidden.
    Etat(r, "rb_cf_zobu", true, false);
    Choisit(r, "gbDegreCFHovimat", s.degreHovimat);
    // The first rating of the ceiling-shutter choice stays hidden and disabled.
    Etat(r, "gbDegreCFHovimat_0", false, false);
    Coche(r, "cb_mont_pied", s.montageZobu == 0);
    Coche(r, "cb_grille_zobu", s.montageZobu == 1);
    Texte(r, "ed_faux_plaf", s.ed_faux_plaf);
    Coche(r, "rbProfConduit", s.piquage == 0);
    Coche(r, "rbLargConduit", s.piquage == 1);
    Coche(r, "cbContrainteL", s.cbContrainteL);
    // These controls are enabled only when the engine allows the trainasse commands. A tooltip
    // says why when they are not.
    for (const char *n : {"ed_faux_plaf", "rbProfConduit", "rbLargConduit", "cbContrainteL", "btConduitZobu", "btZobuGrille"}) {
        Etat(r, n, s.commandesTrainasse);
        if (auto *w = W<QWidget>(r, n))
            w->setToolTip(s.commandesTrainasse ? QString() : QStringLiteral("Montage en trainasse seulement"));
    }
    // A true imageConduitZobu gives the empty-network icon, false the defined one; the same rule
    // applies to imageZobuGrille.
    W<QPushButton>(r, "btConduitZobu")
        ->setIcon(QIcon(ImageInterface(s.imageConduitZobu ? QStringLiteral("Reseau_Vide.png") : QStringLiteral("Reseau_Defini.png"))));
    W<QPushButton>(r, "btZobuGrille")
        ->setIcon(QIcon(ImageInterface(s.imageZobuGrille ? QStringLiteral("Reseau_Vide.png") : QStringLiteral("Reseau_Defini.png"))));
    // The picture of the available height shows only for mounting 1, the trainasse.
    Etat(r, "gbZobuTrainasse", true, s.montageZobu == 1);
    Choisit(r, "rbGrilleKN", s.rbGrilleKN);
    Texte(r, "edEpaisseurConduitZobu", s.edEpaisseurConduitZobu);

    // Openings.
    Liste(r, "cbOuvrants", m_mode->Options().Indice(C::cbOuvrants));
    Texte(r, "edDebitOuvrant", s.edDebitOuvrant);
    Spin(r, "seVitesseOuvrant", s.seVitesseOuvrant);
    m_passageOuvrant->setText(s.lbPassageLibreBrd);

    // Dujamir.
    Texte(r, "ed_deb_volet", s.ed_deb_volet);
    Spin(r, "ed_vit_volet", s.ed_vit_volet);
    m_passageDujamir->setText(s.lbPassageLibre);
    for (int i = 0; i < 3; ++i)
        Coche(r, (i == 0 ? "Rb_Arras" : i == 1 ? "Rb_penet" : "rbIntermediaire"), s.montageDujamir == i);
    Image(W<QLabel>(r, "imgMontageDujamir"), s.imgMontageDujamir);
    Texte(r, "Edit4", s.Edit4);
    Spin(r, "seManchon", s.seManchon);
    Texte(r, "edDecalageV", s.edDecalageV);
    W<QLabel>(r, "lbl_edDecalageV")->setText(s.lbDecalageV);
    Etat(r, "edDecalageV", true, s.decalageVVisible);
    Texte(r, "edELV", s.edELV);
    Etat(r, "edELV", true, false);
    // The fire ratings of the Dujamir page follow the extraction kind.
    if (auto *cf = W<QGroupBox>(r, "rb_cf")) {
        const QList<QRadioButton *> boutons = cf->findChildren<QRadioButton *>();
        // Buttons past the engine's list are hidden, and missing ones are created at their
        // position under the name Choix would give. Example: with 2 buttons and 3 items, rb_cf_2
        // is inserted at index 2, before the stretch.
        for (int i = 0; i < boutons.size(); ++i)
            boutons[i]->setVisible(i < s.rb_cfItems.size());
        if (boutons.size() < s.rb_cfItems.size())
            for (int i = static_cast<int>(boutons.size()); i < s.rb_cfItems.size(); ++i) {
                auto *b = Radio(QStringLiteral("rb_cf_%1").arg(i), s.rb_cfItems.at(i), [this, i] {
                    m_mode->s.rb_cf = i;
                    m_mode->Modifie();
                });
                static_cast<QBoxLayout *>(cf->layout())->insertWidget(i, b);
            }
    }
    Choisit(r, "rb_cf", s.rb_cf);
    Choisit(r, "rb_meca", s.rb_meca);
    Choisit(r, "rb_mot", s.rb_mot);
    Choisit(r, "rb_cc", s.rb_cc);
    Choisit(r, "rb_grille", s.rb_grille);
    Coche(r, "cbJointVisse", s.cbJointVisse);
    Liste(r, "cbGrillesEsthetiquesVolets", s.cbGrillesEsthetiquesVolets);

    // Pagers.
    m_pager->setCurrentIndex(s.page);
    for (std::size_t p = 0; p < m_sousPagers.size(); ++p)
        m_sousPagers[p]->setCurrentIndex(s.sousPage[p]);
    // Result tabs the engine does not offer are hidden rather than removed, so tab indices keep
    // matching m_grilles.
    for (int i = 0; i < kNombreOngletsResultat; ++i)
        m_resultats->setTabVisible(i, s.ongletsVisibles[static_cast<std::size_t>(i)]);
    m_resultats->setCurrentIndex(s.ongletActif);
    AfficheGrilles();

    // Printing needs a chosen size and the print forms.
    const bool impression = ImpressionFicheVolet() != nullptr;
    m_imprimer->setEnabled(s.impressionActive && impression);
    m_imprimer->setToolTip(!impression ? kSansImpression : (s.impressionActive ? QString() : kChoisirDabord));
    m_actualise = false;
}

void TfrmModeVolet::AfficheGrilles()
{
    for (int i = 0; i < kNombreOngletsResultat; ++i)
        AfficheGrille(i);
}

void TfrmModeVolet::AfficheGrille(int onglet)
{
    // Signals stay blocked for the whole update, so rebuilding and selecting call neither
    // cellClicked nor the keyboard handler.
    Platform::Grille *g = m_grilles[static_cast<std::size_t>(onglet)];
    const TModeleGrilleVolet &m = m_mode->Grille(onglet);
    QSignalBlocker bloque(g);
    // The grid is rebuilt when its content changed; the selection always follows.
    QStringList contenu = m.entetes;
    contenu << m.message;
    for (const TLigneGrilleVolet &l : m.lignes)
        contenu << l.textes;
    // The signature is the captions, the message and every row's texts joined by ';'. An equal
    // signature on a grid with rows leaves it untouched.
    const QString signature = contenu.join(QLatin1Char(';'));
    if (g->property("signature").toString() != signature || g->rowCount() == 0) {
        g->setProperty("signature", signature);
        g->clearSpans();
        g->clearContents();
        g->setHorizontalHeaderLabels(EntetesAvecUnites(m.entetes));
        // At least one row, so an empty result still has a row to carry the message across the
        // five columns.
        g->setRowCount(std::max<int>(1, static_cast<int>(m.lignes.size())));
        if (m.lignes.empty()) {
            if (!m.message.isEmpty()) {
                g->setSpan(0, 0, 1, 5);
                g->setCellule(0, 0, m.message);
            }
            g->ajusteLigneMessage();
        } else {
            g->ajusteLigneMessage();
            for (int ligne = 0; ligne < static_cast<int>(m.lignes.size()); ++ligne) {
                const TLigneGrilleVolet &l = m.lignes[static_cast<std::size_t>(ligne)];
                // One tooltip per row, with the row counted from 1 for the engine.
                const QString bulle = m_mode->TexteBulle(onglet, ligne + 1);
                for (int c = 0; c < 5; ++c) {
                    auto *item = new QTableWidgetItem(l.textes.value(c));
                    // Every cell is a number: right-aligned, the pressure drop centred.
                    item->setTextAlignment(c == 3 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
                    item->setToolTip(bulle);
                    // A negative band means no background colour.
                    if (l.bande >= 0)
                        item->setBackground(CouleurBande(l.bande));
                    // Red or black text only for marking kinds other than Aucun and Bandes.
                    if (m.marquage != TMarquageGrille::Aucun && m.marquage != TMarquageGrille::Bandes)
                        item->setForeground(l.rouge ? QColor(Qt::red) : QColor(Qt::black));
                    g->setItem(ligne, c, item);
                }
            }
        }
    }
    // ligneChoisie counts from 1, with 0 or less meaning none: 3 selects grid row 2.
    if (m.ligneChoisie > 0) {
        g->setCurrentCell(m.ligneChoisie - 1, 0);
        g->selectRow(m.ligneChoisie - 1);
    } else {
        g->clearSelection();
        g->setCurrentItem(nullptr);
    }
}

// Actions -------------------------------------------------------------------------

void TfrmModeVolet::ChangePage(int page)
{
    if (m_actualise)
        return;
    // The engine says whether to warn. The message comes after the redraw, so the new page is
    // already shown behind it.
    const bool avertir = m_mode->ChangePage(page);
    Actualise();
    if (avertir)
        Platform::afficherInformation(QStringLiteral("Dujamir : Ancienne gamme NON CE : uniquement pour étude rénovation !"));
}

void TfrmModeVolet::ClicGrille(int onglet, int ligne)
{
    // A row the engine refuses to choose is unselected, and nothing is redrawn.
    if (!m_mode->Choisit(onglet, ligne)) {
        m_grilles[static_cast<std::size_t>(onglet)]->clearSelection();
        return;
    }
    Actualise();
}

void TfrmModeVolet::Recherche()
{
    // A field of the page that holds no value: no search, its note says why.
    if (!PremiereSaisieNonValide(this).isEmpty())
        return;
    // A refused text kept in a field (see Nombre) blocks the search too, and the note goes to that
    // field.
    const TChampRefuse refus = m_mode->SaisieRefusee();
    if (!refus.Aucun()) {
        MontreNoteChamp(this, refus.Nom, refus.Message);
        return;
    }
    {
        // Scoped so the wait cursor ends before the redraw.
        Platform::CurseurAttente attente;
        m_mode->Recherche();
    }
    Actualise();
}

void TfrmModeVolet::Imprime()
{
    IImpressionFicheVolet *impression = ImpressionFicheVolet();
    // The button is disabled in these cases too; this guard also covers a call while it is not.
    if (!impression || !m_mode->s.impressionActive)
        return;
    bool passageLibreGrille = true;
    // The flag starts true and the options dialog may change it; a false return stops printing.
    if (!impression->OptionsImpressionFiche(passageLibreGrille))
        return;
    // The engine builds the sheet, and only the grid free-area choice is set by the form.
    TFicheVoletModeVolet fiche = m_mode->FicheImpression();
    fiche.ImprimerPassageLibreGrille = passageLibreGrille;
    impression->ApercuFiche(fiche);
}

void TfrmModeVolet::ReseauZobu(int mode)
{
    // The network is edited on a copy, so a cancelled edit leaves the mode unchanged. Only an
    // accepted edit is handed back through ValideReseauZobu.
    TReseau copie;
    m_mode->PrepareReseauZobu(mode, copie);
    if (!frmRaccordement()->EditeReseau(copie, static_cast<uint8_t>(mode)))
        return;
    m_mode->ValideReseauZobu(mode, copie);
    Actualise();
}
