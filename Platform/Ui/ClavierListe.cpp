#include "Platform/Ui/ClavierListe.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPointer>

namespace Platform {
namespace {

bool toucheEntree(const QKeyEvent &k)
{
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter)
        && (k.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool toucheDeplacement(const QKeyEvent &k)
{
    switch (k.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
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
        if (toucheEntree(*k)) {
            // The view would only announce the row and pass the key on to
            // the window, whose default button it would press as well.
            const QModelIndex courant = m_vue->currentIndex();
            if (!m_choisit || !courant.isValid() || !(courant.flags() & Qt::ItemIsEnabled))
                return false;
            m_choisit(courant);
            return true;
        }
        if (!m_montre || !toucheDeplacement(*k))
            return false;
        // The view moves its current row by its own key handling (past this
        // filter); the row it lands on is then shown as a click shows it.
        const QPersistentModelIndex avant = m_vue->currentIndex();
        QPointer<QAbstractItemView> vue = m_vue;
        static_cast<QObject *>(m_vue)->event(event);
        if (!vue)
            return true;
        const QModelIndex apres = vue->currentIndex();
        if (apres.isValid() && (apres.row() != avant.row() || apres.parent() != avant.parent()))
            m_montre(apres);
        return event->isAccepted();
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
