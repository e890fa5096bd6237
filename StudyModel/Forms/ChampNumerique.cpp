#include "StudyModel/Forms/ChampNumerique.h"

#include "StudyModel/Engine/PlacementNote.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QValidator>

#include <algorithm>

namespace {

const char *const kProprieteLien = "tmxChampNumerique";
const QString kNomLien = QStringLiteral("lienChampNumerique");
const QString kNomNote = QStringLiteral("noteSaisie");
// A note about a field whose text is a value (an engine's remark on it) goes
// after a while; a note about a text that is no value stays while it does.
constexpr int kDureeNoteMs = 8000;
// The field holding a text that is no value of its range.
const QColor kFondRefus(255, 222, 222);
const QColor kTexteRefus(128, 0, 0);

// The part of `w` the user sees, in the coordinates of `fenetre`: its
// rectangle cut by each of its parents (a scrolled area shows a part).
QRect PartieVisible(const QWidget *w, const QWidget *fenetre)
{
    QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        r &= QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size());
    return r & fenetre->rect();
}

// Where a check box or a radio button takes a click: its mark and its text,
// not the empty rest of the row a layout gives it.
QRect ZoneBouton(const QAbstractButton *b, const QWidget *fenetre)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    const bool caseACocher = qobject_cast<const QCheckBox *>(b) != nullptr;
    const QRect zone = b->style()->subElementRect(caseACocher ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                                                  &option, b);
    return QRect(b->mapTo(fenetre, zone.topLeft()), zone.size()) & PartieVisible(b, fenetre);
}

// The rows a list or a grid shows, across its width, in the window's
// coordinates (its empty part below them covers nothing).
void Rangees(const QAbstractItemView *vue, const QWidget *fenetre, std::vector<QRect> &obstacles)
{
    const QWidget *zone = vue->viewport();
    const QRect enVue = PartieVisible(zone, fenetre);
    const QPoint origine = zone->mapTo(fenetre, QPoint(0, 0));
    const QAbstractItemModel *modele = vue->model();
    if (!modele)
        return;
    for (int ligne = 0; ligne < modele->rowCount(vue->rootIndex()); ++ligne) {
        const QRect r = vue->visualRect(modele->index(ligne, 0, vue->rootIndex()));
        if (r.isEmpty())
            continue;
        const QRect rangee = QRect(origine + QPoint(0, r.top()), QSize(zone->width(), r.height())) & enVue;
        if (!rangee.isEmpty())
            obstacles.push_back(rangee);
    }
}

// Where a label shows its text or its picture: a caption or a value beside
// a field, a picture, a chart. A label that its layout stretches (a band of
// colour behind a title, an empty area waiting for its curve) shows them in
// a part of its area only; the rest may hold a note. A picture scaled to
// the label, and rich text (laid out by a document of its own): its whole
// area.
QRect ZoneLibelle(const QLabel *l, const QWidget *fenetre)
{
    const int marge = l->margin();
    const QRect contenu = l->contentsRect().adjusted(marge, marge, -marge, -marge);
    QRect zone;
    if (!l->pixmap().isNull()) {
        zone = l->hasScaledContents()
            ? contenu
            : QStyle::alignedRect(l->layoutDirection(), l->alignment(), l->pixmap().deviceIndependentSize().toSize(),
                                  contenu);
    } else if (!l->text().isEmpty()) {
        const bool riche = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        zone = riche ? contenu
                     : l->fontMetrics().boundingRect(contenu,
                                                     static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                     l->text());
    }
    if (zone.isEmpty())
        return {};
    return QRect(l->mapTo(fenetre, zone.topLeft()), zone.size()) & PartieVisible(l, fenetre);
}

// The title of a group box, with its check box when it has one: a caption
// like a label's, the field's own group's too.
QRect TitreGroupe(const QGroupBox *g, const QWidget *fenetre)
{
    if (g->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.textAlignment = g->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
        titre |= g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, g);
    return QRect(g->mapTo(fenetre, titre.topLeft()), titre.size()) & PartieVisible(g, fenetre);
}

bool EstCommande(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QToolBar *>(w) || qobject_cast<const QHeaderView *>(w);
}

