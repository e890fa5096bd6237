#pragma once
// Reading text files of the catalogues: a byte-order mark decides the
// encoding; without one, valid UTF-8 is read as UTF-8 and anything else as
// Windows-1252. Lines end with CR LF, LF or CR.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Decodes the bytes of a text file by the rule above.
QString DecodeTexteFichier(const QByteArray &octets);
// Splits a text into its lines (no trailing empty line for a final line end).
QStringList DecoupeLignes(const QString &texte);
// Reads the file into its lines. False (and the list unchanged) when the file
// cannot be read.
bool LitLignesFichier(const QString &chemin, QStringList &lignes);
