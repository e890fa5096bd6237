#pragma once
// The keyboard as the user meets it on the column page: the widget that has
// it, keys sent where it is, where Tab leads from a field, and whether a
// command left it where the user was.
#include "common/ClavierListe.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

namespace Clavier {

inline QWidget *Focus() { return QApplication::focusWidget(); }

// The widget, or a part of it (the editor of a spin box), has the keyboard.
inline bool Sur(const QWidget *w)
{
    const QWidget *f = Focus();
    return w && f && (f == w || w->isAncestorOf(f));
}

// The widget's name (or the named widget it lies in), a key pressed where
// the keyboard is: as for any list.
using ClavierListe::Nom;
using ClavierListe::Touche;

// Where Tab (Shift+Tab when `arriere`) leads from `champ` when nothing in
// it changed: the key pressed once there. The keyboard is left there.
inline QWidget *Voisin(QWidget *champ, bool arriere)
{
    champ->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Touche(Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
    return Focus();
}

// The main window active again once a dialog of it closed, as the window
// manager makes it: its own focus widget takes the keyboard back. (The
// offscreen platform of the tests leaves that to the test.)
inline void FenetreActive(QWidget &fenetre)
{
    if (QApplication::activeWindow() != &fenetre) {
        fenetre.activateWindow();
        (void)QTest::qWaitForWindowActive(&fenetre);
    }
    QApplication::processEvents();
}

// Empty when the keyboard is where a command must leave it: on `attendu`
// while that is shown and enabled; once the command hid it (a page the
// product no longer offers), on the product panel `panneau`, never on the
// floor list. Otherwise what is wrong.
inline std::string Ecart(const QWidget *attendu, const QWidget *panneau)
{
    if (!attendu)
        return {};
    if (attendu->isVisible() && attendu->isEnabled())
        return Sur(attendu) ? std::string() : "the keyboard is on " + Nom(Focus()) + ", not on " + Nom(attendu);
    return Focus() && panneau->isAncestorOf(Focus())
        ? std::string()
        : Nom(attendu) + " hidden, the keyboard is on " + Nom(Focus()) + ", not on the product panel";
}

} // namespace Clavier
