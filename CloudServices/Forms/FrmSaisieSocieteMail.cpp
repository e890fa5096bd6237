/*
 * Shows a modal form that asks for a company name and an e-mail address. On each showing the
 * program asks for, FormShow loads FSociete and FMail into the boxes with their signals blocked,
 * and only the boxes that came empty stay editable. After that, every text change runs
 * edSocieteKeyUp, which enables Valider and writes both texts back to the fields once neither box
 * is empty. The caller reads FSociete and FMail after an accepted exec; a file pointer tracks the
 * live form for frmSaisieSocieteMail.
 */
#include "CloudServices/Forms/FrmSaisieSocieteMail.h"

#include "StudyModel/Forms/ImagesInterface.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by the destructor of that same form; the getter returns it as
// is, so it is null outside the form's life.
TfrmSaisieSocieteMail *g_saisie = nullptr;
} // namespace

TfrmSaisieSocieteMail *frmSaisieSocieteMail() { return g_saisie; }

TfrmSaisieSocieteMail::TfrmSaisieSocieteMail(QWidget *parent)
    : QDialog(parent)
{
    g_saisie = this;
    setObjectName(QStringLiteral("frmSaisieSocieteMail"));
    setWindowTitle(QStringLiteral("Saisie des informations manquantes"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 10);
    auto *entete = new QWidget(this);
    entete->setObjectName(QStringLiteral("pnEntete"));
    // Auto fill paints the palette's white Window colour behind the image and the explanation.
    entete->setAutoFillBackground(true);
    QPalette blanc = entete->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    entete->setPalette(blanc);
    auto *ligne = new QHBoxLayout(entete);
    auto *image = new QLabel(entete);
    image->setObjectName(QStringLiteral("Image1"));
    ImageInterfaceDifferee(image, QStringLiteral("InfosManquantes.png"));
    ligne->addWidget(image, 0, Qt::AlignTop);
    auto *explication = new QLabel(QStringLiteral("Pour pouvoir lancer la procédure de mise-à-jour du logiciel, "
                                                  "veuillez saisir les informations manquantes indiquées ci-dessous."),
                                   entete);
    explication->setObjectName(QStringLiteral("lbExplication"));
    explication->setWordWrap(true);
    ligne->addWidget(explication, 1);
    page->addWidget(entete);

    auto *formulaire = new QFormLayout();
    formulaire->setContentsMargins(16, 8, 16, 4);
    formulaire->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lbSociete = new QLabel(QStringLiteral("Société :"), this);
    m_lbSociete->setObjectName(QStringLiteral("lbSociete"));
    m_edSociete = new QLineEdit(this);
    m_edSociete->setObjectName(QStringLiteral("edSociete"));
    formulaire->addRow(m_lbSociete, m_edSociete);
    m_lbMail = new QLabel(QStringLiteral("E-mail :"), this);
    m_lbMail->setObjectName(QStringLiteral("lbMail"));
    m_edMail = new QLineEdit(this);
    m_edMail->setObjectName(QStringLiteral("edMail"));
    formulaire->addRow(m_lbMail, m_edMail);
    page->addLayout(formulaire);
    // textChanged also fires when code changes the text; FormShow blocks it while it loads the
    // boxes.
    for (QLineEdit *e : {m_edSociete, m_edMail})
        connect(e, &QLineEdit::textChanged, this, [this] { edSocieteKeyUp(); });

    auto *boutons = new QDialogButtonBox(this);
    boutons->setContentsMargins(16, 0, 16, 0);
    m_btValider = boutons->addButton(QStringLiteral("Valider"), QDialogButtonBox::AcceptRole);
    m_btValider->setObjectName(QStringLiteral("btValider"));
    m_btValider->setDefault(true);
    auto *annuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(boutons);
    setMinimumWidth(540);
}

TfrmSaisieSocieteMail::~TfrmSaisieSocieteMail()
{
    if (g_saisie == this)
        g_saisie = nullptr;
}

void TfrmSaisieSocieteMail::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore. Only shows the program
    // asks for reload the boxes, so typed text survives the others.
    if (!event->spontaneous())
        FormShow();
}

void TfrmSaisieSocieteMail::FormShow()
{
    // Everything is turned off first. The lines below re-enable only the missing entries, and
    // Valider stays off until the next text change.
    for (QWidget *w : {static_cast<QWidget *>(m_lbSociete), static_cast<QWidget *>(m_edSociete),
                       static_cast<QWidget *>(m_lbMail), static_cast<QWidget *>(m_edMail),
                       static_cast<QWidget *>(m_btValider)})
        w->setEnabled(false);
    const QString societe = FSociete, mail = FMail;
    {
        // Blocked so loading does not run edSocieteKeyUp, which would enable Valider and rewrite
        // the fields.
        const QSignalBlocker a(m_edSociete), b(m_edMail);
        m_edSociete->setText(societe);
        m_edMail->setText(mail);
    }
    // A value already known is shown greyed and cannot be changed. For example, a company given
    // with an empty mail leaves only the mail box and its label live.
    m_lbSociete->setEnabled(societe.isEmpty());
    m_edSociete->setEnabled(societe.isEmpty());
    m_lbMail->setEnabled(mail.isEmpty());
    m_edMail->setEnabled(mail.isEmpty());
    // Focus goes to the first empty box; with both known, no box gets it.
    if (societe.isEmpty())
        m_edSociete->setFocus();
    else if (mail.isEmpty())
        m_edMail->setFocus();
}

void TfrmSaisieSocieteMail::edSocieteKeyUp()
{
    // Both texts must be non-empty; spaces alone count as filled.
    const bool complet = !m_edSociete->text().isEmpty() && !m_edMail->text().isEmpty();
    m_btValider->setEnabled(complet);
    // The fields are written only for a complete pair, so clearing a box leaves them at the last
    // complete pair.
    if (complet) {
        FSociete = m_edSociete->text();
        FMail = m_edMail->text();
    }
}
