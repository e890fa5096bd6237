#pragma once
// A page's background picture: stretched over the whole widget and decoded
// straight at the size it is shown, when it is first painted and again when
// the widget's size changes. Nothing is decoded before the page is shown, and
// never a copy larger than the screen shows.
#include <QImage>
#include <QString>
#include <QWidget>

namespace Platform {

class ImageDeFond : public QWidget {
public:
    explicit ImageDeFond(const QString &chemin, QWidget *parent = nullptr);
    // The picture as decoded for the last painting (null before the first,
    // and when the file cannot be read: the widget then stays transparent).
    const QImage &imageDecodee() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_chemin;
    QImage m_image;
    bool m_illisible = false;
};

} // namespace Platform
