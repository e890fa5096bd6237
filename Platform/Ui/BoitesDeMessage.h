#pragma once
// Modal message boxes for the windowed program: the handler behind
// Platform::afficherErreur/Information/Avertissement and poserQuestion, with
// French button texts.
#include "Platform/Core/Messages.h"

namespace Platform {

// Shows one modal box over the active window and returns the answer.
Answer afficherBoiteDeMessage(MessageKind kind, const QString &title, const QString &text);
// Installs afficherBoiteDeMessage as the message handler of the program.
void installerBoitesDeMessage();

} // namespace Platform
