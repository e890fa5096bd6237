#pragma once
// The main block of the quote converter Wespardin.
#include "QuoteConverter/Engine/TenrdevisSAP.h"

#include <QString>
#include <QStringList>

class QTextStream;

// The program-wide line table, filled by the reader for the one conversion of a run.
tabdevis &tabsai_dev();

// Converts the binary quote file pFichier into its XML quote for the project
// pNomDuProjet. A missing file or a folder is refused at once; otherwise the
// XML quote of an earlier run is removed first, so that the XML file exists
// afterwards exactly when this conversion succeeded. Every failure (a file
// that cannot be read or is not a whole binary quote file, an XML quote that
// cannot be written) throws EConversionDevis with the reason in French.
bool ConvertitDevis(const QString &pFichier, const QString &pNomDuProjet);

// How the program is called, in French, as it is told after a wrong call.
QString UsageWespardin();

// Exit codes: the XML quote written; the conversion refused or failed (its
// reason written); a wrong call (the usage written).
enum : int { kWespardinConverti = 0, kWespardinEchec = 1, kWespardinAppelIncorrect = 2 };

// Runs the program on its arguments (without the program's name): with
// exactly two, the binary quote file and the project name, converts the file.
// An exception is written to pSortie as one line, its class name, ": " and
// its message. Any other call converts nothing: the usage goes to pErreurs.
int ExecuteWespardin(const QStringList &pArguments, QTextStream &pSortie, QTextStream &pErreurs);
