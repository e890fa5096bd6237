/*
 * A QLabel that emits clicked on a left-button release inside it while enabled. Its cursor follows
 * its enabled state.
 */
#include "Platform/Ui/LabelCliquable.h"

#include <QMouseEvent>

namespace Platform {

LabelCliquable::LabelCliquable(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LabelCliquable::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label before release emits nothing.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LabelCliquable::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace Platform
