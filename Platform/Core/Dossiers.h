#pragma once
// Folders of the program and of the user. Every folder returned ends with '/'.
#include <QString>

#include <functional>

namespace Platform {

// Folder of the running executable.
QString dossierExecutable();
// The user's documents folder; empty when the system gives none.
QString dossierDocuments();
// The user's (roaming) application-data folder; empty when the system gives none.
QString dossierDonneesApplication();

// Where the program's save dialogs open: the folder the program names (the
// current study's own folder) when it names one that exists, else the
// documents folder. The program names it once at start-up; an empty function
// leaves the documents folder.
void definirDossierEnregistrement(std::function<QString()> dossier);
QString dossierEnregistrement();
// A file name made of a document's title: every character that a file name
// cannot hold on Windows or Linux (/ \ : * ? " < > | and control characters)
// becomes '-', so that a date such as "14/03/2026" stays in the name instead
// of making folders; blanks and dots at either end go. "document" when
// nothing is left.
QString nomFichierDepuisTitre(const QString &titre);
// The path a save dialog proposes for a document of that title:
// dossierEnregistrement() + nomFichierDepuisTitre(titre) + extension.
QString cheminEnregistrementPropose(const QString &titre, const QString &extension);

} // namespace Platform
