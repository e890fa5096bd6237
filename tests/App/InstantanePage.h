#pragma once
// What a page shows the user, as lines "place: value" sorted by place, so
// that two programs showing the same conduit can be compared line by line.
// Only shown widgets with a designed name count, each placed by the names of
// its named ancestors under the page: a label's text, a button's text,
// checked and enabled states, a list's current text and items, a field's
// text, a tab widget's shown tabs and current tab, every cell of a grid and
// its selected rows.
#include <QStringList>

class QWidget;

QStringList InstantanePage(const QWidget &page);

// The first line where two snapshots part (with both versions), empty when
// they are the same.
QString PremiereDifference(const QStringList &session, const QStringList &programmeNeuf);
