#pragma once
// The HTML 4.01 Transitional document "Scenarii.html" of the calculation
// details: title and navigation, the edition information and notice, the
// conduit's curve, the chosen fan with its options, then one section per
// scenario with its totals and its components. Written in UTF-8 (declared in
// the document), every value escaped, the document closed; beside it the
// style sheets "Scenarii.css" and "print.css" and the pictures
// "KELVO_Logo_Petit.png" and "Up.png".
#include "StudyModel/Engine/Etude/DetailsCalcul.h"

#include <QString>
#include <QStringList>

#include <vector>

class TEtage;

inline const QString kFichierRapportScenarios = QStringLiteral("Scenarii.html");
inline const QString kFichierCourbeRapport = QStringLiteral("courbeTx.bmp");
// The warning written, in red, after a real flow the fan does not give.
inline const QString kTexteProblemeVentilateur = QStringLiteral("PB Ventilateur");

struct TInfosRapport {
    QString NomEtude;
    QString NomConduit;
    QString Date;      // the edition date, short format
    QString Version;   // the program's version
};

struct TDossiersRapport {
    QString Donnees;       // the style sheets
    QString Images;        // the pictures
    QString Utilisateur;   // where the report is written
};

enum class EtatRapport { Rien, Ecrit, AucunScenario, ErreurCopie, ErreurEcriture };

struct TResultatRapport {
    EtatRapport Etat = EtatRapport::Rien;
    QString Chemin;    // the document written, to open
    QString Message;   // to show (errors, no scenario)
};

// The two reports differ in a few option lines of the fan block.
enum class VarianteRapport { Colonne, Projet };

// The maker's notice on sizing documents (the HTML reports and the prints),
// in three parts that the prints write one per line.
QStringList LignesAvisDimensionnement();
QString AvisDimensionnement();

// The lines of the document (without line ends). tourelle: the fan row
// whose selection block is written, null for none.
QStringList LignesRapportDetailsCalculs(const LstXMLScenario &scenarios, const TInfosRapport &infos,
                                        const TEtage *tourelle);

// Copies the style sheets and pictures, then writes the document (CR LF line
// ends) into the user folder. An empty scenario list writes and opens
// nothing: it is told as such.
TResultatRapport EcrireRapportDetailsCalculs(const LstXMLScenario &scenarios, const QString &nomFichier,
                                             const TInfosRapport &infos, const TEtage *tourelle,
                                             const TDossiersRapport &dossiers);

// The project's report: one section per conduit of the tree (its curve
// "Scenario_<i>.bmp", its fan row's selection block, its scenarios).
// tourelles[i]: the fan row of conduit i, null for none. A curve picture
// missing from dossierCourbes gets no image tag (an empty folder: always one).
QString FichierCourbeScenarios(int conduit);
QStringList LignesRapportScenariiProjet(const LstXMLScenariiProjet &projet, const TInfosRapport &infos,
                                        const std::vector<const TEtage *> &tourelles,
                                        const QString &dossierCourbes = QString());
// Copies the style sheets and pictures, then writes the project's document
// into the user folder; an empty tree writes nothing (state Rien).
TResultatRapport EcrireRapportScenariiProjet(const LstXMLScenariiProjet &projet, const QString &nomFichier,
                                             const TInfosRapport &infos, const std::vector<const TEtage *> &tourelles,
                                             const TDossiersRapport &dossiers);
