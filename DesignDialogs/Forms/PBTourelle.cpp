/*
 * Builds the flows warning dialog: a style-supplied warning icon beside two wrapped sentences, and
 * one OK button that Escape also triggers. The constructor records the single instance in a
 * file-level pointer and the destructor clears it, and frmPBTourelle hands that instance back. The
 * file also holds the start-up step that opens a study named on the command line.
 */
#include "DesignDialogs/Forms/PBTourelle.h"

#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The run's one dialog. The constructor sets it, the destructor clears it, and frmPBTourelle reads
// it through FormeALaDemande.
TfrmPBTourelle *g_forme = nullptr;
}

// Made on first use: its warning picture comes from the desktop's icon
// theme, whose first lookup takes longer than the rest of the form, and
// nothing on the first screen needs it.
TfrmPBTourelle *frmPBTourelle() { return FormeALaDemande(g_forme); }

TfrmPBTourelle::TfrmPBTourelle(QWidget *parent)
    : QDialog(parent)
{
    // Registered at once, so the accessor finds this dialog however it came to be built.
    g_forme = this;
    setObjectName(QStringLiteral("frmPBTourelle"));
    setWindowTitle(QStringLiteral("Attention !"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *forme = new QVBoxLayout(this);
    forme->setContentsMargins(18, 18, 18, 12);
    auto *ligne = new QHBoxLayout();
    ligne->setSpacing(16);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The icon takes the style's message-box size, so it matches the platform's standard message
    // boxes.
    const int taille = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(taille, taille));
    ligne->addWidget(image, 0, Qt::AlignTop);
    auto *textes = new QVBoxLayout();
    auto *label1 = new QLabel(
        QStringLiteral("Certain des débits réels théoriques affichés ne sont pas supportés par le ventilateur actuel."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto *label2 = new QLabel(
        QStringLiteral("Il est nécessaire d'ajouter de la perte de charge ou bien de changer de ventilateur."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel *l : {label1, label2}) {
        l->setWordWrap(true);
        // Word wrap with a 420-pixel floor keeps each sentence from folding into a tall, narrow
        // column.
        l->setMinimumWidth(420);
        textes->addWidget(l);
    }
    ligne->addLayout(textes, 1);
    forme->addLayout(ligne);
    auto *boutons = new QDialogButtonBox(this);
    auto *ok = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    forme->addWidget(boutons);
}

// QDialog routes Escape and the close button to reject, so every way out ends with
// QDialog::Accepted.
void TfrmPBTourelle::reject() { accept(); }

TfrmPBTourelle::~TfrmPBTourelle()
{
    // Cleared only while it still points here, so a newer dialog's registration is never erased.
    if (g_forme == this)
        g_forme = nullptr;
}

void OuvreEtudeDeLaLigneDeCommande()
{
    if (FichierEtudeLigneDeCommande.isEmpty())
        return;
    if (Tfrm_menu *menu = frm_menu())
        menu->Image1Click();
}
