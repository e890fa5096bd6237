#pragma once
// The note beside a number field, as the user sees it: each number field
// shown in a window is given a text its range refuses, and the window is
// rendered; the note stands whole inside the window, on top (its own
// colour where it lies), and covers no other field, button, list or row of
// a grid, no caption (the text of a label, the title of a group box), nor
// its own field, nor a picture unless it lies next to its field (within
// kProche of it), where they are in view (not under a panel that paints
// its background); or, beside a window without the room, it stands whole
// outside the window's frame. With TMX_CAPTURES set to a folder, each
// rendering is saved there.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace NotesSaisie {

// The room between a note and its field up to which the note is next to it.
constexpr int kProche = 100;

// The room between two rectangles, across plus down (0 when they touch).
inline int Eloignement(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// The part of `w` in view, in the window's coordinates.
inline QRect EnVue(const QWidget *w)
{
    const QWidget *fenetre = w->window();
    QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        r &= QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size());
    return r & fenetre->rect();
}

// Where a label shows its text or its picture, in the window's coordinates
// (a label a layout stretches shows it in a part of its area only): the
// text as the label lays it out, wrapped or not; rich text, or a picture
// scaled to the label, anywhere in it.
inline QRect CaptionDuLibelle(const QLabel *l)
{
    const QRect contenu = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QRect r;
    if (!l->pixmap().isNull()) {
        r = l->hasScaledContents() ? contenu
                                   : QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                         l->pixmap().deviceIndependentSize().toSize(), contenu);
    } else if (!l->text().isEmpty()) {
        const bool riche = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        r = riche ? contenu
                  : l->fontMetrics().boundingRect(contenu, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                  l->text());
    }
    if (r.isEmpty())
        return {};
    return QRect(l->mapTo(l->window(), r.topLeft()), r.size()) & EnVue(l);
}

// The title of a group box (with its check box when it has one).
inline QRect TitreDuGroupe(const QGroupBox *g)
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
    QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
        r |= g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, g);
    return QRect(g->mapTo(g->window(), r.topLeft()), r.size()) & EnVue(g);
}

// A part of the window a note must leave in view, named; a picture is one
// a note next to its field may cover.
struct TZone {
    QRect zone;
    QString quoi;
    bool image = false;
    const QWidget *de = nullptr; // the widget that shows it
};

// Whether `dessus` is drawn over `w`: neither holds the other, and where
// their branches part, the branch of `dessus` comes later among the
// siblings (Qt draws the later siblings, and those raised, on top).
inline bool DessineSur(const QWidget *dessus, const QWidget *w)
{
    if (dessus == w || dessus->isAncestorOf(w) || w->isAncestorOf(dessus))
        return false;
    for (const QWidget *brancheW = w; brancheW->parentWidget(); brancheW = brancheW->parentWidget()) {
        const QWidget *parent = brancheW->parentWidget();
        if (!parent->isAncestorOf(dessus))
            continue;
        const QWidget *brancheDessus = dessus;
        while (brancheDessus->parentWidget() != parent)
            brancheDessus = brancheDessus->parentWidget();
        return parent->children().indexOf(brancheDessus) > parent->children().indexOf(brancheW);
    }
    return false;
}

