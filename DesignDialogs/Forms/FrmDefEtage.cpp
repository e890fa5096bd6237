/*
 * Shows and edits a TDefinitionEtage. showEvent copies its fields into the widgets and enables
 * them by its flags; "Valider" copies them back through LitChamps and closes only when Verifie
 * finds nothing. Each edit of the denomination goes straight to the data, which gives back the
 * shutter's mark. The components button edits the current floor's offset network in the fitting
 * dialog and stores it on the floor only when that dialog accepts. The current conduit and floor
 * come from the study's globals (BatimentEnCours, NumColonneEnCours, TypeColonneEnCours,
 * NumEtageEnCours).
 */
#include "DesignDialogs/Forms/FrmDefEtage.h"

#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "Platform/Core/Messages.h"
#include "PressureDrop/Forms/FrmRaccordement.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ChampNumerique.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
Tfrm_def_etage *g_instance = nullptr;

// The conduit index comes from the global column number and type; an index of 255 counts as not
// found, and so does the absence of an open building, in which case the name returned is empty.
QString NomConduitEnCours(bool &trouve)
{
    const uint8_t indice = IndiceColonne(static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours);
    trouve = BatimentEnCours && indice != 255;
    return trouve ? BatimentEnCours->GetItem(indice)->NomColonne : QString();
}
} // namespace

// Returns nullptr until the constructor has run; nothing here creates the dialog on demand.
Tfrm_def_etage *frm_def_etage() { return g_instance; }

