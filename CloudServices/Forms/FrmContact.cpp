/*
 * Builds the modal contact dialog: a white banner with the logo, the program's name and a version
 * label, the maker's postal address, phone and a clickable site link, and a default "Fermer"
 * button. A file-scope pointer tracks the live instance for frm_contact. The version label is
 * refilled on every show. A click on the link goes through the replaceable ouvrir member, and a
 * false return from it becomes an error message.
 */
#include "CloudServices/Forms/FrmContact.h"

#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ImagesInterface.h"
#include "StudyModel/Forms/Principale.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The live instance, handed to FormeALaDemande by frm_contact; only the destructor of that same
// instance clears it.
Tfrm_contact *g_contact = nullptr;
} // namespace

Tfrm_contact *frm_contact() { return FormeALaDemande(g_contact); }

Tfrm_contact::Tfrm_contact(QWidget *parent)
    : QDialog(parent)
    , ouvrir(&Platform::ouvrirDansShell)
{
    g_contact = this;
    setObjectName(QStringLiteral("frm_contact"));
    setWindowTitle(QStringLiteral("Contact"));
    // A fixed-size dialog with a title bar and close button only; it is modal, so the rest of the
    // program waits until it closes.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 10);

    auto *haut = new QWidget(this);
    haut->setObjectName(QStringLiteral("Panel1"));
    haut->setAutoFillBackground(true);
    QPalette blanc = haut->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    haut->setPalette(blanc);
    auto *dispositionHaut = new QHBoxLayout(haut);
    auto *logo = new QLabel(haut);
    logo->setObjectName(QStringLiteral("Image1"));
    ImageInterfaceDifferee(logo, QStringLiteral("LogoKelvo.png"));
    dispositionHaut->addStretch();
    dispositionHaut->addWidget(logo);
    dispositionHaut->addStretch();
    page->addWidget(haut);

    auto *corps = new QVBoxLayout();
    corps->setContentsMargins(12, 6, 12, 0);
    auto *application = new QGroupBox(QStringLiteral("Application"), this);
    application->setObjectName(QStringLiteral("GroupBox1"));
    auto *grilleApp = new QGridLayout(application);
    auto *nom = new QLabel(QStringLiteral("Tromalyxe"), application);
    QFont gras = nom->font();
    gras.setBold(true);
    nom->setFont(gras);
    grilleApp->addWidget(nom, 0, 0, 1, 2);
    grilleApp->addWidget(new QLabel(QStringLiteral("Version : "), application), 1, 0);
    // Left empty here; FormActivate fills it each time the dialog is shown.
    m_lbVer = new QLabel(application);
    m_lbVer->setObjectName(QStringLiteral("lb_ver"));
    grilleApp->addWidget(m_lbVer, 1, 1);
    grilleApp->setColumnStretch(1, 1);
    corps->addWidget(application);

    auto *fabricant = new QGroupBox(QStringLiteral("KELVO"), this);
    fabricant->setObjectName(QStringLiteral("GroupBox2"));
    auto *colonne = new QVBoxLayout(fabricant);
    // The postal address lines come first, then the phone line is appended, one label per line.
    const TIdentiteFabricant &identite = IdentiteFabricant();
    QStringList lignes = identite.AdressePostale();
    lignes << QStringLiteral("Tél : ") + identite.Telephone;
    for (const QString &ligne : std::as_const(lignes))
        colonne->addWidget(new QLabel(ligne, fabricant));
    auto *site = new Platform::LabelCliquable(fabricant);
    site->setObjectName(QStringLiteral("Label7"));
    site->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(kSiteFabricant));
    site->setTextFormat(Qt::RichText);
    // The label never follows its own link; the click signal goes to Label7Click, so tests can
    // replace ouvrir.
    site->setTextInteractionFlags(Qt::NoTextInteraction);
    connect(site, &Platform::LabelCliquable::clicked, this, [this] { Label7Click(); });
    colonne->addWidget(site);
    corps->addWidget(fabricant);
    page->addLayout(corps);

    auto *bas = new QHBoxLayout();
    bas->setContentsMargins(12, 4, 12, 0);
    bas->addStretch();
    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("BitBtn1"));
    // Default button, so Enter closes the dialog through accept.
    fermer->setDefault(true);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    bas->addWidget(fermer);
    page->addLayout(bas);
    setMinimumWidth(380);
}

Tfrm_contact::~Tfrm_contact()
{
    // A newer instance may already have replaced the pointer; it is left alone then.
    if (g_contact == this)
        g_contact = nullptr;
}

void Tfrm_contact::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base handler, so the version is read again on every showing.
    FormActivate();
}

void Tfrm_contact::FormActivate() { m_lbVer->setText(GetVersionFichier()); }

void Tfrm_contact::Label7Click()
{
    if (!ouvrir(kSiteFabricant))
        Platform::afficherErreur(MessageNonOuvert(kSiteFabricant));
}
