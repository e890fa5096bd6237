/*
 * Builds the widgets described by the descriptor table and keeps them in step with the option
 * store. Cree makes one widget per descriptor, stored by id, and connects the store's change
 * signal to MetAJour. User actions go to the store through Saisit, DefinitValeur, Clique or
 * Choisit, or else to the plugged callbacks. MetAJour writes the store's state back with the
 * widget's signals blocked. RemplitCadre, Place and CreeSousPage lay out widgets already made, so
 * Cree must come first, and plage and saisieIncomplete are read during Cree.
 */
#include "DesignDialogs/Forms/ControlesInitCol.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "Platform/Ui/ImageDifferee.h"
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
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

using C = TControleInitCol;


// Nothing is made here; the widgets exist only after Cree.
TControlesInitCol::TControlesInitCol(TOptionsInitCol &options, QWidget *parent)
    : QObject(parent), m_options(options), m_parent(parent)
{
}

void TControlesInitCol::Cree()
{
    const auto &table = DescripteursInitCol();
    // Both vectors are indexed by id, so each descriptor's id must be below the table's size; a
    // label entry stays nullptr for a control without caption.
    m_widgets.assign(table.size(), nullptr);
    m_etiquettes.assign(table.size(), nullptr);
    for (const TDescripteurControle &d : table)
        m_widgets[static_cast<std::size_t>(d.id)] = CreeWidget(d);
    // Connected only after every widget exists; MetAJour(-1) then copies the store's full state
    // into them.
    connect(&m_options, &TOptionsInitCol::change, this, &TControlesInitCol::MetAJour);
    MetAJour(-1);
}

TSourcePlage TControlesInitCol::SourcePlage(C id) const
{
    // The field may outlive this object (both are its parent's children):
    // its range reads the store or the screen's own source, not this object.
    if (plage)
        return [source = plage, id] { return source(id); };
    // The range is asked for on each call, so it follows the store's current state rather than the
    // one at creation.
    return [&options = m_options, id] { return PlageInitCol(id, options); };
}

