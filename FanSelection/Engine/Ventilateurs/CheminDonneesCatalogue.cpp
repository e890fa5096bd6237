/*
 * One path for the whole program, held in a function-local static that starts empty.
 */
#include "FanSelection/Engine/Ventilateurs/CheminDonneesCatalogue.h"

QString &cheminDonneesCatalogue()
{
    static QString chemin;
    return chemin;
}
