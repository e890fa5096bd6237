#include "StudyModel/Engine/Ventilation/AssistantParking.h"

void TAssistantParking::CalculeDebits()
{
    const bool reduit = isCollectif || isF200;
    const long long parAuto = reduit ? 600 : 900;
    const long long parMoto = reduit ? 300 : 450;
    // 64-bit: no vehicle count can overflow the product.
    const long long q = nbauto * parAuto + nbmoto * parMoto;
    Qmax = double(q);
    Qmin = Qmax / 2.0;
}
