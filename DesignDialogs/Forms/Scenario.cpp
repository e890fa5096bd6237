/*
 * Builds and fills the scenario dialog: a tab bar over a read-only eight-column component grid,
 * and below them a box for the most unfavourable scenario and a summary table bound to the
 * engine's ResumeScenarios model. Actualise brings the tabs and the box into line with the
 * summary. Selecting a tab asks the loader given to DefinitChargeur for that scenario's rows.
 * Every non-spontaneous showing rebuilds the grid header, refreshes, resets the window to the
 * designed size and then grows it for the rows. A file-level pointer holds the single instance.
 */
#include "DesignDialogs/Forms/Scenario.h"

#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "Platform/Ui/Impression.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "StudyModel/Forms/Principale.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Set by the constructor and cleared by the destructor. frm_scenarioExistant returns it without
// making the form.
Tfrm_scenario *g_scenario = nullptr;
// The size each opening starts from, before growing for the rows.
const QSize kTailleConcue(792, 566);
} // namespace

Tfrm_scenario *frm_scenario() { return FormeALaDemande(g_scenario); }

Tfrm_scenario *frm_scenarioExistant() { return g_scenario; }

Tfrm_scenario::Tfrm_scenario(QWidget *parent) : QDialog(parent)
{
    g_scenario = this;
    setObjectName(QStringLiteral("frm_scenario"));
    setWindowTitle(QStringLiteral("Affichage des scénarii"));
    resize(kTailleConcue);
    auto *v = new QVBoxLayout(this);
    m_onglets = new QTabBar(this);
    m_onglets->setObjectName(QStringLiteral("TabControl1"));
    m_onglets->setExpanding(false);
    m_onglets->setUsesScrollButtons(true);
    // One tab from the start, matching Actualise's fallback, so the bar is never empty.
    m_onglets->addTab(QStringLiteral("Scenario 1"));
    // currentChanged drives grid loading. Actualise and Calcul_Form_Close block it while they
    // rearrange the tabs.
    connect(m_onglets, &QTabBar::currentChanged, this, &Tfrm_scenario::TabControl1Change);
    v->addWidget(m_onglets);
    m_grille = new QTableWidget(this);
    m_grille->setObjectName(QStringLiteral("AdvStringGrid1"));
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->verticalHeader()->hide();
    // Tab and Shift+Tab go along the window, never from cell to cell.
    m_grille->setTabKeyNavigation(false);
    v->addWidget(m_grille, 1);

    auto *bas = new QHBoxLayout;
    auto *defavorise = new QGroupBox(QStringLiteral("Scénario le plus défavorisé"), this);
    defavorise->setObjectName(QStringLiteral("AdvGroupBox1"));
    auto *g = new QGridLayout(defavorise);
    const auto ligne = [&](int r, const QString &texte, const char *nom) {
        auto *l = new QLabel(texte, defavorise);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, r, 0);
        auto *valeur = new QLabel(defavorise);
        valeur->setObjectName(QLatin1String(nom));
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valeur->setMinimumWidth(80);
        g->addWidget(valeur, r, 1);
        return valeur;
    };
    m_lbScenario = ligne(0, QStringLiteral("Scenario no : "), "lb_scenar_defavorise");
    m_lbPdc = ligne(1, QStringLiteral("Pdc total :"), "Label15");
    m_lbDebit = ligne(2, QStringLiteral("Débit total : "), "Label16");
    g->addWidget(new QLabel(QStringLiteral("Pa"), defavorise), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("m3/h"), defavorise), 2, 2);
    g->setRowStretch(3, 1);
    bas->addWidget(defavorise);

    auto *recap = new QGroupBox(QStringLiteral("Récapitulatif par scénario"), this);
    recap->setObjectName(QStringLiteral("AdvGroupBox2"));
    auto *rl = new QVBoxLayout(recap);
    m_recap = new QTableView(recap);
    m_recap->setObjectName(QStringLiteral("adv_recap_pdc_deb"));
    // The view shows the engine's shared model and does not own it.
    m_recap->setModel(&ResumeScenarios());
    m_recap->verticalHeader()->hide();
    m_recap->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_recap->setSelectionBehavior(QAbstractItemView::SelectRows);
    rl->addWidget(m_recap);
    auto *imprimer = new QPushButton(QStringLiteral("Imprimer Recap"), recap);
    imprimer->setObjectName(QStringLiteral("BitBtn1"));
    connect(imprimer, &QPushButton::clicked, this, &Tfrm_scenario::imprimeRecap);
    rl->addWidget(imprimer, 0, Qt::AlignRight);
    bas->addWidget(recap, 1);
    v->addLayout(bas);
    // Also run at every showing; calling it here gives the grid its columns before the first
    // display.
    init_advstringgrid1();
}

