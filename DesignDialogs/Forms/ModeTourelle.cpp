/*
 * Runs the stand-alone fan search and shows the chart of the chosen fan. The constructor builds an
 * input panel, a results grid (Adv_tourelle) and a chart area (TZoneCourbe), and wires every
 * control through sansEchappement. A search reads the fields into a TParametresRechercheTourelle
 * and fills m_selection through RechercherVentilateurs. The grid lists that selection, and a row
 * click sets Lig_adv_tourelle, which DessineCourbe reads at paint time. FormShow resets every
 * control and registers the chart with RegistreGraphes once per opening. fermeture drops the
 * TEtage and unregisters the chart on close, on done and on destruction.
 */
#include "DesignDialogs/Forms/ModeTourelle.h"

#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "DesignDialogs/Engine/RechercheTourelle.h"
#include "DesignDialogs/Forms/CopyForm.h"
#include "DesignDialogs/Forms/OutilsFormesVentilateur.h"
#include "FanSelection/Engine/Catalogues/CourbeVentilateurToiture.h"
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/ClavierListe.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Forms/Principale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace {
// The form returned by frmModeTourelle(). The constructor sets it and the destructor clears it.
TfrmModeTourelle *g_forme = nullptr;

// The selectors match the "role" property set by panneau() and the object names given in the
// constructor.
const char kStyle[] = R"(
QFrame[role="panneau"] { background: white; border: 1px solid #c9d3de; border-radius: 8px; }
QLabel[role="titrePanneau"] { color: #1d3f66; font-size: 11pt; border: none; }
#lb_pdc_ { font-weight: bold; }
#lbAucuneCourbe { color: #8a97a6; font-size: 12pt; }
#lbInfosWistorelag { color: #1d3f66; }
)";

// The chart area: paints the form's selected fan.
class TZoneCourbe : public QWidget {
public:
    // The form must outlive this widget. It does, since the widget is created as a child of the
    // form.
    explicit TZoneCourbe(const TfrmModeTourelle &forme, QWidget *parent)
        : QWidget(parent)
        , m_forme(forme)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // All drawing is left to the form, so this widget and the graph registry's dessine
        // callback draw the same chart from the same state.
        m_forme.DessineCourbe(p, rect());
    }

private:
    const TfrmModeTourelle &m_forme;
};

// Wraps a layout in a white framed box with a bold title. Tagging the frame and the title with the
// "role" property is what lets the kStyle selectors reach them.
QFrame *panneau(QWidget *parent, const QString &titre, QLayout *contenu)
{
    auto *p = new QFrame(parent);
    p->setProperty("role", QStringLiteral("panneau"));
    auto *d = new QVBoxLayout(p);
    d->setContentsMargins(12, 8, 12, 12);
    // The title is HTML-escaped before the bold tags go around it, so a "<" or "&" in it shows as
    // text.
    auto *t = new QLabel(QStringLiteral("<b>") + titre.toHtmlEscaped() + QStringLiteral("</b>"), p);
    t->setProperty("role", QStringLiteral("titrePanneau"));
    d->addWidget(t);
    d->addLayout(contenu, 1);
    return p;
}

// The owner key under which FormShow registers the chart with RegistreGraphes.
const QString kProprietaire = QStringLiteral("frmModeTourelle");
} // namespace

using OutilsFormesVentilateur::sansEchappement;

// Made on first use: no command of the program opens it, so the start-up
// does not build its controls.
TfrmModeTourelle *frmModeTourelle() { return FormeALaDemande(g_forme); }

