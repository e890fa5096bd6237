/*
 * A modal Qt dialog that edits a duct network: a departure section, an ordered list of components
 * in the direction of the air, and an arrival section. EditeReseau copies the network into Reseau
 * and FormShow resets the fields and chooses the visible pages from the mode. Only Valider copies
 * Reseau back. Clicking a table row loads that component into the page for its nature, and Ajouter
 * or Modifier checks that page with ChampsValides before AjouteComposant writes it. Insérer puts
 * an empty placeholder at the selected row and sets FInsert so that the next Ajouter fills it; the
 * placeholder is removed when another row is clicked. Outlet sizes come from the grille list,
 * matched by designation.
 */
#include "PressureDrop/Forms/FrmRaccordement.h"

#include "Platform/Core/Messages.h"
#include "Platform/Ui/ClavierListe.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "StudyModel/Engine/SaisieNumerique.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ChampNumerique.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


namespace {

// The outlets of the "Amenée d'air et rejet" page, by code (= Tag).
struct TSortie {
    // objet is the radio button's object name, legende its text and the outlet name in warnings,
    // texteGrille the text in the Carac. column, nomTable the Designation looked up in the grille
    // list, and famille 0 (height and width lists) or 1 (diameter list), like TComposant::Famille.
    const char *objet;
    const char *legende;
    const char *texteGrille;
    const char *nomTable;
    int famille;
};
// The index of an entry is both the Tag of its radio button and the Caracteristique stored for an
// outlet component. ActiverTransformations and cbRejHauteurChange rely on entries 0 and 1 being
// the only family-0 outlets, and on entry 2 being the first circular one.
constexpr std::array<TSortie, 6> kSorties{{
    {"rbLH514", "KH 514", "KH 514", "KH 514 Standard", 0},
    {"rbKVK387", "KVK 387", "KVK 387", "KVK 387 Standard", 0},
    {"rbKM512", "KM 512", "KM 512", "KM 512 Standard", 1},
    {"rbSTSArdoise", "Sortie de Toit Standard (ardoise)", "STS Ardoise", "Sortie de Toit Standard Ardoise", 1},
    {"rbSTSTuile", "Sortie de Toit Standard (tuile)", "STS Tuile", "Sortie de Toit Standard Tuile", 1},
    {"rbVisiere", "Visière pare-pluie grillagée", "Visiere pare-pluie", "Visiere pare-pluie", 1},
}};

// The index equals both the tab index of the page and TComposant::Nature, so the tabs must be
// added in this order.
const char *const kNatures[] = {"Linéaire", "Coude", "Transformation", "Spécial", "Amenée d'air et rejet"};
// These values also index btModifier and btSuppr, and are passed to ChampsValides and
// AjouteComposant as the nature.
enum Page { PageLineaire = 0, PageCoude = 1, PageTransfo = 2, PageSpecial = 3, PageRejet = 4 };

// The literals in this file carry accented characters, so they are read as UTF-8.
QString Texte(const char *utf8) { return QString::fromUtf8(utf8); }

// Real ranges of the entries: a straight duct up to 100 m, duct and outlet
// sizes up to 5 m, a loss coefficient K (Pa per (m3/h)^2) up to 1.
constexpr int kLongueurMax = 100000;
// kDimensionMax also sets the range of the rectangular-transformation height spin box.
constexpr int kDimensionMax = 5000;
constexpr double kCoefficientKMax = 1.0;
// The K field accepts at most this many decimals, and the warning in ChampsValides quotes the same
// number.
constexpr int kDecimalesK = 12;
const QString kMm = QStringLiteral("mm");

// The ranges in millimetres, one each for the note beside a field and the
// refusal of "Ajouter", so that both write their numbers alike.
TPlageSaisie PlageLongueur() { return TPlageSaisie::De(QStringLiteral("Longueur du linéaire"), 1, kLongueurMax, kMm); }
// The minimum is 1, so a zero size is refused on "Ajouter" even though the fields start at "0".
TPlageSaisie PlageDimension(const QString &champ) { return TPlageSaisie::De(champ, 1, kDimensionMax, kMm); }

// The whole number of a field, when it reads within [minimum, maximum].
bool EntierDans(const QString &texte, int minimum, int maximum, int &valeur)
{
    // This is false when the text does not parse or is outside the range; for example "0" against
    // [1, 5000] gives false. Callers use only the boolean, not valeur.
    return EssaieStrToInt(texte, valeur) && valeur >= minimum && valeur <= maximum;
}

} // namespace

