/*
 * Loads the interface pictures and prefers their "@2x" copy on a high-DPI screen. ImageInterface
 * and ImageFichier read the file through Platform::lireImage. PrechargeImagesInterface picks, for
 * each name, the same path that ImageFichier tries first. ImageInterfaceDifferee leaves the read
 * to the label's first showing and uses that label's own pixel ratio.
 */
#include "StudyModel/Forms/ImagesInterface.h"

#include "StudyModel/Engine/Utilitaires.h"

#include "Platform/Ui/ImageDifferee.h"
#include "Platform/Ui/Prechargement.h"

#include <QFileInfo>
#include <QLabel>

QPixmap ImageInterface(const QString &nom, qreal ratioEcran) { return ImageFichier(GetRepertoireImages() + nom, ratioEcran); }

namespace {
// The "@2x" copy of a picture's path.
QString CheminDouble(const QString &chemin)
{
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? chemin + QStringLiteral("@2x") : chemin.left(point) + QStringLiteral("@2x") + chemin.mid(point);
}
} // namespace

void PrechargeImagesInterface(const QStringList &noms, qreal ratioEcran)
{
    QStringList chemins;
    for (const QString &nom : noms) {
        const QString chemin = GetRepertoireImages() + nom;
        const QString double_ = CheminDouble(chemin);
        // Same choice as ImageFichier: the copy only when the ratio is above 1 and the copy
        // exists.
        chemins << (ratioEcran > 1.0 && QFileInfo::exists(double_) ? double_ : chemin);
    }
    Platform::prechargeImages(chemins);
}

QPixmap ImageFichier(const QString &chemin, qreal ratioEcran)
{
    if (ratioEcran > 1.0) {
        const QString double_ = CheminDouble(chemin);
        if (QFileInfo::exists(double_)) {
            QPixmap image = Platform::lireImage(double_);
            if (!image.isNull()) {
                // The copy has twice the pixels, so a ratio of 2 keeps it drawn at the plain
                // file's size.
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
    }
    // Also reached when the "@2x" copy exists but reads as a null pixmap.
    return QFileInfo::exists(chemin) ? Platform::lireImage(chemin) : QPixmap();
}

void ImageInterfaceDifferee(QLabel *label, const QString &nom)
{
    if (label == nullptr)
        return;
    // The ratio is read when the closure runs, at the first showing, not now.
    Platform::imageDifferee(label, GetRepertoireImages() + nom,
                            [label, nom] { return ImageInterface(nom, label->devicePixelRatioF()); });
}
