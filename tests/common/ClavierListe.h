#pragma once
// A list or grid as the user who works without the mouse meets it: keys sent
// where the keyboard is, and where Tab and Shift+Tab lead from the list.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

namespace ClavierListe {

// A key pressed and released where the keyboard is.
inline void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    if (QWidget *w = QApplication::focusWidget())
        QTest::keyClick(w, touche, modificateurs);
    QApplication::processEvents();
}

// The widget's name, or the named widget it lies in.
inline std::string Nom(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return p->objectName().toStdString() + (p == w ? "" : " (inside)");
    return w ? w->metaObject()->className() : "nothing";
}

// The widget that takes the keyboard next to `liste` in its window's tab
// order (the one before it when `arriere`): shown, enabled, taking Tab, and
// outside the list (never one of its cells).
inline QWidget *Voisin(const QWidget &liste, bool arriere)
{
    for (QWidget *w = arriere ? liste.previousInFocusChain() : liste.nextInFocusChain(); w && w != &liste;
         w = arriere ? w->previousInFocusChain() : w->nextInFocusChain()) {
        QWidget *cible = w;
        while (cible->focusProxy())
            cible = cible->focusProxy();
        // A part that hands the keyboard to the widget holding it (a
        // viewport, a spin box's editor) is that widget, met already.
        if (cible != w && cible->isAncestorOf(w))
            continue;
        if (cible == &liste || liste.isAncestorOf(cible) || !w->isVisibleTo(liste.window()) || !cible->isEnabled()
            || !(cible->focusPolicy() & Qt::TabFocus))
            continue;
        return cible;
    }
    return nullptr;
}

// Tab, then Shift+Tab, pressed in the list: each leaves it for its neighbour
// in the tab order, the list's current row (`ligne`) as it was. Empty when
// so, otherwise what went wrong.
inline std::string Sortie(QWidget &liste, const std::function<int()> &ligne)
{
    if (!(liste.focusPolicy() & Qt::TabFocus))
        return Nom(&liste) + " is never reached by Tab";
    std::string ecarts;
    for (const bool arriere : {false, true}) {
        const std::string touche = arriere ? "Shift+Tab" : "Tab";
        liste.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != &liste)
            return Nom(&liste) + " does not take the keyboard";
        const int avant = ligne();
        const QWidget *attendu = Voisin(liste, arriere);
        Touche(Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
        if (QApplication::focusWidget() != attendu)
            ecarts += touche + " went to " + Nom(QApplication::focusWidget()) + ", not to " + Nom(attendu) + ". ";
        if (ligne() != avant)
            ecarts += touche + " moved the current row from " + std::to_string(avant) + " to " + std::to_string(ligne()) + ". ";
    }
    return ecarts;
}

inline std::string Sortie(QAbstractItemView &liste)
{
    return Sortie(liste, [&liste] { return liste.currentIndex().row(); });
}

} // namespace ClavierListe