Tfrm_scenario::~Tfrm_scenario()
{
    if (g_scenario == this)
        g_scenario = nullptr;
}

void Tfrm_scenario::init_advstringgrid1()
{
    const QStringList entetes = {QStringLiteral("no"),    QStringLiteral("libelle"), QStringLiteral("debit"),
                                 QStringLiteral("pdc"),   QStringLiteral("carac"),   QStringLiteral("larg"),
                                 QStringLiteral("haut"),  QStringLiteral("deb1 add")};
    // Designed widths in pixels, one per header and in the same order.
    const int largeurs[] = {30, 180, 50, 50, 40, 40, 40, 50};
    m_grille->setColumnCount(static_cast<int>(entetes.size()));
    m_grille->setHorizontalHeaderLabels(entetes);
    // The designed widths, widened where a header would be cut.
    const QFontMetrics mesure(m_grille->horizontalHeader()->font());
    // Each width is the larger of the designed width and the header text plus 18. For example, if
    // "no" measures 15 px, then 15 + 18 = 33 exceeds 30, and the column becomes 33.
    for (int c = 0; c < 8; ++c)
        m_grille->setColumnWidth(c, std::max(largeurs[c], mesure.horizontalAdvance(entetes[c]) + 18));
    // Row height follows the header font's height plus 8, so rows scale with the font.
    m_grille->verticalHeader()->setDefaultSectionSize(mesure.height() + 8);
    // The libelle column takes whatever width the others leave.
    m_grille->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void Tfrm_scenario::Actualise()
{
    const TResumeScenarios &r = ResumeScenarios();
    {
        // Removing, renaming or adding tabs can move the current index; blocked, so the grid is
        // not reloaded halfway through the update.
        QSignalBlocker b(m_onglets);
        // An empty summary still gives one "Scenario 1" tab.
        const QStringList onglets = r.Onglets().isEmpty() ? QStringList{QStringLiteral("Scenario 1")} : r.Onglets();
        // Surplus tabs go from the end and the rest are renamed in place. For example, with 3 tabs
        // and 2 names, tab 3 is removed and tabs 1 and 2 take the new names, so the current tab
        // stays put where it still exists.
        while (m_onglets->count() > onglets.size())
            m_onglets->removeTab(m_onglets->count() - 1);
        for (qsizetype i = 0; i < onglets.size(); ++i) {
            if (i < m_onglets->count())
                m_onglets->setTabText(static_cast<int>(i), onglets[i]);
            else
                m_onglets->addTab(onglets[i]);
        }
    }
    // A scenario number of 0 or less means no unfavourable scenario, and all three labels are
    // emptied.
    if (r.ScenarioDefavorise() > 0) {
        m_lbScenario->setText(QString::number(r.ScenarioDefavorise()));
        m_lbPdc->setText(r.TextePdcDefavorable());
        m_lbDebit->setText(r.TexteDebitTotal());
    } else {
        m_lbScenario->clear();
        m_lbPdc->clear();
        m_lbDebit->clear();
    }
}

void Tfrm_scenario::TabControl1Change(int index)
{
    // Emptied first, so that a missing loader or index -1 leaves an empty grid rather than the
    // previous scenario's rows.
    m_grille->clearContents();
    m_grille->setRowCount(0);
    if (!m_chargeur || index < 0)
        return;
    // Tabs count from 0 and scenarios from 1: tab 0 loads scenario 1.
    const QList<QStringList> lignes = m_chargeur(index + 1);
    m_grille->setRowCount(static_cast<int>(lignes.size()));
    for (int l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < 8; ++c) {
            // value(c) gives an empty cell for a row shorter than eight; cells past the eighth are
            // ignored.
            auto *item = new QTableWidgetItem(lignes[l].value(c));
            // Numbers right-aligned, the label left.
            item->setTextAlignment(c == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
            m_grille->setItem(l, c, item);
        }
    // A hidden dialog is not resized here; showEvent grows it when it opens.
    if (isVisible())
        agranditPourLesLignes();
}

void Tfrm_scenario::agranditPourLesLignes()
{
    // The grid takes what the window gains in height: the rows it hides
    // ask that much more of the window, as far as the screen's room allows,
    // where the grid scrolls. The window is never made smaller than it is
    // while open, so that a scenario of fewer rows does not make it jump.
    layout()->activate();
    // The layout is activated first so the viewport height is current. With 12 rows of 24 px (288)
    // in a 200 px viewport, 88 px are hidden; a negative gap counts as 0.
    const int cachee = m_grille->verticalHeader()->length() - m_grille->viewport()->height();
    const QSize voulue(width(), height() + std::max(0, cachee));
    // The parent's top-level window is used for centring, or null when the dialog has no parent.
    Platform::placerDansEcran(*this, voulue, parentWidget() ? parentWidget()->window() : nullptr);
}

void Tfrm_scenario::Calcul_Form_Close()
{
    // Blocked so that removing tabs and resetting the index do not trigger a load; the grid is
    // emptied by hand below.
    QSignalBlocker b(m_onglets);
    while (m_onglets->count() > 1)
        m_onglets->removeTab(m_onglets->count() - 1);
    m_onglets->setCurrentIndex(0);
    // The component grid back to its header: no row of the last conduit stays.
    m_grille->clearContents();
    m_grille->setRowCount(0);
}

void Tfrm_scenario::showEvent(QShowEvent *event)
{
    // Columns and widths are set again at every showing, before Actualise brings the tabs and the
    // box up to date.
    init_advstringgrid1();
    Actualise();
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimised window is restored, so
    // such a restore keeps the current size.
    if (event->spontaneous())
        return;
    // Every opening starts from the designed size, whatever the last
    // scenario shown made of it, then grows for the rows of this one.
    resize(kTailleConcue);
    agranditPourLesLignes();
}

void Tfrm_scenario::imprimeRecap()
{
    // Draws the date right-aligned, a blank line, then the model's first four column headers and
    // one line per row. Each column is a quarter of the page width less 8 pixels, right-aligned,
    // and each line is the font height plus 6.
    Platform::apercuAvantImpression(this, QStringLiteral("Récapitulatif par scénario"), [](QPagedPaintDevice &appareil) {
        QPainter p(&appareil);
        const TResumeScenarios &r = ResumeScenarios();
        const int largeur = appareil.width() / 4;
        const int hauteur = p.fontMetrics().height() + 6;
        int y = 0;
        p.drawText(QRect(0, y, appareil.width(), hauteur), Qt::AlignRight,
                   QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        y += hauteur * 2;
        for (int c = 0; c < 4; ++c)
            p.drawText(QRect(c * largeur, y, largeur - 8, hauteur), Qt::AlignRight | Qt::AlignVCenter,
                       r.headerData(c, Qt::Horizontal).toString());
        for (int l = 0; l < r.rowCount(); ++l) {
            y += hauteur;
            for (int c = 0; c < 4; ++c)
                p.drawText(QRect(c * largeur, y, largeur - 8, hauteur), Qt::AlignRight | Qt::AlignVCenter,
                           r.data(r.index(l, c)).toString());
        }
    });
}
