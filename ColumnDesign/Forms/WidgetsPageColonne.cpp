/*
 * Builds the column page's control widgets, one per entry of the descriptor table, and keeps them
 * in step with the state held in TControlesColonne. User input on a widget is written into the
 * controls and then passed to apresAction when it is set. The controls' change signal comes back
 * through MetAJour, which rewrites the widget with its signals blocked, so no update loops back as
 * input. While a TGel lives, updates are only marked pending and are run when the outermost one
 * ends. Place and Cadre put widgets on layouts and mark them placed; only placed widgets have
 * their visibility driven by the state.
 */
#include "ColumnDesign/Forms/WidgetsPageColonne.h"

#include "ColumnDesign/Engine/PlagesColonne.h"
#include "ColumnDesign/Engine/TextesPageColonne.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using C = TControleColonne;
using G = TGenreControleColonne;

// The three vectors are indexed by the control id cast to an index, so every id in the table must
// be below the table's size. MetAJour(-1) at the end fills each new widget from the current state.
TWidgetsPageColonne::TWidgetsPageColonne(TControlesColonne &controles, QWidget *parent)
    : QObject(parent), m_controles(controles), m_parent(parent)
{
    const auto &table = DescripteursColonne();
    m_widgets.assign(table.size(), nullptr);
    m_etiquettes.assign(table.size(), nullptr);
    m_enAttente.assign(table.size(), false);
    for (const TDescripteurControleColonne &d : table)
        m_widgets[static_cast<std::size_t>(d.id)] = CreeWidget(d);
    connect(&m_controles, &TControlesColonne::change, this, &TWidgetsPageColonne::MetAJour);
    MetAJour(-1);
}

