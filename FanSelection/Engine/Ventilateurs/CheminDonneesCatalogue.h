#pragma once
// Folder of the axial smoke-fan tables: set by the start-up catalogue loading
// to the resource folder before those tables load, read by their loaders to
// build their file paths, emptied at program end.
#include <QString>

QString &cheminDonneesCatalogue();