// m_grilles points to the list returned by Lst_Grilles(), which supplies the outlet sizes. The
// five pages are built first, and each one fills its own slot in btModifier and btSuppr, so those
// arrays are complete before any ActiveBoutons call.
TfrmRaccordement::TfrmRaccordement(QWidget *parent)
    : QDialog(parent), m_grilles(&Lst_Grilles())
{
    setObjectName(QStringLiteral("frmRaccordement"));
    setWindowTitle(QStringLiteral("Gestion des raccordements"));

    pgComposants = new QTabWidget(this);
    pgComposants->setObjectName(QStringLiteral("pgComposants"));
    // The tabs sit on the left, and the network table with both ends sits on the right.
    pgComposants->setTabPosition(QTabWidget::West);
    pgComposants->addTab(CreePageLineaire(), Texte(kNatures[0]));
    pgComposants->addTab(CreePageCoude(), Texte(kNatures[1]));
    pgComposants->addTab(CreePageTransfo(), Texte(kNatures[2]));
    pgComposants->addTab(CreePageSpecial(), Texte(kNatures[3]));
    pgComposants->addTab(CreePageRejet(), Texte(kNatures[4]));
    pgComposants->setMinimumWidth(400);
    // On a tab change, pgComposantsChanging re-enables the fields of the Transformation or outlet
    // page to match the family of the preceding section.
    connect(pgComposants, &QTabWidget::currentChanged, this, &TfrmRaccordement::pgComposantsChanging);

    // Right panel: departure, components, arrival.
    auto groupeExtremite = [this](const QString &titre, QCheckBox *&circ, QCheckBox *&rect, QLabel *&label,
                                  QLabel *&dimension, const QString &suffixe) {
        // The lambda builds one end group and returns its widgets through the reference arguments,
        // so the members for the departure and the arrival are set by the two calls below.
        auto *g = new QGroupBox(titre, this);
        auto *l = new QHBoxLayout(g);
        circ = new QCheckBox(QStringLiteral("Circulaire"), g);
        circ->setObjectName(QStringLiteral("cb%1Circ").arg(suffixe));
        rect = new QCheckBox(QStringLiteral("Rectangulaire"), g);
        rect->setObjectName(QStringLiteral("cb%1Rect").arg(suffixe));
        label = new QLabel(QStringLiteral("Dimensions :"), g);
        dimension = new QLabel(g);
        dimension->setObjectName(QStringLiteral("lbDimension%1").arg(suffixe));
        QFont gras = dimension->font();
        gras.setBold(true);
        dimension->setFont(gras);
        l->addWidget(circ);
        l->addWidget(rect);
        l->addSpacing(16);
        l->addWidget(label);
        l->addWidget(dimension);
        l->addStretch();
        // The indicators only show the families: a click puts them back.
        for (QCheckBox *cb : {circ, rect})
            connect(cb, &QCheckBox::clicked, cb, [cb] { cb->setChecked(true); });
        return g;
    };
    // Label3 and Label4 are the "Dimensions :" titles; AfficheDimensions hides them together with
    // the value when a section has no size.
    QGroupBox *depart = groupeExtremite(QStringLiteral("Départ :"), cbDepartCirc, cbDepartRect, Label3,
                                        lbDimensionDepart, QStringLiteral("Depart"));
    QGroupBox *arrivee = groupeExtremite(QStringLiteral("Arrivée :"), cbArriveeCirc, cbArriveeRect, Label4,
                                         lbDimensionArrivee, QStringLiteral("Arrivee"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));

    // The table starts with one blank row, and AfficheComposants keeps at least one row even for
    // an empty network.
    sgComposants = new QTableWidget(1, 3, this);
    sgComposants->setObjectName(QStringLiteral("sgComposants"));
    sgComposants->setHorizontalHeaderLabels({QStringLiteral("Nature"), QStringLiteral("Dims."), QStringLiteral("Carac.")});
    sgComposants->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgComposants->setSelectionMode(QAbstractItemView::SingleSelection);
    sgComposants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgComposants->setAlternatingRowColors(true);
    sgComposants->verticalHeader()->setVisible(false);
    sgComposants->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    sgComposants->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    sgComposants->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    sgComposants->setContextMenuPolicy(Qt::CustomContextMenu);
    sgComposants->setMinimumSize(420, 260);
    // The event filter turns a key release of Insert or Delete in the table into Insérer or
    // Supprimer.
    sgComposants->installEventFilter(this);
    // Table rows count from 0, whereas sgComposantsClickCell and FLigneActuelle count grid lines
    // from 1, with 0 meaning no line.
    connect(sgComposants, &QTableWidget::cellClicked, this, [this](int ligne, int) { sgComposantsClickCell(ligne + 1); });
    // A click shows the component in its page: so does the row the arrows reach.
    Platform::brancheClavierListe(*sgComposants, {}, [this](const QModelIndex &l) { sgComposantsClickCell(l.row() + 1); });
    pmComposants = new QMenu(sgComposants);
    pmComposants->setObjectName(QStringLiteral("pmComposants"));
    miSuppr = pmComposants->addAction(QStringLiteral("Supprimer"));
    miSuppr->setObjectName(QStringLiteral("miSuppr"));
    miInserer = pmComposants->addAction(QStringLiteral("Insérer"));
    miInserer->setObjectName(QStringLiteral("miInserer"));
    connect(miSuppr, &QAction::triggered, this, &TfrmRaccordement::miSupprClick);
    connect(miInserer, &QAction::triggered, this, &TfrmRaccordement::miInsererClick);
    // A right click on a row selects it first, so that the menu acts on that row. A click below
    // the last row (rowAt gives -1) keeps the current selection.
    connect(sgComposants, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const int ligne = sgComposants->rowAt(pos.y());
        if (ligne >= 0)
            sgComposantsClickCell(ligne + 1);
        pmComposants->popup(sgComposants->viewport()->mapToGlobal(pos));
    });

    auto *droite = new QVBoxLayout;
    droite->addWidget(depart);
    auto *groupeComposants = new QGroupBox(QStringLiteral("Composants du réseau, dans le sens de l'air"), this);
    auto *lc = new QVBoxLayout(groupeComposants);
    lc->addWidget(sgComposants);
    droite->addWidget(groupeComposants, 1);
    droite->addWidget(arrivee);

    auto *haut = new QHBoxLayout;
    haut->addWidget(pgComposants);
    haut->addLayout(droite, 1);

    auto *btValider = new QPushButton(QStringLiteral("Valider"), this);
    btValider->setObjectName(QStringLiteral("btValider"));
    btValider->setDefault(true);
    auto *btAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btAnnuler->setObjectName(QStringLiteral("btAnnuler"));
    // Accepting makes EditeReseau copy the edited network back to the caller.
    connect(btValider, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    auto *bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(btValider);
    bas->addWidget(btAnnuler);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(haut, 1);
    principal->addLayout(bas);
    resize(960, 520);
}

// The field starts at "0", and the event filter selects its whole text on a mouse click.
QLineEdit *TfrmRaccordement::ChampNumerique(const QString &nom, const TPlageSaisie &plage)
{
    auto *champ = new QLineEdit(QStringLiteral("0"), this);
    champ->setObjectName(nom);
    // Typed and pasted text goes through the field's range: a text it
    // refuses stays, marked, with a note naming the field and its range, and
    // "Ajouter" and "Modifier" refuse it.
    LieChampNumerique(champ, [plage] { return plage; }, nullptr);
    champ->setAlignment(Qt::AlignRight);
    champ->setMaximumWidth(120);
    champ->installEventFilter(this);
    return champ;
}

