#pragma once
// What the study file stores of a conduit, as bytes: the conduit's fields,
// then each row's (those of its own element and of its nature's) with the
// networks they keep, in list order. Two states give the same bytes exactly
// when a study saved in each would store the same conduit, so that a
// command's effect on the conduit is told without each command having to
// tell it. Working values the file does not keep (a search's trial values,
// the fan row's section given to its fan's inlet) are left out.
#include <QByteArray>

class TColonne;

QByteArray EmpreinteColonne(const TColonne &colonne);
