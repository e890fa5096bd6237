#include "StudyModel/Engine/Etude/TableAk.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QStringList>

std::vector<TKt514> TableAk;

void ChargeTableAk(const QString &dossierDonnees)
{
    TableAk.clear();
    const QString fichier = dossierDonnees + kFichierTableAk;
    if (!FichierExiste(fichier))
        return;
    QStringList lignes;
    if (!chargeFichierAvecAttente(fichier, lignes))
        return;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QStringList champs = DecoupeLigneCsvHtml(lignes.at(i));
        if (champs.size() < 4)
            continue;
        TKt514 ligne;
        ligne.H = evalueEntier(champs.at(0));
        ligne.L = evalueEntier(champs.at(1));
        ligne.P = evalueEntier(champs.at(2));
        ligne.Ak = evalueNombre(champs.at(3));
        TableAk.push_back(ligne);
    }
}

void ChargeTableAk() { ChargeTableAk(GetRepertoireDonnees()); }

double GetAkParDimensions(int32_t H, int32_t L, int32_t P)
{
    for (const TKt514 &ligne : TableAk)
        if (ligne.H == H && ligne.L == L && ligne.P == P)
            return ligne.Ak;
    return 0;
}
