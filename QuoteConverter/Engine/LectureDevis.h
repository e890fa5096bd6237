#pragma once
// Reading a binary quote file into the line table.
#include "QuoteConverter/Engine/TenrdevisSAP.h"

#include <QString>

class QIODevice;

// A number written with "," or "." as decimal separator, surrounding blanks
// allowed; any text that is not such a number gives 0.
long double StringToFloat(const QString &pChaine);

// Version of the file: the text of the first header's CodimpDev up to its first
// ";", as a number; 0 without ";" or without a number.
long double VersionDevis(const TenrdevisSAP &entete1);

// Fills pTable from the binary quote file pFichier: three headers, the 2048-byte
// block from version 5 on, then one line record per entry from 1 on. Records
// beyond the table's 1000 entries are ignored. A short last record is stored
// too: its missing bytes keep those of the record read before it. False, with
// the table reset, when the file is missing, cannot be opened or fails to read.
bool OuvertureOldGrumalet(const QString &pFichier, tabdevis &pTable);

// The same from a device; opened for reading here when it is not open yet.
bool LitDevis(QIODevice &pSource, tabdevis &pTable);

// Why pSource does not hold a whole binary quote file, as a sentence naming
// pNom; empty when it does. A whole file is the three headers of a quote
// (codes "header1", "header2" and "header3"), the 2048-byte block from
// version 5 on, then whole 256-byte records: a file cut short, or one that is
// not a quote, must not become a partial quote. pSource is read from its
// start, opened for reading here when it is not open yet.
QString DefautFichierDevis(QIODevice &pSource, const QString &pNom);
