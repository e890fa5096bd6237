#pragma once
// A turn of the mouse wheel as the window system delivers it: to the window,
// at the pointer, which hands it to the widget there. Qt then gives the
// focus to a widget whose policy takes it by the wheel and passes a turn
// left unaccepted on to the widget's parents, up to the window, as for a
// real wheel; an event sent straight to a widget does neither.
#include <QApplication>
#include <QPoint>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace Molette {

// `crans` notches over `w` at `point` (in `w`'s coordinates): away from the
// user when positive (a page scrolls up), toward him when negative. The
// events it leads to are processed. False when `w`'s window is not shown.
inline bool Tourne(QWidget &w, int crans, const QPoint &point)
{
    QWidget *fenetre = w.window();
    if (!fenetre->windowHandle() || !fenetre->isVisible())
        return false;
    QWheelEvent roue(w.mapTo(fenetre, point), w.mapToGlobal(point), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roue);
    QCoreApplication::instance()->notify(fenetre->windowHandle(), &roue);
    QApplication::processEvents();
    return true;
}

inline bool Tourne(QWidget &w, int crans) { return Tourne(w, crans, w.rect().center()); }

} // namespace Molette
