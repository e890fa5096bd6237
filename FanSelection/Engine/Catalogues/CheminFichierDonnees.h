#pragma once
// File names read from data files are joined to their folder only when they
// stay inside it: an absolute name, a drive letter or a ".." part is refused.
#include <QString>

// Sets chemin to dossier + nom and returns true when nom is a relative name
// that stays in the folder ('\' read as a folder separator); false (and
// chemin empty) otherwise, also for an empty name.
bool CheminDansDossier(const QString &dossier, const QString &nom, QString &chemin);
