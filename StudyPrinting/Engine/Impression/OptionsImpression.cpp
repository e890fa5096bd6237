/*
 * Gives the whole run one shared set of print options, built on first call.
 */
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"

TOptionsImpression &OptionsImpression()
{
    static TOptionsImpression options;
    return options;
}
