#pragma once
// Where a document of the documentation lists may be opened from. Files are
// opened only inside the documents folder ("Documentations/" beside the
// program): a relative name that climbs out of it ("..\..\x"), an absolute
// path or a link leading elsewhere is refused. Web pages and videos are
// opened only as http or https addresses.
#include <QString>
#include <QUrl>

inline const QString kDossierDocumentations = QStringLiteral("Documentations/");

// What opening a document comes to.
struct TCibleDocument {
    QString chemin;  // a file inside the folder (when adresse is empty)
    QUrl adresse;    // a web address
    QString erreur;  // French reason when nothing may be opened
    bool valide() const { return erreur.isEmpty(); }
};

// A file named relative to the documents folder ('\' or '/' separators).
// The error says when the name leaves the folder or the file is missing.
TCibleDocument FichierDocumentation(const QString &dossierDocuments, const QString &relatif);
// A web address: http or https only.
TCibleDocument AdresseDocumentation(const QString &texte);
