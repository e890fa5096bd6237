// Wespardin: converts a binary quote file (".DEV") into the XML quote beside it.
//   Wespardin "<file>.DEV" "<project name>"
// Any other number of arguments does nothing. A failure is told on standard
// output, in French, and ends with the exit code 1; the caller judges success
// by the presence of the XML quote.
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
        return ExecuteWespardin(arguments, sortie);
    } catch (...) {
        // Standard output itself failed: nothing is left to report to.
        return 1;
    }
}
