#include "StudyModel/Forms/ImagesInterface.h"

#include "StudyModel/Engine/Utilitaires.h"

#include "Platform/Ui/ImageDifferee.h"

#include <QFileInfo>
#include <QLabel>

QPixmap ImageInterface(const QString &nom, qreal ratioEcran) { return ImageFichier(GetRepertoireImages() + nom, ratioEcran); }

QPixmap ImageFichier(const QString &chemin, qreal ratioEcran)
{
    if (ratioEcran > 1.0) {
        const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
        const QString double_ = point < 0 ? chemin + QStringLiteral("@2x")
                                          : chemin.left(point) + QStringLiteral("@2x") + chemin.mid(point);
        if (QFileInfo::exists(double_)) {
            QPixmap image = Platform::lireImage(double_);
            if (!image.isNull()) {
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
    }
    return QFileInfo::exists(chemin) ? Platform::lireImage(chemin) : QPixmap();
}

void ImageInterfaceDifferee(QLabel *label, const QString &nom)
{
    if (label == nullptr)
        return;
    Platform::imageDifferee(label, GetRepertoireImages() + nom,
                            [label, nom] { return ImageInterface(nom, label->devicePixelRatioF()); });
}
