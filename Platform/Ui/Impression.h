#pragma once
// Printing: a preview window before printing, the print dialog, and PDF files
// written whole or not at all. The caller draws its pages on the device it is
// given (QPainter; QPagedPaintDevice::newPage between pages).
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace Platform {

using DessinPages = std::function<void(QPagedPaintDevice &)>;

// Modal print preview (A4 portrait by default); the user prints from it.
void apercuAvantImpression(QWidget *parent, const QString &titre, const DessinPages &dessin);
// Print dialog, then printing; False when the user cancels.
bool imprimer(QWidget *parent, const QString &titre, const DessinPages &dessin);
// Writes the pages as a PDF file (A4 portrait, 300 dpi). False, with the
// reason in `erreur`, when the file cannot be written; the previous file, if
// any, is then left whole.
bool ecrirePdf(const QString &chemin, const QString &titre, const DessinPages &dessin, QString *erreur = nullptr);

} // namespace Platform
