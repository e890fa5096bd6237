#pragma once
// Placement of values and graduation of a logarithmic chart axis (the fan
// curve charts with a logarithmic flow or pressure scale).
#include <vector>

// Room the chart callers give each list of marks; marks past it are dropped.
inline constexpr int kMaxGraduationsLog = 100;

// Pixel position of a value on a logarithmic axis running from pixelDebut
// (Min) to pixelFin (Max), or the other way round when inverse. Values below
// Min sit at Min; the result is clamped into [pixelDebut, pixelFin]. False
// (pixel = pixelDebut) when the axis cannot be drawn: Min not positive, Max
// not above zero relative to Min, or Max = Min.
bool ValeurVersPixelLog(bool inverse, double &pixel, double pixelDebut, double pixelFin, double Min, double Max,
                        double valeur);

// Graduation of a logarithmic axis over [Min, Max]: the major marks (decades,
// largest first) and the minor marks between them. Min and Max come back as
// the smallest and the largest major mark kept. False when Max is not
// positive, Max < Min, or no major mark falls in the range.
bool CalculeGraduationsLog(double &Min, double &Max, std::vector<double> &majeures, int &nbMajeures,
                           std::vector<double> &mineures, int &nbMineures);