// Each page gets its own three buttons. Every Ajouter and every Modifier share one slot, which
// reads the current tab to find the nature, and every Supprimer calls miSupprClick. Object names
// are numbered from 1, one higher than the page index.
QWidget *TfrmRaccordement::CreeBoutonsPage(int page)
{
    auto *boutons = new QWidget(this);
    auto *l = new QHBoxLayout(boutons);
    l->setContentsMargins(0, 0, 0, 0);
    auto *ajouter = new QPushButton(QStringLiteral("Ajouter"), boutons);
    ajouter->setObjectName(QStringLiteral("btAjouter%1").arg(page + 1));
    btModifier[static_cast<std::size_t>(page)] = new QPushButton(QStringLiteral("Modifier"), boutons);
    btModifier[static_cast<std::size_t>(page)]->setObjectName(QStringLiteral("btModifier%1").arg(page + 1));
    btSuppr[static_cast<std::size_t>(page)] = new QPushButton(QStringLiteral("Supprimer"), boutons);
    btSuppr[static_cast<std::size_t>(page)]->setObjectName(QStringLiteral("btSuppr%1").arg(page + 1));
    connect(ajouter, &QPushButton::clicked, this, &TfrmRaccordement::btAjouterClick);
    connect(btModifier[static_cast<std::size_t>(page)], &QPushButton::clicked, this, &TfrmRaccordement::btModifier1Click);
    connect(btSuppr[static_cast<std::size_t>(page)], &QPushButton::clicked, this, &TfrmRaccordement::miSupprClick);
    l->addWidget(ajouter);
    l->addWidget(btModifier[static_cast<std::size_t>(page)]);
    l->addWidget(btSuppr[static_cast<std::size_t>(page)]);
    l->addStretch();
    return boutons;
}

namespace {
// The grey help text goes at the top, then the fields, a stretch, and the buttons at the bottom.
QWidget *Page(QWidget *parent, const QString &nom, QLayout *champs, QWidget *boutons, const QString &aide)
{
    auto *page = new QWidget(parent);
    page->setObjectName(nom);
    auto *l = new QVBoxLayout(page);
    auto *texte = new QLabel(aide, page);
    texte->setWordWrap(true);
    texte->setStyleSheet(QStringLiteral("color: palette(mid);"));
    l->addWidget(texte);
    l->addLayout(champs);
    l->addStretch();
    l->addWidget(boutons);
    return page;
}
// A field with its title before and its unit after, indented under its choice.
QWidget *LigneChamp(QWidget *parent, const QString &titre, QWidget *champ)
{
    auto *w = new QWidget(parent);
    auto *l = new QHBoxLayout(w);
    // The 24-pixel left margin indents the row under the radio button it belongs to.
    l->setContentsMargins(24, 0, 0, 0);
    auto *label = new QLabel(titre, w);
    label->setMinimumWidth(70);
    l->addWidget(label);
    l->addWidget(champ);
    l->addWidget(new QLabel(QStringLiteral("mm"), w));
    l->addStretch();
    return w;
}
} // namespace

QWidget *TfrmRaccordement::CreePageLineaire()
{
    auto *f = new QFormLayout;
    edLongueurLineaire = ChampNumerique(QStringLiteral("edLongueurLineaire"), PlageLongueur());
    f->addRow(QStringLiteral("Longueur du linéaire (en mm) :"), edLongueurLineaire);
    return Page(this, QStringLiteral("pgLineaire"), f, CreeBoutonsPage(PageLineaire),
                QStringLiteral("Conduit droit dans la section qui le précède."));
}

// 90° is the default. "Avec aubes" is recorded only with 90°; AjouteComposant writes "1" for any
// 45° elbow, whatever the box says.
QWidget *TfrmRaccordement::CreePageCoude()
{
    auto *f = new QVBoxLayout;
    rbCoude90 = new QRadioButton(QStringLiteral("Coude à 90°"), this);
    rbCoude90->setObjectName(QStringLiteral("rbCoude90"));
    rbCoude90->setChecked(true);
    rbCoude45 = new QRadioButton(QStringLiteral("Coude à 45°"), this);
    rbCoude45->setObjectName(QStringLiteral("rbCoude45"));
    cbCoudeAvecAubes = new QCheckBox(QStringLiteral("Avec aubes"), this);
    cbCoudeAvecAubes->setObjectName(QStringLiteral("cbCoudeAvecAubes"));
    f->addWidget(rbCoude90);
    f->addWidget(rbCoude45);
    f->addSpacing(6);
    f->addWidget(cbCoudeAvecAubes);
    return Page(this, QStringLiteral("pgCoude"), f, CreeBoutonsPage(PageCoude),
                QStringLiteral("Coude dans la section qui le précède."));
}

// The circular choice has a diameter text field. The rectangular choice has a height spin box and
// a width text field. ActiverTransformations enables the radio button together with its rows.
QWidget *TfrmRaccordement::CreePageTransfo()
{
    auto *f = new QVBoxLayout;
    rbRC = new QRadioButton(QStringLiteral("Transformation Circulaire"), this);
    rbRC->setObjectName(QStringLiteral("rbRC"));
    rbCR = new QRadioButton(QStringLiteral("Transformation Rectangulaire"), this);
    rbCR->setObjectName(QStringLiteral("rbCR"));
    edTransDRC = ChampNumerique(QStringLiteral("edTransDRC"), PlageDimension(QStringLiteral("Diamètre")));
    // The spin box admits 0, but ChampsValides refuses a height below 1 mm.
    edTransHCR = new TSpinNumerique([] { return TPlageSaisie::De(QStringLiteral("Hauteur"), 0, kDimensionMax, kMm); },
                                    this);
    edTransHCR->setObjectName(QStringLiteral("edTransHCR"));
    edTransHCR->setRange(0, kDimensionMax);
    edTransHCR->setSingleStep(10);
    edTransHCR->setAlignment(Qt::AlignRight);
    edTransHCR->setMaximumWidth(120);
    edTransLCR = ChampNumerique(QStringLiteral("edTransLCR"), PlageDimension(QStringLiteral("Largeur")));
    QWidget *diametre = LigneChamp(this, QStringLiteral("Diamètre"), edTransDRC);
    QWidget *hauteur = LigneChamp(this, QStringLiteral("Hauteur"), edTransHCR);
    QWidget *largeur = LigneChamp(this, QStringLiteral("Largeur"), edTransLCR);
    f->addWidget(rbRC);
    f->addWidget(diametre);
    f->addSpacing(6);
    f->addWidget(rbCR);
    f->addWidget(hauteur);
    f->addWidget(largeur);
    // These lists let ActiverTransformations enable or disable a choice together with its rows in
    // one loop.
    m_champsCirculaires = {rbRC, diametre};
    m_champsRectangulaires = {rbCR, hauteur, largeur};
    return Page(this, QStringLiteral("pgTransfo"), f, CreeBoutonsPage(PageTransfo),
                QStringLiteral("Changement de section : la section reste de la même famille que celle qui précède."));
}

