/*
 * Turns the quote line table and the study header into a quote project for the server, and builds
 * the two texts shown before a quote is asked for. ProjetDepuisLignesMateriel builds the articles
 * and their options from the rows. RenseigneProjetDepuisEtude then fills in the identity, the link
 * and, when asked, the addresses. The two message builders return an empty string when there is
 * nothing to say.
 */
#include "ProjectQuote/Engine/Devis/ProjetDevis.h"

#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"

#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QStringList>

#include <limits>

std::unique_ptr<TProjetWsKelvoCloud> ProjetDepuisLignesMateriel(const TTableLignesMateriel &table)
{
    auto projet = std::make_unique<TProjetWsKelvoCloud>();
    QStringList commentaires;
    TArticleWsKelvoCloud *courant = nullptr;
    // Unlike the cutting of quote files, this walk does not stop at an empty row: it visits every
    // row up to NombreLignes.
    for (int i = 1; i <= TTableLignesMateriel::NombreLignes; ++i) {
        const TEnr_Ligne_Materiel &ligne = *table.Ligne(i);
        if (ligne.CodeLigne.EstVide()) {
            // An empty code ends the current article, so options after a gap are dropped; the
            // remembered comments are kept across the gap.
            courant = nullptr;
            continue;
        }
        const QString code = ligne.CodeLigne.Texte();
        if (code == QLatin1String("COMM")) {
            commentaires.append(ligne.DesignationLigne.Texte());
            // Keeps the last two comments: after "C1", "Niv 2" and "Niv 3", only "Niv 2" and "Niv
            // 3" remain, and the next article joins them as "Niv 2 - Niv 3".
            if (commentaires.size() > 2)
                commentaires.removeFirst();
        } else if (code == QLatin1String("OPTION")) {
            if (courant == nullptr)
                continue;
            auto option = std::make_unique<TOptionWsKelvoCloud>();
            option->FNomCarac = ligne.NomCaracLigne.Texte();
            // The option's characteristic name comes from NomCaracLigne, and its value from the
            // row's designation.
            option->FValCarac = ligne.DesignationLigne.Texte();
            courant->ajouterOption(std::move(option));
        } else {
            auto article = std::make_unique<TArticleWsKelvoCloud>();
            article->FCode = code;
            article->FDesignation = ligne.DesignationLigne.Texte();
            article->FQuantite = StrToIntSansErreur(ligne.QuantiteLigne.Texte());
            article->FRepereClient = commentaires.join(QStringLiteral(" - "));
            // courant points at the heap article whose ownership passes to the project on the next
            // line, so later option rows attach to it.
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
    // Without adresses, only identity and link are set; the sender and addressee fields keep
    // whatever the project already held.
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

QString MessageDevisListeIncomplete(const TResultatListeMateriel &liste)
{
    // A list that may be quoted gets an empty string, which callers can test before showing
    // anything.
    if (liste.Chiffrable())
        return QString();
    QString texte = QStringLiteral("Le devis n'a pas été demandé : rien n'a été chiffré, car la liste de matériel de "
                                   "l'étude ne commanderait pas tout ce que l'étude contient.\n\n")
                    + liste.TexteBloquant() + QStringLiteral("\n\n");
    // The advice depends on why the list is incomplete: a list cut short asks for the study to be
    // split, any other asks for the named conduits to be changed.
    if (liste.Tronquee)
        texte += QStringLiteral("Répartissez les conduits de l'étude sur plusieurs études, puis demandez le devis de "
                                "chacune.");
    else
        texte += QStringLiteral("Ouvrez les conduits cités et choisissez, pour les niveaux cités, un produit ou une "
                                "option que la liste sait commander (ou décochez l'option), puis demandez le devis à "
                                "nouveau.");
    return texte;
}

QString QuestionDevisAvecRemarques(const TResultatListeMateriel &liste)
{
    const QString remarques = liste.TexteRemarques();
    if (remarques.isEmpty())
        return QString();
    return QStringLiteral("Rien n'a encore été envoyé : la liste de matériel de l'étude appelle des remarques, sur des "
                          "lignes qui seraient chiffrées telles qu'elles sont écrites.\n\n")
           + remarques
           + QStringLiteral("\n\nVoulez-vous tout de même demander le devis ? « Oui » le demande avec ces lignes ; "
                            "« Non » n'envoie rien, pour corriger l'étude d'abord.");
}
