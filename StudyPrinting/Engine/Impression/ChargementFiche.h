#pragma once
// Filling the detailed per-floor sheet from one floor: the project header,
// the technical data, the site constraints, the selected product, the order
// lines with their article codes, the options, and the dimensioned drawings
// (reservation or positioning, top view, front view, tunnel and ceiling
// mountings). The texts the floor cannot give (references, site, conduit, the
// devices chosen in the option lists) come with it.
//
// Who feeds it:
// - the column page and the project page (mode 1, one sheet per floor of
//   ListeEtagesStock): TextesFicheEtage() for each entry, then the fill;
//   the column page's data operation does the same for its conduit;
// - the shutter mode (mode 2, one sheet): TextesFicheModeVolet() of its
//   hand-over, then the fill.
#include "StudyPrinting/Engine/Impression/FeuilleImpression.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"

#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <QDate>
#include <QString>

#include <cstdint>

class TBatimentTmx;
class TColonne;
class TEtage;
class TOptionsInitCol;
struct TFicheVoletModeVolet;

// Feed modes of the sheet.
enum : uint8_t { ModeFicheAucun = 0, ModeFicheListe = 1, ModeFicheModeVolet = 2 };

// The sheet's text fields.
struct TTextesFiche {
    QString vRefClient;          // "Ref. Cli. : "
    QString vChantier;           // "Chantier : "
    QString vConduit;            // "Conduit : " (empty in the shutter mode)
    QString vDeclencheur;        // first device chosen (release, trip, first switch pair)
    QString vDeclencheur2;       // second device
    QString vDeclencheurKrabel;  // release of a Krabel shutter
    QString vDebutCourse;        // start-of-travel switch of a tunnel shutter
    QString vFinCourse;          // end-of-travel switch
    QString vModeFixation;       // fixing of a QWA Alu grille, finish of a Fenlurk panel
    QString vFenlurkPRemplissage;// infill of a Fenlurk panel
    uint16_t vHSPOuvrant = 0;    // ceiling height (mm) on the sheet of an opening
};

struct TParametresFiche {
    uint8_t vModeEnCours = ModeFicheListe;
    TOptionsImpression options;          // the grille's free area, natural extraction
    const TLstVolets *volets = nullptr;  // the shutter catalogue (IndiceVolet); none: no row
    QString dossierImages;               // where the pictures lie, ending with '/'
    QString version;                     // the program's version, four numbers
    QDate date = QDate::currentDate();   // the print date
};

// The title of a detailed print, which also names the PDF it is saved to:
// "Impression détaillée - <study>[ - <conduit>] (le dd/MM/yyyy)", the study
// "Nouvelle étude" when it has no name (as the sheets' title says), the
// conduit left out when empty. The shutter mode passes its site and its
// reference.
QString TitreFichesDetaillees(const QString &nomEtude, const QString &nomConduit,
                              const QDate &date = QDate::currentDate());

// The text fields of a floor of a study, as the column page and the project
// page hand them to the sheet: the shutter's mark (else the conduit name and
// its level), the study's and conduit's names, and the device texts of the
// set-up dialog's option lists at the floor's indices (an index outside its
// list gives an empty text).
TTextesFiche TextesFicheEtage(const TBatimentTmx &etude, const TColonne &colonne, const TEtage &etage,
                              const TOptionsInitCol &options);
// The text fields the shutter mode hands over.
TTextesFiche TextesFicheModeVolet(const TFicheVoletModeVolet &fiche);

// Parameters of the program: its catalogue, pictures folder and version,
// the run's print options.
TParametresFiche ParametresFicheProgramme(uint8_t mode);

// Fills every item of the sheet from the floor and the text fields; what the
// previous fill set is reset first.
void ChargementDesDonneesPourImpression(TFeuilleImpression &feuille, const TEtage &etage, const TTextesFiche &textes,
                                        const TParametresFiche &parametres);