QWidget *TfrmRaccordement::CreePageSpecial()
{
    auto *f = new QFormLayout;
    // K ranges from 0 to 1 with up to kDecimalesK decimals, and has no unit.
    edK = ChampNumerique(QStringLiteral("edK"), TPlageSaisie::De(QStringLiteral("Coefficient K pour la pièce"), 0.0,
                                                                 kCoefficientKMax, QString(), kDecimalesK));
    f->addRow(QStringLiteral("Coefficient K pour la pièce :"), edK);
    return Page(this, QStringLiteral("pgSpecial"), f, CreeBoutonsPage(PageSpecial),
                QStringLiteral("Pièce connue par son coefficient de perte de charge : ΔP = K × Q²."));
}

// One radio button is made per kSorties entry, with Tag set to its index. The height and width
// lists are not editable and are filled from the grille list. The diameter list is editable and
// checked against the dimension range.
QWidget *TfrmRaccordement::CreePageRejet()
{
    auto *f = new QVBoxLayout;
    for (std::size_t i = 0; i < kSorties.size(); ++i) {
        auto *rb = new QRadioButton(Texte(kSorties[i].legende), this);
        rb->setObjectName(QString::fromLatin1(kSorties[i].objet));
        rb->setProperty("Tag", static_cast<int>(i));
        // i is captured by value, so each button passes its own index to rbLH514Click.
        connect(rb, &QRadioButton::clicked, this, [this, i] { rbLH514Click(static_cast<int>(i)); });
        rbRejets[i] = rb;
        f->addWidget(rb);
    }
    // Each list is wrapped in an indented row titled with its name, followed by "mm".
    auto liste = [this](const QString &nom, const QString &titre, QComboBox *&cb, bool editable) {
        cb = new QComboBox(this);
        cb->setObjectName(nom);
        cb->setEditable(editable);
        cb->setMinimumWidth(100);
        return LigneChamp(this, titre, cb);
    };
    QWidget *h = liste(QStringLiteral("cbRejHauteur"), QStringLiteral("Hauteur"), cbRejHauteur, false);
    QWidget *l = liste(QStringLiteral("cbRejLargeur"), QStringLiteral("Largeur"), cbRejLargeur, false);
    QWidget *d = liste(QStringLiteral("cbRejDiametre"), QStringLiteral("Diamètre"), cbRejDiametre, true);
    // lineEdit() exists because the diameter list was made editable just above.
    LieChampNumerique(cbRejDiametre->lineEdit(),
                      [] { return PlageDimension(QStringLiteral("Diamètre")); }, nullptr);
    f->addSpacing(6);
    f->addWidget(h);
    f->addWidget(l);
    f->addWidget(d);
    m_champsRejetRect = {h, l};
    m_champsRejetCirc = {d};
    // activated comes only from a user choice, so a programmatic index change in
    // RemplitDimensionsRejet does not refill the widths a second time.
    connect(cbRejHauteur, &QComboBox::activated, this, &TfrmRaccordement::cbRejHauteurChange);
    return Page(this, QStringLiteral("AdvOfficePage1"), f, CreeBoutonsPage(PageRejet),
                QStringLiteral("Grille ou sortie en bout de réseau ; sa forme suit la section qui la précède."));
}

// The key handling applies only to the table. The select-all applies to every QLineEdit this
// filter is installed on. The event is always passed on, never consumed.
bool TfrmRaccordement::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == sgComposants && evenement->type() == QEvent::KeyRelease) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Insert)
            miInsererClick();
        else if (touche == Qt::Key_Delete)
            miSupprClick();
    }
    // A click in a numeric field selects its whole text.
    if (evenement->type() == QEvent::MouseButtonRelease)
        if (auto *champ = qobject_cast<QLineEdit *>(objet))
            champ->selectAll();
    return QDialog::eventFilter(objet, evenement);
}

// The dialog edits a copy. On Annuler reseauEtage is left as it was and the result is false; on
// Valider the copy is assigned back and the result is true.
bool TfrmRaccordement::EditeReseau(TReseau &reseauEtage, uint8_t mode)
{
    ModeReseau = mode;
    Reseau.Assign(&reseauEtage);
    FormShow();
    if (exec() != QDialog::Accepted)
        return false;
    reseauEtage.Assign(&Reseau);
    return true;
}

// The single dialog instance is reused across calls, so every field, flag and indicator is reset
// here before the network of the new call is shown.
void TfrmRaccordement::FormShow()
{
    FInsert = false;
    // Each call starts with the outlet page hidden and the Transformation page shown. Modes 1 and
    // 2 then hide Transformation, and mode 5 shows the outlet page.
    pgComposants->setCurrentIndex(PageLineaire);
    pgComposants->setTabVisible(PageRejet, false);
    pgComposants->setTabVisible(PageTransfo, true);
    MasqueSelection();
    ActiveBoutons(false);
    // Each end indicator starts unchecked and disabled. The indicateur lambda then enables and
    // checks only the box matching a known family.
    for (QCheckBox *cb : {cbDepartCirc, cbDepartRect, cbArriveeCirc, cbArriveeRect}) {
        cb->setEnabled(false);
        cb->setChecked(false);
    }
    // A new straight duct is proposed at 1500 mm.
    edLongueurLineaire->setText(QStringLiteral("1500"));
    rbCoude90->setChecked(true);
    cbCoudeAvecAubes->setChecked(false);
    rbRC->setChecked(true);
    edTransDRC->setText(QStringLiteral("0"));
    edTransHCR->setValue(0);
    edTransLCR->setText(QStringLiteral("0"));
    edK->setText(QStringLiteral("0"));
    rbRejets[0]->setChecked(true);

    // Famille 0 selects the Rectangulaire box and 1 the Circulaire box; any other value leaves
    // both boxes as reset.
    auto indicateur = [](const TComposant &c, QCheckBox *circ, QCheckBox *rect) {
        QCheckBox *cb = c.Famille == 0 ? rect : (c.Famille == 1 ? circ : nullptr);
        if (cb) {
            cb->setEnabled(true);
            cb->setChecked(true);
        }
    };
    DispositionEditeurReseau(Reseau, ModeReseau);
    // Modes 0 to 4 mark both ends; mode 5 marks only the departure. Any other mode leaves both
    // ends unmarked.
    switch (ModeReseau) {
    case 0:
    case 1:
    case 2:
    case 3:
        indicateur(Reseau.Depart, cbDepartCirc, cbDepartRect);
        indicateur(Reseau.Arrivee, cbArriveeCirc, cbArriveeRect);
        if (ModeReseau == 1 || ModeReseau == 2)
            pgComposants->setTabVisible(PageTransfo, false);
        break;
    case 4:
        indicateur(Reseau.Depart, cbDepartCirc, cbDepartRect);
        indicateur(Reseau.Arrivee, cbArriveeCirc, cbArriveeRect);
        break;
    case 5:
        indicateur(Reseau.Depart, cbDepartCirc, cbDepartRect);
        pgComposants->setTabVisible(PageRejet, true);
        break;
    default:
        break;
    }
    AfficheDimensions(Reseau.Depart, Label3, lbDimensionDepart);
    AfficheDimensions(Reseau.Arrivee, Label4, lbDimensionArrivee);
    // AfficheDimensions sets visibility on every call, so the arrival labels are hidden after it
    // in mode 5. A later call in another mode shows them again when the arrival has a size.
    if (ModeReseau == 5) {
        Label4->setVisible(false);
        lbDimensionArrivee->setVisible(false);
    }
    AfficheComposants();
}

