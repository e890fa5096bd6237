/*
 * Reads a text file and shows it read-only in a modal dialog with a Close button, or reports an
 * unreadable file through the platform's error message instead.
 */
#include "StudyModel/Forms/VisionneuseTexte.h"

#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool AfficheFichierTexte(QWidget *parent, const QString &chemin, const QString &titre)
{
    QByteArray octets;
    QString raison;
    const EtatLecture etat = LitOctetsFichier(chemin, octets, false, &raison);
    // An empty file is not an error: it opens an empty window.
    if (etat != EtatLecture::Lu && etat != EtatLecture::Vide) {
        Platform::afficherErreur(QStringLiteral("Impossible d'afficher le fichier « %1 » : %2.")
                                     .arg(QDir::toNativeSeparators(chemin), raison));
        return false;
    }
    // The dialog lives on the stack; exec blocks until it closes, and the widgets parented to it
    // are freed with it.
    QDialog fenetre(parent);
    fenetre.setObjectName(QStringLiteral("frmVisionneuseTexte"));
    fenetre.setWindowTitle(titre);
    fenetre.resize(720, 520);
    auto *disposition = new QVBoxLayout(&fenetre);
    auto *texte = new QPlainTextEdit(&fenetre);
    texte->setObjectName(QStringLiteral("memoTexte"));
    texte->setReadOnly(true);
    texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texte->setPlainText(DecodeTexteFichier(octets));
    disposition->addWidget(texte);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close, &fenetre);
    boutons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    // The Close button emits rejected, which ends exec.
    QObject::connect(boutons, &QDialogButtonBox::rejected, &fenetre, &QDialog::reject);
    disposition->addWidget(boutons);
    fenetre.exec();
    return true;
}
