#include "StudyModel/Engine/Ventilation/Logement.h"

void TLogementZelbor::InitDebits()
{
    Qmin = Qmax = QmaxExtPourRejetMi = QExtConsoMin = QSoufConsoMin = QConsoMax = 0.0;
    Smea = Cdep = Cdep1 = Cdep2 = 0.0;
    QvRep = QvRepStd = QvRepZv = QvRepZvPlus = 0.0;
}
