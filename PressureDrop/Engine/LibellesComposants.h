#pragma once
// Element labels of the conduit engine: "Lib_comp.csv" of the data folder,
// one label per line, line k being the label of element code k.
#include <QString>
#include <QStringList>

// Fills the list with the lines of the file (empty trailing lines dropped).
// False, with the list emptied, when the file cannot be read.
bool ChargeLibellesComposants(const QString &chemin, QStringList &libelles);

// Label of element code 1..149, cut to 25 characters: line code - 1 of the
// list; an empty label when the list has no such line; "*" for 150 to 255.
QString LibelleElement(const QStringList &libelles, int code);

// The program's list, loaded at the first display of the project page.
QStringList &ListeLibellesComposants();