// A rectangular section with Largeur 400 and Hauteur 200 shows "400 x 200 mm". A zero size or an
// unknown family gives an empty text, and then both labels are hidden.
void TfrmRaccordement::AfficheDimensions(const TComposant &c, QLabel *titre, QLabel *texte)
{
    QString dimensions;
    if (c.Famille == 0 && c.Largeur != 0 && c.Hauteur != 0)
        dimensions = QStringLiteral("%1 x %2 mm").arg(c.Largeur).arg(c.Hauteur);
    else if (c.Famille == 1 && c.Diametre != 0)
        dimensions = QStringLiteral("%1 mm").arg(c.Diametre);
    texte->setText(dimensions);
    titre->setVisible(!dimensions.isEmpty());
    texte->setVisible(!dimensions.isEmpty());
}

// index is the 0-based row (the selected grid line minus 1) and is ignored when appending. When
// FInsert and modifie are both set, no component is chosen and only VerificationTransformation
// runs.
void TfrmRaccordement::AjouteComposant(int nature, bool modifie, int index)
{
    TComposant *cible = nullptr;
    // Without insert and without modify, a new component is appended at the end of the list.
    if (!FInsert && !modifie) {
        Reseau.Liste.Add(std::make_unique<TComposant>());
        cible = Reseau.Liste.GetItem(Reseau.Liste.Count() - 1);
    } else if (!FInsert && modifie) {
        cible = Reseau.Liste.GetItem(index);
    } else if (FInsert && !modifie) {
        cible = Reseau.Liste.GetItem(index);
        FInsert = false;
    }
    if (cible) {
        cible->Nature = nature;
        if (nature == PageLineaire || nature == PageCoude) {
            // This finds the target's position by pointer. For example, a component appended to a
            // list of 3 is at position 3 and inherits from item 2; at position 0 it inherits from
            // the departure.
            const int position = [&] {
                for (int i = 0; i < Reseau.Liste.Count(); ++i)
                    if (Reseau.Liste.GetItem(i) == cible)
                        return i;
                return 0;
            }();
            // Straight ducts and elbows keep the section of what precedes them. A departure of
            // diameter 250 gives a first straight duct of Famille 1 and Diametre 250.
            const TComposant &avant = position == 0 ? Reseau.Depart : *Reseau.Liste.GetItem(position - 1);
            cible->Famille = avant.Famille;
            if (avant.Famille == 1)
                cible->Diametre = avant.Diametre;
            else if (avant.Famille == 0) {
                cible->Hauteur = avant.Hauteur;
                cible->Largeur = avant.Largeur;
            }
        }
        // Caracteristique encodes the page's choice as text. For a straight duct it is the length
        // in mm; for an elbow "00" (90°), "01" (90° with vanes) or "1" (45°); for a transformation
        // "0" (circular) or "1" (rectangular); for a Spécial part the K text; for an outlet its
        // kSorties index.
        switch (nature) {
        case PageLineaire:
            cible->Caracteristique = edLongueurLineaire->text();
            break;
        case PageCoude:
            if (rbCoude90->isChecked())
                cible->Caracteristique = cbCoudeAvecAubes->isChecked() ? QStringLiteral("01") : QStringLiteral("00");
            else
                cible->Caracteristique = QStringLiteral("1");
            break;
        case PageTransfo:
            if (rbRC->isChecked()) {
                cible->Famille = 1;
                // A negative parse is raised to 0 before the unsigned cast, so it cannot wrap to a
                // huge size.
                cible->Diametre = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(edTransDRC->text())));
                cible->Caracteristique = QStringLiteral("0");
            } else {
                cible->Famille = 0;
                cible->Hauteur = static_cast<uint32_t>(edTransHCR->value());
                cible->Largeur = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(edTransLCR->text())));
                cible->Caracteristique = QStringLiteral("1");
            }
            break;
        case PageSpecial:
            cible->Caracteristique = edK->text();
            break;
        case PageRejet:
            // An outlet takes its family from the table, not from the preceding section, and its
            // size from the lists of that family.
            for (std::size_t i = 0; i < kSorties.size(); ++i) {
                if (!rbRejets[i]->isChecked())
                    continue;
                cible->Caracteristique = QString::number(i);
                cible->Famille = kSorties[i].famille;
                if (cible->Famille == 0) {
                    cible->Hauteur = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(cbRejHauteur->currentText())));
                    cible->Largeur = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(cbRejLargeur->currentText())));
                } else {
                    cible->Diametre = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(cbRejDiametre->currentText())));
                }
            }
            break;
        default:
            break;
        }
    }
    // This runs after every add or modify, and also after a deletion in miSupprClick.
    VerificationTransformation(Reseau);
}

// On an empty list nothing is deleted.
void TfrmRaccordement::SupprimeComposant(int index)
{
    if (Reseau.Liste.Count() > 0)
        Reseau.Liste.Delete(index);
}

// The empty component goes in at index, so the selected component moves one row down and the new
// one takes its grid line. Nothing is inserted into an empty list.
void TfrmRaccordement::InsereComposant(int index)
{
    if (Reseau.Liste.Count() > 0)
        Reseau.Liste.Insert(index, std::make_unique<TComposant>());
}

