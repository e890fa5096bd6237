/*
 * Builds the quote-creation dialog: two exclusive options whose Tag property sets m_option, a
 * read-only folder field filled from the projects folder or the browse button, and three buttons
 * that close the dialog with the codes 1, 6 and 2. The folder text is normalized into m_repertoire
 * on every change. The text shown when the dialog opens is kept, so that cancelling restores it.
 * The last constructed dialog is reachable through frmCreationDevis() until it is destroyed.
 */
#include "ProjectQuote/Forms/FrmCreationDevis.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The last constructed dialog: set at the end of the constructor and cleared only by that same
// instance's destructor.
TfrmCreationDevis *g_instance = nullptr;

QLabel *Explication(const QString &texte, QWidget *parent)
{
    auto *l = new QLabel(texte, parent);
    l->setWordWrap(true);
    // The left indent places each explanation under its radio button.
    l->setContentsMargins(20, 0, 0, 4);
    return l;
}
} // namespace

TfrmCreationDevis *frmCreationDevis() { return g_instance; }

TfrmCreationDevis::TfrmCreationDevis(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCreationDevis"));
    setWindowTitle(QString::fromUtf8("Création du devis"));

    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("gbOptions"));
    auto *option1 = new QRadioButton(QStringLiteral("Un article par ligne"), options);
    option1->setObjectName(QStringLiteral("rbOption1"));
    option1->setProperty("Tag", 0);
    auto *option2 = new QRadioButton(QStringLiteral("Regroupement des familles d'articles"), options);
    option2->setObjectName(QStringLiteral("rbOption2"));
    option2->setProperty("Tag", 1);
    auto *mo = new QVBoxLayout(options);
    mo->addWidget(option1);
    mo->addWidget(Explication(QString::fromUtf8("Lors de la création du devis, chaque article est inséré dans le devis "
                                                "avec une quantité égale à 1. Il y a également une organisation "
                                                "spécifique en fonction des conduits et des étages."),
                              options));
    mo->addWidget(option2);
    mo->addWidget(Explication(QString::fromUtf8("Lors de la création du devis, Tromalyxe identifie les familles "
                                                "d'articles identiques et modifie en fonction la quantité. Aucune "
                                                "organisation n'est faite pour cette option."),
                              options));
    // Each handler receives its own button, so that rbOption1Click can read that button's Tag.
    for (QRadioButton *b : {option1, option2})
        connect(b, &QRadioButton::clicked, this, [this, b] { rbOption1Click(b); });

    auto *enregistrer = new QGroupBox(QStringLiteral("Enregistrement du devis"), this);
    enregistrer->setObjectName(QStringLiteral("gbEnregistrer"));
    m_dossier = new QLineEdit(enregistrer);
    m_dossier->setObjectName(QStringLiteral("edRepertoire"));
    // Read-only, so the folder changes only through the browse button or DefinitRepertoire.
    m_dossier->setReadOnly(true);
    auto *parcourir = new QToolButton(enregistrer);
    parcourir->setObjectName(QStringLiteral("btParcourir"));
    parcourir->setText(QStringLiteral("…"));
    parcourir->setToolTip(QString::fromUtf8("Choisir le répertoire"));
    connect(parcourir, &QToolButton::clicked, this, &TfrmCreationDevis::ParcourirClick);
    connect(m_dossier, &QLineEdit::textChanged, this, &TfrmCreationDevis::edRepertoireChange);
    auto *ligneDossier = new QHBoxLayout;
    ligneDossier->addWidget(m_dossier, 1);
    ligneDossier->addWidget(parcourir);
    auto *me = new QVBoxLayout(enregistrer);
    me->addWidget(new QLabel(QString::fromUtf8("Enregistrer le devis dans le répertoire suivant :"), enregistrer));
    me->addLayout(ligneDossier);

    auto *valider = new QPushButton(QStringLiteral("Envoyer à Trobanik Quote"), this);
    valider->setObjectName(QStringLiteral("btValider"));
    QFont gras = valider->font();
    gras.setBold(true);
    valider->setFont(gras);
    // Hidden but still connected; showing it would let the dialog end with code 1.
    valider->setVisible(false);
    connect(valider, &QPushButton::clicked, this, [this] { done(1); });
    auto *dostramekin = new QPushButton(QString::fromUtf8("Envoyer à Vorpaskel"), this);
    dostramekin->setObjectName(QStringLiteral("btValiderDostramekin"));
    // The default button, taken when the user presses Enter.
    dostramekin->setDefault(true);
    connect(dostramekin, &QPushButton::clicked, this, [this] { done(6); });
    auto *annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    connect(annuler, &QPushButton::clicked, this, &TfrmCreationDevis::btAnnulerClick);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(valider);
    boutons->addWidget(dostramekin);
    boutons->addWidget(annuler);
    auto *mise = new QVBoxLayout(this);
    mise->addWidget(options);
    mise->addWidget(enregistrer);
    mise->addStretch();
    mise->addLayout(boutons);

    // The designed width; the height the wrapped explanations need.
    const int largeur = 441;
    // Without height-for-width support, the layout's size hint is used instead; either way, the
    // dialog is never lower than 313.
    const int hauteur = mise->hasHeightForWidth() ? mise->totalHeightForWidth(largeur) : mise->totalSizeHint().height();
    resize(largeur, std::max(313, hauteur));
    setMinimumHeight(std::max(313, hauteur));

    // setChecked does not emit clicked, so m_option is set by hand to the first button's Tag.
    option1->setChecked(true);
    m_option = 0;
    DefinitRepertoire(GetRepertoireMesProjets());
    g_instance = this;
}