// Makes the widget that fits the descriptor's kind, plus a right-aligned caption when its legend
// is not empty. The fin callback runs only after the controls have taken the new value, so
// apresAction sees that value.
QWidget *TWidgetsPageColonne::CreeWidget(const TDescripteurControleColonne &d)
{
    const C id = d.id;
    const auto fin = [this, id] {
        if (apresAction)
            apresAction(id);
    };
    const auto etiquette = [&] {
        if (d.legende.isEmpty())
            return;
        auto *l = new QLabel(d.legende.trimmed(), m_parent);
        l->setObjectName(QStringLiteral("lbl_") + d.nom);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_etiquettes[static_cast<std::size_t>(id)] = l;
    };
    QWidget *w = nullptr;
    switch (d.genre) {
    case G::Texte:
    case G::Nombre: {
        auto *e = new QLineEdit(m_parent);
        const auto saisi = [this, id, fin](const QString &t) {
            m_controles.DefinitTexte(id, t);
            fin();
        };
        // Such a field is never typed into, so it gets no input connection; MetAJour alone writes
        // its text.
        if (ChampResultatColonne(id)) {
            // A result of the scenarios, shown, not typed.
            e->setReadOnly(true);
            e->setToolTip(QStringLiteral("Débit de sélection du ventilateur, calculé à partir des scénarios du "
                                         "conduit."));
        } else if (PlageColonne(id, m_controles).Valide()) {
            // A number of its range, taken exactly as typed; anything else
            // stays, refused, with a note naming the field and its range.
            LieChampNumerique(e, [&controles = m_controles, id] { return PlageColonne(id, controles); }, saisi);
        } else {
            connect(e, &QLineEdit::textEdited, this, saisi);
        }
        // Number fields are wide enough for seven digits plus 12 pixels, but no wider than 90
        // pixels.
        if (d.genre == G::Nombre) {
            e->setAlignment(Qt::AlignRight);
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
            e->setMaximumWidth(90);
        }
        etiquette();
        w = e;
        break;
    }
    case G::Spin: {
        // The field may outlive this object (both are its parent's children):
        // its range reads the controls, not this object.
        auto *s = new TSpinNumerique([&controles = m_controles, id] { return PlageColonne(id, controles); }, m_parent);
        s->setAlignment(Qt::AlignRight);
        s->setMaximumWidth(80);
        connect(s, &QSpinBox::valueChanged, this, [this, id, fin](int v) {
            m_controles.DefinitValeur(id, v);
            fin();
        });
        etiquette();
        w = s;
        break;
    }
    // The legend is the box's own text, so no separate caption is made.
    case G::Case: {
        auto *c = new QCheckBox(d.legende, m_parent);
        connect(c, &QCheckBox::clicked, this, [this, id, fin](bool coche) {
            m_controles.DefinitCoche(id, coche);
            fin();
        });
        w = c;
        break;
    }
    case G::Liste:
    case G::Objets: {
        auto *c = new QComboBox(m_parent);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // activated fires only on a user's choice, not when MetAJour sets the index.
        connect(c, &QComboBox::activated, this, [this, id, fin](int i) {
            m_controles.DefinitValeur(id, i);
            fin();
        });
        etiquette();
        w = c;
        break;
    }
    // Starts as an empty group with a horizontal layout; ReconstruitChoix adds its radio buttons
    // on the first update.
    case G::Choix: {
        auto *g = new QGroupBox(d.legende, m_parent);
        new QHBoxLayout(g);
        w = g;
        break;
    }
    case G::Libelle: {
        auto *l = new QLabel(m_parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiquette();
        w = l;
        break;
    }
    // Column 3 stretches so that the label and field pairs that Cadre places stay packed to the
    // left.
    case G::Cadre: {
        auto *g = new QGroupBox(d.legende, m_parent);
        auto *grille = new QGridLayout(g);
        grille->setColumnStretch(3, 1);
        w = g;
        break;
    }
    }
    w->setObjectName(d.nom);
    // Shown once placed on a page; the data holders stay hidden.
    w->hide();
    if (QLabel *l = Etiquette(id))
        l->hide();
    m_widgets[static_cast<std::size_t>(id)] = w;
    return w;
}

// The radio buttons are rebuilt only when their texts differ from the state's items, in number or
// in order, so ordinary updates keep the existing buttons. The buttons are not auto-exclusive: the
// single check comes from checking only index valeur. With items {A,B,C} and valeur 1, only B is
// checked; with valeur -1, none is.
void TWidgetsPageColonne::ReconstruitChoix(C id)
{
    auto *g = qobject_cast<QGroupBox *>(Widget(id));
    if (!g)
        return;
    const TEtatControleColonne &e = m_controles.Etat(id);
    QList<QRadioButton *> boutons = g->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    bool memes = boutons.size() == e.items.size();
    for (qsizetype i = 0; memes && i < boutons.size(); ++i)
        memes = boutons[i]->text() == e.items[i];
    if (!memes) {
        qDeleteAll(boutons);
        boutons.clear();
        for (qsizetype i = 0; i < e.items.size(); ++i) {
            auto *r = new QRadioButton(e.items[i], g);
            r->setObjectName(QStringLiteral("%1_%2").arg(DescripteurColonne(id).nom).arg(i));
            r->setAutoExclusive(false);
            const int indice = static_cast<int>(i);
            // After writing the value, MetAJour runs at once so the other buttons lose their
            // checks, since they are not exclusive.
            connect(r, &QRadioButton::clicked, this, [this, id, indice] {
                m_controles.DefinitValeur(id, indice);
                MetAJour(static_cast<int>(id));
                if (apresAction)
                    apresAction(id);
            });
            g->layout()->addWidget(r);
            boutons << r;
        }
    }
    for (qsizetype i = 0; i < boutons.size(); ++i) {
        QSignalBlocker b(boutons[i]);
        boutons[i]->setChecked(i == e.valeur);
    }
}

// A negative number updates every control of the table, one at a time. Under a freeze the control
// is only marked, and is updated when the last TGel ends.
void TWidgetsPageColonne::MetAJour(int controle)
{
    if (controle < 0) {
        for (const TDescripteurControleColonne &d : DescripteursColonne())
            MetAJour(static_cast<int>(d.id));
        return;
    }
    const C id = static_cast<C>(controle);
    QWidget *w = Widget(id);
    if (!w)
        return;
    if (m_gel > 0) {
        m_enAttente[static_cast<std::size_t>(controle)] = true;
        return;
    }
    const TEtatControleColonne &e = m_controles.Etat(id);
    QSignalBlocker bloque(w);
    switch (DescripteurColonne(id).genre) {
    case G::Texte:
    case G::Nombre: {
        auto *champ = static_cast<QLineEdit *>(w);
        // The text is compared first, so an unchanged field is not rewritten while it is being
        // typed in.
        if (champ->text() != e.texte)
            champ->setText(e.texte);
        break;
    }
    case G::Spin: {
        auto *s = static_cast<QSpinBox *>(w);
        // A bounded range runs from mini to max(mini, maxi), so an inverted pair collapses: mini
        // 10 and maxi 5 give 10 to 10. An unbounded one runs from 0 to 99999.
        s->setRange(e.borne ? e.mini : 0, e.borne ? std::max(e.mini, e.maxi) : 99999);
        s->setValue(e.valeur);
        break;
    }
    case G::Case:
        static_cast<QCheckBox *>(w)->setChecked(e.valeur != 0);
        if (!e.legende.isEmpty())
            static_cast<QCheckBox *>(w)->setText(e.legende);
        break;
    case G::Liste:
    case G::Objets: {
        auto *c = static_cast<QComboBox *>(w);
        QStringList actuels;
        for (int i = 0; i < c->count(); ++i)
            actuels << c->itemText(i);
        // The items are replaced only when they differ, so an unchanged list is not cleared.
        if (actuels != e.items) {
            c->clear();
            c->addItems(e.items);
        }
        c->setCurrentIndex(e.valeur);
        break;
    }
    case G::Choix:
        ReconstruitChoix(id);
        break;
    case G::Libelle:
        // The state's text is shown if it has one, else the legend.
        static_cast<QLabel *>(w)->setText(e.texte.isEmpty() ? e.legende : e.texte);
        break;
    case G::Cadre:
        break;
    }
    // The tmxRaison property marks the tooltip as a reason the code set itself. On re-enabling,
    // only such a tooltip is cleared; a tooltip set elsewhere, such as the read-only result
    // field's, is kept.
    w->setEnabled(e.actif);
    // A control switched off says why; on again, it keeps no stale reason.
    if (!e.actif)
        w->setToolTip(RaisonControleInactif(id));
    else if (w->property("tmxRaison").toBool())
        w->setToolTip(QString());
    w->setProperty("tmxRaison", !e.actif);
    // Unplaced widgets are data holders and stay hidden whatever the state says.
    const bool place = w->property("tmxPlace").toBool();
    if (place)
        w->setVisible(e.visible);
    for (const auto &[controle, compagnon] : m_compagnons)
        if (controle == id && place)
            compagnon->setVisible(e.visible);
    // A caption that Cadre marked tmxCachee stays hidden, because its control shares a row with a
    // box instead.
    if (QLabel *l = Etiquette(id)) {
        if (place && !l->property("tmxCachee").toBool())
            l->setVisible(e.visible);
        l->setEnabled(e.actif);
    }
}

// The companion is shown and hidden with the control from now on, starting with this update.
void TWidgetsPageColonne::Accompagne(C id, QWidget *compagnon)
{
    m_compagnons.emplace_back(id, compagnon);
    MetAJour(static_cast<int>(id));
}

// Freezes nest: each TGel adds one to the counter.
TWidgetsPageColonne::TGel::TGel(TWidgetsPageColonne &widgets) : m_widgets(widgets) { ++m_widgets.m_gel; }

TWidgetsPageColonne::TGel::~TGel()
{
    // Only the outermost TGel runs the pending updates, in order of control index.
    if (--m_widgets.m_gel > 0)
        return;
    for (std::size_t i = 0; i < m_widgets.m_enAttente.size(); ++i)
        if (m_widgets.m_enAttente[i]) {
            m_widgets.m_enAttente[i] = false;
            m_widgets.MetAJour(static_cast<int>(i));
        }
}

// The caption goes in column colonne and the widget in colonne + 1, so each control takes two grid
// columns.
void TWidgetsPageColonne::Place(QGridLayout *grille, C id, int ligne, int colonne)
{
    if (QLabel *l = Etiquette(id))
        grille->addWidget(l, ligne, colonne);
    QWidget *w = Widget(id);
    if (auto *valeur = qobject_cast<QLabel *>(w)) {
        // A value shown beside its caption: a number, right-aligned as the fields.
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valeur->setMinimumWidth(valeur->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    }
    grille->addWidget(w, ligne, colonne + 1, Qt::AlignLeft);
    w->setProperty("tmxPlace", true);
    MetAJour(static_cast<int>(id));
}

// Lays out a frame's controls two pairs per row, or one under another when enColonne is set. In
// rows, controls a, b, c with captions go to columns 0–1 and 2–3 of row 0, then columns 0–1 of row
// 1.
QWidget *TWidgetsPageColonne::Cadre(C cadre, bool enColonne)
{
    auto *g = static_cast<QGroupBox *>(Widget(cadre));
    auto *grille = static_cast<QGridLayout *>(g->layout());
    // In a column, a control's list or field stands under it, indented by
    // the first grid column.
    if (enColonne) {
        grille->setColumnStretch(3, 0);
        grille->setColumnStretch(1, 1);
        grille->setColumnMinimumWidth(0, g->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
    }
    // In a column, the first widget spans two columns and the second sits below it in column 1. In
    // a row, they take columns colonne*2 and colonne*2+1 of the same row.
    const auto place = [&](QWidget *premier, QWidget *second, int &ligne, int colonne) {
        if (enColonne) {
            grille->addWidget(premier, ligne++, 0, 1, 2);
            grille->addWidget(second, ligne++, 1, Qt::AlignLeft);
        } else {
            grille->addWidget(premier, ligne, colonne * 2);
            grille->addWidget(second, ligne, colonne * 2 + 1, Qt::AlignLeft);
        }
    };
    int ligne = 0, colonne = 0;
    const std::vector<C> controles = ControlesDuCadre(cadre);
    for (std::size_t i = 0; i < controles.size(); ++i) {
        const C id = controles[i];
        const G genre = DescripteurColonne(id).genre;
        QWidget *w = Widget(id);
        w->setParent(g);
        w->setProperty("tmxPlace", true);
        // A box followed by its list or its article label shares a row.
        const bool suivi = genre == G::Case && i + 1 < controles.size()
            && (DescripteurColonne(controles[i + 1]).genre == G::Liste
                || DescripteurColonne(controles[i + 1]).genre == G::Libelle
                || DescripteurColonne(controles[i + 1]).genre == G::Nombre);
        int suivante = ligne;
        if (suivi) {
            QWidget *s = Widget(controles[i + 1]);
            s->setParent(g);
            s->setProperty("tmxPlace", true);
            place(w, s, suivante, colonne);
            if (QLabel *l = Etiquette(controles[i + 1]))
                l->setProperty("tmxCachee", true);
            ++i;
        } else if (QLabel *l = Etiquette(id)) {
            l->setParent(g);
            place(l, w, suivante, colonne);
        } else {
            // A control without a caption spans both columns of its pair.
            grille->addWidget(w, suivante++, enColonne ? 0 : colonne * 2, 1, 2);
        }
        if (enColonne) {
            ligne = suivante;
            continue;
        }
        // Alternates between the left and right pair, moving to the next row after the right one.
        colonne = 1 - colonne;
        if (colonne == 0)
            ++ligne;
    }
    g->setProperty("tmxPlace", true);
    // Now that the widgets are marked placed, the update applies their visibility.
    MetAJour(-1);
    return g;
}

// The box holds two tool buttons. A Tag of -1 means no floor, and then a click shows nothing.
// Until real results arrive, the buttons show the indicators of a default TResultatSouche.
QGroupBox *CreeExigencesSouche(QWidget *parent)
{
    auto *cadre = new QGroupBox(TitreExigencesSouche(), parent);
    cadre->setObjectName(QStringLiteral("gbExigencesSouche"));
    auto *l = new QVBoxLayout(cadre);
    for (const char *nom : {"btTest1", "btTest2"}) {
        auto *b = new QToolButton(cadre);
        b->setObjectName(QLatin1String(nom));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setIconSize(QSize(20, 20));
        b->setProperty("Tag", -1);
        QObject::connect(b, &QToolButton::clicked, b, [b] {
            if (b->property("Tag").toInt() != -1)
                Platform::afficherInformation(MessageExigencesSouche());
        });
        l->addWidget(b);
    }
    AfficheExigencesSouche(cadre, IndicateursExigences(TResultatSouche{}));
    return cadre;
}

// Each indicator sets its button's text, icon, floor Tag, respected flag and tooltip. A button not
// found under its name is skipped.
void AfficheExigencesSouche(QGroupBox *cadre, const std::array<TIndicateurExigence, 2> &exigences)
{
    const QIcon respectee(GetRepertoireImages() + QStringLiteral("EtatSucces.png"));
    const QIcon nonRespectee(GetRepertoireImages() + QStringLiteral("EtatProbleme.png"));
    const char *noms[] = {"btTest1", "btTest2"};
    for (std::size_t i = 0; i < exigences.size(); ++i) {
        auto *b = cadre->findChild<QToolButton *>(QLatin1String(noms[i]));
        if (!b)
            continue;
        const TIndicateurExigence &e = exigences[i];
        b->setText(e.Libelle);
        b->setIcon(e.Respectee ? respectee : nonRespectee);
        b->setProperty("Tag", e.Etage);
        b->setProperty("respectee", e.Respectee);
        b->setToolTip(e.Respectee ? QStringLiteral("Exigence respectée.")
                                  : QStringLiteral("Exigence non respectée : cliquez pour voir les dispositions "
                                                   "que le conduit doit respecter."));
    }
}
