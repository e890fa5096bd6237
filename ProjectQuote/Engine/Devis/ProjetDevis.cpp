#include "ProjectQuote/Engine/Devis/ProjetDevis.h"

#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QStringList>

#include <limits>

std::unique_ptr<TProjetWsKelvoCloud> ProjetDepuisLignesMateriel(const TTableLignesMateriel &table)
{
    auto projet = std::make_unique<TProjetWsKelvoCloud>();
    QStringList commentaires;
    TArticleWsKelvoCloud *courant = nullptr;
    for (int i = 1; i <= TTableLignesMateriel::NombreLignes; ++i) {
        const TEnr_Ligne_Materiel &ligne = *table.Ligne(i);
        if (ligne.CodeLigne.EstVide()) {
            courant = nullptr;
            continue;
        }
        const QString code = ligne.CodeLigne.Texte();
        if (code == QLatin1String("COMM")) {
            commentaires.append(ligne.DesignationLigne.Texte());
            if (commentaires.size() > 2)
                commentaires.removeFirst();
        } else if (code == QLatin1String("OPTION")) {
            if (courant == nullptr)
                continue;
            auto option = std::make_unique<TOptionWsKelvoCloud>();
            option->FNomCarac = ligne.NomCaracLigne.Texte();
            option->FValCarac = ligne.DesignationLigne.Texte();
            courant->ajouterOption(std::move(option));
        } else {
            auto article = std::make_unique<TArticleWsKelvoCloud>();
            article->FCode = code;
            article->FDesignation = ligne.DesignationLigne.Texte();
            article->FQuantite = StrToIntSansErreur(ligne.QuantiteLigne.Texte());
            article->FRepereClient = commentaires.join(QStringLiteral(" - "));
            courant = article.get();
            projet->ajouterArticle(std::move(article));
        }
    }
    return projet;
}

void RenseigneProjetDepuisEtude(TProjetWsKelvoCloud &projet, const TBatimentTmx &etude, bool adresses)
{
    projet.FPays = 1;
    projet.FLangue = 1;
    projet.FDevise = QStringLiteral("EUR");
    projet.FNom = etude.NomEtude;
    projet.FMarche = 4;
    // An index the server's 32-bit number cannot hold is no link at all.
    projet.FIndexProjet = etude.IndexProjetQuote <= static_cast<uint32_t>(std::numeric_limits<int>::max())
                              ? static_cast<int>(etude.IndexProjetQuote)
                              : 0;
    projet.FReference = etude.IndexReferenceQuote;
    if (!adresses)
        return;
    projet.FSocieteExp = etude.Emetteur;
    projet.FTelephoneExp = etude.telephoneExp;
    projet.FNomDest = etude.Destinataire;
    projet.FSocieteDest = etude.societeDest;
    projet.FAdresseDest = etude.adresseDest;
    projet.FCodePostalDest = etude.codePostalDest;
    projet.FVilleDest = etude.villeDest;
    projet.FPaysDest = etude.paysDest;
    projet.FEmailDest = etude.emailDest;
    projet.FTelephoneDest = etude.telephoneDest;
}