// The panels holding `champ` that paint their own background (a panel
// raised over a grid): what lies under them is out of view, and a note may
// lie over their empty part.
std::vector<const QWidget *> PanneauxOpaques(const QWidget *champ, const QWidget *fenetre)
{
    std::vector<const QWidget *> panneaux;
    for (const QWidget *p = champ->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (p->autoFillBackground())
            panneaux.push_back(p);
    return panneaux;
}

// Whether `w` is drawn under `panneau`: neither holds the other, and where
// their branches part, the branch of `w` comes first among the siblings
// (a later sibling, or one raised, is drawn over it).
bool Dessous(const QWidget *w, const QWidget *panneau)
{
    if (w == panneau || panneau->isAncestorOf(w) || w->isAncestorOf(panneau))
        return false;
    for (const QWidget *branche = panneau; branche->parentWidget(); branche = branche->parentWidget()) {
        const QWidget *parent = branche->parentWidget();
        if (!parent->isAncestorOf(w))
            continue;
        const QWidget *brancheW = w;
        while (brancheW->parentWidget() != parent)
            brancheW = brancheW->parentWidget();
        const QObjectList &enfants = parent->children();
        return enfants.indexOf(brancheW) < enfants.indexOf(branche);
    }
    return false;
}

// What a note about `champ` must leave in view in its window: every other
// field and button shown, the rows of the lists and grids (with `libelles`,
// the pictures and charts, the captions and values beside the fields and
// the titles of the group boxes too). A grid holding the field on a panel
// over its rows keeps its rows around the panel in view; a panel of the
// field that paints its background hides what lies under it. With
// `images`, the pictures go there instead: the note may cover them to stay
// next to its field.
std::vector<QRect> Obstacles(const QWidget *fenetre, const QWidget *champ, const QWidget *note, bool libelles,
                             std::vector<QRect> *images = nullptr)
{
    std::vector<QRect> obstacles;
    const std::vector<const QWidget *> panneaux = PanneauxOpaques(champ, fenetre);
    for (const QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (w == note || w == champ || !w->isVisible() || w->window() != fenetre || champ->isAncestorOf(w))
            continue;
        // The parts of `w` in view: those no panel of the field hides.
        QRegion cache;
        for (const QWidget *p : panneaux)
            if (Dessous(w, p))
                cache += PartieVisible(p, fenetre);
        const auto garde = [&cache](const QRect &r, std::vector<QRect> &dans) {
            if (cache.isEmpty()) {
                if (!r.isEmpty())
                    dans.push_back(r);
                return;
            }
            for (const QRect &vu : QRegion(r) - cache)
                dans.push_back(vu);
        };
        if (const auto *vue = qobject_cast<const QAbstractItemView *>(w); vue && vue->isAncestorOf(champ)) {
            const QWidget *panneau = champ;
            while (panneau && panneau->parentWidget() != vue->viewport())
                panneau = panneau->parentWidget();
            QRegion autour(PartieVisible(vue, fenetre));
            if (panneau)
                autour -= PartieVisible(panneau, fenetre);
            for (const QRect &r : autour)
                garde(r, obstacles);
            continue;
        }
        if (const auto *g = qobject_cast<const QGroupBox *>(w); libelles && g)
            garde(TitreGroupe(g, fenetre), obstacles);
        if (w->isAncestorOf(champ))
            continue;
        QRect r;
        if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            r = ZoneBouton(static_cast<const QAbstractButton *>(w), fenetre);
        } else if (EstCommande(w)) {
            r = PartieVisible(w, fenetre);
        } else if (const auto *vue = qobject_cast<const QAbstractItemView *>(w)) {
            std::vector<QRect> rangees;
            Rangees(vue, fenetre, rangees);
            for (const QRect &rangee : rangees)
                garde(rangee, obstacles);
        } else if (const auto *l = qobject_cast<const QLabel *>(w); libelles && l) {
            r = ZoneLibelle(l, fenetre);
            if (images && !l->pixmap().isNull()) {
                garde(r, *images);
                continue;
            }
        }
        garde(r, obstacles);
    }
    return obstacles;
}

