/*
 * Keeps one function-local static output, set on first call to forward to
 * Platform::apercuAvantImpression; assigning through the returned reference swaps it for every
 * later caller.
 */
#include "StudyPrinting/Forms/SortieImpression.h"

SortieImpression &SortieImpressions()
{
    static SortieImpression sortie = [](QWidget *parent, const QString &titre, const Platform::DessinPages &dessin,
                                        const QPageLayout &miseEnPage) {
        Platform::apercuAvantImpression(parent, titre, dessin, miseEnPage);
    };
    return sortie;
}
