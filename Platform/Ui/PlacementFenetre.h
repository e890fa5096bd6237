#pragma once
// A window opened at its designed size, but never larger than the room the
// screen leaves it (task bars and docks excluded), and centred there: its
// title bar and its bottom buttons stay on the screen.
#include <QSize>

class QWidget;

namespace Platform {

// Resizes the window to its designed size bounded by the available area of
// its screen (the primary screen when it has none yet) less the room of its
// frame, never below its own minimum size, and centres it in that area.
void placerDansEcran(QWidget &fenetre, const QSize &tailleVoulue);

} // namespace Platform
