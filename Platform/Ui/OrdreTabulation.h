#pragma once
// A window's tab order set as its page reads, whatever order its widgets
// were made, placed or moved in: Qt meets widgets in the order they were
// put into the window, so a field made elsewhere and placed later, or a list
// moved from one panel to another, comes last.
#include <vector>

class QTabWidget;
class QWidget;

namespace Platform {

// The widgets of `zone` that Tab stops at (they take Tab), in the window's
// tab order as it stands; a widget's own parts (the editor of a spin box) go
// with it. A zone that takes Tab itself is its only stop.
std::vector<QWidget *> arretsTabulation(QWidget *zone);

// Tab goes from each widget of `ordre` to the next; those that take no
// keyboard (or null) are passed over.
void enchaineTabulation(const std::vector<QWidget *> &ordre);

// A tab widget's bar, where Tab stops on it.
QWidget *barreOnglets(QTabWidget *onglets);
// The tab widget itself no longer a stop: Qt stops at a tab widget wherever
// it lies in the chain (it hands the keyboard to its bar) and, chaining it,
// would move its pages' widgets with it. Its bar alone is then the stop.
void arretSurLaBarreSeule(QTabWidget *onglets);

} // namespace Platform