TfrmCreationDevis::~TfrmCreationDevis()
{
    // The quote command reads the run's dialog: never one that is gone.
    if (g_instance == this)
        g_instance = nullptr;
}

QString TfrmCreationDevis::Repertoire() const { return m_dossier->text(); }

void TfrmCreationDevis::DefinitRepertoire(const QString &dossier)
{
    m_dossier->setText(dossier);
    // The same text again still sets the folder.
    edRepertoireChange(dossier);
}

void TfrmCreationDevis::edRepertoireChange(const QString &texte)
{
    // One separator at the end, whether the folder is given with one or not.
    QString dossier = texte;
    while (dossier.size() > 1 && (dossier.endsWith(QLatin1Char('/')) || dossier.endsWith(QLatin1Char('\\'))))
        dossier.chop(1);
    // An empty text stays empty and the root "/" stays as it is, so neither gets a doubled
    // separator.
    m_repertoire = dossier.isEmpty() || dossier == QLatin1String("/") ? dossier : dossier + QLatin1Char('/');
}

void TfrmCreationDevis::rbOption1Click(QRadioButton *bouton)
{
    // A null button is ignored; the Tags are the 0 and 1 set in the constructor.
    if (bouton)
        m_option = static_cast<uint8_t>(bouton->property("Tag").toInt());
}

void TfrmCreationDevis::btAnnulerClick()
{
    // Restores the folder seen when the dialog was shown, undoing any browse done since, and then
    // closes with code 2.
    DefinitRepertoire(m_ancienRepertoire);
    done(2);
}

void TfrmCreationDevis::ParcourirClick()
{
    const QString dossier = QFileDialog::getExistingDirectory(
        this, QString::fromUtf8("Merci de sélectionnez le repertoire dans lequel le devis sera enregistré."),
        m_dossier->text());
    // An empty result means the browse was cancelled, so the folder stays as it was.
    if (!dossier.isEmpty())
        DefinitRepertoire(QDir::toNativeSeparators(dossier));
}

void TfrmCreationDevis::showEvent(QShowEvent *event)
{
    // Taken each time the dialog is shown, so cancelling restores the folder it opened with, not
    // the one from construction.
    m_ancienRepertoire = m_dossier->text();
    QDialog::showEvent(event);
}
