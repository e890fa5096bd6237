#pragma once
// Why the converter could not read the binary quote file or write the XML
// quote, as the end of a French sentence ("il n'existe pas", "vous n'avez pas
// le droit d'écrire dans le dossier « … »"), found from what the file system
// shows of the path rather than from the system's English text.
#include <QString>

// The cause for a binary quote file that cannot be read.
QString RaisonLectureDevis(const QString &pFichier);

// The cause for an XML quote that cannot be written: its folder missing or
// taking no new file (rights, a read-only or full disk), or a folder standing
// in place of the file.
QString RaisonEcritureDevis(const QString &pFichier);

// « path », with the system's separators.
QString NomCite(const QString &pChemin);
