/*
 * Shows three expert values in a modal dialog and hands what is typed back to the
 * TParametresExpert it was built with. Each time the dialog shows, the parameters are first
 * refreshed with BatimentEnCours, and their three texts then fill the fields. Valider asks Valide
 * to check and store the three texts, and closes with result 1 only when no error text comes back.
 * Every other ending goes through done(), which passes the typed texts to Abandonne.
 * FrmModeExpert() returns the dialog constructed last.
 */
#include "DesignDialogs/Forms/FrmModeExpert.h"

#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/ChampNumerique.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Set by each construction, so the dialog built last is the one FrmModeExpert() returns.
TFrmModeExpert *g_instance = nullptr;
}

TFrmModeExpert *FrmModeExpert() { return g_instance; }

TFrmModeExpert::TFrmModeExpert(TParametresExpert &parametres, QWidget *parent)
    : QDialog(parent), m_parametres(parametres)
{
    setObjectName(QStringLiteral("FrmModeExpert"));
    setWindowTitle(QStringLiteral("Mode Expert"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *g = new QGridLayout;
    int ligne = 0;
    // Builds one labelled row per call: caption, field and unit in grid columns 0 to 2. The row
    // counter is captured by reference, so the calls stack downward in the order they are made.
    auto champ = [&](const char *nom, const QString &legende, const QString &unite) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nom));
        // A value of the field's range, as typed; a refused key or paste does
        // not enter, and a note under the field names it and its range.
        const QString nomChamp = QString::fromLatin1(nom);
        // The range is not fixed here: it is looked up by the field's object name through
        // PlageModeExpert whenever the lambda is called.
        LieChampNumerique(e, [nomChamp] { return PlageModeExpert(nomChamp); }, nullptr);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(90);
        auto *l = new QLabel(legende, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(e);
        g->addWidget(l, ligne, 0);
        g->addWidget(e, ligne, 1);
        g->addWidget(new QLabel(unite, this), ligne, 2);
        ++ligne;
        return e;
    };
    ed_taux_fuite = champ("ed_taux_fuite", QStringLiteral("Taux de fuite volet :"), QStringLiteral("%"));
    Edit3 = champ("Edit3", QStringLiteral("Epaisseur volet :"), QStringLiteral("mm"));
    edVitesseMaxi = champ("edVitesseMaxi", QStringLiteral("Vitesse Maxi autorisée :"), QStringLiteral("m/s"));
    // Column 3 is empty and takes the spare width, which keeps the captions, fields and units
    // packed at the left.
    g->setColumnStretch(3, 1);

    auto *valider = new QPushButton(QStringLiteral("Valider"), this);
    valider->setObjectName(QStringLiteral("btValider2"));
    valider->setDefault(true);
    auto *abandon = new QPushButton(QStringLiteral("Abandon"), this);
    abandon->setObjectName(QStringLiteral("btAbandon2"));
    abandon->setAutoDefault(false);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(valider);
    boutons->addWidget(abandon);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addSpacing(8);
    v->addLayout(boutons);
    connect(valider, &QPushButton::clicked, this, &TFrmModeExpert::btValider2Click);
    // Any result other than 1 counts as an abandon in done().
    connect(abandon, &QPushButton::clicked, this, [this] { done(2); });
    resize(360, sizeHint().height());
    g_instance = this;
}

void TFrmModeExpert::showEvent(QShowEvent *event)
{
    // Runs before every show, so values changed since the last opening appear in the fields.
    m_parametres.Affiche(BatimentEnCours);
    ed_taux_fuite->setText(m_parametres.TexteTauxFuite());
    Edit3->setText(m_parametres.TexteEpaisseurVolet());
    edVitesseMaxi->setText(m_parametres.TexteVitesseMaxi());
    QDialog::showEvent(event);
    // Centred on the parent's top-level window only after the base class has shown it at its size.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void TFrmModeExpert::done(int resultat)
{
    // Only btValider2Click closes with 1, and only after Valide succeeded. Escape and the window's
    // close button reach this through reject with result 0, and Abandon reaches it with 2; all
    // three send the typed texts to Abandonne.
    if (resultat != 1)
        m_parametres.Abandonne(ed_taux_fuite->text(), Edit3->text(), edVitesseMaxi->text(), BatimentEnCours);
    QDialog::done(resultat);
}

void TFrmModeExpert::btValider2Click()
{
    // A field left with a text that is not a value: its note, and the dialog
    // stays.
    if (!PremiereSaisieNonValide(this).isEmpty())
        return;
    const QString erreur =
        m_parametres.Valide(ed_taux_fuite->text(), Edit3->text(), edVitesseMaxi->text(), BatimentEnCours);
    // An error text keeps the dialog open: the user gets a warning, and the fields keep what was
    // typed.
    if (!erreur.isEmpty()) {
        Platform::afficherAvertissement(erreur);
        return;
    }
    done(1);
}