// What the user reads or clicks in the window, but `champ`: fields, lists,
// push and tool buttons whole, check boxes and radio buttons by their mark
// and text, the texts and pictures of the labels, the titles of the group
// boxes, the rows of the grids where no panel lies over them; each where no
// panel painting its background is drawn over it.
inline std::vector<TZone> AGarderEnVue(QWidget *fenetre, const QWidget *champ)
{
    std::vector<TZone> zones;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != fenetre || w == champ || champ->isAncestorOf(w)
            || w->objectName() == QLatin1String("noteSaisie"))
            continue;
        QRect r;
        if (const auto *g = qobject_cast<QGroupBox *>(w))
            // A group, the field's own too: its title.
            zones.push_back({TitreDuGroupe(g), w->objectName() + QStringLiteral(" « %1 »").arg(g->title()), false, w});
        if (w->isAncestorOf(champ)) {
            // A container of the field: only its rows, below.
        } else if (const auto *l = qobject_cast<QLabel *>(w)) {
            r = CaptionDuLibelle(l);
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *b = static_cast<QAbstractButton *>(w);
            const int largeur = 24 + b->fontMetrics().horizontalAdvance(b->text());
            r = QRect(w->mapTo(fenetre, QPoint(0, 0)), QSize(std::min(largeur, w->width()), w->height())) & EnVue(w);
        } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
                   || qobject_cast<QAbstractButton *>(w) || qobject_cast<QTabBar *>(w)
                   || qobject_cast<QHeaderView *>(w)) {
            r = EnVue(w);
        }
        const auto *libelle = qobject_cast<QLabel *>(w);
        if (!r.isEmpty())
            zones.push_back({r,
                             w->objectName() + (libelle ? QStringLiteral(" « %1 »").arg(libelle->text()) : QString()),
                             libelle && !libelle->pixmap().isNull(), w});
        // The rows of a list or grid, but where a panel of its own lies over them.
        auto *vue = qobject_cast<QAbstractItemView *>(w);
        if (!vue || qobject_cast<QHeaderView *>(w))
            continue;
        QRegion panneaux;
        for (QWidget *p : vue->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (p->isVisible())
                panneaux += EnVue(p);
        const QRect vueEnVue = EnVue(vue->viewport());
        const QPoint origine = vue->viewport()->mapTo(fenetre, QPoint(0, 0));
        for (int ligne = 0; ligne < vue->model()->rowCount(vue->rootIndex()); ++ligne) {
            const QRect rangee = vue->visualRect(vue->model()->index(ligne, 0, vue->rootIndex()));
            const QRect enFenetre =
                QRect(origine + QPoint(0, rangee.top()), QSize(vue->viewport()->width(), rangee.height())) & vueEnVue;
            for (const QRect &libre : QRegion(enFenetre) - panneaux)
                zones.push_back({libre, QStringLiteral("%1 row %2").arg(vue->objectName()).arg(ligne), false, w});
        }
    }
    // A panel that paints its background hides what it is drawn over.
    std::vector<const QWidget *> opaques;
    for (const QWidget *x : fenetre->findChildren<QWidget *>())
        if (x->isVisible() && x->window() == fenetre && x->autoFillBackground()
            && x->objectName() != QLatin1String("noteSaisie"))
            opaques.push_back(x);
    std::vector<TZone> enVue;
    for (const TZone &z : zones) {
        QRegion reste(z.zone);
        for (const QWidget *x : opaques)
            if (DessineSur(x, z.de))
                reste -= EnVue(x);
        for (const QRect &r : reste)
            enVue.push_back({r, z.quoi, z.image, z.de});
    }
    return enVue;
}

// Whether the note's text, wrapped at its width, fits in it.
inline bool TexteEntier(const QLabel *note)
{
    const QRect texte = note->contentsRect();
    const QRect besoin =
        note->fontMetrics().boundingRect(QRect(0, 0, texte.width(), 100000), Qt::TextWordWrap, note->text());
    return besoin.width() <= texte.width() && besoin.height() <= texte.height();
}

// The number fields of the window the user can type in: their note is
// about them (they carry the binding's mark).
inline std::vector<QWidget *> ChampsNumeriques(QWidget *fenetre)
{
    std::vector<QWidget *> champs;
    for (QWidget *w : fenetre->findChildren<QWidget *>())
        if (w->property("tmxChampNumerique").toBool() && w->isVisible() && w->isEnabled()
            && !(qobject_cast<QLineEdit *>(w) && static_cast<QLineEdit *>(w)->isReadOnly())
            && !(qobject_cast<QAbstractSpinBox *>(w) && static_cast<QAbstractSpinBox *>(w)->isReadOnly())
            && !(qobject_cast<QSpinBox *>(w) && w->findChild<QLineEdit *>()->isReadOnly()))
            champs.push_back(w);
    return champs;
}

