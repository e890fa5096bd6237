/*
 * Defaults of a new individual-house assistant: its dwelling, and each of the 29 duct runs linked,
 * with both segments of duct type 1 and a first segment 3 m long.
 */
#include "StudyModel/Engine/Ventilation/AssistantIndividuel.h"

TAssistantIndividuel::TAssistantIndividuel()
{
    Logement.TypeLogement = QStringLiteral("1");
    Logement.NbBain = 1;
    Logement.NbWC = 1;
    TabCheckBoxRelie.fill(true);
    TabTypeConduit1.fill(1);
    TabLgConduit1.fill(3.0);
    TabTypeConduit2.fill(1);
}
