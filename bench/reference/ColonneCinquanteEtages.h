#pragma once
// The 50-floor extraction conduit of the column benchmarks (an offset every
// tenth floor), shared with the test that holds today's real flows to the
// earlier pass on it.
#include <memory>

class TBatimentTmx;
class TColonne;

// Fan row 0, floors 1..50 fitted with a 500 x 400 standard shutter in a
// 700 x 500 conduit, design flows of 3000 to 3240 m3/h, the defaults row.
std::unique_ptr<TColonne> ColonneCinquanteEtages(TBatimentTmx *etude);