// Each number field shown in `fenetre` given a refused text, its note checked
// as the user sees it, the field given back its text; the number of fields.
inline int VerifieNotes(QWidget *fenetre, const std::string &ou)
{
    int champs = 0;
    for (QWidget *champ : ChampsNumeriques(fenetre)) {
        const std::string nom = ou + " " + champ->objectName().toStdString();
        auto *spin = qobject_cast<QSpinBox *>(champ);
        auto *edition = spin ? spin->findChild<QLineEdit *>() : qobject_cast<QLineEdit *>(champ);
        const QString avant = edition->text();
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, QStringLiteral("-5"));
        QApplication::processEvents();
        auto *note = fenetre->findChild<QLabel *>(QStringLiteral("noteSaisie"), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(note && note->isVisible()) << nom;
        if (note && note->isVisible() && note->isWindow()) {
            // A balloon beside a window without room: outside its frame,
            // whole, its text whole.
            ++champs;
            EXPECT_FALSE(note->frameGeometry().intersects(fenetre->frameGeometry())) << nom;
            EXPECT_TRUE(TexteEntier(note)) << nom << ": its text cut";
            const QImage rendu = note->grab().toImage();
            EXPECT_EQ(rendu.pixelColor(QPoint(2, 2) * rendu.devicePixelRatio()), QColor(QStringLiteral("#fff4ce"))) << nom;
            if (const QString dossier = qEnvironmentVariable("TMX_CAPTURES"); !dossier.isEmpty()) {
                // The window and its balloon, as the screen shows them.
                const QRect ensemble = fenetre->frameGeometry().united(note->frameGeometry());
                QDir().mkpath(dossier);
                fenetre->screen()->grabWindow(0, ensemble.x(), ensemble.y(), ensemble.width(), ensemble.height())
                    .save(QDir(dossier).filePath(QString::fromStdString("note_" + nom).replace(QLatin1Char(' '), QLatin1Char('_'))
                                                 + QStringLiteral(".png")));
            }
        } else if (note && note->isVisible()) {
            ++champs;
            const QRect place = note->geometry();
            EXPECT_TRUE(fenetre->rect().contains(place)) << nom;
            EXPECT_TRUE(TexteEntier(note)) << nom << ": its text cut";
            EXPECT_FALSE(place.intersects(EnVue(champ))) << nom << ": over its own field";
            const bool proche = Eloignement(place, EnVue(champ)) <= kProche;
            for (const TZone &z : AGarderEnVue(fenetre, champ)) {
                if (!(z.image && proche)) {
                    EXPECT_FALSE(place.intersects(z.zone)) << nom << ": over " << z.quoi.toStdString();
                }
            }
            // Rendered, the note is what shows where it lies.
            const QImage rendu = fenetre->grab().toImage();
            const QPoint centre = place.center() * rendu.devicePixelRatio();
            const QPoint bord = (place.topLeft() + QPoint(2, 2)) * rendu.devicePixelRatio();
            EXPECT_EQ(rendu.pixelColor(bord), QColor(QStringLiteral("#fff4ce"))) << nom;
            EXPECT_TRUE(rendu.rect().contains(centre)) << nom;
            if (const QString dossier = qEnvironmentVariable("TMX_CAPTURES"); !dossier.isEmpty()) {
                QDir().mkpath(dossier);
                rendu.save(QDir(dossier).filePath(QString::fromStdString("note_" + nom).replace(QLatin1Char(' '), QLatin1Char('_'))
                                                  + QStringLiteral(".png")));
            }
        }
        edition->setText(avant);
        if (spin)
            spin->setValue(spin->value());
        QApplication::processEvents();
    }
    return champs;
}

} // namespace NotesSaisie
