#include "Platform/Ui/PremierChamp.h"

#include <QLabel>
#include <QWidget>

namespace Platform {

QWidget *premierChampClavier(QWidget *page)
{
    if (!page || !page->isVisible())
        return nullptr;
    // A widget with a focus proxy hands the keyboard to it: the proxy is
    // the one met in the chain. A picture that opens a help (a label that
    // takes the keyboard) is no field.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy() && !qobject_cast<QLabel *>(w))
            return w;
    return nullptr;
}

} // namespace Platform
