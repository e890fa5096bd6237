#include "StudyModel/Forms/ImagesInterface.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <QFileInfo>

QPixmap ImageInterface(const QString &nom, qreal ratioEcran)
{
    const QString chemin = GetRepertoireImages() + nom;
    if (ratioEcran > 1.0) {
        const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
        const QString double_ = point < 0 ? chemin + QStringLiteral("@2x")
                                          : chemin.left(point) + QStringLiteral("@2x") + chemin.mid(point);
        QPixmap image;
        if (QFileInfo::exists(double_) && image.load(double_)) {
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    return QPixmap(chemin);
}
