/*
 * Reads the tile browser's document list, one TDoc per line, and turns a document into its tile
 * picture and into what opening it comes to. The kind code drives both. The picture and caption
 * are chosen by exact match. CibleDoc hands the file kinds to FichierDocumentation and the web
 * kinds to AdresseDocumentation, so the folder and scheme rules of those functions apply to every
 * document opened.
 */
#include "CloudServices/Engine/Documentation/Docs.h"

#include "FanSelection/Engine/Catalogues/ChargeListeDepuisFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileInfo>

TDoc TDoc::DepuisLigne(const QString &ligne)
{
    TDoc d;
    QString reste = ligne;
    bool manque = false;
    // Takes the text before the next ';' and removes it with its ';'.
    const auto prend = [&]() {
        // Once one ';' is missing, every later call returns empty without searching. For
        // "1;Guide;Cat", Nom is "Guide", Categorie through Vignette are empty and Fichier is
        // "Cat".
        if (manque)
            return QString();
        const qsizetype p = reste.indexOf(QLatin1Char(';'));
        if (p < 0) {
            manque = true;
            return QString();
        }
        const QString champ = reste.left(p);
        reste.remove(0, p + 1);
        return champ;
    };
    const QString actif = prend();
    // manque is tested first, so a line with no ';' at all is inactive whatever its text.
    d.Actif = !manque && StrToBoolSansErreur(actif.trimmed());
    d.Nom = prend();
    d.Categorie = prend();
    d.Reference = prend();
    d.Description = prend();
    d.TypeDoc = prend();
    d.Vignette = prend();
    d.Fichier = reste;
    return d;
}

void TDocs::LoadFromCsvDocs(const QString &chemin)
{
    // Cleared first, so a missing or unreadable file leaves no documents from an earlier load.
    ListeDocs.clear();
    if (!QFileInfo::exists(chemin))
        return;
    const auto lignes = ChargeListeDepuisFichier(chemin);
    if (!lignes)
        return;
    // Starts at 1 to pass over the title line. Every later line returned becomes a document, and
    // blank lines are not skipped here.
    for (qsizetype i = 1; i < lignes->size(); ++i)
        ListeDocs.push_back(std::make_unique<TDoc>(TDoc::DepuisLigne(lignes->at(i))));
}

QString ImageTypeDoc(const QString &typeDoc)
{
    if (typeDoc == kTypeDocPdf)
        return QStringLiteral("typePdf.png");
    if (typeDoc == kTypeDocVideo)
        return QStringLiteral("typeYoutube.png");
    if (typeDoc == kTypeDocKelvo)
        return QStringLiteral("typeKelvo.png");
    if (typeDoc == kTypeDocKata)
        return QStringLiteral("typeKata.png");
    if (typeDoc == kTypeDocDoc)
        return QStringLiteral("typeDoc.png");
    return QString();
}

QString LibelleTypeDoc(const QString &typeDoc)
{
    if (typeDoc == kTypeDocPdf)
        return QStringLiteral("Afficher tous les PDF");
    if (typeDoc == kTypeDocKelvo)
        return QStringLiteral("Afficher tous les sites Internets KELVO");
    if (typeDoc == kTypeDocVideo)
        return QStringLiteral("Afficher toutes les vidéos");
    if (typeDoc == kTypeDocKata)
        return QStringLiteral("Afficher toutes les pages catalogue");
    if (typeDoc == kTypeDocDoc)
        return QStringLiteral("Afficher tous les textes de prescription");
    return QString();
}

QString ImageTuileDoc(const TDoc &doc, const QString &dossierDocuments)
{
    // A named thumbnail goes through the folder checks. When it is refused or missing, its path is
    // empty and the kind picture is not used in its place.
    if (!doc.Vignette.isEmpty()) {
        const TCibleDocument vignette = FichierDocumentation(dossierDocuments, doc.Vignette);
        return vignette.chemin;
    }
    const QString image = ImageTypeDoc(doc.TypeDoc);
    // The kind picture is joined to the folder without the existence or containment checks.
    return image.isEmpty() ? QString() : QDir(dossierDocuments).filePath(image);
}

TCibleDocument CibleDoc(const TDoc &doc, const QString &dossierDocuments)
{
    // Kind codes must match exactly, so "pdf" in lower case falls through to the unknown-kind
    // error.
    if (doc.TypeDoc == kTypeDocPdf || doc.TypeDoc == kTypeDocKata || doc.TypeDoc == kTypeDocDoc)
        return FichierDocumentation(dossierDocuments, doc.Fichier);
    if (doc.TypeDoc == kTypeDocVideo || doc.TypeDoc == kTypeDocKelvo)
        return AdresseDocumentation(doc.Fichier);
    TCibleDocument c;
    c.erreur = QStringLiteral("Le document « %1 » n'est d'aucun type connu : il ne peut pas être ouvert.").arg(doc.Nom);
    return c;
}

// Rounds up to whole rows: 7 tiles give (7 + 2) / 3 = 3 rows, so 330. No tiles give 0.
int HauteurTuilesDocs(int nombreTuiles) { return 110 * ((nombreTuiles + 2) / 3); }
