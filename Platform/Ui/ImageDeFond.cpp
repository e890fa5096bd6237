#include "Platform/Ui/ImageDeFond.h"

#include "Platform/Ui/Prechargement.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <optional>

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
        // Read as the format its suffix names, scaled while it is read; a
        // picture decoded ahead at start-up is taken when it is of that size.
        std::optional<QImage> prechargee = imagePrechargee(m_chemin);
        if (prechargee && prechargee->size() == taille) {
            m_image = std::move(*prechargee);
        } else {
            QImageReader lecteur(m_chemin, QFileInfo(m_chemin).suffix().toLower().toLatin1());
            lecteur.setScaledSize(taille);
            m_image = lecteur.read();
        }
        if (m_image.isNull()) {
            m_illisible = true;
            return;
        }
        m_image.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(QPointF(0, 0), m_image);
}

} // namespace Platform
