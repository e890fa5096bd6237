#pragma once
// The keyboard of a list or grid whose rows act: the user who works without
// the mouse must reach it, leave it and do with a key what a click or a
// double click does on a row.
// - Tab and Shift+Tab leave the list along the window's tab order (they
//   never walk its cells, nor the widgets it holds in them); the arrows, the
//   page keys, Home and End move the current row as ever.
// - Enter (Return or the keypad's) on the current row does what a double
//   click on it does (`choisit`): the row is chosen, opened. A row the list
//   does not show (hidden, under a closed node) is not chosen.
// - Where a click on a row only shows something (a curve, a picture, the
//   row's details), the current row moved by a key (those above, or a
//   letter that finds a row) shows it too (`montre`). Where a click
//   chooses, pass no `montre`: the keys then only move, and Enter chooses.
#include <QModelIndex>

#include <functional>

class QAbstractItemView;

namespace Platform {

using ActionLigne = std::function<void(const QModelIndex &)>;

// Binds the keys above to `vue` (which keeps the binding: it lives and dies
// with the view). `choisit` or `montre` may be empty.
void brancheClavierListe(QAbstractItemView &vue, ActionLigne choisit, ActionLigne montre = {});

} // namespace Platform
