#pragma once
// The saved option defaults of the conduit set-up dialog: eight sections of
// the user's preferences file ("Dujamir", "Zobu", "Hovimat", "Brodimexa",
// "Fenlurk", "FenlurkPanneau", "Sepluk", "Krabel"), 88 keys in all: "CB"
// keys hold a ticked option (1 or 0), "II" keys the chosen index of a list.
// The keys, their controls and defaults are the rows of the descriptor table
// that carry a key. Other sections of the file belong to other owners and
// are left as they are.
#include <QString>

class TOptionsInitCol;

// The factory defaults into every keyed control, Sepluk's excepted (they
// keep their state); the Dujamir contact rules then run.
void InitialiserOptionsParDefaut(TOptionsInitCol &options);

// Reads the 88 keys into their controls, in the file's order; a missing or
// unreadable value, or an index outside its list, reads as the key's
// default. After the Dujamir section the contact rules run in the order
// DCU, DCB, FCB, so unipolar and bipolar contacts are never ticked together.
// A missing file is first created with the factory defaults. False when that
// creation failed (the controls still end in the factory state).
bool ChargerPreferenceUtilisateur(TOptionsInitCol &options, const QString &chemin);

// Writes the 88 keys from their controls in one save: either all reach the
// file or none does. False when the file cannot be written (or the path is
// empty).
bool SauverPreferenceUtilisateur(const TOptionsInitCol &options, const QString &chemin);

// "Options par défaut": the factory defaults, then saved.
bool OptionsParDefaut(TOptionsInitCol &options, const QString &chemin);

// Message for a failed save, naming the file.
QString MessageEchecPreferences(const QString &chemin);
