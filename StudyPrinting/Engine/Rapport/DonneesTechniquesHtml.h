#pragma once
// The technical-data page of a fan as HTML, for the fan module's result page:
// the same content as the PDF report (the duty asked and given, the fan's
// type lines, then its catalogue sheet), written as
// "TrobanikZelborTechData.html" in the folder "Edition/" of the user folder,
// beside a copy of the style sheet "screen.css" and of every picture it shows
// (the page names them by their bare file names). UTF-8, CR LF line ends;
// catalogue texts are escaped, the catalogue's own HTML tables are written as
// they stand.
#include <QString>
#include <QStringList>

#include <vector>

class TBaseVentilateur;
class TSaisie;
class TTableau;
struct TClumberaNewVisuel;
struct TContexteFiche;

inline const QString kFichierDonneesTechniques = QStringLiteral("TrobanikZelborTechData.html");

// Writes the page (a second call overwrites it). dossierEdition and
// fichierPage receive the edition folder (with its trailing '/', also stored
// as the settings object's edition folder) and the page's full path. False
// with the French reason in erreur when the folder or the file cannot be
// written. Without a context, the run's product catalogue and motor data.
bool EcrireDonneesTechniquesHtml(const TBaseVentilateur &ventilateur, const TSaisie &saisie, bool refoulementConnecte,
                                 const QString &dossierRessource, const QString &dossierCatalogue,
                                 const QString &dossierUtilisateur, QString &dossierEdition, QString &fichierPage,
                                 QString &erreur, const TContexteFiche *contexte = nullptr);

// The folder "Edition/" under the folder: an empty one is removed first, then
// it is created when missing. Its path with a trailing '/'; empty when it
// cannot be created.
QString CreerDossierEdition(const QString &dossier);
void CopierFeuilleStyle(const QString &source, const QString &cible);

// Copies dossierSource + nom into the target folder under the name's file
// name, only when the file lies inside the source folder. True when copied.
bool CopierImageDuDossier(const QString &dossierSource, const QString &nom, const QString &dossierCible);

// Fragments: each appends its lines.
void AjouterTitreH1Html(QStringList &lignes, const QString &texte);
void AjouterTitreH2Html(QStringList &lignes, const QString &texte);
void AjouterSautLigneHtml(QStringList &lignes);
void AjouterTexteCatalogueHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                               const QString &texte);
void AjouterListeTexteHtml(QStringList &lignes, const QStringList &textes);
void AjouterGrilleImagesHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                             const std::vector<const TClumberaNewVisuel *> &visuels);
void AjouterImagesHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                       const std::vector<const TClumberaNewVisuel *> &visuels);
void AjouterTableauSimpleHtml(QStringList &lignes, const TTableau &tableau);
void AjouterTableauHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                        bool deuxColonnes, const TTableau &tableau);
void NettoyerTableauxBrutes(QStringList &lignes, const TTableau &tableau);