// m_table starts on the program's fan table, and setTable can replace it. m_selection is this
// form's own result list, which Rechercher fills and DessineCourbe reads.
TfrmModeTourelle::TfrmModeTourelle(QWidget *parent)
    : QDialog(parent)
    , m_table(&TableVentilateurs)
    , m_selection(std::make_unique<TVentilateursSelectionnes>())
{
    g_forme = this;
    setObjectName(QStringLiteral("frmModeTourelle"));
    setWindowTitle(QStringLiteral("Mode Ventilateur"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QString::fromUtf8(kStyle));
    resize(1040, 660);
    auto *forme = new QVBoxLayout(this);
    auto *haut = new QHBoxLayout();
    auto *gauche = new QVBoxLayout();

    // Inputs.
    auto *saisies = new QGridLayout();
    saisies->setHorizontalSpacing(8);
    saisies->setVerticalSpacing(6);
    ed_deb_tourelle = champ("ed_deb_tourelle");
    edPdcReseau = champ("edPdcReseau");
    ed_P_tourelle = champ("ed_P_tourelle");
    edRefoulement = champ("edRefoulement");
    lb_pdc_ = new QLabel(QStringLiteral("0"), this);
    lb_pdc_->setObjectName(QStringLiteral("lb_pdc_"));
    lb_pdc_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Puts a right-aligned caption, the field and its unit on one row of the input grid.
    auto ligne = [&](int rang, const QString &libelle, QWidget *champ, const QString &unite) {
        auto *l = new QLabel(libelle, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        saisies->addWidget(l, rang, 0);
        saisies->addWidget(champ, rang, 1);
        saisies->addWidget(new QLabel(unite, this), rang, 2);
    };
    ligne(0, QStringLiteral("Débit Max au Ventilo"), ed_deb_tourelle, QStringLiteral("m3/h"));
    ligne(1, QStringLiteral("Pdc Réseau :"), edPdcReseau, QStringLiteral("Pa"));
    ligne(2, QStringLiteral("Pdc Supp :"), ed_P_tourelle, QStringLiteral("Pa"));
    auto *titreTotal = new QLabel(QStringLiteral("<b>Pdc Total :</b>"), this);
    titreTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    saisies->addWidget(titreTotal, 3, 0);
    saisies->addWidget(lb_pdc_, 3, 1);
    saisies->addWidget(new QLabel(QStringLiteral("Pa"), this), 3, 2);

    rbExtraction = new QRadioButton(QStringLiteral("Extraction"), this);
    rbExtraction->setObjectName(QStringLiteral("rbExtraction"));
    rbSoufflage = new QRadioButton(QStringLiteral("Soufflage"), this);
    rbSoufflage->setObjectName(QStringLiteral("rbSoufflage"));
    cbVentiloExtraction = new QComboBox(this);
    cbVentiloExtraction->setObjectName(QStringLiteral("cbVentiloExtraction"));
    cbVentiloExtraction->addItems({QStringLiteral("Gurbix"), QStringLiteral("Zumerak"), QStringLiteral("Mafru"),
                                   QStringLiteral("WistoreLAG R"), QStringLiteral("WistoreLAG R EL")});
    cbCaissonSoufflage = new QComboBox(this);
    cbCaissonSoufflage->setObjectName(QStringLiteral("cbCaissonSoufflage"));
    cbCaissonSoufflage->addItem(QStringLiteral("Zud"));
    saisies->addWidget(rbExtraction, 4, 0);
    saisies->addWidget(cbVentiloExtraction, 4, 1, 1, 2);
    saisies->addWidget(rbSoufflage, 5, 0);
    saisies->addWidget(cbCaissonSoufflage, 5, 1, 1, 2);
    cbCaisson = new QCheckBox(QStringLiteral("Caisson"), this);
    cbCaisson->setObjectName(QStringLiteral("cbCaisson"));
    saisies->addWidget(cbCaisson, 6, 0);
    cbRefoulement = new QCheckBox(QStringLiteral("PDC Refoulement :"), this);
    cbRefoulement->setObjectName(QStringLiteral("cbRefoulement"));
    Label8 = new QLabel(QStringLiteral("Pa"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    saisies->addWidget(cbRefoulement, 7, 0);
    saisies->addWidget(edRefoulement, 7, 1);
    saisies->addWidget(Label8, 7, 2);
    cb2Vitesses = new QCheckBox(QStringLiteral("Afficher les ventilos 2 vitesses"), this);
    cb2Vitesses->setObjectName(QStringLiteral("cb2Vitesses"));
    saisies->addWidget(cb2Vitesses, 8, 0, 1, 3);
    auto *lancer = new QPushButton(QStringLiteral("Lancer la recherche"), this);
    lancer->setObjectName(QStringLiteral("AdvGlowButton1"));
    saisies->addWidget(lancer, 9, 0, 1, 3);
    saisies->setColumnStretch(1, 1);
    gauche->addWidget(panneau(this, QStringLiteral("Données Initiales du Ventilateur"), saisies));

    // Results.
    auto *resultats = new QVBoxLayout();
    // The grid holds 8 rows from the start, and AfficherVentilateurs sets the count back to
    // kLignesGrilleTourelle after each fill.
    Adv_tourelle = new QTableWidget(8, 5, this);
    Adv_tourelle->setObjectName(QStringLiteral("Adv_tourelle"));
    Adv_tourelle->setHorizontalHeaderLabels({QStringLiteral("Désignation"), QStringLiteral("P min"), QStringLiteral("P max"),
                                             QStringLiteral("D min"), QStringLiteral("D max")});
    // The flow columns have no values: only the designation and the two
    // pressures show.
    Adv_tourelle->setColumnHidden(3, true);
    // Hidden columns keep their indexes, so AfficherVentilateurs still writes to columns 1 and 2.
    Adv_tourelle->setColumnHidden(4, true);
    Adv_tourelle->verticalHeader()->hide();
    Adv_tourelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Adv_tourelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Adv_tourelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Adv_tourelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Adv_tourelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Adv_tourelle->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    resultats->addWidget(Adv_tourelle);
    gauche->addWidget(panneau(this, QStringLiteral("Résultat de la recherche"), resultats), 1);
    haut->addLayout(gauche, 0);

    // Chart, with its empty text behind it.
    auto *courbe = new QStackedLayout();
    // With StackAll both pages stay visible. ViderResultats hides PaintBox4, which uncovers the
    // "no curve" label.
    courbe->setStackingMode(QStackedLayout::StackAll);
    PaintBox4 = new TZoneCourbe(*this, this);
    PaintBox4->setObjectName(QStringLiteral("PaintBox4"));
    PaintBox4->setMinimumSize(420, 320);
    lbAucuneCourbe = new QLabel(QStringLiteral("Aucune courbe sélectionnée"), this);
    lbAucuneCourbe->setObjectName(QStringLiteral("lbAucuneCourbe"));
    lbAucuneCourbe->setAlignment(Qt::AlignCenter);
    courbe->addWidget(lbAucuneCourbe);
    courbe->addWidget(PaintBox4);
    haut->addWidget(panneau(this, QStringLiteral("Courbe \"Débit / Pression\""), courbe), 1);
    forme->addLayout(haut, 1);

    auto *bas = new QHBoxLayout();
    lbInfosWistorelag = new QLabel(QStringLiteral("Infos WistoreLAG"), this);
    lbInfosWistorelag->setObjectName(QStringLiteral("lbInfosWistorelag"));
    bas->addWidget(lbInfosWistorelag, 1);
    auto *imprimer = new QPushButton(QStringLiteral("Imprimer la sélection"), this);
    imprimer->setObjectName(QStringLiteral("AdvGlowButton3"));
    bas->addWidget(imprimer);
    auto *quitter = new QPushButton(QStringLiteral("Quitter le Mode Ventilateur"), this);
    quitter->setObjectName(QStringLiteral("AdvGlowButton2"));
    bas->addWidget(quitter);
    forme->addLayout(bas);

    // The group makes the two direction buttons exclusive. Only clicked is connected, so
    // FormShow's setChecked on rbExtraction starts no handler, and FormShow calls
    // rbExtractionClick itself.
    auto *sens = new QButtonGroup(this);
    sens->addButton(rbExtraction);
    sens->addButton(rbSoufflage);
    rbExtraction->setChecked(true);
    connect(lancer, &QPushButton::clicked, this, [this] { sansEchappement([this] { AdvGlowButton1Click(); }); });
    connect(imprimer, &QPushButton::clicked, this, [this] { sansEchappement([this] { AdvGlowButton3Click(); }); });
    connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbExtraction, &QRadioButton::clicked, this, [this] { sansEchappement([this] { rbExtractionClick(); }); });
    connect(rbSoufflage, &QRadioButton::clicked, this, [this] { sansEchappement([this] { rbSoufflageClick(); }); });
    // A change of extraction family runs cbCaissonClick, which enables or disables the discharge
    // controls for that family and searches again.
    connect(cbVentiloExtraction, &QComboBox::currentIndexChanged, this,
            [this] { sansEchappement([this] { cbCaissonClick(); }); });
    connect(cbCaisson, &QCheckBox::clicked, this, [this] { sansEchappement([this] { cbCaissonClick(); }); });
    connect(cbRefoulement, &QCheckBox::clicked, this, [this] { sansEchappement([this] { cbRefoulementClick(); }); });
    connect(cbCaissonSoufflage, &QComboBox::currentIndexChanged, this,
            [this] { sansEchappement([this] { cbCaissonSoufflageChange(); }); });
    connect(cb2Vitesses, &QCheckBox::clicked, this, [this] { sansEchappement([this] { cb2VitessesClick(); }); });
    const auto montre = [this] { sansEchappement([this] { Adv_tourelleClick(); }); };
    connect(Adv_tourelle, &QTableWidget::cellClicked, this, montre);
    // A click on a fan only shows its chart: the row the arrows reach shows it too.
    Platform::brancheClavierListe(*Adv_tourelle, {}, [montre](const QModelIndex &) { montre(); });
}

// Runs fermeture again in case the form goes without a close or done call. A second run only
// resets an already empty pointer and zeroes m_graphe.
TfrmModeTourelle::~TfrmModeTourelle()
{
    fermeture();
    if (g_forme == this)
        g_forme = nullptr;
}

// Makes a numeric field starting at "0" whose range comes from PlageModeTourelle under the field's
// object name. The event filter gives it Enter-to-search and select-all on click.
QLineEdit *TfrmModeTourelle::champ(const char *nom)
{
    auto *e = new QLineEdit(QStringLiteral("0"), this);
    e->setObjectName(QLatin1String(nom));
    // A value of the field's range, exactly as typed; a text the range
    // refuses stays, marked, with a note beside the field saying why. An
    // emptied field stays empty until a value is typed (the search then says
    // so).
    const QString nomChamp = QLatin1String(nom);
    LieChampNumerique(e, [nomChamp] { return PlageModeTourelle(nomChamp); }, nullptr);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    e->installEventFilter(this);
    // textEdited fires only on user edits. The setText calls in FormShow therefore clear nothing,
    // and FormShow calls AfficherPdcTotale itself.
    connect(e, &QLineEdit::textEdited, this, [this] {
        // What the user types clears the results; the total follows.
        ViderResultats();
        AfficherPdcTotale();
    });
    return e;
}

void TfrmModeTourelle::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example a restore. It must keep the
    // user's inputs and position, so only a show asked by the program places the window and resets
    // the form.
    if (event->spontaneous())
        return;
    // The designed size is wider than the smallest screen: the window opens
    // within the screen's room, over the window it belongs to.
    Platform::placerDansEcran(*this, size(), parentWidget() ? parentWidget()->window() : nullptr);
    FormShow();
}

void TfrmModeTourelle::FormShow()
{
    setWindowTitle(QStringLiteral("Tromalyxe : Mode Ventilateur"));
    rbExtraction->setChecked(true);
    {
        // Blocking both combos keeps these resets from each running cbCaissonClick or
        // cbCaissonSoufflageChange. The single rbExtractionClick below then applies the extraction
        // state once.
        const QSignalBlocker b1(cbVentiloExtraction), b2(cbCaissonSoufflage);
        cbVentiloExtraction->setCurrentIndex(0);
        cbCaissonSoufflage->setCurrentIndex(0);
    }
    rbExtractionClick();
    cbRefoulement->setChecked(false);
    lbInfosWistorelag->clear();
    // -1 means no search has run since the form was opened.
    nb_tourelle_ok = -1;
    m_tourelle = std::make_unique<TEtage>(0, NatureTourelle, 0);
    // rbExtractionClick may already have searched with the texts left from the last opening. This
    // clears those results before the fields are reset.
    ViderResultats();
    // Row 0 becomes current without being selected. This matches Lig_adv_tourelle = 1, the 1-based
    // number of that row.
    Adv_tourelle->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    Adv_tourelle->clearSelection();
    Lig_adv_tourelle = 1;
    ed_deb_tourelle->setText(QStringLiteral("0"));
    edPdcReseau->setText(QStringLiteral("0"));
    ed_P_tourelle->setText(QStringLiteral("80"));
    edRefoulement->setText(QStringLiteral("0"));
    AfficherPdcTotale();
    // The chart can be exported while the form is open.
    if (!m_graphe) {
        TGrapheExportable g;
        g.type = QStringLiteral("Débit / Pression");
        g.taille = PaintBox4->size();
        g.etire = true;
        g.proprietaire = kProprietaire;
        // Both callbacks capture this. fermeture must unregister them before the form goes.
        g.image = [this] { return PaintBox4->grab().toImage(); };
        g.dessine = [this](QPainter &p, const QRect &r) { DessineCourbe(p, r); };
        m_graphe = RegistreGraphes().Enregistre(std::move(g));
    }
}

void TfrmModeTourelle::closeEvent(QCloseEvent *event)
{
    fermeture();
    QDialog::closeEvent(event);
}

void TfrmModeTourelle::done(int resultat)
{
    fermeture();
    QDialog::done(resultat);
}

void TfrmModeTourelle::fermeture()
{
    m_tourelle.reset();
    if (m_graphe)
        RegistreGraphes().Retire(m_graphe);
    m_graphe = 0;
}

// Adds the network drop and the extra drop in long long so two large ints cannot overflow. A sum
// above INT32_MAX shows "0", and Rechercher then takes that as no pressure and does not search.
// The discharge drop is not part of this sum.
void TfrmModeTourelle::AfficherPdcTotale()
{
    const long long total = static_cast<long long>(StrToIntSansErreur(edPdcReseau->text())) +
                            StrToIntSansErreur(ed_P_tourelle->text());
    lb_pdc_->setText(total > INT32_MAX ? QStringLiteral("0") : QString::number(total));
}

void TfrmModeTourelle::ViderResultats()
{
    Adv_tourelle->clearContents();
    Adv_tourelle->clearSelection();
    PaintBox4->update();
    PaintBox4->hide();
}

void TfrmModeTourelle::LectureSaisiesTourelle()
{
    // Only a TEtage of nature NatureTourelle receives the inputs. Before FormShow, or after
    // fermeture, m_tourelle is null and nothing is written.
    if (!m_tourelle || m_tourelle->Nature != NatureTourelle)
        return;
    // Negative inputs are clamped to 0 before the unsigned cast, so "-5" stores 0 rather than a
    // wrapped value.
    m_tourelle->Debit = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(ed_deb_tourelle->text())));
    m_tourelle->PDCSup = static_cast<uint32_t>(std::max(0, StrToIntSansErreur(ed_P_tourelle->text())));
}