Tfrm_def_etage::Tfrm_def_etage(TDefinitionEtage &donnees, QWidget *parent)
    : QDialog(parent), m_donnees(donnees)
{
    setObjectName(QStringLiteral("frm_def_etage"));
    setWindowTitle(QStringLiteral("Définition de l'étage"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto champ = [](const char *nom, QGroupBox *g) {
        auto *e = new QLineEdit(g);
        e->setObjectName(QString::fromLatin1(nom));
        return e;
    };
    // Each size field's range is looked up by the field's object name whenever it is checked, so
    // these names must match the names PlageDefinitionEtage knows. The name is copied into a
    // QString because the lambda outlives this call.
    auto taille = [&](const char *nom, QGroupBox *g) {
        QLineEdit *e = champ(nom, g);
        // Millimetres of the size's range; anything else refused with a note.
        const QString nomChamp = QLatin1String(nom);
        LieChampNumerique(e, [nomChamp] { return PlageDefinitionEtage(nomChamp); }, nullptr);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        return e;
    };

    auto *gbDescription = new QGroupBox(QStringLiteral("Description de l'étage"), this);
    auto *fd = new QFormLayout(gbDescription);
    fd->setLabelAlignment(Qt::AlignRight);
    edDenomination = champ("edDenomination", gbDescription);
    ed_larg = taille("ed_larg", gbDescription);
    ed_prof = taille("ed_prof", gbDescription);
    ed_haut = taille("ed_haut", gbDescription);
    auto *lb_et = new QLabel(QStringLiteral("Etage : "), gbDescription);
    lb_et->setObjectName(QStringLiteral("lb_et"));
    fd->addRow(lb_et, edDenomination);
    fd->addRow(QStringLiteral("Largeur (mm) : "), ed_larg);
    fd->addRow(QStringLiteral("Profondeur (mm):"), ed_prof);
    fd->addRow(QStringLiteral("Hauteur (mm): "), ed_haut);

    auto *gbOption = new QGroupBox(QStringLiteral("Option de l'étage"), this);
    auto *ho = new QHBoxLayout(gbOption);
    cbDevoiement = new QCheckBox(QStringLiteral("Présence de dévoiement"), gbOption);
    cbDevoiement->setObjectName(QStringLiteral("cbDevoiement"));
    btDefinirComposants = new QPushButton(QStringLiteral("Définir les composants"), gbOption);
    btDefinirComposants->setObjectName(QStringLiteral("btDefinirComposants"));
    btDefinirComposants->setAutoDefault(false);
    ho->addWidget(cbDevoiement);
    ho->addStretch();
    ho->addWidget(btDefinirComposants);

    auto *gbVolet = new QGroupBox(QStringLiteral("Descriptions du volet à cet étage"), this);
    auto *fv = new QFormLayout(gbVolet);
    fv->setLabelAlignment(Qt::AlignRight);
    lbRepereVolet = new QLabel(QStringLiteral("Repère du volet :"), gbVolet);
    lbRepereVolet->setObjectName(QStringLiteral("lbRepereVolet"));
    edRepereVolet = champ("edRepereVolet", gbVolet);
    fv->addRow(lbRepereVolet, edRepereVolet);

    auto *bt_et_ok = new QPushButton(QStringLiteral("Valider"), this);
    bt_et_ok->setObjectName(QStringLiteral("bt_et_ok"));
    bt_et_ok->setDefault(true);
    auto *bt_et_annul = new QPushButton(QStringLiteral("Annuler"), this);
    bt_et_annul->setObjectName(QStringLiteral("bt_et_annul"));
    bt_et_annul->setAutoDefault(false);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(bt_et_ok);
    boutons->addWidget(bt_et_annul);

    auto *v = new QVBoxLayout(this);
    v->addWidget(gbDescription);
    v->addWidget(gbOption);
    v->addWidget(gbVolet);
    v->addStretch();
    v->addLayout(boutons);
    resize(420, sizeHint().height());

    // Only user edits (textEdited, not setText) reach the data, so filling the field in showEvent
    // does not derive the mark again.
    connect(edDenomination, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_donnees.DenominationSaisie(t);
        edRepereVolet->setText(m_donnees.edRepereVolet);
    });
    connect(bt_et_ok, &QPushButton::clicked, this, &Tfrm_def_etage::bt_et_okClick);
    // Cancel ends exec with 2, the value Execute documents; Escape or the title bar's close button
    // go through QDialog::reject and give 0 instead.
    connect(bt_et_annul, &QPushButton::clicked, this, [this] { done(2); });
    connect(btDefinirComposants, &QPushButton::clicked, this, &Tfrm_def_etage::btDefinirComposantsClick);
    g_instance = this;
}

// Widgets are filled and enabled from the data first, then the data's FormShow gets the conduit's
// name (or nullptr when none is open), then the base event runs and the denomination takes the
// focus.
void Tfrm_def_etage::showEvent(QShowEvent *event)
{
    edDenomination->setText(m_donnees.edDenomination);
    ed_larg->setText(m_donnees.ed_larg);
    ed_prof->setText(m_donnees.ed_prof);
    ed_haut->setText(m_donnees.ed_haut);
    cbDevoiement->setChecked(m_donnees.cbDevoiement);
    edRepereVolet->setText(m_donnees.edRepereVolet);
    // A single flag, TaillesActives, enables the three sizes, the offset box and the components
    // button together.
    for (QWidget *w : {static_cast<QWidget *>(ed_larg), static_cast<QWidget *>(ed_prof),
                       static_cast<QWidget *>(ed_haut), static_cast<QWidget *>(cbDevoiement),
                       static_cast<QWidget *>(btDefinirComposants)})
        w->setEnabled(m_donnees.TaillesActives);
    edRepereVolet->setEnabled(m_donnees.RepereActif);
    lbRepereVolet->setEnabled(m_donnees.RepereActif);
    bool trouve = false;
    const QString nom = NomConduitEnCours(trouve);
    // nom is a local of this function, so the pointer stays valid for the whole call.
    m_donnees.FormShow(trouve ? &nom : nullptr);
    QDialog::showEvent(event);
    edDenomination->setFocus();
}

int Tfrm_def_etage::Execute() { return exec(); }

// Every widget is copied back, the mark included, so that Verifie judges exactly what is shown.
void Tfrm_def_etage::LitChamps()
{
    m_donnees.edDenomination = edDenomination->text();
    m_donnees.ed_larg = ed_larg->text();
    m_donnees.ed_prof = ed_prof->text();
    m_donnees.ed_haut = ed_haut->text();
    m_donnees.cbDevoiement = cbDevoiement->isChecked();
    m_donnees.edRepereVolet = edRepereVolet->text();
}

// On an error the dialog stays open with the data already updated from the fields; only a Verifie
// that returns an empty text ends exec with 1.
void Tfrm_def_etage::bt_et_okClick()
{
    LitChamps();
    const QString erreur = m_donnees.Verifie();
    if (!erreur.isEmpty()) {
        // The first size out of its range gets the focus and its note.
        if (PremiereSaisieNonValide(this).isEmpty())
            ed_larg->setFocus();
        Platform::afficherAvertissement(erreur);
        return;
    }
    done(1);
}

// Needs an open conduit and a floor numbered NumEtageEnCours in it; each missing piece gets its
// own warning and nothing is edited.
void Tfrm_def_etage::btDefinirComposantsClick()
{
    bool trouve = false;
    const QString nom = NomConduitEnCours(trouve);
    if (!trouve) {
        Platform::afficherAvertissement(
            QStringLiteral("Aucun conduit n'est ouvert : le réseau du dévoiement ne peut pas être défini."));
        return;
    }
    TEtage *etage = PremierEtageNumero(BatimentEnCours, static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours,
                                       NumEtageEnCours);
    if (!etage) {
        Platform::afficherAvertissement(QStringLiteral("Le conduit « %1 » n'a pas d'étage n° %2 : le réseau du "
                                                       "dévoiement ne peut pas être défini.")
                                            .arg(nom)
                                            .arg(NumEtageEnCours));
        return;
    }
    // Width and depth are read from the fields as typed, not from the data, so sizes not yet
    // validated shape the network; edit mode 3 is passed to the fitting dialog.
    TReseau reseau = ReseauDevoiementAEditer(*etage, static_cast<uint32_t>(StrToIntSansErreur(ed_larg->text())),
                                             static_cast<uint32_t>(StrToIntSansErreur(ed_prof->text())));
    // The floor's network is replaced only when the fitting dialog returns true; otherwise the
    // edited copy is dropped.
    if (frmRaccordement()->EditeReseau(reseau, 3))
        etage->ReseauDevoiement.Assign(&reseau);
}
