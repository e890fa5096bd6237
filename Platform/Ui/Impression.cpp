#include "Platform/Ui/Impression.h"

#include "Platform/Core/Dossiers.h"
#include "Platform/Core/ErreursFichier.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/DialogueEnregistrement.h"
#include "Platform/Ui/PlacementFenetre.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace Platform {
namespace {
QPageLayout miseEnPageEffective(const QPageLayout &miseEnPage)
{
    if (miseEnPage.isValid())
        return miseEnPage;
    // Printers leave a few millimetres at the paper's edge unprinted: the
    // pages keep clear of them on paper and in a PDF file alike.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void prepareImprimante(QPrinter &imprimante, const QString &titre, const QPageLayout &miseEnPage)
{
    const QPageLayout mise = miseEnPageEffective(miseEnPage);
    imprimante.setPageSize(mise.pageSize());
    imprimante.setPageOrientation(mise.orientation());
    imprimante.setPageMargins(mise.margins(), mise.units());
    imprimante.setDocName(nomFichierDepuisTitre(titre));
    // Without a printer the print dialog writes a PDF file: it proposes the
    // same file as « Enregistrer en PDF ».
    if (imprimante.outputFormat() == QPrinter::PdfFormat && imprimante.outputFileName().isEmpty())
        imprimante.setOutputFileName(cheminEnregistrementPropose(titre, QStringLiteral(".pdf")));
}

DemandeFichierPdf &demandeFichierPdf()
{
    static DemandeFichierPdf demande;
    return demande;
}

QString demandeFichierPdfParDialogue(QWidget *parent, const QString &propose)
{
    return demanderFichierAEnregistrer(parent, QStringLiteral("Enregistrer en PDF"), propose,
                                       QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
}
} // namespace

DemandeFichierPdf definirDemandeFichierPdf(DemandeFichierPdf demande)
{
    DemandeFichierPdf precedente = std::move(demandeFichierPdf());
    demandeFichierPdf() = std::move(demande);
    return precedente;
}

void apercuAvantImpression(QWidget *parent, const QString &titre, const DessinPages &dessin,
                           const QPageLayout &miseEnPage)
{
    QPrinter imprimante(QPrinter::HighResolution);
    prepareImprimante(imprimante, titre, miseEnPage);
    QPrintPreviewDialog apercu(&imprimante, parent);
    apercu.setObjectName(QStringLiteral("ApercuAvantImpression"));
    apercu.setWindowTitle(QStringLiteral("Aperçu avant impression - ") + titre);
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu, [&dessin](QPrinter *p) { dessin(*p); });
    if (auto *barre = apercu.findChild<QToolBar *>()) {
        barre->addSeparator();
        QAction *pdf = barre->addAction(QStringLiteral("Enregistrer en PDF"));
        pdf->setObjectName(QStringLiteral("actEnregistrerPdf"));
        pdf->setToolTip(QStringLiteral("Enregistrer les pages dans un fichier PDF"));
        QObject::connect(pdf, &QAction::triggered, &apercu, [&apercu, &imprimante, &titre, &dessin] {
            const QString propose = cheminEnregistrementPropose(titre, QStringLiteral(".pdf"));
            // The dialog gives the final name, suffix included, having asked
            // before replacing that file.
            const QString chemin = demandeFichierPdf() ? demandeFichierPdf()(&apercu, propose)
                                                       : demandeFichierPdfParDialogue(&apercu, propose);
            if (chemin.isEmpty())
                return;
            // The file is the page the preview shows: its printer's paper,
            // orientation and margins, as the user may have changed them.
            QString erreur;
            if (!ecrirePdf(chemin, titre, dessin, &erreur, imprimante.pageLayout()))
                afficherErreur(erreur);
        });
    }
    // A window most of the screen large, the pages shown at the page's width:
    // readable as it opens. It is at least as wide as its tool bar, which
    // would otherwise hide its last commands (« Enregistrer en PDF ») behind
    // its overflow button; the screen bounds both.
    const QScreen *ecran = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect zone = ecran->availableGeometry();
        int largeur = std::max(640, zone.width() * 4 / 5);
        if (const auto *barre = apercu.findChild<QToolBar *>()) {
            const QMargins marges = apercu.layout() ? apercu.layout()->contentsMargins() : QMargins();
            largeur = std::max(largeur, barre->sizeHint().width() + marges.left() + marges.right());
        }
        placerDansEcran(apercu, QSize(largeur, std::max(480, zone.height() * 9 / 10)));
    }
    QAction *largeur = apercu.findChild<QAction *>(QStringLiteral("fitWidthAction"));
    if (largeur && largeur->isCheckable())
        largeur->trigger();
    else if (auto *vue = apercu.findChild<QPrintPreviewWidget *>())
        vue->setZoomMode(QPrintPreviewWidget::FitToWidth);
    apercu.exec();
}

bool imprimer(QWidget *parent, const QString &titre, const DessinPages &dessin, const QPageLayout &miseEnPage)
{
    QPrinter imprimante(QPrinter::HighResolution);
    prepareImprimante(imprimante, titre, miseEnPage);
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    dessin(imprimante);
    return true;
}

bool ecrirePdf(const QString &chemin, const QString &titre, const DessinPages &dessin, QString *erreur,
               const QPageLayout &miseEnPage)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = messageEchecFichier(chemin, OperationFichier::Enregistrement, fichier.error());
        return false;
    }
    {
        QPdfWriter pdf(&fichier);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Tromalyxe"));
        pdf.setResolution(300);
        pdf.setPageLayout(miseEnPageEffective(miseEnPage));
        dessin(pdf);
    } // the writer finishes the file when it dies
    if (!fichier.commit()) {
        if (erreur)
            *erreur = messageEchecFichier(chemin, OperationFichier::Enregistrement, fichier.error());
        return false;
    }
    return true;
}

} // namespace Platform