// The note beside a field: a plain child of the field's window, so it is
// neither lost to the next mouse click nor left behind by its window. It
// goes where it covers no other field, button or row of the window; a
// window with no such room (a small dialog) gets it beside its frame, as a
// balloon of its own, where it covers none of them either.
class TNoteSaisie : public QLabel {
public:
    explicit TNoteSaisie(QWidget *fenetre) : QLabel(fenetre), m_fenetre(fenetre)
    {
        setObjectName(kNomNote);
        setWordWrap(true);
        setStyleSheet(QStringLiteral("QLabel#noteSaisie { background: #fff4ce; color: #3d2f00; border: 1px solid "
                                     "#c9a400; border-radius: 3px; padding: 4px 6px; }"));
        m_minuterie.setSingleShot(true);
        QObject::connect(&m_minuterie, &QTimer::timeout, this, &QWidget::hide);
        fenetre->installEventFilter(this);
    }
    void Montre(QWidget *champ, const QString &message, bool tenue)
    {
        m_champ = champ;
        setText(message);
        Place();
        raise();
        show();
        if (tenue)
            m_minuterie.stop();
        else
            m_minuterie.start(kDureeNoteMs);
    }
    // Beside its field again, the window or the field having moved.
    void Place()
    {
        if (!m_champ)
            return;
        const bool visible = isVisible();
        ensurePolished();
        // Sized afresh: a label's height for a width grows to its fixed size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int marges = 2 * 8;
        const int naturelle = std::min(fontMetrics().horizontalAdvance(text()) + marges, 420);
        TDemandePlacementNote demande;
        demande.Zone = m_fenetre->rect();
        demande.Champ = PartieVisible(m_champ, m_fenetre);
        for (int largeur : {naturelle, 340, 260, 200})
            if (largeur <= naturelle)
                demande.Tailles.emplace_back(largeur, heightForWidth(largeur));
        // Clear of the texts beside the fields too where the room allows, and
        // of the pictures unless that takes the note away from its field.
        demande.Obstacles = Obstacles(m_fenetre, m_champ, this, true, &demande.Images);
        std::optional<QRect> place = PlaceNote(demande);
        if (!place) {
            if (const std::optional<QRect> dehors = PlaceDehors(demande.Tailles)) {
                DansLaFenetre(false);
                setFixedSize(dehors->size());
                move(dehors->topLeft());
                if (visible)
                    show();
                return;
            }
            demande.Obstacles = Obstacles(m_fenetre, m_champ, this, false);
            demande.Images.clear();
            place = PlaceNote(demande);
        }
        if (!place) {
            // No room at all: under the field, inside the window.
            const QSize t = demande.Tailles.front();
            QPoint p = demande.Champ.bottomLeft() + QPoint(0, 3);
            p.setX(std::clamp(p.x(), 0, std::max(0, m_fenetre->width() - t.width())));
            p.setY(std::clamp(p.y(), 0, std::max(0, m_fenetre->height() - t.height())));
            place = QRect(p, t);
        }
        DansLaFenetre(true);
        setFixedSize(place->size());
        move(place->topLeft());
        if (visible)
            show();
    }
    QPointer<QWidget> m_champ;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (objet == m_fenetre && (event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible())
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    Place();
            });
        if (objet == m_fenetre && event->type() == QEvent::Hide)
            hide();
        return QLabel::eventFilter(objet, event);
    }

private:
    // Beside the frame of a window that is not maximised, level with the
    // field: on its right, below, on its left or above, where the screen
    // has the room for one of the note's sizes.
    std::optional<QRect> PlaceDehors(const std::vector<QSize> &tailles) const
    {
        if (!m_fenetre->isWindow() || (m_fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            || !m_fenetre->screen())
            return std::nullopt;
        constexpr int kEcart = 6;
        const QRect cadre = m_fenetre->frameGeometry();
        const QRect champ(m_champ->mapToGlobal(QPoint(0, 0)), m_champ->size());
        const QRect ecran = m_fenetre->screen()->availableGeometry();
        for (const QSize &t : tailles) {
            // Below or above, as near the field's left edge as the screen allows.
            const int x = std::max(ecran.left(), std::min(champ.left(), ecran.right() + 1 - t.width()));
            for (const QPoint &p : {QPoint(cadre.right() + 1 + kEcart, champ.top()), QPoint(x, cadre.bottom() + 1 + kEcart),
                                    QPoint(cadre.left() - kEcart - t.width(), champ.top()),
                                    QPoint(x, cadre.top() - kEcart - t.height())})
                if (ecran.contains(QRect(p, t)))
                    return QRect(p, t);
        }
        return std::nullopt;
    }
    // A child of the window, or a balloon beside it.
    void DansLaFenetre(bool dedans)
    {
        if (dedans == !isWindow())
            return;
        setParent(m_fenetre, dedans ? Qt::Widget : Qt::ToolTip | Qt::FramelessWindowHint);
    }

    QWidget *m_fenetre;
    QTimer m_minuterie;
};

TNoteSaisie *Note(QWidget *champ, bool creer)
{
    QWidget *fenetre = champ->window();
    // Only the note carries that name (TNoteSaisie has no meta-object of its own).
    auto *note = static_cast<TNoteSaisie *>(fenetre->findChild<QLabel *>(kNomNote, Qt::FindDirectChildrenOnly));
    if (!note && creer)
        note = new TNoteSaisie(fenetre);
    return note;
}

TNoteSaisie *NoteDe(QWidget *champ)
{
    TNoteSaisie *note = Note(champ, false);
    return note && note->m_champ == champ ? note : nullptr;
}

