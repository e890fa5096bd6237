#pragma once
// The pressure chart of a fan: its curves chosen by its calculation method,
// the flow across and the pressure up, with either the duty marks of its last
// validation or the caller's own duty points as plain dots. Charts are never
// stored: every picture of a fan curve is rebuilt here from the fan and its
// duty.
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class TBaseVentilateur;
class TGraphePersonalMark;
class TGrapheVcl;
class TSaisie;

// The chart's model, filled and ready to draw: its curves as series, its
// marks, scales and legend (what the two routines below draw). Its user
// includes GrapheVcl.h.
std::unique_ptr<TGrapheVcl> ModeleGraphePressionVentilateur(const TBaseVentilateur &pBaseVentilateur,
                                                            const TSaisie &saisie, bool isTitre, double coefPolice,
                                                            const std::vector<TGraphePersonalMark> *pPersonalMarks = nullptr);

// The chart as a new bitmap of pWidth x pHeight pixels, drawn in the preview
// mode pModeAppercu (1 small picture, 2 large print, 3 report thumbnail).
// Without caller points (null) the duty marks are labelled and a subtitle
// band carries the opening setting of a smoke damper; with them, each point
// is a dot and there is no subtitle.
QImage GraphePressionVentilateur(const TBaseVentilateur &pBaseVentilateur, const TSaisie &saisie, bool isTitre,
                                 double coefPolice, int pWidth, int pHeight, int pModeAppercu,
                                 const std::vector<TGraphePersonalMark> *pPersonalMarks = nullptr);

// The same chart painted into the box (0, 0)-(pWidth, pHeight) of a painter,
// in its device pixels: a printer or PDF page, or a picture of the caller's.
void GraphePressionVentilateur(QPainter &peintre, const TBaseVentilateur &pBaseVentilateur, const TSaisie &saisie,
                               bool isTitre, double coefPolice, int pWidth, int pHeight, int pModeAppercu,
                               const std::vector<TGraphePersonalMark> *pPersonalMarks = nullptr);
