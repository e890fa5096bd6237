/*
 * Implements the main window as a stack holding an empty page and three host panels, one per page
 * number. Page forms put their panels in through enregistrePage, or leave a creation through
 * enregistrePageDifferee that creePage runs when ActualiseFrame first needs that page.
 * ActualiseFrame switches to the empty page, creates the page if needed, runs its Afficher, then
 * shows its host. closeEvent runs the current page's Fermer and ends the program only from the
 * start page or from an unavailable page. ajusteTailleMinimale keeps the minimum size within the
 * screen's work area and, once, brings an oversized window into it.
 */
#include "StudyModel/Forms/Principale.h"

#include "Platform/Core/Messages.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/MoletteChamps.h"
#include "StudyModel/Engine/Shell/LigneDeCommande.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <exception>

namespace {
// Set in the constructor, cleared in the destructor only while it still points at that window.
TfrmPrincipale *g_principale = nullptr;

// Indexed by page number, in the same order as m_hotes.
const char *const kNomsHotes[3] = {"PanelMenu", "PanelGestion", "PanelConduit"};
} // namespace

TfrmPrincipale *frmPrincipale() { return g_principale; }

TfrmPrincipale::TfrmPrincipale(const QStringList &arguments, TEvenementsPrincipale evenements, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_evenements(std::move(evenements))
{
    g_principale = this;
    // The wheel over a value field the user is not in scrolls the page
    // instead: in every window of the program, from its main window on.
    Platform::installerMoletteChamps();
    setObjectName(QStringLiteral("frmPrincipale"));
    setWindowTitle(QStringLiteral("Tromalyxe"));
    // Called before the first resize. No frame is known yet, so the minimum is bounded by the bare
    // work area.
    ajusteTailleMinimale();
    resize(kTailleConcue);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setAutoFillBackground(true);

    m_pile = new QStackedWidget(this);
    // Shown while a page is being created or prepared, so that a failure leaves this empty page
    // rather than a stale host.
    m_aucunePage = new QWidget(m_pile);
    m_aucunePage->setObjectName(QStringLiteral("PanelVide"));
    m_pile->addWidget(m_aucunePage);
    for (size_t i = 0; i < m_hotes.size(); ++i) {
        auto *hote = new QWidget(m_pile);
        hote->setObjectName(QLatin1String(kNomsHotes[i]));
        auto *disposition = new QVBoxLayout(hote);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->setSpacing(0);
        m_pile->addWidget(hote);
        m_hotes[i] = hote;
    }
    setCentralWidget(m_pile);
    // Centres the window on its screen's work area.
    if (const QScreen *ecran = screen()) {
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }

    FPage = kPageMenu;
    // Read before FormCreate runs, so that handler can already use it.
    FichierLigneDeCommande = LitLigneDeCommande(arguments);
    if (m_evenements.FormCreate)
        m_evenements.FormCreate(*this);
}

TfrmPrincipale::~TfrmPrincipale()
{
    if (m_evenements.FormDestroy)
        m_evenements.FormDestroy(*this);
    if (g_principale == this)
        g_principale = nullptr;
}

// With a work area of 1366 × 728 and a frame of 8, 31, 8, 8, the shrunk area is 1350 × 689, so the
// minimum is 1008 × 689; expandedTo keeps both sides from going negative on a tiny area.
QSize TfrmPrincipale::TailleMinimale(const QSize &zoneTravail, const QMargins &cadre)
{
    return kTailleConcue.boundedTo(zoneTravail.shrunkBy(cadre)).expandedTo(QSize(0, 0));
}

void TfrmPrincipale::ajusteTailleMinimale()
{
    QScreen *ecran = screen();
    if (!ecran)
        return;
    // Follows only the current screen: the old screen's connection is dropped so that its
    // work-area changes stop calling back.
    if (ecran != m_ecranSuivi) {
        if (m_ecranSuivi)
            disconnect(m_ecranSuivi, nullptr, this, nullptr);
        m_ecranSuivi = ecran;
        connect(m_ecranSuivi, &QScreen::availableGeometryChanged, this, [this] { ajusteTailleMinimale(); });
    }
    // The frame is the window manager's: none before the window is first
    // shown, and then what its title bar and borders take.
    const QMargins cadre = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect zone = ecran->availableGeometry();
    const QSize minimum = TailleMinimale(zone.size(), cadre);
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    // Once the frame is known, a window shown larger than the work area is
    // brought within it, title bar and bottom on the screen; the sizes
    // after that are the user's.
    if (!m_aTenirDansLaZone || !isVisible() || cadre.isNull())
        return;
    // Cleared before the resize and move below, which send Resize and Move events back into this
    // method; from then on only the minimum is adjusted.
    m_aTenirDansLaZone = false;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize taille = size().boundedTo(zone.size().shrunkBy(cadre));
    if (taille != size())
        resize(taille);
    const QSize exterieur = taille.grownBy(cadre);
    const QPoint coin = frameGeometry().topLeft();
    // With a work area from x 0 to 1365 and an outer width of 1024, x is clamped to 0..342. When
    // the window is wider than the area, max keeps the range starting at the area's left edge.
    const QPoint place(std::clamp(coin.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - exterieur.width())),
                       std::clamp(coin.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - exterieur.height())));
    if (place != coin)
        move(place);
}