void TfrmModeTourelle::AdvGlowButton1Click() { Rechercher(true); }

void TfrmModeTourelle::Rechercher(bool demandee)
{
    // A field that does not hold a value, or no pressure at all: no search;
    // asked by the user, the note under the field says why.
    const bool refoulement = cbRefoulement->isEnabled() && cbRefoulement->isChecked();
    const TChampRefuse refus = SaisieRefuseeTourelle(ed_deb_tourelle->text(), edPdcReseau->text(),
                                                     ed_P_tourelle->text(), edRefoulement->text(), refoulement);
    if (!refus.Aucun()) {
        if (demandee)
            MontreNoteChamp(this, refus.Nom, refus.Message);
        return;
    }
    // The pressure is read back from the total label, so it is network plus extra drop. For
    // example, 150 and 80 give p = 230.
    const int q = StrToIntSansErreur(ed_deb_tourelle->text());
    const int p = StrToIntSansErreur(lb_pdc_->text());
    if (q <= 0 || p <= 0)
        return;
    LectureSaisiesTourelle();
    ViderResultats();
    TParametresRechercheTourelle r;
    // Extraction takes the family from the extraction combo index. Supply only has a family for
    // box index 0, and anything else leaves famille empty.
    if (rbExtraction->isChecked())
        r.famille = FamilleTourelle(true, cbVentiloExtraction->currentIndex());
    else if (rbSoufflage->isChecked() && cbCaissonSoufflage->currentIndex() == 0)
        r.famille = FamilleTourelle(false, 0);
    // With no family, nothing is searched. The grid lists m_selection as it stands, and the chart
    // follows the current row.
    if (r.famille.isEmpty()) {
        AfficherVentilateurs();
        Adv_tourelleClick();
        return;
    }
    r.refoulement = cbRefoulement->isChecked();
    r.deuxVitesses = cb2Vitesses->isChecked();
    r.debit = static_cast<uint32_t>(q);
    r.pression = static_cast<uint32_t>(p);
    r.pdcRefoulement = StrToIntSansErreur(edRefoulement->text());
    int nombre = 0;
    // nb_tourelle_ok and the grid change only when RechercherVentilateurs reports success. On
    // failure the grid stays as ViderResultats left it.
    if (m_table && RechercherVentilateurs(*m_table, r, *m_selection, nombre)) {
        nb_tourelle_ok = nombre;
        AfficherVentilateurs();
        Adv_tourelleClick();
    }
}

