#pragma once
// Windows judged on a screen of a given size, the way a user meets them: the
// test program runs again in a child process whose offscreen screen has that
// size and gives each window a frame (title bar and borders), so that a
// window's frame geometry is the room it takes on the screen. There, a shown
// window is checked within the screen's work area with its buttons in reach.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QTableView;
class QWidget;

namespace FenetresEcran {

// The size of the screen a child run was started for ("1008x729"); empty in
// a plain run, where the tests meant for a child skip.
QString EcranDemande();

// Runs this test program again with the tests that `filtre` selects
// (a --gtest_filter pattern), on the offscreen platform set to one screen of
// `ecran`'s size, at 96 dpi, with window frames. A failed child, or one that
// ran no test, is a failure of the caller's test, with the child's output.
// Without `cadres`, windows get no frame: Qt then knows none, as in the
// moments before a window manager frames a newly shown window.
void LanceSurEcran(const QSize &ecran, const QString &filtre, bool cadres = true);

// Processes the events that a window's layouts post until each widget of it
// keeps its geometry through a round of events: a text or a picture newly
// shown grows its layout, then its scroll area, then the window, one posted
// event after the other. A condition, not a time: the verdict never depends
// on how loaded the machine is.
void AttendMiseEnPage(QWidget &fenetre);

// Records a failure (named by `quoi`) for each way the shown top-level
// `fenetre` leaves the user without a command:
// - its frame (title bar and borders) not wholly within the available area
//   of its screen (task bars and docks excluded);
// - a visible command of it (push, tool, radio and check buttons, those of a
//   button box, and the clickable pictures and captions of the program's
//   own pages) not wholly within that area, or cut by one of the widgets
//   that hold it.
// A command inside a scroll area may lie beyond the area's viewport: the
// scroll bars bring it into view. It must then lie within the area's
// content, fit in the viewport, and the viewport itself is judged in its
// place (within the area, cut by nothing that holds it).
// With TMX_CAPTURES naming a folder, the whole screen is also saved there as
// a picture named after `quoi`: a run under xvfb-run with a window manager
// and TMX_ECRAN set shows each window as a user meets it.
void VerifieDansEcran(const QWidget &fenetre, const std::string &quoi);

// The room a window manager's decorations usually take around a window's
// inside: 8-pixel borders and a 32-pixel title bar. The frames of a child
// run are 2 pixels wide all round, too thin to show a window placed as if
// it had none.
inline constexpr QMargins kDecorationsUsuelles(8, 32, 8, 8);

// The frame a window manager whose decorations take `decorations` gives the
// shown top-level `fenetre`, which was placed before its first showing: Qt
// hands the manager the position the window was given as its frame's
// corner, and the manager puts the frame there, the inside below its title
// bar. The frames of a child run are placed so too.
QRect CadreSousDecorations(const QWidget &fenetre, const QMargins &decorations);

// What VerifieDansEcran records, for `fenetre` shown, placed before its
// first showing, under a window manager whose decorations take
// `decorations`: its frame as CadreSousDecorations gives it, and its
// commands where its inside then lies.
void VerifieSousDecorations(const QWidget &fenetre, const QMargins &decorations, const std::string &quoi);

// Records a failure (named by `quoi`) unless the shown top-level `fenetre`
// is centred on the window `sur`: the centres of their frames a pixel apart
// at most (half an odd difference), or, where that would take `fenetre`
// out of the work area, moved back just within it.
void VerifieCentreeSur(const QWidget &fenetre, const QWidget &sur, const std::string &quoi);

// Whether `table` shows its last row whole without being scrolled.
bool LignesToutesVues(const QTableView &table);

// Runs `ouvre`, which opens a modal window and waits for it to close. Once
// that window is shown and laid out, `pendant` runs on it; then, unless
// `pendant` closed it, it is closed (rejected, for a dialog). False when no
// modal window opened.
bool SurModale(const std::function<void()> &ouvre, const std::function<void(QWidget &)> &pendant);

} // namespace FenetresEcran
