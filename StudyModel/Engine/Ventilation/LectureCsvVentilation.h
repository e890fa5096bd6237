#pragma once
// Reading of the ventilation data files (tertiary flows, terminal catalogue,
// dwelling configurations): a header line, then ';'-separated rows with HTML
// entities decoded.
#include "StudyModel/Engine/DecoupageCsv.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QString>
#include <QStringList>

#include <functional>

// Calls ligne() for each data row holding at least nbChampsMin fields (rows
// with fewer, the empty ones included, are skipped). A missing file returns
// false at once, without waiting; a file held by another program is waited
// for a short while by the shared loader.
bool LitLignesCsvVentilation(const QString &fichier, int nbChampsMin,
                             const std::function<void(const QStringList &champs)> &ligne);
// The same, the fields handed as views into the file's text: only what the
// reader keeps is copied.
bool ParcourtLignesCsvVentilation(const QString &fichier, int nbChampsMin,
                                  const std::function<void(const TLigneCsv &champs)> &ligne);