void TfrmModeTourelle::AfficherVentilateurs()
{
    // Each row writes the designation and the two pressure texts. Rows past the end of lignes stay
    // empty after ViderResultats.
    const std::vector<TLigneTourelle> lignes = LignesVentilateurs(*m_selection);
    for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
        const TLigneTourelle &l = lignes[static_cast<size_t>(i)];
        Adv_tourelle->setItem(i, 0, new QTableWidgetItem(l.designation));
        auto *pMin = new QTableWidgetItem(l.pressionMin);
        pMin->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Adv_tourelle->setItem(i, 1, pMin);
        auto *pMax = new QTableWidgetItem(l.pressionMax);
        pMax->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Adv_tourelle->setItem(i, 2, pMax);
    }
    Adv_tourelle->setRowCount(kLignesGrilleTourelle);
}

void TfrmModeTourelle::Adv_tourelleClick()
{
    // With no current row (-1), row 0 is used. Lig_adv_tourelle is 1-based: grid row 2 gives 3,
    // which indexes m_selection in DessineCourbe.
    const int ligne = std::max(0, Adv_tourelle->currentRow());
    Lig_adv_tourelle = ligne + 1;
    const QTableWidgetItem *designation = Adv_tourelle->item(ligne, 0);
    // The chart shows only for a row with a non-empty designation. An empty row hides it and
    // leaves the "no curve" label.
    if (designation && !designation->text().isEmpty()) {
        Adv_tourelle->selectRow(ligne);
        PaintBox4->show();
        PaintBox4->update();
    } else {
        PaintBox4->update();
        PaintBox4->hide();
    }
}

