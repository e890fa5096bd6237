#pragma once
// The shell's "open" of a document, folder, program or web address.
#include <QString>

namespace Platform {

// Opens a local path (document, folder) or an address (http:, https:, mailto:)
// with the user's default application. False when nothing could open it.
bool ouvrirDansShell(const QString &cheminOuAdresse);

// Opens a text file in a text editor (the user's default one).
bool ouvrirDansEditeurTexte(const QString &chemin);

} // namespace Platform