void CacheNote(QWidget *champ)
{
    if (TNoteSaisie *note = NoteDe(champ))
        note->hide();
}

void MontreNote(QWidget *champ, const QString &message, bool tenue)
{
    if (champ && !message.isEmpty())
        Note(champ, true)->Montre(champ, message, tenue);
}

// What ties a field to its range beside its validator: the mark and the note
// on a text that is no value, their end once it is one again or the program
// sets the field, Enter and leaving the field refusing it.
class TLienChamp : public QObject {
public:
    TLienChamp(QWidget *champ, QLineEdit *edition, TSourcePlage plage, std::function<QString()> texte)
        : QObject(champ), m_champ(champ), m_classe(champ->metaObject()), m_edition(edition), m_plage(std::move(plage)),
          m_texte(std::move(texte))
    {
        setObjectName(kNomLien);
        m_champ->setProperty(kProprieteLien, true);
        m_champ->installEventFilter(this);
        if (m_edition != m_champ)
            m_edition->installEventFilter(this);
    }

    TPlageSaisie Plage() const { return m_plage(); }
    QString Texte() const { return m_texte(); }
    TAvisSaisie Avis() const { return AvisSaisie(Plage(), Texte()); }
    bool Editable() const { return !m_edition->isReadOnly() && m_champ->isEnabled(); }
    // The message a refused text gets when it is left (a spin box adds the
    // value that stays in use).
    std::function<QString(const TAvisSaisie &)> messageLaisse;

    // After each key or paste of the user.
    void Edite()
    {
        const TAvisSaisie a = AvisFrappe(Plage(), Texte());
        if (a.Etat == TEtatSaisie::Refusee) {
            Marque(true);
            MontreNote(m_champ, a.Message, true);
        } else {
            Efface();
        }
    }
    // Enter, leaving the field or a command: a text that is no value is
    // marked and said; its message, empty when the text is a value.
    QString Refuse()
    {
        const TAvisSaisie a = Avis();
        if (a.Etat == TEtatSaisie::Acceptee)
            return QString();
        const QString message = messageLaisse ? messageLaisse(a) : a.Message;
        Marque(true);
        MontreNote(m_champ, message, true);
        return message;
    }
    // The program set the field: its text stands as set and says nothing.
    void Efface()
    {
        Marque(false);
        CacheNote(m_champ);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        // A field being destroyed loses its focus from the base widget's
        // destructor: it is no longer a field to look at.
        if (m_champ->metaObject() != m_classe)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (m_marque && objet == m_champ)
                Refuse();
            break;
        case QEvent::FocusOut:
            // Typed by the user and left; not while its window closes.
            if (objet == m_champ && m_edition->isModified() && Editable() && m_champ->isVisible())
                Refuse();
            break;
        case QEvent::KeyPress: {
            const int touche = static_cast<QKeyEvent *>(event)->key();
            if (objet == m_champ && (touche == Qt::Key_Return || touche == Qt::Key_Enter) && Editable()
                && !Refuse().isEmpty())
                return true; // refused: nothing else happens on this Enter
            break;
        }
        case QEvent::Paint:
            // A spin box sets its text without a signal: a text other than
            // the one refused is no longer marked.
            if (m_marque && objet == m_edition && Texte() != m_texteMarque)
                QTimer::singleShot(0, this, [this] {
                    if (m_marque && Texte() != m_texteMarque)
                        Efface();
                });
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (TNoteSaisie *note = NoteDe(m_champ); note && objet == m_champ && note->isVisible())
                note->Place();
            break;
        case QEvent::Hide:
            if (objet == m_champ)
                CacheNote(m_champ);
            break;
        default:
            break;
        }
        return QObject::eventFilter(objet, event);
    }

private:
    void Marque(bool marque)
    {
        m_texteMarque = marque ? Texte() : QString();
        if (marque == m_marque)
            return;
        m_marque = marque;
        if (marque) {
            m_palettePropre = m_champ->testAttribute(Qt::WA_SetPalette);
            m_palette = m_champ->palette();
            QPalette p = m_palette;
            p.setColor(QPalette::Base, kFondRefus);
            p.setColor(QPalette::Text, kTexteRefus);
            m_champ->setPalette(p);
        } else {
            m_champ->setPalette(m_palettePropre ? m_palette : QPalette());
        }
    }

    QWidget *m_champ;
    const QMetaObject *m_classe;
    QLineEdit *m_edition;
    TSourcePlage m_plage;
    std::function<QString()> m_texte;
    bool m_marque = false;
    QString m_texteMarque; // the text marked
    bool m_palettePropre = false;
    QPalette m_palette;
};