void TfrmPrincipale::montreDansLaZoneDeTravail()
{
    // Set before show, so the Show event's call can already pull the window into the work area if
    // the frame is known by then.
    m_aTenirDansLaZone = true;
    show();
    ajusteTailleMinimale();
}

bool TfrmPrincipale::event(QEvent *event)
{
    // The base class handles the event first; the size adjustment then sees the new state.
    const bool traite = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ScreenChangeInternal:
        ajusteTailleMinimale();
        break;
    default:
        break;
    }
    return traite;
}

void TfrmPrincipale::enregistrePage(uint8_t page, TPageHote hote)
{
    // An out-of-range page or a null panel is ignored.
    if (page >= m_pages.size() || !hote.panneau)
        return;
    m_hotes[page]->layout()->addWidget(hote.panneau);
    m_pages[page] = std::move(hote);
    // The start page listens to this to refresh its tiles.
    emit pageEnregistree(page);
}

void TfrmPrincipale::enregistrePageDifferee(uint8_t page, std::function<void()> creation)
{
    // Ignored once the page exists, or when the creation is empty.
    if (page >= m_pages.size() || m_pages[page].panneau || !creation)
        return;
    m_creations[page] = std::move(creation);
    emit pageEnregistree(page);
}

void TfrmPrincipale::creePage(uint8_t page)
{
    if (page >= m_pages.size() || m_pages[page].panneau || !m_creations[page])
        return;
    // Taken out before it runs: a creation that fails is not retried half-way
    // through, and one that registers this page again does not loop.
    const std::function<void()> creation = std::move(m_creations[page]);
    m_creations[page] = nullptr;
    creation();
}

bool TfrmPrincipale::pageDisponible(uint8_t page) const
{
    // A page counts as available once registered or while a creation is pending.
    return page < m_pages.size() && (m_pages[page].panneau || m_creations[page]);
}

QWidget *TfrmPrincipale::hote(uint8_t page) const { return page < m_hotes.size() ? m_hotes[page] : nullptr; }

void TfrmPrincipale::ActualiseFrame()
{
    Platform::CurseurAttente attente;
    // Switching to the empty page first means that a creation or an Afficher that throws leaves no
    // host current.
    m_pile->setCurrentWidget(m_aucunePage);
    creePage(FPage);
    // A creation that registered no panel leaves the empty page shown.
    if (FPage >= m_pages.size() || !m_pages[FPage].panneau)
        return;
    const TPageHote &page = m_pages[FPage];
    if (page.Afficher)
        page.Afficher();
    m_pile->setCurrentWidget(m_hotes[FPage]);
}

void TfrmPrincipale::closeEvent(QCloseEvent *event)
{
    // Decided before Fermer runs, so the choice rests on the page being closed, not on any page
    // that Fermer moves to.
    const bool finDuProgramme = FPage == kPageMenu || !pageDisponible(FPage);
    try {
        if (FPage < m_pages.size() && m_pages[FPage].Fermer)
            m_pages[FPage].Fermer();
    } catch (const std::exception &e) {
        Platform::afficherErreur(QString::fromLocal8Bit(e.what()));
    }
    if (finDuProgramme)
        event->accept();
    else
        event->ignore();
}

void TfrmPrincipale::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // FormShow and the first ActualiseFrame run only on the first showing, not after a minimise or
    // hide.
    if (m_dejaAffichee)
        return;
    m_dejaAffichee = true;
    try {
        if (m_evenements.FormShow)
            m_evenements.FormShow(*this);
        ActualiseFrame();
    } catch (const std::exception &e) {
        Platform::afficherErreur(QString::fromLocal8Bit(e.what()));
    }
}