// All rows are rebuilt from Reseau. sgComposantsClickCell treats a row with an empty Nature text
// as no component.
void TfrmRaccordement::AfficheComposants()
{
    const int n = Reseau.Liste.Count();
    sgComposants->clearContents();
    sgComposants->setRowCount(n == 0 ? 1 : n);
    for (int i = 0; i < n; ++i) {
        const TComposant &c = *Reseau.Liste.GetItem(i);
        QString dimensions, caracteristique;
        TexteDimensionsComposant(i, dimensions);
        TexteCaracteristiqueComposant(i, caracteristique);
        // A Nature outside 0–4 shows an empty nature, which also makes its row unselectable.
        const QString nature = (c.Nature >= 0 && c.Nature <= 4) ? Texte(kNatures[c.Nature]) : QString();
        sgComposants->setItem(i, 0, new QTableWidgetItem(nature));
        sgComposants->setItem(i, 1, new QTableWidgetItem(dimensions));
        sgComposants->setItem(i, 2, new QTableWidgetItem(caracteristique));
    }
}

// A rectangular component with Largeur 500 and Hauteur 300 reads "L: 500, H: 300". A zero size
// reads "A définir", and an unknown family leaves the text empty.
void TfrmRaccordement::TexteDimensionsComposant(int index, QString &texte) const
{
    texte.clear();
    const TComposant *c = Reseau.Liste.GetItem(index);
    if (!c)
        return;
    if (c->Famille == 0)
        texte = (c->Largeur != 0 && c->Hauteur != 0) ? QStringLiteral("L: %1, H: %2").arg(c->Largeur).arg(c->Hauteur)
                                                    : QStringLiteral("A définir");
    else if (c->Famille == 1)
        texte = c->Diametre != 0 ? QStringLiteral("Diam: %1").arg(c->Diametre) : QStringLiteral("A définir");
}

// This decodes the codes written by AjouteComposant. An unknown code leaves the text empty. The
// transformation code "2" is read here but not written by this form.
void TfrmRaccordement::TexteCaracteristiqueComposant(int index, QString &texte) const
{
    texte.clear();
    const TComposant *c = Reseau.Liste.GetItem(index);
    if (!c)
        return;
    const QString &k = c->Caracteristique;
    switch (c->Nature) {
    case PageLineaire:
        texte = QStringLiteral("Long: %1 mm").arg(k);
        break;
    case PageCoude:
        if (k == QLatin1String("01"))
            texte = QStringLiteral("90° à aubes");
        else if (k == QLatin1String("00"))
            texte = QStringLiteral("90° sans aubes");
        else if (k == QLatin1String("1"))
            texte = QStringLiteral("45° sans aubes");
        break;
    case PageTransfo:
        if (k == QLatin1String("0"))
            texte = QStringLiteral("Circulaire");
        else if (k == QLatin1String("1"))
            texte = QStringLiteral("Rectangulaire");
        else if (k == QLatin1String("2"))
            texte = QStringLiteral("Coudée 90°");
        break;
    case PageSpecial:
        texte = QStringLiteral("Coeff. K = %1").arg(k);
        break;
    // Only the exact digits of an index are accepted. "3" shows "STS Ardoise", while "03" or " 3"
    // fail the round-trip comparison and show nothing.
    case PageRejet: {
        bool ok = false;
        const int code = k.toInt(&ok);
        if (ok && code >= 0 && code < static_cast<int>(kSorties.size()) && k == QString::number(code))
            texte = Texte(kSorties[static_cast<std::size_t>(code)].texteGrille);
        break;
    }
    default:
        break;
    }
}

// Fills the page of the component at 0-based index with its stored values. Nothing happens for a
// missing component or a Nature outside 0–4.
void TfrmRaccordement::AfficherComposant(int index)
{
    const TComposant *c = Reseau.Liste.GetItem(index);
    if (!c || c->Nature < 0 || c->Nature > 4)
        return;
    {
        // Signals are blocked so that the tab change does not call pgComposantsChanging.
        // Transformation and outlet components call ActiverTransformations themselves, before
        // their stored values are set.
        const QSignalBlocker bloque(pgComposants);
        pgComposants->setCurrentIndex(c->Nature);
    }
    const QString &k = c->Caracteristique;
    switch (c->Nature) {
    case PageLineaire:
        edLongueurLineaire->setText(k);
        break;
    case PageCoude:
        rbCoude90->setChecked(k == QLatin1String("01") || k == QLatin1String("00"));
        rbCoude45->setChecked(k == QLatin1String("1"));
        cbCoudeAvecAubes->setChecked(k == QLatin1String("01"));
        break;
    case PageTransfo:
        // ActiverTransformations resets the radio buttons and lists to defaults, so it has to run
        // before the stored choice is applied, or the stored choice would be overwritten.
        ActiverTransformations();
        if (k == QLatin1String("0")) {
            rbRC->setChecked(true);
            edTransDRC->setText(QString::number(c->Diametre));
        } else if (k == QLatin1String("1")) {
            rbCR->setChecked(true);
            // The stored height is capped at 5000 to fit the spin box range.
            edTransHCR->setValue(static_cast<int>(std::min<uint32_t>(c->Hauteur, kDimensionMax)));
            edTransLCR->setText(QString::number(c->Largeur));
        }
        break;
    case PageSpecial:
        edK->setText(k);
        break;
    case PageRejet: {
        ActiverTransformations();
        // An out-of-range code leaves the defaults that ActiverTransformations chose.
        const int code = StrToIntSansErreur(k);
        if (code < 0 || code >= static_cast<int>(kSorties.size()))
            break;
        rbRejets[static_cast<std::size_t>(code)]->setChecked(true);
        const QString nom = Texte(kSorties[static_cast<std::size_t>(code)].nomTable);
        if (kSorties[static_cast<std::size_t>(code)].famille == 0) {
            // The stored height is searched for in the list as it stands before the refill; -1
            // when absent, which RemplitDimensionsRejet turns into the first size. On these
            // non-editable lists, setCurrentText selects only a text that is present.
            RemplitDimensionsRejet(nom, cbRejHauteur->findText(QString::number(c->Hauteur)));
            cbRejHauteur->setCurrentText(QString::number(c->Hauteur));
            cbRejLargeur->setCurrentText(QString::number(c->Largeur));
        } else {
            RemplitDiametresRejet(nom, cbRejDiametre->findText(QString::number(c->Diametre)));
            cbRejDiametre->setCurrentText(QString::number(c->Diametre));
        }
        break;
    }
    default:
        break;
    }
}