QWidget *TControlesInitCol::CreeWidget(const TDescripteurControle &d)
{
    const C id = d.id;
    QWidget *w = nullptr;
    // Only fields, spins and lists call this; the label is created unplaced, and Place later puts
    // it beside its control.
    auto etiquette = [&] {
        if (d.legende.isEmpty())
            return;
        auto *l = new QLabel(d.legende.trimmed(), m_parent);
        l->setObjectName(QStringLiteral("lbl_") + d.nom);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_etiquettes[static_cast<std::size_t>(id)] = l;
    };
    switch (d.genre) {
    case TGenreControle::Texte:
    case TGenreControle::Entier:
    case TGenreControle::Nombre: {
        auto *e = new QLineEdit(m_parent);
        // A screen's saisieTexte, when set, takes the typing instead of the store.
        const auto saisi = [this, id](const QString &t) {
            if (saisieTexte)
                saisieTexte(id, t);
            else
                m_options.Saisit(id, t);
        };
        // SourcePlage(id)() evaluates the range now: only a number field whose range is valid at
        // creation gets the checked binding.
        if (d.genre != TGenreControle::Texte && SourcePlage(id)().Valide()) {
            // A number of its range, taken exactly as typed; anything else
            // stays, refused, with a note naming the field and its range.
            // The wizard's first steps check their fields on "Suivant": what
            // is typed there reaches the store, refused texts apart.
            const bool etape = d.page == QLatin1String("E1") || d.page == QLatin1String("E2");
            LieChampNumerique(e, SourcePlage(id), saisi,
                              etape || saisieIncomplete ? std::function<void(const QString &)>(saisi) : nullptr);
        } else {
            // Without such a range, a number field accepts up to six digits (an empty text too),
            // and every edit goes straight to the route above.
            if (d.genre != TGenreControle::Texte)
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), e));
            connect(e, &QLineEdit::textEdited, this, saisi);
        }
        if (d.genre != TGenreControle::Texte) {
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(110);
        } else {
            e->setMaxLength(40);
        }
        etiquette();
        w = e;
        break;
    }
    case TGenreControle::Spin: {
        auto *s = new TSpinNumerique(SourcePlage(id), m_parent);
        s->setSingleStep(d.pas);
        s->setAlignment(Qt::AlignRight);
        s->setMaximumWidth(110);
        // Only the arrows change a velocity; the sleeves can be typed.
        if (d.pas == 1)
            s->findChild<QLineEdit *>()->setReadOnly(true);
        // valueChanged also fires for values set by code; MetAJour blocks the spin's signals, so
        // its own setValue does not come back here.
        connect(s, &QSpinBox::valueChanged, this, [this, id](int v) { m_options.DefinitValeur(id, v); });
        etiquette();
        w = s;
        break;
    }
    case TGenreControle::Case: {
        auto *c = new QCheckBox(d.legende, m_parent);
        c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // never cut: the dialog widens
        // clicked, unlike toggled, comes only from the user (or click()), so setChecked in
        // MetAJour never reaches the store.
        connect(c, &QCheckBox::clicked, this, [this, id](bool coche) {
            m_options.Clique(id, coche);
            if (apresAction)
                apresAction(id);
        });
        w = c;
        break;
    }
    case TGenreControle::Radio: {
        auto *r = new QRadioButton(d.legende, m_parent);
        r->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        r->setAutoExclusive(false); // the store keeps each set exclusive
        connect(r, &QRadioButton::clicked, this, [this, id, r] {
            // Without auto-exclusivity, a click on a checked radio unchecks it; the blocker keeps
            // the re-check from emitting signals of its own.
            if (!r->isChecked()) {
                // A click on the chosen button keeps it chosen.
                QSignalBlocker b(r);
                r->setChecked(true);
                return;
            }
            m_options.Clique(id);
            if (apresAction)
                apresAction(id);
        });
        w = r;
        break;
    }
    case TGenreControle::Liste: {
        auto *c = new QComboBox(m_parent);
        c->setEditable(false);
        // Following its contents makes the list's popup at once: done when
        // the list is first shown, before it is laid out on the screen.
        Platform::auPremierAffichage(c, QStringLiteral("ajustement"),
                                     [c] { c->setSizeAdjustPolicy(QComboBox::AdjustToContents); });
        // activated is emitted only on a user's choice, so the setCurrentIndex in MetAJour is not
        // sent back to the store.
        connect(c, &QComboBox::activated, this, [this, id](int i) {
            m_options.Choisit(id, i);
            if (apresAction)
                apresAction(id);
        });
        etiquette();
        w = c;
        break;
    }
    // The group box starts empty; ReconstruitChoix adds its radio buttons into this horizontal
    // layout.
    case TGenreControle::Choix: {
        auto *g = new QGroupBox(d.legende, m_parent);
        g->setFlat(true);
        auto *l = new QHBoxLayout(g);
        l->setContentsMargins(8, 2, 8, 2);
        w = g;
        break;
    }
    case TGenreControle::Cadre: {
        QWidget *cadre = nullptr;
        // Without a caption, or on page F, the frame is a plain widget; otherwise it is a titled
        // group box.
        if (d.legende.isEmpty() || d.page == QLatin1String("F")) {
            cadre = new QWidget(m_parent);
        } else {
            cadre = new QGroupBox(d.legende, m_parent);
        }
        auto *grille = new QGridLayout(cadre);
        // A captionless frame gets no margins, so its grid lines up with the controls around it;
        // column 1 stretches to give fields the spare width.
        if (d.legende.isEmpty())
            grille->setContentsMargins(0, 0, 0, 0);
        grille->setColumnStretch(1, 1);
        w = cadre;
        break;
    }
    case TGenreControle::Libelle: {
        auto *l = new QLabel(d.legende, m_parent);
        l->setWordWrap(true);
        w = l;
        break;
    }
    case TGenreControle::Image: {
        auto *l = new QLabel(m_parent);
        l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
    }
    case TGenreControle::Bouton: {
        auto *b = new QPushButton(d.legende, m_parent);
        // A button does not touch the store: the screen decides through clicBouton, and a click
        // does nothing when none is set.
        connect(b, &QPushButton::clicked, this, [this, id] {
            if (clicBouton)
                clicBouton(id);
        });
        w = b;
        break;
    }
    }
    w->setObjectName(d.nom);
    m_widgets[static_cast<std::size_t>(id)] = w;
    // ReconstruitChoix finds the box through m_widgets, so it must run after the widget is stored
    // above.
    if (d.genre == TGenreControle::Choix)
        ReconstruitChoix(d);
    return w;
}

