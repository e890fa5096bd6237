// Wespardin: converts a binary quote file (".DEV") into the XML quote beside it.
//   Wespardin "<file>.DEV" "<project name>"
// Any other number of arguments does nothing. The exit code is always 0; the
// caller judges success by the presence of the XML quote.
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
        ExecuteWespardin(arguments, sortie);
    } catch (...) {
        // Nothing is left to report to: the exit code stays 0.
    }
    return 0;
}
