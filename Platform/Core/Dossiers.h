#pragma once
// Folders of the program and of the user. Every folder returned ends with '/'.
#include <QString>

namespace Platform {

// Folder of the running executable.
QString dossierExecutable();
// The user's documents folder; empty when the system gives none.
QString dossierDocuments();
// The user's (roaming) application-data folder; empty when the system gives none.
QString dossierDonneesApplication();

} // namespace Platform
