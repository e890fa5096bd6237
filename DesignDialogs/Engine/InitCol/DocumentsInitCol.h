#pragma once
// The documents that the set-up dialog's help buttons open: the teaching
// summary in the data folder, and beside the program in "Documentations/"
// the fire-rating guide, the conduit-creation parameters and the rearming
// motor's catalogue.
#include <QString>

QString CheminSynthesePedagogique();
QString CheminAideDegreCoupeFeu();
QString CheminAideMontage();
QString CheminCatalogueMoteur();

// Opens the document with the system's viewer. Empty on success; otherwise a
// French message naming the document and saying what to do.
QString OuvreDocumentInitCol(const QString &chemin);
