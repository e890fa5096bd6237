#pragma once
// A picture or caption that reacts to a click of the left button, with the
// pointing-hand cursor while it is enabled.
#include <QLabel>

namespace Platform {

class LabelCliquable : public QLabel {
    Q_OBJECT
public:
    explicit LabelCliquable(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace Platform
