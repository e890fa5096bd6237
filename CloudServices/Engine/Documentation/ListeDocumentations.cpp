#include "CloudServices/Engine/Documentation/ListeDocumentations.h"

#include "FanSelection/Engine/Catalogues/ChargeListeDepuisFichier.h"

QString ChampDocumentation(const QStringList &document, int i)
{
    return i >= 0 && i < document.size() ? document.at(i) : QString();
}

bool ChargeListeDocumentations(const QString &chemin, TListeDocumentations &liste, QString &erreur)
{
    liste = TListeDocumentations();
    erreur.clear();
    const auto lignes = ChargeListeDepuisFichier(chemin, &erreur);
    if (!lignes)
        return erreur.isEmpty();
    bool entete = true;
    for (const QString &ligne : *lignes) {
        if (entete) {
            liste.entetes = ligne.split(QLatin1Char(';'));
            entete = false;
        } else if (!ligne.trimmed().isEmpty()) {
            liste.documents << ligne.split(QLatin1Char(';'));
        }
    }
    return true;
}

QList<TGroupeDocumentations> GroupeParCategorie(const QList<QStringList> &documents)
{
    QList<TGroupeDocumentations> groupes;
    for (int i = 0; i < documents.size(); ++i) {
        const QString categorie = CategorieDocumentation(documents.at(i));
        if (groupes.isEmpty() || groupes.last().categorie != categorie)
            groupes.append({categorie, {}});
        groupes.last().documents << i;
    }
    return groupes;
}