void TfrmModeTourelle::DessineCourbe(QPainter &peintre, const QRect &zone) const
{
    // Nothing is painted for a row number the selection rejects, or for an entry with no
    // designation.
    if (!TVentilateursSelectionnes::Valide(Lig_adv_tourelle))
        return;
    const TEnr_Vent_Selec &ligne = (*m_selection)[Lig_adv_tourelle];
    if (ligne.FDesignation.isEmpty())
        return;
    TContexteCourbeToiture contexte;
    // TypeColonneEnCours is 1 for supply and 0 for extraction.
    contexte.TypeColonneEnCours = rbSoufflage->isChecked() ? 1 : 0;
    const bool refoulement = cbRefoulement->isChecked();
    // The total pressure and the maximum flow are read from the widgets at paint time, so the
    // chart follows the fields on each repaint.
    DessineCourbeVentilateur(peintre, zone, ligne, nullptr, ligne.FDesignation, StrToIntSansErreur(lb_pdc_->text()),
                             StrToIntSansErreur(ed_deb_tourelle->text()), refoulement, refoulement, contexte);
}

void TfrmModeTourelle::rbExtractionClick()
{
    ViderResultats();
    cbVentiloExtraction->setEnabled(true);
    cbCaissonSoufflage->setEnabled(false);
    cbCaissonClick();
}

