#pragma once
// Printing: a preview window before printing, the print dialog, and PDF files
// written whole or not at all. The caller draws its pages on the device it is
// given (QPainter; QPagedPaintDevice::newPage between pages), which is set to
// the page layout it asked for (A4 portrait with 10 mm margins when none is
// given).
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace Platform {

using DessinPages = std::function<void(QPagedPaintDevice &)>;

// Modal print preview; the user prints from it or saves the pages as a PDF
// file ("Enregistrer en PDF", a file dialog proposing the title as a file
// name in the folder of dossierEnregistrement(); a failure is shown in a
// box), laid out on the preview printer's page, margins included. The print job, and the file a printer writes to, are named after the
// title the same way.
void apercuAvantImpression(QWidget *parent, const QString &titre, const DessinPages &dessin,
                           const QPageLayout &miseEnPage = QPageLayout());
// The save dialog of "Enregistrer en PDF": given the proposed path, the
// file to write, suffix included, the dialog having asked before replacing
// it (empty when cancelled). Replaced by tests; returns the previous one (an
// empty function restores the file dialog).
using DemandeFichierPdf = std::function<QString(QWidget *parent, const QString &propose)>;
DemandeFichierPdf definirDemandeFichierPdf(DemandeFichierPdf demande);

// Print dialog, then printing; False when the user cancels.
bool imprimer(QWidget *parent, const QString &titre, const DessinPages &dessin,
              const QPageLayout &miseEnPage = QPageLayout());
// Writes the pages as a PDF file (300 dpi). False, with the reason in
// `erreur`, when the file cannot be written; the previous file, if any, is
// then left whole.
bool ecrirePdf(const QString &chemin, const QString &titre, const DessinPages &dessin, QString *erreur = nullptr,
               const QPageLayout &miseEnPage = QPageLayout());

} // namespace Platform