// Disables every transformation field and outlet button, then re-enables the ones matching the
// family of the relevant section. Rectangular (0) enables outlets 0 and 1 and the rectangular
// transformation; circular (1) enables outlets 2 to 5 and the circular transformation. For any
// other family all of them stay disabled.
void TfrmRaccordement::ActiverTransformations()
{
    for (QWidget *w : m_champsCirculaires + m_champsRectangulaires + m_champsRejetRect + m_champsRejetCirc)
        w->setEnabled(false);
    for (QRadioButton *rb : rbRejets)
        rb->setEnabled(false);
    // The family comes from the departure when the list is empty, and from the last component when
    // no row is selected.
    int famille = Reseau.Depart.Famille;
    if (Reseau.Liste.Count() > 0) {
        const int selection = LigneSelectionnee();
        if (selection > 0) {
            const int index = selection - 1;
            const TComposant *c = Reseau.Liste.GetItem(index == 0 ? 0 : index - 1);
            famille = c ? c->Famille : -1;
        } else {
            famille = Reseau.Liste.GetItem(Reseau.Liste.Count() - 1)->Famille;
        }
    }
    // The choice is also reset to this family's first option, and the lists are refilled for that
    // first outlet.
    if (famille == 0) {
        for (QWidget *w : m_champsRectangulaires + m_champsRejetRect)
            w->setEnabled(true);
        rbCR->setChecked(true);
        rbRejets[0]->setEnabled(true);
        rbRejets[0]->setChecked(true);
        rbRejets[1]->setEnabled(true);
        RemplitDimensionsRejet(Texte(kSorties[0].nomTable), -1);
    } else if (famille == 1) {
        for (QWidget *w : m_champsCirculaires + m_champsRejetCirc)
            w->setEnabled(true);
        rbRC->setChecked(true);
        for (std::size_t i = 2; i < kSorties.size(); ++i)
            rbRejets[i]->setEnabled(true);
        rbRejets[2]->setChecked(true);
        RemplitDiametresRejet(Texte(kSorties[2].nomTable), -1);
    }
}

// The diameters of an outlet are read from the Hauteur of each size with the matching designation.
// An indice of -1 selects the first diameter, and a too-large indice selects the last. With no
// match, or no grille list, the list stays empty with no text.
void TfrmRaccordement::RemplitDiametresRejet(const QString &nom, int indice)
{
    cbRejDiametre->clear();
    cbRejDiametre->setCurrentText(QString());
    if (m_grilles)
        for (const TGrilleExterieure &g : *m_grilles)
            if (g.Designation == nom)
                for (const TDimensionsGrille &d : g.Dimensions)
                    cbRejDiametre->addItem(QString::number(d.Hauteur));
    if (cbRejDiametre->count() > 0)
        cbRejDiametre->setCurrentIndex(indice == -1 ? 0 : std::min(indice, cbRejDiametre->count() - 1));
}

// Heights get one entry per size with this designation, so a height can be listed twice. Widths
// come from every size whose height equals the chosen one.
void TfrmRaccordement::RemplitDimensionsRejet(const QString &nom, int indice)
{
    // Signals from the height list stay blocked during the rebuild, so clearing it and setting its
    // index fire no handler.
    const QSignalBlocker bloque(cbRejHauteur);
    cbRejHauteur->clear();
    cbRejLargeur->clear();
    if (!m_grilles)
        return;
    std::vector<const TDimensionsGrille *> tailles;
    for (const TGrilleExterieure &g : *m_grilles)
        if (g.Designation == nom)
            for (const TDimensionsGrille &d : g.Dimensions) {
                cbRejHauteur->addItem(QString::number(d.Hauteur));
                // tailles holds pointers into the grille list, which stay valid only while that
                // list is unchanged during this call.
                tailles.push_back(&d);
            }
    if (tailles.empty())
        return;
    // An index outside the sizes, including -1, falls back to the first size.
    const int choisie = (indice < 0 || indice >= static_cast<int>(tailles.size())) ? 0 : indice;
    cbRejHauteur->setCurrentIndex(choisie);
    const uint32_t hauteur = tailles[static_cast<std::size_t>(choisie)]->Hauteur;
    // Widths whose code is "0" are skipped, and a width with no code is kept. Largeur {400, 600}
    // with CodeArticle {"12", "0"} lists only 400.
    for (const TDimensionsGrille *d : tailles) {
        if (d->Hauteur != hauteur)
            continue;
        for (std::size_t i = 0; i < d->Largeur.size(); ++i) {
            // Code "0" marks a size that does not exist.
            if (static_cast<int>(i) < d->CodeArticle.size() && d->CodeArticle.at(static_cast<int>(i)) == QLatin1String("0"))
                continue;
            cbRejLargeur->addItem(QString::number(d->Largeur[i]));
        }
    }
}

// Returns the 1-based selected grid line, or 0 when no selection is shown. FLigneActuelle keeps
// its old value after MasqueSelection but is ignored then.
int TfrmRaccordement::LigneSelectionnee() const { return m_selectionAffichee ? FLigneActuelle : 0; }

// Only the selection display is dropped; FInsert and FLigneActuelle are left as they are.
void TfrmRaccordement::MasqueSelection()
{
    m_selectionAffichee = false;
    sgComposants->clearSelection();
}

// Applies to the Modifier and Supprimer buttons of all five pages; Ajouter stays enabled.
void TfrmRaccordement::ActiveBoutons(bool actifs)
{
    for (std::size_t i = 0; i < btModifier.size(); ++i) {
        btModifier[i]->setEnabled(actifs);
        btSuppr[i]->setEnabled(actifs);
    }
}