// A choice's radio buttons, remade when its items change; each is named after
// the choice and its index.
void TControlesInitCol::ReconstruitChoix(const TDescripteurControle &d)
{
    QWidget *conteneur = qobject_cast<QGroupBox *>(m_widgets[static_cast<std::size_t>(d.id)]);
    if (!conteneur)
        return;
    const TEtatControle &e = m_options.Etat(d.id);
    const QList<QRadioButton *> existants = conteneur->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    // The buttons are kept when their texts equal the items in order, e.g. buttons A, B against
    // items A, B; only a change of items rebuilds them.
    bool memes = existants.size() == e.items.size();
    for (qsizetype i = 0; memes && i < existants.size(); ++i)
        memes = existants[i]->text() == e.items[i];
    if (!memes) {
        // After the buttons go, every remaining layout item, the trailing stretch included, is
        // deleted, so new buttons are not placed after an old stretch.
        qDeleteAll(existants);
        auto *l = conteneur->layout();
        while (QLayoutItem *item = l->takeAt(0))
            delete item;
        for (qsizetype i = 0; i < e.items.size(); ++i) {
            auto *r = new QRadioButton(e.items[i], conteneur);
            r->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // never cut: the dialog widens
            r->setObjectName(QStringLiteral("%1_%2").arg(d.nom).arg(i));
            r->setAutoExclusive(false);
            const C id = d.id;
            const int indice = static_cast<int>(i);
            // Each button captures its own index and sends it to the store through Choisit after a
            // real click.
            connect(r, &QRadioButton::clicked, this, [this, id, indice, r] {
                if (!r->isChecked()) {
                    QSignalBlocker b(r);
                    r->setChecked(true);
                    return;
                }
                m_options.Choisit(id, indice);
                if (apresAction)
                    apresAction(id);
            });
            l->addWidget(r);
        }
        if (auto *box = qobject_cast<QBoxLayout *>(l))
            box->addStretch();
    }
    // Looked up again, since the buttons may just have been replaced. The button at index e.valeur
    // is checked, and none is checked when valeur is out of range, such as -1.
    const QList<QRadioButton *> boutons = conteneur->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < boutons.size(); ++i) {
        QSignalBlocker b(boutons[i]);
        boutons[i]->setChecked(i == e.valeur);
    }
}

QGridLayout *TControlesInitCol::Grille(C cadre) const
{
    QWidget *w = Widget(cadre);
    return w ? qobject_cast<QGridLayout *>(w->layout()) : nullptr;
}

void TControlesInitCol::MetAJour(int controle)
{
    // -1 updates every control, in table order, by recursion.
    if (controle < 0) {
        for (const TDescripteurControle &d : DescripteursInitCol())
            MetAJour(static_cast<int>(d.id));
        return;
    }
    const C id = static_cast<C>(controle);
    const TDescripteurControle &d = DescripteurControle(id);
    QWidget *w = Widget(id);
    if (!w)
        return;
    const TEtatControle &e = m_options.Etat(id);
    // Blocks the widget's own signals for the whole update, so writing the store's state never
    // triggers the user handlers.
    QSignalBlocker bloque(w);
    switch (d.genre) {
    case TGenreControle::Texte:
    case TGenreControle::Entier:
    case TGenreControle::Nombre: {
        auto *champ = static_cast<QLineEdit *>(w);
        // The text is set only when it differs, so typing that already reached the store keeps its
        // cursor position.
        if (champ->text() != e.texte)
            champ->setText(e.texte);
        break;
    }
    case TGenreControle::Spin: {
        auto *s = static_cast<QSpinBox *>(w);
        // The range is set before the value so that setValue is not clamped to the old range. A
        // maxi below mini gives a single value: mini 5 with maxi 3 yields 5..5.
        if (e.borne)
            s->setRange(e.mini, std::max(e.mini, e.maxi));
        else
            s->setRange(-99999, 99999);
        s->setValue(e.valeur);
        break;
    }
    case TGenreControle::Case:
    case TGenreControle::Radio: {
        // Check boxes and radios share this branch: checked for any non-zero value, with their
        // text taken from the store's legende.
        auto *b = static_cast<QAbstractButton *>(w);
        b->setChecked(e.valeur != 0);
        b->setText(e.legende);
        break;
    }
    case TGenreControle::Liste: {
        auto *c = static_cast<QComboBox *>(w);
        QStringList actuels;
        for (int i = 0; i < c->count(); ++i)
            actuels.append(c->itemText(i));
        // Items are replaced only when they differ; setCurrentIndex with -1 leaves nothing
        // selected.
        if (actuels != e.items) {
            c->clear();
            c->addItems(e.items);
        }
        c->setCurrentIndex(e.valeur);
        break;
    }
    case TGenreControle::Choix:
        static_cast<QGroupBox *>(w)->setTitle(e.legende);
        ReconstruitChoix(d);
        break;
    case TGenreControle::Cadre:
        if (auto *g = qobject_cast<QGroupBox *>(w))
            g->setTitle(e.legende);
        break;
    case TGenreControle::Libelle:
        static_cast<QLabel *>(w)->setText(e.legende);
        break;
    case TGenreControle::Image:
        Platform::imageDifferee(static_cast<QLabel *>(w), GetRepertoireImages() + e.legende);
        break;
    case TGenreControle::Bouton:
        static_cast<QPushButton *>(w)->setText(e.legende);
        break;
    }
    w->setEnabled(e.actif);
    // Frames of the dialog decide their own visibility.
    if (d.page != QLatin1String("F"))
        w->setVisible(e.visible);
    if (QLabel *l = Etiquette(id)) {
        l->setVisible(e.visible);
        l->setEnabled(e.actif);
    }
}

