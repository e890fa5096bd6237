/*
 * Loads the documentation list into column titles, documents and French notes on the lines left
 * out, then splits consecutive documents into category groups by their index. Loading bounds the
 * file size, the fields per line and the number of documents. A huge or malformed file therefore
 * gives a bounded list with notes instead of an outright failure; only a read error returns false.
 */
#include "CloudServices/Engine/Documentation/ListeDocumentations.h"

#include "Platform/Core/ErreursFichier.h"
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QDir>

QString ChampDocumentation(const QStringList &document, int i)
{
    // Negative or too-large indexes give an empty field instead of an assertion, so a short line
    // reads as blank columns.
    return i >= 0 && i < document.size() ? document.at(i) : QString();
}

bool ChargeListeDocumentations(const QString &chemin, TListeDocumentations &liste, QString &erreur)
{
    // Reset first, so after a read failure the caller sees an empty list with the reason, never
    // the remains of an earlier call.
    liste = TListeDocumentations();
    erreur.clear();
    QByteArray octets;
    const Platform::CauseEchecFichier cause = Platform::litFichierOrdinaire(chemin, kTailleMaxDocumentations, octets);
    if (cause != Platform::CauseEchecFichier::Aucune) {
        erreur = Platform::messageEchecFichier(chemin, Platform::OperationFichier::Lecture, cause);
        return false;
    }
    if (octets.isEmpty())
        return true;
    const QString nom = QDir::toNativeSeparators(chemin);
    const QStringList lignes = DecoupeLignes(DecodeTexteFichier(octets));
    for (qsizetype n = 0; n < lignes.size(); ++n) {
        const QString &ligne = lignes.at(n);
        // The first line is taken as the titles even when blank. Later blank lines neither count
        // against the limit nor become documents.
        if (n > 0 && ligne.trimmed().isEmpty())
            continue;
        // Counted before the line is cut, so that a line of thousands of
        // fields costs nothing.
        const qsizetype champs = ligne.count(QLatin1Char(';')) + 1;
        // A title line with too many fields is refused like any other. entetes then stays empty
        // and the next line is read as a document.
        if (champs > kChampsMaxDocumentation) {
            liste.refus << QStringLiteral("La ligne %1 du fichier « %2 » compte %3 champs, au-delà des %4 d'une "
                                          "documentation : elle est ignorée.")
                               .arg(n + 1)
                               .arg(nom)
                               .arg(champs)
                               .arg(kChampsMaxDocumentation);
            continue;
        }
        if (n == 0) {
            liste.entetes = ligne.split(QLatin1Char(';'));
        } else if (liste.documents.size() == kDocumentsMaxDocumentation) {
            liste.refus << QStringLiteral("Le fichier « %1 » liste plus de %2 documentations : la liste s'arrête "
                                          "avant la ligne %3.")
                               .arg(nom)
                               .arg(kDocumentsMaxDocumentation)
                               .arg(n + 1);
            break;
        } else {
            liste.documents << ligne.split(QLatin1Char(';'));
        }
    }
    return true;
}

QList<TGroupeDocumentations> GroupeParCategorie(const QList<QStringList> &documents)
{
    QList<TGroupeDocumentations> groupes;
    // Only the last group is compared, so an empty input gives no groups and each change of
    // category opens a new group.
    for (int i = 0; i < documents.size(); ++i) {
        const QString categorie = CategorieDocumentation(documents.at(i));
        if (groupes.isEmpty() || groupes.last().categorie != categorie)
            groupes.append({categorie, {}});
        groupes.last().documents << i;
    }
    return groupes;
}
