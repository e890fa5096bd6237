/*
 * Implements the print options dialog and its single program-wide instance. Every answer goes
 * straight into the shared OptionsImpression(): each showing sets the kind to simple, a radio
 * click sets simple or complete, and Annuler or Escape sets none before rejecting.
 * impressionConduits or impressionTolmuz chooses the visible controls before exec. After an
 * accepted exec, callers read the kind from OptionsImpression() or the tick from checkPLGrille().
 * The constructor resets the shared options to their defaults.
 */
#include "StudyPrinting/Forms/OptionsImpression.h"

#include "Platform/Ui/PlacementFenetre.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The most recently constructed dialog; it is cleared only by that dialog's destructor.
TfrmOptionsImpression *g_options = nullptr;
} // namespace

TfrmOptionsImpression *frmOptionsImpression() { return g_options; }

int DemandeOptionsImpressionConduit()
{
    TfrmOptionsImpression *options = frmOptionsImpression();
    if (!options)
        return TypeImpressionAucune;
    options->impressionConduits();
    // The kind left by the dialog: simple from showEvent unless the complete radio was clicked,
    // and none on cancel.
    const int mode = options->exec() == QDialog::Accepted ? OptionsImpression().TypeImpression : TypeImpressionAucune;
    // Reset in both cases, so the chosen kind does not carry over to later prints.
    OptionsImpression().TypeImpression = TypeImpressionAucune;
    return mode;
}

TfrmOptionsImpression::TfrmOptionsImpression(QWidget *parent) : QDialog(parent)
{
    g_options = this;
    setObjectName(QStringLiteral("frmOptionsImpression"));
    setWindowTitle(QStringLiteral("Options d'impression"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_StyledBackground, true);
    // The rule selects the dialog class and the three panels by object name, so the object names
    // set below must keep these values.
    setStyleSheet(QStringLiteral("TfrmOptionsImpression, #pnHaut, #pnMilieu, #pnBas { background: white; }"));

    auto *racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    racine->setSpacing(0);

    auto *haut = new QWidget(this);
    haut->setObjectName(QStringLiteral("pnHaut"));
    auto *hl = new QVBoxLayout(haut);
    m_label1 = new QLabel(QStringLiteral("Options d'impression"), haut);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    QFont titre = m_label1->font();
    // The title is 1.6 times the default size: 9 pt becomes 14.4 pt.
    titre.setPointSizeF(titre.pointSizeF() * 1.6);
    titre.setBold(true);
    m_label1->setFont(titre);
    hl->addWidget(m_label1);
    racine->addWidget(haut);

    auto *milieu = new QWidget(this);
    milieu->setObjectName(QStringLiteral("pnMilieu"));
    auto *ml = new QVBoxLayout(milieu);
    ml->setContentsMargins(24, 12, 24, 12);
    m_rbOptionSimple = new QRadioButton(
        QStringLiteral("Impression simple (sans les informations de pertes de charge, débits au volets et vitesses aux volets)"),
        milieu);
    m_rbOptionSimple->setObjectName(QStringLiteral("rbOptionSimple"));
    m_rbOptionSimple->setChecked(true);
    m_rbOptionAvancee = new QRadioButton(QStringLiteral("Impression complète (avec toutes les informations)"), milieu);
    m_rbOptionAvancee->setObjectName(QStringLiteral("rbOptionAvancee"));
    m_checkPLGrille = new QCheckBox(QStringLiteral("Imprimer la surface de passage d'air de la grille"), milieu);
    m_checkPLGrille->setObjectName(QStringLiteral("checkPLGrille"));
    ml->addWidget(m_rbOptionSimple);
    ml->addWidget(m_rbOptionAvancee);
    ml->addWidget(m_checkPLGrille);
    // Stretch factor 1 gives the middle panel any extra height.
    racine->addWidget(milieu, 1);

    auto *bas = new QWidget(this);
    bas->setObjectName(QStringLiteral("pnBas"));
    auto *bl = new QHBoxLayout(bas);
    bl->addStretch(1);
    m_btAnnuler = new QPushButton(QStringLiteral("Annuler"), bas);
    m_btAnnuler->setObjectName(QStringLiteral("btAnnuler"));
    m_btValider = new QPushButton(QStringLiteral("Valider"), bas);
    m_btValider->setObjectName(QStringLiteral("btValider"));
    m_btValider->setDefault(true);
    bl->addWidget(m_btAnnuler);
    bl->addWidget(m_btValider);
    racine->addWidget(bas);
    // SetFixedSize makes the dialog follow its layout's size hint, so hiding controls also resizes
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_rbOptionSimple, &QRadioButton::clicked, this, &TfrmOptionsImpression::rbOptionSimpleClick);
    connect(m_rbOptionAvancee, &QRadioButton::clicked, this, &TfrmOptionsImpression::rbOptionAvanceClick);
    // Valider only accepts, because the kind of print is already stored by showEvent or the radio
    // clicks.
    connect(m_btValider, &QPushButton::clicked, this, &QDialog::accept);
    // Annuler goes through btAnnulerClick, so the kind is set to none before the dialog is
    // rejected.
    connect(m_btAnnuler, &QPushButton::clicked, this, &TfrmOptionsImpression::btAnnulerClick);

    // FormCreate: the start-up answers.
    OptionsImpression() = TOptionsImpression();
    // Starts with the conduit-table controls.
    impressionConduits();
}

TfrmOptionsImpression::~TfrmOptionsImpression()
{
    if (g_options == this)
        g_options = nullptr;
}

void TfrmOptionsImpression::impressionConduits()
{
    m_rbOptionSimple->setVisible(true);
    m_rbOptionAvancee->setVisible(true);
    m_checkPLGrille->setVisible(false);
}

void TfrmOptionsImpression::impressionTolmuz()
{
    m_rbOptionSimple->setVisible(false);
    m_rbOptionAvancee->setVisible(false);
    m_checkPLGrille->setVisible(true);
    // Only shows the stored setting; Impression.cpp stores the new tick when the dialog is
    // accepted.
    m_checkPLGrille->setChecked(OptionsImpression().ImprimerPassageLibreGrille);
}

void TfrmOptionsImpression::rbOptionSimpleClick() { OptionsImpression().TypeImpression = TypeImpressionSimple; }

void TfrmOptionsImpression::rbOptionAvanceClick() { OptionsImpression().TypeImpression = TypeImpressionComplete; }

void TfrmOptionsImpression::btAnnulerClick()
{
    // A radio click made before cancelling is wiped here.
    OptionsImpression().TypeImpression = TypeImpressionAucune;
    reject();
}

void TfrmOptionsImpression::showEvent(QShowEvent *event)
{
    // Every showing starts on the simple print.
    OptionsImpression().TypeImpression = TypeImpressionSimple;
    m_rbOptionSimple->setChecked(true);
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, such as a restore, and leaves the
    // dialog where it is; only the program's own showing re-centres it.
    if (event->spontaneous())
        return;
    // The dialog takes the size of the choices it shows (the two prints'
    // choices differ in width and height): laid out anew for these, it is
    // centred on the window it belongs to at every showing, not left where
    // the other size put its corner.
    layout()->activate();
    Platform::placerDansEcran(*this, size(), parentWidget() ? parentWidget()->window() : nullptr);
}

void TfrmOptionsImpression::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape counts as cancel; Escape with a modifier goes to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btAnnulerClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
