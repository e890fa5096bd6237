#pragma once
// The settings object every part of the program reads: current language and
// country, the executable folder and the resource folders under it, the user
// and project folders, the result files of the fan-selection engine and a few
// flags. One instance for the whole run (Sys()), created by the main window's
// creation before the catalogues that read its folders. Every folder ends
// with '/'.
#include <QString>

#include <array>
#include <memory>

class TSys {
public:
    // Values of a fresh object; creates the user and project folders when
    // they are missing.
    TSys();

    int CurrentLanguage = -1; // language number (CodeLangue), start-up sets 1
    int CurrentCountry = -1;  // country number (CodePays), start-up sets 1
    QString PathExe;
    QString PathRessource;         // PathExe + "Ressource/"
    QString PathCatalogueZelbor;   // PathRessource + "Catalogue_Zelbor/"
    QString PathCourbesExternes;   // PathRessource + "CourbesExternes/"
    QString PathEfficaciteExterne; // PathRessource + "EfficaciteExterneEN131417/"
    QString PathAcoustiqueExterne; // PathRessource + "AcoustiqueExterne/"
    QString PathTranslation;       // PathRessource + "Translation/"
    QString PathSystemeAide;       // PathRessource + "SystemeAide/"
    QString PathSystemeAidePdf;    // PathSystemeAide + "PDF/"
    QString PathUser;              // per-user folder; start-up replaces it by the application folder
    QString PathImage;             // PathRessource + "Image/"
    QString PathPhotoVentilateur;  // PathRessource + "PhotoVentilateur/"
    QString PathProjet;            // default folder of projects
    QString PathZelborEngine;      // folder of the fan-selection engine's result files
    QString FichierResultZelborEngine;
    QString FichierResultBatimentZelborEngine;
    QString FichierIni;
    QString VersionLogiciel = QStringLiteral("0.0.0.0");
    QString VersionLogicielPrevious;
    QString PathEdition; // output folder of the technical-data page, set by its writer
    bool VerifierUpdate = true;
    int noAT = 1; // dwelling-rule set: 0 RT2005, 1 AT2018
    bool HideAdvert = false;
    int VersionAdvert = 0;
    bool HideConfidentialite = false;
    int ClientWidth = -1, ClientHeight = -1, Top = -1, left = -1; // -1: no saved geometry
    // Last files, most recent first: LastFiles[0] is entry 1, LastFiles[4] entry 5.
    std::array<QString, 5> LastFiles;

    bool IsEurope() const;  // country 1 to 6 or 11
    bool isBenelux() const; // country 4 or 11
    bool isFrance() const { return CurrentCountry == 1; }
    bool isExport() const { return CurrentCountry == 12; }
    bool isEspagne() const { return CurrentCountry == 5; }
    // Puts the name at the head of LastFiles; a name already in the list
    // moves to the head, otherwise the oldest name is dropped.
    void AddLastFic(const QString &nomFichier);
};

// Two-letter code of a language number (1 "FR" .. 17 "RO"); empty outside.
QString CodeLangue(int langue);
// Three-letter code of a country number (1 "FRA" .. 16 "FIN"); empty outside.
QString CodePays(int pays);
inline constexpr int kNombreLangues = 17;
inline constexpr int kNombrePays = 16;

// The settings object of the run; nullptr before CreeSys and after LibereSys.
TSys *Sys();
// Creates the settings object (replacing any previous one) and returns it.
TSys &CreeSys();
void LibereSys();
