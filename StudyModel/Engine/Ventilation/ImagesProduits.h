#pragma once
// Product pictures: which ones the technical sheet may print, and the pixel
// size of a JPEG picture read from its frame header.
#include <QString>

// True when the file name is one of the printable product pictures (exact,
// case-sensitive comparison).
bool IsVisuelImprimable(const QString &nomFichier);

// Width and height from the first baseline or extended-sequential frame
// header (FF C0 / FF C1). Both are left unchanged when the file cannot be
// read, does not start with FF D8, holds no such header in its first half, or
// is cut short; a progressive picture (FF C2) is not recognised.
void GetDimensionsJpeg(const QString &nomFichier, int &largeur, int &hauteur);