TLienChamp *Lien(const QWidget *champ)
{
    if (!champ || !champ->property(kProprieteLien).toBool())
        return nullptr;
    // TLienChamp has no meta-object of its own: found by its name.
    auto *objet = champ->findChild<QObject *>(kNomLien, Qt::FindDirectChildrenOnly);
    return static_cast<TLienChamp *>(objet);
}

// Every text may stand in the field: one that is no value of the range is
// Intermediate, so the field keeps it and neither Enter nor leaving the
// field hands it on (QLineEdit emits returnPressed and editingFinished only
// for an acceptable text).
QValidator::State Etat(const TAvisSaisie &a)
{
    return a.Etat == TEtatSaisie::Acceptee ? QValidator::Acceptable : QValidator::Intermediate;
}

class TValidateurPlage : public QValidator {
public:
    TValidateurPlage(TSourcePlage plage, QObject *parent) : QValidator(parent), m_plage(std::move(plage)) {}
    State validate(QString &texte, int &) const override { return Etat(AvisFrappe(m_plage(), texte)); }

private:
    TSourcePlage m_plage;
};

} // namespace

void MontreNoteSaisie(QWidget *champ, const QString &message)
{
    // A note on a field left with no value stays while that text does.
    const TLienChamp *lien = Lien(champ);
    MontreNote(champ, message, lien && lien->Avis().Etat != TEtatSaisie::Acceptee);
}

void MontreNoteChamp(QWidget *racine, const QString &nomChamp, const QString &message)
{
    if (!racine || nomChamp.isEmpty())
        return;
    QWidget *champ = racine->findChild<QWidget *>(nomChamp);
    if (!champ)
        return;
    champ->setFocus();
    MontreNoteSaisie(champ, message);
}

void LieChampNumerique(QLineEdit *champ, TSourcePlage plage, std::function<void(const QString &)> accepte,
                       std::function<void(const QString &)> incomplet)
{
    champ->setValidator(new TValidateurPlage(plage, champ));
    auto *lien = new TLienChamp(champ, champ, plage, [champ] { return champ->text(); });
    QObject::connect(champ, &QLineEdit::textEdited, lien, [lien, plage, accepte, incomplet](const QString &texte) {
        lien->Edite();
        const TEtatSaisie etat = AvisFrappe(plage(), texte).Etat;
        if (etat == TEtatSaisie::Acceptee && accepte)
            accepte(texte);
        else if (etat == TEtatSaisie::Incomplete && incomplet)
            incomplet(texte);
    });
    QObject::connect(champ, &QLineEdit::textChanged, lien, [champ, lien] {
        if (!champ->isModified())
            lien->Efface();
    });
}

TSpinNumerique::TSpinNumerique(TSourcePlage plage, QWidget *parent) : QSpinBox(parent), m_plage(std::move(plage))
{
    auto *lien = new TLienChamp(this, lineEdit(), [this] { return Plage(); }, [this] { return cleanText(); });
    lien->messageLaisse = [this](const TAvisSaisie &) {
        return MessageSaisieNonPrise(Plage(), cleanText(), QString::number(value()));
    };
    connect(lineEdit(), &QLineEdit::textEdited, lien, [lien] { lien->Edite(); });
}

TPlageSaisie TSpinNumerique::Plage() const
{
    TPlageSaisie p = m_plage ? m_plage() : TPlageSaisie{};
    p.Minimum = minimum();
    p.Maximum = maximum();
    p.Decimales = 0;
    return p;
}

QValidator::State TSpinNumerique::validate(QString &texte, int &) const { return Etat(AvisFrappe(Plage(), texte)); }

void TSpinNumerique::fixup(QString &) const {}

void TSpinNumerique::focusOutEvent(QFocusEvent *event)
{
    if (AvisSaisie(Plage(), cleanText()).Etat == TEtatSaisie::Acceptee) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The spin box would put its value back in place of the text: the text
    // stays, refused (the binding marks it), and the value does not change.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

QString PremiereSaisieNonValide(QWidget *racine)
{
    if (!racine)
        return QString();
    for (QWidget *champ : racine->findChildren<QWidget *>()) {
        TLienChamp *lien = Lien(champ);
        if (!lien || !champ->isVisible() || !lien->Editable())
            continue;
        if (lien->Avis().Etat == TEtatSaisie::Acceptee)
            continue;
        champ->setFocus();
        return lien->Refuse();
    }
    return QString();
}

bool SaisieAcceptee(const QWidget *champ)
{
    const TLienChamp *lien = Lien(champ);
    return !lien || lien->Avis().Etat == TEtatSaisie::Acceptee;
}
