#include "Platform/Ui/MoletteChamps.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace Platform {

namespace {

// A field whose value a turn of the wheel steps. A scroll bar also derives
// from QAbstractSlider, but scrolling is its purpose: it takes every turn.
bool ChangeParLaMolette(const QObject *objet)
{
    if (qobject_cast<const QAbstractSpinBox *>(objet) || qobject_cast<const QComboBox *>(objet))
        return true;
    return qobject_cast<const QAbstractSlider *>(objet) && !qobject_cast<const QScrollBar *>(objet);
}

// Qt gives the focus to the widget under the pointer whose policy takes it
// by the wheel (spin boxes and drop-down lists by default), before the
// widget sees the turn: such a widget takes the focus by the keyboard and
// by a click only.
void SansFocusParLaMolette(QWidget &w)
{
    if (w.focusPolicy() == Qt::WheelFocus)
        w.setFocusPolicy(Qt::StrongFocus);
}

class FiltreMolette : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            // Every widget is polished before it is first shown, hence
            // before any turn of the wheel can reach it.
            if (objet->isWidgetType())
                SansFocusParLaMolette(*static_cast<QWidget *>(objet));
            break;
        case QEvent::Wheel:
            // Handled and left unaccepted, the turn goes on to the field's
            // parent, then up to the first widget that takes it (a scroll
            // area's view scrolls), as Qt passes on a turn a widget ignores.
            if (ChangeParLaMolette(objet) && !static_cast<QWidget *>(objet)->hasFocus()) {
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(objet, event);
    }
};

} // namespace

void installerMoletteChamps()
{
    // Owned by the application: a new application gets a filter of its own.
    static QPointer<FiltreMolette> filtre;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application || filtre)
        return;
    filtre = new FiltreMolette(application);
    application->installEventFilter(filtre);
}

} // namespace Platform
