#pragma once
// Qt's own texts in French: the standard buttons of its dialogs ("Annuler",
// "Oui"), its file and device errors, its print and file dialogs.
class QTranslator;

namespace Platform {

// Loads Qt's French translations ("qtbase_fr" in Qt's translations folder),
// with our corrections of a few texts their translation gets wrong or
// leaves in English, and installs them in the application: loaded once, in
// the application's list once however often asked. Gives the installed
// translator (owned by the application), or nullptr when the translations
// are not installed on this machine: Qt's texts then stay in English.
QTranslator *installerTraductionsQt();

} // namespace Platform