// The controls of a frame in a grid: a caption to the left of its field, a
// check box to the left of its list, a label to the left of the field that
// follows it; everything else across both columns.
void TControlesInitCol::Place(QGridLayout *grille, int &ligne, const std::vector<const TDescripteurControle *> &controles,
                              std::size_t &i)
{
    const TDescripteurControle &d = *controles[i];
    QWidget *w = Widget(d.id);
    const TDescripteurControle *suivant = i + 1 < controles.size() ? controles[i + 1] : nullptr;
    const bool champ = d.estChamp() || d.genre == TGenreControle::Spin || d.genre == TGenreControle::Liste;
    // Lists get no alignment, so they fill column 1; other fields sit at its left.
    const Qt::Alignment alignement = d.genre == TGenreControle::Liste ? Qt::Alignment() : Qt::AlignLeft;
    if (champ && Etiquette(d.id)) {
        grille->addWidget(Etiquette(d.id), ligne, 0);
        grille->addWidget(w, ligne, 1, alignement);
    } else if ((d.genre == TGenreControle::Case || d.genre == TGenreControle::Libelle) && suivant
               && suivant->legende.isEmpty()
               && (suivant->genre == TGenreControle::Liste || suivant->estChamp())) {
        // A check box or label followed by a captionless list or field shares its row: the first
        // goes in column 0 and the follower in column 1.
        if (d.genre == TGenreControle::Libelle)
            static_cast<QLabel *>(w)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grille->addWidget(w, ligne, 0);
        grille->addWidget(Widget(suivant->id), ligne, 1,
                          suivant->genre == TGenreControle::Liste ? Qt::Alignment() : Qt::AlignLeft);
        // Consumes the follower, so the ++i in RemplitCadre moves past it and it is not placed
        // twice.
        ++i;
    } else if (champ) {
        grille->addWidget(w, ligne, 1, alignement);
    } else if (d.genre == TGenreControle::Image) {
        grille->addWidget(w, ligne, 0, 1, 2, Qt::AlignCenter);
    } else if (d.genre == TGenreControle::Bouton) {
        grille->addWidget(w, ligne, 0, 1, 2, Qt::AlignLeft);
    } else {
        grille->addWidget(w, ligne, 0, 1, 2);
    }
    ++ligne;
}

void TControlesInitCol::RemplitCadre(C cadre)
{
    QGridLayout *grille = Grille(cadre);
    if (!grille)
        return;
    // Children are found by the frame's name in their cadre, in table order.
    const QString nom = DescripteurControle(cadre).nom;
    std::vector<const TDescripteurControle *> controles;
    for (const TDescripteurControle &d : DescripteursInitCol())
        if (d.cadre == nom)
            controles.push_back(&d);
    // Rows are added below those already used; an empty grid starts at row 0.
    int ligne = grille->rowCount();
    if (grille->count() == 0)
        ligne = 0;
    for (std::size_t i = 0; i < controles.size(); ++i) {
        // A nested frame is filled before being placed, recursively, so it arrives in its parent
        // with its content.
        if (controles[i]->genre == TGenreControle::Cadre)
            RemplitCadre(controles[i]->id);
        Place(grille, ligne, controles, i);
    }
}

QWidget *TControlesInitCol::CreeSousPage(const QString &page, const QStringList &gauche)
{
    auto *sousPage = new QWidget(m_parent);
    auto *vertical = new QVBoxLayout(sousPage);
    auto *colonnes = new QHBoxLayout;
    vertical->addLayout(colonnes, 1);
    auto *vg = new QVBoxLayout;
    auto *vd = new QVBoxLayout;
    colonnes->addLayout(vg, 1);
    colonnes->addLayout(vd, 1);
    for (const TDescripteurControle &d : DescripteursInitCol()) {
        // Only the page's top-level controls are taken; those inside a frame come with it.
        if (d.page != page || !d.cadre.isEmpty())
            continue;
        if (d.genre == TGenreControle::Cadre)
            RemplitCadre(d.id);
        (gauche.contains(d.nom) ? vg : vd)->addWidget(Widget(d.id));
    }
    vg->addStretch();
    vd->addStretch();
    return sousPage;
}
