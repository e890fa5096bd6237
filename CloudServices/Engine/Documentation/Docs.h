#pragma once
// The documents of the tile browser, listed in "Docs.csv" (data folder): a
// first line of titles, then one document per line with the fields Actif;
// Nom; Categorie; Reference; Description; TypeDoc; Vignette; Fichier, the last
// one taking the rest of the line, separators included. Files and
// thumbnails are relative to the documents folder; "VIDEO" and "KELVO"
// documents name a web address.
#include "CloudServices/Engine/Documentation/CheminsDocuments.h"

#include <QString>

#include <memory>
#include <vector>

inline const QString kFichierDocs = QStringLiteral("Docs.csv");

// Kind codes.
inline const QString kTypeDocPdf = QStringLiteral("PDF");
inline const QString kTypeDocKelvo = QStringLiteral("KELVO");
inline const QString kTypeDocVideo = QStringLiteral("VIDEO");
inline const QString kTypeDocKata = QStringLiteral("KATA");
inline const QString kTypeDocDoc = QStringLiteral("DOC");

class TDoc {
public:
    bool Actif = true;
    QString Nom;
    QString Categorie;
    QString Reference;
    QString Description;
    QString TypeDoc;
    QString Vignette;
    QString Fichier;

    // One line of the file, by the rule of the class comment: where a ';' is
    // missing, the field being read (Actif: false) and the following ones up
    // to Vignette are empty and Fichier takes what remains.
    static TDoc DepuisLigne(const QString &ligne);
};

class TDocs {
public:
    std::vector<std::unique_ptr<TDoc>> ListeDocs;

    // Reads the file; a missing or empty file leaves the list empty.
    void LoadFromCsvDocs(const QString &chemin);
};

// The picture of a kind in the documents folder ("typePdf.png", ...); empty
// for another code.
QString ImageTypeDoc(const QString &typeDoc);
// Caption of the kind list's item of a kind ("Afficher tous les PDF", ...).
QString LibelleTypeDoc(const QString &typeDoc);
// The picture of a document's tile: its thumbnail when it names one, else the
// picture of its kind (a path in the documents folder; empty when none).
QString ImageTuileDoc(const TDoc &doc, const QString &dossierDocuments);
// What opening a document comes to: a file of the folder for "PDF", "KATA"
// and "DOC", a web address for "VIDEO" and "KELVO", nothing for another kind.
TCibleDocument CibleDoc(const TDoc &doc, const QString &dossierDocuments);
// Height of the tile box for n tiles, three per row, 110 per row.
int HauteurTuilesDocs(int nombreTuiles);
