#pragma once
// The user's preferences file "PreferenceUtilisateur.dat" in the user folder:
// an INI file in which the update module, the project page, the conduit
// set-up dialog and the column design page each keep a section of their own,
// opening the file (TFichierIni) for every read and every write.
#include <QString>

inline const QString kNomFichierPreferences = QStringLiteral("PreferenceUtilisateur.dat");

// dossierUtilisateur + "PreferenceUtilisateur.dat"; empty when the folder is
// empty (the user folder could not be created), so nothing is read or written
// in the current folder by mistake.
QString CheminPreferenceUtilisateur(const QString &dossierUtilisateur);
// The file in the program's user folder (GetRepertoireAppData).
QString CheminPreferenceUtilisateur();
