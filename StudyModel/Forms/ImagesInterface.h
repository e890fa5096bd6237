#pragma once
// Interface pictures of the program's Images folder. They are shipped at the
// size they are drawn; where a high-DPI screen would show one blurred, a copy
// twice that size stands beside it under Qt's "@2x" name.
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;

// The picture for a screen of that pixel ratio: the "@2x" copy (device pixel
// ratio 2) when the ratio is above 1 and the copy exists, else the file
// itself. A missing file gives a null pixmap.
QPixmap ImageInterface(const QString &nom, qreal ratioEcran = 1.0);
// The same rule for a picture of another folder, given its path.
QPixmap ImageFichier(const QString &chemin, qreal ratioEcran);

// Starts decoding these pictures of the Images folder, as ImageInterface
// will ask for them, on threads of their own (Platform::prechargeImages): for
// the first windows of the start-up.
void PrechargeImagesInterface(const QStringList &noms, qreal ratioEcran);

// The same picture, set on the label when it is first shown: for the forms
// made at start-up and shown later.
void ImageInterfaceDifferee(QLabel *label, const QString &nom);
