/*
 * Passes the fan sheet's report hooks to the study printing layer. The technical page gets the
 * program's resource, catalogue and user folders, and the PDF report gets the study's name in its
 * options.
 */
#include "DesignDialogs/Forms/FicheVentilateurRapport.h"

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyPrinting/Engine/Rapport/DonneesTechniquesHtml.h"
#include "StudyPrinting/Engine/Rapport/RapportVentilateurs.h"

bool TFicheVentilateurRapport::EcrirePageTechnique(const TBaseVentilateur &ventilateur, const TSaisie &saisie,
                                                   bool refoulementRaccorde, QString &chemin, QString &erreur)
{
    // When Sys() returns null, the folders fall back to the executable's "Ressource/" folder, its
    // "Catalogue_Zelbor/" subfolder and the application data folder; an empty user path also falls
    // back.
    const QString ressource = Sys() ? Sys()->PathRessource : GetRepertoireExe() + QStringLiteral("Ressource/");
    const QString catalogue = Sys() ? Sys()->PathCatalogueZelbor : ressource + QStringLiteral("Catalogue_Zelbor/");
    const QString utilisateur = Sys() && !Sys()->PathUser.isEmpty() ? Sys()->PathUser : GetRepertoireAppData();
    // Starts empty and is not read after the call, so whatever the writer puts in it goes no
    // further.
    QString dossierEdition;
    return EcrireDonneesTechniquesHtml(ventilateur, saisie, refoulementRaccorde, ressource, catalogue, utilisateur,
                                       dossierEdition, chemin, erreur);
}

QString TFicheVentilateurRapport::NomFichierRapport() { return NomFichierRapportVentilateurs(); }

QString TFicheVentilateurRapport::ImprimerRapport(const TBaseZelbor &ventilateurs, const TSaisie &saisie,
                                                  int indiceVignette, const QString &chemin, bool refoulementRaccorde,
                                                  const QString &nomEtude)
{
    // Only the project name is set; every other option keeps the defaults of
    // TOptionsRapportVentilateurs.
    TOptionsRapportVentilateurs options;
    options.nomProjet = nomEtude;
    return ImprimeRapportVentilateurs(ventilateurs, saisie, indiceVignette, chemin, refoulementRaccorde, options);
}