void TfrmModeTourelle::rbSoufflageClick()
{
    cbVentiloExtraction->setEnabled(false);
    cbCaissonSoufflage->setEnabled(true);
    // In supply mode the discharge controls are always enabled, and the tooltip that explains
    // their disabled state is cleared.
    for (QWidget *w : {static_cast<QWidget *>(cbRefoulement), static_cast<QWidget *>(edRefoulement),
                       static_cast<QWidget *>(Label8)}) {
        w->setEnabled(true);
        w->setToolTip(QString());
    }
    ViderResultats();
    Rechercher(false);
}

void TfrmModeTourelle::cbCaissonClick()
{
    ViderResultats();
    // A roof fan (first family) has no ducted discharge.
    const bool caisson = cbVentiloExtraction->currentIndex() > 0;
    for (QWidget *w : {static_cast<QWidget *>(cbRefoulement), static_cast<QWidget *>(edRefoulement),
                       static_cast<QWidget *>(Label8)}) {
        w->setEnabled(caisson);
        w->setToolTip(caisson ? QString() : QStringLiteral("Une tourelle Gurbix n'a pas de refoulement raccordé."));
    }
    Rechercher(false);
}

void TfrmModeTourelle::cbRefoulementClick()
{
    // The total is recomputed before the search runs again with the new discharge setting.
    AfficherPdcTotale();
    Rechercher(false);
}

