// Wespardin: converts a binary quote file (".DEV") into the XML quote beside it.
//   Wespardin "<file>.DEV" "<project name>"
// A failure is told on standard output, in French, and ends with the exit
// code 1; « --help » writes the usage on standard output and ends with 0; any
// other call converts nothing, writes the usage on standard error and ends
// with the exit code 2. The main program judges success by the
// presence of the XML quote.
#include "QuoteConverter/Engine/Wespardin.h"

#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    try {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QTextStream sortie(stdout);
        QTextStream erreurs(stderr);
        return ExecuteWespardin(arguments, sortie, erreurs);
    } catch (...) {
        // Standard output itself failed: nothing is left to report to.
        return kWespardinEchec;
    }
}
