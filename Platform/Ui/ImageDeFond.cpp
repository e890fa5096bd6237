#include "Platform/Ui/ImageDeFond.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace Platform {

ImageDeFond::ImageDeFond(const QString &chemin, QWidget *parent)
    : QWidget(parent)
    , m_chemin(chemin)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageDeFond::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize taille = (QSizeF(size()) * ratio).toSize();
    if (taille.isEmpty() || m_illisible)
        return;
    if (m_image.size() != taille) {
        // Read as the format its suffix names, scaled while it is read.
        QImageReader lecteur(m_chemin, QFileInfo(m_chemin).suffix().toLower().toLatin1());
        lecteur.setScaledSize(taille);
        m_image = lecteur.read();
        if (m_image.isNull()) {
            m_illisible = true;
            return;
        }
        m_image.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(QPointF(0, 0), m_image);
}

} // namespace Platform
