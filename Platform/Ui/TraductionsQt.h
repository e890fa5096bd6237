#pragma once
// Qt's own texts in French: the standard buttons of its dialogs ("Annuler",
// "Oui"), its file and device errors, its print and file dialogs.
class QTranslator;

namespace Platform {

// Loads Qt's French translations ("qtbase_fr" in Qt's translations folder)
// and installs them in the application, once. Gives the installed
// translator (owned by the application), or nullptr when the translations
// are not installed on this machine: Qt's texts then stay in English.
QTranslator *installerTraductionsQt();

} // namespace Platform
