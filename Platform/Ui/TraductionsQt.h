#pragma once
// Qt's own texts (file dialogs, input boxes, standard buttons) in French.
class QCoreApplication;

namespace Platform {

// Installs Qt's French translations from the system's Qt translation folder;
// false, the texts left in English, when they are not installed.
bool installerTraductionsQt(QCoreApplication &application);

} // namespace Platform