void TfrmModeTourelle::cbCaissonSoufflageChange()
{
    ViderResultats();
    Rechercher(false);
}

void TfrmModeTourelle::cb2VitessesClick() { Rechercher(false); }

void TfrmModeTourelle::AdvGlowButton3Click()
{
    // Printing needs a current row with a designation. Without one the copy dialog is not opened.
    const QTableWidgetItem *designation = Adv_tourelle->item(std::max(0, Adv_tourelle->currentRow()), 0);
    if (!designation || designation->text().isEmpty())
        return;
    // The registered size is brought up to date, so the export uses the chart area's size at the
    // moment of printing.
    if (m_graphe)
        RegistreGraphes().MetAJourTaille(m_graphe, PaintBox4->size());
    AfficherCopyForm(this);
}

bool TfrmModeTourelle::eventFilter(QObject *objet, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(objet);
    // The filter acts only on the line edits installed by champ(). Every other object falls
    // through to QDialog.
    if (edit && event->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(event);
        // Enter searches and types nothing, unless the field holds a text
        // that is no value: its range refuses it then, with its note. Every
        // other key goes to the field.
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && SaisieAcceptee(edit)) {
            sansEchappement([this] { AdvGlowButton1Click(); });
            return true;
        }
    } else if (edit && event->type() == QEvent::MouseButtonRelease) {
        // On mouse release the whole text is selected, so the next key replaces the value instead
        // of inserting into it.
        edit->selectAll();
    }
    return QDialog::eventFilter(objet, event);
}
