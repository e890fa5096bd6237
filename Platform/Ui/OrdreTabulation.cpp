#include "Platform/Ui/OrdreTabulation.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace Platform {

std::vector<QWidget *> arretsTabulation(QWidget *zone)
{
    if (zone->focusPolicy() & Qt::TabFocus)
        return {zone};
    std::vector<QWidget *> arrets;
    for (QWidget *w = zone->nextInFocusChain(); w && w != zone; w = w->nextInFocusChain()) {
        if (!zone->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (std::none_of(arrets.begin(), arrets.end(), [w](const QWidget *a) { return a->isAncestorOf(w); }))
            arrets.push_back(w);
    }
    return arrets;
}

void enchaineTabulation(const std::vector<QWidget *> &ordre)
{
    // Qt chains only widgets that take the keyboard.
    QWidget *precedent = nullptr;
    for (QWidget *w : ordre) {
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (precedent)
            QWidget::setTabOrder(precedent, w);
        precedent = w;
    }
}

QWidget *barreOnglets(QTabWidget *onglets) { return onglets->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly); }

void arretSurLaBarreSeule(QTabWidget *onglets)
{
    // The tab widget's focus policy passes to its bar while the bar is its
    // proxy: the proxy goes first.
    onglets->setFocusProxy(nullptr);
    onglets->setFocusPolicy(Qt::NoFocus);
}

} // namespace Platform
