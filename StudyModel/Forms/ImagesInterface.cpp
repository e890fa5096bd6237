#include "StudyModel/Forms/ImagesInterface.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
// Decodes the file as the format its suffix names: no image-format plugin
// is asked to recognise it (loading them all costs more than the picture).
QPixmap decode(const QString &chemin)
{
    const QByteArray format = QFileInfo(chemin).suffix().toLower().toLatin1();
    QImageReader lecteur(chemin, format);
    lecteur.setAutoDetectImageFormat(false);
    QImage image = lecteur.read();
    if (image.isNull())
        return QPixmap(chemin); // any other reader Qt has
    return QPixmap::fromImage(std::move(image));
}
} // namespace

QPixmap ImageInterface(const QString &nom, qreal ratioEcran) { return ImageFichier(GetRepertoireImages() + nom, ratioEcran); }

QPixmap ImageFichier(const QString &chemin, qreal ratioEcran)
{
    if (ratioEcran > 1.0) {
        const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
        const QString double_ = point < 0 ? chemin + QStringLiteral("@2x")
                                          : chemin.left(point) + QStringLiteral("@2x") + chemin.mid(point);
        if (QFileInfo::exists(double_)) {
            QPixmap image = decode(double_);
            if (!image.isNull()) {
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
    }
    return QFileInfo::exists(chemin) ? decode(chemin) : QPixmap();
}
