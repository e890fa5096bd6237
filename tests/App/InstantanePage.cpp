/*
 * Turns the visible, named widgets of a page into sorted text lines and finds the first line where
 * two such snapshots differ. Each line is a widget's path of named ancestors (from Place), then
 * its state (from Valeur). PremiereDifference relies on that sorting: the same widget sits at the
 * same index in both lists until one side has a widget the other lacks.
 */
#include "InstantanePage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <map>

namespace {

// Flags are written as 1 or 0, so lines compare as plain text.
QString Oui(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The names of the widget and of its named ancestors under the page.
QString Place(const QWidget &page, const QWidget &w)
{
    QStringList noms;
    // Climbs from the widget up to the page, leaving the page out. Unnamed layers are skipped, so
    // a button inside an unnamed frame in group g reads g/button.
    for (const QWidget *p = &w; p && p != &page; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            noms.prepend(p->objectName());
    return noms.join(QLatin1Char('/'));
}

QString Valeur(const QWidget &w)
{
    QStringList v;
    // Every widget starts with its enabled state. The casts are tried in order and only the first
    // match adds fields, so a widget of none of these types shows only enabled.
    v << QStringLiteral("enabled=") + Oui(w.isEnabled());
    if (const auto *l = qobject_cast<const QLabel *>(&w)) {
        v << QStringLiteral("text=") + l->text();
    } else if (const auto *b = qobject_cast<const QAbstractButton *>(&w)) {
        v << QStringLiteral("text=") + b->text();
        if (b->isCheckable())
            v << QStringLiteral("checked=") + Oui(b->isChecked());
    } else if (const auto *c = qobject_cast<const QComboBox *>(&w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        v << QStringLiteral("current=") + c->currentText() << QStringLiteral("items=") + items.join(QLatin1Char('|'));
    } else if (const auto *e = qobject_cast<const QLineEdit *>(&w)) {
        v << QStringLiteral("text=") + e->text() << QStringLiteral("readOnly=") + Oui(e->isReadOnly());
    } else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(&w)) {
        v << QStringLiteral("text=") + s->text();
    } else if (const auto *g = qobject_cast<const QGroupBox *>(&w)) {
        v << QStringLiteral("title=") + g->title();
        if (g->isCheckable())
            v << QStringLiteral("checked=") + Oui(g->isChecked());
    } else if (const auto *t = qobject_cast<const QTabWidget *>(&w)) {
        QStringList onglets;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                onglets << t->tabText(i) + (t->isTabEnabled(i) ? QString() : QStringLiteral("(off)"));
        // Hidden tabs are left out of the list, and a disabled tab is marked (off).
        v << QStringLiteral("current=") + t->tabText(t->currentIndex()) << QStringLiteral("tabs=") + onglets.join(QLatin1Char('|'));
    } else if (const auto *g = qobject_cast<const QTableWidget *>(&w)) {
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cellules;
            for (int c = 0; c < g->columnCount(); ++c)
                cellules << (g->item(r, c) ? g->item(r, c)->text() : QString());
            // One field per row, its cells joined by a bar; a cell with no item counts as empty.
            v << QStringLiteral("row %1=").arg(r) + cellules.join(QLatin1Char('|'));
        }
        QStringList choisies;
        if (const QItemSelectionModel *m = g->selectionModel())
            for (const QModelIndex &i : m->selectedRows())
                choisies << QString::number(i.row());
        // Sorting makes the order in which rows were selected irrelevant; the row numbers sort as
        // text.
        std::sort(choisies.begin(), choisies.end());
        v << QStringLiteral("selected=") + choisies.join(QLatin1Char(','));
    }
    return v.join(QStringLiteral("; "));
}

} // namespace

QStringList InstantanePage(const QWidget &page)
{
    // Two shown widgets of the same place are told apart by their order.
    std::map<QString, int> rangs;
    QStringList lignes;
    for (const QWidget *w : page.findChildren<QWidget *>()) {
        // Hidden widgets, unnamed ones and Qt's internal qt_ children give no line.
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString place = Place(page, *w);
        // The first widget at a place keeps the bare path, the second gets #1 and the third #2, in
        // the order findChildren returns them.
        if (const int rang = rangs[place]++; rang > 0)
            place += QStringLiteral("#%1").arg(rang);
        // Escaping newlines keeps each widget on a single line.
        lignes << place + QStringLiteral(": ") + QString(Valeur(*w)).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    // Sorting lets two snapshots be walked side by side, index by index.
    lignes.sort();
    return lignes;
}

QString PremiereDifference(const QStringList &session, const QStringList &programmeNeuf)
{
    // A line's place is its text before the first ": ".
    const auto place = [](const QString &ligne) { return ligne.left(ligne.indexOf(QStringLiteral(": "))); };
    // Runs to the longer list; value(i) gives an empty string past the end of the shorter one.
    for (qsizetype i = 0; i < std::max(session.size(), programmeNeuf.size()); ++i) {
        const QString a = session.value(i), b = programmeNeuf.value(i);
        if (a == b)
            continue;
        // The same place on both sides: its two values; otherwise the widget
        // shown on one side only.
        if (place(a) == place(b)) {
            // The first of the widget's values that differs.
            const QStringList va = a.mid(place(a).size() + 2).split(QStringLiteral("; "));
            const QStringList vb = b.mid(place(b).size() + 2).split(QStringLiteral("; "));
            qsizetype k = 0;
            // k stops at the first value that differs; value(k) is empty when one side has fewer
            // values.
            while (k < va.size() && k < vb.size() && va.at(k) == vb.at(k))
                ++k;
            return QStringLiteral("%1\n  session:     %2\n  new program: %3").arg(place(a), va.value(k), vb.value(k));
        }
        // With the session A, C and the new program A, B, C, index 1 compares C with B. B sorts
        // first, so B is reported as shown only by the new program.
        return a.isEmpty() || (!b.isEmpty() && place(b) < place(a))
            ? QStringLiteral("shown only by the new program: %1").arg(b)
            : QStringLiteral("shown only in the session: %1").arg(a);
    }
    // An empty string means the two snapshots are equal.
    return QString();
}
