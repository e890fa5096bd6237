#pragma once
// The program's command line: the study file to open at start.
#include <QString>
#include <QStringList>

// The study file named by the arguments (without the program's own path):
// every argument is examined in order; empty ones and "INT" in any letter
// case are skipped; every other one is taken, so the last one wins. Empty
// when none is left.
QString LitLigneDeCommande(const QStringList &arguments);
