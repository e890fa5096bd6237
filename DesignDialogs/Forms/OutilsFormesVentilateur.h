#pragma once
// What the fan forms share: the code a picture or label of a choice carries,
// handlers that tell a failure instead of letting it escape into the event
// loop, and the form window whose one panel is lent to another form's page.
#include "Platform/Core/Messages.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <exception>

class QWidget;

namespace OutilsFormesVentilateur {

// The "Tag" of a control; -1 for none.
inline int tagDe(const QObject *o)
{
    const QVariant t = o ? o->property("Tag") : QVariant();
    return t.isValid() ? t.toInt() : -1;
}

template <typename F>
void sansEchappement(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        Platform::afficherErreur(QString::fromLocal8Bit(e.what()));
    }
}

// Prepares a form that is never shown as a window (its name, caption and
// design size) and gives it its one panel, styled, filling it.
QWidget *CreePanneauUnique(QWidget &forme, const QString &nomForme, const QString &titre, const QString &nomPanneau,
                           const char *style);

// Called with `montre` shown and the panels `quittes` about to be hidden:
// where the keyboard is in one of them, it goes to `montre` as a stacked
// page passes it on, to the widget of `montre` that had it last, else to its
// first widget in the tab order, else to `montre` itself. A panel hidden
// with the keyboard in it would hand it to the next widget of the window's
// tab order, a command of another page.
void PasseLeClavier(const QList<QWidget *> &quittes, QWidget *montre);

} // namespace OutilsFormesVentilateur
