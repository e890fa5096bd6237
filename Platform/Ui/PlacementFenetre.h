#pragma once
// A window opened at its designed size, but never larger than the room the
// screen leaves it (task bars and docks excluded), and centred there or on
// the window it belongs to: its title bar and its bottom buttons stay on the
// screen.
#include <QSize>

class QWidget;

namespace Platform {

// The largest size the window's inside may take on its screen (the primary
// screen when it has none yet): the available area less the room of its
// frame (before it is first shown, the room of a usual title bar and
// borders).
QSize placeDansEcran(const QWidget &fenetre);

// Resizes the window to its designed size bounded by the available area of
// its screen (the primary screen when it has none yet) less the room of its
// frame, never below its own minimum size, and centres it in that area. With
// `centreSur` shown, the window is centred on that one (a dialog on the main
// window) and moved back into the area where that would take it out.
void placerDansEcran(QWidget &fenetre, const QSize &tailleVoulue, const QWidget *centreSur = nullptr);

} // namespace Platform
