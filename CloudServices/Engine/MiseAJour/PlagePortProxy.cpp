/*
 * Builds the port field's range: from 0 to kPortProxyMaxi, labelled Port.
 */
#include "CloudServices/Engine/MiseAJour/PlagePortProxy.h"

TPlageSaisie PlagePortProxy() { return TPlageSaisie::De(QStringLiteral("Port"), 0, kPortProxyMaxi, QString()); }
