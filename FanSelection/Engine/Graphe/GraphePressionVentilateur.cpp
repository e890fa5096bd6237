/*
 * Builds the pressure chart of a fan and returns it as a model object, as an image, or painted
 * onto a caller's painter. All three go through one preparation. It loads the curves with total
 * pressures, then adds either the caller's points or the fan's duty marks, then titles, scales and
 * legend, and finally sets the subtitle flag.
 */
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"

#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QPainter>

namespace {

// Fills a chart with the fan's curves and marks, ready to draw.
void PrepareGraphe(TGrapheVcl &graphe, const TBaseVentilateur &ventilateur, const TSaisie &saisie, bool isTitre,
                   double coefPolice, const std::vector<TGraphePersonalMark> *points)
{
    // Charts show total pressures.
    graphe.LoadDataFromVentilateur(ventilateur, false, saisie);
    // Caller points replace the fan's own duty marks rather than being added to them.
    if (points)
        graphe.AddPersonnalMarksPression(*points);
    else
        graphe.AddMarksPression(ventilateur, saisie);
    // This runs before the subtitle flag is set below, so that flag overrides any value this call
    // gives it.
    graphe.LoadGraphePressionFromVentilateur(ventilateur, isTitre, coefPolice);
    // A chart with caller points has no subtitle; one without keeps the
    // subtitle band, even with an empty text.
    graphe.SousTitre.visible = points == nullptr;
}

} // namespace

std::unique_ptr<TGrapheVcl> ModeleGraphePressionVentilateur(const TBaseVentilateur &pBaseVentilateur,
                                                            const TSaisie &saisie, bool isTitre, double coefPolice,
                                                            const std::vector<TGraphePersonalMark> *pPersonalMarks)
{
    // The chart is built on the heap and handed to the caller; unlike the two overloads below,
    // nothing is drawn here.
    auto graphe = std::make_unique<TGrapheVcl>();
    PrepareGraphe(*graphe, pBaseVentilateur, saisie, isTitre, coefPolice, pPersonalMarks);
    return graphe;
}

QImage GraphePressionVentilateur(const TBaseVentilateur &pBaseVentilateur, const TSaisie &saisie, bool isTitre,
                                 double coefPolice, int pWidth, int pHeight, int pModeAppercu,
                                 const std::vector<TGraphePersonalMark> *pPersonalMarks)
{
    // The chart lives only for this call; its picture is returned by value.
    TGrapheVcl graphe;
    PrepareGraphe(graphe, pBaseVentilateur, saisie, isTitre, coefPolice, pPersonalMarks);
    return graphe.Draw(pWidth, pHeight, pModeAppercu);
}

void GraphePressionVentilateur(QPainter &peintre, const TBaseVentilateur &pBaseVentilateur, const TSaisie &saisie,
                               bool isTitre, double coefPolice, int pWidth, int pHeight, int pModeAppercu,
                               const std::vector<TGraphePersonalMark> *pPersonalMarks)
{
    // Same preparation as above, then drawn onto the caller's painter at the given size instead of
    // into a new image.
    TGrapheVcl graphe;
    PrepareGraphe(graphe, pBaseVentilateur, saisie, isTitre, coefPolice, pPersonalMarks);
    graphe.DrawSurPeintre(peintre, pWidth, pHeight, pModeAppercu);
}
