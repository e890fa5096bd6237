#include "StudyModel/Engine/Etude/TableAk.h"

#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"


std::vector<TKt514> TableAk;

void ChargeTableAk(const QString &dossierDonnees)
{
    TableAk.clear();
    const QString fichier = dossierDonnees + kFichierTableAk;
    if (!FichierExiste(fichier))
        return;
    // One pass over the decoded text: each line cut into views, its four
    // numbers read in place (the file waited for while another program
    // holds it).
    ParcourtFichierCsv(
        fichier, 1, true,
        [](const TLigneCsv &champs) {
            if (champs.taille() < 4)
                return;
            TKt514 ligne;
            ligne.H = evalueEntier(champs.vue(0));
            ligne.L = evalueEntier(champs.vue(1));
            ligne.P = evalueEntier(champs.vue(2));
            ligne.Ak = evalueNombre(champs.vue(3));
            TableAk.push_back(ligne);
        },
        TLigneCsv::Decodage::Html);
}

void ChargeTableAk() { ChargeTableAk(GetRepertoireDonnees()); }

double GetAkParDimensions(int32_t H, int32_t L, int32_t P)
{
    for (const TKt514 &ligne : TableAk)
        if (ligne.H == H && ligne.L == L && ligne.P == P)
            return ligne.Ak;
    return 0;
}
