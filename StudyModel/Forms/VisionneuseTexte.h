#pragma once
// A text file shown read-only in a window of the program (the change log of
// the start page), whatever text editor the desktop has or lacks.
#include <QString>

class QWidget;

// Shows the file in a modal window titled titre. A file that cannot be read
// is reported in French, naming it and saying why; false then.
bool AfficheFichierTexte(QWidget *parent, const QString &chemin, const QString &titre);
