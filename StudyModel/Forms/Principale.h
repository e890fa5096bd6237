#pragma once
// The main window: one of three pages at a time (start page, project page,
// column design page), each the top panel of its own form, shown as a page of
// the window's stack. The page forms register themselves when they are
// created; the program entry gives the handlers that build the program's
// singletons when the window is created, load the catalogues when it is first
// shown and free the singletons when it is destroyed.
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class QScreen;
class QStackedWidget;

class TfrmPrincipale;

// What a page form gives the main window.
struct TPageHote {
    QWidget *panneau = nullptr;     // the form's top panel
    std::function<void()> Afficher; // prepares the page each time it becomes current
    std::function<void()> Fermer;   // leaves the page (the close button of the window)
};

struct TEvenementsPrincipale {
    std::function<void(TfrmPrincipale &)> FormCreate;  // after the command line is read
    std::function<void(TfrmPrincipale &)> FormShow;    // first showing, before the current page
    std::function<void(TfrmPrincipale &)> FormDestroy; // destruction, before the pages go
};

class TfrmPrincipale : public QMainWindow {
    Q_OBJECT
public:
    static constexpr uint8_t kPageMenu = 0;
    static constexpr uint8_t kPageGestion = 1;
    static constexpr uint8_t kPageConduit = 2;

    // arguments: the command line without the program's path.
    explicit TfrmPrincipale(const QStringList &arguments, TEvenementsPrincipale evenements = {},
                            QWidget *parent = nullptr);
    ~TfrmPrincipale() override;

    uint8_t FPage = kPageMenu; // current page
    // True when the project page is entered from the start page or a new
    // study starts; the page forms choose between a first display and a return.
    bool PremierLancement = false;
    // The study file named on the command line (empty when none).
    QString FichierLigneDeCommande;

    // Puts a page form's panel into the host of that page (0, 1 or 2).
    void enregistrePage(uint8_t page, TPageHote hote);
    // A page whose form is made only when the page is first needed: the page
    // counts as available at once, and the first ActualiseFrame that shows it
    // runs the creation, which registers the page with enregistrePage. One
    // creation may register several pages; it runs at most once per page.
    void enregistrePageDifferee(uint8_t page, std::function<void()> creation);
    // Runs a deferred page's creation now (nothing when the page exists).
    void creePage(uint8_t page);
    bool pageDisponible(uint8_t page) const;
    // Shows the page given by FPage under the busy cursor: runs its
    // preparing operation, then shows its host. A failure of the preparation
    // propagates to the caller, the cursor restored and no host shown.
    void ActualiseFrame();
    // Host panels PanelMenu, PanelGestion, PanelConduit.
    QWidget *hote(uint8_t page) const;

    // The window's designed client size (1008 x 729), its smallest and
    // starting size.
    static constexpr QSize kTailleConcue{1008, 729};
    // The smallest client size on a screen whose work area (task bars and
    // docks left out) is `zoneTravail`, the window's frame (title bar,
    // borders) taking `cadre`: the designed size, bounded so that the whole
    // window fits the work area, maximised or not.
    static QSize TailleMinimale(const QSize &zoneTravail, const QMargins &cadre);
    // Shows the window as the program opens it: once the window manager's
    // frame is known, a window larger than its screen's work area (its
    // designed size on a small screen) is shrunk and moved into it, title
    // bar and bottom on the screen.
    void montreDansLaZoneDeTravail();

signals:
    void pageEnregistree(uint8_t page);

protected:
    // Closing goes back one page from the column and project pages; only a
    // close on the start page ends the program.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The smallest size follows the screen, its work area and the frame the
    // window manager gives the window (known once the window is shown).
    bool event(QEvent *event) override;

private:
    void ajusteTailleMinimale();

    TEvenementsPrincipale m_evenements;
    QStackedWidget *m_pile = nullptr;
    QWidget *m_aucunePage = nullptr;
    std::array<QWidget *, 3> m_hotes{};
    std::array<TPageHote, 3> m_pages{};
    std::array<std::function<void()>, 3> m_creations{};
    bool m_dejaAffichee = false;
    QPointer<QScreen> m_ecranSuivi;   // the screen whose work area is followed
    bool m_aTenirDansLaZone = false;  // to be brought within the work area once its frame is known
};

// The main window of the run (nullptr outside its life).
TfrmPrincipale *frmPrincipale();

// For the getter of a form made on its first use: the form when it exists,
// else a new one over the main window, made from `arguments` (nullptr while
// there is no main window). The form's constructor records itself where
// `forme` is kept.
template <class F, class... A>
F *FormeALaDemande(F *forme, A &&...arguments)
{
    if (forme == nullptr && frmPrincipale() != nullptr)
        forme = new F(std::forward<A>(arguments)..., frmPrincipale());
    return forme;
}
