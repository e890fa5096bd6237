#pragma once
// The main block of the quote converter Wespardin.
#include "QuoteConverter/Engine/TenrdevisSAP.h"

#include <QString>
#include <QStringList>

class QTextStream;

// The program-wide line table, filled by the reader for the one conversion of a run.
tabdevis &tabsai_dev();

// Converts the binary quote file pFichier into its XML quote for the project
// pNomDuProjet. A missing file does nothing; otherwise the XML quote of an
// earlier run is removed first (EConversionDevis when it cannot be), so that
// the XML file exists afterwards exactly when this conversion succeeded. A
// file that is not a whole binary quote file gives no quote:
// EConversionDevis with the reason.
bool ConvertitDevis(const QString &pFichier, const QString &pNomDuProjet);

// Runs the program on its arguments (without the program's name): with
// exactly two, the binary quote file and the project name, converts the file;
// otherwise does nothing. An exception is written to pSortie as one line, its
// class name, ": " and its message. Always gives the exit code 0.
int ExecuteWespardin(const QStringList &pArguments, QTextStream &pSortie);
