/*
 * Builds the fan report's file name and its project name, and fills a TEditionRapport with the
 * program's folders, version and catalogue before having it write the PDF. The short
 * ImprimeRapportVentilateurs forwards to the long one with default options. The long one reads
 * nomProjet and premierePage and writes back pagesEcrites. Folders come from Sys() when it exists;
 * otherwise they are built from the executable or app-data folder.
 */
#include "StudyPrinting/Engine/Rapport/RapportVentilateurs.h"

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"

#include <stdexcept>

namespace {
// Uses the settings' user folder when Sys() exists and PathUser is set, else the app-data folder;
// the caller appends the file name with no separator in between.
QString dossierUtilisateur()
{
    if (Sys() && !Sys()->PathUser.isEmpty())
        return Sys()->PathUser;
    return GetRepertoireAppData();
}
} // namespace

QString NomFichierRapportVentilateurs(const QDateTime &moment)
{
    return dossierUtilisateur() + QStringLiteral("Tromalyxe_") + moment.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))
           + QStringLiteral(".pdf");
}

QString NomProjetRapport(const QString &nomEtude)
{
    // simplified() trims and collapses inner whitespace, so a name made only of spaces also gives
    // the generic name.
    const QString nom = nomEtude.simplified();
    return nom.isEmpty() ? QStringLiteral("Projet Désenfumage") : nom;
}

QString ImprimeRapportVentilateurs(const TBaseZelbor &ventilateurs, const TSaisie &saisie, int indiceVignette,
                                   const QString &fichierPdf, bool refoulementConnecte)
{
    TOptionsRapportVentilateurs options;
    return ImprimeRapportVentilateurs(ventilateurs, saisie, indiceVignette, fichierPdf, refoulementConnecte, options);
}

QString ImprimeRapportVentilateurs(const TBaseZelbor &ventilateurs, const TSaisie &saisie, int indiceVignette,
                                   const QString &fichierPdf, bool refoulementConnecte,
                                   TOptionsRapportVentilateurs &options)
{
    TEditionRapport rapport;
    rapport.TitreImpression = QStringLiteral("Rapport");
    rapport.NomProjet = NomProjetRapport(options.nomProjet);
    rapport.Technique = QStringLiteral("Désenfumage");
    // A first page of 0 or below is raised to 1. premiere keeps that number so the written pages
    // can be counted afterwards: a first page of 3 and a NumPage of 7 after printing give
    // pagesEcrites 4.
    rapport.NumPage = qMax(1, options.premierePage);
    const int premiere = rapport.NumPage;
    // Reset before printing, so a failed print reports 0 pages.
    options.pagesEcrites = 0;
    rapport.OutputFileName = fichierPdf;
    rapport.listeVentilateurs = &ventilateurs;
    rapport.IndiceVignette = indiceVignette;
    // Without Sys(), resources are read from "Ressource/" under the executable folder, and images
    // and catalogue from subfolders of it.
    const QString ressource = Sys() ? Sys()->PathRessource : GetRepertoireExe() + QStringLiteral("Ressource/");
    rapport.PathRessource = ressource;
    rapport.pathImage = Sys() ? Sys()->PathImage : ressource + QStringLiteral("Image/");
    rapport.pathCatalogueZelbor = Sys() ? Sys()->PathCatalogueZelbor : ressource + QStringLiteral("Catalogue_Zelbor/");
    try {
        rapport.VersionLogiciel = GetVersionLogiciel(true);
    } catch (const std::exception &) {
        rapport.VersionLogiciel = QStringLiteral("0.0.0.0");
    }
    // pagesEcrites is set only when ImprimerDocumentTMS returns true; its Erreur text is returned
    // in either case.
    if (rapport.ImprimerDocumentTMS(saisie, refoulementConnecte))
        options.pagesEcrites = rapport.NumPage - premiere;
    return rapport.Erreur;
}