// Checks the fields of one page and warns with the first refusal. The elbow page has nothing to
// check. On the outlet page only the checked outlet is checked. Returns true when nothing is
// refused.
bool TfrmRaccordement::ChampsValides(int page) const
{
    QString refus;
    int valeur = 0;
    // The range text is built without a field name, so each message names its own field.
    const QString plage = TextePlage(PlageDimension(QString()));
    switch (page) {
    case PageLineaire:
        if (!EntierDans(edLongueurLineaire->text(), 1, kLongueurMax, valeur))
            refus = QStringLiteral("La longueur du linéaire doit être %1.").arg(TextePlage(PlageLongueur()));
        break;
    case PageTransfo:
        if (rbRC->isChecked()) {
            if (!EntierDans(edTransDRC->text(), 1, kDimensionMax, valeur))
                refus = QStringLiteral("Le diamètre de la transformation circulaire doit être %1.").arg(plage);
        } else if (!edTransHCR->hasAcceptableInput() || edTransHCR->value() < 1) {
            refus = QStringLiteral("La hauteur de la transformation rectangulaire doit être %1.").arg(plage);
        } else if (!EntierDans(edTransLCR->text(), 1, kDimensionMax, valeur)) {
            refus = QStringLiteral("La largeur de la transformation rectangulaire doit être %1.").arg(plage);
        }
        break;
    case PageSpecial: {
        double K = 0.0;
        // Both the field's own acceptance and a successful float parse are required.
        if (!edK->hasAcceptableInput() || !EssaieStrToFloat(edK->text(), K))
            refus = QStringLiteral("Le coefficient K pour la pièce doit être un nombre de 0 à 1, avec une virgule ou "
                                   "un point décimal et %1 décimales au plus.")
                        .arg(kDecimalesK);
        break;
    }
    case PageRejet:
        // A rectangular outlet needs both a height and a width within 1–5000 from its lists; a
        // circular one needs a diameter within that range.
        for (std::size_t i = 0; i < kSorties.size(); ++i) {
            if (!rbRejets[i]->isChecked())
                continue;
            const QString sortie = Texte(kSorties[i].legende);
            if (kSorties[i].famille == 0) {
                if (!EntierDans(cbRejHauteur->currentText(), 1, kDimensionMax, valeur)
                    || !EntierDans(cbRejLargeur->currentText(), 1, kDimensionMax, valeur))
                    refus = QStringLiteral("Choisissez la hauteur et la largeur de la sortie « %1 » dans leurs listes.")
                                .arg(sortie);
            } else if (!EntierDans(cbRejDiametre->currentText(), 1, kDimensionMax, valeur)) {
                refus = QStringLiteral("Le diamètre de la sortie « %1 » doit être %2.").arg(sortie, plage);
            }
        }
        break;
    default:
        break;
    }
    if (refus.isEmpty())
        return true;
    Platform::afficherAvertissement(refus);
    return false;
}

// A departure of family -1 blocks any addition. The nature is the current tab.
void TfrmRaccordement::btAjouterClick()
{
    if (Reseau.Depart.Famille == -1)
        return;
    if (!ChampsValides(pgComposants->currentIndex()))
        return;
    // In insert mode the selected line is still the placeholder's, so this index fills the
    // placeholder instead of appending.
    AjouteComposant(pgComposants->currentIndex(), false, LigneSelectionnee() - 1);
    AfficheComposants();
    MasqueSelection();
    ActiveBoutons(false);
}

// Rewrites the selected component with the current page, which can change its nature. After the
// change the selection is hidden and the buttons are disabled, so another row must be clicked
// before the next change.
void TfrmRaccordement::btModifier1Click()
{
    if (!ChampsValides(pgComposants->currentIndex()))
        return;
    AjouteComposant(pgComposants->currentIndex(), true, LigneSelectionnee() - 1);
    AfficheComposants();
    MasqueSelection();
    ActiveBoutons(false);
}

// Does nothing without a shown selection. Deleting also ends any pending insert.
void TfrmRaccordement::miSupprClick()
{
    if (LigneSelectionnee() <= 0)
        return;
    SupprimeComposant(LigneSelectionnee() - 1);
    VerificationTransformation(Reseau);
    AfficheComposants();
    FInsert = false;
    MasqueSelection();
    ActiveBoutons(false);
}

// Does nothing without a selected row, or while an insert is pending, so repeated presses of
// Insert cannot stack placeholders.
void TfrmRaccordement::miInsererClick()
{
    if (LigneSelectionnee() <= 0 || FInsert)
        return;
    InsereComposant(LigneSelectionnee() - 1);
    AfficheComposants();
    ActiveBoutons(false);
    FInsert = true;
    // FLigneActuelle is not changed, so after the insert it names the placeholder's line, and that
    // line is highlighted.
    sgComposants->selectRow(FLigneActuelle - 1);
}

// ligneGrille counts from 1 as in the table's display; 0 or a line without a component leaves the
// state as it was.
void TfrmRaccordement::sgComposantsClickCell(int ligneGrille)
{
    // Leaving an inserted empty component abandons it.
    if (FInsert && ligneGrille != FLigneActuelle) {
        FInsert = false;
        const int abandonnee = FLigneActuelle - 1;
        SupprimeComposant(abandonnee);
        AfficheComposants();
        if (ligneGrille > FLigneActuelle)
            --ligneGrille;
    }
    // item() returns null for a line out of range, including ligneGrille 0.
    const QTableWidgetItem *premiere = sgComposants->item(ligneGrille - 1, 0);
    if (ligneGrille < 1 || !premiere || premiere->text().isEmpty()) {
        if (!m_selectionAffichee)
            sgComposants->clearSelection();
        return;
    }
    FLigneActuelle = ligneGrille;
    m_selectionAffichee = true;
    sgComposants->selectRow(ligneGrille - 1);
    ActiveBoutons(true);
    AfficherComposant(ligneGrille - 1);
}

// Only the transformation and outlet pages depend on the preceding section's family.
void TfrmRaccordement::pgComposantsChanging(int page)
{
    if (page == PageTransfo || page == PageRejet)
        ActiverTransformations();
}

// The outlet's lists are refilled from its own designation, starting at the first size.
void TfrmRaccordement::rbLH514Click(int tag)
{
    if (tag < 0 || tag >= static_cast<int>(kSorties.size()))
        return;
    const QString nom = Texte(kSorties[static_cast<std::size_t>(tag)].nomTable);
    if (kSorties[static_cast<std::size_t>(tag)].famille == 0)
        RemplitDimensionsRejet(nom, -1);
    else
        RemplitDiametresRejet(nom, -1);
}

// Only the two rectangular outlets have a height list; the widths are refilled for the chosen
// height index.
void TfrmRaccordement::cbRejHauteurChange(int indice)
{
    for (int tag : {0, 1})
        if (rbRejets[static_cast<std::size_t>(tag)]->isChecked())
            RemplitDimensionsRejet(Texte(kSorties[static_cast<std::size_t>(tag)].nomTable), indice);
}

// One dialog with no parent is created on the first call and returned on every later call, which
// is why FormShow resets it each time.
TfrmRaccordement *frmRaccordement()
{
    static TfrmRaccordement *instance = new TfrmRaccordement;
    return instance;
}
