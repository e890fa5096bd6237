#include "Platform/Ui/Impression.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace Platform {
namespace {
void prepareImprimante(QPrinter &imprimante, const QString &titre)
{
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setDocName(titre);
}
} // namespace

void apercuAvantImpression(QWidget *parent, const QString &titre, const DessinPages &dessin)
{
    QPrinter imprimante(QPrinter::HighResolution);
    prepareImprimante(imprimante, titre);
    QPrintPreviewDialog apercu(&imprimante, parent);
    apercu.setWindowTitle(QStringLiteral("Aperçu avant impression - ") + titre);
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu, [&dessin](QPrinter *p) { dessin(*p); });
    apercu.exec();
}

bool imprimer(QWidget *parent, const QString &titre, const DessinPages &dessin)
{
    QPrinter imprimante(QPrinter::HighResolution);
    prepareImprimante(imprimante, titre);
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    dessin(imprimante);
    return true;
}

bool ecrirePdf(const QString &chemin, const QString &titre, const DessinPages &dessin, QString *erreur)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le fichier %1 : %2").arg(chemin, fichier.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&fichier);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Tromalyxe"));
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        dessin(pdf);
    } // the writer finishes the file when it dies
    if (!fichier.commit()) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(chemin, fichier.errorString());
        return false;
    }
    return true;
}

} // namespace Platform
