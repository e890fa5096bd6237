#include "Platform/Ui/ClavierListe.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPointer>

#include <utility>
#include <vector>

namespace Platform {
namespace {

bool toucheEntree(const QKeyEvent &k)
{
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter)
        && (k.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool toucheTabulation(const QKeyEvent &k)
{
    return (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab)
        && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Runs `action` while the widgets `vue` holds in its cells (a box, a link)
// take no Tab: they keep the mouse's focus, and their own place in the tab
// order once the list is left.
template <typename Action>
bool sansCellules(QAbstractItemView &vue, Action action)
{
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> cellules;
    for (QWidget *w : vue.viewport()->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus) {
            cellules.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::ClickFocus);
        }
    if (cellules.empty())
        return false;
    action();
    for (const auto &[w, politique] : cellules)
        if (w)
            w->setFocusPolicy(politique);
    return true;
}

// A row the list shows: neither hidden nor under a closed node (a cell of
// it, in a shown column, has a place in the view).
bool ligneMontree(const QAbstractItemView &vue, const QModelIndex &index)
{
    const int colonnes = index.model()->columnCount(index.parent());
    for (int c = 0; c < colonnes; ++c)
        if (!vue.visualRect(index.siblingAtColumn(c)).isEmpty())
            return true;
    return false;
}

class ClavierListe : public QObject {
public:
    ClavierListe(QAbstractItemView &vue, ActionLigne choisit, ActionLigne montre)
        : QObject(&vue), m_vue(&vue), m_choisit(std::move(choisit)), m_montre(std::move(montre))
    {
        vue.setTabKeyNavigation(false);
        vue.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (objet != m_vue || event->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(event);
        // The widgets a grid holds in its cells follow it in the window's tab
        // order: Tab would go from the grid into its own cells.
        if (toucheTabulation(*k))
            return sansCellules(*m_vue, [this, event] { static_cast<QObject *>(m_vue)->event(event); });
        if (toucheEntree(*k)) {
            // The view would only announce the row and pass the key on to
            // the window, whose default button it would press as well. A
            // row the list no longer shows (hidden, under a closed node) is
            // none the user chooses: the key goes on as without a row.
            const QModelIndex courant = m_vue->currentIndex();
            if (!m_choisit || !courant.isValid() || !(courant.flags() & Qt::ItemIsEnabled)
                || !ligneMontree(*m_vue, courant))
                return false;
            m_choisit(courant);
            return true;
        }
        if (!m_montre)
            return false;
        // The view moves its current row by its own key handling (past this
        // filter): the arrows, the page keys, Home and End, a letter that
        // finds a row. The row it lands on is then shown as a click shows
        // it. The key, handled here, is not handled again by the view; one
        // the view left goes on to its parent all the same.
        const QPersistentModelIndex avant = m_vue->currentIndex();
        QPointer<QAbstractItemView> vue = m_vue;
        static_cast<QObject *>(m_vue)->event(event);
        if (!vue)
            return true;
        const QModelIndex apres = vue->currentIndex();
        if (apres.isValid() && (apres.row() != avant.row() || apres.parent() != avant.parent()))
            m_montre(apres);
        return true;
    }

private:
    QAbstractItemView *m_vue;
    ActionLigne m_choisit;
    ActionLigne m_montre;
};

} // namespace

void brancheClavierListe(QAbstractItemView &vue, ActionLigne choisit, ActionLigne montre)
{
    new ClavierListe(vue, std::move(choisit), std::move(montre));
}

} // namespace Platform
